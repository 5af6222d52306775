/*
 * Puts arbitrary bytes in the place of one kind of game file and uses the result if it is
 * accepted. Layout, plist, store and photo bytes are first written to disk, while skeleton and
 * atlas text is parsed from memory together with a good fixture for the other half. Nodes made
 * from the bytes go through show(), which holds them on stage while run() steps and draws a few
 * frames. The stage folder and the texture cache outlive a call, so file names are reused and
 * leftovers removed between inputs.
 */
#include "fuzz/readers.h"

#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/files/key_value_store.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "platform/scene/particle_system.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_reader.h"
#include "salon/album/photo_helper.h"
#include "support/test_game.h"
#include "support/test_paths.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

#include <filesystem>
#include <fstream>

namespace ravok {
namespace {

/// A folder that has the fixtures' pictures, which the seed files name.
std::string stage(const TestGame& game) {
    const std::string folder = game.dataDir() + "stage/";
    // create_directory() answers true only when it has just made the folder, so the pictures are
    // copied and the asset root is set on the first call alone. Where two fixture folders share a
    // file name, the one copied first stays.
    if (std::filesystem::create_directory(folder)) {
        for (const char* fixtures : {"layout", "skeleton", "particles"}) {
            std::filesystem::copy(fixturesDir() + fixtures, folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
        }
        FileSystem::instance().setAssetRoot(folder);
    }
    return folder;
}

/// Through the file system, so that its caches see the change.
std::string store(const TestGame& game, const std::string& name, std::string_view bytes) {
    const std::string path = stage(game) + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the rename needs the whole file.
    std::ofstream(path + ".new", std::ios::binary) << bytes;
    FileSystem::instance().rename(path + ".new", path);
    return path;
}

void run(TestGame& game) {
    game.stepFrame(Director::kFrameSeconds);
    // Few but long steps carry timers and animations far ahead at little cost for each input.
    for (int frame = 0; frame < 3; ++frame) {
        game.stepFrame(Director::kLongestStepSeconds);
    }
    Director::instance().draw();
}

/// Calls `use` while the node is on stage.
template <class T, class Use>
void show(TestGame& game, T* node, Use use) {
    // Null means that the bytes were turned down: `use` is skipped, but the frames below still
    // run. The held reference lasts until after the removal from the parent.
    if (const RefPtr<T> held = node) {
        game.addToScene(node);
        use(*node);
        node->removeFromParent();
    }
    game.advanceFrames();
}

void feedSkeleton(TestGame& game, std::string_view jsonText, std::string_view atlasText) {
    const std::optional<Json> json = Json::parse(jsonText, "skeleton");
    const std::shared_ptr<Atlas> atlas = Atlas::parse(atlasText, stage(game), "atlas");
    // The textures are attached only if both texts were parsed, because the null checks come
    // first. A picture that cannot be loaded ends the input here as well.
    if (!json || !atlas ||
        !atlas->attachTextures([](const std::string& file) { return TextureCache::instance().addImage(file); })) {
        return;
    }
    std::string error;
    const auto data = readSkeleton(*json, atlas, 1.f, error);
    show(game, data ? KZSkeletonAnimation::createWithData(data) : nullptr, [&](KZSkeletonAnimation& skeleton) {
        // Each skin is put on in turn, and the last one stays on for the frames that follow.
        for (const auto& [name, skin] : data->skins) {
            skeleton.setSkin(name);
        }
        int track = 0;
        for (const auto& [name, animation] : data->animations) {
            // The animations are spread over tracks 0 to 3. The fifth gets 4 % 4 = 0 and so starts
            // on the track of the first, which exercises replacing as well as mixing.
            skeleton.playAnimation(name, true, track++ % 4);
        }
        run(game);
        skeleton.getBoundingBox();
    });
}

/// A photo that was put into the data folder, as the album meets it: it gets the thumbnail it lacks, and both show.
void feedPhoto(TestGame& game, std::string_view bytes) {
    const PhotoHelper::PhotoAttribute slot(PhotoHelper::m_type1, 1);
    std::filesystem::create_directories(PhotoHelper::getSaveFolder());
    if (!FileSystem::instance().write(slot.getPath(), bytes)) {
        return;
    }
    // The small picture is shown only if the helper reports one. The full picture is tried either
    // way, as show() copes with a sprite that could not be made.
    if (PhotoHelper().getAttribute(PhotoHelper::m_type1, 1)->getSmallUsed()) {
        show(game, KZSprite::create(slot.getSmallPath()), [&](KZSprite&) { run(game); });
    }
    show(game, KZSprite::create(slot.getPath()), [&](KZSprite&) { run(game); });
    // The next photo is read afresh.
    TextureCache::instance().removeUnusedTextures();
    std::filesystem::remove_all(PhotoHelper::getSaveFolder());
}

std::string puppet(const char* extension) {
    return FileSystem::instance().read(fixturesDir() + "skeleton/puppet" + extension).value();
}

} // namespace

// A name that matches none of the branches does nothing.
void feedReader(TestGame& game, std::string_view reader, std::string_view bytes) {
    if (reader == "layout") {
        show(game, KZLayerJson::create(store(game, "fuzzed.json", bytes)), [&](KZLayerJson& layout) {
            layout.playAllAnimation(false, true);
            run(game);
        });
    } else if (reader == "skeleton") {
        feedSkeleton(game, bytes, puppet(".atlas"));
    } else if (reader == "atlas") {
        feedSkeleton(game, puppet(".json"), bytes);
    } else if (reader == "plist") {
        show(game, ParticleSystem::create(store(game, "fuzzed.plist", bytes)), [&](ParticleSystem&) { run(game); });
    } else if (reader == "store") {
        const std::string path = store(game, "settings.json", bytes);
        KeyValueStore settings(path);
        // The values read go back in under other names or changed, so whatever the file held
        // passes through reading, converting and saving.
        settings.setFloat("sum", static_cast<float>(settings.getInt("points")) + settings.getFloat("volume"));
        settings.setString("name", settings.getString("name") + "!");
        settings.saveNow();
        // A file with this ending must not be left for the next input. remove() merely answers
        // false if there is none.
        std::filesystem::remove(path + ".damaged");
    } else if (reader == "photo") {
        feedPhoto(game, bytes);
    }
}

} // namespace ravok
