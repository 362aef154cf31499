#pragma once
// Base of every dialog. OK and Cancel close it; with activateEffect it pops open (overshooting to 1.2
// times its size) while its dimming background fades in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class PopUpBase : public engine::Component {
public:
    static constexpr float kOpeningSeconds = 0.65f;

    bool activateEffect = false;
    engine::Ref<engine::Image> transparentBG;
    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> cancelButton;
    bool isPoolable = false;  // closing hands it back to the manager
    std::string popUpName;     // the resource path it was shown from the pool under

    static void Fields(engine::FieldTable<PopUpBase>& t);

    virtual void Init();
    // Safe on a pop-up that is already on its way out; never fails the caller.
    virtual void ClosePopUp();
    virtual void ResetPopUp();  // before it is shown again from the pool; overrides call the base
    virtual void ReleasePopUp() {}  // as it goes back to the pool

    void SetMessage(const std::string& message);
    void SetCallBackForOkButton(std::function<void()> action);
    void SetCallBackForCancelButton(std::function<void()> action);
    static void SetCallBackForButton(engine::Button* button, std::function<void()> action);

    void Start() override { Init(); }

    bool IsOpen() const;  // neither closed nor back in the pool
    // The document it was made from ("BoosterPopUp"): many pop-ups share one component type.
    std::string DocumentName() const;

protected:

private:
    void PlayOpeningAnimation();

    bool closing = false;
};

}  // namespace velmora
