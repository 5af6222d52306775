/*
 * Keeps one factory for each scene, filled in by static `TacticFor` objects and asked by the
 * player.
 */
#include "play/tactic.h"

#include <map>

namespace ravok {
namespace {

auto& factories() {
    // Made on first use, so registrations from other files may run in any order.
    static std::map<GameNumber, std::function<std::unique_ptr<Tactic>()>> s_factories;
    return s_factories;
}

} // namespace

std::unique_ptr<Tactic> Tactic::create(GameNumber scene) {
    const auto found = factories().find(scene);
    return found == factories().end() ? nullptr : found->second();
}

std::vector<GameNumber> Tactic::knownScenes() {
    std::vector<GameNumber> scenes;
    for (const auto& [scene, factory] : factories()) {
        scenes.push_back(scene);
    }
    return scenes;
}

void Tactic::add(GameNumber scene, Factory factory) {
    // The first registration of a scene wins.
    factories().emplace(scene, std::move(factory));
}

} // namespace ravok
