/*
 * Shares a text by copying it to the clipboard and showing a toast as confirmation. Share reports
 * dismissal itself when a step fails; otherwise the toast takes over the callback.
 */
#include "game/platform/share/ClipboardShareSheet.h"

#include "game/platform/share/ShareToast.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdl/Clipboard.h"

namespace velmora {

ClipboardShareSheet::ClipboardShareSheet() : clipboard(engine::SetClipboardText) {}

void ClipboardShareSheet::Share(const ShareRequest& request, std::function<void()> onDismissed) {
    // An empty clipboard function counts as a failed copy.
    if (!clipboard || !clipboard(request.text)) {
        engine::Log::Warning("ShareSheet :: the text could not be put on the clipboard");
        if (onDismissed) onDismissed();
        return;
    }
    engine::GameObject* object = engine::Instantiate(kToastTemplate);
    ShareToast* toast = object ? object->GetComponent<ShareToast>() : nullptr;
    // The text is already on the clipboard here; only the confirmation is lost, so the sheet
    // counts as dismissed at once.
    if (!toast) {
        if (object) engine::Destroy(object);
        if (onDismissed) onDismissed();
        return;
    }
    // Keeps the toast, and the callback it carries, through a scene change.
    engine::DontDestroyOnLoad(object);
    toast->Show(request.confirmation, kToastSeconds, std::move(onDismissed));
}

}  // namespace velmora
