// The saved sensitivity of looking around.
#pragma once

#include "engine/core/log.h"
#include "kits/saving/record_saver.h"

#include <algorithm>

namespace Tolvan {

struct ControllsData {
    float sensitivity = 100;

    void Fields(auto& field) { field("sensitivity", sensitivity); }
};

class ControllsModel : public RecordSaver<ControllsData> {
public:
    float minSensitivity = 20;
    float maxSensitivity = 20;

    float MinSensitivity() const { return minSensitivity; }
    float MaxSensitivity() const { return maxSensitivity; }

    // A saved one may lie outside the bounds.
    float Sensitivity() const { return data.sensitivity; }

    void SetSensitivity(float value) {
        Log::Info("Set sensivity:{}", value);
        data.sensitivity = std::clamp(value, minSensitivity, maxSensitivity);
    }
};

} // namespace Tolvan
