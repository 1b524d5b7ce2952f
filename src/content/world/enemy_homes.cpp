#include "content/world/enemy_homes.h"

#include "content/island/places.h"
#include "content/island/pools.h"
#include "content/world/regions.h"
#include "engine/core/enum_names.h"
#include "game/world/enemies/enemies_spawner.h"
#include "game/world/spawners/spawner_savers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace Tolvan {
namespace {

// A herd or a band of one kind, about a place of the island: `count` spawners between the two distances from it.
struct Home {
    const Place& place;
    TargetID kind;
    int count;
    float nearest;
    float farthest;
    float patrolRadius = 12;
};

using enum TargetID;

// The start is safe: nothing that attacks first comes within 80 m of it. Each region's common enemies lie nearer its
// heart than its leaders and bosses lie.
const std::array homes{
    Home{Places::start, Rabbit, 6, 12, 40, 10},
    Home{Places::start, Crab, 4, 8, 45, 8},
    Home{Places::start, Turtle, 2, 20, 60, 10},
    Home{Places::mid, Rabbit, 4, 15, 60},
    Home{Places::mid, Boar, 4, 20, 60},
    Home{Places::mid, BoarGiant, 1, 45, 70},
    Home{Places::mid, Wolf, 4, 50, 90},
    Home{Places::mid, WolfGiant, 1, 70, 100},
    Home{Places::ship, Crab, 4, 10, 40, 8},
    Home{Places::ship, CrabGiant, 2, 20, 50, 8},
    Home{Places::ship, CrabBoss, 1, 12, 25, 6},
    Home{Places::ship, TurtleGiant, 2, 25, 60},
    Home{Places::swamp, Crocodile, 3, 15, 50},
    Home{Places::swamp, GoblinSimple, 3, 8, 30},
    Home{Places::swamp, GoblinFighter, 2, 10, 35},
    Home{Places::swamp, GoblinWarrior, 1, 12, 35},
    Home{Places::swamp, GoblinArcher, 2, 15, 40},
    Home{Places::swamp, GoblinMage, 1, 12, 35},
    Home{Places::swamp, GoblinShaman, 1, 6, 15, 6},
    Home{Places::mine, SkeletonMiner, 3, 10, 35},
    Home{Places::mine, Crawler, 3, 15, 45},
    Home{Places::mine, CrawlerSpitter, 2, 15, 45},
    Home{Places::bridge, Panther, 3, 25, 70},
    Home{Places::bridge, Troll, 1, 10, 25, 8},
    Home{Places::temple, SkeletonSimple, 3, 20, 50},
    Home{Places::temple, SkeletonFighter, 2, 20, 50},
    Home{Places::temple, SkeletonWarrior, 2, 25, 55},
    Home{Places::temple, SkeletonArcher, 2, 25, 55},
    Home{Places::temple, SkeletonMage, 1, 25, 55},
};

// How much room each thing that stands takes, so that no one is spawned inside a rock or a hut.
float Footprint(const Placement& placement) {
    float metres = 1.8f;
    switch (placement.kind) {
    case PropKind::Temple: metres = 22; break;
    case PropKind::ShipStern:
    case PropKind::ShipBow:
    case PropKind::Jetty: metres = 10; break;
    case PropKind::Tower:
    case PropKind::Gatehouse:
    case PropKind::MineMouth:
    case PropKind::GreatTree:
    case PropKind::RockArch:
    case PropKind::Crag: metres = 7; break;
    case PropKind::GoblinHut:
    case PropKind::Watchtower:
    case PropKind::RuinedWall:
    case PropKind::WhaleBones:
    case PropKind::Tent:
    case PropKind::Dolmen: metres = 4; break;
    default: break;
    }
    return metres * placement.transform.scale.x;
}

// The things that stand, by 8 m cells of the map, for a quick look at what is near a spot.
class Crowding {
public:
    explicit Crowding(std::span<const Placement> placements) {
        for (const Placement& placement : placements) {
            const Vec3 at = placement.transform.position;
            cells[Cell(at.x, at.z)].emplace_back(at.x, at.z, Footprint(placement));
        }
    }

    bool IsClear(Vec2 spot) const {
        for (int dz = -3; dz <= 3; ++dz)
            for (int dx = -3; dx <= 3; ++dx) {
                const auto found =
                    cells.find(Cell(spot.x + static_cast<float>(dx) * cell, spot.y + static_cast<float>(dz) * cell));
                if (found == cells.end()) continue;
                for (const Vec3& standing : found->second)
                    if (glm::distance(spot, Vec2{standing.x, standing.y}) < standing.z + 1) return false;
            }
        return true;
    }

private:
    static constexpr float cell = 8;
    static int Cell(float x, float z) {
        return static_cast<int>(std::floor(z / cell)) * 1000 + static_cast<int>(std::floor(x / cell));
    }

    std::unordered_map<int, std::vector<Vec3>> cells;
};

float SurfaceAt(Vec2 spot) {
    float surface = seaLevel;
    for (const Pool& pool : pools)
        if (pool.DistanceTo(spot) < 0) surface = std::max(surface, pool.center.y);
    return surface;
}

bool IsGoodGround(const HeightField& ground, Vec2 spot, TargetID kind) {
    const float height = ground.HeightAt(spot);
    const float surface = SurfaceAt(spot);
    // Crocodiles and turtles may wait at the water's edge; everyone else keeps dry feet.
    const bool waterside = kind == Crocodile || kind == Turtle || kind == TurtleGiant;
    if (height < surface + (waterside ? -0.4f : 0.3f)) return false;
    return ground.NormalAt(spot).y > 0.85f;
}

// Deterministic: a spiral out from the place, so that the island's spawners keep their saved order.
std::vector<Vec3> Spots(const Home& home, const HeightField& ground, const Crowding& crowding,
                        std::vector<Vec2>& taken) {
    std::vector<Vec3> spots;
    const Vec2 centre{home.place.position.x, home.place.position.z};
    const float start = static_cast<float>(home.kind) * 0.7f;
    for (int step = 0; step < 400 && static_cast<int>(spots.size()) < home.count; ++step) {
        const float turn = start + static_cast<float>(step) * 2.39996f;
        const float reach =
            home.nearest + (home.farthest - home.nearest) * std::fmod(static_cast<float>(step) * 0.618034f, 1.0f);
        const Vec2 spot = centre + Vec2{std::sin(turn), std::cos(turn)} * reach;
        if (!IsGoodGround(ground, spot, home.kind) || !crowding.IsClear(spot)) continue;
        if (std::ranges::any_of(taken, [&](Vec2 other) { return glm::distance(other, spot) < 6; })) continue;
        taken.push_back(spot);
        spots.emplace_back(spot.x, std::max(ground.HeightAt(spot), SurfaceAt(spot)), spot.y);
    }
    return spots;
}

} // namespace

void AddEnemySpawners(Node& root, const Island& island) {
    Regions<SpawnerSaver> regions(root, "Enemies");
    const Crowding crowding(island.Placements());
    std::vector<Vec2> taken;
    float heading = 0;
    for (const Home& home : homes)
        for (const Vec3 spot : Spots(home, *island.Ground(), crowding, taken)) {
            Node& node = regions.For(spot).AddChild(EnumName(home.kind));
            node.SetPosition(spot);
            node.SetRotation(FromEuler({0, heading += 67.0f, 0}));
            auto& spawner = node.Add<EnemiesSpawner>();
            spawner.enemyTargetID = home.kind;
            spawner.patrolRadius = home.patrolRadius;
        }
    regions.Activate();
}

} // namespace Tolvan
