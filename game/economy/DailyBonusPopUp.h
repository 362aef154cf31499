#pragma once
// The daily bonus: one button per day of the settings' bonus table; the first press of an open day pays
// the offered day's coins once, and the pop-up closes when the coins have flown. It has no other way out.
#include "game/core/popups/PopUpBase.h"

namespace engine {
class GameObject;
}

namespace velmora {

class DailyBonusButtonUI;

class DailyBonusPopUp : public PopUpBase {
public:
    static constexpr float kCoinFlightSeconds = 1;

    engine::Ref<engine::GameObject> grid;  // the day buttons' layout; none: the pop-up itself
    int activeDayIndex = 1;               // the streak day offered
    bool isClicked = false;               // claimed

    static void Fields(engine::FieldTable<DailyBonusPopUp>& t);

    void Init() override;
    void ClaimButtonClicked();
    // The coins of `activeDayIndex` (the table's last entry past its end) and the claim recorded.
    void GiveDailyBonus();

private:
    engine::Routine Show();
    DailyBonusButtonUI* ButtonOfDay(int day) const;
    engine::Routine FlyCoins(engine::Ref<DailyBonusButtonUI> from);
};

}  // namespace velmora
