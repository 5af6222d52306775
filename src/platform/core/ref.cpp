#include "platform/core/ref.h"

#include <limits>
#include <vector>

namespace ravok {
namespace {

// The count of an object under destruction: high enough that a RefPtr made by its destructor cannot free it again.
constexpr int kDyingCount = std::numeric_limits<int>::max() / 2;

std::vector<const Ref*>& autoreleasePool() {
    // Never destroyed: objects may still be autoreleased while statics are torn down.
    static auto& s_pool = *new std::vector<const Ref*>();
    return s_pool;
}

} // namespace

Ref::~Ref() {
    if (m_alive) {
        *m_alive = false;
    }
}

void Ref::release() const {
    if (--m_referenceCount > 0) {
        return;
    }
    m_referenceCount = kDyingCount;
    if (m_alive) {
        *m_alive = false;
    }
    delete this;
}

void Ref::autorelease() const {
    autoreleasePool().push_back(this);
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    if (!m_alive) {
        m_alive = std::make_shared<bool>(m_referenceCount < kDyingCount);
    }
    return m_alive;
}

void drainAutoreleasePool() {
    // A destructor may autorelease further objects.
    while (!autoreleasePool().empty()) {
        for (const Ref* object : std::exchange(autoreleasePool(), {})) {
            object->release();
        }
    }
}

} // namespace ravok
