#pragma once

namespace ravok {

class PBase;
class Player;

/// For the dress-ups' tactics: makes a move in the photo scene, if one lies over `scene`, and says whether one does.
bool playPhotoOver(Player& player, PBase& scene);

} // namespace ravok
