/*
 * Launches the coins of a spray from a coroutine: Spray sends them off through FlyOne, pausing
 * where PausesAfter says so, and each coin's tween reports its arrival to a counter kept for that
 * spray. The caller's callback waits for that counter and not for the coroutine's end, as coins
 * may still be in the air when the last one has left.
 */
#include "game/core/tweens/CoinAnimationUI.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"

#include <memory>

namespace velmora {

void CoinAnimationUI::Fields(engine::FieldTable<CoinAnimationUI>& t) {
    t.Add("animatableCoinCount", &CoinAnimationUI::animatableCoinCount)
        .Add("flyDuration", &CoinAnimationUI::flyDuration)
        .Add("mod", &CoinAnimationUI::mod)
        .Add("randomMax", &CoinAnimationUI::randomMax)
        .Add("randomMin", &CoinAnimationUI::randomMin)
        .Add("totalDuration", &CoinAnimationUI::totalDuration);
}

CoinAnimationUI* CoinAnimationUI::Find() {
    if (!GameManager::IsManagerActive()) return nullptr;
    return GameManager::Instance()->gameObject()->GetComponent<CoinAnimationUI>();
}

// With mod 2 the indices 0, 2, 4 pause, so coin 0 leaves alone, then 1 and 2 together. Zero needs
// its own branch because a remainder by zero is undefined.
bool CoinAnimationUI::PausesAfter(int coinIndex) const {
    if (mod == 0) return coinIndex == 0;
    return coinIndex % mod == 0;
}

void CoinAnimationUI::StartCoinAnimation(int /*coinAmount*/, engine::Vector3 startPosition, engine::Vector3 endPosition,
                                         std::function<void()> onCompleteCallback) {
    // With no coins nothing would arrive to run the callback, so it runs here.
    if (animatableCoinCount <= 0) {
        if (onCompleteCallback) onCompleteCallback();
        return;
    }
    StartRoutine(Spray(startPosition, endPosition, std::move(onCompleteCallback)));
}

engine::Routine CoinAnimationUI::Spray(engine::Vector3 start, engine::Vector3 end, std::function<void()> onComplete) {
    // Counted per spray, so two sprays at once each run their own callback.
    auto completeCount = std::make_shared<int>(0);
    const int total = animatableCoinCount;
    auto arrived = [completeCount, total, onComplete] {
        if (++*completeCount == total && onComplete) onComplete();
    };
    // By default 1/30 s; mod 2 makes 15 such pauses for 30 coins, about half of totalDuration.
    const float wait = totalDuration / float(total);
    for (int i = 0; i < total; ++i) {
        FlyOne(start, end, arrived);
        if (PausesAfter(i)) co_await engine::Wait::Seconds(wait);
    }
}

void CoinAnimationUI::FlyOne(engine::Vector3 start, engine::Vector3 end, const std::function<void()>& arrived) {
    engine::GameObject* coin = CorvaneUtilities::CreateUIPrefab(PREFAB_COIN_FOR_ANIMATION);
    if (!coin) return;
    coin->transform().SetPosition(start);
    coin->transform().SetLocalScale(engine::Vector3::one());
    const float r1 = engine::Random::Range(randomMin, randomMax);
    const float r2 = engine::Random::Range(randomMin, randomMax);
    // Each axis has its own divisor, which pulls the bend off the straight line: from x 100 to
    // 300, a divisor of 2 gives 200 and 1.25 gives 260.
    engine::Vector3 bend{start.x + (end.x - start.x) / r1, start.y + (end.y - start.y) / r2, end.z};
    engine::Ref<engine::GameObject> flying(coin);
    engine::Tweens::Path(coin->transform(), {bend, end}, flyDuration, engine::PathMode::TopDown2D, 10)
        .OnComplete([flying, arrived] {
            arrived();
            if (engine::GameObject* c = flying.Get()) engine::Destroy(c);
        });
}

}  // namespace velmora
