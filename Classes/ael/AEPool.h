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

// Align is that of the objects kept; blocks are spaced by Size rounded up
// to it, no wider, so that more of them share each cache line.
template <size_t Size, size_t Align = alignof(std::max_align_t)>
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
    static_assert(Align >= alignof(void*) && (Align & (Align - 1)) == 0);
    static constexpr size_t kStride = (Size + Align - 1) / Align * Align;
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

    T* allocate(size_t n) {
        size_t bytes = n * sizeof(T);
        return static_cast<T*>(bySizeClass(bytes, [bytes](auto pool) -> void* {
            if constexpr (decltype(pool)::kPooled) return pool.alloc();
            else return ::operator new(bytes);
        }));
    }
    void deallocate(T* p, size_t n) noexcept {
        bySizeClass(n * sizeof(T), [p](auto pool) {
            if constexpr (decltype(pool)::kPooled) pool.free(p);
            else ::operator delete(p);
        });
    }

    friend bool operator==(const AEPoolAllocator&, const AEPoolAllocator&) noexcept { return true; }

private:
    // Calls op with the pool of the size class of bytes, or with the
    // 512-byte pool marked unpooled when bytes is larger.
    template <size_t Size, bool Pooled = true>
    struct Class : AEPool<Size> {
        static constexpr bool kPooled = Pooled;
    };
    template <class Op>
    static decltype(auto) bySizeClass(size_t bytes, Op op) {
        if (bytes <= 16) return op(Class<16>{});
        if (bytes <= 32) return op(Class<32>{});
        if (bytes <= 64) return op(Class<64>{});
        if (bytes <= 128) return op(Class<128>{});
        if (bytes <= 256) return op(Class<256>{});
        if (bytes <= 512) return op(Class<512>{});
        return op(Class<512, false>{});
    }
};

}  // namespace AEL

// Gives class C pooled operator new/delete (for objects of exactly C).
#define AEL_POOLED(C)                                                              \
    static void* operator new(size_t n) {                                          \
        return n == sizeof(C) ? ::AEL::AEPool<sizeof(C), alignof(C)>::alloc()      \
                              : ::operator new(n);                                 \
    }                                                                              \
    static void operator delete(void* p, size_t n) noexcept {                      \
        if (n == sizeof(C)) ::AEL::AEPool<sizeof(C), alignof(C)>::free(p);         \
        else ::operator delete(p);                                                 \
    }
