/*
 * Drives the runtime frame by frame and checks when component callbacks run, when objects really
 * go away and what searches find in between. Small components write their callbacks into a trace
 * or count them; a test builds objects, calls Step and compares the record with the expected
 * order. Changes asked for during a frame, such as destroying an object or loading a scene, take
 * effect at its end, so many tests look both before and after a Step. Pointers to destroyed
 * objects may be compared after that point but no longer followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestHarness.h"

using namespace Engine;

namespace {
// Points at the running test's trace and does not own it. While it is null, Trace drops what it is
// given, so components can also run outside a recorded test.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

// Writes its id and the callback's name for each call, so one trace shows the order across several
// objects as well as within one.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Awake() override { Trace(id + ".Awake"); }
    void OnEnable() override { Trace(id + ".OnEnable"); }
    void Start() override { Trace(id + ".Start"); }
    void FixedUpdate() override { Trace(id + ".FixedUpdate"); }
    void Update() override { Trace(id + ".Update"); }
    void LateUpdate() override { Trace(id + ".LateUpdate"); }
    void OnDisable() override { Trace(id + ".OnDisable"); }
    void OnDestroy() override { Trace(id + ".OnDestroy"); }
};

struct Thrower : Component {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number shows how often Update was entered, not how
        // often it finished.
        ++updates;
        throw std::runtime_error("boom in update");
    }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class RuntimeTest : public Testing::EngineTest {
protected:
    // The trace is attached after the base set-up, so it starts with the test's own callbacks.
    void SetUp() override {
        EngineTest::SetUp();
        g_trace = &trace;
    }
    // The base tears down first, while the trace still exists for any callbacks that causes. The
    // pointer is cleared afterwards, before the fixture and its vector are destroyed.
    void TearDown() override {
        EngineTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};
}  // namespace

TEST_F(RuntimeTest, SceneObjectsAreAllCreatedBeforeAnyStartAndCallbacksRunInOrder) {
    Runtime::RegisterScene("Level", [](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>("a");
        s.CreateObject("b")->AddComponent<Recorder>("b");
    });
    ASSERT_TRUE(Runtime::LoadSceneNow("Level"));
    // Loading has already run Awake and OnEnable, object by object. This step adds the rest phase
    // by phase, a before b in each. A frame of 0.02 s owes exactly one physics step, hence one
    // FixedUpdate per object.
    Step(1, 0.02f);
    std::vector<std::string> expected = {"a.Awake",  "a.OnEnable", "b.Awake",       "b.OnEnable",
                                         "a.Start",  "b.Start",    "a.FixedUpdate", "b.FixedUpdate",
                                         "a.Update", "b.Update",   "a.LateUpdate",  "b.LateUpdate"};
    EXPECT_EQ(trace, expected);
}

TEST_F(RuntimeTest, PhysicsStepsFollowGameTimeAtFixedRate) {
    auto* r = Runtime::CreateObject("x")->AddComponent<Recorder>("x");
    (void)r;
    Step(1, 0.1f);  // five 0.02 s steps owed
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "x.FixedUpdate"), 5);
    // Emptied so that the second count stands alone; otherwise the five earlier steps would be
    // added to it.
    trace.clear();
    GameTime::SetTimeScale(0.5f);
    Step(1, 0.08f);  // 0.04 s of game time: two steps
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "x.FixedUpdate"), 2);
}

TEST_F(RuntimeTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    GameObject* parent = Runtime::CreateObject("parent");
    parent->AddComponent<Recorder>("p");
    GameObject* child = Runtime::CreateObject("child");
    child->AddComponent<Recorder>("c");
    child->GetTransform().SetParent(&parent->GetTransform());
    // The token expires when the child is freed, so the test can check that without following a
    // dangling pointer.
    auto childLife = child->LifeToken();
    Step();
    trace.clear();

    // Asks for the destruction from inside the frame and at once records whether the target is
    // still alive. It does so in each Update and the target is freed when that frame ends, so the
    // test steps only once after adding it.
    struct Killer : Component {
        GameObject* target;
        explicit Killer(GameObject* t) : target(t) {}
        void Update() override {
            Runtime::Destroy(target);
            Trace(target->IsAlive() ? "still alive in frame" : "gone in frame");
        }
    };
    Runtime::CreateObject("killer")->AddComponent<Killer>(parent);
    Step();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "still alive in frame"), trace.end());
    EXPECT_TRUE(childLife.expired());
    // Children first, each component disabled before it is destroyed.
    auto pos = [&](const std::string& s) { return std::find(trace.begin(), trace.end(), s) - trace.begin(); };
    // A name missing from the trace gets the position past its end. The chain of comparisons puts
    // the whole child, OnDestroy included, before the parent's OnDisable.
    EXPECT_LT(pos("c.OnDisable"), pos("c.OnDestroy"));
    EXPECT_LT(pos("c.OnDestroy"), pos("p.OnDisable"));
    EXPECT_LT(pos("p.OnDisable"), pos("p.OnDestroy"));
    EXPECT_EQ(Runtime::Find("parent"), nullptr);
}

TEST_F(RuntimeTest, AComponentThatWaitedDisabledStartsOnceItIsReady) {
    const struct {
        const char* way;
        // The first call makes the component wait before its first Start, the second lifts
        // whatever held it back. Start must then come exactly once, whichever way it was held.
        std::function<void(GameObject&, Recorder&)> hold, ready;
    } ways[] = {
        {"enabled later", [](GameObject&, Recorder& r) { r.SetEnabled(false); },
         [](GameObject&, Recorder& r) { r.SetEnabled(true); }},
        {"object activated later", [](GameObject& o, Recorder&) { o.SetActive(false); },
         [](GameObject& o, Recorder&) { o.SetActive(true); }},
        {"enabled while hidden, then shown",
         [](GameObject& o, Recorder& r) {
             r.SetEnabled(false);
             o.SetActive(false);
         },
         [](GameObject& o, Recorder& r) {
             r.SetEnabled(true);
             o.SetActive(true);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        trace.clear();
        GameObject* o = Runtime::CreateObject("w");
        auto* r = o->AddComponent<Recorder>("w");
        w.hold(*o, *r);
        // A neighbour destroyed while it waits too must not disturb the list.
        Runtime::CreateObject("gone")->AddComponent<Recorder>("gone")->SetEnabled(false);
        Runtime::Destroy(Runtime::Find("gone"));
        // Two frames on either side of the release show that Start neither slips through while
        // waiting nor runs a second time later.
        Step();
        Step();
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "w.Start"), 0);
        w.ready(*o, *r);
        Step();
        Step();
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "w.Start"), 1);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "gone.Start"), 0);
        Runtime::Destroy(o);
        Step();
    }
}

TEST_F(RuntimeTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // One spawn is enough; without the guard the second Step would create another object
            // under the same name and add a second Awake to the trace.
            if (done) return;
            done = true;
            Runtime::CreateObject("late")->AddComponent<Recorder>("late");
        }
    };
    Runtime::CreateObject("s")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Update"), 0);
    // Awake belongs to adding the component and runs at once, even in the middle of the update
    // pass. Start and Update wait for the next frame.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Awake"), 1);
    Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Start"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Update"), 1);
}

TEST_F(RuntimeTest, InactiveObjectsWakeWhenFirstActivated) {
    Runtime::BeginBatch();
    GameObject* o = Runtime::CreateObject("o");
    // The object is made inactive before the component is added, so Awake has no active moment to
    // run in. The empty trace after a Step shows that even Awake was held back.
    o->SetActive(false);
    o->AddComponent<Recorder>("o");
    Runtime::EndBatch();
    Step();
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(trace.front(), "o.Awake");
    o->SetActive(false);
    EXPECT_EQ(trace.back(), "o.OnDisable");
}

TEST_F(RuntimeTest, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    Runtime::RegisterScene("A", [](Scene& s) { s.CreateObject("inA")->AddComponent<Recorder>("inA"); });
    Runtime::RegisterScene("B", [](Scene& s) { s.CreateObject("inB")->AddComponent<Recorder>("inB"); });
    Runtime::LoadSceneNow("A");
    GameObject* keeper = Runtime::CreateObject("keeper");
    // A Counter writes nothing to the trace, so the kept object does not disturb the exact list
    // compared below.
    keeper->AddComponent<Counter>();
    Runtime::DontDestroyOnLoad(keeper);
    EXPECT_FALSE(Runtime::CanBeLoaded("C"));
    EXPECT_FALSE(Runtime::LoadScene("C"));
    ASSERT_TRUE(Runtime::LoadScene("B"));
    EXPECT_NE(Runtime::Find("inA"), nullptr);  // not before the end of the frame
    // Drops inA's Awake and OnEnable from the first load. The list that follows has no
    // FixedUpdate, so it counts on the default Step owing no 0.02 s physics step.
    trace.clear();
    Step();
    // The new scene is started before the frame is drawn, and updates from the next frame on.
    const std::vector<std::string> loadFrame = {"inA.Start",     "inA.Update", "inA.LateUpdate", "inA.OnDisable",
                                                "inA.OnDestroy", "inB.Awake",  "inB.OnEnable",   "inB.Start"};
    EXPECT_EQ(trace, loadFrame);
    EXPECT_EQ(Runtime::Find("inA"), nullptr);
    EXPECT_NE(Runtime::Find("inB"), nullptr);
    EXPECT_NE(Runtime::Find("keeper"), nullptr);
    EXPECT_EQ(Runtime::ActiveScene().Name(), "B");
}

TEST_F(RuntimeTest, FindsComponentsByTypeTagParentAndChildren) {
    GameObject* root = Runtime::CreateObject("root");
    root->AddComponent<Counter>();
    GameObject* mid = Runtime::CreateObject("mid");
    mid->GetTransform().SetParent(&root->GetTransform());
    GameObject* leaf = Runtime::CreateObject("leaf");
    leaf->GetTransform().SetParent(&mid->GetTransform());
    auto* leafRec = leaf->AddComponent<Recorder>("leaf");
    leaf->SetTag("Player");
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), root->GetComponent<Counter>());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leafRec);
    EXPECT_EQ(Runtime::FindWithTag("Player"), leaf);
    EXPECT_EQ(Runtime::FindObjectsOfType<Recorder>().size(), 1u);
    // The leaf itself stays active, but an inactive object above it hides it from searches.
    // Passing true includes such hidden components.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), leafRec);
    EXPECT_TRUE(Runtime::FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(Runtime::FindObjectsOfType<Recorder>(true).size(), 1u);
}

namespace {
// Adds nothing of its own; it exists so that a search for Counter has a derived type to find.
struct LoudCounter : Counter {};
}  // namespace

TEST_F(RuntimeTest, SearchesByTypeFollowComponentsThatComeAndGo) {
    auto* a = Runtime::CreateObject("a")->AddComponent<Counter>();
    EXPECT_EQ(Runtime::FindObjectsOfType<Counter>(), std::vector<Counter*>{a});
    GameObject* holder = Runtime::CreateObject("b");
    auto* b = holder->AddComponent<LoudCounter>();
    EXPECT_EQ(Runtime::FindObjectsOfType<Counter>(), (std::vector<Counter*>{a, b}));  // kinds below count too
    EXPECT_EQ(Runtime::FindObjectsOfType<LoudCounter>(), std::vector<LoudCounter*>{b});
    Runtime::Destroy(a);
    EXPECT_EQ(Runtime::FindObjectOfType<Counter>(), a);  // until the end of the frame
    // From here on a is freed and only b is left. Deactivating its object hides b without removing
    // it, which the search with true confirms.
    Step();
    EXPECT_EQ(Runtime::FindObjectOfType<Counter>(), b);
    holder->SetActive(false);
    EXPECT_EQ(Runtime::FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(Runtime::FindObjectOfType<Counter>(true), b);
    holder->SetActive(true);
    auto* c = Runtime::CreateObject("c")->AddComponent<Counter>();
    EXPECT_EQ(Runtime::FindObjectsOfType<Counter>(), (std::vector<Counter*>{b, c}));
    // Gaps left by freed components close up in the list; later ones are still found once.
    Runtime::Destroy(b);
    Step();
    auto* d = Runtime::CreateObject("d")->AddComponent<Counter>();
    EXPECT_EQ(Runtime::FindObjectsOfType<Counter>(), (std::vector<Counter*>{c, d}));
    auto* e = Runtime::CreateObject("e")->AddComponent<Counter>();
    Runtime::Destroy(c);
    Step();
    auto* f = Runtime::CreateObject("f")->AddComponent<Counter>();
    EXPECT_EQ(Runtime::FindObjectsOfType<Counter>(), (std::vector<Counter*>{d, e, f}));
    // Asking with true also covers inactive components, so the empty result means that nothing was
    // left behind, not that something was hidden.
    Runtime::Reset();
    EXPECT_TRUE(Runtime::FindObjectsOfType<Counter>(true).empty());
}

TEST_F(RuntimeTest, ManyDeathsOverManyFramesKeepSearchesAndUpdatesRight) {
    // Killed components are freed in batches: the lists and searches in between must skip them
    // and keep every survivor exactly once.
    std::vector<Counter*> alive;
    std::vector<GameObject*> objects;
    int made = 0;
    // Each round adds 30 objects and destroys the 25 oldest, a gain of five: 5 are left after the
    // first round, 10 after the second and 200 after the last. Old and new components thus keep
    // sharing the lists while gaps open at the front.
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (int i = 0; i < 30; ++i, ++made) {
            GameObject* o = Runtime::CreateObject("n" + std::to_string(made));
            alive.push_back(o->AddComponent<Counter>());
            objects.push_back(o);
        }
        for (size_t i = 0; i < objects.size() && i < 25; ++i) Runtime::Destroy(objects[i]);
        // Both vectors are in creation order, so the first 25 entries of alive belong to the
        // objects just destroyed. The survivors and their counts are taken before the Step, since
        // the others are freed in it.
        const std::vector<Counter*> survivors(alive.begin() + std::min<long>(25, static_cast<long>(alive.size())),
                                              alive.end());
        std::vector<int> updatesBefore;
        for (Counter* c : survivors) updatesBefore.push_back(c->updates);
        Step();
        alive = survivors;
        objects.erase(objects.begin(), objects.begin() + std::min<long>(25, static_cast<long>(objects.size())));
        // Comparing whole vectors catches a lost survivor, a duplicate and a changed order at
        // once. The loop below then checks that each was updated exactly once in this frame.
        ASSERT_EQ(Runtime::FindObjectsOfType<Counter>(), alive);
        for (size_t i = 0; i < alive.size(); ++i) EXPECT_EQ(alive[i]->updates, updatesBefore[i] + 1);
    }
    EXPECT_EQ(Runtime::ComponentCount(), alive.size());
}

TEST_F(RuntimeTest, TheChangeLogNamesChangedTransformsWithAWatchOnOrBelowThemOnce) {
    GameObject* a = Runtime::CreateObject("a");
    GameObject* b = Runtime::CreateObject("b");
    GameObject* c = Runtime::CreateObject("c");
    GameObject* quiet = Runtime::CreateObject("quiet");
    for (GameObject* o : {a, b, c}) o->GetTransform().Watch();
    // Empties the log of whatever the set-up caused, so only the changes below are compared.
    Transform::TakeChanged();
    a->GetTransform().SetPosition({1, 0, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    quiet->GetTransform().SetPosition({5, 0, 0});  // nobody watches it
    a->GetTransform().SetEulerAngles({0, 0, 30});
    c->SetLayer(3);
    // Entries come in the order of first change. a changed twice but appears once, and c appears
    // for its layer alone, so the log is not limited to movement.
    EXPECT_EQ(Transform::TakeChanged(),
              (std::vector<Transform*>{&a->GetTransform(), &b->GetTransform(), &c->GetTransform()}));
    EXPECT_TRUE(Transform::TakeChanged().empty());

    // A parent is logged while a watched child hangs below it, and no longer once it left.
    GameObject* parent = Runtime::CreateObject("parent");
    GameObject* grand = Runtime::CreateObject("grand");
    parent->GetTransform().SetParent(&grand->GetTransform());
    b->GetTransform().SetParent(&parent->GetTransform());
    Transform::TakeChanged();
    grand->GetTransform().SetPosition({0, 3, 0});
    // Only the transform that was set is named. The parent and b move along with it, but finding
    // what hangs below is left to the reader of the log.
    EXPECT_EQ(Transform::TakeChanged(), std::vector<Transform*>{&grand->GetTransform()});
    // With b gone, nothing below grand is watched any more and its move goes unlogged; quiet,
    // ignored until now, is logged in its place.
    b->GetTransform().SetParent(&quiet->GetTransform());
    Transform::TakeChanged();
    grand->GetTransform().SetPosition({0, 4, 0});
    quiet->GetTransform().SetPosition({0, 4, 0});
    EXPECT_EQ(Transform::TakeChanged(), std::vector<Transform*>{&quiet->GetTransform()});
    b->GetTransform().Unwatch();
    quiet->GetTransform().SetPosition({0, 5, 0});
    EXPECT_TRUE(Transform::TakeChanged().empty());

    a->GetTransform().SetPosition({2, 0, 0});
    Runtime::Destroy(a);
    Runtime::Reset();  // frees a, whose entry is left empty
    // The log must not hand out a pointer to a freed transform. The loop accepts an empty log as
    // well as entries that are null.
    for (Transform* t : Transform::TakeChanged()) EXPECT_EQ(t, nullptr);
}

TEST_F(RuntimeTest, WorldTransformsComposeThroughParents) {
    GameObject* p = Runtime::CreateObject("p");
    p->GetTransform().SetPosition({1, 2, 0});
    p->GetTransform().SetEulerAngles({0, 0, 90});
    p->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* c = Runtime::CreateObject("c");
    c->GetTransform().SetParent(&p->GetTransform(), false);
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by the
    // parent's (1, 2, 0), which gives (1, 4, 0). Another order of these steps would give a
    // different point.
    c->GetTransform().SetLocalPosition({1, 0, 0});
    Vec3 w = c->GetTransform().Position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    c->GetTransform().SetParent(nullptr, true);  // keeps the world pose
    EXPECT_NEAR(c->GetTransform().Position().y, 4, 1e-5);
    // The child's own scale was never set; it takes over the parent's 2 so that its size in the
    // world stays the same.
    EXPECT_NEAR(c->GetTransform().LocalScale().x, 2, 1e-5);
}

// The thrower is created first, so the counter's update comes after the exception in the same pass
// and must still happen. The thrower is not switched off either: it runs, and is logged, in each
// of the three frames.
TEST_F(RuntimeTest, AnExceptionEndsOnlyThatCallback) {
    auto* t = Runtime::CreateObject("t")->AddComponent<Thrower>();
    auto* c = Runtime::CreateObject("c")->AddComponent<Counter>();
    Step(3);
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(c->updates, 3);
    EXPECT_EQ(log.Count("boom in update", LogLevel::Error), 3);
}

TEST_F(RuntimeTest, TemplateFieldsAreSetBeforeAwake) {
    struct Configured : Component {
        int value = 0;
        // Tells three outcomes apart: -1 means that Awake never ran, 0 that it ran before the
        // template set the field, and 7 that it waited for the whole template.
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    Template t{"thing", [](GameObject& root) {
                   root.AddComponent<Configured>()->value = 7;
                   GameObject* child = Runtime::CreateObject("part");
                   child->GetTransform().SetParent(&root.GetTransform(), false);
               }};
    GameObject* a = Runtime::Instantiate(t, Vec3(3, 0, 0), Quat(1, 0, 0, 0));
    GameObject* b = Runtime::Instantiate(t);
    EXPECT_EQ(a->GetComponent<Configured>()->seenAtAwake, 7);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetTransform().ChildCount(), 1);
    EXPECT_FLOAT_EQ(a->GetTransform().Position().x, 3);
}

TEST_F(RuntimeTest, PendingComponentDestroyIsDroppedWhenTheSceneGoesFirst) {
    Runtime::RegisterScene("A", [](Scene& s) { s.CreateObject("holder")->AddComponent<Counter>(); });
    Runtime::RegisterScene("B", [](Scene&) {});
    ASSERT_TRUE(Runtime::LoadSceneNow("A"));
    auto* counter = Runtime::FindObjectOfType<Counter>();
    ASSERT_NE(counter, nullptr);
    Runtime::Destroy(counter);                // pending until the end of a frame
    ASSERT_TRUE(Runtime::LoadSceneNow("B"));  // frees the object and its component first
    EXPECT_EQ(Runtime::FindObjectOfType<Counter>(), nullptr);
    // The destroy request for the counter is still older than this frame's end, but its component
    // is already freed. Stepping must drop the request instead of following the stale pointer.
    Step();
}

namespace {
// Calls the given runtime call from its Update, where the frame loop is walking its lists.
struct CallsFromUpdate : Component {
    std::function<void()> call;
    bool called = false;
    explicit CallsFromUpdate(std::function<void()> c) : call(std::move(c)) {}
    void Update() override {
        if (called) return;
        // Set before the call, so the call is made only once even if it throws.
        called = true;
        call();
    }
};
}  // namespace

TEST_F(RuntimeTest, LoadSceneNowAndResetRefuseInsideAFrame) {
    Runtime::RegisterScene("A", [](Scene& s) { s.CreateObject("from A"); });
    Runtime::RegisterScene("B", [](Scene& s) { s.CreateObject("from B"); });
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Starts as true so that the final check can pass only if the refused call stored false.
    bool loaded = true;
    const Case cases[] = {{"LoadSceneNow", [&] { loaded = Runtime::LoadSceneNow("B"); }},
                          {"Reset", [] { Runtime::Reset(); }}};
    for (const Case& c : cases) {
        // Loading A again starts each case from the same scene and frees the caller left by the
        // case before.
        ASSERT_TRUE(Runtime::LoadSceneNow("A"));
        GameObject* caller = Runtime::CreateObject("caller");
        caller->AddComponent<CallsFromUpdate>(c.call);
#ifdef NDEBUG
        Step();
        EXPECT_EQ(log.Count(std::string(c.name) + " refused", LogLevel::Error), 1) << c.name;
        EXPECT_EQ(Runtime::ActiveScene().Name(), "A") << c.name;  // nothing was freed under the loop
        EXPECT_TRUE(caller->IsAlive()) << c.name;
        EXPECT_NE(Runtime::Find("from A"), nullptr) << c.name;
#else
        // Without NDEBUG the refusal ends the process. The death test runs the frame in a child
        // process, so nothing it does reaches this one, and loaded has to be set by hand for the
        // shared check at the end.
        EXPECT_DEATH(Step(), "must not be called from inside a frame") << c.name;
        loaded = false;
#endif
    }
    EXPECT_FALSE(loaded);
}

namespace {
struct Sleeper : Component {
    std::string id;
    std::vector<std::string>* trace = nullptr;
    std::function<void()> onUpdate;
    // Takes the vector to write to as a pointer without owning it, apart from the fixture's trace,
    // so the expected lists hold nothing but the ids and late marks of these components.
    Sleeper(std::string i, std::vector<std::string>* t) : id(std::move(i)), trace(t) {}
    void Update() override {
        // Recorded before the hook runs, so an update that puts its own component to sleep still
        // shows up.
        trace->push_back(id);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { trace->push_back(id + ".late"); }
};
}  // namespace

// A component asleep for Update costs no call until woken; woken, it updates at its place in
// creation order: in the same frame when the pass has not reached that place yet, else from the
// next frame, and never twice in one frame. Its other callbacks go on meanwhile.
TEST_F(RuntimeTest, AComponentAsleepForUpdateWakesAtItsPlace) {
    std::vector<std::string> t;
    auto* a = Runtime::CreateObject("a")->AddComponent<Sleeper>("a", &t);
    auto* b = Runtime::CreateObject("b")->AddComponent<Sleeper>("b", &t);
    auto* c = Runtime::CreateObject("c")->AddComponent<Sleeper>("c", &t);
    Step();
    b->SleepUpdate();
    a->SleepUpdate();
    t.clear();
    Step(2);
    EXPECT_EQ(t, (std::vector<std::string>{"c", "a.late", "b.late", "c.late", "c", "a.late", "b.late", "c.late"}));

    // Between frames: back in its place, ahead of c.
    b->WakeUpdate();
    t.clear();
    Step();
    EXPECT_EQ(t, (std::vector<std::string>{"b", "c", "a.late", "b.late", "c.late"}));

    // c wakes a, whose place the pass has passed: a updates from the next frame on. b, earlier
    // than c, falls asleep and is woken again by c in the same frame: it does not run twice.
    c->onUpdate = [&] {
        a->WakeUpdate();
        b->WakeUpdate();
    };
    // Falling asleep in its own update leaves b already run for this frame, so the wake from c may
    // only count for the next one.
    b->onUpdate = [&] { b->SleepUpdate(); };
    t.clear();
    Step();
    EXPECT_EQ(t, (std::vector<std::string>{"b", "c", "a.late", "b.late", "c.late"}));
    t.clear();
    // The hooks are removed so that the next frame shows only what the wakes left behind: all
    // three awake and in creation order.
    c->onUpdate = nullptr;
    b->onUpdate = nullptr;
    Step();
    EXPECT_EQ(t, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));

    // a wakes c, whose place is still ahead, after c slept long enough to leave the list: c is
    // put back and runs in this frame.
    c->SleepUpdate();
    // c is missing for 40 frames here, where the earlier sleeps lasted only a frame or a few, so
    // waking it has to find its place anew.
    Step(40);
    a->onUpdate = [&] { c->WakeUpdate(); };
    t.clear();
    Step();
    EXPECT_EQ(t, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));
}
