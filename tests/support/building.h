// Building on the real island: a clear, level place near the start, and the player standing beside what is placed,
// looking at it, with an item of the bag being placed.
#pragma once

#include "content/building/pieces.h"
#include "content/island/places.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/framework/layers.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/inventory/views/item_slots_container.h"
#include "game/inventory/views/item_view.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/world/building/building_model.h"
#include "game/world/building/place_building_view.h"
#include "kits/character/first_person_view.h"
#include "support/game_test.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {

class BuildingGameTest : public GameTest {
protected:
    BuildingGameTest() {
        placements.Add(Models().buildingModel->OnPiecePlaced, this,
                       [this](BuildingPiece& piece, const SocketRef&) { placed.emplace_back(piece); });
    }

    static Builder& TheBuilder() { return *Models().buildingModel->builder; }
    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }

    static Vec3 GroundAt(Vec2 at) {
        const std::optional<Hit> floor =
            Physics::Raycast({at.x, 80, at.y}, -Axis::up, 160, LayerMask{Layer::Ground, Layer::Water});
        if (!floor) Fail("no ground there");
        return floor->point;
    }

    // From the side given, a few metres off, looking at the point.
    static void LookAt(Vec3 point, Vec3 fromSide = -Axis::forward, float distance = 4.5f) {
        const Vec3 spot = point + glm::normalize(Vec3{fromSide.x, 0, fromSide.z}) * distance;
        const Vec3 towards = point - spot;
        PutPlayerAt(GroundAt({spot.x, spot.z}), glm::degrees(std::atan2(towards.x, towards.z)));
        RunFrames(2);
        const Vec3 to = point - View().GetNode().Position();
        View().SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
        RunFrames(2);
    }

    static ItemInfo InBag(std::string_view item) {
        const ItemCollection& bag = PlayerInventory().MainItemCollection();
        for (std::size_t index = 0; index < bag.Stacks().size(); ++index)
            if (bag.Stacks()[index].item.Definition().name == item) return ItemInfo::Of(bag, index);
        return {};
    }

    static int Amount(std::string_view item) { return PlayerInventory().GetItemAmount(Definition(item)); }

    // So many more in the bag, and placing one of them.
    static void StartPlacing(std::string_view item, int amount = 1) {
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), amount);
        Models().buildingModel->InitBuilding(InBag(item));
        RunFrames();
    }

    // The piece placed where the player looks at the point, or none.
    BuildingPiece* PlaceAt(Vec3 point, Vec3 fromSide = -Axis::forward) {
        LookAt(point, fromSide);
        const std::size_t before = placed.size();
        Models().buildingModel->TryPlaceBuilding();
        RunFrames();
        return placed.size() > before ? placed.back().Get() : nullptr;
    }

    // One more of the item in the bag, chosen in the bag's window and placed by its Place action and the panel's
    // button where the player looks at the point from the side given, so far off. None when it did not go up.
    BuildingPiece* PlaceByTouch(std::string_view item, Vec3 point, Vec3 fromSide = -Axis::forward,
                                float distance = 4.5f) {
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), 1);
        RunFrames();
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
        auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        for (const Ref<ItemViewSlot>& slot : window.InventoryGrid().slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo();
                info.Definition() && info.Definition()->name == item) {
                Tap(*slot);
                break;
            }
        for (const MyActionButton* button : window.actionPanel->ActiveButtons())
            if (button->button->Text() == "Place") {
                Tap(*button->button);
                break;
            }
        RunFrames();
        if (TheBuilder().Mode() != BuildMode::Placement) return nullptr;
        LookAt(point, fromSide, distance);
        const std::size_t before = placed.size();
        Tap(*ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).PlaceButton());
        RunFrames();
        return placed.size() > before ? placed.back().Get() : nullptr;
    }

    // The middle of a level, clear place near the start, with room for a foundation and one on each side of it.
    Vec3 ClearPlace() {
        StartPlacing("Foundation");
        for (int ring = 1; ring <= 4; ++ring) {
            for (int turn = 0; turn < 8; ++turn) {
                const float angle = glm::radians(45.0f * static_cast<float>(turn));
                const Vec2 at = Vec2{Places::start.position.x, Places::start.position.z} +
                                Vec2{std::sin(angle), std::cos(angle)} * (6.0f * static_cast<float>(ring));
                const Vec3 middle = GroundAt(at);
                bool clear = true;
                for (const Vec2 offset : {Vec2{0}, Vec2{3, 0}, Vec2{-3, 0}, Vec2{0, 3}, Vec2{0, -3}, Vec2{0, -6}}) {
                    const Vec3 there = GroundAt(at + offset);
                    LookAt(there);
                    clear = clear && TheBuilder().IsPreviewValid() && std::abs(there.y - middle.y) < 0.15f;
                    if (!clear) break;
                }
                if (clear) {
                    Models().buildingModel->CancelBuilding();
                    PlayerInventory().MainItemCollection().RemoveItem(Definition("Foundation"), 1);
                    RunFrames();
                    return middle;
                }
            }
        }
        Fail("no clear place near the start");
    }

    // Where a wall stands on a foundation's edge, or a floor joins it.
    static Vec3 Edge(const BuildingPiece& foundation, Vec3 out) {
        return foundation.GetNode().Position() + out * (Building::cell / 2) + Axis::up * Building::foundationTop;
    }

    struct Hut {
        Ref<BuildingPiece> foundation;
        Ref<BuildingPiece> ceiling;
        Ref<BuildingPiece> roof;
        Ref<BuildingPiece> stairs;
        // Every piece but the foundation.
        std::vector<Ref<BuildingPiece>> above;
    };

    // On a foundation: walls with a door and a window, a ceiling, an upper storey of walls and a railing under a
    // roof, and stairs up the outside of the east wall to the upper floor. Each piece is aimed at from outside.
    Hut RaiseHut(Vec3 place, bool byTouch = false) {
        const auto put = [this, byTouch](std::string_view item, Vec3 point, Vec3 fromSide) {
            BuildingPiece* piece = nullptr;
            if (byTouch) {
                piece = PlaceByTouch(item, point, fromSide);
            } else {
                StartPlacing(item);
                piece = PlaceAt(point, fromSide);
            }
            if (!piece) Fail(std::string(item) + " did not go up");
            return Ref<BuildingPiece>(*piece);
        };
        const Vec3 up = Axis::up * Building::storey;
        const Vec3 north = Axis::forward;
        const Vec3 east = Axis::right;
        Hut hut;
        hut.foundation = put("Foundation", place, -north);
        const BuildingPiece& base = *hut.foundation;
        hut.above = {put("Wall Door", Edge(base, -north), -north), put("Wall Window", Edge(base, -east), -east),
                     put("Wall", Edge(base, north), north), put("Wall", Edge(base, east), east)};
        hut.ceiling = put("Ceiling", Edge(base, -north) + up, -north);
        hut.above.push_back(hut.ceiling);
        hut.above.push_back(put("Wall Window", Edge(base, north) + up, north));
        hut.above.push_back(put("Wall", Edge(base, -north) + up, -north));
        hut.above.push_back(put("Railing", Edge(base, -east) + up, -east));
        hut.roof = put("Roof", Edge(base, north) + up * 2.0f, north);
        hut.above.push_back(hut.roof);
        hut.stairs = put("Stairs", Edge(base, east) + up, east);
        hut.above.push_back(hut.stairs);
        return hut;
    }

    std::vector<Ref<BuildingPiece>> placed;
    Subscriptions placements;
};

} // namespace Tolvan
