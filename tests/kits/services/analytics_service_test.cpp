/*
 * Checks a service that writes game events to a file, one JSON object a line, across runs and
 * through failed writes. A test calls Initialize, sends events through CustomEvent and reads the
 * file back line by line. The fixture's NewRun destroys the service and builds another over the
 * same path, which is how a restart is played.
 */
#include "kits/services/analytics_service.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

#include <sys/stat.h>

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class AnalyticsServiceTest : public EngineTest {
protected:
    Lines FileLines(const std::string& name) const {
        Lines lines;
        std::istringstream text(Contents(name));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // A run of the game starts its own.
    AnalyticsService& NewRun() {
        service.reset();
        return service.emplace(folder / "analytics.jsonl");
    }

    // Must stay above analytics: members are built in order, and the initialiser of analytics
    // calls NewRun, which resets and fills this one.
    std::optional<AnalyticsService> service;
    AnalyticsService& analytics = NewRun();
};

TEST_F(AnalyticsServiceTest, EventsHeldBackUntilStartedThenAppendALineEachInOrder) {
    analytics.CustomEvent("TutorialComplete", {});
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
    analytics.Initialize();
    analytics.CustomEvent("CraftItem", {{"Name", std::string("Fire \"big\"")}});
    analytics.CustomEvent("LevelComplete", {{"Level", 3}, {"Name", std::string("火")}});
    EXPECT_THAT(FileLines("analytics.jsonl"),
                ElementsAre(R"({"event":"TutorialComplete","parameters":{}})",
                            R"({"event":"CraftItem","parameters":{"Name":"Fire \"big\""}})",
                            R"({"event":"LevelComplete","parameters":{"Level":3,"Name":"火"}})"));

    // A later run appends to what the last one wrote.
    AnalyticsService& again = NewRun();
    again.Initialize();
    again.CustomEvent("PlayerDeath", {{"Name", std::string("Wolf")}});
    EXPECT_THAT(FileLines("analytics.jsonl"), SizeIs(4));
}

TEST_F(AnalyticsServiceTest, AtItsBoundTheFileIsSetAsideAndANewOneBegun) {
    analytics.Initialize();
    const std::string name(200, 'x');
    // Counts the names alone, 200 an event, so the bytes sent come to more than twice the bound.
    // Two files within the bound cannot hold that, so the oldest events have to go.
    std::size_t written = 0;
    int events = 0;
    while (written <= 2 * AnalyticsService::fileBound) {
        analytics.CustomEvent("BuildingPlaced", {{"Name", name}, {"Level", events++}});
        written += name.size();
    }
    const auto size = [&](const char* file) { return std::filesystem::file_size(folder / file); };
    EXPECT_LE(size("analytics.jsonl"), AnalyticsService::fileBound);
    EXPECT_LE(size("analytics.previous.jsonl"), AnalyticsService::fileBound);
    // A line here takes some 265 bytes, 200 of them the name. A file set aside because the next
    // line would not fit is short of the bound by less than a line, which 300 covers.
    EXPECT_GT(size("analytics.previous.jsonl"), AnalyticsService::fileBound - 300) << "filled before it was set aside";
    const Lines latest = FileLines("analytics.jsonl");
    EXPECT_THAT(latest.back(), HasSubstr(fmt::format("\"Level\":{}", events - 1)));
}

TEST_F(AnalyticsServiceTest, AFileThatCannotBeWrittenDropsEventsWithOneErrorLine) {
    analytics.Initialize();
    analytics.CustomEvent("EnemyKilled", {{"Name", std::string("Wolf")}});
    {
        // Events that meet the full disk are dropped, not queued: five fail with one error between
        // them, and the next after the scope is written without another Initialize.
        const FullDisk full;
        for (int i = 0; i < 5; ++i) analytics.CustomEvent("EnemyKilled", {{"Name", std::string("Boar")}});
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics")));
    analytics.CustomEvent("EnemyKilled", {{"Name", std::string("Crab")}});
    EXPECT_THAT(FileLines("analytics.jsonl"), ElementsAre(HasSubstr("Wolf"), HasSubstr("Crab")))
        << "no broken line is left behind";
}

TEST_F(AnalyticsServiceTest, AFolderThatCannotBeOpenedIsNoTrouble) {
    service.reset();
    AnalyticsService nowhere{folder / "missing" / "analytics.jsonl"};
    nowhere.Initialize();
    for (int i = 0; i < 3; ++i) nowhere.CustomEvent("PlayerDeath", {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics")));
}

} // namespace
} // namespace Tolvan
