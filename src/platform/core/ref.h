#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace ravok {

/// Base of every reference-counted object. Main thread only.
///
/// Almost no code counts by hand: `RefPtr` keeps an object alive, `WeakPtr` watches it, and a freshly created node
/// is held by the autorelease pool until the end of the frame, by when a parent has normally taken it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() const { ++m_referenceCount; }
    void release() const;
    /// Hands one reference to the pool, which releases it at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const { return m_referenceCount; }

private:
    template <class T>
    friend class WeakPtr;

    /// True until destruction begins; shared with every weak handle and made only when the first one asks.
    std::shared_ptr<const bool> aliveFlag() const;

    mutable int m_referenceCount = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// Releases everything that was autoreleased. The director calls this at the end of each frame.
void drainAutoreleasePool();

/// Keeps a `Ref` alive. Converts to and from a raw pointer, so it can stand wherever one does.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) { retainHeld(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) { retainHeld(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
        requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get())) {}
        ~RefPtr() {
            if (m_ref) {
                m_ref->release();
            }
        }

        RefPtr& operator=(RefPtr other) noexcept {
            swap(other);
            return *this;
        }

        void reset() {
            *this = nullptr;
        }
        T* get() const {
            return m_object;
        }
        T* operator->() const {
            return m_object;
        }
        T& operator*() const {
            return *m_object;
        }
        operator T*() const {
            return m_object;
        }

    private:
        void retainHeld() const {
            if (m_ref) {
                m_ref->retain();
            }
        }
        void swap(RefPtr& other) noexcept {
            std::swap(m_object, other.m_object);
            std::swap(m_ref, other.m_ref);
        }

        T* m_object = nullptr;
        // The same object as its base, so that a header can hold a RefPtr to a class it has only declared.
        const Ref* m_ref = nullptr;
};

/// Watches a `Ref` without keeping it alive: reads as null from the moment the object's destruction begins.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object), m_alive(object ? static_cast<const Ref*>(object)->aliveFlag() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*> WeakPtr(const RefPtr<U>& object)
            : WeakPtr(static_cast<T*>(object.get())) {}

        void reset() {
            *this = nullptr;
        }
        T* get() const {
            return m_alive && *m_alive ? m_object : nullptr;
        }
        RefPtr<T> lock() const {
            return get();
        }
        T* operator->() const {
            return get();
        }
        operator T*() const {
            return get();
        }

    private:
        T* m_object = nullptr;
        std::shared_ptr<const bool> m_alive;
};

/// Makes an object that the returned pointer alone owns.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

/// Makes an object that lives until the end of the frame unless something retains it.
template <class T, class... Args>
T* autoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: constructs a `T` and calls its public `init(args...)`. Autoreleased, or null when `init` fails.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace ravok
