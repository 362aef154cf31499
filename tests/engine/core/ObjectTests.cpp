/*
 * Tests the life of game objects and components: creation, waking, updating, searching,
 * reparenting, scene changes and destruction. Small components record or count their callbacks,
 * and the tests step the engine and compare what was recorded. Many cases turn on when a change
 * takes effect: Destroy and LoadScene wait for the end of the frame, while SetActive and
 * DestroyImmediate act within the call. Ref is used to see whether an object is gone, since it
 * reads as missing once its target is destroyed.
 */
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using velmora_test::EngineTest;

namespace {

// Callbacks are dropped while events is null, so whatever runs before a test sets the pointer
// leaves no trace.
struct Recorder : Component {
    std::vector<std::string>* events = nullptr;
    std::string label = "r";
    void Say(const char* what) {
        if (events) events->push_back(label + ":" + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

struct Other : Component {};

// Destroys a list of objects when it updates, some of which come later in the same update pass.
struct Destroyer : Component {
    // Held as Ref so that a victim which is already gone reads as missing rather than as a stale
    // pointer.
    std::vector<Ref<GameObject>> victims;
    bool immediate = false;
    void Update() override {
        for (auto& v : victims) immediate ? DestroyImmediate(v.Get()) : Destroy(v.Get());
        // Removes the destroyer as well, so the list is worked through in one update.
        Destroy(gameObject());
    }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, ReferencesReadAsMissingAfterDestroyAndSlotReuse) {
    GameObject* a = GameObject::Create("a");
    auto* c = a->AddComponent<Other>();
    Ref<GameObject> refA = a;
    Ref<Other> refC = c;
    Destroy(a);
    EXPECT_TRUE(refA) << "Destroy waits for the end of the frame";
    Destroy(a);  // twice is harmless
    Step();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refC);
    GameObject* b = GameObject::Create("b");  // likely reuses the freed slot
    // Even if b now sits where a was, the old reference must not turn into a reference to b.
    EXPECT_FALSE(refA);
    EXPECT_EQ(Ref<GameObject>(b).Get(), b);
    DestroyImmediate(b);
    DestroyImmediate(b);
    EXPECT_EQ(engine->Find("b"), nullptr);
}

TEST_F(ObjectTest, DestroyDuringUpdatePassIsSafe) {
    for (bool immediate : {false, true}) {
        GameObject* killer = GameObject::Create("killer");
        auto* d = killer->AddComponent<Destroyer>();
        d->immediate = immediate;
        std::vector<Ref<Counter>> counters;
        for (int i = 0; i < 5; ++i) {
            GameObject* v = GameObject::Create("victim");
            counters.emplace_back(v->AddComponent<Counter>());
            // Victims are 0, 2 and 4, so survivors and victims alternate. Removing one in the
            // middle of the pass would show up if it made the engine skip or repeat a neighbour.
            if (i % 2 == 0) d->victims.emplace_back(v);
        }
        Step();  // starts and updates; the victims go at the end of this frame
        Step();
        Step();
        // The survivors 1 and 3 must have been updated exactly once in each of the three steps.
        for (int i = 0; i < 5; ++i) {
            if (i % 2 == 0) EXPECT_FALSE(counters[size_t(i)]) << i;
            else EXPECT_EQ(counters[size_t(i)]->updates, 3) << i;
        }
        // Clears the survivors before the second round. Null is passed for the victims, so
        // DestroyImmediate has to accept it.
        for (auto& c : counters) DestroyImmediate(c ? c->gameObject() : nullptr);
    }
}

TEST_F(ObjectTest, LifecycleOrderAndNextFrameStart) {
    std::vector<std::string> events;
    GameObject* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>();
    r->events = &events;  // Awake and OnEnable ran inside AddComponent, before this line
    EXPECT_TRUE(events.empty());
    Step();
    Step();
    // Both calls take effect at once, giving OnDisable and OnEnable with no second Awake or Start.
    go->SetActive(false);
    go->SetActive(true);
    // The object lives until the end of the next frame, which is why one more Update comes before
    // OnDisable and OnDestroy.
    Destroy(go);
    Step();
    EXPECT_THAT(events, ::testing::ElementsAre("r:Start", "r:Update", "r:Update", "r:OnDisable", "r:OnEnable",
                                               "r:Update", "r:OnDisable", "r:OnDestroy"));
}

TEST_F(ObjectTest, InactiveObjectsWakeWhenActivated) {
    std::vector<std::string> events;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    // Under an inactive parent Awake is held back, so unlike in the test above the list can be
    // attached in time to catch it.
    auto* r = child->AddComponent<Recorder>();
    r->events = &events;
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_TRUE(events.empty());
    // The child wakes inside this call; no Step is needed.
    parent->SetActive(true);
    EXPECT_THAT(events, ::testing::ElementsAre("r:Awake", "r:OnEnable"));
    // The list is a local that dies before the fixture does, and the component is still alive, so
    // its later callbacks must not write there.
    r->events = nullptr;
}

TEST_F(ObjectTest, LookupsHonourActiveFlag) {
    GameObject* car = GameObject::Create("Car");
    car->tag = "Car";
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform().SetParent(&car->transform());
    auto* other = wheel->AddComponent<Other>();
    EXPECT_EQ(engine->Find("Car"), car);
    EXPECT_EQ(engine->Find("Car/Wheel"), wheel);
    EXPECT_EQ(engine->FindWithTag("Car"), car);
    EXPECT_EQ(engine->FindObjectOfType<Other>(), other);
    EXPECT_EQ(car->GetComponentInChildren<Other>(), other);
    EXPECT_EQ(wheel->GetComponentInParent<Other>(), other);
    // From here the plain searches skip the wheel, while passing true includes inactive objects.
    wheel->SetActive(false);
    EXPECT_EQ(engine->Find("Wheel"), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<Other>(true), other);
    EXPECT_EQ(car->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(car->GetComponentInChildren<Other>(true), other);
    EXPECT_EQ(car->GetComponentsInChildren<Other>(true).size(), 1u);
    // The object becomes active again with its component switched off, so what is tested now is
    // the component's own flag.
    other->SetEnabled(false);
    wheel->SetActive(true);
    EXPECT_EQ(engine->FindObjectOfType<Other>(), nullptr) << "disabled components are not found";
}

struct SearchedBase : Component {};
struct SearchedDerived : SearchedBase {};

// A search answers "none" at once when nothing attached can be of the kind asked; it must never say so
// while one is attached, even one no search has met yet (inactive, of a class seen only now).
TEST_F(ObjectTest, SceneSearchesFindEveryKindAttachedAndNothingOnceItIsGone) {
    // Searching before a component of this kind exists gives the engine the chance to settle on
    // "none", an answer the attachment below must overturn.
    EXPECT_TRUE(engine->FindObjectsOfType<SearchedBase>(true).empty());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // The class attached is the derived one, while the searches ask for its base.
    auto* derived = hidden->AddComponent<SearchedDerived>();
    EXPECT_EQ(engine->FindObjectOfType<SearchedBase>(), nullptr);
    EXPECT_THAT(engine->FindObjectsOfType<SearchedBase>(true), ::testing::ElementsAre(static_cast<SearchedBase*>(derived)));
    DestroyImmediate(hidden);
    EXPECT_TRUE(engine->FindObjectsOfType<SearchedBase>(true).empty());
    // The kind had just gone back to "none", so attaching one again must make it findable, without
    // a Step in between.
    auto* again = GameObject::Create("Again")->AddComponent<SearchedDerived>();
    EXPECT_EQ(engine->FindObjectOfType<SearchedBase>(), again);
}

TEST_F(ObjectTest, ReparentingKeepsOrResetsWorldPose) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 5, 1});
    parent->transform().SetRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c");
    child->transform().SetPosition({12, 5, 0});

    // Passing true keeps the world pose, so the local values must cancel the parent's: a turn of
    // -90 degrees and a scale of 0.5, which gives the world scale 2 * 0.5 = 1.
    child->transform().SetParent(&parent->transform(), true);
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_NEAR(child->transform().rotation(), 0, 1e-4);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-4);
    Vector3 local = child->transform().localPosition();
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, -1, 1e-4);  // 2 to the right of a parent turned 90 degrees, halved by its scale

    child->transform().SetParent(nullptr, false);
    EXPECT_NEAR(child->transform().position().y, -1, 1e-4) << "the local pose became the world pose";
    // The local position (0, -1) is kept. The parent scales it to (0, -2), turns it by 90 degrees
    // to (2, 0) and moves it by (10, 5), which lands on (12, 5).
    child->transform().SetParent(&parent->transform(), false);
    Vector2 w = child->transform().TransformPoint({0, 0});
    EXPECT_NEAR(w.x, 12, 1e-4);
    EXPECT_NEAR(w.y, 5, 1e-4);
}

TEST_F(ObjectTest, PersistentObjectsSurviveSceneLoads) {
    std::vector<std::string> loaded;
    // The loader captures a local by reference, so it must not be called once this test body has
    // returned.
    engine->SetSceneLoader([&](const std::string& name) {
        loaded.push_back(name);
        // Stands in for the scene's content; it shows below that each load removes what the
        // previous one created.
        GameObject::Create("from " + name);
        return true;
    });
    GameObject* manager = GameObject::Create("_GameManager");
    DontDestroyOnLoad(manager);
    GameObject* child = GameObject::Create("child of manager");
    // The child is not marked itself; it survives because its parent does.
    child->transform().SetParent(&manager->transform());
    Ref<GameObject> sceneObject = GameObject::Create("scene object");
    engine->LoadScene("GameScene");
    EXPECT_TRUE(sceneObject) << "the switch waits for the end of the frame";
    Step();
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(engine->Find("_GameManager"), manager);
    EXPECT_EQ(engine->Find("child of manager"), child);
    EXPECT_NE(engine->Find("from GameScene"), nullptr);
    EXPECT_EQ(engine->ActiveSceneName(), "GameScene");
    engine->LoadScene("CarSelection");
    Step();
    EXPECT_EQ(engine->Find("from GameScene"), nullptr);
    EXPECT_THAT(loaded, ::testing::ElementsAre("GameScene", "CarSelection"));
}

TEST_F(ObjectTest, ReissueMakesOldReferencesMissing) {
    GameObject* go = GameObject::Create("pooled");
    auto* c = go->AddComponent<Other>();
    Ref<GameObject> before = go;
    Ref<Other> beforeC = c;
    go->SetActive(false);
    // The object and its components stay at the same addresses, but references taken earlier go
    // missing as if it had been destroyed. A pooled object can thus be handed out again without
    // its former users still reaching it.
    engine->Reissue(*go);
    EXPECT_FALSE(before);
    EXPECT_FALSE(beforeC);
    // A reference taken after the reissue works as usual.
    EXPECT_EQ(Ref<GameObject>(go).Get(), go);
    EXPECT_EQ(go->GetComponent<Other>(), c);
}

struct Notices : Component {
    int pauses = 0, quits = 0, lowMemory = 0;
    // Counts pauses and leaves resumes out.
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationLowMemory() override { ++lowMemory; }
};

TEST_F(ObjectTest, ApplicationNoticesReachActiveComponents) {
    auto* on = GameObject::Create("on")->AddComponent<Notices>();
    GameObject* offObject = GameObject::Create("off");
    auto* off = offObject->AddComponent<Notices>();
    offObject->SetActive(false);
    engine->NotifyApplicationPause(true);
    engine->NotifyApplicationLowMemory();
    engine->NotifyApplicationQuit();
    // The second notice is deliberate: components must hear of quitting once, however often the
    // engine is told.
    engine->NotifyApplicationQuit();
    EXPECT_EQ(on->pauses, 1);
    EXPECT_EQ(on->lowMemory, 1);
    EXPECT_EQ(on->quits, 1) << "quit is told once";
    EXPECT_EQ(off->pauses, 0);
}

}  // namespace

namespace {

// Destroys its own object from inside the wake-up, while the engine is still walking the tree that
// it belongs to.
struct SelfDestroyer : Component {
    void Awake() override { DestroyImmediate(gameObject()); }
};

TEST_F(ObjectTest, AnObjectDestroyingItselfWhileWakingIsSafe) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    // The parent is inactive, so Awake does not run here but in the SetActive call below. The
    // second component on the child is still waiting to wake when its object disappears.
    child->AddComponent<SelfDestroyer>();
    child->AddComponent<Other>();
    GameObject* sibling = GameObject::Create("sibling");
    sibling->transform().SetParent(&parent->transform());
    auto* survivor = sibling->AddComponent<Other>();
    parent->SetActive(true);  // wakes the child, which destroys itself mid-way
    EXPECT_EQ(engine->Find("child"), nullptr);
    EXPECT_TRUE(survivor->isActiveAndEnabled()) << "the rest of the tree still wakes";
}

}  // namespace
