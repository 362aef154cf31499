#pragma once
// Asks a logged-out player to log in to the social network before sharing.
#include "game/ui/social/ShownPopUp.h"

namespace velmora {

class FBLoginPopUp : public ShownPopUp {
public:
    static void Fields(engine::FieldTable<FBLoginPopUp>& t);

    void Init() override;
    void LoginClicked();

protected:
    void Shown() override;
};

}  // namespace velmora
