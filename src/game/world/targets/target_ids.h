// Who a target is, whose side it is on, and how one side treats another.
#pragma once

#include <cstdint>

namespace Tolvan {

// An enemy's name here is also the name of its pool.
enum class TargetID : std::int32_t {
    None = 0,
    Player = 1,
    Boar = 2,
    BoarGiant = 3,
    Rabbit = 4,
    Wolf = 5,
    WolfGiant = 6,
    Panther = 7,
    SkeletonSimple = 8,
    SkeletonArcher = 9,
    SkeletonMage = 10,
    SkeletonFighter = 11,
    SkeletonWarrior = 12,
    GoblinSimple = 13,
    GoblinFighter = 14,
    GoblinWarrior = 15,
    GoblinArcher = 16,
    GoblinMage = 17,
    Turtle = 18,
    TurtleGiant = 19,
    Crab = 20,
    CrabGiant = 21,
    Crocodile = 22,
    Troll = 23,
    CrabBoss = 24,
    GoblinShaman = 25,
    Crawler = 26,
    CrawlerSpitter = 27,
    SkeletonMiner = 28,
};

enum class GroupID : std::int32_t {
    None = 0,
    Player = 1,
    Boars = 2,
    Wolves = 3,
    PassiveAnimals = 4,
    Panthers = 5,
    Skeletons = 6,
    Goblins = 7,
    Turtles = 8,
    Crabs = 9,
    Crocodiles = 10,
    Trolls = 11,
    Crawlers = 12,
};

inline constexpr int groupCount = static_cast<int>(GroupID::Crawlers) + 1;

enum class Relation : std::int32_t {
    Friendly = 0,
    Neutral = 1,
    Aggressive = 2,
};

} // namespace Tolvan
