// Sleeping through the hours: the record of the last sleep, and the window in which the hour to wake at is chosen.
#pragma once

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddSleeping(MainSceneBuilder& scene);
void BuildSleepView(Element& root);

} // namespace Tolvan
