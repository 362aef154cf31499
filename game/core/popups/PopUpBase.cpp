/*
 * Runs a dialog from opening to closing. Start calls Init, which wires both buttons to ClosePopUp
 * and may play the opening animation. Closing plays the manager's sound, then either hands the
 * object back to PopUpManager's pool or destroys it, depending on isPoolable. IsOpen reads the
 * result of both ways out, which makes a second close harmless.
 */
#include "game/core/popups/PopUpBase.h"

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/popups/PopUpManager.h"

#include <exception>

namespace velmora {

void PopUpBase::Fields(engine::FieldTable<PopUpBase>& t) {
    t.Add("activateEffect", &PopUpBase::activateEffect)
        .Add("transparentBG", &PopUpBase::transparentBG)
        .Add("messageLabel", &PopUpBase::messageLabel)
        .Add("okButton", &PopUpBase::okButton)
        .Add("cancelButton", &PopUpBase::cancelButton);
}

void PopUpBase::Init() {
    // The button keeps this callback, so it holds a Ref rather than a bare pointer and does
    // nothing once the pop-up is gone.
    engine::Ref<PopUpBase> self(this);
    auto close = [self] {
        if (PopUpBase* p = self.Get()) p->ClosePopUp();
    };
    SetCallBackForOkButton(close);
    SetCallBackForCancelButton(close);
    if (activateEffect) PlayOpeningAnimation();
}

// Real time: a dialog opens while the game is paused too.
void PopUpBase::PlayOpeningAnimation() {
    engine::Transform& t = transform();
    t.SetLocalScale({0, 0, 1});
    engine::Sequence opening = engine::Tweens::Sequence(gameObject());
    // The steps last 0.3 + 0.1 + 0.05 seconds, and the fade adds 0.2, which together make the 0.65
    // of kOpeningSeconds.
    opening.Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
        .Append(engine::Tweens::Scale(t, 0.9f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.05f));
    if (engine::Image* bg = transparentBG.Get()) {
        // Read before the colour is cleared, because this alpha is the value the fade returns to.
        float alpha = bg->color.a;
        bg->color = engine::Color::clear();
        opening.Append(engine::Tweens::To<engine::Image, float>(
            bg, [](engine::Image& i) { return i.color.a; }, [](engine::Image& i, float a) { i.color.a = a; }, alpha,
            0.2f));
    }
    opening.SetRealTime();
}

void PopUpBase::ClosePopUp() {
    try {
        // A double click or CloseAllPopUps can get here twice; the second call must not play the
        // sound or release again.
        if (!IsOpen()) return;
        if (PopUpManager::IsManagerActive()) {
            PopUpManager* manager = PopUpManager::Instance();
            if (manager->audioClosePopUp && AudioManager::IsManagerActive())
                AudioManager::Instance()->PlayAudioEffect(*manager->audioClosePopUp);
        }
        if (isPoolable && PopUpManager::IsManagerActive()) PopUpManager::Instance()->ReleasePopUp(*this);
        else {
            // Makes IsOpen false at once, whenever the engine actually removes the object. The
            // pooled way needs no flag, as ReleasePopUp deactivates the object.
            closing = true;
            engine::Destroy(gameObject());
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("{} could not close: {}", popUpName, e.what());
    }
}

bool PopUpBase::IsOpen() const { return !closing && gameObject()->activeSelf(); }

std::string PopUpBase::DocumentName() const {
    if (popUpName.empty()) return gameObject()->name;
    const size_t slash = popUpName.rfind('/');
    // Keeps what follows the last slash: "PopUps/BoosterPopUp" gives "BoosterPopUp", and a path
    // without a slash is returned whole.
    return slash == std::string::npos ? popUpName : popUpName.substr(slash + 1);
}

// CreatePoolablePopUp calls this only for an instance taken from the pool, so a fresh one keeps
// isPoolable false and is destroyed on closing. An override that skips the base loses the pooling.
void PopUpBase::ResetPopUp() { isPoolable = true; }

void PopUpBase::SetMessage(const std::string& message) {
    if (engine::Text* label = messageLabel.Get()) label->text = message;
}

void PopUpBase::SetCallBackForOkButton(std::function<void()> action) {
    SetCallBackForButton(okButton.Get(), std::move(action));
}

void PopUpBase::SetCallBackForCancelButton(std::function<void()> action) {
    SetCallBackForButton(cancelButton.Get(), std::move(action));
}

void PopUpBase::SetCallBackForButton(engine::Button* button, std::function<void()> action) {
    // Adds to the listeners already there, so an action set by a caller runs besides the closing
    // one from Init. A dialog without this button ignores the call.
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace velmora
