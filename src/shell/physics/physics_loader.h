#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/physics/fixture.h"
#include "shell/state/singleton.h"

namespace ravok {

class PhysicsBody;

/// Reads shape files (property lists of named bodies, each made of polygons and circles, measured in points) and gives
/// their fixtures to physics bodies. A body name that no file had gets no fixtures and the zero point.
class PhysicsLoader : public Singleton<PhysicsLoader> {
public:
    /// Bodies of the same name as earlier ones replace them. False, with a log line and nothing changed, when the file
    /// cannot be read or has no positive "ptm_ratio".
    bool addShapesWithFile(const std::string& file);
    /// Forgets all bodies.
    void reset() { m_bodies.clear(); }

    /// With the stored collision filters.
    void addFixturesToBodyWithFilter(PhysicsBody& body, const std::string& name) const;
    /// The filter replaces the stored ones, for later calls too.
    void addFixturesToBody(PhysicsBody& body, const std::string& name, CollisionFilter filter);

    /// As a fraction of the sprite's size.
    Vec2 getAnchorPointForShape(const std::string& name) const;
    /// The points to a metre in the last file that was read.
    float getPtmRatio() const { return m_ptmRatio; }

private:
    struct BodyRecord {
        Vec2 anchorPoint;
        std::vector<FixtureDef> fixtures;
    };

    std::map<std::string, BodyRecord> m_bodies;
    float m_ptmRatio = 0.f;
};

} // namespace ravok
