/*
 * Holds the hand-placed sights as tables, one function for each site and one for the lone sights,
 * and turns them into placements. PlaceLandmarks goes through the tables in a fixed order, takes a
 * sight's height from its row or from the ground, and appends it to the result. The ground must
 * have its final shape by then, as Prepare sees to. Other code goes by the index of a placement,
 * so the order of the tables and of their rows is part of the data.
 */
#include "content/island/landmarks.h"

#include "content/island/places.h"

#include <algorithm>
#include <optional>

namespace Tolvan {
namespace {

using enum PropKind;

// One row of a table, filled by position, so a row with a height has to spell out heading, variant
// and scale first. Headings are in degrees about the upright axis. A height is absolute and not an
// offset from the ground.
struct Sight {
    PropKind kind;
    Vec2 place;
    float heading = 0;
    int variant = 0;
    float scale = 1;
    // Where it does not stand on the ground.
    std::optional<float> height;
};

using Sights = std::vector<Sight>;

// ChartShore holds its wobble down within 90 m of (490, 85), so the shore by the rowboat, 20 m
// from that point, stays close to the drawn coast. The jetty and the arch follow the sea level,
// while the rowboat and the waterfall have plain numbers and must be moved by hand.
Sights StartBeach() {
    return {
        {Rowboat, {470, 85}, 125, 0, 1, 11.08f},
        {TornSail, {480, 89}, 225, 0, 0.9f},
        {Crate, {467, 86.5f}, 20, 2},
        {Crate, {467.9f, 87.4f}, 50, 0, 0.7f},
        {Palm, {459.8f, 86.6f}, 38, 3, 1.4f},
        {Fern, {459.2f, 85.8f}},
        {Boulder, {460.5f, 83}, 0, 2, 0.6f},
        {Agave, {466.2f, 89.5f}},
        {Driftwood, {461.5f, 80.5f}, 20, 1, 0.7f},
        {Flotsam, {466.3f, 81.6f}, 10, 2, 0.7f},
        {Palm, {471, 72.5f}, 45, 3},
        {Crate, {476, 81.5f}, 50, 1},
        {Crate, {473, 99}, 70, 1, 1.2f},
        {Flotsam, {471, 80}, 30, 0, 0.85f},
        {Flotsam, {474, 91}, 100, 1},
        {Flotsam, {470, 68}, 200, 2},
        {Flotsam, {483, 111}, 0, 2},
        {Driftwood, {466, 64}, 60},
        {LeanTo, {454, 97}, 115},
        {Campfire, {458, 94}},
        {Crate, {454.5f, 93.5f}, 10},
        {SignalPole, {466, 55}, 20},
        {SignalPole, {589, 105}, 170, 0, 1.6f},
        {Jetty, {499.2f, 124}, 165, 0, 1, seaLevel + 0.55f},
        {Palm, {457.5f, 85}, 320, 2, 1.15f},
        {Palm, {456.5f, 88.5f}, 270, 1, 0.85f},
        {Palm, {475, 103}, 100, 3},
        {Palm, {481, 112}, 110, 2, 1.2f},
        {Palm, {478, 114}, 20, 0, 0.85f},
        {Palm, {459, 66}, 130, 2},
        {Palm, {456, 68}, 230, 1, 0.85f},
        {Palm, {514, 34}, 300, 3},
        {Palm, {518, 36}, 60, 2, 0.8f},
        {Palm, {523, 36}, 140, 1, 1.1f},
        {Boulder, {482, 101}, 0, 1, 1.5f},
        {Boulder, {484.5f, 102.5f}, 70, 2, 0.9f},
        {Boulder, {479, 58}, 0, 3, 1.8f},
        {Boulder, {452, 79}, 40, 0, 1.1f},
        {RockArch, {523, 104}, 60, 0, 1.1f, seaLevel - 0.5f},
        {Signpost, {475, 125}, 0, 1},
        {Waterfall, {436, 130}, 135, 0, 0.42f, 12.4f},
        {Plantain, {438, 135.5f}},
    };
}

// The five standing stones and the dolmen form a ring some 8 m around the mossy boulder at (419,
// 377) and are turned towards it. From (412, 372) the way there is 7 by 5, about 54 degrees from z
// towards x, and the heading is 50. These rows have to move together.
Sights MidMeadow() {
    return {
        {GreatTree, {424, 398}, 20},
        {StandingStone, {412, 372}, 50},
        {StandingStone, {410.5f, 378}, 95, 1},
        {StandingStone, {414, 384}, 140, 2},
        {Dolmen, {421, 385}, 200},
        {StandingStone, {426.5f, 379}, 255, 2},
        {StandingStone, {425, 372}, 300, 1, 0.8f},
        {MossyBoulder, {419, 377}, 0, 1, 0.9f},
        {Signpost, {402, 365.5f}, 90, 1},
        {FallenLog, {397, 372}, 60},
        {FloweringBush, {400.5f, 368}, 0, 2},
        {MossyBoulder, {416, 364.5f}, 30, 2, 0.8f},
        {FloweringBush, {417.8f, 365}, 0, 0, 0.8f},
        {Fern, {410.6f, 371}, 0, 1, 0.7f},
        {Birch, {391, 381}, 0, 1, 1.2f},
        {Birch, {388, 377}},
    };
}

// The two halves of the ship are placed 18 m apart at set heights, while the cargo around them
// rests on the ground. The whale bones are in this list but lie nearly 200 m from the stern.
Sights Shipwreck() {
    return {
        {ShipStern, {855, 322}, 212, 0, 1, 11},
        {ShipBow, {861, 305}, 150, 0, 1, 10.6f},
        {Anchor, {852, 312}, 265},
        {Crate, {845, 321}, 10, 0, 1.2f},
        {Crate, {844, 322.4f}, 40},
        {Crate, {848, 306}, 80, 1, 1.3f},
        {Crate, {840, 300}, 0, 1},
        {Flotsam, {840, 309}, 0, 0},
        {Flotsam, {845, 314}, 90, 1, 1.3f},
        {Flotsam, {848, 298}, 40, 2, 1.5f},
        {Flotsam, {838, 324}, 140, 1, 1.3f},
        {Rowboat, {845, 284}, 40},
        {TornSail, {841, 336}, 240, 0, 1.2f},
        {Crag, {874, 299}, 0, 1, 0.9f},
        {Crag, {880, 326}, 120, 3, 1.2f},
        {Boulder, {865, 314}, 0, 2, 2.2f},
        {Boulder, {868, 294}, 0, 1, 3},
        {Palm, {836, 328}, 110, 2, 1.1f},
        {Palm, {833, 331}, 20, 1},
        {WhaleBones, {773, 146}, 60},
        {Signpost, {826, 314}, 0, 1},
    };
}

// The nine stakes stand 14 to 16 m from the campfire at (149, 561), headed outwards: the one at
// (149, 576) is straight along z and has heading 0. The totems at (161, 553) and (155.5, 547.5)
// are some 8 m apart in a gap of that ring, with a torch beside each.
Sights GoblinCamp() {
    return {
        {Campfire, {149, 561}, 140, 1},
        {GoblinHut, {139.5f, 558}, 80},
        {GoblinHut, {143, 570}, 140, 1, 1.25f},
        {GoblinHut, {154, 571}, 200},
        {Watchtower, {146, 550}, 110},
        {Totem, {161, 553}, 160},
        {Totem, {155.5f, 547.5f}, 120, 1},
        {Torch, {163, 551.3f}},
        {Torch, {156.8f, 545.2f}},
        {Torch, {147.5f, 566.5f}},
        {Stakes, {163, 557}, 105},
        {Stakes, {163.6f, 561.5f}, 88, 1},
        {Stakes, {163, 566}, 70, 2},
        {Stakes, {161, 570.5f}, 55},
        {Stakes, {151.5f, 546.4f}, 170, 1},
        {Stakes, {140, 549.5f}, 220, 2},
        {Stakes, {136.5f, 553}, 240},
        {Stakes, {135, 564}, 285, 1},
        {Stakes, {149, 576}, 0, 2},
        {FallenLog, {153.5f, 561.5f}, 10, 0, 0.7f},
        {Totem, {209, 501.5f}, 110, 1},
        {Totem, {196.5f, 602}, 240},
        {DeadTree, {170, 555}, 200, 1, 1.4f},
    };
}

// The mouth at 36.1, the cart at 36.35 and the crags at 36 to 60 do not follow the ground. If the
// land here is raised or lowered, these numbers have to be changed with it; the rows without a
// height adjust by themselves.
Sights MineYard() {
    return {
        {MineMouth, {423.5f, 592}, 180, 0, 1, 36.1f},
        {Rails, {423.5f, 591.5f}, 180},
        {MineCart, {423.1f, 581.5f}, 190, 0, 1, 36.35f},
        {Hoist, {438, 586}, 200, 0, 0.85f},
        {LampPost, {418.5f, 578}, 90},
        {LampPost, {428.5f, 579}, 270},
        {Timbers, {416.5f, 584.5f}, 60},
        {Crate, {429.5f, 585}, 10},
        {Crate, {430.4f, 584}, 35, 0, 0.8f},
        {OreSeam, {414.5f, 580}, 0, 0},
        {OreSeam, {405, 576}, 70, 0, 1.2f},
        {OreSeam, {441.5f, 575}, 30, 2, 1.2f},
        {OreSeam, {433.5f, 584}, 30, 1},
        {Bush, {411, 579}},
        {Pine, {405, 570}, 0, 2},
        {Bush, {436, 577}, 0, 1},
        {OreSeam, {404, 563}, 30, 1},
        {Crag, {406, 588}, 40, 0, 1.5f, 36},
        {Crag, {444, 593}, 200, 2, 1.7f, 36},
        {Crag, {413, 603}, 10, 1, 1.8f, 48},
        {Crag, {434, 604}, 150, 0, 2, 50},
        {Crag, {424, 607}, 60, 2, 1.8f, 60},
        {Crag, {399, 575}, 90, 1, 1.2f, 36},
        {Crag, {448, 575}, 280, 3, 1.1f, 36},
        {Tent, {409, 560}, 80},
        {Campfire, {413.5f, 561}},
        {Signpost, {427, 557}, 90},
    };
}

// The bridge and the gatehouse share the height 32.4 and the line z = 612, with the braziers and
// the torches paired on either side of it. BuildIslandScene adds the story world at the rubble, so
// that row must stay. The crags with heights of 8 to 12 are set some 20 m below the bridge.
Sights Gorge() {
    return {
        {RopeBridge, {865, 612}, 90, 0, 1, 32.4f},
        {Gatehouse, {908, 612}, 270, 0, 1, 32.4f},
        {Rubble, {907, 612}, 270},
        {Tower, {923, 596}, 340},
        {Brazier, {903, 608.5f}},
        {Brazier, {903, 615.5f}},
        {Torch, {863.5f, 608.2f}},
        {Torch, {863.5f, 615.8f}},
        {Cairn, {861, 605}},
        {Palm, {864, 620}, 120, 2, 1.2f},
        {Palm, {865.5f, 622.5f}, 60, 1},
        {Fern, {861.5f, 616.5f}, 0, 0, 1.2f},
        {FloweringBush, {864, 618.5f}},
        {MossyBoulder, {864, 604.5f}, 0, 1, 1.3f},
        {Plantain, {865, 602}, 0, 1, 1.3f},
        {Signpost, {846, 604}, 90},
        {Pine, {912, 630}, 0, 1, 1.1f},
        {Pine, {917, 635}, 0, 0, 1.4f},
        {Crag, {896, 594}, 0, 0, 2, 12},
        {Crag, {897, 629}, 100, 2, 2.1f, 11},
        {Crag, {895, 606}, 200, 1, 1.5f, 8},
        {Pine, {946, 618}, 0, 2},
        {RuinedWall, {928, 622}, 60, 1},
    };
}

Sights TempleCourt() {
    // The temple, the archway and the paving are centred on this x, and the loop below mirrors its
    // pairs about it.
    constexpr float axis = 426.4f;
    Sights sights{
        {Temple, {axis, 803}, 180, 0, 1, 18.95f},
        {Archway, {axis, 769}, 180},
        {Paving, {axis, 776.5f}},
        {Paving, {axis, 784}, 0, 1},
        {Paving, {axis, 791.5f}, 0, 2},
        {Paving, {axis, 799}, 180},
        {FallenColumn, {438, 789}, 60},
        {FallenColumn, {411, 779}, 150, 1},
        {RuinedWall, {416, 768.5f}, 180},
        {RuinedWall, {437, 769}, 0, 1},
        {RuinedWall, {451, 786}, 80, 2},
        {RuinedWall, {402, 772}, 130, 1},
        {StoneHead, {445, 796}, 220},
        {Column, {375, 784}, 0, 1},
        {Waterfall, {379, 802}, 160, 0, 1.1f, 18.3f},
    };
    int column = 0;
    for (const float side : {-1.0f, 1.0f}) {
        sights.push_back({Guardian, {axis + side * 7.4f, 802}, 180});
        sights.push_back({Brazier, {axis + side * 4.4f, 799.5f}});
        sights.push_back({Brazier, {axis + side * 4.8f, 813.5f}, 0, 0, 1, 22.55f});
        sights.push_back({BlossomTree, {axis + side * 19, 799}, 0, 1, 1.15f});
        // The counter runs on across both sides, so the columns get variants 0, 2, 0 on the lower
        // x and 1, 0, 3 on the higher. The array holds just these six; another z needs two more
        // entries.
        for (const float z : {781.0f, 787.5f, 794.0f})
            sights.push_back({Column, {axis + side * 9.5f, z}, 0, std::array{0, 2, 0, 1, 0, 3}[column++]});
    }
    return sights;
}

// Sights that belong to none of the sites above, spread over the island. Only the waterfall has a
// set height; the others follow the ground when the land changes.
Sights Wayside() {
    return {
        {Waterfall, {700, 484}, 180, 0, 1.4f, 25},
        {Cairn, {452, 181}},
        {FallenLog, {427, 219}, 20},
        {Tent, {447, 262}, 250},
        {Campfire, {442.5f, 259}},
        {Stump, {444, 255.5f}},
        {Cairn, {409, 296}, 0, 1},
        {StandingStone, {525, 240}, 200, 1, 1.4f},
        {Dolmen, {345, 235}, 60},
        {Cairn, {384, 452}},
        {RockArch, {410, 496}, 36, 1},
        {LampPost, {427, 529}, 270},
        {Cairn, {505, 336}, 0, 1},
        {StoneHead, {622, 319}, 200},
        {Cairn, {745, 308}},
        {Cairn, {574, 148}},
        {Tent, {668, 178}, 170},
        {Campfire, {669, 173.8f}},
        {Signpost, {331, 412}, 130},
        {FallenLog, {281, 442}, 110, 1},
        {StoneHead, {834, 452}, 270},
        {RuinedWall, {799, 530}, 80},
        {Column, {809, 553}, 0, 1},
        {Cairn, {524, 529}},
        {MineCart, {596, 545}, 70},
        {StoneHead, {685, 560}, 160},
        {StoneHead, {778, 682}, 220},
        {Column, {688, 761}, 0, 2},
        {FallenColumn, {681, 764}, 80},
        {Archway, {571, 777.5f}, 85},
        {Column, {497, 773}, 0, 3},
        {Column, {356, 761}, 0, 0},
        {StoneHead, {268, 723}, 140},
        {WhaleBones, {560, 918}, 100},
        {StoneHead, {245, 225}, 70, 0, 2},
        {Rowboat, {318, 158}, 10},
    };
}

// So that on a slope a thing is a little buried, and does not hang in the air.
float LowestAround(const HeightField& ground, Vec2 place, float radius) {
    // On ground that falls 0.2 a metre along x, a radius of 2 sets a thing 0.4 below the height at
    // its middle.
    return std::min({ground.HeightAt(place + Vec2{radius, 0}), ground.HeightAt(place - Vec2{radius, 0}),
                     ground.HeightAt(place + Vec2{0, radius}), ground.HeightAt(place - Vec2{0, radius})});
}

} // namespace

std::vector<Placement> PlaceLandmarks(const HeightField& ground) {
    std::vector<Placement> placements;
    // A row put in or taken out shifts the index of those after it, the scattered props included,
    // and a saved game goes by that order.
    for (const Sights& sights :
         {StartBeach(), MidMeadow(), Shipwreck(), GoblinCamp(), MineYard(), Gorge(), TempleCourt(), Wayside()})
        for (const auto& [kind, place, heading, variant, scale, height] : sights) {
            const Vec3 position{place.x, height.value_or(LowestAround(ground, place, TypeOf(kind).footprint * 0.3f)),
                                place.y};
            placements.push_back({kind, variant, {position, FromEuler({0, heading, 0}), Vec3{scale}}});
        }
    return placements;
}

} // namespace Tolvan
