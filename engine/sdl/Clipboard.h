#pragma once
// The system clipboard, where there is a window to own it.
#include <string>

namespace engine {

// False when there is no clipboard (no video, a headless run) or the system refused.
bool SetClipboardText(const std::string& text);

}  // namespace engine
