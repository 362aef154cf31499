#pragma once
// The share sheet the game ships on a desktop: the text goes to the clipboard, and a floating
// confirmation says so for a moment; the sheet counts as open until the confirmation has gone.
#include "game/platform/share/ShareSheet.h"

#include <memory>

namespace velmora {

class ClipboardShareSheet : public ShareSheet {
public:
    using Clipboard = std::function<bool(const std::string& text)>;
    static constexpr const char* kToastTemplate = "Prefabs/Platform/ShareToast";
    static constexpr double kToastSeconds = 2.5;  // real time

    ClipboardShareSheet();  // the system clipboard
    explicit ClipboardShareSheet(Clipboard clipboard) : clipboard(std::move(clipboard)) {}

    void Share(const ShareRequest& request, std::function<void()> onDismissed) override;

private:
    Clipboard clipboard;
};

}  // namespace velmora
