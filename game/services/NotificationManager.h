#pragma once
// The push-notification service's manager: this game receives none and sends nothing.
#include "game/core/SingletonComponent.h"

namespace velmora {

class NotificationManager : public SingletonComponent<NotificationManager> {};

}  // namespace velmora
