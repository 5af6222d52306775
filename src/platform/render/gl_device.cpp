/*
 * Wraps GL ES 2 calls for filling textures, reading pixels back, clearing and drawing triangles,
 * and adapts them to Mesa's software renderer. Whether that renderer is in use decides the byte
 * order of textures and whether endSoftwarePass() waits for the drawing to finish. Uploads take
 * their Image by value because its bytes may be reordered in place. copy() combines these pieces
 * to draw one texture into another.
 */
#include "platform/render/gl_device.h"

#include "platform/render/program.h"
#include "platform/render/texture.h"

#include <cstring>
#include <string_view>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace ravok::gl {

namespace {

bool describes(GLenum what, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

bool isSoftware() {
    // Asked once and kept for the rest of the run, so a context must be current at the first call:
    // without one glGetString() returns null, which counts as no match.
    static const bool software = describes(GL_RENDERER, "llvmpipe");
    return software;
}

/// Mesa's software renderer has a path for upright quads that is three times as fast, but only from blue-first
/// textures. A real GPU does not care.
GLenum textureFormat() {
    static const bool blueFirst = isSoftware() && describes(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888");
    return blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

const void* inTextureFormat(Image& image) {
    const std::span<std::uint8_t> bytes = image.bytes();
    if (textureFormat() != GL_RGBA) {
        for (std::uint8_t *p = bytes.data(), *end = p + bytes.size(); p != end; p += Image::kBytesPerPixel) {
            std::swap(p[0], p[2]);
        }
    }
    // Null makes glTexImage2D reserve storage without filling it.
    return image.isEmpty() ? nullptr : bytes.data();
}

} // namespace

bool hasContext() {
    return glGetString(GL_VERSION) != nullptr;
}

void endSoftwarePass() {
    // Merely flushed, passes would queue up, and each would keep its textures until the queue was that long again.
    if (isSoftware()) {
        glFinish();
    }
}

void allocateTexture(int width, int height, Image pixels) {
    // GL ES 2 wants the internal format and the pixel format to be the same, hence textureFormat()
    // twice.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(textureFormat()), width, height, 0, textureFormat(),
                 GL_UNSIGNED_BYTE, inTextureFormat(pixels));
}

void uploadRegion(int x, int y, Image pixels) {
    // A partial upload must use the format that the storage was made with. Both get it from
    // textureFormat(), whose answer stays fixed.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), textureFormat(), GL_UNSIGNED_BYTE,
                    inTextureFormat(pixels));
}

Image readPixels(const PixelRect& area) {
    Image image(area.width, area.height);
    if (!image.isEmpty()) {
        // Read as RGBA whatever the texture format, since GL ES always offers that and Image keeps
        // red first.
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    }
    return image;
}

void clear(const ColorF& color) {
    // glClear() obeys the scissor, so one left on would limit it to a part of the target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Clip space runs from -1 to 1. If x goes from 100 to 500, the scale is 0.005 and the offset -1.5,
// which takes 100 to -1 and 500 to 1. The rectangle must have a width and a height, as both are
// divisors.
std::array<float, 4> viewOf(const Rect& visible) {
    const float scaleX = 2.f / visible.size.width;
    const float scaleY = 2.f / visible.size.height;
    return {scaleX, scaleY, -1.f - visible.minX() * scaleX, -1.f - visible.minY() * scaleY};
}

Program& plainProgram(bool textured, bool tinted) {
    // Made on the first call and never deleted, so no destructor runs at exit, when the context
    // may be gone.
    static auto* const solid = new Program("void main() { gl_FragColor = v_color; }");
    static auto* const picture = new Program("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }");
    static auto* const tintedPicture =
        new Program("void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }");
    if (!textured) {
        return *solid;
    }
    return tinted ? *tintedPicture : *picture;
}

void drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    // Every vertex is new each frame, so a buffer object would only add a copy.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With a buffer bound, the pointers below would be read as offsets into it. There must be at
    // least one vertex, because front() is taken.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    // Left on, they would point into memory that is gone by the time other code draws.
    for (const Attribute attribute : {kPosition, kColor, kTexCoord}) {
        glDisableVertexAttribArray(attribute);
    }
}

void copy(Texture& source, const Rect& uv, Texture& target, const PixelRect& area) {
    // Fetched before the target is bound, because giving a blank texture its storage changes the
    // framebuffer.
    const GLuint sourceName = source.glName();
    target.bindAsTarget();
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, sourceName);
    const Rect unit{0.f, 0.f, 1.f, 1.f};
    if (plainProgram(true, false).use(viewOf(unit))) {
        // The negative height turns the uv rectangle over to keep the order of the rows: 0.25 to
        // 0.75 becomes a start of 0.75 and a height of -0.5.
        const Quad quad = Quad::fromRect(unit, {uv.minX(), uv.maxY(), uv.size.width, -uv.size.height}, {});
        drawTriangles(std::array{quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight}, kQuadIndices);
    }
    endSoftwarePass();
    // The caller's framebuffer and viewport are not restored, so it must bind its own target again
    // before drawing on.
    bindScreen();
}

} // namespace ravok::gl
