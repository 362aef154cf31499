/*
 * Checks how changes of the connection status reach the rest of the game, and how a component
 * prepares a named spawn pool. A scripted checker feeds statuses to the connection manager, and
 * the outcome is read from the recorded analytics events and the ad manager's counter. The pool
 * test puts the component on an object, steps a frame so that it starts, and then looks the pool
 * up by name.
 */
#include "engine/pool/Pools.h"
#include "game/core/CheckPool.h"
#include "game/services/ConnectionManager.h"
#include "game/services/AdmobManager.h"
#include "tests/game/startup/GameTest.h"

using namespace velmora;
using velmora_test::GameTest;

namespace {

class ConnectionTest : public GameTest {
protected:
    // Runs before the test body first asks for the ConnectionManager, so the manager starts with
    // this checker. The member initializer below has already built it by then.
    ConnectionTest() { Connectivity::Install(checker); }
    std::shared_ptr<ScriptedConnectivity> checker = std::make_shared<ScriptedConnectivity>();
};

TEST_F(ConnectionTest, ComingBackFromNoConnectionRestartsTheAdsAndIsReported) {
    ConnectionManager* m = ConnectionManager::Instance();
    EXPECT_TRUE(checker->started);
    checker->Set(ConnectionStatus::Connected);  // from the pending check: nothing to report
    EXPECT_TRUE(m->IsOnline());
    EXPECT_EQ(recorder->Count("Connection_OfflineToOnline"), 0);

    checker->Set(ConnectionStatus::NoDNSConnection);
    EXPECT_FALSE(m->IsOnline());
    checker->Set(ConnectionStatus::Connected);
    EXPECT_EQ(recorder->Count("Connection_OfflineToOnline"), 1);
    // The total is 1 after two arrivals at Connected, so the first one, from the pending check,
    // did not start the ads.
    EXPECT_EQ(AdmobManager::Instance()->initializeCount, 1);

    checker->Set(ConnectionStatus::WalledGarden);
    checker->Set(ConnectionStatus::Connected);
    EXPECT_EQ(recorder->Count("Connection_OfflineToOnline"), 1) << "only from no connection";
}

TEST_F(ConnectionTest, TheStatusIsReportedEveryLogPeriod) {
    ConnectionManager* m = ConnectionManager::Instance();
    m->logPeriod = 60;
    checker->Set(ConnectionStatus::WalledGarden);
    StepSeconds(59);
    EXPECT_TRUE(m->IsReady());
    EXPECT_EQ(recorder->Count("ConnectionStatus"), 0);
    // Brings the time to 61 s, just past the first period; the 60 s step further down reaches 121
    // s and passes the second mark at 120.
    StepSeconds(2);
    ASSERT_EQ(recorder->Count("ConnectionStatus"), 1);
    EXPECT_EQ(recorder->Find("ConnectionStatus")->parameters.at("ConnectionState").ToString(), "WalledGarden");
    StepSeconds(60);
    EXPECT_EQ(recorder->Count("ConnectionStatus"), 2);
}

TEST_F(ConnectionTest, TheShippedCheckerAssumesAConnection) {
    Connectivity::Install(nullptr);
    EXPECT_TRUE(ConnectionManager::Instance()->IsOnline());
}

using CheckPoolTest = GameTest;

TEST_F(CheckPoolTest, MakesTheNamedPoolOnceAndKeepsItAcrossScenes) {
    auto* first = engine::GameObject::Create("Check")->AddComponent<CheckPool>();
    first->PoolName = "Pool_Test";
    first->Prefab = engine::Prefab::FromText(R"({"name":"Piece"})", "test");
    first->MinPoolSize = 3;
    first->MaxPoolSize = 4;
    Step();
    engine::Pool* pool = engine::Pools::Get().Find("Pool_Test");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->WaitingCount(), 3) << "prepared at start";
    EXPECT_TRUE(pool->settings().persistent);
    EXPECT_TRUE(pool->settings().cull);
    EXPECT_FALSE(pool->settings().limit) << "keeps spawning past the maximum";
    EXPECT_EQ(pool->settings().blockSize, 5);

    auto* second = engine::GameObject::Create("Again")->AddComponent<CheckPool>();
    second->PoolName = "Pool_Test";
    second->MinPoolSize = 10;
    Step();
    EXPECT_EQ(engine::Pools::Get().Find("Pool_Test"), pool) << "an existing pool is kept";
    // Six spawns exceed both the 3 prepared pieces and the maximum of 4, so the pool has to make
    // new ones.
    for (int i = 0; i < 6; ++i) EXPECT_NE(engine::Pools::Get().Spawn("Pool_Test"), nullptr);
}

}  // namespace
