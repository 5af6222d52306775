#pragma once

#include <map>
#include <utility>
#include <vector>

#include "salon/main/area.h"
#include "salon/main/pet_node_data.h"
#include "shell/state/singleton.h"

namespace ravok {

class GameLayer;

struct GameLayerData {
    Vec2 position;
};

struct GameAreaData {
    int areaTag = 0;
    int petSerialNumber = PetNodeData::kNone;
};

/// The salon as the child left it, kept in memory until it is built again. Every launch starts with an empty salon.
class Storage : public Singleton<Storage> {
public:
    /// True until the salon has been left once.
    bool isFristUse() const { return m_firstUse; }
    void setFirstUse(bool firstUse) { m_firstUse = firstUse; }
    void clearStorage();

    /// A room that is pulled past an end is saved as it would come to rest.
    void saveGameLayer(const GameLayer& layer);
    const GameLayerData& getGameLayerData() const { return m_layer; }

    /// Stops the pet where it is.
    void savePetNode(PetNode& pet);
    const std::vector<PetNodeData>& getPetNodeDataArray() const { return m_pets; }

    void saveArea(const AreaUtil& area);
    /// Null for a place that was not saved.
    const GameAreaData* getGameAreaData(AreaUtil::AreaType type, int tag) const;

private:
    bool m_firstUse = true;
    GameLayerData m_layer;
    std::vector<PetNodeData> m_pets;
    std::map<std::pair<AreaUtil::AreaType, int>, GameAreaData> m_areas;
};

} // namespace ravok
