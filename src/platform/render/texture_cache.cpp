/*
 * Maps full paths and run-time keys to shared textures. addImage() finds or loads at once, while
 * addImageAsync() queues a request whose picture is decoded by the loader. deliverLoaded() takes
 * requests from the front of that queue, turns each into a texture through State::finish() and
 * runs its callback. Both ways fill the map through State::add(), and State::find() ignores an
 * entry whose file has a newer revision.
 */
#include "platform/render/texture_cache.h"

#include "platform/files/file_system.h"
#include "platform/render/image_loader.h"

#include <cstdlib>
#include <unordered_map>

namespace ravok {

namespace {

struct Entry {
    RefPtr<Texture> texture;
    std::uint64_t revision = 0; ///< Of the file, when it was read.
};

struct Request {
    std::string path;
    std::uint64_t revision = 0;
    /// Not valid when an earlier request is already decoding the same file.
    std::future<DecodedPicture> picture;
    TextureCache::Loaded onLoaded;
    TextureCache::Failed onFailed;

    bool isReady() const {
        // Waiting for zero seconds only polls. A request without a future is ready because the one
        // that has it stands ahead in the queue.
        return !picture.valid() || picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void answer(Texture* texture) const {
        if (texture && onLoaded) {
            // The temporary RefPtr keeps the texture alive until the callback returns, even if
            // that removes it from the cache.
            onLoaded(RefPtr(texture));
        } else if (!texture && onFailed) {
            onFailed();
        }
    }
};

std::uint64_t revisionOf(const std::string& path) {
    return FileSystem::instance().revision(path);
}

} // namespace

struct TextureCache::State {
    std::unordered_map<std::string, Entry> entries; ///< By full path, or by the key of a picture made at run time.
    std::deque<Request> requests;
    ImageLoader loader;
    bool waitsForLoader = false;

    // An outdated entry counts as absent but stays in the map until add() replaces it or it is
    // removed.
    Texture* find(const std::string& key) const {
        const auto found = entries.find(key);
        return found != entries.end() && found->second.revision == revisionOf(key) ? found->second.texture.get()
                                                                                   : nullptr;
    }

    Texture* add(const std::string& key, DecodedPicture picture) {
        if (picture.image.isEmpty()) {
            return nullptr;
        }
        const RefPtr texture = makeRef<Texture>(std::move(picture.image), std::move(picture.coverage));
        entries[key] = {texture, revisionOf(key)};
        return texture;
    }

    Texture* findOrLoad(const std::string& path) {
        Texture* cached = find(path);
        return cached ? cached : add(path, DecodedPicture::load(path));
    }

    // Loads on the spot when the request has no picture of its own or the file has changed since
    // it was made. For a duplicate request that normally just finds the texture which the earlier
    // one cached.
    Texture* finish(Request& request) {
        if (!request.picture.valid() || request.revision != revisionOf(request.path)) {
            return findOrLoad(request.path);
        }
        // Someone who could not wait may have loaded it meanwhile.
        Texture* cached = find(request.path);
        // get() blocks while the loader is still decoding, which is how setWaitsForLoader() takes
        // effect.
        return cached ? cached : add(request.path, request.picture.get());
    }
};

TextureCache& TextureCache::instance() {
    static TextureCache* const cache = [] {
        // The workers read files, so they must be joined before the file system goes.
        FileSystem::instance();
        // Exit handlers run in reverse order of registration, so this one precedes whatever the
        // call above registered. The cache itself is never deleted, so its state still exists
        // then.
        std::atexit([] { instance().m_state->loader.stop(); });
        return new TextureCache();
    }();
    return *cache;
}

TextureCache::TextureCache() : m_state(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = FileSystem::instance().fullPath(file);
    return path.empty() ? nullptr : m_state->findOrLoad(path);
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    // Computed before the next line moves the image away.
    Coverage coverage(image);
    return m_state->add(key, {std::move(image), std::move(coverage)});
}

void TextureCache::addImageAsync(const std::string& file, Loaded onLoaded, Failed onFailed) {
    const std::string path = FileSystem::instance().fullPath(file);
    Request request{path, revisionOf(path), {}, std::move(onLoaded), std::move(onFailed)};
    Texture* cached = m_state->find(path);
    if (cached || path.empty()) {
        request.answer(cached);
        return;
    }
    if (std::ranges::find(m_state->requests, path, &Request::path) == m_state->requests.end()) {
        request.picture = m_state->loader.load(path);
    }
    m_state->requests.push_back(std::move(request));
}

void TextureCache::deliverLoaded() {
    std::deque<Request>& requests = m_state->requests;
    // Requests that the callbacks make wait for the next frame.
    for (std::size_t left = requests.size(); left > 0 && !requests.empty(); --left) {
        // Stops at the first unfinished request, even if later ones are ready, to keep the order.
        if (!m_state->waitsForLoader && !requests.front().isReady()) {
            return;
        }
        // Taken off the queue before its callback runs, or a nested deliverLoaded() would answer
        // it twice.
        Request request = std::move(requests.front());
        requests.pop_front();
        request.answer(m_state->finish(request));
    }
}

void TextureCache::setWaitsForLoader(bool waits) {
    m_state->waitsForLoader = waits;
}

Texture* TextureCache::findTexture(const std::string& fileOrKey) {
    Texture* texture = m_state->find(fileOrKey);
    return texture ? texture : m_state->find(FileSystem::instance().fullPath(fileOrKey));
}

void TextureCache::removeTexture(const std::string& fileOrKey) {
    if (m_state->entries.erase(fileOrKey) == 0) {
        m_state->entries.erase(FileSystem::instance().fullPath(fileOrKey));
    }
}

void TextureCache::removeTexture(const Texture* texture) {
    std::erase_if(m_state->entries, [texture](const auto& item) { return item.second.texture.get() == texture; });
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_state->entries, [](const auto& item) { return item.second.texture->getReferenceCount() == 1; });
}

// Queued requests are not cancelled; their pictures enter the cache when they are delivered.
void TextureCache::removeAllTextures() {
    m_state->entries.clear();
}

std::size_t TextureCache::textureCount() const {
    return m_state->entries.size();
}

std::size_t TextureCache::byteCount() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : m_state->entries) {
        bytes += static_cast<std::size_t>(entry.texture->width()) * entry.texture->height() * Image::kBytesPerPixel;
    }
    return bytes;
}

} // namespace ravok
