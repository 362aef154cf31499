/*
 * Exercises object pools: spawning, despawning, growth, limits, culling and scene changes. Copies
 * are made from two small prefabs, a Coin that counts its wakings and a Bar whose references point
 * into itself. The central rule is that a despawned copy is kept and reused under new ids: plain
 * pointers to it stay usable, while a Ref held from outside reads as missing. Most tests create a
 * pool from CoinSettings, spawn and despawn, then compare the counts of spawned and waiting
 * copies.
 */
#include "engine/pool/Pools.h"
#include "tests/engine/assets/AssetsFixture.h"

using namespace engine;
using velmora_test::AssetsTest;

namespace {

struct Coin : Component {
    // The prefab sets 3, so reading 3 instead of this default shows that the document was applied.
    int value = 1;
    // Left out of Fields, so no document sets it; it counts the calls to Awake and tells a fresh
    // copy from a reused one.
    int awakes = 0;
    static void Fields(FieldTable<Coin>& t) { t.Add("value", &Coin::value); }
    void Awake() override { ++awakes; }
};

// A bar whose own parts it points at: its label child, itself, and a list of them.
struct Bar : Component {
    Ref<Coin> label;
    std::vector<Ref<Component>> parts;
    // Absent from the prefab; a test points it at an object that is not part of the copy.
    Ref<GameObject> outside;
    static void Fields(FieldTable<Bar>& t) {
        t.Add("label", &Bar::label).Add("parts", &Bar::parts).Add("outside", &Bar::outside);
    }
};

class PoolTest : public AssetsTest {
protected:
    PoolTest() {
        // The names given here are the "type" strings in the two prefabs, so they must match, and
        // they are registered before a prefab is loaded.
        ComponentTypes::Register<Coin>("Coin");
        ComponentTypes::Register<Bar>("Bar");
        // "@Label:Coin" means the Coin on the child named Label; "@:Bar", with no name, means the
        // Bar on the object itself.
        Write("Prefabs/Bar.json", R"({ "name": "Bar", "components": [ { "type": "Bar", "label": "@Label:Coin",
            "parts": ["@Label:Coin", "@:Bar"] } ],
            "children": [ { "name": "Label", "components": [ { "type": "Coin" } ] } ] })");
        Write("Prefabs/Coin.json", R"({ "name": "Coin", "components": [ { "type": "Coin", "value": 3 } ] })");
    }
    // Two copies are made in advance. The maximum of 4 has no effect until a test turns on limit
    // or cull.
    PoolSettings CoinSettings() {
        PoolSettings s;
        s.prefab = Resources::Load<Prefab>("Prefabs/Coin");
        s.minSize = 2;
        s.maxSize = 4;
        return s;
    }
    // The argument brings in inactive objects too, so copies waiting in a pool are counted.
    int CopiesInScene() { return int(engine->FindObjectsOfType<Coin>(true).size()); }
};

TEST_F(PoolTest, ReuseGivesNewIdsSoOldReferencesReadAsMissing) {
    Pools& pools = Pools::Get();
    pools.Create("CoinPool", CoinSettings());
    EXPECT_EQ(CopiesInScene(), 2) << "preloaded";
    GameObject* parent = GameObject::Create("slot");
    GameObject* coin = pools.Spawn("CoinPool", &parent->transform(), {1, 2, 0});
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_EQ(coin->transform().parent(), &parent->transform());
    EXPECT_EQ(coin->GetComponent<Coin>()->value, 3);
    Ref<GameObject> old = coin;
    Ref<Coin> oldCoin = coin->GetComponent<Coin>();
    pools.Despawn(coin);
    pools.Despawn(coin);  // twice: no harm
    // The copy itself still exists; it is the new id that makes the old reference miss. The raw
    // pointer therefore stays good for the comparison below.
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldCoin);
    GameObject* again = pools.Spawn("CoinPool");
    EXPECT_EQ(again, coin) << "the same copy came back";
    // The waiting copies were not woken when preloaded, and a second spawn does not wake the copy
    // again.
    EXPECT_EQ(again->GetComponent<Coin>()->awakes, 1) << "woken once, on its first spawn";
}

TEST_F(PoolTest, ACopysReferencesToItsOwnPartsSurviveItsReuse) {
    PoolSettings settings;
    settings.prefab = Resources::Load<Prefab>("Prefabs/Bar");
    ASSERT_TRUE(settings.prefab);
    Pools& pools = Pools::Get();
    pools.Create("BarPool", settings);
    GameObject* stranger = GameObject::Create("stranger");
    Bar* bar = pools.Spawn("BarPool")->GetComponent<Bar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->label);
    bar->outside = stranger;
    // Refers to the same Coin as the copy's own label, but is held outside the copy. After the
    // despawn this one must read as missing while the label must still resolve.
    Ref<Coin> heldFromOutside = bar->label;
    pools.Despawn(bar->gameObject());
    EXPECT_FALSE(heldFromOutside) << "an outside reference into the copy dies with the despawn";
    // Being the same copy is what makes the checks below meaningful; a newly made one would have
    // fresh references anyway. The raw pointer can be used here because despawning keeps the
    // object.
    ASSERT_EQ(pools.Spawn("BarPool")->GetComponent<Bar>(), bar);
    ASSERT_TRUE(bar->label) << "the copy's own child is still its label";
    EXPECT_EQ(bar->label->gameObject()->name, "Label");
    ASSERT_EQ(bar->parts.size(), 2u);
    EXPECT_EQ(bar->parts[0].Get(), bar->label.Get());
    EXPECT_EQ(bar->parts[1].Get(), bar);
    EXPECT_EQ(bar->outside.Get(), stranger) << "references out of the copy are left alone";
}

TEST_F(PoolTest, GrowsInBlocksAndHonoursTheLimitChoice) {
    struct Case {
        bool limit;
        int spawnedAfterTen;
    };
    // Both passes use the same pool name, and the counts expected of the second start again from
    // the two preloaded copies.
    for (Case c : {Case{false, 10}, Case{true, 4}}) {
        PoolSettings s = CoinSettings();
        s.limit = c.limit;
        Pool& pool = Pools::Get().Create("CoinPool", s);
        int made = 0;
        // Spawn returns null once the limit is reached, so made counts the successes. Without a
        // limit the pool grows 2, 7, 12 to serve ten. With one, the third spawn still adds a whole
        // block, making 7, but just four may be out at once, which leaves three waiting.
        for (int i = 0; i < 10; ++i) made += pool.Spawn() ? 1 : 0;
        EXPECT_EQ(made, c.spawnedAfterTen) << c.limit;
        EXPECT_EQ(pool.SpawnedCount() + pool.WaitingCount(), c.limit ? 7 : 12) << "blocks of 5 after the 2 preloaded";
    }
}

TEST_F(PoolTest, CullsWaitingCopiesBeyondTheMaximum) {
    PoolSettings s = CoinSettings();
    s.cull = true;
    Pool& pool = Pools::Get().Create("CoinPool", s);
    std::vector<GameObject*> live;
    // Eight spawns take the pool to 2 + 5 + 5 = 12 copies, and all of them are waiting after the
    // despawns.
    for (int i = 0; i < 8; ++i) live.push_back(pool.Spawn());
    for (GameObject* g : live) pool.Despawn(*g);
    // The surplus goes during an engine step, not in Despawn; it must stop at maxSize, 4.
    Step();
    EXPECT_EQ(pool.WaitingCount(), 4);
}

TEST_F(PoolTest, PersistentPoolsSurviveSceneLoadsAndOthersGo) {
    // A loader that accepts any name, so a scene change can run without a scene document.
    engine->SetSceneLoader([](const std::string&) { return true; });
    PoolSettings kept = CoinSettings();
    kept.persistent = true;
    Pools::Get().Create("Kept", kept);
    Pools::Get().Create("Scene", CoinSettings());
    GameObject* spawned = Pools::Get().Spawn("Kept");
    ASSERT_NE(spawned, nullptr);
    Ref<GameObject> spawnedRef = spawned;
    engine->LoadScene("Next");
    // LoadScene is a request; the change is carried out by the step.
    Step();
    EXPECT_NE(Pools::Get().Find("Kept"), nullptr);
    EXPECT_EQ(Pools::Get().Find("Scene"), nullptr);
    EXPECT_FALSE(spawnedRef) << "a spawned copy lives in the scene";
    // The pool must be usable as well as present, although the copy spawned from it went with the
    // old scene.
    EXPECT_NE(Pools::Get().Spawn("Kept"), nullptr);
}

TEST_F(PoolTest, StrangersAndMissingPoolsAreReported) {
    GameObject* stranger = GameObject::Create("stranger");
    Ref<GameObject> ref = stranger;
    Pools::Get().Despawn(stranger);
    Step();
    // An object that belongs to no pool is destroyed instead of kept, so its reference reads as
    // missing after the step.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("'stranger' belongs to no pool"));
    EXPECT_EQ(Pools::Get().Spawn("NoSuchPool"), nullptr);
    EXPECT_TRUE(log.Contains("No pool named 'NoSuchPool'"));
    // Creating a pool without a prefab succeeds; it is Spawn that answers null and logs.
    Pool& empty = Pools::Get().Create("Empty", PoolSettings{});
    EXPECT_EQ(empty.Spawn(), nullptr);
    EXPECT_TRUE(log.Contains("Pool 'Empty' has no template"));
}

TEST_F(PoolTest, DespawnAllReturnsEveryLiveCopy) {
    Pool& pool = Pools::Get().Create("CoinPool", CoinSettings());
    for (int i = 0; i < 3; ++i) pool.Spawn();
    Pools::Get().DespawnAll("CoinPool");
    EXPECT_EQ(pool.SpawnedCount(), 0);
    // Three spawns need one block beyond the two preloaded, so all 2 + 5 = 7 copies are waiting
    // again.
    EXPECT_EQ(pool.WaitingCount(), 7);
}

}  // namespace

// A holder that hands its pooled child back while it is being destroyed, as a parent that owns a padlock
// or a marker does: the copy must come back whole and be spawnable again.
struct HandsBackOnDestroy : Component {
    // A Ref and not a pointer, so Get answers null if the child has gone by the time the holder is
    // destroyed.
    Ref<GameObject> child;
    void OnDestroy() override {
        if (GameObject* c = child.Get()) Pools::Get().Despawn(c);
    }
};

TEST_F(PoolTest, ACopyHandedBackDuringItsParentsDestructionSpawnsAgain) {
    // Deferred and immediate destruction are both tried, since the copy is handed back at a
    // different moment in each.
    for (bool immediate : {false, true}) {
        Pools& pools = Pools::Get();
        pools.Create("CoinPool", CoinSettings());
        GameObject* parent = GameObject::Create("holder");
        // Spawned as the holder's child, so destroying the holder would take the copy with it if
        // the hand-back did not get it out first.
        GameObject* coin = pools.Spawn("CoinPool", &parent->transform());
        ASSERT_NE(coin, nullptr);
        parent->AddComponent<HandsBackOnDestroy>()->child = coin;
        if (immediate) DestroyImmediate(parent);
        else Destroy(parent);
        Step();
        // One preloaded copy was still waiting and the other came back from the holder, so four
        // spawns use up both and then reach a new block. A damaged copy is thus met whichever
        // order they are handed out in.
        for (int i = 0; i < 4; ++i) {
            GameObject* again = pools.Spawn("CoinPool");
            ASSERT_NE(again, nullptr) << (immediate ? "immediate" : "deferred") << " spawn " << i;
            EXPECT_EQ(again->GetComponent<Coin>()->value, 3);
        }
        pools.DespawnAll("CoinPool");
    }
}
