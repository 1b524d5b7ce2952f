// The whole game, put together and ready for its first frame. It touches no device, so a test can run it as it is.
#pragma once

#include "content/guidance/map_picture.h"
#include "content/island/island.h"
#include "content/tables/tables.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"
#include "game/world/navigation/world_navigation.h"
#include "kits/inventory/item_register.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"
#include "kits/pool/object_pool.h"
#include "kits/saving/save_system.h"
#include "kits/services/analytics_service.h"
#include "kits/services/local_notifications.h"
#include "kits/tween/tweens.h"

namespace Tolvan {

class Game {
public:
    // Throws StartupError if the content is faulty or the player's files must not be touched.
    Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder);

    // Does not save: that is what Engine::Quit is for.
    ~Game() { engine.Shutdown(); }

private:
    Engine engine;
    Graphics graphics;
    Physics physics;
    // After physics, whose colliders it builds from.
    Navigation navigation{WorldNavigationSettings()};
    Audio audio;
    Ui ui;
    Localization localization;
    ItemRegister items;
    RecipeRegister recipes;
    Tables tables;
    SaveSystem saveSystem;
    AnalyticsService analytics{DataFolder::PathOf("analytics.jsonl")};
    LocalNotifications notifications{DataFolder::PathOf("notifications.json")};
    Tweens tweens;
    ObjectPool objectPool;
    Island island;
    MapPicture mapPicture{island};
};

} // namespace Tolvan
