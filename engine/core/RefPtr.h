/*
 * Owns one reference to a counted object: taking a raw pointer or copying adds one, moving
 * transfers it without touching the count, and destruction drops it.
 */
#pragma once
// Strong handle to an engine object: retains on copy, releases on reset.

#include <utility>

namespace qv {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ~RefPtr() { if (m_p) m_p->release(); }
    // The by-value parameter already holds the new object; after the swap it releases the old one,
    // so self-assignment works too.
    RefPtr& operator=(RefPtr o) { std::swap(m_p, o.m_p); return *this; }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset() { RefPtr().swapWith(*this); }

private:
    void swapWith(RefPtr& o) { std::swap(m_p, o.m_p); }
    T* m_p = nullptr;
};

}  // namespace qv
