/*
 * Hands the renderer callbacks that draw 3-D geometry with raw OpenGL ES calls. Constructing a
 * DepthPass passes on a clear of the depth buffer, and each draw that has vertices passes on one
 * call of submit. What submit needs travels inside the callback, so neither the pass nor the
 * caller's vertices have to exist when it runs.
 */
#include "platform/model/depth_pass.h"

#include "platform/render/gl_device.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <GLES2/gl2.h>

#include <vector>

namespace ravok {
namespace {

constexpr const char* kVertexShader = R"(
    uniform mat4 u_toClip;
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_toClip * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    uniform bool u_isTextured;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = u_isTextured ? v_color * texture2D(u_texture, v_texCoord) : v_color; })";

void submit(GLenum mode, const std::vector<Vertex3D>& vertices, const Matrix4& toClip, Texture* texture,
            BlendFunc blend) {
    // Linked on the first call, which therefore needs a current GL context, and reused afterwards.
    static const GLuint s_program = gl::linkProgram(kVertexShader, kFragmentShader);
    glUseProgram(s_program);
    glUniformMatrix4fv(glGetUniformLocation(s_program, "u_toClip"), 1, GL_FALSE, toClip.values.data());
    glUniform1i(glGetUniformLocation(s_program, "u_isTextured"), texture != nullptr);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));

    const Vertex3D& first = vertices.front();
    // With no buffer bound, the pointers below are read as memory addresses; otherwise they would
    // count as offsets into the bound buffer. The vector must not be empty, because the addresses
    // come from its first vertex.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(gl::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    for (const GLuint attribute : {gl::kPosition, gl::kColor, gl::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    // Switched off again so that what is drawn next is not tested against this depth.
    glDisable(GL_DEPTH_TEST);
}

} // namespace

DepthPass::DepthPass(Renderer& renderer, const Matrix4& worldToClip)
    : m_renderer(renderer), m_worldToClip(worldToClip) {
    renderer.drawCustom([] { glClear(GL_DEPTH_BUFFER_BIT); });
}

void DepthPass::draw(Shape shape, std::span<const Vertex3D> vertices, const Matrix4& toWorld, Texture* texture,
                     BlendFunc blend) {
    if (vertices.empty()) {
        return;
    }
    // The span is only borrowed, so its vertices are copied, and the RefPtr holds on to the
    // texture. In the product, toWorld applies to a vertex first.
    m_renderer.drawCustom([mode = shape == Shape::Lines ? GL_LINES : GL_TRIANGLES,
                           copy = std::vector(vertices.begin(), vertices.end()), toClip = m_worldToClip * toWorld,
                           held = RefPtr<Texture>(texture), blend] { submit(mode, copy, toClip, held, blend); });
}

} // namespace ravok
