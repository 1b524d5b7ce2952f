/*
 * Registers two controllers, for analytics events and for notifications, with the main scene's
 * builder, each under its own controller ID.
 */
#include "content/services/services.h"

#include "content/scenes/main_scene_builder.h"
#include "game/services/analytics_events.h"
#include "game/services/notifications.h"

namespace Tolvan {

void AddServices(MainSceneBuilder& scene) {
    scene.AddController<AnalyticsEventsController>(ControllerID::AnalyticsEvents);
    scene.AddController<NotificationsController>(ControllerID::Notifications);
}

} // namespace Tolvan
