// Of the surfaces that one body of water has, shows the one that the graphics preset asks for.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/node.h"
#include "game/shell/settings/quality_model.h"

#include <map>

namespace Tolvan {

class WaterQualityController : public Component {
public:
    std::map<WaterQuality, Ref<Node>> waters;

    void SetupWater() const;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
};

} // namespace Tolvan
