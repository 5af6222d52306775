/*
 * Checks the helpers that place, convert, find, copy and animate nodes, together with the digit
 * and rectangle arithmetic beside them. Most node tests put a square under a parent that is moved
 * and scaled, so that a helper confusing parent, world and own coordinates gives a wrong number.
 * The expected values follow by hand from that parent's position and scale.
 */
#include "framework/nodes/game_util_tq.h"
#include "framework/nodes/mf_actions.h"
#include "framework/nodes/mf_create.h"
#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/nodes/mf_util.h"
#include "framework_test.h"
#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/scene/render_texture.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

class NodeHelpers : public FrameworkTest {
protected:
    NodeHelpers() {
        m_zoomed->setPosition(100, 50);
        m_zoomed->setScale(2);
    }

    // Shared parent whose children at {x, y} lie at {100 + 2x, 50 + 2y} in the world. It is
    // created before the constructor's body runs, which then sets its place and scale.
    Node* m_zoomed = addToScene(Node::create());
};

TEST_F(NodeHelpers, ConvertBetweenSpaces) {
    KZSprite* inner = addSquare({10, 20}, m_zoomed);
    KZSprite* outer = addSquare({500, 500});
    // 100 + 2 * 10 and 50 + 2 * 20. The lower right corner is 50 to the right of and below the
    // centre, which the scale doubles to 100.
    EXPECT_EQ(MFNode::world_pos(inner), Vec2(120, 90));
    EXPECT_EQ(MFNode::world_pos_by_percentage(inner, 1, 0), Vec2(220, -10));
    // Without the flag the result is in the space of the inner square's parent: (500 - 100) / 2
    // and (500 - 50) / 2. With it, the result counts from the square's own lower left corner at
    // {-40, -30}, which adds 40 and 30.
    EXPECT_EQ(MFNode::pos_to_other(outer, inner, false), Vec2(200, 225));
    EXPECT_EQ(MFNode::pos_to_other(outer, inner, true), Vec2(240, 255));
    EXPECT_EQ(MFNode::get_lim_world_pos(inner, true), Vec2(220, 190));
    // The factors are limited to 0 and 1 before they are multiplied by the size.
    EXPECT_EQ(MFNode::size_to_vec2(Size{100, 50}, -0.5f, 1.5f), Vec2(0, 50));

    MFNode::exchange_positon(inner, outer);
    EXPECT_EQ(MFNode::world_pos(inner), Vec2(500, 500));
    EXPECT_EQ(outer->getPosition(), Vec2(120, 90));

    // The outer square now covers 500 to 600 by 400 to 500, and the inner one, doubled by its
    // parent, 400 to 600 both ways. They share the right and lower edges.
    outer->setPosition(550, 450);
    EXPECT_TRUE(MFNode::is_node_in_node(outer, inner)) << "touching edges count";
    EXPECT_FALSE(MFNode::is_node_in_node(inner, outer));
}

TEST_F(NodeHelpers, ReparentingKeepsThePlaceAndTheActions) {
    KZSprite* square = addSquare({300, 250});
    square->runAction(fadeOut(0.5f));
    advanceFrames();
    // The fade is already running and has to go on under the new parent. The place stays the same
    // in the world: (300 - 100) / 2 and (250 - 50) / 2 give {100, 100}.
    MFNode::change_parent_without_move(square, m_zoomed);
    advance(0.5f);
    EXPECT_EQ(square->getPosition(), Vec2(100, 100));
    EXPECT_EQ(square->getOpacity(), 0);
}

TEST_F(NodeHelpers, PlaceAgainstTheVisibleArea) {
    Director::instance().setFrameSize({1024, 768});
    KZSprite* square = addSquare({});
    // Makes the square 100 by 40, so that half its width and half its height are told apart as 50
    // and 20.
    square->setScaleY(0.4f);
    // The visible width runs from 169.5 to 1193.5. The right corner inside gives 1193.5 - 50 + 10
    // = 1153.5, and outside 1193.5 + 50 + 10 = 1253.5. The {0, 0} corner counts from 0, and a
    // corner such as {0.3, 1} yields the bare offsets.
    const struct {
        Vec2 corner;
        bool inside;
        Vec2 expected;
    } cases[] = {{{0, 0}, true, {60, 40}},       {{0, 0}, false, {-40, 0}},       {{0.5f, 0.5f}, false, {691.5f, 404}},
                 {{1, 1}, true, {1153.5f, 768}}, {{1, 1}, false, {1253.5f, 808}}, {{0.3f, 1}, true, {10, 20}}};
    for (const auto& [corner, inside, expected] : cases) {
        MFNode::set_pos_by_screen_anchor(square, corner, 10, 20, inside);
        EXPECT_TRUE(isNear(square->getPosition(), expected));
    }
    EXPECT_EQ(MFNode::get_out_screen_pos(square, true, true), 169.5f + 1363);
}

TEST_F(NodeHelpers, DrawAHiddenNodeIntoATextureAndLeaveItAsItWas) {
    KZSprite* square = addSquare({300, 300}, m_zoomed);
    square->setVisible(false);
    RenderTexture* texture = MFCreate::renderTexture_by_node(square, false);
    texture->begin();
    // The node has to be drawn between begin and end. The shift of 50 leaves the left half of the
    // texture empty, so the pixels at 48 and 52 lie on either side of the square's edge.
    MFNode::visit_node(square, true, true, {50, 0});
    texture->end();

    const Image picture = texture->newImage();
    EXPECT_EQ(picture.pixel(48, 1).a, 0);
    EXPECT_EQ(picture.pixel(52, 1).b, 255);
    EXPECT_FALSE(square->isVisible());
    EXPECT_EQ(square->getPosition(), Vec2(300, 300));
    EXPECT_EQ(MFCreate::layerColor_by_node(square, {}, false)->getBoundingBox(), square->getBoundingBox());
}

TEST_F(NodeHelpers, FindChildrenAndSkipThoseThatCodeAdded) {
    KZLayerJson* layout = addToScene(KZLayerJson::create("game/json/steps.json"));
    Node* bubble = layout->getSubNode("bubble");
    // This child has no name from the layout. The search by prefix must pass over it, while the
    // lowest z-order still takes it into account.
    addSquare({}, bubble)->setLocalZOrder(-1);

    std::vector<KZSprite*> found;
    MFGet::child_vector("pos_", "bubble", layout, found);
    EXPECT_EQ(found, (std::vector{layout->getSubSprite("pos_1"), layout->getSubSprite("pos_2")}));
    EXPECT_EQ(MFGet::child(layout, {"bubble", "pos_2"}), found[1]);
    EXPECT_EQ(MFGet::children_limit_zoder(bubble, false), -1);
    EXPECT_TRUE(MFRemove::node("shine", "bubble", layout));
    // Removing what is already gone returns false without logging anything as missing, unlike the
    // two failed lookups below, which log once each.
    EXPECT_FALSE(MFRemove::node("shine", bubble));
    EXPECT_TRUE(logged(LogLevel::Missing).empty());

    EXPECT_EQ(MFGet::child(layout, {"foam", "pos_2"}), nullptr);
    EXPECT_EQ(MFGet::kz_layer("pos_1", bubble), nullptr);
    EXPECT_EQ(logged(LogLevel::Missing).size(), 2u);
}

TEST_F(NodeHelpers, ParticlesLieAboveTheirNodeAndRemoveThemselves) {
    KZSprite* square = addSquare({10, 20}, m_zoomed);
    square->setLocalZOrder(4);
    const WeakPtr<ParticleSystemQuadEx> beside = MFParticle::add_by_node("particles/puff.plist", square);
    ASSERT_TRUE(beside);
    // One above the square's own order of 4.
    EXPECT_EQ(beside->getLocalZOrder(), 5);
    // With another parent given, the particles go to the square's place in the world.
    EXPECT_EQ(MFParticle::add_by_node("particles/puff.plist", scene(), square, 1)->getPosition(), Vec2(120, 90));
    EXPECT_EQ(MFParticle::add("particles/none.plist", scene(), 0, {}), nullptr);
    advance(1.f);
    EXPECT_FALSE(beside);
}

TEST_F(NodeHelpers, ACircleStartsAtTheTopAndSurvivesAZeroDuration) {
    KZSprite* square = addSquare({}, m_zoomed);
    square->runAction(MFCircleBy::create(2.f, {300, 250}, 10, true, true));
    advanceFrames(31);
    // The centre {300, 250} is {100, 100} in the parent's space. A quarter turn clockwise from the
    // top puts the square 10 to its right.
    EXPECT_TRUE(isNear(square->getPosition(), {110, 100}));

    square->stopAllActions();
    square->runAction(MFCircleBy::create(0.f, {}, 10, false, false));
    advanceFrames();
    // A zero duration must still give a usable position, the top of the circle, and not the result
    // of dividing by zero.
    EXPECT_EQ(square->getPosition(), Vec2(0, 10));
}

TEST_F(NodeHelpers, APathIsWalkedWithItsOffsetAndMayBeClosed) {
    for (const bool close : {false, true}) {
        Vec2 first;
        const auto curves = MFRead::readBezierLine("path.plist", 0.5f, {10, -5}, close, first);
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[0].size(), 1u);
        EXPECT_EQ(first, Vec2(10, -5));

        m_zoomed->runAction(sequence(curves[1]));
        advance(0.25f);
        // The second round starts where the first one ended and must still pass the same point, so
        // the path does not depend on where the node stood.
        EXPECT_TRUE(isNear(m_zoomed->getPosition(), {60, 25}));
        advance(0.75f);
        EXPECT_EQ(m_zoomed->getPosition(), close ? first : Vec2(210, -5));
    }
}

TEST(Digits, AreCutAndPadded) {
    EXPECT_EQ(MFUtil::cut_int(12345, 3, true), 345);
    // The last three digits, read from the right.
    EXPECT_EQ(MFUtil::cut_int(12345, 3, false), 543);
    EXPECT_EQ(MFUtil::cut_int(12345, 5, true), 12345);
    // The sign is dropped along with the leading digits.
    EXPECT_EQ(MFUtil::cut_int(-12345, 2, true), 45);
    EXPECT_EQ(MFUtil::to_string(42, 5), "00042");
    EXPECT_EQ(MFUtil::to_string(12345, 3), "345");
    EXPECT_EQ(MFUtil::to_string(12345, 0), "");
    // The digits move behind the decimal point and the sign is kept.
    EXPECT_FLOAT_EQ(MFUtil::to_float(-45), -0.45f);
    EXPECT_EQ(MFUtil::to_float(0), 0);
}

TEST(TurnedRectangles, TurnClockwiseAndMeetWhenOneHoldsTheOther) {
    // A size of 100 by 50 doubled is 200 by 100; centred on {200, 100}, it has its corner at {100,
    // 50}. The rectangle itself stays unturned, as the angle is kept beside it.
    EXPECT_EQ(GameUtilTQ::Get_M_Rect({100, 50}, {200, 100}, kAnchorCentre, 30, 2).rect, Rect(100, 50, 200, 100));

    // Turned clockwise about its centre {50, 5}, the bar slopes downwards to the right. {80, -25}
    // lies on its axis, about 42 from the centre and within the half length of 50, while {80, 35}
    // is as far off at right angles to it.
    const M_RotateRect bar{{0, 0, 100, 10}, 45};
    EXPECT_TRUE(GameUtilTQ::IsMRotateRectCotainsPoint(bar, {80, -25}));
    EXPECT_FALSE(GameUtilTQ::IsMRotateRectCotainsPoint(bar, {80, 35}));
    EXPECT_TRUE(GameUtilTQ::IsSegMentIntersectRect(bar.rect, bar.angle, {0, -20}, {200, -20}));
    // The unturned bar would cover this rectangle completely, so only the angle keeps them apart.
    EXPECT_FALSE(GameUtilTQ::IsTwoRotateRectIntersect(bar, {{80, 0, 20, 10}, 0}));

    // The bar lies wholly inside, so no edges cross. Both orders are tried because either argument
    // may be the one that contains the other.
    const M_RotateRect room{{-500, -500, 1000, 1000}, 10};
    EXPECT_TRUE(GameUtilTQ::IsTwoRotateRectIntersect(bar, room));
    EXPECT_TRUE(GameUtilTQ::IsTwoRotateRectIntersect(room, bar));
}

} // namespace
} // namespace ravok
