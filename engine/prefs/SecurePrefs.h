#pragma once
// Tamper-resistant stored preferences: as PlayerPrefs, but every stored entry carries a MAC under a
// per-install key; an entry edited outside the game reads as absent (and is logged).
#include "engine/prefs/PrefsFacade.h"

namespace engine {

class SecurePrefs : public PrefsFacade<PrefsKind::Secure> {};

}  // namespace engine
