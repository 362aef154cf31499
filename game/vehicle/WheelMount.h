#pragma once
// Marks where a wheel sits on a body, for whoever lays out a car; it does nothing at run time.
#include "engine/core/Component.h"

namespace velmora {

class WheelMount : public engine::Component {};

}  // namespace velmora
