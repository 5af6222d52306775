#pragma once

#include "platform/core/geometry.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/vertex.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace ravok {
class Image;
class Program;
class Texture;
} // namespace ravok

/// The GL calls that the files of this folder share. None of them relies on state that another left behind.
namespace ravok::gl {

enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };

/// The two triangles of a Quad.
inline constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

/// Whether this thread has a GL context.
bool hasContext();
/// Makes Mesa's software renderer draw what it has been given so far. A GPU is left alone.
void endSoftwarePass();

/// Gives the bound texture its storage, filled with `pixels` unless they are empty.
void allocateTexture(int width, int height, Image pixels);
void uploadRegion(int x, int y, Image pixels);
/// From the bound framebuffer, bottom row first.
Image readPixels(const PixelRect& area);
void clear(const ColorF& color);
void bindScreen();

/// With "a_position", "a_color" and "a_texCoord" bound to the attributes above. 0, with a log line, on failure.
unsigned linkProgram(const std::string& vertexSource, const std::string& fragmentSource);
/// The scale and offset that take `visible` to clip space.
std::array<float, 4> viewOf(const Rect& visible);
/// The cheapest program that draws texture times vertex colour.
Program& plainProgram(bool textured, bool tinted);
void drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

/// Overwrites `area` of `target` with the part `uv` of `source`, keeping the order of the rows.
void copy(Texture& source, const Rect& uv, Texture& target, const PixelRect& area);

} // namespace ravok::gl
