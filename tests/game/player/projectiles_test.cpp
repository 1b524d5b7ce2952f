/*
 * Launches pooled arrows and bolts at a dummy and follows the damage stamp from the launch to the
 * hit. A held bow or rune stamps the shot while it is being launched; for the bare archer the test
 * stamps it by hand afterwards. On impact the projectile plays its sound and hands the stamp to a
 * damage intake, if what it struck has one, and a burning bolt then leaves a component that deals
 * its ticks there. The dummy's list of hits and the list of sounds are the evidence that the tests
 * compare.
 */
#include "engine/audio/audio.h"
#include "game/framework/models_holder.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/items/fp_ranged.h"
#include "game/player/projectiles/projectile_effects.h"
#include "kits/character/held_items.h"
#include "kits/pool/object_pool.h"
#include "support/items.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

// Takes what it is dealt and keeps count, and can be killed.
class Dummy final : public Component, public IDamageable, public IHealth {
public:
    void DoDamage(const DamageInfo& info) override {
        // Recorded as dealt, before the health is cut off at 0, so the list also shows damage
        // beyond what was left.
        taken.push_back(info.damage);
        attackers.emplace_back(info.fromTarget.Get());
        SetHealth(health - info.damage);
    }

    float Health() const override { return health; }
    void SetHealth(float value) override { health = std::max(value, 0.0f); }
    float FullHealth() const override { return 1000; }
    void SetFullHealth(float /*value*/) override {}

    std::vector<float> taken;
    std::vector<Target*> attackers;

private:
    float health = 1000;
};

// The player on its floor, facing a dummy and a rock ten metres off to the east at chest height.
class ProjectilesTest : public PlayerTest {
protected:
    ProjectilesTest() {
        // The setup uses clips that are members with initialisers, which have run before this body
        // starts. The pools must be defined before the first Shoot, which asks for them by name.
        ObjectPool::Instance().Define("TestArrow", [this](Node& node) { node.Add<ArrowProjectile>().hitSound = thud; });
        ObjectPool::Instance().Define("TestBolt", [this](Node& node) {
            node.Add<MyMagicProjectile>().hitSound = fizz;
            node.Add<ProjectileBurnEffect>();
        });
        // Ten times the base, and the kind of attack in the units, to tell them apart.
        Models().playerAttackDamageModel->OnCalculateDamage = [](float base, AttackType type) {
            // With a base of 3, an attack type of value 1 gives 31 and one of value 2 gives 32, so
            // the last digit tells which weapon did the stamping.
            return CalculateDamageResult{.damage = base * 10 + static_cast<float>(type)};
        };
        Audio::Instance().OnOneShot.Add(this, [this](const AudioClip& clip, const Node&) { sounds.push_back(clip); });
        archer.SetPosition(home);
        // Added while the node is still inactive, so the dummy already has all its parts when it
        // is switched on.
        dummyNode.Add<TargetEnemy>();
        dummyNode.SetActive(true);
        RunFrames();
    }

    // Flies at 40 metres a second to the east, so the ten metres take a quarter of a second. A
    // sideways of 5 lines the shot up with the rock. The reference cast throws if the pool lends
    // another kind than the one asked for.
    template <class Kind>
    Kind& Shoot(std::string_view pool, Node* from, Node* originator, float sideways = 0) {
        const Vec3 start = from->Position() + Vec3{0, 1.5f, sideways};
        Projectile* shot =
            LaunchProjectile(pool, start, noRotation,
                             {.velocity = {40, 0, 0}, .impactLayers = {Layer::Default}, .originator = originator});
        Require(shot != nullptr, "the pool lends every kind");
        return dynamic_cast<Kind&>(*shot);
    }

    // Until the dummy has taken so many hits, for at most a second.
    void RunUntilTaken(std::size_t hits) const {
        for (int frame = 0; frame < 50 && dummy.taken.size() < hits; ++frame) RunFrames();
    }

    static ItemSlotCollection& Hand() { return *PlayerInventory().GetSlotCollection("EquippedWeapon"); }
    static float Durability() { return Hand().GetItemAtSlot(0)->item.GetFloat("Durability"); }
    static Node& Player() { return *Models().playerGO; }
    template <class T>
    static T& HeldPart() {
        T* part = Player().FindBelow<HeldItems>()->Shown()->Get<T>();
        Require(part != nullptr, "the held item lacks its part");
        return *part;
    }

    const AudioClip thud = std::make_shared<const Waveform>();
    const AudioClip fizz = std::make_shared<const Waveform>();
    // Must stay above the dummy, whose initialiser adds a component to this node: members are
    // initialised in the order of their declaration.
    Node& dummyNode = []() -> Node& {
        Node& node = AddBlock(Top(), home + Vec3{10, 1.5f, 0}, {0.5f, 2, 2}).GetNode();
        node.SetActive(false);
        return node;
    }();
    Dummy& dummy = dummyNode.Add<Dummy>();
    // Same block, five metres to the side and without a damage intake: something to hit that
    // cannot be hurt.
    Node& rock = AddBlock(Top(), home + Vec3{10, 1.5f, 5}, {0.5f, 2, 2}).GetNode();
    Node& archer = Top().AddChild("Archer");
    std::vector<AudioClip> sounds;
};

TEST_F(ProjectilesTest, TheBowStampsEachArrowAtItsLaunchAndWearsForItToo) {
    EquipInHand("Bow Wooden");
    RunFrames();
    const float before = Durability();
    auto& arrow = Shoot<ArrowProjectile>("TestArrow", &Player(), &Player());
    // An arrow without a stamp turns into -1 here and fails the comparison below, instead of
    // passing as a hit of 0.
    const DamageInfo stamped = arrow.damageInfo.value_or(DamageInfo{.damage = -1});
    const float attack = HeldPart<FPBow>().weaponAttack;
    ASSERT_GT(attack, 0);
    EXPECT_FLOAT_EQ(stamped.damage, attack * 10 + 1);
    EXPECT_EQ(stamped.fromTarget.Get(), Player().Get<Target>());
    // The wear is taken at the launch: the arrow has not flown yet when this is read.
    EXPECT_FLOAT_EQ(before - Durability(), 1);

    RunSeconds(0.5);
    EXPECT_EQ(dummy.taken, (std::vector<float>{attack * 10 + 1}));
    EXPECT_EQ(sounds, (std::vector<AudioClip>{thud}));
}

TEST_F(ProjectilesTest, AnArrowDeliversOnlyAStampedHitAndOnlyToADamageIntake) {
    // The archer stamps after the launch; one that never does delivers nothing.
    Shoot<ArrowProjectile>("TestArrow", &archer, &archer).SetDamageInfo({.damage = 7});
    // This one strikes the rock. It makes its sound, but its 9 must turn up nowhere.
    Shoot<ArrowProjectile>("TestArrow", &archer, &archer, 5).SetDamageInfo({.damage = 9});
    RunSeconds(0.5);
    EXPECT_EQ(dummy.taken, (std::vector<float>{7}));
    EXPECT_EQ(sounds.size(), 2u);

    // Time passes and the sounds are cleared, so that what follows belongs to the third arrow
    // alone.
    RunSeconds(6);
    sounds.clear();
    auto& unstamped = Shoot<ArrowProjectile>("TestArrow", &archer, &archer);
    // Removes whatever stamp the launch may have left. The arrow still strikes and sounds, but the
    // dummy's count stays at one.
    unstamped.damageInfo.reset();
    RunSeconds(0.5);
    EXPECT_EQ(dummy.taken.size(), 1u);
    EXPECT_EQ(sounds, (std::vector<AudioClip>{thud}));
}

TEST_F(ProjectilesTest, TheRuneStampsItsBoltWithoutWearAndTheBoltTellsOfWhatItStruck) {
    EquipInHand("Rune Fire");
    RunFrames();
    const float before = Durability();
    auto& bolt = Shoot<MyMagicProjectile>("TestBolt", &Player(), &Player());
    // Leaves the bolt's own hit as the only source of damage.
    bolt.GetNode().Get<ProjectileBurnEffect>()->SetEnabled(false);
    // The event was raised inside the launch, so a listener added now hears nothing, and the trace
    // below would show it if it did.
    bolt.m_OnInitialized.Add(this, Noting("too late to hear"));
    bolt.OnDamagebleCollision.Add(this, [](Node& struck, const DamageInfo& dealt) {
        Note(fmt::format("{} took {}", struck.name, dealt.damage));
    });
    bolt.m_OnHit.Add(this, Noting("hit"));
    const float attack = HeldPart<FPProjectileRune>().weaponAttack;
    ASSERT_GT(attack, 0);
    EXPECT_FLOAT_EQ(bolt.damageInfo.value_or(DamageInfo{}).damage, attack * 10 + 2);
    EXPECT_FLOAT_EQ(Durability(), before);

    RunSeconds(0.5);
    // The damage is told before the general hit.
    EXPECT_EQ(TakeTrace(), (Lines{fmt::format("Block took {}", attack * 10 + 2), "hit"}));
    EXPECT_EQ(dummy.taken.size(), 1u);
    EXPECT_EQ(sounds, (std::vector<AudioClip>{fizz}));
}

TEST_F(ProjectilesTest, ABurningHitTicksATenthOfItsDamageFiveTimesASecondApartAndANewBurnReplacesIt) {
    Shoot<MyMagicProjectile>("TestBolt", &archer, &archer).SetDamageInfo({.damage = 20});
    // The bolt flies ten metres in a quarter of a second, and strikes in the step that reaches the dummy.
    RunUntilTaken(1);
    EXPECT_EQ(dummy.taken, (std::vector<float>{20}));

    // Just under a second brings no tick; the next 0.04 s cross the mark and bring the first, a
    // tenth of 20.
    RunSeconds(0.98);
    EXPECT_EQ(dummy.taken.size(), 1u);
    RunSeconds(0.04);
    EXPECT_EQ(dummy.taken, (std::vector<float>{20, 2}));
    // About 2.5 s after the hit, two ticks are in and the third is due at 3 s. The next bolt needs
    // a quarter of a second and so arrives before it.
    RunSeconds(1.5);
    EXPECT_EQ(dummy.taken.size(), 3u);

    // Before the first burn's third tick: it goes, whatever it had left, and five fresh ticks follow.
    Shoot<MyMagicProjectile>("TestBolt", &archer, &archer).SetDamageInfo({.damage = 40});
    RunUntilTaken(4);
    RunSeconds(10);
    // The first burn ends after two ticks of 2. The second deals its full five of 4, and ten
    // seconds are ample for a leftover tick to show.
    EXPECT_EQ(dummy.taken, (std::vector<float>{20, 2, 2, 40, 4, 4, 4, 4, 4}));
    EXPECT_EQ(dummyNode.Get<BurnDamage>(), nullptr);
}

TEST_F(ProjectilesTest, TheDeadStopBurningOnTheNextFrame) {
    Shoot<MyMagicProjectile>("TestBolt", &archer, &archer).SetDamageInfo({.damage = 20});
    RunUntilTaken(1);
    ASSERT_NE(dummyNode.Get<BurnDamage>(), nullptr);
    // Kills without a hit, so the list of damage stays at one entry and a later tick would stand
    // out.
    dummy.SetHealth(0);
    RunFrames();
    EXPECT_EQ(dummyNode.Get<BurnDamage>(), nullptr);
    // Ticks would have come at one, two and three seconds.
    RunSeconds(3);
    EXPECT_EQ(dummy.taken.size(), 1u);
}

} // namespace
} // namespace Tolvan
