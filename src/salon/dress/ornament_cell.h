#pragma once

#include "salon/dress/base_cell.h"

namespace ravok {

class KZLayer;

/// The free cell of the head dress-up. Its ornaments stick anywhere on the head, as many as the child likes, and can
/// then be moved, turned, zoomed or pulled off.
class P021Cell : public BaseCell {
public:
    static P021Cell* createCell(DressStep* step, const DressCategory& category);

    bool init(DressStep* step, const DressCategory& category) override;
    Vec2 getMovePos() const override;
    /// In the order in which they were put on.
    const std::vector<KZSprite*>& getOrnaments() const { return m_ornaments; }

private:
    bool getIsFree() const override { return true; }
    Vec2 getArrowPosition(const Target& /*target*/) const override { return getMovePos(); }
    void dragItem(KZSprite* icon) override;
    void dragEndDefaultHandle(KZSprite* icon) override;
    bool changeDressSuccess(const KZSprite& copy) const override { return checkCollision(copy); }
    void changeDress(const KZSprite& copy, const Item& /*item*/) override { changeFreeDress(copy); }
    void clearHandle() override;

    /// Whether the sprite's middle is on the pet's head.
    bool checkCollision(const KZSprite& sprite) const;
    void changeFreeDress(const KZSprite& copy);
    void onFreeTouchEnded(KZSprite* ornament);

    KZLayer* m_ornamentLayer = nullptr;
    std::vector<KZSprite*> m_ornaments;
};

} // namespace ravok
