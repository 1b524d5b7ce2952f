// creatures.json: the numbers of each kind of enemy, which its template is made from.
#pragma once

#include "game/world/loot/random_loot_settings.h"
#include "game/world/targets/target_ids.h"

#include <map>

namespace Tolvan {

class AuthoredFile;
struct LootTables;

// How a kind meets the others: it runs from its foes, fights back when hurt, hunts what it sees, keeps its distance
// to shoot, or guards its ground as a boss.
enum class Temper { Timid, Neutral, Hunter, Ranged, Boss };

enum class AttackKind { Melee, Archer, Mage };

struct CreatureNumbers {
    TargetID kind = TargetID::None;
    GroupID group = GroupID::None;
    Temper temper = Temper::Neutral;
    AttackKind attack = AttackKind::Melee;
    float health = 1;
    float armor = 0;
    float damage = 0;
    float attackRange = 0;
    // How far it notices a foe; 0 for those that notice only who hurts them.
    float sightRange = 0;
    int experience = 0;
    // How far its cries for help carry.
    float helpRadius = 0;
    // How high above its feet attackers aim.
    float aimHeight = 1;
    const RandomLootSettings* loot = nullptr;
};

struct CreatureTable {
    // How long a body lies before it is gone, in seconds.
    float bodySeconds = 0;
    std::map<TargetID, CreatureNumbers> kinds;

    // Every kind from the first enemy to the last is in the table.
    const CreatureNumbers& Of(TargetID kind) const { return kinds.at(kind); }
};

// Throws StartupError, naming the file and the entry, for anything wrong or missing.
CreatureTable ReadCreatures(const AuthoredFile& file, const LootTables& loot);

} // namespace Tolvan
