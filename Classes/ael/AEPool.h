#pragma once
// Fixed-size object pool for the small, numerous nodes of parsed documents
// (XML elements and attributes, and their lists): a per-thread free list
// fed from 64 KB slabs. Reading a layout allocates tens of thousands of
// these; the general allocator spends more time on them than the parser
// itself.
//
// Memory goes back to the free list of the thread that frees it, never to
// the system: a thread's pool grows to its peak number of live nodes.
// Under AddressSanitizer the pool is bypassed, so use-after-free and leaks
// of these nodes stay visible.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define AEL_POOL_DISABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AEL_POOL_DISABLED 1
#endif
#endif

namespace AEL {

template <size_t Size>
class AEPool {
    static_assert(Size >= sizeof(void*));

public:
    static void* alloc() {
#ifdef AEL_POOL_DISABLED
        return ::operator new(Size);
#else
        Node*& head = freeList();
        if (!head) refill(head);
        Node* n = head;
        head = n->next;
        if (head) __builtin_prefetch(head, 1);  // the next allocation is usually near
        return n;
#endif
    }
    static void free(void* p) noexcept {
#ifdef AEL_POOL_DISABLED
        ::operator delete(p);
#else
        Node* n = static_cast<Node*>(p);
        Node*& head = freeList();
        n->next = head;
        head = n;
#endif
    }

private:
    struct Node {
        Node* next;
    };
    static constexpr size_t kStride = (Size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                      alignof(std::max_align_t);
    static constexpr size_t kSlab = 64 * 1024;

    static Node*& freeList() {
        static thread_local Node* head = nullptr;
        return head;
    }
    // Threads the slab so that blocks are handed out in address order.
    static void refill(Node*& head) {
        char* slab = static_cast<char*>(::operator new(kSlab));
        for (size_t i = kSlab / kStride; i-- > 0;) {
            Node* n = reinterpret_cast<Node*>(slab + i * kStride);
            n->next = head;
            head = n;
        }
    }
};

// Standard-library allocator over the pools, for the short lists parsed
// documents hold in great numbers (an element's attributes and children).
// Blocks up to 512 bytes come from the pool of their size class (the next
// power of two from 16 bytes); longer ones from the general allocator.
template <class T>
class AEPoolAllocator {
public:
    using value_type = T;

    AEPoolAllocator() noexcept = default;
    template <class U>
    AEPoolAllocator(const AEPoolAllocator<U>&) noexcept {}

    T* allocate(size_t n) { return static_cast<T*>(allocBytes(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { freeBytes(p, n * sizeof(T)); }

    friend bool operator==(const AEPoolAllocator&, const AEPoolAllocator&) noexcept { return true; }

private:
    static void* allocBytes(size_t bytes) {
        if (bytes <= 16) return AEPool<16>::alloc();
        if (bytes <= 32) return AEPool<32>::alloc();
        if (bytes <= 64) return AEPool<64>::alloc();
        if (bytes <= 128) return AEPool<128>::alloc();
        if (bytes <= 256) return AEPool<256>::alloc();
        if (bytes <= 512) return AEPool<512>::alloc();
        return ::operator new(bytes);
    }
    static void freeBytes(void* p, size_t bytes) noexcept {
        if (bytes <= 16) AEPool<16>::free(p);
        else if (bytes <= 32) AEPool<32>::free(p);
        else if (bytes <= 64) AEPool<64>::free(p);
        else if (bytes <= 128) AEPool<128>::free(p);
        else if (bytes <= 256) AEPool<256>::free(p);
        else if (bytes <= 512) AEPool<512>::free(p);
        else ::operator delete(p);
    }
};

}  // namespace AEL

// Gives class C pooled operator new/delete (for objects of exactly C).
#define AEL_POOLED(C)                                                          \
    static void* operator new(size_t n) {                                      \
        return n == sizeof(C) ? ::AEL::AEPool<sizeof(C)>::alloc() : ::operator new(n); \
    }                                                                          \
    static void operator delete(void* p, size_t n) noexcept {                  \
        if (n == sizeof(C)) ::AEL::AEPool<sizeof(C)>::free(p);                 \
        else ::operator delete(p);                                             \
    }
