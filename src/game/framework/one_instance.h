// The base of a component of which the game keeps the first that is created.
#pragma once

#include "engine/core/component.h"

namespace Tolvan {

template <class Self>
class OneInstance : public Component {
public:
    static Self& Instance() { return *instance; }

protected:
    // For Created. False for a later copy, which is to destroy itself.
    bool BecomeInstance() {
        if (instance) return false;
        instance = static_cast<Self*>(this);
        return true;
    }

private:
    static inline Ref<Self> instance;
};

} // namespace Tolvan
