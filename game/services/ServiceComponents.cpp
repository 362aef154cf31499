/*
 * Ties component classes to the text names under which the engine's type registry knows them. It
 * must run before one of these names is looked up. The strings are independent of the C++ names,
 * so renaming a class need not change them.
 */
#include "game/services/ServiceComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/services/AdmobManager.h"
#include "game/services/ConnectionManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ShareUtils.h"
#include "game/services/SocialManager.h"

namespace velmora {

void RegisterServiceComponents() {
    engine::ComponentTypes::Register<ConnectionManager>("ConnectionManager");
    engine::ComponentTypes::Register<AdmobManager>("AdmobManager");
    engine::ComponentTypes::Register<SocialManager>("SocialManager");
    engine::ComponentTypes::Register<LocalNotificationManager>("LocalNotificationManager");
    engine::ComponentTypes::Register<ShareUtils>("ShareUtils");
}

}  // namespace velmora
