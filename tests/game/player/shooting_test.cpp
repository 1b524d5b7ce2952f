#include "content/player/projectiles.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/damage/damage_mediator.h"
#include "game/player/projectiles/projectile_effects.h"
#include "kits/character/held_items.h"
#include "support/allocations.h"
#include "support/fake_controls.h"
#include "support/items.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

// The real player with a bow or a rune in the hand, pulling the trigger at a block in view.
class ShootingTest : public PlayerTest {
protected:
    ShootingTest() {
        Audio::Instance().OnOneShot.Add(this, [this](const AudioClip& clip, const Node&) { sounds.push_back(clip); });
        Models().playerGO->NamedEvent(OnProjectileInitialized).Add(this, [this](Projectile& shot) {
            launched = &shot;
        });
    }

    static const Node& Eyes() { return Top().FindBelow<RaycastManager>()->GetNode(); }

    // Ahead of the eyes, and a damage intake that keeps what it takes.
    DamageMediator& Target(float ahead) {
        BoxCollider& box = AddBlock(Top(), Eyes().Position() + Eyes().Forward() * ahead, {1, 1, 0.3f});
        auto& mediator = box.GetNode().Add<DamageMediator>();
        mediator.hitBoxCollider = box;
        mediator.OnTakeDamage.Add(&mediator, [this](const DamageInfo& info) { hits.push_back(info); });
        return mediator;
    }

    // Equips it, swings it once and waits up to two seconds for the hit.
    void Shoot(std::string_view item) {
        EquipInHand(item);
        RunFrames();
        trigger->Tap();
        for (int frame = 0; frame < 100 && hits.empty(); ++frame) RunFrames();
    }

    // Played last, and once.
    int HitSounds(const AudioClip& hit) const {
        return sounds.empty() || sounds.back() != hit ? 0 : static_cast<int>(std::ranges::count(sounds, hit));
    }

    Ref<FakeButton> trigger = Models().playerGO->Add<FakeButton>("Fire1");
    Projectile* launched = nullptr;
    std::vector<DamageInfo> hits;
    std::vector<AudioClip> sounds;
};

TEST_F(ShootingTest, TheBowShootsAnArrowAlongTheAimThatSticksInWhatItHurtsAndThenGoesBack) {
    const Vec3 aim = Eyes().Forward();
    const Vec3 from = Eyes().Position();
    const DamageMediator& target = Target(10);
    Shoot("Bow Wooden");

    ASSERT_EQ(hits.size(), 1U);
    EXPECT_GT(hits[0].damage, 0);
    ASSERT_NE(launched, nullptr);
    auto* arrow = dynamic_cast<ArrowProjectile*>(launched);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->IsFlying()) << "it sticks";
    EXPECT_TRUE(arrow->hitSound);
    EXPECT_EQ(HitSounds(arrow->hitSound), 1) << "after the draw's whoosh";

    // Along the aim, ten metres off less the block's half and plus the depth that the tip goes in, a little low for
    // the pull of the ground, and pointing the way that it flew.
    Node& node = arrow->GetNode();
    const Vec3 flown = node.Position() - from;
    EXPECT_NEAR(glm::dot(flown, aim), 10 - 0.15f + arrow->depth, 0.05f);
    const Vec3 aside = flown - aim * glm::dot(flown, aim);
    EXPECT_LT(glm::length(aside), 0.4f);
    EXPECT_GT(glm::dot(node.Forward(), aim), 0.95f);
    const Bounds hitBox = target.hitBoxCollider->WorldBounds();
    EXPECT_GT(node.Position().y, hitBox.min.y);

    // It stays where it struck, and nothing is taken from the heap to keep it there.
    const Vec3 stuck = node.Position();
    SettleNavigation();
    RunFrames(5);
    EXPECT_EQ(AllocationsDuring([] { RunFrames(10); }), 0);
    EXPECT_EQ(node.Position(), stuck);
    EXPECT_TRUE(node.IsActive());
    RunSeconds(arrow->stickTime);
    EXPECT_FALSE(node.IsActive()) << "back in the pool";
    EXPECT_EQ(hits.size(), 1U);
}

TEST_F(ShootingTest, EachAttackRuneShootsItsOwnBoltThatBurstsOnTheHitAndOnlyFireBurns) {
    struct Case {
        const char* rune;
        std::string_view pool;
        bool burns;
    };
    for (const auto [rune, pool, burns] :
         {Case{"Rune Fire", ProjectilePools::fireBolt, true}, Case{"Rune Frost", ProjectilePools::frostBolt, false},
          Case{"Rune Stun", ProjectilePools::stunBolt, false}}) {
        SCOPED_TRACE(rune);
        hits.clear();
        sounds.clear();
        launched = nullptr;
        DamageMediator& target = Target(8);
        Shoot(rune);
        ASSERT_EQ(hits.size(), 1U);
        EXPECT_GT(hits[0].damage, 0);
        auto* bolt = dynamic_cast<MyMagicProjectile*>(launched);
        ASSERT_NE(bolt, nullptr);
        EXPECT_EQ(bolt->GetNode().name, pool);
        EXPECT_FALSE(bolt->body->IsActive());
        ASSERT_TRUE(bolt->burst->IsActive());
        EXPECT_NE(bolt->burst->Get<ParticleEmitter>(), nullptr);
        EXPECT_TRUE(bolt->hitSound);
        EXPECT_EQ(HitSounds(bolt->hitSound), 1);

        const BurnDamage* burn = target.GetNode().Get<BurnDamage>();
        EXPECT_EQ(burn != nullptr && burn->IsBurning(), burns);
        RunSeconds(1.1);
        EXPECT_EQ(hits.size(), burns ? 2U : 1U) << "a tick of the burn";
        EXPECT_FALSE(bolt->GetNode().IsActive()) << "back in the pool once the burst is over";
        target.GetNode().Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace Tolvan
