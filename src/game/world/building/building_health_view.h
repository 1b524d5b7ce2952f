// The small panel over a damaged piece that the player aims at within reach: its health, the material that a repair
// takes against what the player carries, and the button that repairs it.
#pragma once

#include "engine/core/listener.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/view_controller.h"
#include "game/world/building/building_health.h"

namespace Tolvan {

class Collider;

class BuildingHealthView final : public ViewBase {
public:
    Ref<Image> fillImage;
    Ref<Image> resoucesIcon;
    Ref<Label> resoucesText;
    Color enoughResourcesColor{0, 1, 0, 1};
    Color notEnoughResourcesColor{1, 0, 0, 1};

    Image* FillImage() const { return fillImage.Get(); }
    Image* ResoucesIcon() const { return resoucesIcon.Get(); }
    Label* ResoucesText() const { return resoucesText.Get(); }
    Color EnoughResourcesColor() const { return enoughResourcesColor; }
    Color NotEnoughResourcesColor() const { return notEnoughResourcesColor; }

    void Repair() const { OnRepair.Raise(); }
    Event<> OnRepair;
};

struct BuildingHealthDataViewController : IDataViewController {
    BuildingHealthDataViewController() = default;
    explicit BuildingHealthDataViewController(BuildingDamageble& piece) : buildingDamageble(piece) {}

    Ref<BuildingDamageble> buildingDamageble;
};

class BuildingHealthViewController final
    : public ViewControllerBase<BuildingHealthView, BuildingHealthDataViewController> {
public:
    int GetNeededRepairItemsCount() const;
    int GetInventoryRepairItemsCount() const;

private:
    void Show() override;
    void Hide() override;

    void SetupView();
    void OnRepair();

    Ref<Inventory> playerInventory;
    Ref<BuildingDamageble> piece;
};

// Watches the piece that the aim rests on within reach, and shows the panel while it is damaged.
class ActivateBuildingHealthViewController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void OnHitChanged(Collider* collider);
    void CheckIsInDisntance();
    void UpdateWatchOnBuilding();
    void StartWatchOnBuilding();
    void StopWatchOnBuilding();
    void UpdateView();
    void ShowView();
    void HideView();

    Ref<IView> buildingHealthView;
    Ref<BuildingDamageble> buildingDamageble;
    bool isInDisntance = false;
    bool isInDistnceChanged = false;
    Subscriptions subscriptions;
    Subscriptions watch;
};

} // namespace Tolvan
