/*
 * Holds a picture's pixels in memory until there is a GL context, and in a GL texture from then
 * on. The first glName() call with a context makes that switch; until then replaceRegion() and
 * readPixels() work on the copy in memory. Pixel changes made here end in noteChanged(), which
 * issues a new content id and drops the smaller copies that halved() keeps. Framebuffer and depth
 * buffer are made on demand by bindAsTarget().
 */
#include "platform/render/texture.h"

#include "platform/render/gl_device.h"

#include <GLES2/gl2.h>

namespace ravok {

Texture* Texture::create(Image image) {
    if (image.isEmpty()) {
        return nullptr;
    }
    Coverage coverage(image);
    return autoreleased<Texture>(std::move(image), std::move(coverage));
}

Texture* Texture::createBlank(int width, int height) {
    const bool fits = std::min(width, height) >= 1 && std::max(width, height) <= Image::kMaxSidePixels;
    return fits ? autoreleased<Texture>(width, height) : nullptr;
}

Texture::Texture(Image image, Coverage coverage)
    : m_width(image.width()), m_height(image.height()), m_pendingPixels(std::move(image)) {
    noteChanged(std::move(coverage));
    // Now rather than at the first draw, so that the cost falls behind the loading screen.
    glName();
}

Texture::Texture(int width, int height) : m_width(width), m_height(height) {
    noteChanged(Coverage());
}

Texture::~Texture() {
    if (m_name != 0) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_depthBuffer);
        glDeleteTextures(1, &m_name);
    }
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    applySampling();
}

void Texture::setRepeating(bool repeating) {
    m_repeating = repeating;
    applySampling();
}

bool Texture::kz_replaceTextureFromImage(const Image& image) {
    if (image.width() != m_width || image.height() != m_height || !replaceRegion(0, 0, image)) {
        return false;
    }
    // replaceRegion() has just marked the coverage as unknown. Here the whole picture is at hand,
    // so it can be known again.
    noteChanged(Coverage(image));
    return true;
}

bool Texture::replaceRegion(int x, int y, const Image& image) {
    // Subtracting keeps a huge `x` from overflowing. An image 30 wide fits a texture 100 wide up
    // to x = 70.
    if (image.isEmpty() || x < 0 || y < 0 || x > m_width - image.width() || y > m_height - image.height()) {
        return false;
    }
    if (glName() != 0) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        gl::uploadRegion(x, y, image);
    } else {
        // For a blank texture this yields a full-sized image to write into, so glName() will later
        // upload pixels in place of clearing.
        m_pendingPixels = readPixels();
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                m_pendingPixels.setPixel(x + column, y + row, image.pixel(column, row));
            }
        }
    }
    noteChanged();
    return true;
}

Image Texture::readPixels() {
    if (glName() == 0) {
        return m_pendingPixels.isEmpty() ? Image(m_width, m_height) : m_pendingPixels;
    }
    bindAsTarget();
    Image image = gl::readPixels({0, 0, m_width, m_height});
    gl::bindScreen();
    return image;
}

unsigned Texture::glName() {
    if (m_name == 0 && gl::hasContext()) {
        const bool blank = m_pendingPixels.isEmpty();
        glGenTextures(1, &m_name);
        // Besides setting the flags chosen so far, this leaves the new texture bound for
        // allocateTexture(), which is given no name.
        applySampling();
        gl::allocateTexture(m_width, m_height, std::exchange(m_pendingPixels, {}));
        // GL leaves storage allocated without pixels undefined, so a blank texture is cleared by
        // drawing.
        if (blank) {
            bindAsTarget();
            gl::clear(ColorF::from(kTransparent));
            gl::bindScreen();
        }
    }
    return m_name;
}

Texture& Texture::halved(int times) {
    if (times == 0) {
        return *this;
    }
    RefPtr<Texture>& copy = m_halved.at(times - 1);
    if (!copy) {
        // Asked before the recursion, which fills that slot. On a fresh texture 101 wide,
        // halved(2) makes a copy 51 wide, draws the one 26 wide from it and drops the first, since
        // nobody asked for it.
        const bool isSourceWanted = times == 1 || m_halved.at(times - 2);
        Texture& source = halved(times - 1);
        copy = makeRef<Texture>((source.m_width + 1) / 2, (source.m_height + 1) / 2);
        gl::copy(source, {0.f, 0.f, 1.f, 1.f}, *copy, {0, 0, copy->width(), copy->height()});
        copy->noteChanged();
        if (!isSourceWanted) {
            m_halved.at(times - 2).reset();
        }
    }
    return *copy;
}

void Texture::bindAsTarget(bool withDepth) {
    // Comes first because, for a blank texture, glName() calls back into this method to clear it
    // and so may already have made the framebuffer.
    const GLuint name = glName();
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (withDepth && m_depthBuffer == 0) {
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        // With the scissor test on, only its box would be cleared. It stays off afterwards.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void Texture::noteChanged(std::optional<Coverage> coverage) {
    static std::uint64_t s_lastContentId = 0;
    m_contentId = ++s_lastContentId;
    m_coverage = std::move(coverage);
    m_halved = {};
}

void Texture::applySampling() const {
    // Flags set this early are not lost: glName() calls here again once the texture has a name.
    if (m_name == 0) {
        return;
    }
    const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = m_repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace ravok
