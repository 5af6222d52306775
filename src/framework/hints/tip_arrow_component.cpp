/*
 * Equips targets with arrows and keeps one arrow marked as the current hint. beginTip gathers the
 * arrows of unfinished targets and passes them to showMarkedArrow, which keeps an existing mark or
 * draws one at random. The mark is a weak pointer and does not keep its arrow alive.
 */
#include "framework/hints/tip_arrow_component.h"

#include "shell/state/game_util.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

void TipArrow::createArrow(Node* layer, Node* followed, std::optional<float> degrees) {
    holder = KZSprite::create();
    holder->setUserTag(0.f);
    layer->addChild(holder);
    holder->followNode(followed);

    const GameUtil& util = *GameUtil::getInstance();
    arrow = TipArrowSprite::create(util.m_arrowFile, {},
                                   degrees ? *degrees : static_cast<float>(KZUtils::randomInt(360)), 1.f);
    // Without its image the target has no arrow, and beginTip passes over it.
    if (arrow) {
        arrow->setAnchorPoint(util.m_arrowAnchor);
        holder->addChild(arrow);
    }
    needsTip = true;
}

void TipArrowComponent::showMarkedArrow(const std::vector<TipArrowSprite*>& candidates, RNAniTypeArrow kind) {
    // An existing mark wins even when its target is no longer among the candidates.
    if (!m_markArrow && !candidates.empty()) {
        m_markArrow = candidates[KZUtils::randomInt(static_cast<int>(candidates.size()))];
    }
    if (m_markArrow) {
        m_markArrow->setVisible(true);
        m_markArrow->setOpacity(255);
        m_markArrow->playTipAniRapeat(kind);
    }
}

void TipArrowComponent::endTip() {
    if (m_markArrow) {
        m_markArrow->stopAllActions();
        m_markArrow->setVisible(false);
    }
}

void TipArrowComponent::dropTip() {
    // endTip reaches the arrow through the mark, so it has to come before the release.
    endTip();
    releaseMarkArrow();
}

bool TipArrowComponent::releaseMarkArrow(const Node* arrow) {
    if (!m_markArrow || m_markArrow.get() != arrow) {
        return false;
    }
    releaseMarkArrow();
    return true;
}

} // namespace ravok
