/*
 * Checks how Event identifies handlers for removal, how it counts duplicates, and what a raise
 * does when its handlers change the list. The handlers only add to counters, so the sums show who
 * was called.
 */
#include <gtest/gtest.h>

#include "platform/Event.h"

using Engine::Event;

namespace {
struct Listener {
    int a = 0, b = 0;
    void OnA(int v) { a += v; }
    void OnB(int v) { b += v; }
};
int g_free = 0;
void FreeHandler(int v) {
    g_free += v;
}
}  // namespace

TEST(EventTest, HandlersAreRemovedByIdentity) {
    Event<int> e;
    Listener x, y;
    e.Add(&x, &Listener::OnA);
    e.Add(&x, &Listener::OnB);
    e.Add(&y, &Listener::OnA);
    e.Remove(&x, &Listener::OnA);  // only x.OnA goes
    e.Invoke(1);
    EXPECT_EQ(x.a, 0);
    EXPECT_EQ(x.b, 1);
    EXPECT_EQ(y.a, 1);
    e.Remove(&y, &Listener::OnB);  // never added: nothing happens
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    Event<int> e;
    // The counter is shared by the whole process, so it is cleared before counting.
    g_free = 0;
    e.Add(&FreeHandler);
    e.Add(&FreeHandler);
    e.Invoke(1);
    EXPECT_EQ(g_free, 2);
    e.Remove(&FreeHandler);
    e.Invoke(1);
    EXPECT_EQ(g_free, 3);
}

TEST(EventTest, ARaiseCallsEveryoneSubscribedWhenItBegan) {
    Event<> e;
    int calls = 0;
    int key1 = 0, key2 = 0;
    // The lambda is added under the address of an object, and Remove(&key2) finds its handler by
    // that address alone.
    e.Add(&key1, [&] {
        ++calls;
        e.Remove(&key2);                      // removed mid-raise: still called this time
        e.Add(&key1, [&] { calls += 100; });  // added mid-raise: not called this time
    });
    e.Add(&key2, [&] { ++calls; });
    e.Invoke();
    // 102 would mean the new handler ran at once, 1 that the removal cut off key2.
    EXPECT_EQ(calls, 2);
}
