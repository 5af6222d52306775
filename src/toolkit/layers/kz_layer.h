#pragma once

#include <optional>

#include "platform/scene/layer.h"
#include "toolkit/touch/kz_node.h"

namespace ravok {

/// The toolkit's layer: the base of scenes, dialogs, panels and scroll bars. It can clip what it draws, its colour and
/// opacity cascade, and it passes image loads and swaps on to its toolkit children.
///
/// Its content rectangle, and so its hit area, is the box around its toolkit children, hidden ones too. Only a layer
/// that has none uses its own size.
class KZLayer : public KZNode<Layer> {
public:
    /// The tag of a layout's backgrounds within the protected node.
    static constexpr int kBackgroundTag = 32020;

    static KZLayer* create();

    KZLayer();

    /// Switches clipping on. A rectangle in the parent's space stays where it is while the layer moves.
    void setClipArea(const Rect& rect, bool inParentSpace);
    void setClipEnabled(bool on) { m_clipEnabled = on; }
    bool isClipAreaEnabled() const { return m_clipEnabled; }
    /// What the layer and its children are cut to, if it clips.
    std::optional<Rect> getClipRectInWorld() const;

    Rect getSelfRectInNode() const;
    Rect getSelfRectInWorld() const;
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    Size getContentScaleSize() const override;

    /// Also shows the layer, as unloading hides it.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    KZBase* clone(bool copyAll, bool cloneOthers) override;
    KZInstanceType getKZInstanceType() const override { return KZInstanceType::Layer; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    /// A world rectangle that counts as content although no toolkit child covers it.
    virtual std::optional<Rect> initContentRectInWorldEdge() const { return std::nullopt; }

private:
    Rect clipRect(const Affine& parentToWorld) const;

    Rect m_clipRect;
    bool m_clipEnabled = false;
    bool m_clipInParentSpace = false;
};

} // namespace ravok
