/*
 * Checks that a raise reaches the listeners of its own key, and what adding or removing listeners
 * does to raises.
 */
#include "game/framework/unique_action.h"
#include "support/sandbox_test.h"

namespace Tolvan {
namespace {

class UniqueActionTest : public SandboxTest {
public:
    void Hear(const std::string& word) { Note(word); }
};

TEST_F(UniqueActionTest, ListenersHearOnlyTheirKey) {
    UniqueAction<int, std::string> action;
    IUniqueEvent<int, std::string>& event = action;
    // Key 1 gets the same listener twice, so a raise calls it twice, and one removal leaves one of
    // the two.
    for (const int key : {1, 1, 2}) event.AddListener(key, this, &UniqueActionTest::Hear);
    event.RemoveListener(3, this, &UniqueActionTest::Hear);
    action.Invoke(1, "twice");
    action.Invoke(3, "never");
    event.RemoveListener(1, this, &UniqueActionTest::Hear);
    action.Invoke(1, "once");
    action.RemoveAllListeners(1);
    action.Invoke(1, "never");
    action.Invoke(2, "kept");

    EXPECT_EQ(TakeTrace(), (Lines{"twice", "twice", "once", "kept"}));
}

TEST_F(UniqueActionTest, EmptyingTheTableMidRaiseChangesLaterRaisesOnly) {
    UniqueAction<> action;
    // The second listener is still called in the raise that empties the table; the next raise
    // finds nobody.
    action.AddListener(this, this, [&] { action.RemoveAllListeners(); });
    action.AddListener(this, this, Noting("heard"));
    action.Invoke(this);
    action.Invoke(this);

    EXPECT_EQ(TakeTrace(), Lines{"heard"});
}

} // namespace
} // namespace Tolvan
