// A component whose state is one record of the saved game.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

namespace Tolvan {

class Saver : public Component {
public:
    // Left empty, it is the name of the node. No two live savers may share one.
    std::string key;
    // Without it, the record is deleted when the saver is destroyed.
    bool saveAcrossSceneChanges = true;
    bool restoreStateOnStart = true;

    const std::string& Key() const;

    // Only looks: it switches nothing on or off.
    virtual std::string RecordData() = 0;
    // The text is empty when the saved game has no record.
    virtual void ApplyData(std::string_view text) = 0;

    // Applies the saved game's record now. It is then not applied again when the saver starts.
    void Restore();

    // Until then it holds only defaults, which must not replace the player's record.
    bool AwaitsRestore() const { return restoreStateOnStart && !restored; }

private:
    // Final, because an override that forgot to call them would silently never be saved. Subclasses use those below.
    void Enabled() final;
    void Started() final;
    void Disabled() final;
    void Destroyed() final;

    virtual void AfterEnabled() {}
    virtual void AfterDisabled() {}

    bool restored = false;
};

} // namespace Tolvan
