/*
 * Shows a black layer, has the host play the intro movie over it and goes on to the title from the
 * host's callback. The movie starts only when the transition into the scene has finished.
 */
#include "shell/startup/cg_movie.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/render/image.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "shell/loading/loading.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kMovieFile = "movie/124.mp4";
constexpr const char* kSkipImageFile = "button/next.png";
constexpr float kSkipMargin = 20.f;

// The host gets a full path, since it doesn't search the engine's folders. A missing file is
// logged, and the empty path is passed on.
std::string pathForHost(const std::string& file) {
    std::string path = FileSystem::instance().fullPath(file);
    if (path.empty()) {
        logMissing("file", file);
    }
    return path;
}

/// In the bottom right corner, counted from the visible area's own corner.
Rect skipButtonRect() {
    const Image image = Image::load(kSkipImageFile).value_or(Image());
    const Size size(static_cast<float>(image.width()), static_cast<float>(image.height()));
    // With a visible width of 960 and an image 100 wide, the left edge is at 960 - 100 - 20 = 840.
    // The bottom edge is 20 up.
    return {{Director::instance().getVisibleSize().width - size.width - kSkipMargin, kSkipMargin}, size};
}

} // namespace

Scene* CGMovie::createScene() {
    return Scene::createWith(createWithInit<CGMovie>());
}

bool CGMovie::init() {
    addChild(ColorLayer::create(Color4::from(kBlack)));
    return Layer::init();
}

void CGMovie::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    // The very first time, the child watches it to the end.
    const bool maySkip = !KZUtils::isFirstRunAfterInstall();
    // Ignores both arguments, so every ending leads to the title. It captures nothing and doesn't
    // need the layer to be alive.
    const auto onEnded = [](int, const std::string&) {
        KZUtils::clearActionCallback();
        gotoNextScene();
    };
    KZUtils::playVideo(pathForHost(kMovieFile), onEnded, maySkip ? pathForHost(kSkipImageFile) : std::string(),
                       maySkip ? skipButtonRect() : Rect(), Rect());
}

void CGMovie::gotoNextScene() {
    Loading::gotoScene(GameNumber::Title);
}

} // namespace ravok
