#pragma once

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

class NineSliceSprite;

/// A sprite whose picture fills its content size: stretched as a whole, or with fixed borders. The picture is a
/// nine-slice sprite in the protected node, so the node's own texture stays null. It always loads at once.
class KZSpriteImageView : public KZSprite {
public:
    static KZSpriteImageView* create();
    /// A file that cannot be loaded gives an empty view.
    static KZSpriteImageView* create(const std::string& file, bool premultiplied = true);

    KZSpriteImageView();

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const;
    /// The part of the image that stretches.
    void setCapInsets(const Rect& insets);
    Rect getCapInsets() const;

    /// While on, the first size that the view is given stays, whatever image or size comes later.
    void keepContentSize(bool keep) { m_keepsSize = keep; }
    void setContentSize(const Size& size) override;

    /// The picture is drawn the way this node is asked to look.
    void setBlendFunc(BlendFunc blend) override;
    void setProgram(Program* program) override;

    KZBase* clone(bool copyAll, bool cloneOthers) override;

private:
    bool showImage(Texture* texture, const Rect& rect) override;
    bool loadsInBackground() const override { return false; }
    void refreshScale9Sprite();

    NineSliceSprite* m_picture;
    Size m_keptSize;
    bool m_keepsSize = false;
};

} // namespace ravok
