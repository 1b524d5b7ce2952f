// Something that can be outlined when it is aimed at or pointed out.
#pragma once

#include "engine/core/event.h"
#include "engine/render/mesh_renderer.h"

namespace Tolvan {

class IOutlineTarget {
public:
    // One of Outline's colours.
    virtual int GetColor() const = 0;
    virtual std::span<const Ref<MeshRenderer>> GetRenderers() = 0;

    // It has been disabled, and its outline is to go.
    Event<IOutlineTarget&> OnDeactivate;

protected:
    ~IOutlineTarget() = default;
};

} // namespace Tolvan
