/*
 * Carries preload requests back and forth between the main thread and two workers. A worker scans
 * a task, a timer on the main thread picks up the result and asks for its pictures, and if
 * skeletons were found the task is posted once more so that a worker loads them. While one task's
 * pictures are loading, no other result is taken up. One mutex guards both queues and the quit
 * flag; the counters and the loading task are unguarded, so requests and cancellations must come
 * from the main thread.
 */
#include "toolkit/layout/kz_layer_json_preload.h"

#include <algorithm>

#include "platform/action/scheduler.h"
#include "platform/core/clock.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture_cache.h"
#include "toolkit/layout/preload_json_resource_info.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

constexpr int kWorkerCount = 2;
// Two keys, so that stopping the check does not also stop a pending end of picture loading.
constexpr const char* kCheckTimer = "checkPreload";
constexpr const char* kImagesLoadedTimer = "imagesLoaded";

void notify(const char* event, void* userData) {
    EventDispatcher::instance().dispatchCustomEvent({.name = event, .userData = userData});
}

} // namespace

/// A request on its way: a worker scans it, the main thread loads its pictures, and a worker loads its skeletons.
struct KZLayerJsonPreload::PreloadInfo {
    // Done marks a task back from its second round. One without skeletons finishes while still in
    // Scan.
    enum class Phase { Scan, Skeletons, Done };

    std::string file;
    /// Empty for a layout.
    std::string atlasFile;
    void* userData = nullptr;
    Callback callback;
    /// The layouts that this one is nested in.
    std::vector<std::string> outerFiles;

    Phase phase = Phase::Scan;
    // Given anew at each posting, so a task that returns for its skeletons queues behind those
    // posted before.
    std::uint64_t postNumber = 0;
    PreloadJsonResourceInfo resources;
};

KZLayerJsonPreload* KZLayerJsonPreload::getInstance() {
    static KZLayerJsonPreload instance;
    return &instance;
}

KZLayerJsonPreload::KZLayerJsonPreload() {
    for (int i = 0; i < kWorkerCount; ++i) {
        m_workers.emplace_back([this] { work(); });
    }
}

KZLayerJsonPreload::~KZLayerJsonPreload() {
    {
        // Setting the flag under the mutex keeps a worker from missing it between its check and
        // its wait. Workers finish the task in hand, and requests still queued are left undone.
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
    }
    m_requestPosted.notify_all();
    std::ranges::for_each(m_workers, &std::thread::join);
}

void KZLayerJsonPreload::asyncPreload(const std::string& file, void* userData, Callback callback) {
    start({.file = file, .userData = userData, .callback = std::move(callback)});
}

void KZLayerJsonPreload::asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                              Callback callback) {
    start({.file = jsonFile, .atlasFile = atlasFile, .userData = userData, .callback = std::move(callback)});
}

void KZLayerJsonPreload::start(PreloadInfo request) {
    // Announced before posting, so a listener that counts events sees the start before the
    // matching completion.
    notify(kStartEvent, request.userData);
    post(std::make_unique<PreloadInfo>(std::move(request)));
}

void KZLayerJsonPreload::post(Task task) {
    task->postNumber = ++m_postCount;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(task));
    }
    m_requestPosted.notify_one();
    // Workers do not read this counter, so it may rise after the request has already been taken.
    ++m_taskCount;
    if (Scheduler& scheduler = Scheduler::instance(); !scheduler.isScheduled(this, kCheckTimer)) {
        scheduler.schedule(this, kCheckTimer, 0.f, [this](float) { onCheckPreloadTimer(); });
    }
}

void KZLayerJsonPreload::cancelAll() {
    {
        std::unique_lock lock(m_mutex);
        // As many results as tasks means that the request queue is empty and no worker holds a
        // task. With three tasks out and one result in, this waits for the other two.
        m_resultPosted.wait(lock, [this] { return std::ssize(m_results) == m_taskCount; });
        m_results.clear();
    }
    m_taskCount = 0;
    m_loading.reset();
    m_imagesAwaited = 0;
    // Pictures already asked for still answer later; their old number makes those answers count
    // for nothing.
    ++m_generation;
    Scheduler::instance().unschedule(this, kCheckTimer);
    // Left running, this timer would find no loading task to finish.
    Scheduler::instance().unschedule(this, kImagesLoadedTimer);
}

void KZLayerJsonPreload::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_requestPosted.wait(lock, [this] { return m_quitting || !m_requests.empty(); });
        // Checked before the queue, so quitting does not wait for the remaining requests.
        if (m_quitting) {
            return;
        }
        Task task = std::move(m_requests.front());
        m_requests.pop_front();
        // Reading happens without the lock; otherwise the workers would take turns and the main
        // thread would stall.
        lock.unlock();
        process(*task);
        lock.lock();
        m_results.push_back(std::move(task));
        m_resultPosted.notify_one();
    }
}

// A scan leaves the phase unchanged, which is how the main thread knows that pictures come next. A
// non-empty atlas file marks a skeleton request.
void KZLayerJsonPreload::process(PreloadInfo& task) {
    if (task.phase == PreloadInfo::Phase::Skeletons) {
        for (const auto& [jsonFile, atlasFile] : task.resources.skeletons) {
            KZSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile);
        }
        task.phase = PreloadInfo::Phase::Done;
    } else if (task.atlasFile.empty()) {
        task.resources.parseJson(task.file);
    } else {
        task.resources.parseSkeletonJson(task.file, task.atlasFile);
    }
}

KZLayerJsonPreload::Task KZLayerJsonPreload::takeResult() {
    std::unique_lock lock(m_mutex);
    if (Clock::isTestClock()) {
        // Test time does not pass while the workers run, and a seeded run must not depend on which of them is faster.
        m_resultPosted.wait(lock, [this] { return std::ssize(m_results) == m_taskCount; });
        std::ranges::sort(m_results, {}, [](const Task& task) { return task->postNumber; });
    }
    if (m_results.empty()) {
        return nullptr;
    }
    Task task = std::move(m_results.front());
    m_results.pop_front();
    return task;
}

void KZLayerJsonPreload::onCheckPreloadTimer() {
    Task task = m_loading ? nullptr : takeResult();
    if (!task) {
        return;
    }
    // The timer is stopped before the task is handled, because nested layouts or a callback may
    // post again and restart it; stopping afterwards would strand those requests.
    if (--m_taskCount == 0) {
        Scheduler::instance().unschedule(this, kCheckTimer);
    }
    if (task->phase == PreloadInfo::Phase::Done) {
        doCallback(*task);
    } else {
        // Must precede loadImages, which takes the task over.
        preloadNestedLayouts(*task);
        loadImages(std::move(task));
    }
}

// If a nests b and b nests a, the chain in b is a, b and a is skipped. A layout nested in two
// separate branches is requested for both. Nested requests carry no callback and no user data.
void KZLayerJsonPreload::preloadNestedLayouts(const PreloadInfo& task) {
    std::vector<std::string> outerFiles = task.outerFiles;
    outerFiles.push_back(task.file);
    for (const std::string& file : task.resources.nestedLayouts) {
        // A layout that contains itself would keep the loading screen up for ever.
        if (std::ranges::find(outerFiles, file) == outerFiles.end()) {
            start({.file = file, .outerFiles = outerFiles});
        }
    }
}

void KZLayerJsonPreload::loadImages(Task task) {
    m_loading = std::move(task);
    // One more than there are: cached pictures answer at once, and the last answer is given here, after all the asking.
    m_imagesAwaited = m_loading->resources.images.size() + 1;
    const auto answered = [this, generation = m_generation] { onAsyncLoadImageCallback(generation); };
    for (const std::string& image : m_loading->resources.images) {
        TextureCache::instance().addImageAsync(
            image, [answered](Texture*) { answered(); }, answered);
    }
    answered();
}

void KZLayerJsonPreload::onAsyncLoadImageCallback(std::uint64_t generation) {
    if (generation == m_generation && --m_imagesAwaited == 0) {
        // Finishing waits for the scheduler, so the loading task is not taken away while
        // loadImages or the texture cache is still at work.
        Scheduler::instance().scheduleOnce(this, kImagesLoadedTimer, 0.f, [this] { onAsyncLoadImageAllCompleted(); });
    }
}

void KZLayerJsonPreload::onAsyncLoadImageAllCompleted() {
    // Emptying the member lets the check timer take results again, and leaves the state consistent
    // if the callback cancels or makes new requests.
    Task task = std::move(m_loading);
    if (task->resources.skeletons.empty()) {
        doCallback(*task);
    } else {
        task->phase = PreloadInfo::Phase::Skeletons;
        post(std::move(task));
    }
}

void KZLayerJsonPreload::doCallback(const PreloadInfo& task) {
    if (task.callback) {
        task.callback(task.file, task.userData);
    }
    notify(kCompleteEvent, task.userData);
}

// Here, not beside the rest of the cache, because the preloader builds on the cache.
void KZSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                               void* userData, LoadedCallback callback) {
    KZLayerJsonPreload::getInstance()->asyncPreloadSkeleton(
        jsonFile, atlasFile, userData,
        [atlasFile, callback = std::move(callback)](const std::string& file, void* data) {
            if (callback) {
                callback(file, atlasFile, data);
            }
        });
}

} // namespace ravok
