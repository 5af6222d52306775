#pragma once

#include "platform/render/image.h"
#include "platform/render/text_layout.h"

namespace ravok {

/// A text drawn in a TrueType font. Main thread only.
struct TrueTypeText {
    /// The same at every resolution.
    static TextLayout layOut(std::string_view text, const TextStyle& style);
    /// With its outline and shadow. The image is empty when there is nothing to see.
    static TrueTypeText rasterise(std::string_view text, const TextStyle& style, float pixelsPerUnit);

    Image image;
    Rect area; ///< What the image covers, from the bottom left of the layout's box.
};

} // namespace ravok
