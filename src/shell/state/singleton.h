#pragma once

#include <memory>
#include <mutex>

#include "platform/core/process_state.h"

namespace ravok {

/// Holds the one `T` of the program, made on first use. The process never destroys it, so it may hold nodes and
/// textures without caring in which order things shut down; only `ProcessState::reset` ends it, and the next use then
/// makes a fresh one.
template <class T>
class SingletonSlot {
public:
    /// `make` builds the instance; it may reach other slots, but not this one.
    template <class Make>
    T* get(Make make) {
        const std::lock_guard lock(m_mutex);
        if (!m_instance) {
            m_instance = make();
            if (!m_isRegistered) {
                m_isRegistered = true;
                ProcessState::onReset([this] { reset(); });
            }
        }
        return m_instance.get();
    }

private:
    void reset() {
        std::unique_ptr<T> ended;
        {
            const std::lock_guard lock(m_mutex);
            ended = std::move(m_instance);
        }
    }

    std::mutex m_mutex;
    std::unique_ptr<T> m_instance;
    bool m_isRegistered = false;
};

/// The one `T` of the program, as `SingletonSlot` keeps it.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static auto& s_slot = *new SingletonSlot<T>();
        return s_slot.get([] { return std::make_unique<T>(); });
    }
};

} // namespace ravok
