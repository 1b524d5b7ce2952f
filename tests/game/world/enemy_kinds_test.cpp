// Every kind of enemy on the real island: it comes out at its home when the player is near, acts by its temper, dies
// to the player, is looted, lies until its tree lets it go, and comes back at its spawner.
#include "content/tables/tables.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "game/player/bars/bar_models.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/enemies/tree_contract.h"
#include "kits/inventory/inventory.h"
#include "support/creatures.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class EnemyKindsTest : public GameTest {
protected:
    // The first of the kind's homes, as the island lists them.
    static EnemiesSpawner& FirstHomeOf(TargetID kind) {
        for (const Ref<EnemiesSpawner>& spawner : Top().FindAllBelow<EnemiesSpawner>(Search::All))
            if (spawner->enemyTargetID == kind) return *spawner;
        Fail("no home of the kind");
    }

    static Target& Player() { return *Models().playerGO->Get<Target>(); }
    static float PlayerHealth() { return Models().playerHealthModel->Health(); }
    static void Heal() { Models().playerHealthModel->SetHealth(Models().playerHealthModel->FullHealth()); }

    // Steps until the test holds, for at most the seconds given; the player is healed as it goes, so that no fight
    // ends in the player's death.
    static bool Within(double seconds, const std::function<bool()>& test) {
        if (test()) return true;
        for (double spent = 0; spent < seconds; spent += 0.1) {
            RunSeconds(0.1);
            if (test()) return true;
            if (PlayerHealth() < 70) Heal();
        }
        return false;
    }

    // Whether it did what its temper has it do when the player comes near.
    static bool ActsByTemper(Node& enemy, Temper temper) {
        EnemyHealth& health = *enemy.Get<EnemyHealth>();
        switch (temper) {
        case Temper::Timid: {
            StandNear(enemy.Position(), 4);
            const Vec3 from = Models().playerGO->Position();
            return Within(4, [&] { return glm::distance(enemy.Position(), from) > 8; });
        }
        case Temper::Neutral: {
            StandNear(enemy.Position(), 3);
            Heal();
            RunSeconds(4);
            if (PlayerHealth() < Models().playerHealthModel->FullHealth()) return false;
            enemy.Get<EnemyDamageable>()->DoDamage({.damage = 1, .fromTarget = Player()});
            return Within(10, [] { return PlayerHealth() < Models().playerHealthModel->FullHealth(); });
        }
        default: {
            const float sight = Tables::Instance().creatures.Of(enemy.Get<TargetEnemy>()->TargetID()).sightRange;
            StandNear(enemy.Position(), std::min(sight * 0.6f, 9.0f));
            Heal();
            return Within(20,
                          [&] { return health.IsFull() && PlayerHealth() < Models().playerHealthModel->FullHealth(); });
        }
        }
    }
};

TEST_F(EnemyKindsTest, EachKindActsByItsTemperDiesIsLootedAndComesBack) {
    for (int id = static_cast<int>(TargetID::Boar); id <= static_cast<int>(TargetID::SkeletonMiner); ++id) {
        const auto kind = TargetID(id);
        const CreatureNumbers& numbers = Tables::Instance().creatures.Of(kind);
        SCOPED_TRACE(EnumName(kind));
        EnemiesSpawner& spawner = FirstHomeOf(kind);
        Node& enemy = CreatureOf(spawner);
        EXPECT_TRUE(ActsByTemper(enemy, numbers.temper));

        int experience = 0;
        Subscriptions listening;
        listening.Add(Models().levelingModel->OnAddExperience, this, [&](int amount) { experience += amount; });
        enemy.Get<EnemyDamageable>()->DoDamage({.damage = 10000, .fromTarget = Player(), .ignorArmor = true});
        EXPECT_EQ(experience, numbers.experience);
        EXPECT_EQ(spawner.SpawnedEnemy(), nullptr);

        EnemyLoot& loot = *enemy.Get<EnemyLoot>();
        ItemCollection& body = loot.lootInventory->MainItemCollection();
        EXPECT_FALSE(body.Stacks().empty());
        EXPECT_TRUE(loot.lootCollider->IsEnabled());
        ItemCollection& bag = PlayerInventory().MainItemCollection();
        while (!body.Stacks().empty()) {
            const ItemStack stack = body.Stacks().front();
            body.RemoveItem(stack.item, stack.amount);
            bag.AddItem(stack.item, stack.amount);
        }
        EXPECT_FALSE(loot.lootCollider->IsEnabled());

        Within(Tables::Instance().creatures.bodySeconds + 1, [] { return false; });
        EXPECT_FALSE(enemy.IsActiveInTree()) << "the body went back to its pool";
        ASSERT_TRUE(
            Within(62 - Tables::Instance().creatures.bodySeconds, [&] { return spawner.SpawnedEnemy() != nullptr; }));
        EXPECT_TRUE(spawner.SpawnedEnemy()->Get<EnemyHealth>()->IsFull());
    }
}

// A band-mate's stray arrow names it as the attacker, and the call for help names it too; yet no goblin turns on it.
TEST_F(EnemyKindsTest, AStrayBlowFromAFriendMakesNoFoeOfIt) {
    Node& struck = CreatureOf(FirstHomeOf(TargetID::GoblinSimple));
    std::vector<Ref<Node>> band;
    for (const Ref<EnemiesSpawner>& home : Top().FindAllBelow<EnemiesSpawner>(Search::All))
        if (Node* goblin = home->SpawnedEnemy(); goblin && goblin->Get<TargetEnemy>()->GroupID() == GroupID::Goblins)
            band.emplace_back(goblin);
    const auto nearest = std::ranges::min_element(band, {}, [&struck](const Ref<Node>& goblin) {
        return goblin.Get() == &struck ? std::numeric_limits<float>::infinity()
                                       : glm::distance(goblin->Position(), struck.Position());
    });
    ASSERT_TRUE(nearest != band.end() && nearest->Get() != &struck);
    Node& shooter = **nearest;

    struck.Get<EnemyDamageable>()->DoDamage({.damage = 1, .fromTarget = *shooter.Get<TargetEnemy>()});
    Within(6, [] { return false; });
    EXPECT_TRUE(shooter.Get<EnemyHealth>()->IsFull());
    for (const Ref<Node>& goblin : band) {
        const Node* foe =
            goblin->Get<BehaviourTree>()->variables.Find<Ref<Node>>(EnemyTree::TargetObject)->Value().Get();
        EXPECT_TRUE(!foe || !foe->Get<TargetEnemy>()) << goblin->name << " fights " << foe->name;
    }
}

// A hunter takes the player by sight, and walls hide the player from it.
TEST_F(EnemyKindsTest, AHunterDoesNotSeeThePlayerThroughWalls) {
    const Node& wolf = CreatureOf(FirstHomeOf(TargetID::Wolf));
    StandNear(wolf.Position(), 8);
    Node& pen = Top().AddChild("Pen");
    pen.SetPosition(Models().playerGO->Position());
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Node& wall = pen.AddChild("Wall");
        wall.SetLocalRotation(FromEuler({0, turn, 0}));
        wall.SetLocalPosition(wall.LocalRotation() * Vec3{0, 1.5f, 1.5f});
        wall.Add<BoxCollider>().size = {3.4f, 3, 0.2f};
    }
    const auto foe = [&wolf] {
        return wolf.Get<BehaviourTree>()->variables.Find<Ref<Node>>(EnemyTree::TargetObject)->Value().Get();
    };
    EXPECT_FALSE(Within(6, [&] { return foe() != nullptr; }));
    pen.Destroy();
    EXPECT_TRUE(Within(6, [&] { return foe() == Models().playerGO.Get(); }));
}

// Left alone, a boss walks its ground from point to point and stands a while at each, never far from its home.
TEST_F(EnemyKindsTest, ABossWalksItsGroundAndRestsBetweenItsPoints) {
    EnemiesSpawner& home = FirstHomeOf(TargetID::Troll);
    const Node& boss = CreatureOf(home);
    const Vec3 centre = home.GetNode().Position();
    float farthest = 0;
    double stood = 0;
    double longestStand = 0;
    Vec3 last = boss.Position();
    for (double spent = 0; spent < 40; spent += 0.1) {
        RunSeconds(0.1);
        const float moved = glm::distance(boss.Position(), last);
        stood = moved < 0.01f ? stood + 0.1 : 0;
        longestStand = std::max(longestStand, stood);
        farthest = std::max(farthest, glm::distance(boss.Position(), centre));
        last = boss.Position();
    }
    EXPECT_GT(farthest, 1) << "it walked";
    EXPECT_GE(longestStand, 3.5) << "it rested at a point";
    EXPECT_LT(farthest, 1.2f * home.patrolRadius + 1);
}

} // namespace
} // namespace Tolvan
