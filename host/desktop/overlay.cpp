/*
 * Draws up to two textured rectangles, a backdrop and a button over it, through a GL context
 * separate from the window's own. Pictures are uploaded when they are set and stay in their
 * textures, so a frame only clears, draws and presents. Work on the context goes through a scope
 * object that makes it current and gives the window's context back at the end. The shader program,
 * vertex array and blend function are set once in the constructor and hold for each later frame.
 */
#include "desktop/overlay.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "desktop/window.h"

namespace ravok {
namespace {

// Turns corners from -1..1 into texture positions from 0..1. The minus flips the picture, whose
// top row is uploaded first: with a crop of 1 the top left corner (-1, 1) reads texel (0, 0). A
// crop of 0.75 reads only 0.125 to 0.875.
constexpr const char* kVertexShader = R"(
attribute vec2 corner;
uniform vec2 crop;
varying vec2 texel;
void main() {
    texel = 0.5 + 0.5 * corner * crop * vec2(1.0, -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(picture, texel);
})";

constexpr GLuint kCornerAttribute = 0;
// GL keeps a pointer to this array and reads it at each draw, so it has to outlive the
// constructor.
constexpr GLfloat kCorners[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

} // namespace

/// Makes the overlay's context current for a scope; false when there is none.
class Overlay::CurrentContext {
public:
    explicit CurrentContext(Overlay& overlay)
        : m_window(overlay.m_window),
          m_isCurrent(overlay.m_context && SDL_GL_MakeCurrent(m_window.handle(), overlay.m_context) == 0) {}
    // Runs even when the switch failed, because creating a context with SDL also makes it current.
    ~CurrentContext() { m_window.makeCurrent(); }

    explicit operator bool() const { return m_isCurrent; }

private:
    Window& m_window;
    bool m_isCurrent;
};

Overlay::Overlay(Window& window) : m_window(window), m_context(SDL_GL_CreateContext(window.handle())) {
    if (const CurrentContext current{*this}) {
        const GLuint program = glCreateProgram();
        attachShader(program, GL_VERTEX_SHADER, kVertexShader);
        attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
        // A bound location takes effect only at the next link, so this has to come before
        // glLinkProgram.
        glBindAttribLocation(program, kCornerAttribute, "corner");
        glLinkProgram(program);
        glUseProgram(program);
        m_cropUniform = glGetUniformLocation(program, "crop");
        glVertexAttribPointer(kCornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
        glEnableVertexAttribArray(kCornerAttribute);
        // Colours blend by straight alpha, while the frame's own alpha stays as it was under the
        // button.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glClearColor(0.f, 0.f, 0.f, 1.f);
    }
}

Overlay::~Overlay() {
    // The program and the textures go with their context.
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
}

void Overlay::setBackdrop(const Picture& picture) {
    upload(m_backdrop, picture);
}

void Overlay::setButton(const Picture& picture) {
    upload(m_button, picture);
}

void Overlay::show(const RavokArea& gameArea, const std::optional<RavokArea>& buttonArea) {
    // Declared outside the if, so that the overlay's context is still current during present().
    // Without a context the frame is presented undrawn.
    const CurrentContext current(*this);
    if (current) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        draw(m_backdrop, gameArea);
        if (buttonArea) {
            glEnable(GL_BLEND);
            draw(m_button, *buttonArea);
        }
    }
    m_window.present();
}

void Overlay::upload(Layer& layer, const Picture& picture) {
    if (const CurrentContext current{*this}) {
        if (!layer.texture) {
            glGenTextures(1, &layer.texture);
        }
        glBindTexture(GL_TEXTURE_2D, layer.texture);
        // The default filter expects mipmaps, which are not made here, and OpenGL ES 2 needs
        // clamping for sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        layer.width = picture.width;
        layer.height = picture.height;
    }
}

void Overlay::draw(const Layer& layer, const RavokArea& area) const {
    if (!layer.texture || area.width <= 0 || area.height <= 0) {
        return;
    }
    // How much wider the area is than the picture in shape. A 1024x768 picture in a 1600x900 area
    // gives 1.333, so the crop is 1 across and 0.75 down, and an eighth is lost at the top and at
    // the bottom.
    const float widening =
        static_cast<float>(area.width * layer.height) / static_cast<float>(area.height * layer.width);
    glUniform2f(m_cropUniform, std::min(widening, 1.f), std::min(1.f / widening, 1.f));
    glViewport(area.x, area.y, area.width, area.height);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace ravok
