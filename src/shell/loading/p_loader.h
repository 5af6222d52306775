#pragma once

#include "shell/state/game_number.h"

namespace ravok {

class Node;

/// Binds a game number to the two static functions of its scene class. Constructing one registers it, so each scene's
/// source file holds one:
///
///     const PLoader s_loader(GameNumber::WashHead, P001::createSceneNode, P001::asyncLoadSceneResource);
///
/// The first registration of a number wins, for as long as it lives.
class PLoader {
public:
    /// Builds the scene's base layer, autoreleased, from the pointer that was given to `Loading::gotoScene`.
    using CreateFunction = Node* (*)(void* userData);
    /// Queues the scene's files on the layout preloader. May be null.
    using PreloadFunction = void (*)();

    PLoader(GameNumber number, CreateFunction create, PreloadFunction preload);
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;
    ~PLoader();

    /// Null for a number that no scene has.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return m_gameNumber; }
    CreateFunction getCreateSceneSelector() const { return m_create; }
    PreloadFunction getAsyncLoadSceneSelector() const { return m_preload; }

private:
    GameNumber m_gameNumber;
    CreateFunction m_create;
    PreloadFunction m_preload;
};

} // namespace ravok
