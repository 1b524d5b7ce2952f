// The analytics and the reminders, which stand in for a phone's services.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddServices(MainSceneBuilder& scene);

} // namespace Tolvan
