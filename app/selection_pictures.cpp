// selection_pictures: plays the way from the garage to a level and back headless by a fixed script, and
// saves a picture of each screen: the game-mode pop-up, the road map, level 1 driven by the autoplayer (a
// fuel booster bought on the way) to its result, the road map again with level 1's stars and level 2 open, the map pages, a map
// bought, the achievements screen, where buying it completed a task whose coins are collected, and the daily
// bonus offered and claimed in the garage (with a backend answer put in).
//   build/release/app/selection_pictures OUTPUT_DIR [WIDTH HEIGHT]   (default: half the phone size)
#include "app/PictureRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLinks.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/DailyBonusButtonUI.h"
#include "game/economy/DailyBonusPopUp.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/AchievementsUI.h"
#include "game/economy/FreeShopPopUp.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/level/GameTargetController.h"
#include "game/level/LevelManager.h"
#include "game/ui/achievements/AchievementRowUI.h"
#include "game/ui/achievements/AchievementsPopUp.h"
#include "game/ui/results/LevelResultPopUpBase.h"
#include "game/startup/GameSetup.h"
#include "game/ui/boosters/BoosterButtonUI.h"
#include "game/ui/boosters/BoosterMainUI.h"
#include "game/ui/boosters/BoosterPopUp.h"
#include "game/ui/selection/BackToCarSelectionUI.h"
#include "game/ui/selection/LevelButtonUI.h"
#include "game/ui/selection/LevelMenuLoader.h"
#include "game/ui/selection/MapButtonUI.h"
#include "game/ui/selection/MapSelectionController.h"
#include "game/ui/selection/SelectGameModePopUp.h"
#include "game/ui/selection/SelectionPanels.h"
#include "game/vehicle/CarController.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace velmora;

// Drives the real screens through their own buttons and pop-ups, saving a picture at each stop and
// printing a line for each check. One coroutine, Run, awaits the stages in order, and each stage
// starts on the screen, and with the coins and progress, that the one before it left, so they
// can't be reordered freely. Stages wait for an object of the next screen to exist, then a little
// longer before the picture. A failed check doesn't stop the run; it is remembered in the script's
// ok flag, which main turns into the exit code.
template <class T> T* Find() { return engine::Engine::Current().FindObjectOfType<T>(); }

LevelButtonUI* LevelButton(int level) {
    // Returns the first button with this id, or null when no button has it.
    for (LevelButtonUI* button : engine::Engine::Current().FindObjectsOfType<LevelButtonUI>())
        if (button->levelId == level) return button;
    return nullptr;
}

class SelectionScript : public PictureScript {
public:
    // Starts true and can only turn false; main's result callback reads it after the run.
    bool ok = true;

    void Start() override { StartRoutine(Run()); }

private:
    static engine::Routine Seconds(float s) { co_await engine::Wait::Seconds(s); }

    // Prints the outcome and goes on. Because ok is and-ed with each condition, a later success
    // can't hide an earlier failure.
    void Expect(bool condition, const char* what) {
        fmt::print("{} {}\n", condition ? "ok" : "FAILED", what);
        ok = ok && condition;
    }

    // The garage's play button, then one of the pop-up's two modes.
    engine::Routine ChooseMode(bool levels, const char* garagePicture, const char* picture) {
        // The first half of the condition guards the second: while no garage exists, the
        // controller pointer is null and isReady must not be read.
        co_await engine::Wait::Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; });
        co_await Seconds(1);
        save(garagePicture);
        Find<CarSelectionController>()->playButton->onClick.Invoke();
        co_await engine::Wait::Until([] { return Find<SelectGameModePopUp>() != nullptr; });
        co_await Seconds(0.8f);
        // Callers pass null for picture on later visits, when the pop-up needs no second picture.
        if (picture) save(picture);
        SelectGameModePopUp* popUp = Find<SelectGameModePopUp>();
        (levels ? popUp->levelsButton : popUp->endlessButton)->onClick.Invoke();
        // Both modes end on a screen with SelectionPanels, so this one wait serves the road map
        // and the map pages alike.
        co_await engine::Wait::Until([] { return Find<SelectionPanels>() != nullptr; });
        co_await Seconds(1.5f);
    }

    engine::Routine Run() {
        co_await ChooseMode(true, "1_garage.png", "2_game_mode.png");
        save("3_road_map.png");
        // The button is tested for null first, so a missing level 1 button is reported as a failed
        // check.
        Expect(LevelButton(1) && LevelButton(1)->currentState == LevelButtonState::Current, "level 1 is the current level");
        Find<LevelMenuLoader>()->startButton->onClick.Invoke();
        co_await DriveToTheResult();
        Find<LevelResultPopUpBase>()->BackToMenuButonClicked();
        co_await ChooseMode(true, "5a_garage_after_the_level.png", nullptr);
        save("5b_road_map_level_2_open.png");
        // Read only after the return from the level, when its result is in. The passed and open
        // states checked below are the road map's view of the same win.
        const int stars = LevelManager::Instance()->GetLevelScoreData(1).starCount;
        Expect(stars > 0, "level 1 was won with stars");
        Expect(LevelButton(1)->currentState == LevelButtonState::Passed, "level 1 shows as passed");
        Expect(LevelButton(2)->currentState == LevelButtonState::Current, "level 2 is open");
        // The order matters: buying Mars completes the task that CollectAnAchievement claims, and
        // BuyAMap ends on the map pages, whose back button that routine presses first.
        // TakeTheDailyBonus loads the garage itself, so it doesn't depend on the screen it starts
        // from.
        co_await BuyAMap();
        co_await CollectAnAchievement();
        co_await TakeTheDailyBonus();
        Finish();
    }

    engine::Routine DriveToTheResult() {
        // The autoplayer is given its car only once the car reports that it is prepared.
        co_await engine::Wait::Until([] { return Find<CarController>() && Find<CarController>()->IsPrepared(); });
        engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = Find<CarController>();
        co_await Seconds(2);
        save("4a_level_1_driving.png");
        // Awaited during the drive, before the wait for the result, because the booster button
        // belongs to the level's heads-up display.
        co_await BuyABooster();
        co_await engine::Wait::Until([] { return Find<LevelResultPopUpBase>() != nullptr; });
        co_await Seconds(2.5f);
        save("4d_level_1_result.png");
    }

    // The fuel booster from the heads-up display's booster button, once: it cannot be bought again this rally.
    engine::Routine BuyABooster() {
        Find<BoosterMainUI>()->OpenBoosterPopUp();
        co_await engine::Wait::RealSeconds(1);
        save("4b_booster_pop_up.png");
        BoosterButtonUI* fuel = nullptr;
        for (BoosterButtonUI* b : engine::Engine::Current().FindObjectsOfType<BoosterButtonUI>())
            if (b->boosterInfo.boosterType == BoosterType::Fuel) fuel = b;
        // Taken before the purchase, so the check below compares a difference and doesn't depend
        // on what the player owned. It is an exact comparison: a coin earned or spent in the half
        // second between would fail it.
        const int coins = InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin);
        fuel->UseBooster();
        co_await Seconds(0.5f);
        Expect(InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin) == coins - fuel->boosterInfo.price,
               "the fuel booster is paid");
        Expect(GameManager::Instance()->IsBoosterUsed(fuel->boosterInfo) && Find<BoosterPopUp>() == nullptr,
               "the booster is used once and its pop-up closed");
        save("4c_booster_used.png");
    }

    // The backend of this game is never online: an answer is put in (online, today is the day after day 4
    // of the streak was claimed), so the next garage visit offers day 5.
    engine::Routine TakeTheDailyBonus() {
        // Both links and the stored bonus data must be in place before the garage is loaded below,
        // since that visit is what offers the bonus.
        ServiceLinks::Current().isBackendOnline = [] { return true; };
        ServiceLinks::Current().serverDayOfYear = [] { return 101; };
        // Today is day 101 and the last claim was on day 100, so the streak is unbroken and the
        // index moves from 4 to 5, which is what the check on activeDayIndex expects.
        DataManager::Instance()->GetData<CommonData>()->dailyBonusData = {.lastDailyBonusDayOfYear = 100, .lastDailyBonusIndex = 4};
        GameManager::LoadScene(VelmoraConstants::SCENE_CAR_SELECTION);  // the next visit to the garage
        co_await engine::Wait::Until([] { return Find<DailyBonusPopUp>() != nullptr; });
        co_await Seconds(1);
        save("13_daily_bonus.png");
        DailyBonusPopUp* popUp = Find<DailyBonusPopUp>();
        Expect(popUp->activeDayIndex == 5, "the daily bonus offers day 5 of the streak");
        InventoryManager* inventory = InventoryManager::Instance();
        const int coins = inventory->GetInventoryItem(InventoryItemType::Coin);
        // The list counts from zero, so entry 4 is day 5; this relies on the list being in day
        // order.
        const int amount = GameManager::Instance()->firebaseSettings.DailyBonusList.at(4).Amount;
        for (DailyBonusButtonUI* day : engine::Engine::Current().FindObjectsOfType<DailyBonusButtonUI>())
            if (day->dailyBonusInfo.Day == 5) day->GetComponent<engine::Button>()->onClick.Invoke();
        // Short on purpose: the claim is pictured and the payment checked here, and the pop-up is
        // expected to be gone only after the further two seconds below.
        co_await Seconds(0.3f);
        save("13b_daily_bonus_claimed.png");
        Expect(inventory->GetInventoryItem(InventoryItemType::Coin) == coins + amount, "day 5's coins are paid");
        co_await Seconds(2);
        Expect(Find<DailyBonusPopUp>() == nullptr, "the daily bonus closes once its coins have flown");
        save("13c_garage_after_the_bonus.png");
    }

    // The map pages; Mars is bought with the coins a few rewarded videos would have paid.
    engine::Routine BuyAMap() {
        Find<BackToCarSelectionUI>()->BackButtonClicked();
        // False picks the endless mode, which leads to the map pages instead of the road map.
        co_await ChooseMode(false, "6_garage_again.png", nullptr);
        save("7_map_pages.png");
        MapSelectionController* maps = Find<MapSelectionController>();
        MapButtonUI* mars = nullptr;
        for (size_t i = 0; i < maps->buttonList.size(); ++i)
            if (maps->buttonList[i] && maps->buttonList[i]->mapType == MapType::Mars) {
                // The button's index doubles as its page number, so the button list and the pages
                // must keep the same order.
                maps->scrollSnap->GoToPage(static_cast<int>(i));
                mars = maps->buttonList[i].Get();
            }
        co_await Seconds(1.5f);
        save("8_mars_locked.png");
        mars->MapSelected();  // too few coins: the free shop
        co_await Seconds(1);
        save("8b_free_shop.png");
        Expect(Find<FreeShopPopUp>() != nullptr, "too few coins for Mars open the free shop");
        // Closed before the second try at Mars, so the next picture shows the map pages and not
        // the shop.
        if (FreeShopPopUp* shop = Find<FreeShopPopUp>()) shop->CloseButtonClicked();
        co_await Seconds(0.5f);
        InventoryManager* inventory = InventoryManager::Instance();
        // Tops the balance up to exactly the price: with a price of 1000 and 300 coins, 700 are
        // added and the purchase leaves 0. If the coins already suffice, nothing is added. The
        // trailing underscore is there because short is a keyword.
        const int short_ = mars->mapInfo.price - inventory->GetInventoryItem(InventoryItemType::Coin);
        if (short_ > 0) inventory->IncreaseInventoryItem(InventoryItemType::Coin, short_);
        // The same call as before, but now the coins suffice, so it buys the map instead of
        // opening the shop.
        mars->MapSelected();
        co_await Seconds(1.5f);
        save("9_mars_bought.png");
        Expect(!mars->isLocked, "Mars is bought");
        Expect(inventory->GetInventoryItem(InventoryItemType::Coin) == 0, "buying with exactly its price leaves 0 coins");
    }

    // Back in the garage, the achievements button: buying Mars completed the first map task, whose coins
    // are collected once.
    engine::Routine CollectAnAchievement() {
        Find<BackToCarSelectionUI>()->BackButtonClicked();
        co_await engine::Wait::Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; });
        co_await Seconds(1);
        Find<AchievementsUI>()->GetComponent<engine::Button>()->onClick.Invoke();
        co_await engine::Wait::Until([] { return Find<AchievementsPopUp>() != nullptr; });
        co_await engine::Wait::RealSeconds(1);
        save("10_achievements.png");
        AchievementManager* achievements = AchievementManager::Instance();
        AchievementRowUI* row = nullptr;
        // Keeps the map task with the smallest target, the one a first purchase can complete. With
        // targets 3, 1 and 5 in that order, the row for 3 is taken, replaced by 1, and 5 is passed
        // over. Rows without task info are skipped, so the info of the kept row is never null.
        for (AchievementRowUI* r : engine::Engine::Current().FindObjectsOfType<AchievementRowUI>()) {
            const TaskInfo* task = achievements->GetTaskInfo(r->taskId);
            if (task && task->taskType == TaskTypes::UnlockXMaps && (!row || task->target < achievements->GetTaskInfo(row->taskId)->target))
                row = r;
        }
        Expect(row && achievements->GetActiveTask(row->taskId)->HasRewardToClaim(), "buying Mars completed a map task");
        // Ends this routine only. The failure is already recorded above, and Run goes on to the
        // daily bonus.
        if (!row) co_return;
        // The row's y is negative below the content's top, so the sign is flipped to get a scroll
        // offset. A row at -470 gives 400, which leaves 70 units of content above that point in
        // view.
        const float top = -row->GetComponent<engine::RectTransform>()->anchoredPosition().y - 70;
        Find<AchievementsPopUp>()->GetComponentInChildren<engine::ScrollRect>()->SetContentPosition({0, top});
        co_await engine::Wait::RealSeconds(0.5f);
        save("11_achievement_to_collect.png");
        InventoryManager* inventory = InventoryManager::Instance();
        // The balance and the reward are both read before the click, so the check compares against
        // the state before the claim.
        const int coins = inventory->GetInventoryItem(InventoryItemType::Coin);
        const int reward = achievements->GetTaskInfo(row->taskId)->reward;
        row->claimButton->onClick.Invoke();
        co_await engine::Wait::RealSeconds(0.5f);
        save("12_achievement_collected.png");
        Expect(inventory->GetInventoryItem(InventoryItemType::Coin) == coins + reward, "the task's coins are paid");
        // This really tries a second claim, and passes only if the manager refuses it.
        Expect(!achievements->ClaimReward(row->taskId), "and only once");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const PictureArguments arguments = ParsePictureArguments(argc, argv);
    // The exit code is 0 only if the script exists and each of its checks held, otherwise 1. The
    // cast relies on the first callback, which adds a SelectionScript and nothing else; change the
    // two together.
    return RunPictures(
        "selection_pictures", arguments.out, 300,
        [](engine::GameObject& holder) { return holder.AddComponent<SelectionScript>(); },
        [](PictureScript* script) { return script && static_cast<SelectionScript*>(script)->ok ? 0 : 1; }, arguments.size);
}
