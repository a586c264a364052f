#pragma once
// Process-wide service instances.
//
// BaseSystem<T>::inst() is the one accessor of every service (EventSystem,
// BasicSystem, StringBag, ...). The instance is a function-local static:
// built on first use (thread-safe initialisation), value-initialised, and
// destroyed at process exit in the reverse order of creation. Services are
// created on the frame thread during start-up; later calls from the computer
// player's thread only reach an instance that already exists.

namespace AEL {

template <class T>
class BaseSystem {
public:
    static T& inst() {
        static T s_instance{};
        return s_instance;
    }
};

}  // namespace AEL
