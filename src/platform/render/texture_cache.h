#pragma once

#include "platform/core/ref.h"
#include "platform/render/texture.h"

#include <functional>
#include <memory>
#include <string>

namespace ravok {

/// Shares one texture among all users of a picture file. Main thread only.
/// Asking again touches no file, yet a file that FileSystem has since rewritten or renamed is read anew.
class TextureCache {
public:
    using Loaded = std::function<void(Texture*)>;
    using Failed = std::function<void()>;

    static TextureCache& instance();

    /// The texture of a picture file, loaded if need be. Null when the file is missing (quietly) or damaged.
    Texture* addImage(const std::string& file);
    /// Caches a picture made at run time under `key`, replacing whatever had that key.
    Texture* addImage(Image image, const std::string& key);

    /// Decodes the file on a loader thread. Exactly one of the callbacks runs, on the main thread: at once when the
    /// picture is cached or the file is missing, else from deliverLoaded().
    void addImageAsync(const std::string& file, Loaded onLoaded, Failed onFailed = {});
    /// Answers the asynchronous requests whose pictures are decoded, in the order they were made. Once a frame.
    void deliverLoaded();
    /// Makes deliverLoaded() wait for the loader, so that a run on a test clock does not depend on its speed.
    void setWaitsForLoader(bool waits);

    /// The cached texture of that file or key, or null; loads nothing.
    Texture* findTexture(const std::string& fileOrKey);
    void removeTexture(const std::string& fileOrKey);
    void removeTexture(const Texture* texture);
    /// Drops exactly the textures that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t textureCount() const;
    /// Memory taken by the pixels of all cached textures.
    std::size_t byteCount() const;

private:
    TextureCache();
    ~TextureCache();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ravok
