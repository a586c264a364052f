#pragma once
// Reference-counted object family of the foundation library.
//
// Every object here is created on the heap and handed at once to an
// intrusive_ptr; the count lives in the object and is atomic, because the
// computer player's worker thread takes and drops references to the shown
// game and its seats while the frame thread does the same.

#include <atomic>
#include <cstdint>
#include <string>

#include "AETextSpan.h"

namespace AEL {

template <class T> class intrusive_ptr;

class AERef {
public:
    AERef() = default;
    AERef(const AERef&) : m_refCount(0) {}  // a copy is a new object with its own count
    AERef& operator=(const AERef&) { return *this; }
    virtual ~AERef() = default;

    void retain() const { m_refCount.fetch_add(1, std::memory_order_relaxed); }
    // The first reference of an object no other thread can see yet: a plain
    // store instead of a locked add (see makeRef).
    void retainUnshared() const { m_refCount.store(m_refCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
    // Destroys the object when the last reference goes. The sole holder needs
    // no read-modify-write: no other thread can take a reference meanwhile,
    // and the acquire load orders it after every other holder's release.
    void release() const {
        if (m_refCount.load(std::memory_order_acquire) == 1 ||
            m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    // Whether the caller's reference is the only one, ordered after every
    // other holder's release, as in release().
    bool isSoleReference() const { return m_refCount.load(std::memory_order_acquire) == 1; }
    int32_t refCount() const { return m_refCount.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int32_t> m_refCount{0};
};

class AEObject : public AERef {
public:
    // A new, empty object of the base kind; derived classes below AENamedObj
    // do not override it, so cloning never copies contents.
    virtual intrusive_ptr<AEObject> clone() const;
};

class AENamedObj : public AEObject {
public:
    AENamedObj() = default;
    explicit AENamedObj(std::string n) : name(std::move(n)) {}
    // Straight from a span of text: no temporary string to move through.
    AENamedObj(const char* n, size_t len) : name(n, len) {}
    explicit AENamedObj(const AETextSpan& n) : name(n.make()) {}
    intrusive_ptr<AEObject> clone() const override;

    std::string name;
};

// A new T held by an intrusive_ptr, its first reference counted without a
// locked instruction (readers build tens of thousands of nodes).
template <class T, class... Args>
intrusive_ptr<T> makeRef(Args&&... args);

}  // namespace AEL

#include "intrusive_ptr.h"
