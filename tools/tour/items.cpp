/*
 * Lays every modelled item out on a table over the sea and photographs the whole table, then two
 * rows at a time, and then shoots the icons of all registered items as pages in each language. The
 * models and the icons come from different lists: the first from the item recipes, the second from
 * the item register. The grid constants tie the layout to the camera, for Cell places the items
 * and also tells where to stand for the close pictures.
 */
#include "content/models/items/items.h"

#include "content/screens/control_pieces.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {
namespace {

// Out over the open sea, where nothing of the island stands in the light.
constexpr Vec3 table{-60, 13, -60};
// Cell, the ground under the items and the camera's steps in TourItems all follow from these two.
constexpr int columns = 8;
constexpr float spacing = 1.1f;
// Each item is shown at about this size, whatever its own.
constexpr float shownSize = 0.8f;

// The recipe is run once just to measure it, and its longest side sets the scale: an item 1.6 long
// is halved. That one scale serves all levels, so the item keeps its size whichever is drawn.
// Levels are made from the last down to 0, each mesh being handed the one made before it, and that
// of level 0 is returned.
MeshPtr MeshOfItem(Model::ItemRecipe recipe) {
    const Vec3 size = recipe(Form()).Extent().Size();
    const float scale = shownSize / std::max({size.x, size.y, size.z});
    MeshPtr mesh;
    for (int level = Form::count - 1; level >= 0; --level)
        mesh = MakeMesh(recipe(Form(level)).Scale(scale).faces, mesh);
    return mesh;
}

// Rows run away along -z and columns are centred on the table's x. Index 9 is row 1, column 1, so
// it lies (1 - 3.5) * 1.1 = -2.75 across and -1.1 back.
Vec3 Cell(int index) {
    const int row = index / columns;
    const int column = index % columns;
    return table +
           Vec3{(static_cast<float>(column) - (columns - 1) / 2.0f) * spacing, 0, -static_cast<float>(row) * spacing};
}

void LayOut(Node& parent, const std::vector<std::string_view>& names) {
    // Rounded up, so that a part-filled last row gets ground too: 17 names make 3 rows.
    const std::size_t rows = (names.size() + columns - 1) / columns;
    const float depth = spacing * static_cast<float>(rows);
    Node& ground = parent.AddChild("ItemTable");
    // The rows' centres start at the table's own z, not at the edge of the ground, hence the half
    // spacing. Three rows have a depth of 3.3, which puts the ground's middle at -1.1, right under
    // the second row.
    ground.SetLocalPosition(table + Vec3{0, -0.2f, -depth / 2 + spacing / 2});
    ground.Add<MeshRenderer>(
        MakeMesh(Block({spacing * columns + 1, 0.2f, depth + 1}).Paint(Palette::sand).Mottle(0.03f).faces));
    for (std::size_t index = 0; index < names.size(); ++index) {
        Node& item = parent.AddChild(std::string(names[index]));
        item.SetLocalPosition(Cell(static_cast<int>(index)));
        item.SetLocalRotation(FromEuler({0, -25, 0}));
        item.Add<MeshRenderer>(MeshOfItem(Model::ItemModel(names[index]))).blobRadius = 0.3f;
    }
}

// Every icon at the size of a slot, as the bag shows it, with the item's name below.
constexpr int iconColumns = 8;
constexpr int iconRows = 4;
constexpr Vec2 iconCell{200, 196};

void AddIconSheet(Element& sheet, std::span<const ItemDefinition> items, const std::string& title) {
    // Eight cells of 200 and 240 to spare make a width of 1840. Four rows of 196 take 784 of the
    // height, so a full page fits without scrolling.
    const WindowParts window = AddWindow(sheet, title.c_str(), {iconCell.x * iconColumns + 240, 1060});
    const ListParts grid = AddGridList(window.body, iconCell);
    for (const ItemDefinition& item : items) {
        const Element& cell = AddColumn(grid.content, Spot::top, 4);
        const SlotParts slot = AddSlot(cell);
        slot.icon.sprite = item.Icon();
        slot.icon.SetColor(Colors::white);
        AddLabel(cell, {}, Theme::caption.Aligned(Spot::top))
            .SetText(Localization::Instance().Text("Items Table", item.LocName()));
    }
}

void ShootIcons(const Tour& tour, Stage& stage) {
    // Copied into a vector because the pages below are cut from it as spans, which need the items
    // side by side in memory.
    const std::vector<ItemDefinition> items(ItemRegister::Instance().Definitions().begin(),
                                            ItemRegister::Instance().Definitions().end());
    constexpr std::size_t perSheet = iconColumns * iconRows;
    // The labels read their text as a sheet is built, so the locale is selected first and every
    // sheet is made anew for it. The last locale is left selected.
    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        // Steps by whole pages of 32. With 70 items the pages hold 32, 32 and 6; the smaller of
        // the two counts keeps the last span within the list.
        for (std::size_t first = 0; first < items.size(); first += perSheet) {
            const std::size_t page = first / perSheet + 1;
            // Added inactive and switched on only once it is filled. After the picture it is
            // destroyed, and one frame passes before the next sheet is made.
            Node& sheet = Views().layers.at(LayerID::Window)->AddInactiveChild("IconSheet");
            AddIconSheet(sheet.Add<Element>(),
                         std::span(items).subspan(first, std::min(perSheet, items.size() - first)),
                         fmt::format("{} / {}", page, (items.size() + perSheet - 1) / perSheet));
            sheet.SetActive(true);
            Stage::Run(0.3);
            tour.Shoot(stage, fmt::format("items-icons-{}-{}", locale.code, page));
            sheet.Destroy();
            Stage::Run(Stage::frameSeconds);
        }
    }
}

} // namespace

void TourItems(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.42f);
    const std::vector<std::string_view> names = Model::ModelledItems();
    LayOut(*Models().playerGO->Parent(), names);

    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    // Heading 180 looks along -z, the way in which the rows recede.
    Stage::StandAt(table + Vec3{0, 6, 3.5f}, 180, 42);
    Stage::Run(0.1);
    tour.Shoot(stage, "items-all");
    // Two rows at a time, near enough to read each one.
    for (int row = 0; row < rows; row += 2) {
        // The mean of a row's first and last cells is its centre, and half a spacing further back
        // lies midway to the next row. For row 2 that is -2.75, between rows at -2.2 and -3.3.
        // With an odd number of rows the last picture holds a single one.
        const Vec3 middle = (Cell(row * columns) + Cell(row * columns + columns - 1)) / 2.0f - Vec3{0, 0, spacing / 2};
        Stage::StandAt(middle + Vec3{0, 0.9f, 3.4f}, 180, 36);
        Stage::Run(0.1);
        tour.Shoot(stage, fmt::format("items-rows-{}", row / 2 + 1));
    }
    // The icon sheets hang in the window layer of these views, which were off for the models.
    Views().GetNode().SetActive(true);
    ShootIcons(tour, stage);
}

} // namespace Tolvan
