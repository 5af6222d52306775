/*
 * Loads the movie decoder from a separate library on first use and forwards both static functions
 * of Movie to it. Without the module, opening gives null and the sound is empty.
 */
#include "desktop/movie.h"

#include <cstdio>
#include <filesystem>

#include <dlfcn.h>

#include "shell/api/ravok.h"

namespace ravok {
namespace {

/// It lies beside the game library, in the build folder and when installed. Null when it cannot be loaded.
const MovieModule* movieModule() {
    // Runs once, on the first call. A failure is remembered as well, so loading is not tried
    // again. The library is never closed, which keeps the code of open movies in place.
    static const MovieModule* const s_module = []() -> const MovieModule* {
        Dl_info game{};
        // The version text lies inside the game library, so its address leads to that library's
        // file name.
        if (!dladdr(ravok_version(), &game)) {
            return nullptr;
        }
        const auto path = std::filesystem::path(game.dli_fname).replace_filename("libravok_movie.so");
        void* library = dlopen(path.c_str(), RTLD_LAZY);
        if (!library) {
            std::fprintf(stderr, "ravok: %s\n", dlerror());
            return nullptr;
        }
        return static_cast<const MovieModule*>(dlsym(library, "ravok_movie_module"));
    }();
    return s_module;
}

} // namespace

std::unique_ptr<Movie> Movie::open(const std::string& path) {
    std::unique_ptr<Movie> movie = movieModule() ? movieModule()->open(path) : nullptr;
    if (!movie) {
        std::fprintf(stderr, "ravok: cannot play the movie \"%s\"\n", path.c_str());
    }
    return movie;
}

std::vector<std::int16_t> Movie::decodeSound(const std::string& path) {
    return movieModule() ? movieModule()->decodeSound(path) : std::vector<std::int16_t>();
}

} // namespace ravok
