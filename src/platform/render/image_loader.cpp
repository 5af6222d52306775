/*
 * Turns picture files into pixels and coverage away from the calling thread. Requests queue as
 * packaged tasks behind one mutex, workers take them in order, and a future carries the result
 * back. The threads must be joined before the members go, which the destructor sees to through
 * stop().
 */
#include "platform/render/image_loader.h"

namespace ravok {

namespace {

constexpr std::size_t kWorkerCount = 2;

} // namespace

DecodedPicture DecodedPicture::load(const std::string& path) {
    Image image = Image::load(path).value_or(Image());
    Coverage coverage(image);
    return {std::move(image), std::move(coverage)};
}

std::future<DecodedPicture> ImageLoader::load(std::string path) {
    const std::lock_guard lock(m_mutex);
    while (m_workers.size() < kWorkerCount && !m_stopping) {
        m_workers.emplace_back([this] { work(); });
    }
    // The lock is still held, so a woken worker sees the job added below.
    m_wake.notify_one();
    return m_jobs.emplace_back([path = std::move(path)] { return DecodedPicture::load(path); }).get_future();
}

void ImageLoader::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    m_workers.clear();
}

void ImageLoader::work() {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) {
            return;
        }
        std::packaged_task<DecodedPicture()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Decoding runs unlocked, so the other worker and new requests need not wait for it.
        lock.unlock();
        job();
    }
}

} // namespace ravok
