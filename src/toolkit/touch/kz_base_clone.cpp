// What the clones of all toolkit nodes have in common.

#include "platform/scene/color_layer.h"
#include "platform/scene/nine_slice_sprite.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {
namespace {

// Copies toolkit nodes together with what hangs below them. Toolkit children are copied through
// their own clone method, while plain children are rebuilt from their engine type, without their
// own children, and only when the caller asks for it. A child that yields no copy is left out and
// the rest go on. copyProperties carries placement, state and look from one toolkit node to
// another, in an order that matters because some setters act at once on what was copied before
// them. cloneToNode also places the finished copy under another parent so that it matches the
// original on screen.
void copyPlacement(const Node& from, Node& to) {
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotationSkew(from.getRotationSkewX(), from.getRotationSkewY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

Node* rebuildSprite(const Sprite& from, Sprite* copy) {
    // Without a texture the copy stays as its create call left it and takes over just the blend
    // function.
    if (from.getTexture()) {
        copy->initWithTexture(from.getTexture(), from.getTextureRect(), from.isTextureRectRotated());
    }
    copy->setBlendFunc(from.getBlendFunc());
    return copy;
}

/// A new plain engine node with the same look, or null for a kind that cannot be rebuilt.
Node* rebuild(const Node* node) {
    // Tested before Sprite because a nine-slice sprite is a Sprite too; the other way round it
    // would come back as a plain one and lose its cap insets.
    if (const auto* sliced = dynamic_cast<const NineSliceSprite*>(node)) {
        NineSliceSprite* copy = NineSliceSprite::create();
        copy->setCapInsets(sliced->getCapInsets());
        copy->setScale9Enabled(sliced->isScale9Enabled());
        return rebuildSprite(*sliced, copy);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        return rebuildSprite(*sprite, Sprite::create());
    }
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(node)) {
        return GradientLayer::create(Color4::from(gradient->getStartColor(), gradient->getStartOpacity()),
                                     Color4::from(gradient->getEndColor(), gradient->getEndOpacity()),
                                     gradient->getVector());
    }
    if (dynamic_cast<const ColorLayer*>(node)) {
        return ColorLayer::create(Color4::from(node->getColor(), node->getOpacity()));
    }
    return nullptr;
}

Node* cloneChild(Node* child, bool copyAll, bool cloneOthers) {
    // The flag for other nodes does not hold back a toolkit child; it is merely handed on for the
    // plain nodes further down.
    if (KZBase* base = KZBase::convertToKZBase(child)) {
        const KZBase* copy = base->clone(copyAll, cloneOthers);
        return copy ? copy->nodeInstance() : nullptr;
    }
    Node* copy = cloneOthers ? rebuild(child) : nullptr;
    if (copy) {
        copy->setContentSize(child->getContentSize());
        copy->setIgnoreAnchorPointForPosition(child->isIgnoreAnchorPointForPosition());
        copyPlacement(*child, *copy);
    }
    return copy;
}

} // namespace

// Gives the copy the position, rotation and scale that make up for the target's own. If the
// original has a world scale of 2 and the target one of 4, the copy gets 0.5. The target must not
// be null. Returns null, with nothing added, when the node cannot be cloned.
KZBase* KZBase::cloneToNode(Node* target, int zOrder, bool copyAll, bool cloneOthers) {
    KZBase* copy = clone(copyAll, cloneOthers);
    if (!copy) {
        return nullptr;
    }
    Node* node = copy->nodeInstance();
    const Vec2 scale = getScaleInNode(target);
    node->setPosition(getPositionInNode(target));
    node->setRotation(getRotationInNode(target));
    node->setScale(scale.x, scale.y);
    target->addChild(node, zOrder == kSameZOrder ? m_node.getLocalZOrder() : zOrder);
    return copy;
}

void KZBase::cloneSubNodes(Node* from, Node* to, bool copyAll, bool cloneOthers) {
    // A copy of the list, since `to` may be `from`.
    for (Node* child : std::vector(from->getChildren())) {
        if (Node* copy = cloneChild(child, copyAll, cloneOthers)) {
            // Z-order and tag are handed over here, as copyPlacement does not carry them.
            to->addChild(copy, child->getLocalZOrder(), child->getTag());
        }
    }
}

void KZBase::cloneContentsInto(Node* copy, bool copyAll, bool cloneOthers) {
    // Protected children hang under a node of their own and the plain child list is copied
    // separately. The copy must be of a kind that has a protected node as well.
    if (m_node.hasProtectedNode()) {
        cloneSubNodes(m_node.getProtectedNode(), copy->getProtectedNode(), copyAll, cloneOthers);
    }
    cloneSubNodes(&m_node, copy, copyAll, cloneOthers);
}

void KZBase::copyProperties(const KZBase* from, KZBase* to, bool all) {
    copyPlacement(from->m_node, to->m_node);
    to->m_node.setName(from->m_node.getName());
    if (all) {
        to->m_effect = from->m_effect;
    }
    // A source that uses its content as touch area leaves the area of the copy as it is.
    if (from->m_touchArea != TouchArea::Content) {
        to->m_touchArea = from->m_touchArea;
        to->m_customTouchRect = from->m_customTouchRect;
    }
    // Effect and suffix have to be in place before setIsSelected below, which applies both through
    // setEffect. The async flag is not carried over and takes its default.
    to->m_selectedSuffix = {from->m_selectedSuffix.suffix, from->m_selectedSuffix.extra};
    to->m_normalFileName = from->m_normalFileName;
    // Before the callbacks are copied, so that cloning does not report a selection.
    to->setIsSelected(from->m_selected);
    if (all) {
        to->copyTouchSettings(*from);
    }
    to->setEnabled(from->m_enabled, false);
    to->m_invisibleTouchAble = from->m_invisibleTouchAble;
    to->m_relativeMove = from->m_relativeMove;
    to->m_userTag = from->m_userTag;
}

void KZBase::copyTouchSettings(const KZBase& from) {
    // Whoever wants to hear of cancelled touches asks for them node by node.
    TouchCallback cancelled = std::move(m_on.touchCancelled);
    m_on = from.m_on;
    m_on.touchCancelled = std::move(cancelled);

    setTouchPriority(from.m_touchPriority);
    setTouchSwallowsTouches(from.m_swallowsTouches);
    m_horizontalMove = from.m_horizontalMove;
    m_verticalMove = from.m_verticalMove;
    m_zoomMinScale = from.m_zoomMinScale;
    m_zoomMaxScale = from.m_zoomMaxScale;
    setMoveAble(from.m_moveAble);
    setClickAble(from.m_clickAble);
    // Both calls overwrite the same anchor flag, so both are given the source's value. They follow
    // setClickAble because turning either gesture on makes the copy clickable, even if the source
    // no longer is.
    setZoomAble(from.m_zoomAble, from.m_anchorAtMidpoint);
    setRotateAble(from.m_rotateAble, from.m_anchorAtMidpoint);
}

} // namespace ravok
