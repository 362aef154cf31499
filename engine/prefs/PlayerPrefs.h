#pragma once
// Plain stored preferences: strings, ints and floats under string keys, kept until the next Save().
#include "engine/prefs/PrefsFacade.h"

namespace engine {

class PlayerPrefs : public PrefsFacade<PrefsKind::Player> {};

}  // namespace engine
