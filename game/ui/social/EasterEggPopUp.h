#pragma once
// The hidden bonus: found once per player, it pays 1000 coins when taken.
#include "game/ui/social/ShownPopUp.h"

namespace velmora {

class EasterEggPopUp : public ShownPopUp {
public:
    static constexpr int kRewardCoins = 1000;

    static void Fields(engine::FieldTable<EasterEggPopUp>& t);

    void Init() override;
    void OkClicked();

protected:
    void Shown() override;

private:
    bool paid = false;  // a second press in the closing frame pays nothing
};

}  // namespace velmora
