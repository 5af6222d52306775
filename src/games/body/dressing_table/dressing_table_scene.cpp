/*
 * Sets up the dressing table and what its phases share. The layout must hold the rag, the box and
 * the pop-up, or init fails. After the transition a short delay leads to gameIntroFinish, and
 * startGame sets up the physics. Finishing the game returns to the main salon.
 */
#include "games/body/dressing_table/dressing_table_scene.h"

#include "platform/physics/physics_world.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P014_arrange.json";
constexpr float kIntroSeconds = 0.2f;
constexpr int kEffectZ = 50;

// Built during static initialization, with the functions that create the scene and preload its
// layout.
const PLoader s_loader(GameNumber::DressingTable, P014::createSceneNode, P014::asyncLoadSceneResource);

} // namespace

void P014::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// PhysicsWorld, which the header only declares.
P014::P014() = default;
P014::~P014() = default;

bool P014::init() {
    if (!initWithLayout(kLayoutFile)) {
        return false;
    }
    const KZLayerJson* layout = getSceneLayout();
    m_rag = DraggedTool(layout->getSubSprite("rag"));
    m_box = layout->getSubSprite("box");
    m_popup = layout->getSubLayer("popup");
    // initTable comes last, so it runs only when all three nodes were found.
    return m_rag && m_box && m_popup && initTable();
}

void P014::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    intro();
}

void P014::intro() {
    runActionDelay(kIntroSeconds, [this] { gameIntroFinish(); });
}

void P014::startGame() {
    PBase::startGame();
    initBox2d();
}

void P014::doGameFinish() {
    Loading::gotoScene(GameNumber::MainSalon);
}

void P014::praise(Node* thing, const std::string& soundKey) {
    Common::sound.play(soundKey);
    Common::sound.play("P010:001");
    KZUtils::playParticle("particles/change.plist", thing, kEffectZ, true, true);
}

} // namespace ravok
