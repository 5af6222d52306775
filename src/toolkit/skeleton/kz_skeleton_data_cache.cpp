/*
 * Keeps loaded skeletons in one map under their JSON file's name, guarded by a mutex. Adding looks
 * in the map, reads the atlas and then the skeleton without the lock, and locks again to store the
 * result. Textures come in a separate step, `attachTextures`, which must succeed before the
 * skeleton is drawn. Callers get plain pointers, so a node has to take its own reference to
 * outlast a removal.
 */
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_reader.h"
#include "toolkit/skeleton/kz_named_textures.h"

namespace ravok {
namespace {

constexpr const char* kLogTag = "KZUtils";

const ProcessState::Reset s_reset([] { KZSkeletonDataCache::getInstance()->removeAllSkeletonData(); });

std::shared_ptr<const SkeletonData> load(const char* jsonFile, const char* atlasFile) {
    std::shared_ptr<Atlas> atlas = Atlas::load(atlasFile);
    if (!atlas) {
        logDebug(kLogTag, "createSkeleton atlas failed: %s, %s", jsonFile, atlasFile);
        return nullptr;
    }
    std::string error;
    auto data = loadSkeleton(jsonFile, std::move(atlas), 1.f, error);
    // An empty error text is logged as a failure of the JSON file itself; otherwise the reader's
    // own message is logged too.
    if (!data && error.empty()) {
        logDebug(kLogTag, "createSkeleton json failed: %s, %s", jsonFile, atlasFile);
    } else if (!data) {
        logDebug(kLogTag, "createSkeleton read skeleton data file error: %s, %s, %s", error.c_str(), jsonFile,
                 atlasFile);
        logDebug(kLogTag, "createSkeleton data failed: %s, %s", jsonFile, atlasFile);
    }
    return data;
}

} // namespace

bool KZSkeletonData::attachTextures() {
    return m_data->atlas->attachTextures(KZNamedTextures::loadPage);
}

KZSkeletonDataCache* KZSkeletonDataCache::getInstance() {
    // Never destroyed: a worker may still be loading when the program ends.
    static auto* const s_instance = new KZSkeletonDataCache();
    return s_instance;
}

KZSkeletonData* KZSkeletonDataCache::getSkeletonData(const std::string& jsonFile) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_skeletons.find(jsonFile);
    return found == m_skeletons.end() ? nullptr : found->second.get();
}

KZSkeletonData* KZSkeletonDataCache::addSkeletonData(const std::string& jsonFile, const std::string& atlasFile) {
    // The lookup locks and unlocks by itself. Holding the mutex across this call would deadlock,
    // as it is not recursive.
    if (KZSkeletonData* cached = getSkeletonData(jsonFile)) {
        return cached;
    }
    std::shared_ptr<const SkeletonData> data = load(jsonFile.c_str(), atlasFile.c_str());
    if (!data) {
        return nullptr;
    }
    // When two threads have loaded the same file, the first stays: nodes may be using it already.
    const std::lock_guard lock(m_mutex);
    // `try_emplace` leaves an existing entry alone, so a late loader gets the first skeleton back
    // and its own is dropped.
    return m_skeletons.try_emplace(jsonFile, makeRef<KZSkeletonData>(std::move(data))).first->second;
}

void KZSkeletonDataCache::removeSkeletonData(const std::string& jsonFile) {
    const std::lock_guard lock(m_mutex);
    m_skeletons.erase(jsonFile);
}

void KZSkeletonDataCache::removeUnusedSkeletonData() {
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the map's own reference.
    std::erase_if(m_skeletons, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void KZSkeletonDataCache::removeAllSkeletonData() {
    const std::lock_guard lock(m_mutex);
    m_skeletons.clear();
}

} // namespace ravok
