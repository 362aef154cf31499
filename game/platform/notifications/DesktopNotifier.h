#pragma once
// Puts a notification on the desktop, where the desktop offers a way to.
#include <string>

namespace velmora {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // False when the desktop has no way to show it; nothing is shown then.
    virtual bool Show(const std::string& title, const std::string& text) = 0;
};

// "notify-send --app-name=Velmora -- <title> <text>", the texts as arguments, never through a shell.
class SystemDesktopNotifier : public DesktopNotifier {
public:
    bool Show(const std::string& title, const std::string& text) override;
};

}  // namespace velmora
