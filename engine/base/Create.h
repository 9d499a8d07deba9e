#pragma once

#include <utility>

namespace engine {

// The create()/init() convention: construct, run init with the given arguments, and hand the
// object to the auto-release pool; null (and nothing leaked) when init fails.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

}  // namespace engine

// Declares `static T* create()` following the create()/init() convention.
#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::createWithInit<T>(); }

namespace engine {

// The same convention with any initialiser: `init(object)` returns whether the object is usable.
template <class T, class Init>
T* createWith(Init&& init) {
    T* object = new T();
    if (init(*object)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

}  // namespace engine
