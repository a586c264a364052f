#pragma once
// Reference counting for engine objects (nodes, actions, textures).
//
// A new object starts with one reference owned by whoever called `new`.
// The static create() functions hand that reference to the autorelease
// pool, which drops it at the end of the frame: an object that nothing has
// retained by then (a parent, a running action, a cache) is destroyed.
// Counts are not atomic: engine objects live on the frame thread only.

namespace qv {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++m_refCount; }
    // Destroys the object when the count reaches zero.
    void release();
    // Puts one reference into the current autorelease pool; returns this.
    Ref* autorelease();
    int refCount() const { return m_refCount; }

private:
    int m_refCount = 1;
};

}  // namespace qv
