// The base of a class that a running game has one of. Whoever owns it decides how long it lives; everyone else
// finds it through Instance().
#pragma once

#include "engine/core/failure.h"

namespace Tolvan {

template <class Self>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Self& Instance() {
        Require(instance != nullptr, "the service is not running");
        return static_cast<Self&>(*instance);
    }

protected:
    Service() {
        Require(instance == nullptr, "the service is already running");
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

} // namespace Tolvan
