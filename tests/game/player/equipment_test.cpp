/*
 * Puts made-up pieces into the player's armour and weapon slots and checks what they do to the
 * bars, the bonuses and their own durability. The pieces go through the live inventory, and the
 * results are read back from the shared models behind Models(). Hits, uses and restarts are set
 * off directly on the event or the model, so no enemy or swing takes part. The break sound reaches
 * the tests through the trace, which the fixture fills from Audio.
 */
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "game/framework/general_sounds.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/attack/equipment.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/death/player_death_model.h"
#include "kits/inventory/item_register.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using enum EquipmentAttributeType;

// A durability of 0 leaves both durability attributes out, which makes a piece without any wear to
// count. Otherwise the piece starts full, at DurabilityMax.
ItemDefinition Piece(std::uint32_t id, std::string_view category, ItemAttributeLines lines, float durability = 0) {
    ItemDefinition definition{.id = 9000 + id, .name = "Piece " + std::to_string(id)};
    definition.category = ItemRegister::Instance().FindCategory(category);
    definition.attributes.Set("EquipmentAttributes", std::move(lines));
    if (durability > 0) {
        definition.attributes.Set("Durability", durability);
        definition.attributes.Set("DurabilityMax", durability);
    }
    return definition;
}

ItemAttributeLine Line(EquipmentAttributeType type, float value) {
    return {static_cast<int>(type), "Key_Attribute", value};
}

class EquipmentTest : public GameTest {
protected:
    EquipmentTest() {
        // Other one-shots are ignored, so an empty trace means that no break sound played, not
        // that there was silence.
        Audio::Instance().OnOneShot.Add(this, [](const AudioClip& clip, const Node&) {
            if (clip == Models().generalSoundsModel->sounds.itemBroken) Note("broken");
        });
    }

    static Inventory& Bag() { return *Models().playerGO->FindBelow<Inventory>(); }
    static ItemSlotCollection& ArmorSlots() { return *Bag().GetSlotCollection("EquippedArmor"); }
    static ItemSlotCollection& Hand() { return *Bag().GetSlotCollection("EquippedWeapon"); }
    static PlayerHealthModel& HealthBar() { return *Models().playerHealthModel; }

    // The category picks the collection: whatever counts as a weapon, tools included, goes to the
    // hand and the rest to the armour slots. The amount check catches a piece that its slot
    // refused.
    static void Wear(const ItemDefinition& definition, int amount = 1) {
        ItemSlotCollection& slots = definition.InCategory("Weapons") ? Hand() : ArmorSlots();
        ASSERT_EQ(slots.AddItem(Item(definition), amount), amount);
    }

    // Gives -1 for an empty slot, which keeps a removed piece apart from one that stands at 0.
    static float DurabilityAt(const ItemSlotCollection& slots, std::size_t slot) {
        const ItemStack* held = slots.GetItemAtSlot(slot);
        return held ? held->item.GetFloat("Durability") : -1;
    }

    static void HitPlayer() { Models().playerGO->FindBelow<PlayerDamageable>()->OnTakeDamage.Raise(10, nullptr); }
    // Reads the first stack without a check, so the hand must hold something.
    static void UseHeldItem() { Models().equipmentDamageModel->FPItemUsed(&Hand().Stacks()[0].item.Definition()); }
};

TEST_F(EquipmentTest, SumsTheLinesOfWhatIsWornAndPullsALoweredBarDown) {
    const ItemDefinition cap = Piece(1, "Helmet", {Line(Health, 10), Line(Water, 5)});
    const ItemDefinition jacket = Piece(2, "Jacket", {Line(Health, 15), Line(Armor, 4), Line(Mana, 3)});
    const ItemDefinition spear = Piece(3, "MeleeWeapon", {Line(MeleeAttack, 3), Line(CritChance, 10)});
    const float fullWater = Models().playerWaterModel->FullWater();
    const float fullMana = Models().playerManaModel->FullMana();
    Wear(cap);
    Wear(jacket);
    Wear(spear);

    EXPECT_EQ(HealthBar().EquipmentBonus(), 25);
    EXPECT_EQ(Models().playerWaterModel->FullWater(), fullWater + 5);
    EXPECT_EQ(Models().playerManaModel->FullMana(), fullMana + 3);
    EXPECT_EQ(Models().playerFoodModel->EquipmentBonus(), 0);
    EXPECT_EQ(Models().playerArmorModel->EquipmentArmorBonus(), 4);
    EXPECT_EQ(Models().playerAttackBonusesModel->MeleeAttackBonus(), 3);
    EXPECT_EQ(Models().playerAttackCriticalModel->EquipmentCriticalChanceBonus(), 10);

    HealthBar().SetHealth(HealthBar().FullHealth());
    // 100 of its own and 25 from the two pieces. Taking the jacket off slot 1 lowers the full bar
    // by 15, and the current health must follow it down to 110.
    ASSERT_EQ(HealthBar().Health(), 125);
    ArmorSlots().RemoveItemAtSlot(1);
    EXPECT_EQ(HealthBar().FullHealth(), 110);
    EXPECT_EQ(HealthBar().Health(), 110);
    EXPECT_EQ(Models().playerArmorModel->EquipmentArmorBonus(), 0);
}

TEST_F(EquipmentTest, AStackCountsOnceAndAnItemWithoutLinesAddsNothing) {
    ItemDefinition plain{.id = 9100, .name = "Plain cap", .category = ItemRegister::Instance().FindCategory("Helmet")};
    Wear(plain);
    EXPECT_EQ(HealthBar().EquipmentBonus(), 0);
    ArmorSlots().RemoveAll();

    const ItemDefinition ring = Piece(4, "Helmet", {Line(Health, 7)});
    // Three in one stack still give 7, not 21.
    Wear(ring, 3);
    EXPECT_EQ(HealthBar().EquipmentBonus(), 7);
}

TEST_F(EquipmentTest, AHitWearsARandomSlotSoOnePieceOfFourWearsAQuarterOfTheTime) {
    const ItemDefinition boots = Piece(5, "Boots", {}, 1000);
    Wear(boots);
    // The fixed seed makes the draws repeat. A quarter of 800 hits is 200, so the wear has to lie
    // between 140 and 260, and 1000 points are more than the boots can lose.
    Random() = RandomGenerator(7);
    constexpr int hits = 800;
    for (int i = 0; i < hits; ++i) HitPlayer();
    const float worn = 1000 - DurabilityAt(ArmorSlots(), 3);
    EXPECT_GT(worn, hits / 4 - 60);
    EXPECT_LT(worn, hits / 4 + 60);
}

TEST_F(EquipmentTest, AWeaponBreaksWithASoundAndArmourSilently) {
    const ItemDefinition axe = Piece(6, "Tools", {Line(MeleeAttack, 2)}, 2);
    Wear(axe);
    UseHeldItem();
    EXPECT_EQ(DurabilityAt(Hand(), 0), 1);
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
    UseHeldItem();
    EXPECT_EQ(Hand().GetItemAtSlot(0), nullptr);
    EXPECT_EQ(Models().playerAttackBonusesModel->MeleeAttackBonus(), 0);
    EXPECT_THAT(TakeTrace(), testing::ElementsAre("broken"));

    const ItemDefinition cap = Piece(7, "Helmet", {}, 1);
    // A hit may pick an empty slot and wear nothing, so the number of hits is left open and the
    // loop runs until the cap is gone.
    Wear(cap);
    while (ArmorSlots().GetItemAtSlot(0)) HitPlayer();
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
}

TEST_F(EquipmentTest, ARestartCostsEveryPieceAFifthOfItsFullDurability) {
    const ItemDefinition cap = Piece(8, "Helmet", {}, 50);
    const ItemDefinition jacket = Piece(9, "Jacket", {}, 100);
    ItemDefinition plain{.id = 9101, .name = "Plain boots", .category = ItemRegister::Instance().FindCategory("Boots")};
    const ItemDefinition spear = Piece(10, "MeleeWeapon", {}, 100);
    Wear(cap);
    Wear(jacket);
    Wear(plain);
    Wear(spear);
    // Worn down to less than a fifth.
    ArmorSlots().SetStackFloat(0, "Durability", 6);

    Models().playerDeathModel->Restart();

    // A fifth of 50 is 10, more than the 6 points left, so the cap is lost. The jacket and the
    // spear pay 20 of their 100, and the boots without durability stay.
    EXPECT_EQ(ArmorSlots().GetItemAtSlot(0), nullptr);
    EXPECT_EQ(DurabilityAt(ArmorSlots(), 1), 80);
    EXPECT_NE(ArmorSlots().GetItemAtSlot(3), nullptr);
    EXPECT_EQ(DurabilityAt(Hand(), 0), 80);
}

} // namespace
} // namespace Tolvan
