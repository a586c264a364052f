#pragma once
// The pool of pending releases, drained by the director at the end of each
// frame (and by tests that build objects without running frames).

#include <cstddef>
#include <vector>

namespace qv {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& inst();

    void add(Ref* obj) { m_objects.push_back(obj); }
    // Releases every pooled reference once. Objects released here may
    // autorelease others; those are drained in the same call.
    void drain();
    size_t size() const { return m_objects.size(); }
    bool contains(const Ref* obj) const;

private:
    std::vector<Ref*> m_objects;
};

}  // namespace qv
