#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/ref.h"

namespace ravok {

struct SkeletonData;

/// One loaded skeleton with its atlas. The cache holds one reference and every node made on it another.
class KZSkeletonData : public Ref {
public:
    explicit KZSkeletonData(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return m_data; }

    /// Gives the atlas its textures, which loading leaves out so that it can run on any thread. False when a page
    /// image cannot be loaded. Main thread only.
    bool attachTextures();

private:
    std::shared_ptr<const SkeletonData> m_data;
};

/// Loads each skeleton once, under its JSON file's name. Getting and adding are safe on the preloader's threads, and a
/// load holds no lock; only the main thread may remove entries or keep what it gets.
class KZSkeletonDataCache {
public:
    using LoadedCallback =
        std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData)>;

    static KZSkeletonDataCache* getInstance();

    /// Null when it is not cached.
    KZSkeletonData* getSkeletonData(const std::string& jsonFile) const;
    /// The cached skeleton, loaded now if need be; null when a file is missing or malformed.
    KZSkeletonData* addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
    /// Loads through the preloader and calls back on the main thread.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                              LoadedCallback callback);

    void removeSkeletonData(const std::string& jsonFile);
    /// Drops the skeletons that no node shows.
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, RefPtr<KZSkeletonData>> m_skeletons;
};

} // namespace ravok
