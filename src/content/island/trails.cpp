/*
 * Lays out the net of trails from hand-placed bends and finds the way through it. `Winding` turns
 * each row of bends into a closely spaced line, `Trails` builds the whole net anew at every call,
 * and `Route` spreads out over that net from its first place, taking trails in both directions.
 */
#include "content/island/trails.h"

#include "content/island/chart.h"

#include <algorithm>
#include <map>

namespace Tolvan {
namespace {

Trail Winding(const Place& from, std::vector<Vec2> bends, const Place& to) {
    bends.insert(bends.begin(), OnMap(from.position));
    bends.push_back(OnMap(to.position));
    const std::vector<Vec2> line = Rounded(Rounded(bends));

    constexpr float spacing = 5;
    // Holds the addresses of both places, so they must outlive the trail.
    Trail trail{&from, &to, {line.front()}};
    for (std::size_t index = 1; index < line.size(); ++index) {
        // Rounded up to whole steps, so that points lie less than 5 m apart: a stretch of 12 m
        // gets 1 + 2 = 3 steps of 4 m. A stretch of no length still gets one step, which avoids
        // dividing by 0.
        const int steps = 1 + static_cast<int>(glm::distance(line[index - 1], line[index]) / spacing);
        for (int step = 1; step <= steps; ++step)
            trail.points.push_back(
                glm::mix(line[index - 1], line[index], static_cast<float>(step) / static_cast<float>(steps)));
    }
    return trail;
}

} // namespace

std::vector<Trail> Trails() {
    using namespace Places;
    return {
        Winding(start, {{463, 100}, {469, 128}, {455, 165}, {430, 200}, {438, 245}, {418, 290}, {402, 325}}, mid),
        Winding(mid, {{402, 395}, {385, 435}, {398, 480}, {424, 515}, {422, 545}}, mine),
        Winding(mid, {{450, 352}, {500, 328}, {560, 338}, {620, 310}, {690, 286}, {750, 304}, {795, 298}}, ship),
        Winding(mid, {{365, 372}, {325, 412}, {275, 436}, {245, 482}, {205, 498}, {186, 524}}, swamp),
        Winding(start,
                {{463, 100},
                 {469, 128},
                 {505, 146},
                 {570, 138},
                 {630, 168},
                 {700, 170},
                 {755, 210},
                 {780, 262},
                 {812, 285}},
                ship),
        Winding(ship, {{815, 345}, {808, 400}, {835, 450}, {812, 505}, {802, 560}, {825, 602}}, bridge),
        Winding(mine, {{452, 545}, {520, 520}, {600, 540}, {680, 548}, {745, 592}, {815, 606}}, bridge),
        Winding(swamp,
                {{186, 570},
                 {190, 605},
                 {228, 640},
                 {248, 695},
                 {300, 738},
                 {360, 756},
                 {408, 752},
                 {426.4f, 756},
                 {426.4f, 766}},
                temple),
        Winding(bridge,
                {{828, 610},
                 {808, 630},
                 {775, 672},
                 {725, 735},
                 {650, 770},
                 {570, 780},
                 {500, 770},
                 {448, 752},
                 {426.4f, 756},
                 {426.4f, 766}},
                temple),
    };
}

std::vector<Vec2> Route(const Place& from, const Place& to) {
    std::map<std::string_view, std::vector<Vec2>> routes{{from.name, {OnMap(from.position)}}};
    const auto extend = [&](const Place& begin, const Place& end, const auto& first, const auto& last) {
        if (!routes.contains(begin.name)) return;
        std::vector<Vec2> route = routes[begin.name];
        // Without the trail's first point, which stands for the place where the route so far
        // already ends.
        route.insert(route.end(), std::next(first), last);
        // Length is counted in points, not in metres: stretches of 6 m and of 9 m both count 2.
        // Between equals, the route found first stays.
        if (!routes.contains(end.name) || route.size() < routes[end.name].size()) routes[end.name] = route;
    };
    const std::vector<Trail> trails = Trails();
    // A shortest route passes no place twice, so it has fewer trails than there are places, and a
    // pass carries it on by at least one trail.
    for (std::size_t pass = 0; pass < Places::all.size(); ++pass)
        for (const Trail& trail : trails) {
            extend(*trail.from, *trail.to, trail.points.begin(), trail.points.end());
            extend(*trail.to, *trail.from, trail.points.rbegin(), trail.points.rend());
        }
    // Throws std::out_of_range if no trail leads there.
    return routes.at(to.name);
}

} // namespace Tolvan
