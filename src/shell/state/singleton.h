#pragma once

namespace ravok {

/// The one `T` of the program, made on first use. It is never destroyed, so it may hold nodes and textures
/// without caring in which order things shut down.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T* const s_instance = new T();
        return s_instance;
    }
};

} // namespace ravok
