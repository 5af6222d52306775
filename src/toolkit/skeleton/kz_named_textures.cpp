/*
 * Resolves atlas page names to textures, trying those registered in memory before the texture
 * cache loads an image file. KZSkeletonAnimation passes loadPage() to an atlas as its page loader,
 * so a texture must be registered before the skeleton is created.
 */
#include "toolkit/skeleton/kz_named_textures.h"

#include <unordered_map>

#include "platform/core/process_state.h"
#include "platform/render/texture_cache.h"

namespace ravok {
namespace {

std::unordered_map<std::string, WeakPtr<Texture>>& registry() {
    static std::unordered_map<std::string, WeakPtr<Texture>> s_textures;
    return s_textures;
}

const ProcessState::Reset s_reset([] { KZNamedTextures::clear(); });

} // namespace

void KZNamedTextures::add(const std::string& name, Texture* texture) {
    // A name whose texture has since been destroyed counts as free and can be registered again.
    if (!get(name)) {
        registry()[name] = texture;
    }
}

Texture* KZNamedTextures::get(const std::string& name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second.get();
}

void KZNamedTextures::remove(const std::string& name) {
    registry().erase(name);
}

void KZNamedTextures::clear() {
    registry().clear();
}

Texture* KZNamedTextures::loadPage(const std::string& name) {
    Texture* named = get(name);
    return named ? named : TextureCache::instance().addImage(name);
}

} // namespace ravok
