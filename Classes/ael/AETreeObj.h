#pragma once
// Generic tree node: a name, a non-owning parent link and an ordered list of
// owned children. T is the concrete node class deriving from AETreeObj<T>;
// ListAlloc allocates the child list (trees built in bulk use a pool).

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "AERef.h"

namespace AEL {

template <class T, class ListAlloc = std::allocator<intrusive_ptr<T>>>
class AETreeObj : public AENamedObj {
public:
    using Ptr = intrusive_ptr<T>;
    using ChildList = std::vector<Ptr, ListAlloc>;

    AETreeObj() = default;
    explicit AETreeObj(std::string n) : AENamedObj(std::move(n)) {}
    explicit AETreeObj(const AETextSpan& n) : AENamedObj(n) {}
    AETreeObj(const AETreeObj&) = delete;
    AETreeObj& operator=(const AETreeObj&) = delete;
    ~AETreeObj() override;

    // Appends child; refuses a null child, this node itself, or a child that
    // already has a parent.
    virtual bool addChild(Ptr child) {
        if (!child || child.get() == self() || child->m_parent) return false;
        child->m_parent = self();
        m_children.push_back(std::move(child));
        return true;
    }
    virtual void delChild(Ptr child) {
        if (child && child->m_parent == self()) child->detatchFromParent();
    }
    virtual void delChild(const std::string& childName) { delChild(getChild(childName)); }

    // First direct child with exactly this name, or null.
    Ptr getChild(const std::string& childName) const {
        for (const Ptr& c : m_children)
            if (c->name == childName) return c;
        return nullptr;
    }

    void detatchFromParent() {
        T* p = m_parent;
        if (!p) return;
        Ptr keep(self());  // the removed entries may hold the last reference
        auto& list = p->m_children;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const Ptr& c) { return c.get() == self(); }),
                   list.end());
        m_parent = nullptr;
    }

    T* getParent() const { return m_parent; }
    const ChildList& getChildren() const { return m_children; }
    size_t childCount() const { return m_children.size(); }

protected:
    // Direct access for node classes that build their lists in bulk (readers).
    ChildList& childList() { return m_children; }

private:
    T* self() { return static_cast<T*>(this); }
    const T* self() const { return static_cast<const T*>(this); }

    // Releasing a child can destroy its subtree; a tree hundreds of thousands
    // of levels deep would overflow the stack if each level released the next
    // from its own destructor. So only the first kDirectDepth levels do that;
    // below them, the outermost such destructor on a thread owns a queue of
    // children waiting to be released, and nested destructors hand their
    // children to it. The per-thread state is plain data, not a thread_local
    // container: trees held by static objects are destroyed after the
    // thread's own storage is gone.
    static constexpr int kDirectDepth = 64;
    static int& directDepth() {
        static thread_local int d = 0;
        return d;
    }
    static std::vector<Ptr>*& pendingReleases() {
        static thread_local std::vector<Ptr>* q = nullptr;
        return q;
    }

    T* m_parent = nullptr;
    ChildList m_children;
};

template <class T, class ListAlloc>
AETreeObj<T, ListAlloc>::~AETreeObj() {
    for (Ptr& c : m_children) c->m_parent = nullptr;
    if (m_children.empty()) return;
    // Direct release is cheaper than the queue: the first levels use it.
    int& depth = directDepth();
    if (depth < kDirectDepth) {
        ++depth;
        m_children.clear();
        --depth;
        return;
    }
    std::vector<Ptr>*& pending = pendingReleases();
    // Pushed first to last and popped from the back: released last to first.
    if (pending) {
        for (Ptr& c : m_children) pending->push_back(std::move(c));
        m_children.clear();
        return;
    }
    std::vector<Ptr> queue(std::make_move_iterator(m_children.begin()), std::make_move_iterator(m_children.end()));
    m_children.clear();
    pending = &queue;
    while (!queue.empty()) {
        Ptr p = std::move(queue.back());
        queue.pop_back();
        p.reset();
    }
    pending = nullptr;
}

}  // namespace AEL
