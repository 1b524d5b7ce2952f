// The tutorial's hint bubble.
#pragma once

namespace Tolvan {

class Element;

void BuildTutorialMessagesView(Element& root);

} // namespace Tolvan
