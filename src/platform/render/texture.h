#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/coverage.h"
#include "platform/render/image.h"

#include <array>
#include <optional>

namespace ravok {

/// A picture that the renderer can draw, or draw into. One pixel is one design unit. Main thread only.
/// It may be made before there is a GL context: the pixels then wait in memory until they are first drawn.
class Texture : public Ref {
public:
    static constexpr int kMostHalvings = 3;

    /// Null for an empty image.
    static Texture* create(Image image);
    /// A transparent texture; null unless both sides are from 1 to Image::kMaxSidePixels.
    static Texture* createBlank(int width, int height);

    Texture(Image image, Coverage coverage);
    Texture(int width, int height);
    ~Texture() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    /// Linear filtering (the default), or nearest pixel.
    void setSmooth(bool smooth);
    /// Tiles the picture outside 0..1 in place of repeating its edge pixels.
    void setRepeating(bool repeating);
    bool isRepeating() const { return m_repeating; }

    /// Replaces all pixels; false unless the image has the texture's size.
    bool kz_replaceTextureFromImage(const Image& image);
    /// Overwrites the pixels from column `x` of row `y` on; false unless the image fits there.
    bool replaceRegion(int x, int y, const Image& image);
    /// The pixels in storage order: top row first for a loaded picture, bottom row first for a render texture.
    /// Waits for the GPU.
    Image readPixels();

    /// Null once the texture has been drawn into or partly overwritten: only its pixels can tell then.
    const Coverage* coverage() const { return m_coverage ? &*m_coverage : nullptr; }

    /// The GL name, for code that issues its own GL calls; 0 without a context.
    unsigned glName();

    // For the renderer.

    /// Changes with the pixels, and is never the same for two textures.
    std::uint64_t contentId() const { return m_contentId; }
    /// Whether a copy can stand in for the texture: its pixels stay, and it is sampled in the ordinary way.
    bool isPlainPicture() const { return m_coverage && m_smooth && !m_repeating; }
    /// A copy whose sides have been halved that often (0 to `kMostHalvings`), made on first use. Filtering alone makes
    /// a picture sparkle when it is shown at less than half its size.
    Texture& halved(int times);
    /// Binds a framebuffer that draws into this texture.
    void bindAsTarget(bool withDepth = false);
    /// Records that the pixels have changed, and what is known of the new ones.
    void noteChanged(std::optional<Coverage> coverage = {});

private:
    void applySampling() const;

    int m_width = 0;
    int m_height = 0;
    bool m_smooth = true;
    bool m_repeating = false;
    std::optional<Coverage> m_coverage;
    std::uint64_t m_contentId = 0;
    std::array<RefPtr<Texture>, kMostHalvings> m_halved; ///< Only the sizes that have been asked for.
    Image m_pendingPixels;
    unsigned m_name = 0;
    unsigned m_framebuffer = 0;
    unsigned m_depthBuffer = 0;
};

} // namespace ravok
