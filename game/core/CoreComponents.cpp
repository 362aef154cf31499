/*
 * Pairs 18 component classes with the text keys they are registered under in
 * engine::ComponentTypes. There is a single function and it keeps no state of its own: a call
 * hands the pairs to the registry one after another. Each key is spelled exactly like its class,
 * but it is a plain string, so a renamed class or a misspelt key still compiles.
 */
#include "game/core/CoreComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/core/CheckPool.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioControllerUI.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/PlayButtonSoundEffect.h"
#include "game/core/audio/SceneMusic.h"
#include "game/core/localization/LanguageButtonUI.h"
#include "game/core/localization/LanguageChangePopUp.h"
#include "game/core/localization/LanguageMainUI.h"
#include "game/core/localization/LanguageMenuLoader.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/popups/FitToScreenUI.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/tweens/CoinAnimationUI.h"
#include "game/core/tweens/TweenPoolableUI.h"
#include "game/core/tweens/TweenUI.h"

namespace velmora {

// Thirteen of these keys are also registered by RegisterGameComponents. FitToScreenUI, TweenUI,
// TweenPoolableUI, CoinAnimationUI and SceneMusic do not appear in that function's own list. A
// change to one of the shared pairs has to be made in both functions to keep them in step.
void RegisterCoreComponents() {
    engine::ComponentTypes::Register<GameManager>("GameManager");
    engine::ComponentTypes::Register<PopUpManager>("PopUpManager");
    engine::ComponentTypes::Register<LocalizationManager>("LocalizationManager");
    engine::ComponentTypes::Register<AudioManager>("AudioManager");
    engine::ComponentTypes::Register<CheckPool>("CheckPool");
    engine::ComponentTypes::Register<PopUpBase>("PopUpBase");
    engine::ComponentTypes::Register<FitToScreenUI>("FitToScreenUI");
    engine::ComponentTypes::Register<LocalizedUI>("LocalizedUI");
    engine::ComponentTypes::Register<TweenUI>("TweenUI");
    engine::ComponentTypes::Register<TweenPoolableUI>("TweenPoolableUI");
    engine::ComponentTypes::Register<CoinAnimationUI>("CoinAnimationUI");
    engine::ComponentTypes::Register<LanguageMainUI>("LanguageMainUI");
    engine::ComponentTypes::Register<LanguageMenuLoader>("LanguageMenuLoader");
    engine::ComponentTypes::Register<LanguageButtonUI>("LanguageButtonUI");
    engine::ComponentTypes::Register<LanguageChangePopUp>("LanguageChangePopUp");
    engine::ComponentTypes::Register<PlayButtonSoundEffect>("PlayButtonSoundEffect");
    engine::ComponentTypes::Register<AudioControllerUI>("AudioControllerUI");
    engine::ComponentTypes::Register<SceneMusic>("SceneMusic");
}

}  // namespace velmora
