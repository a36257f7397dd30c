#include "platform/RoutineMemoryPool.h"

#include <array>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MAPLEWICK_POOL_ROUTINES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAPLEWICK_POOL_ROUTINES 0
#endif
#endif
#ifndef MAPLEWICK_POOL_ROUTINES
#define MAPLEWICK_POOL_ROUTINES 1
#endif

namespace Engine {
namespace {

constexpr std::size_t kClasses = RoutineMemoryPool::kMaxPooled / RoutineMemoryPool::kGranule;

struct FreeLists {
    std::array<std::vector<void*>, kClasses> lists;
};

// Never destroyed: routines still alive when the process ends are destroyed by static
// destructors, after any thread-local one would have run, and must still find the lists.
FreeLists& Lists() {
    thread_local FreeLists* lists = new FreeLists();
    return *lists;
}

bool Pooled(std::size_t size) {
    return MAPLEWICK_POOL_ROUTINES && size > 0 && size <= RoutineMemoryPool::kMaxPooled;
}

std::size_t ClassOf(std::size_t size) {
    return (size + RoutineMemoryPool::kGranule - 1) / RoutineMemoryPool::kGranule - 1;
}

}  // namespace

void* RoutineMemoryPool::Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    auto& list = Lists().lists[ClassOf(size)];
    if (list.empty()) return ::operator new((ClassOf(size) + 1) * kGranule);
    void* block = list.back();
    list.pop_back();
    return block;
}

void RoutineMemoryPool::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    try {
        Lists().lists[ClassOf(size)].push_back(block);
    } catch (...) {
        ::operator delete(block);  // no room to keep it: give it back
    }
}

}  // namespace Engine
