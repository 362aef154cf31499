#pragma once
// A pop-up that acts every time it is shown: fresh (on its first frame) or again from the pool.
#include "game/core/popups/PopUpBase.h"

namespace velmora {

class ShownPopUp : public PopUpBase {
public:
    static void Fields(engine::FieldTable<ShownPopUp>& t);

    void Init() override;
    void ResetPopUp() override;

protected:
    virtual void Shown() = 0;
};

}  // namespace velmora
