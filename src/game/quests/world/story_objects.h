// The scene objects of the story: things that show only once the story reaches them, places and objects that report
// to it when the player gets there or uses them, and the charge that blows the tower's path open.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "game/quests/world/story_rules.h"

#include <string>

namespace Tolvan {

class DetectPlayerZone;
class ItemDefinition;

// Runs one of its two action lists at every story event, even when the outcome has not changed, so that what it
// switches always agrees with the story after a load.
class QuestObjectsActivator : public Component {
public:
    MainQuestCondition mainQuestCondition;
    Event<> OnConditionTrue;
    Event<> OnConditionFalse;

    void Check() const;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
};

// What the main-quest cursor uses.
class QuestInteractable {
public:
    virtual ~QuestInteractable() = default;
    virtual void Interact() = 0;
};

// Reports its event on every use, and hands the player what lies there, if it is a thing to keep.
class InteractableWorldQuestEvent : public Component, public QuestInteractable {
public:
    std::string eventID;
    const ItemDefinition* item = nullptr;

    void Interact() override;
};

// Reports its event at each entry of the player into the zone; leaving reports nothing.
class TriggerWorldQuestEvent : public Component {
public:
    std::string eventID;
    Ref<DetectPlayerZone> detectPlayerZone;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnIsPlayerInZoneChanged() const;

    Subscriptions subscriptions;
};

// A charge set where its see-through outline stands, which goes off some seconds later. Each use lights its own
// fuse.
class TowerPathExplosion : public Component, public QuestInteractable {
public:
    std::string eventID;
    Ref<Node> explosionEffect;
    Ref<Node> transparentExplosive;
    Ref<Node> explosive;
    // Of game time, which stands still in a pause.
    float explosionDelay = 5;
    Ref<AudioSource> audioSource;
    AudioClip explosionClip;

    void Interact() override;

private:
    void Enabled() override;

    Routine Explode();
};

} // namespace Tolvan
