#include "shell/loading/p_loader.h"

#include <map>

namespace ravok {
namespace {

/// Made on first use, because scenes register while the library is still being loaded, and never destroyed, because
/// they leave it again as the process exits.
std::map<GameNumber, const PLoader*>& loaderMap() {
    static auto& s_loaderMap = *new std::map<GameNumber, const PLoader*>();
    return s_loaderMap;
}

} // namespace

PLoader::PLoader(GameNumber number, CreateFunction create, PreloadFunction preload)
    : m_gameNumber(number), m_create(create), m_preload(preload) {
    loaderMap().try_emplace(number, this);
}

PLoader::~PLoader() {
    if (const auto found = loaderMap().find(m_gameNumber); found != loaderMap().end() && found->second == this) {
        loaderMap().erase(found);
    }
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = loaderMap().find(number);
    return found == loaderMap().end() ? nullptr : found->second;
}

} // namespace ravok
