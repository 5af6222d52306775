#pragma once

#include <string>

namespace ravok {

class Texture;

/// Lets a texture that exists only in memory stand in for an image file in an atlas. The registry does not keep
/// its textures alive. Main thread only.
class KZNamedTextures {
public:
    /// A name that is taken keeps its texture.
    static void add(const std::string& name, Texture* texture);
    static Texture* get(const std::string& name);
    static void remove(const std::string& name);
    static void clear();

    /// The texture of an atlas page: the one registered under that name, or else the image file's.
    static Texture* loadPage(const std::string& name);
};

} // namespace ravok
