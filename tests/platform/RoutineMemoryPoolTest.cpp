#include "platform/RoutineMemoryPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Engine::RoutineMemoryPool;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;  // the sanitizer build sends every block to the heap
#else
constexpr bool kPooling = true;
#endif

// A released block comes back only for a size of the same class, and always holds the whole
// size asked for: a block handed out for a larger size than it has would corrupt the heap.
TEST(RoutineMemoryPoolTest, ABlockIsReusedOnlyWithinItsSizeClass) {
    struct Case {
        std::size_t first;
        std::size_t second;
        bool reused;
    };
    const Case cases[] = {
        {1, 64, true}, {64, 1, true}, {65, 128, true}, {64, 65, false}, {1000, 1024, true}, {1024, 1025, false},
    };
    for (const Case& c : cases) {
        void* a = RoutineMemoryPool::Allocate(c.first);
        std::memset(a, 0xAB, c.first);
        RoutineMemoryPool::Release(a, c.first);
        void* b = RoutineMemoryPool::Allocate(c.second);
        std::memset(b, 0xCD, c.second);
        EXPECT_EQ(a == b, kPooling && c.reused) << c.first << " then " << c.second;
        RoutineMemoryPool::Release(b, c.second);
    }
}

TEST(RoutineMemoryPoolTest, SharedRecordsLiveAndDieThroughThePool) {
    struct Record {
        int value = 7;
        char payload[200] = {};
    };
    std::weak_ptr<Record> watch;
    {
        auto record = std::allocate_shared<Record>(RoutineMemoryPool::Allocator<Record>{});
        watch = record;
        EXPECT_EQ(record->value, 7);
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
