#pragma once

#include <string>

// What the dialog kit's layers have in common.

namespace ravok {

class KZButton;
class KZLayer;
struct Size;

/// A button of the dialog kit, not yet placed. An image that cannot be loaded gives an empty one.
KZButton* createKitButton(const std::string& file, int tag, float scale, const std::string& selectedSuffix,
                          const std::string& selectedExtra, int touchPriority);

/// Makes a layer take, without any pressed look, every touch that reaches it anywhere in the window.
void takeTouchesEverywhere(KZLayer& layer, bool swallow);

/// The factor that shrinks a box to the visible width, or else to the visible height; 1 when it fits.
float scaleToFitScreen(const Size& box);

} // namespace ravok
