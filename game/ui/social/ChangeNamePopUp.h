#pragma once
// The nickname asked for before the leaderboard: longer than five characters, and new names must be
// accepted by the backend (which, offline, refuses every one).
#include "game/ui/social/ShownPopUp.h"

#include <string>

namespace engine {
class InputField;
}

namespace velmora {

class ChangeNamePopUp : public ShownPopUp {
public:
    static constexpr int kShortestRefusedLength = 5;  // a name needs more characters than this

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> confirmButton;  // the ok of this pop-up: it closes only once a name is taken
    std::string playerName;                     // the name shown when opened

    static void Fields(engine::FieldTable<ChangeNamePopUp>& t);

    void Init() override;
    void OkClicked();
    static bool IsLongEnough(const std::string& name);  // counted in characters, not bytes

protected:
    void Shown() override;

private:
    void SetButtonsEnabled(bool enabled);
    void NameAnswered(bool success);
};

}  // namespace velmora
