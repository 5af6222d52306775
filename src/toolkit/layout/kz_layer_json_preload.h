#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ravok {

/// Gets everything that a layout needs into the caches while the frame loop keeps running: the parsed file, its
/// pictures, its skeletons and its nested layouts.
///
/// Two worker threads read and parse; textures are made, and all callbacks run, on the main thread, which takes up at
/// most one result a frame. Every request is announced by a start event and answered by exactly one complete event,
/// also when its files are missing or damaged, unless it is cancelled. A nested layout is a request of its own, which
/// starts before the outer one completes, so counting the two events tells when everything is there.
class KZLayerJsonPreload {
public:
    using Callback = std::function<void(const std::string& file, void* userData)>;

    // Custom events; they carry the request's user data.
    static constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";

    static KZLayerJsonPreload* getInstance();

    void asyncPreload(const std::string& file, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// Requests that are with the workers or waiting to be taken up; not the one whose pictures are loading.
    int getTaskCount() const { return m_taskCount; }
    /// Waits for what the workers are reading and drops every request, without a callback: for when the game stops,
    /// and the scenes that asked are gone.
    void cancelAll();

private:
    struct PreloadInfo;
    using Task = std::unique_ptr<PreloadInfo>;

    KZLayerJsonPreload();
    ~KZLayerJsonPreload();

    void start(PreloadInfo request);
    void post(Task task);
    Task takeResult();
    void onCheckPreloadTimer();
    void preloadNestedLayouts(const PreloadInfo& task);
    void loadImages(Task task);
    void onAsyncLoadImageCallback(std::uint64_t generation);
    void onAsyncLoadImageAllCompleted();
    static void doCallback(const PreloadInfo& task);

    void work();
    static void process(PreloadInfo& task);

    // Shared with the workers, under the mutex. A task belongs to whichever thread took it from its queue.
    std::mutex m_mutex;
    std::condition_variable m_requestPosted;
    std::condition_variable m_resultPosted;
    std::deque<Task> m_requests;
    std::deque<Task> m_results;
    bool m_quitting = false;

    // Main thread only.
    std::vector<std::thread> m_workers;
    int m_taskCount = 0;
    std::uint64_t m_postCount = 0;
    /// The task whose pictures are loading; results wait meanwhile.
    Task m_loading;
    size_t m_imagesAwaited = 0;
    /// Counts the cancellations, so that a picture asked for before one is not counted after it.
    std::uint64_t m_generation = 0;
};

} // namespace ravok
