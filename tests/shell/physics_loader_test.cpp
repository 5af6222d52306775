/*
 * Loads collision shapes from a property list and attaches them to bodies in a physics world. The
 * loader is a singleton that keeps its shapes by name, so loading, filters and reset carry over to
 * every later body. Each test therefore loads the fixture first, and variants are made by writing
 * a changed copy of it.
 */
#include "shell/physics/physics_loader.h"

#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/physics/physics_world.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace ravok {
namespace {

class PhysicsLoaderTest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(loader.addShapesWithFile(file)); }

    // Makes a fresh dynamic body each time, since a mass is needed, and passes no filter so that
    // the loader's own applies.
    PhysicsBody& build(const std::string& name) {
        PhysicsBody& body = world.createBody({.isDynamic = true});
        loader.addFixturesToBodyWithFilter(body, name);
        return body;
    }
    /// Loads the fixture with one piece of its text replaced.
    bool loadChanged(const std::string& from, const std::string& to) {
        FileSystem& files = FileSystem::instance();
        const std::string changed = dataDir() + "changed.plist";
        return files.write(changed, replaceAll(*files.read(file), from, to)) && loader.addShapesWithFile(changed);
    }

    const std::string file = fixturesDir() + "physics/toys.plist";
    PhysicsLoader& loader = *PhysicsLoader::getInstance();
    PhysicsWorld world{{}};
};

TEST_F(PhysicsLoaderTest, ReadsCirclesAndPolygonsInMetres) {
    EXPECT_EQ(loader.getAnchorPointForShape("ball"), Vec2(0.25f, 0.75f));
    const std::vector<FixtureDef>& ball = build("ball").getFixtures();
    ASSERT_EQ(ball.size(), 1u);
    // The file's ratio is 32 to the metre, so half a metre stands for 16 in its units.
    EXPECT_EQ(std::get<CircleShape>(ball[0].shape).radius, 0.5f);
    EXPECT_EQ(std::get<CircleShape>(ball[0].shape).centre, Vec2(1.f, 0.f));
    EXPECT_TRUE(ball[0].isSensor);

    const PhysicsBody& kite = build("kite");
    // A mass of 6 over two square metres means a density of 3.
    EXPECT_FLOAT_EQ(kite.getMass(), 6.f); // Two triangles of a square metre each.
    ASSERT_EQ(kite.getFixtures().size(), 2u);
    for (const FixtureDef& half : kite.getFixtures()) {
        EXPECT_EQ(half.friction, 0.5f);
        EXPECT_EQ(half.restitution, 0.25f);
        EXPECT_EQ(half.userData, 7);
        EXPECT_EQ(half.filter, (CollisionFilter{2, 0xFFFF, -1}));
    }
}

TEST_F(PhysicsLoaderTest, AGivenFilterStaysUntilTheBodyIsReplaced) {
    // The filter given here is kept with the name and used for the next kite too, not just for
    // this body.
    loader.addFixturesToBody(world.createBody({}), "kite", {4, 8, 3});
    EXPECT_EQ(build("kite").getFixtures().at(1).filter, (CollisionFilter{4, 8, 3}));

    ASSERT_TRUE(loadChanged("<real>32</real>", "<real>64</real>"));
    EXPECT_EQ(build("kite").getFixtures().at(1).filter.categoryBits, 2);
    // Twice the ratio halves each length and quarters the area: 6 / 4 = 1.5. The filter comes from
    // the file again.
    EXPECT_FLOAT_EQ(build("kite").getMass(), 1.5f);
}

TEST_F(PhysicsLoaderTest, BadRatiosAndUnknownNamesChangeNothing) {
    // A ratio that is zero, negative or absent makes the load fail as a whole; the shapes and the
    // ratio loaded before stay in force.
    EXPECT_FALSE(loadChanged("<real>32</real>", "<real>0</real>"));
    EXPECT_FALSE(loadChanged("<real>32</real>", "<real>-32</real>"));
    EXPECT_FALSE(loadChanged("ptm_ratio", "other"));
    EXPECT_EQ(loader.getPtmRatio(), 32.f);
    EXPECT_FLOAT_EQ(build("kite").getMass(), 6.f);

    EXPECT_EQ(loader.getAnchorPointForShape("ghost"), Vec2()); // It has no fixtures.
    loader.reset();
    // A name that is not loaded adds no fixtures and leaves the body as it was.
    EXPECT_TRUE(build("kite").getFixtures().empty());
}

} // namespace
} // namespace ravok
