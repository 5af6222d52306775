/*
 * Loads tile maps from the fixtures and from files written on the spot, and checks cells, drawn
 * pixels, picture paths and refusals. Maps that are to be shown go through TileMap and the scene,
 * while the tests of paths and damage stop at TileMapFile, which needs no drawing.
 */
#include "platform/scene/tile_map.h"

#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/files/tile_map_file.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace ravok {
namespace {

class TileMaps : public GameTest {
protected:
    TileMaps() : GameTest({.assetsDir = fixturesDir()}) {}
};

TEST_F(TileMaps, EveryEncodingGivesTheSameCellsAndRowsCountFromTheTop) {
    TileMap* map = TileMap::create("tiles/room.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getContentSize(), Size(32.f, 32.f));
    for (const char* name : {"csv", "xml", "plain", "zlib", "gzip"}) {
        const TileLayer& layer = *map->getLayer(name);
        // The last cell asked for, (2, 0), lies outside the two columns and gives 0, like an empty
        // one. The mirrored cell (1, 1) still gives plain 2, without its mirroring.
        EXPECT_EQ((std::vector{layer.getTileAt(0, 0), layer.getTileAt(1, 0), layer.getTileAt(0, 1),
                               layer.getTileAt(1, 1), layer.getTileAt(2, 0)}),
                  (std::vector{1u, 0u, 2u, 2u, 0u}))
            << name;
    }

    // Tile 1 is red; tile 2 is blue with a green top left quarter, and is mirrored in the last cell.
    addToScene(map);
    // World y counts up while rows count down, so row 0 covers y 16 to 32 and row 1 covers 0 to
    // 16.
    EXPECT_EQ(pixelAt({8.f, 24.f}).rgb(), (Color3{255, 0, 0}));
    EXPECT_EQ(pixelAt({24.f, 24.f}).rgb(), kBlack);
    EXPECT_EQ(pixelAt({4.f, 12.f}).rgb(), (Color3{0, 255, 0}));
    // The same corner as in the check before, 4 in and 4 down, but mirrored: green has moved to
    // the right, at x 28.
    EXPECT_EQ(pixelAt({20.f, 12.f}).rgb(), (Color3{0, 0, 255}));
    EXPECT_EQ(pixelAt({28.f, 12.f}).rgb(), (Color3{0, 255, 0}));
}

TEST_F(TileMaps, ATileSetInItsOwnFileNamesItsPictureFromThere) {
    FileSystem& files = FileSystem::instance();
    files.createFolders(dataDir() + "sets");
    files.write(dataDir() + "sets/floor.tsx",
                R"(<tileset tilewidth="8" tileheight="8"><image source="a.png"/></tileset>)");
    files.write(dataDir() + "map.tmx",
                R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
        <tileset firstgid="5" source="sets/floor.tsx"/></map>)");
    const auto map = TileMapFile::load(dataDir() + "map.tmx");
    ASSERT_TRUE(map);
    // The picture's path starts from the folder of the tile set, not from that of the map.
    EXPECT_EQ(map->tileSet.imageFile, dataDir() + "sets/a.png");
    EXPECT_EQ(map->tileSet.firstNumber, 5);
}

TEST_F(TileMaps, DamagedAndUnsupportedMapsAreRefused) {
    const std::string good = FileSystem::instance().read("tiles/room.tmx").value();
    const std::pair<const char*, const char*> damages[] = {
        {"orthogonal", "isometric"},
        {"</map>", ""},
        {R"(width="2")", R"(width="2000000000")"},
        {"1, 0,", "1,"},
        {">eJ", ">eK"},
        {R"(tilewidth="16")", ""},
    };
    // Each turn damages a fresh copy of the good map, so every refusal has a single cause.
    for (const auto& [from, to] : damages) {
        FileSystem::instance().write(dataDir() + "map.tmx", replaceAll(good, from, to));
        EXPECT_FALSE(TileMapFile::load(dataDir() + "map.tmx")) << from;
    }
}

} // namespace
} // namespace ravok
