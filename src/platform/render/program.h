#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace ravok {

/// Values for a program's own uniforms. They are copied when a quad is submitted.
class Uniforms {
public:
    using Value = std::variant<float, Vec2, std::array<float, 3>, RefPtr<Texture>>;
    struct Entry {
        std::string name;
        Value value;
    };

    void set(const std::string& name, Value value);
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

/// A GL program made of the renderer's vertex shader and a fragment shader. It is compiled when first drawn with;
/// one that does not compile is logged and draws nothing.
///
/// The fragment source gets these declared for it, after a default precision:
///
///     varying vec4 v_color;  varying vec2 v_texCoord;  uniform sampler2D u_texture;
class Program : public Ref {
public:
    static Program* create(std::string fragmentSource);
    /// Draws a sprite in shades of grey.
    static Program* gray();

    explicit Program(std::string fragmentSource);
    ~Program() override;

    /// Deletes every program's GL object while the context that it belongs to is still current; each is linked again
    /// when it is next drawn with, in whatever context is current then.
    static void releaseAll();

    // For the renderer.

    /// Makes this the current program; `view` holds the scale and the offset from world to clip space.
    bool use(const std::array<float, 4>& view);
    void apply(const Uniforms& uniforms) const;

private:
    void build();
    void release();

    std::string m_fragmentSource;
    bool m_built = false;
    unsigned m_name = 0;
    int m_viewLocation = -1;
    std::array<float, 4> m_view{};
};

} // namespace ravok
