#pragma once
// Recycles the memory of routines: their coroutine frames and the runtime's record of each.
// A game keeps starting short routines (delayed calls, blinks, flights) and thousands can end in
// one frame; reusing their blocks keeps the allocator out of the frame loop. Blocks up to
// kMaxPooled bytes come from per-size free lists, larger ones from the heap. Routines run on the
// main thread only, so the lists are per thread and unlocked. Under AddressSanitizer every
// block goes to the heap, so a use after a routine ended is still caught.
#include <cstddef>

namespace Engine {

class RoutineMemoryPool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kMaxPooled = 1024;

    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    /// An allocator over the pool, for std::allocate_shared.
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T)); }
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };
};

}  // namespace Engine
