/*
 * Checks who hears an event, in which order, and what happens when listeners or the event itself
 * vanish during a raise. Ears write what they hear to the trace, which each such test compares as
 * a whole, so a missing, extra or misplaced call shows up.
 */
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using EventTest = EngineTest;

struct Ear : Object {
    explicit Ear(std::string earName) : name(std::move(earName)) {}
    void Hear(int value) const { SandboxTest::Note(fmt::format("{} {}", name, value)); }
    // Takes no value, yet can listen to an Event<int>.
    void Twitch() const { SandboxTest::Note(name); }

    std::string name;
    Subscriptions subscriptions;
};

TEST_F(EventTest, RemovalTakesTheLatestRegistrationOfThatOwnerAndMethod) {
    Ear a("a");
    Ear b("b");
    Event<int> event;
    event.Add(&a, &Ear::Hear);
    event.Add(&b, &Ear::Hear);
    event.Add(&a, &Ear::Hear);
    event.Add(&a, &Ear::Twitch);
    event.Wire(b, &Ear::Hear, 99);
    // Matches no registration and must change nothing.
    event.Remove(&b, &Ear::Twitch);
    // Takes a's second Hear away; had the first gone, "b 1" would lead the trace.
    event.Remove(&a, &Ear::Hear);
    event.Raise(1);
    EXPECT_EQ(TakeTrace(), (Lines{"a 1", "b 1", "a", "b 99"}));

    // Wired listeners survive this, and keep their own argument of 99 whatever is raised.
    event.RemoveAll();
    event.Raise(2);
    EXPECT_EQ(TakeTrace(), Lines{"b 99"});
}

TEST_F(EventTest, ARaiseRunsTheListenersThatItBeganWith) {
    Ear removed("removed");
    Ear added("added");
    Event<int> event;
    event.Add(this, [&](int value) {
        // Ends the nested raise of 2, which would otherwise recurse.
        if (value != 1) return;
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        event.Raise(2);
    });
    event.Add(&removed, &Ear::Hear);

    event.Raise(1);
    event.Raise(3);

    // The nested raise already sees the new list, while the outer one still reaches the removed
    // listener.
    EXPECT_EQ(TakeTrace(), (Lines{"added 2", "removed 1", "added 3"}));
}

TEST_F(EventTest, AListenerMayDestroyItselfItsNeighbourAndTheEvent) {
    auto self = std::make_unique<Ear>("self");
    auto neighbour = std::make_unique<Ear>("neighbour");
    Ear last("last");
    auto event = std::make_unique<Event<int>>();
    // Forty characters exceed the usual in-place buffer of a string, so reading them after the
    // resets shows that the running closure is still alive.
    self->subscriptions.Add(*event, self.get(), [&, farewell = std::string(40, 'z')] {
        self.reset();
        neighbour.reset();
        event.reset();
        Note(farewell.substr(0, 1));
    });
    event->Add(neighbour.get(), &Ear::Hear);
    last.subscriptions.Add(*event, &last, &Ear::Hear);

    event->Raise(7);
    // The event is gone by now, and clearing must cope with that.
    last.subscriptions.Clear();

    EXPECT_EQ(TakeTrace(), (Lines{"z", "last 7"}));
}

TEST_F(EventTest, ListenersThatComeAndGoDoNotPileUp) {
    const auto captured = std::make_shared<int>();
    Event<> neverRaised;
    Subscriptions subscriptions;
    for (int i = 0; i < 1000; ++i) {
        subscriptions.Add(neverRaised, this, [captured] {});
        subscriptions.Clear();
    }
    // The test holds one reference itself, so at most three dead listeners may linger.
    EXPECT_LT(captured.use_count(), 5);
}

TEST_F(EventTest, NamedEventsBelongToOneNodeAndOneName) {
    constexpr EventName<int> struck{"Struck"};
    constexpr EventName<int> mended{"Mended"};
    Ear ear("ear");
    Node& other = root.AddChild("other");
    root.NamedEvent(struck).Add(&ear, &Ear::Hear);

    root.NamedEvent(mended).Raise(1);
    other.NamedEvent(struck).Raise(2);
    root.NamedEvent(struck).Raise(3);

    EXPECT_EQ(TakeTrace(), Lines{"ear 3"});
}

} // namespace
} // namespace Tolvan
