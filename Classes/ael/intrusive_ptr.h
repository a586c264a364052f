/*
 * Holds one counted reference per non-null pointer and leaves the count itself to the object,
 * which must offer retain() and release(). Assignments build a temporary and swap with it, so the
 * temporary's destructor releases the old object.
 */
#pragma once
// Smart pointer over AERef's intrusive count: building or copying adds a
// reference, destroying or overwriting releases one.

#include <cstddef>
#include <utility>

namespace AEL {

// Tag: the pointer takes over a reference that was already counted.
struct adopt_ref_t {};
inline constexpr adopt_ref_t adopt_ref{};

template <class T>
class intrusive_ptr {
public:
    // No retain() here: the destructor's release() balances the reference the caller hands over.
    intrusive_ptr(T* p, adopt_ref_t) : m_p(p) {}
    intrusive_ptr() = default;
    intrusive_ptr(std::nullptr_t) {}
    intrusive_ptr(T* p) : m_p(p) { if (m_p) m_p->retain(); }
    intrusive_ptr(const intrusive_ptr& o) : m_p(o.m_p) { if (m_p) m_p->retain(); }
    // The source is nulled so that only one of the two releases the reference.
    intrusive_ptr(intrusive_ptr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    template <class U>
    intrusive_ptr(const intrusive_ptr<U>& o) : m_p(o.get()) { if (m_p) m_p->retain(); }
    ~intrusive_ptr() { if (m_p) m_p->release(); }

    // The new object is retained before the old one is released, so assigning a pointer to itself
    // cannot drop the last reference.
    intrusive_ptr& operator=(const intrusive_ptr& o) { intrusive_ptr(o).swap(*this); return *this; }
    intrusive_ptr& operator=(intrusive_ptr&& o) noexcept { intrusive_ptr(std::move(o)).swap(*this); return *this; }
    intrusive_ptr& operator=(T* p) { intrusive_ptr(p).swap(*this); return *this; }
    intrusive_ptr& operator=(std::nullptr_t) { reset(); return *this; }

    void reset() { intrusive_ptr().swap(*this); }
    // Gives up the pointer without releasing its reference, which the
    // caller now owns.
    T* detach() noexcept {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    void swap(intrusive_ptr& o) noexcept { std::swap(m_p, o.m_p); }

    T* get() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    friend bool operator==(const intrusive_ptr& a, const intrusive_ptr& b) { return a.m_p == b.m_p; }
    friend bool operator==(const intrusive_ptr& a, std::nullptr_t) { return a.m_p == nullptr; }
    friend bool operator==(const intrusive_ptr& a, const T* b) { return a.m_p == b; }

private:
    T* m_p = nullptr;
};

template <class T, class U>
intrusive_ptr<T> static_pointer_cast(const intrusive_ptr<U>& p) { return intrusive_ptr<T>(static_cast<T*>(p.get())); }
// A type mismatch gives a null pointer; otherwise the result holds its own reference beside p's.
template <class T, class U>
intrusive_ptr<T> dynamic_pointer_cast(const intrusive_ptr<U>& p) { return intrusive_ptr<T>(dynamic_cast<T*>(p.get())); }

template <class T, class... Args>
intrusive_ptr<T> makeRef(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    // The reference is counted here, so the pointer must adopt it; the raw-pointer constructor
    // would add a second that nothing releases.
    p->retainUnshared();
    return intrusive_ptr<T>(p, adopt_ref);
}

}  // namespace AEL
