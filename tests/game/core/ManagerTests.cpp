/*
 * Checks how a manager singleton is created, found, kept and waited for, and how a listener list
 * treats duplicates and destroyed listeners. TestManager becomes ready one second after it starts,
 * which leaves time to see that a waiting routine is really held.
 */
#include "game/core/SingletonComponent.h"
#include "game/core/Subscribers.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using velmora_test::EngineTest;

namespace {

class TestManager : public velmora::SingletonComponent<TestManager> {
public:
    int saves = 0;
    void SaveData() override { ++saves; }
    Routine Ready() {
        co_await Wait::Seconds(1);
        SetManagerReady();
    }
    void Start() override { StartRoutine(Ready()); }
};

struct Waiter : Component {
    bool done = false;
    Routine Run() {
        co_await TestManager::WaitForActivation();
        done = true;
    }
};

using ManagerTest = EngineTest;

TEST_F(ManagerTest, InstanceIsFoundOrMadeOnceAndSurvivesScenes) {
    EXPECT_FALSE(TestManager::IsManagerActive()) << "asking does not create";
    TestManager* m = TestManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "_TestManager");
    EXPECT_EQ(TestManager::Instance(), m);
    EXPECT_TRUE(m->gameObject()->IsPersistent());
    // A loader that simply reports success lets the scene change go through without a scene file.
    engine->SetSceneLoader([](const std::string&) { return true; });
    engine->LoadScene("Next");
    Step();
    EXPECT_EQ(TestManager::Instance(), m);
    engine->NotifyApplicationPause(true);
    engine->NotifyApplicationPause(false);
    engine->NotifyApplicationQuit();
    // Pause, resume and quit are three notifications but give two saves, so they do not all save.
    EXPECT_EQ(m->saves, 2);
    DestroyImmediate(m->gameObject());
    EXPECT_FALSE(TestManager::IsManagerActive());
}

TEST_F(ManagerTest, APlacedManagerIsTheInstanceAndWaitersHoldUntilReady) {
    auto* placed = GameObject::Create("placed")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), placed);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    StepSeconds(0.5);
    EXPECT_FALSE(w->done);
    // 0.5 + 0.6 = 1.1 seconds, just past the manager's one second.
    StepSeconds(0.6);
    EXPECT_TRUE(w->done);
}

// `heard` must point at a list before the first event, since it is used without a check.
struct Listener : Component, velmora::IScoreSubscriber {
    std::vector<int>* heard = nullptr;
    void Subscribe() override {}
    void CancelSubscribe() override {}
    void MaxDistanceRefreshed(int d) override { heard->push_back(d); }
};

TEST_F(ManagerTest, ListenersAreCalledInOrderAndDeadOnesDropped) {
    std::vector<int> heard;
    velmora::ListenerList<velmora::IScoreSubscriber> event;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    a->heard = b->heard = &heard;
    event.Add(a);
    event.Add(b);
    // The repeated and the null listener are ignored, so the first event is heard twice, by a and
    // b. Once a is destroyed only b hears the second, giving 1, 1, 2 and a count of 1.
    event.Add(a);
    event.Add(nullptr);
    event.Raise([](velmora::IScoreSubscriber& s) { s.MaxDistanceRefreshed(1); });
    DestroyImmediate(a->gameObject());
    event.Raise([](velmora::IScoreSubscriber& s) { s.MaxDistanceRefreshed(2); });
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
