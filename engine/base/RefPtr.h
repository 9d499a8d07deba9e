#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Owning handle to a Ref: retains on copy or construction from a raw pointer, releases when reset
// or destroyed. `adopt` takes over a reference the caller already owns (an object fresh from `new`).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_ptr(object) {
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    static RefPtr adopt(T* object) {
        RefPtr p;
        p.m_ptr = object;
        return p;
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = m_ptr;
        m_ptr = object;
        if (old) old->release();
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return m_ptr == o.m_ptr; }
    bool operator!=(const RefPtr& o) const { return m_ptr != o.m_ptr; }
    bool operator==(const T* o) const { return m_ptr == o; }
    bool operator!=(const T* o) const { return m_ptr != o; }

private:
    T* m_ptr = nullptr;
};

}  // namespace engine
