#pragma once

#include "platform/render/coverage.h"
#include "platform/render/image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace ravok {

/// All the work on a picture file that needs no GL.
struct DecodedPicture {
    Image image; ///< Empty when the file is missing or damaged.
    Coverage coverage;

    static DecodedPicture load(const std::string& path);
};

/// Decodes picture files on worker threads, which start with the first request.
class ImageLoader {
public:
    ~ImageLoader() { stop(); }

    std::future<DecodedPicture> load(std::string path);
    /// Joins the workers. Requests that they have not begun are never answered.
    void stop();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<DecodedPicture()>> m_jobs;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};

} // namespace ravok
