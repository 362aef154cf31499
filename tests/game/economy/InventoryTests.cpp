// Coins and fuel: the clamp, what is stored, and when subscribers hear of a change.
#include "game/economy/InventoryManager.h"
#include "tests/support/EngineTest.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"

#include <climits>

namespace {

using engine::SecurePrefs;
using namespace velmora;
using Type = InventoryItemType;

// One notification as a subscriber heard it. The new value comes before the old one, as in
// InventoryRefreshed, so {Coin, 0, 30} is a fall from 30 to 0. Comparing whole lists of these also
// catches an extra or a missing event.
struct Change {
    Type type;
    int value, oldValue;
    bool operator==(const Change&) const = default;
};

// Prints the old value first, so that the arrow reads in the direction of the change.
void PrintTo(const Change& c, std::ostream* out) { *out << int(c.type) << ": " << c.oldValue << " -> " << c.value; }

struct Listener : engine::Component, IInventorySubscriber {
    std::vector<Change> heard;
    void Subscribe() override { InventoryManager::Instance()->AddDelegate(this); }
    void CancelSubscribe() override { InventoryManager::Instance()->RemoveDelegate(this); }
    void InventoryRefreshed(Type type, int value, int oldValue) override { heard.push_back({type, value, oldValue}); }
};

class InventoryTest : public velmora_test::EngineTest {
protected:
    // The preferences have to be open before an item is made, because an item takes its first
    // value from storage.
    void SetUp() override { ASSERT_TRUE(engine::Prefs::Open(dataDir.path())); }
    void TearDown() override { engine::Prefs::Close(); }

    // As start-up does: the two items with their caps, then the manager starts and is ready.
    InventoryManager* Start(int coins = 0, int fuel = 0) {
        InventoryManager* m = InventoryManager::Instance();
        m->AddInventoryItem(InventoryItem(Type::Coin, 999999));
        m->AddInventoryItem(InventoryItem(Type::Fuel, 25));
        // The amounts are set before the listener subscribes, so heard() starts empty in each test
        // that uses Start.
        m->GetIntentoryItem(Type::Coin)->SetValue(coins);
        m->GetIntentoryItem(Type::Fuel)->SetValue(fuel);
        Step();
        listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
        listener->Subscribe();
        return m;
    }
    std::vector<Change>& heard() { return listener->heard; }
    Listener* listener = nullptr;
};

TEST_F(InventoryTest, AnItemStaysBetweenZeroAndItsCap) {
    InventoryItem fuel(Type::Fuel, 25);
    EXPECT_EQ(fuel.PrefKey, "Inventory_Fuel");
    EXPECT_EQ(fuel.Value(), 0) << "nothing stored";
    // Each pair is the value given and the value kept. The neighbours 25 and 26 pin the cap, and
    // the two int limits pin the clamp at its extremes.
    const std::pair<int, int> cases[] = {{-5, 0}, {10, 10}, {25, 25}, {26, 25}, {INT_MAX, 25}, {INT_MIN, 0}};
    for (auto [given, kept] : cases) {
        fuel.SetValue(given);
        EXPECT_EQ(fuel.Value(), kept) << given;
    }
    fuel.SetValue(20);
    // 20 + INT_MAX does not fit in an int, so a plain addition followed by the clamp would go
    // wrong here.
    fuel.IncreaseValue(INT_MAX);
    EXPECT_EQ(fuel.Value(), 25) << "no wrap-around";
    fuel.DecreaseValue(INT_MAX);
    EXPECT_EQ(fuel.Value(), 0);
    // A raised cap only makes room; the filling after it takes the amount to 40.
    fuel.SetMaxValue(40);
    fuel.FullInventoryItem();
    EXPECT_EQ(fuel.Value(), 40);
    fuel.SetMaxValue(10);
    EXPECT_EQ(fuel.Value(), 10) << "a lowered cap cuts the amount";
}

TEST_F(InventoryTest, StoredAmountsAreReadThroughTheClamp) {
    // Both stored amounts are out of range: 40 is above the fuel cap and reads as 25, and -3 reads
    // as 0.
    SecurePrefs::SetInt("Inventory_Fuel", 40);
    SecurePrefs::SetInt("Inventory_Coin", -3);
    EXPECT_EQ(InventoryItem(Type::Fuel, 25).Value(), 25);
    EXPECT_EQ(InventoryItem(Type::Coin, 999999).Value(), 0);
    EXPECT_EQ(InventoryItem(Type::Coin, 999999).PrefKey, "Inventory_Coin");
}

TEST_F(InventoryTest, EventsComeOnlyWhenTheAmountChanges) {
    InventoryManager* m = Start(30, 25);
    // None of these three calls moves the amount once the clamp is applied, so no event may be
    // raised.
    m->IncreaseInventoryItem(Type::Coin, 0);
    m->DecreaseInventoryItem(Type::Coin, 0);
    m->IncreaseInventoryItem(Type::Fuel, 5);  // already full
    EXPECT_TRUE(heard().empty());
    // Taking 50 from 30 stops at 0, and the event carries that 0 and not -20.
    m->DecreaseInventoryItem(Type::Coin, 50);
    EXPECT_EQ(heard(), (std::vector<Change>{{Type::Coin, 0, 30}}));
    m->DecreaseInventoryItem(Type::Coin, 1);
    EXPECT_EQ(heard().size(), 1u) << "nothing left to take";
    // The sign turns each call round: adding -10 takes 25 to 15, and spending -4 takes 15 to 19.
    m->IncreaseInventoryItem(Type::Fuel, -10);
    m->DecreaseInventoryItem(Type::Fuel, -4);  // a negative spend earns
    EXPECT_EQ(heard().at(1), (Change{Type::Fuel, 15, 25}));
    EXPECT_EQ(heard().at(2), (Change{Type::Fuel, 19, 15}));
    EXPECT_EQ(m->GetInventoryItem(Type::Fuel), 19);
}

TEST_F(InventoryTest, EarningAtTheCoinCapRaisesNothing) {
    InventoryManager* m = Start(999999);
    m->IncreaseInventoryItem(Type::Coin, 100);
    EXPECT_EQ(m->GetInventoryItem(Type::Coin), 999999);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(m->CheckInventoryItem(Type::Coin, 999999));
    // The check asks whether at least this much is held, so the exact amount passes and one more
    // fails.
    EXPECT_FALSE(m->CheckInventoryItem(Type::Coin, 1000000));
}

TEST_F(InventoryTest, FillingAlwaysRaisesAndMayReplaceTheCap) {
    InventoryManager* m = Start(0, 25);
    // With -1 the cap stays as it is. Unlike an increase, filling raises an event even for 25 to
    // 25.
    m->FullInventoryItem(Type::Fuel, -1);
    EXPECT_EQ(heard(), (std::vector<Change>{{Type::Fuel, 25, 25}})) << "raised although already full";
    m->FullInventoryItem(Type::Fuel, 40);
    EXPECT_EQ(m->GetIntentoryItem(Type::Fuel)->MaxValue(), 40);
    EXPECT_EQ(heard().back(), (Change{Type::Fuel, 40, 25}));
    // The lower cap cuts the amount from 40 to 20, yet the event still reports the 40 held before
    // the cut.
    m->FullInventoryItem(Type::Fuel, 20);  // a smaller car's tank
    EXPECT_EQ(heard().back(), (Change{Type::Fuel, 20, 40}));
    EXPECT_EQ(m->GetIntentoryItem(Type::Coin)->MaxValue(), 999999);
}

TEST_F(InventoryTest, SubscribersInOrderAndNoneTwice) {
    InventoryManager* m = Start();
    auto* second = engine::GameObject::Create("second")->AddComponent<Listener>();
    second->Subscribe();
    // The listener is already subscribed, so this second call and the null below must add nothing;
    // otherwise heard() would hold two changes after one increase.
    listener->Subscribe();
    m->AddDelegate(nullptr);
    m->IncreaseInventoryItem(Type::Coin, 5);
    EXPECT_EQ(heard().size(), 1u);
    EXPECT_EQ(second->heard.size(), 1u);
    m->RemoveDelegate(second);
    m->IncreaseInventoryItem(Type::Coin, 5);
    EXPECT_EQ(second->heard.size(), 1u);
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(InventoryTest, AmountsAreStoredOnlyOnceReady) {
    // The Start helper is not used, because its step would make the manager ready before the first
    // pause.
    InventoryManager* m = InventoryManager::Instance();
    m->AddInventoryItem(InventoryItem(Type::Coin, 999999));
    m->IncreaseInventoryItem(Type::Coin, 70);
    engine->NotifyApplicationPause(true);
    EXPECT_FALSE(SecurePrefs::HasKey("Inventory_Coin")) << "not ready yet";
    Step();
    ASSERT_TRUE(m->IsReady());
    engine->NotifyApplicationPause(true);
    EXPECT_EQ(SecurePrefs::GetInt("Inventory_Coin"), 70);
    // Closing and opening again makes the value come from the file and not from memory.
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(dataDir.path()));
    EXPECT_EQ(InventoryItem(Type::Coin, 999999).Value(), 70) << "written to disk";
}

TEST_F(InventoryTest, AnItemNeverAddedIsLoggedNotFatal) {
    InventoryManager* m = InventoryManager::Instance();
    m->AddInventoryItem(InventoryItem(Type::Coin, 10));
    // A second item of the same type is refused with an error, so its cap of 50 does not replace
    // the 10.
    m->AddInventoryItem(InventoryItem(Type::Coin, 50));
    EXPECT_TRUE(log.Contains("InventoryManager :: AddInventoryItem :: Coin", engine::LogLevel::Error));
    EXPECT_EQ(m->GetIntentoryItem(Type::Coin)->MaxValue(), 10) << "the first stays";
    EXPECT_EQ(m->GetInventoryItem(Type::Fuel), 0);
    EXPECT_EQ(m->GetIntentoryItem(Type::Fuel), nullptr);
    // Without an item these calls have nothing to change; they log the error and return.
    m->IncreaseInventoryItem(Type::Fuel, 5);
    m->FullInventoryItem(Type::Fuel);
    EXPECT_TRUE(log.Contains("InventoryManager :: no inventory item Fuel", engine::LogLevel::Error));
}

}  // namespace
