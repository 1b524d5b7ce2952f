/*
 * Makes the island's data step by step in Prepare, a coroutine that gives way to the next frame
 * between steps. The height field is shaped first; the survey, the placements, the colours and the
 * details are then worked out from the finished ground. MakeProps builds the props that placements
 * refer to by kind and variant. The terrain is set last, and IsPrepared goes by it, so nothing may
 * be moved behind that step.
 */
#include "content/island/island.h"

#include "content/island/landform.h"
#include "content/island/landmarks.h"
#include "content/island/planting.h"
#include "content/models/fittings.h"
#include "content/models/ruins.h"
#include "content/sounds/ambient_sounds.h"

namespace Tolvan {
namespace {

constexpr int groundCells = static_cast<int>(mapSize / groundCellSize);
constexpr int strips = 6;
constexpr std::size_t expectedDetails = 125'000;

void PaintGround(std::vector<PackedColor>& colors, const Survey& survey, int untilRow) {
    // The colours so far tell which row comes next, so each call goes on where the last one
    // stopped and must leave whole rows.
    for (int z = static_cast<int>(colors.size()) / (groundCells + 1); z <= untilRow; ++z)
        for (int x = 0; x <= groundCells; ++x) colors.emplace_back(survey.ColorAt(Vec2(x, z) * groundCellSize));
}

} // namespace

Routine Island::Prepare() {
    const Geography geography = IslandGeography();
    const auto field = std::make_shared<HeightField>(groundCells, groundCellSize);
    ground = field;
    Chart shore = ChartShore(geography);
    Chart treads = ChartTreads(geography);
    co_await NextFrame();

    RaiseLand(*field, geography, shore);
    co_await NextFrame();

    RaiseHills(*field, geography);
    LayLevels(*field, geography);
    RoughenCliffs(*field, treads);
    co_await NextFrame();

    BankPools(*field);
    GradeTrails(*field);
    DigPools(*field, treads);
    // Takes the charts over, so shore and treads are spent from here on.
    Survey survey(geography, *field, std::move(shore), std::move(treads));
    co_await NextFrame();

    placements = PlaceLandmarks(*field);
    PlantProps(placements, survey, geography);
    co_await NextFrame();

    std::vector<PackedColor> colors;
    std::vector<TerrainDetail> details;
    colors.reserve(field->Heights().size());
    details.reserve(expectedDetails);
    for (int strip = 0; strip < strips; ++strip) {
        PaintGround(colors, survey, (strip + 1) * groundCells / strips);
        StrewDetails(details, survey, Vec2(strip, strip + 1) * mapSize / float{strips});
        co_await NextFrame();
    }

    co_await MakeProps();
    ambience = std::make_unique<Ambience>();
    co_await NextFrame();
    terrain = std::make_shared<TerrainData>(field, std::move(colors), DetailMeshes(), details);
}

Routine Island::MakeProps() {
    for (const PropType& type : PropTypes()) {
        // PropOf finds a prop by its kind's number, so PropTypes has to keep the order of
        // PropKind.
        std::vector<Prop>& variants = props.emplace_back();
        for (int variant = 0; variant < type.variants; ++variant) variants.emplace_back(type, variant);
        if (props.size() % 24 == 0) co_await NextFrame();
    }
    halo = MakeMesh(Model::Halo().faces);
    idolEye = MakeMesh(Model::IdolEye().faces);
    co_await NextFrame();
    crackle = AmbientSounds::Fire();
}

} // namespace Tolvan
