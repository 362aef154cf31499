#include "game/platform/notifications/DesktopNotifier.h"

#include "game/platform/Spawn.h"

namespace velmora {

// "--" ends the options: a title starting with '-' stays a title.
bool SystemDesktopNotifier::Show(const std::string& title, const std::string& text) {
    return SpawnDetached({"notify-send", "--app-name=Velmora", "--", title, text});
}

}  // namespace velmora
