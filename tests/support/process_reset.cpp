/*
 * Stops the game and its scene first, then cancels preloads and clears the registered state, and
 * only then drops the textures and the shared sheet they may use.
 */
#include "support/process_reset.h"

#include "platform/core/process_state.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "shell/api/ravok.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {

void resetProcessState() {
    ravok_stop();
    Director::instance().shutDown();
    KZLayerJsonPreload::getInstance()->cancelAll();
    ProcessState::reset();
    TextureCache::instance().removeAllTextures();
    Renderer::instance().forgetSharedSheet();
}

} // namespace ravok
