// A component whose state is one record of the saved game.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

namespace Tolvan {

// A subclass that overrides one of the hooks calls the base's first.
class Saver : public Component {
public:
    // Left empty, it is the name of the node.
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

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Destroyed() override;

private:
    bool restored = false;
};

} // namespace Tolvan
