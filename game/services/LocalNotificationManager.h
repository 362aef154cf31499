#pragma once
// Local notifications scheduled while the player is away. Ready once its document is read.
#include "game/core/SingletonComponent.h"

namespace velmora {

class LocalNotificationManager : public SingletonComponent<LocalNotificationManager> {
public:
    bool localizeNotifications = false;

    void Start() override { SetManagerReady(); }
};

}  // namespace velmora
