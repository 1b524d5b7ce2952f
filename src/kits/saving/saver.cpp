#include "kits/saving/saver.h"

#include "engine/core/node.h"
#include "kits/saving/save_system.h"

namespace Tolvan {

const std::string& Saver::Key() const {
    return key.empty() ? GetNode().name : key;
}

void Saver::Restore() {
    restored = true;
    ApplyData(SaveSystem::Instance().GetRecord(Key()));
}

void Saver::Enabled() {
    SaveSystem::Instance().Register(*this);
    AfterEnabled();
}

void Saver::Started() {
    if (AwaitsRestore()) Restore();
}

void Saver::Disabled() {
    SaveSystem::Instance().Unregister(*this);
    AfterDisabled();
}

void Saver::Destroyed() {
    if (!saveAcrossSceneChanges) SaveSystem::Instance().DeleteRecord(Key());
}

} // namespace Tolvan
