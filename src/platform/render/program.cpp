/*
 * Compiles and links GL programs and sets their uniforms. A Program only stores its source at
 * first; use() builds it when needed, makes it current and uploads the view, after which apply()
 * may set the rest. Every program registers itself in one set, through which releaseAll deletes
 * the GL objects and returns each program to its unbuilt state. Building and using them need a
 * current GL context.
 */
#include "platform/render/program.h"

#include "platform/core/log.h"
#include "platform/render/gl_device.h"

#include <GLES2/gl2.h>

#include <set>

namespace ravok {

namespace {

constexpr const char* kLogTag = "Program";

/// Every program that exists, so that all can let go of the context that they were linked in.
std::set<Program*>& livePrograms() {
    // Never destroyed, so that a program that dies late in the shutdown can still remove itself.
    static auto& s_programs = *new std::set<Program*>();
    return s_programs;
}

// Maps a position to clip space by a scale and an offset. For a view from 0 to 800 the scale is 2
// / 800 and the offset -1, so 400 lands at 0.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_view;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Medium precision cannot address every pixel of a large texture, and is slower in software besides.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

// The weights add up to 1, so white stays white and a premultiplied colour stays within its alpha.
constexpr const char* kGraySource = R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::string message(static_cast<std::size_t>(length), '\0');
        glGetShaderInfoLog(shader, length, nullptr, message.data());
        logError(kLogTag, "a shader does not compile: %s", message.c_str());
    }
    // Attached even when it failed to compile; linking then fails and linkProgram returns 0.
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// Sets one uniform. Textures take the units after the sprite's own.
struct UniformSetter {
    GLint location = -1;
    GLint lastUnit = 0;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const std::array<float, 3>& value) const { glUniform3fv(location, 1, value.data()); }
    void operator()(const RefPtr<Texture>& texture) {
        // The first texture gets unit 1, because unit 0 holds the sprite's. Unit 0 is made active
        // again so that later binds reach the sprite's unit.
        glActiveTexture(GL_TEXTURE0 + ++lastUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, lastUnit);
    }
};

} // namespace

void Uniforms::set(const std::string& name, Value value) {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found != m_entries.end()) {
        found->value = std::move(value);
    } else {
        m_entries.push_back({name, std::move(value)});
    }
}

Program* Program::create(std::string fragmentSource) {
    return autoreleased<Program>(std::move(fragmentSource));
}

Program* Program::gray() {
    static auto* const program = new Program(kGraySource);
    return program;
}

Program::Program(std::string fragmentSource) : m_fragmentSource(std::move(fragmentSource)) {
    livePrograms().insert(this);
}

Program::~Program() {
    livePrograms().erase(this);
    release();
}

void Program::releaseAll() {
    for (Program* program : livePrograms()) {
        program->release();
    }
}

void Program::release() {
    if (m_name != 0) {
        glDeleteProgram(m_name);
    }
    m_name = 0;
    // Lets use() build again, also after a failed build. The uniforms of a newly linked program
    // are zero, which the zeroed `m_view` matches.
    m_built = false;
    m_viewLocation = -1;
    m_view = {};
}

bool Program::use(const std::array<float, 4>& view) {
    if (!m_built) {
        build();
    }
    if (m_name == 0) {
        return false;
    }
    glUseProgram(m_name);
    // Uniforms belong to the program and outlast a switch to another, so an unchanged view needs
    // no upload.
    if (view != m_view) {
        m_view = view;
        glUniform4fv(m_viewLocation, 1, view.data());
    }
    return true;
}

// Acts on the current program, so use() must have returned true just before.
void Program::apply(const Uniforms& uniforms) const {
    UniformSetter setter;
    for (const Uniforms::Entry& entry : uniforms.entries()) {
        setter.location = glGetUniformLocation(m_name, entry.name.c_str());
        if (setter.location != -1) {
            std::visit(setter, entry.value);
        }
    }
}

void Program::build() {
    // Set before the outcome is known, so that a broken shader is compiled and logged once rather
    // than at every draw.
    m_built = true;
    m_name = gl::linkProgram(kVertexSource, kFragmentPrelude + m_fragmentSource);
    m_viewLocation = m_name ? glGetUniformLocation(m_name, "u_view") : -1;
}

unsigned gl::linkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Bindings count only from the next link on, so they must precede it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError(kLogTag, "a program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace ravok
