#pragma once
// Asks for an update when the running version is below the configured minimum; ok opens the store page.
#include "game/ui/social/ShownPopUp.h"

namespace velmora {

class UpdateRequiredPopUp : public ShownPopUp {
public:
    static void Fields(engine::FieldTable<UpdateRequiredPopUp>& t);

    void Init() override;
    void OkClicked();

protected:
    void Shown() override;
};

}  // namespace velmora
