#include "shell/loading/p_loader.h"

#include <map>

namespace ravok {
namespace {

/// Made on first use, because scenes register while the library is still being loaded.
std::map<GameNumber, PLoader>& loaderMap() {
    static std::map<GameNumber, PLoader> s_loaderMap;
    return s_loaderMap;
}

} // namespace

PLoader::PLoader(GameNumber number, CreateFunction create, PreloadFunction preload)
    : m_gameNumber(number), m_create(create), m_preload(preload) {
    loaderMap().try_emplace(number, *this);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = loaderMap().find(number);
    return found == loaderMap().end() ? nullptr : &found->second;
}

} // namespace ravok
