#pragma once
// One day of the daily bonus: "DAY n" ("n+" on the last day, which stands for every later day too), its
// coins and picture; ticked on claimed days and today, darkened and closed on days to come.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/RewardInfo.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class DailyBonusButtonUI : public engine::Component {
public:
    static constexpr const char* kTitleKey = "ui.popup.dailybonus.day";
    static constexpr const char* kThumbnailPrefix = "Sprites/DailyBonus/CoinPack";

    engine::Ref<LocalizedUI> title;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Image> tick;
    engine::Ref<engine::Image> thumbnail;
    std::vector<engine::Ref<engine::GameObject>> darkenBGList;
    DailyBonusInfo dailyBonusInfo;
    bool isLastDay = false;
    int activeDayId = 0;

    static void Fields(engine::FieldTable<DailyBonusButtonUI>& t);

    void SetDailyBonusInfo(const DailyBonusInfo& bonusInfo, int activeDay, bool lastDay);
    void Start() override;
    void DailyBonusClicked();  // claims through the pop-up it sits in
    bool IsOpen() const { return activeDayId >= dailyBonusInfo.Day; }  // today or a day claimed before
};

}  // namespace velmora
