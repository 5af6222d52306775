#pragma once

#include <utility>

#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {

/// An engine node with the touch mixin wired into its life cycle. A new kind of toolkit node derives from
/// `KZNode<ItsEngineNode>` and supplies `clone` and `getKZInstanceType`.
template <class EngineNode>
class KZNode : public EngineNode, public KZBase {
public:
    template <class... Args>
    explicit KZNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), KZBase(static_cast<Node&>(*this)) {}

    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override {
        doOnExit();
        EngineNode::onExit();
    }
};

} // namespace ravok
