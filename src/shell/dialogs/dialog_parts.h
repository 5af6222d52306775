#pragma once

#include <string>

#include "platform/core/geometry.h"

// What the dialog kit's layers have in common, with each other and with the scenes that open them.

namespace ravok {

class KZButton;
class KZLayer;
class KZLayerJson;

/// A button of the dialog kit, not yet placed. An image that cannot be loaded gives an empty one.
KZButton* createKitButton(const std::string& file, int tag, float scale, const std::string& selectedSuffix,
                          const std::string& selectedExtra, int touchPriority);

/// A layout that is placed by its centre; null when it cannot be read.
KZLayerJson* createCentredLayout(const std::string& file, Vec2 position);
/// The same in the middle of the window.
KZLayerJson* createCentredLayout(const std::string& file);

/// Makes a layer take, without any pressed look, every touch that reaches it anywhere in the window.
void takeTouchesEverywhere(KZLayer& layer, bool swallow);

/// The factor that shrinks a box to the visible width, or else to the visible height; 1 when it fits.
float scaleToFitScreen(const Size& box);

} // namespace ravok
