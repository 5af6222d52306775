#pragma once

#include <optional>
#include <vector>

#include "framework/hints/tip_arrow_sprite.h"

namespace ravok {

/// The base of every step's `Target`: something the child has to deal with, and the arrow that can point at it.
struct TipArrow {
    WeakPtr<TipArrowSprite> arrow;
    /// An empty sprite that carries the arrow and keeps it on the target.
    WeakPtr<KZSprite> holder;
    bool needsTip = true;

    /// Makes the holder (with user tag 0) in `layer`, and on it a hidden arrow at the given or a random angle. The
    /// holder follows `followed`; without one, the step places it.
    void createArrow(Node* layer, Node* followed = nullptr, std::optional<float> degrees = {});
    void clear() { *this = {}; }
};

/// The part of a step that points at one unfinished target when the child hesitates. The arrow that it picks stays
/// marked, and is the one shown each time, until the step releases it.
class TipArrowComponent {
public:
    virtual ~TipArrowComponent() = default;

    /// Lets the step bring its targets' `needsTip` up to date.
    virtual void beforeTipRefresh() = 0;

    template <class Target>
    void beginTip(const std::vector<Target>& targets, RNAniTypeArrow kind = RNAniTypeArrow::Nudge) {
        beforeTipRefresh();
        std::vector<TipArrowSprite*> candidates;
        for (const TipArrow& target : targets) {
            if (target.needsTip && target.arrow) {
                candidates.push_back(target.arrow);
            }
        }
        showMarkedArrow(candidates, kind);
    }
    /// Hides the marked arrow; it stays marked.
    void endTip();
    /// Hides it and forgets it, so that the next hint may choose another.
    void dropTip();
    /// Forgets the mark if it is on that arrow, and says whether it was.
    bool releaseMarkArrow(const Node* arrow);
    void releaseMarkArrow() { m_markArrow.reset(); }
    TipArrowSprite* getMarkArrow() const { return m_markArrow; }

private:
    void showMarkedArrow(const std::vector<TipArrowSprite*>& candidates, RNAniTypeArrow kind);

    WeakPtr<TipArrowSprite> m_markArrow;
};

} // namespace ravok
