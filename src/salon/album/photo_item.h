#pragma once

#include "platform/core/ref.h"
#include "salon/album/photo_helper.h"

namespace ravok {

class KZLayer;
class KZSprite;
class Node;

/// One slot of the album's bar or page on screen: its frame, its touch area and the thumbnail that it shows.
class PhotoItem {
public:
    /// A slot's nodes in the layout. The frame and the touch layer are siblings, anchored at their centres.
    struct Nodes {
        KZSprite* locationSprite = nullptr;
        KZLayer* touchLayer = nullptr;
        /// Only in the bar.
        KZSprite* newSprite = nullptr;
        /// Where a photo lives while it is dragged.
        KZLayer* moveLayer = nullptr;
    };

    static constexpr float kReturnSeconds = 0.2f;

    PhotoItem(PhotoHelper& photoHelper, PhotoHelper::PhotoAttribute& slot, const Nodes& nodes);

    bool isInBar() const { return m_slot.getType() == PhotoHelper::m_type1; }
    const PhotoHelper::PhotoAttribute& getAttribute() const { return m_slot; }
    /// Null for an empty slot.
    KZSprite* getSprite() const { return m_sprite; }
    KZSprite* getLocationSprite() const { return m_nodes.locationSprite; }
    KZLayer* getTouchLayer() const { return m_nodes.touchLayer; }
    bool showsNewMark() const;

    /// The photo swells under the finger, and is no longer new.
    void press();
    /// Lifts the photo above everything else, and has it follow the touch layer.
    void dragOut();
    bool isDraggedOut() const;
    /// Gives the photo the size and tilt that it would have in that slot, in `kReturnSeconds`.
    void shapeFor(const PhotoItem& slot) const;
    /// Puts the touch layer and the photo back on the frame at once.
    void toInitStatus();

    /// Swaps the two slots' photos, on disk and on screen. When the disk refuses, both show what it holds.
    bool exchange(PhotoItem& other);
    /// Deletes the files and hands over the sprite; null, with nothing changed, when the disk refuses.
    KZSprite* deletePhoto();

private:
    void loadSprite();
    void clearNewMark();
    float getItemNormalScale() const;
    /// The scale at which the sprite looks as a thumbnail of the usual size does at `scale`.
    float fitted(float scale) const;

    PhotoHelper& m_photoHelper;
    PhotoHelper::PhotoAttribute& m_slot;
    Nodes m_nodes;
    KZSprite* m_sprite = nullptr;
};

} // namespace ravok
