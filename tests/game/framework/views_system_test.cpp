/*
 * Drives the views system with a small table of its own, then checks the table that the game uses.
 * Test controllers and event listeners write lines to a trace, and the tests compare whole traces,
 * so the order of calls is part of what they fix. Taking the trace empties it, which is why some
 * tests take it once just to drop the lines of their setup. Hidden views go to a pool and are
 * handed out again, so many checks compare addresses to see which view came back.
 */
#include "engine/core/enum_names.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "game/framework/views/views_system.h"
#include "support/engine_test.h"

#include <map>
#include <set>

namespace Tolvan {
namespace {

using enum ViewConfigID;

// A free function, so that the controllers below, which are not part of the fixture, can write to
// the same trace.
void Note(std::string line) {
    SandboxTest::Note(std::move(line));
}

struct CursorView : ViewBase {};
struct PanelView : ViewBase {};
struct AnimatedView : ViewAnimateBase {};

// It records the trigger and plays nothing. The end of an animation has to be given by the test,
// which calls _Show or _Hide on the view.
struct Animator final : Component, IAnimator {
    void SetTrigger(std::string_view name) override { Note(fmt::format("trigger {}", name)); }
};

struct Label : IDataViewController {
    // A controller that has not been given a record yet shows this default, as in "loot shows
    // nothing".
    std::string text = "nothing";
    std::function<void()> answer;
};

struct LootController : ViewControllerBase<CursorView, Label> {
    void Show() override { Note("loot shows " + Data().text); }
    void Hide() override { Note("loot hides"); }
    // Runs a callback that is stored in the controller's own record, so the callback can cause
    // that record to be replaced while it runs.
    void Answer() const { Data().answer(); }
};

struct PickupController : ViewControllerBase<CursorView> {
    void Show() override { Note("pickup shows"); }
    void Frame() override { Note("pickup frame"); }
    void Hide() override { Note("pickup hides"); }
};

// A window with inner views on both sides of it in the order of the configurations, which it hides without asking.
struct MenuController : ViewControllerBase<PanelView> {
    void Show() override {
        // The inner views are placed under the window's own node and not on a layer, so they sit
        // inside something that is itself about to be hidden.
        for (const ViewConfigID id : {LootCursor, Coins, Coins})
            inner.emplace_back(Views().Show(id, &View().GetNode()));
    }
    void Hide() override {
        // The list is emptied before the first view is hidden, so a call that comes back here
        // finds nothing to hide a second time.
        for (const Ref<IView>& view : std::exchange(inner, {})) Views().Hide(view);
    }

    std::vector<Ref<IView>> inner;
};

// Asks to be hidden while it is being shown, and again while it is being hidden. The first request
// has to wait until the showing is done, and the second must not start another round.
struct FleetingController : ViewControllerBase<PanelView> {
    void Show() override {
        Views().Hide(View());
        Note("fleeting shown");
    }
    void Hide() override {
        Views().Hide(View());
        Note("fleeting hidden");
    }
};

// Both cursors share one view type, and so do four of the panel and menu rows, with different
// controllers or none. A view pooled under one configuration can therefore come back under
// another.
const ViewsTable table{
    ViewRow<CursorView, LootController>(LootCursor, ViewID::InteractCursor, LayerID::Base),
    ViewRow<CursorView, PickupController>(PickupCursor, ViewID::InteractCursor, LayerID::Popup),
    ViewRow<PanelView, MenuController>(MainMenu, ViewID::MainMenu, LayerID::Popup),
    ViewRow<PanelView>(Coins, ViewID::MainMenu, LayerID::Base),
    ViewRow<PanelView, FleetingController>(Death, ViewID::MainMenu, LayerID::Popup),
    ViewRow<AnimatedView>(Sleep, ViewID::Sleep, LayerID::Popup),
};

class ViewsSystemTest : public EngineTest {
protected:
    ViewsSystemTest() {
        // The pool is inactive, so a view moved into it is switched off with it.
        views.viewsPoolTransform = root.AddInactiveChild("Pool");
        for (const LayerID layer : {LayerID::Base, LayerID::Popup})
            views.layers[layer] = root.AddChild(EnumName(layer));
        // Each entry builds the view on a node that it is given. The animated view also needs its
        // animator set here, as the triggers go through it.
        views.viewsProvider = {
            {ViewID::InteractCursor, [](Node& node) { node.Add<CursorView>(); }},
            {ViewID::MainMenu, [](Node& node) { node.Add<PanelView>(); }},
            {ViewID::Sleep, [](Node& node) { node.Add<AnimatedView>()._animator = node.Add<Animator>(); }},
        };
    }

    void Watch(ViewConfigID id) {
        const auto watch = [&](IUniqueEvent<ViewConfigID>& event, std::string name) {
            // The name and id are copied into the listener, because it runs long after Watch has
            // returned. Whether the view counts as shown is asked at the moment of the event.
            event.AddListener(id, this, [=, this] { Note(name + (views.IsShow(id) ? ", shown" : ", not shown")); });
        };
        watch(views.OnBeginShow(), "begin show");
        watch(views.OnEndShow(), "end show");
        watch(views.OnBeginHide(), "begin hide");
        watch(views.OnEndHide(), "end hide");
    }

    // Layers are named after their enum values in the constructor, so a place can be compared with
    // "Base" or "Popup".
    static std::string PlaceOf(const IView& view) { return view.GetNode().Parent()->name; }

    // Initialised before the constructor's body runs, which then fills in its pool, layers and
    // providers.
    ViewsSystem& views = root.Add<ViewsSystem>(table);
};

TEST_F(ViewsSystemTest, APlainViewEndsItsHidingBeforeItBeginsIt) {
    Watch(LootCursor);
    auto& view = views.Show<CursorView>(LootCursor, nullptr, Label{.text = "chest"});
    EXPECT_EQ(TakeTrace(), (Lines{"loot shows chest", "begin show, shown", "end show, shown"}));
    EXPECT_EQ(PlaceOf(view), "Base");

    view.OnShow.Add(this, Noting("view shown"));
    // Noted from two events to show when the view moves: it is still on its layer when it is told
    // of its hiding, and already in the pool when the listeners of the end hear of it.
    view.OnHide.Add(this, [&] { Note("view hidden on " + PlaceOf(view)); });
    views.OnEndHide().AddListener(LootCursor, this, [&] { Note("now in " + PlaceOf(view)); });
    views.Hide(view);
    EXPECT_EQ(TakeTrace(), (Lines{"loot hides", "view hidden on Base", "end hide, not shown", "now in Pool",
                                  "begin hide, not shown"}));

    views.Show(LootCursor);
    EXPECT_EQ(TakeTrace(), (Lines{"loot shows chest", "begin show, shown", "view shown", "end show, shown"}))
        << "without a record, the controller keeps its last one";
}

TEST_F(ViewsSystemTest, AnAnimatedViewEndsWhenItsAnimationDoes) {
    Watch(Sleep);
    auto& view = views.Show<AnimatedView>(Sleep);
    views.Hide(view);
    // The second request comes while the hiding animation is still running and adds no second
    // trigger.
    views.Hide(view);
    EXPECT_EQ(TakeTrace(), (Lines{"begin show, shown", "trigger Show", "trigger Hide", "begin hide, not shown"}));
    EXPECT_EQ(PlaceOf(view), "Popup");
    // Stands for the end of the animation. Until then the view stays on its layer, though it
    // already counts as not shown.
    view._Hide();
    EXPECT_EQ(TakeTrace(), Lines{"end hide, not shown"});

    EXPECT_EQ(&views.Show(Sleep), &view);
    view._Show();
    EXPECT_EQ(TakeTrace(), (Lines{"begin show, shown", "trigger Show", "end show, shown"}));
}

TEST_F(ViewsSystemTest, PooledViewsComeBackLatestFirstUnderAnyConfigurationOfTheirType) {
    IView& first = views.Show(PickupCursor);
    IView& second = views.Show(PickupCursor);
    views.Hide(first);
    views.Hide(first);
    views.Hide(nullptr);
    EXPECT_TRUE(views.IsShow(PickupCursor));
    views.Hide(second);
    EXPECT_FALSE(views.IsShow(PickupCursor));
    TakeTrace();
    RunFrames();

    // The second view was pooled last, so it comes back first, although it was a pickup cursor
    // before and is a loot cursor now.
    EXPECT_EQ(&views.Show(LootCursor), &second);
    EXPECT_EQ(PlaceOf(second), "Base");
    EXPECT_EQ(&views.Show(PickupCursor, &root), &first);
    // Given a parent, a view goes there and not to the layer of its configuration; "Test" is the
    // name of the root.
    EXPECT_EQ(PlaceOf(first), "Test");
    RunFrames();
    // One frame line and not two: the second view still carries its pickup controller, but that
    // gets no frames while the view is shown as loot.
    EXPECT_EQ(TakeTrace(), (Lines{"loot shows nothing", "pickup shows", "pickup frame"}));
    // One on each of the two views. Showing the first as a pickup again used the controller it
    // had, or there would be three.
    EXPECT_EQ(root.FindAllBelow<PickupController>().size(), 2U);
    EXPECT_NE(&views.Show(LootCursor), &first) << "hidden twice, it was pooled once";

    views.HideLayer(LayerID::Base);
    EXPECT_FALSE(second.IsLive());
    // The first view hangs under the root and not on the layer, so clearing the layer does not
    // touch it.
    EXPECT_TRUE(first.IsLive());
}

TEST_F(ViewsSystemTest, HideAllClosesAndPoolsEachViewOnceThoughWindowsHideTheirOwn) {
    for (const ViewConfigID id : {LootCursor, MainMenu, Coins})
        views.OnEndHide().AddListener(id, this, Noting(EnumName(id)));
    views.OnHideAll.Add(this, Noting("all"));
    views.Show(MainMenu);
    // Coins has no controller that could take a record, and showing it with one must still work.
    views.Show(Coins, nullptr, Label{});
    TakeTrace();

    views.HideAll();

    // The menu opened a cursor and two coins, and one coins view stands alone. With the menu that
    // makes five views, and five ends of hiding, before the event for all.
    EXPECT_EQ(TakeTrace(), (Lines{"loot hides", "LootCursor", "Coins", "Coins", "MainMenu", "Coins", "all"}));
    for (const ViewConfigID id : {LootCursor, MainMenu, Coins}) EXPECT_FALSE(views.IsShow(id));
    std::set<IView*> distinct;
    for (int i = 0; i < 8; ++i) distinct.insert(&views.Show(Coins));
    // A view that had been pooled twice would be handed out twice, and fewer than eight addresses
    // would be found.
    EXPECT_EQ(distinct.size(), 8U);
    // The menu and three coins left four panels in the pool, so eight shows reuse those and build
    // four more.
    EXPECT_EQ(root.FindAllBelow<PanelView>(Search::All).size(), 8U);
}

TEST_F(ViewsSystemTest, ViewsLeftInsideAWindowAreHiddenWithIt) {
    views.OnEndHide().AddListener(Coins, this, Noting("hidden"));
    for (const bool all : {false, true}) {
        IView& window = views.Show(Coins);
        views.Show(Coins, &window.GetNode());
        all ? views.HideAll() : views.Hide(window);
        EXPECT_EQ(TakeTrace(), (Lines{"hidden", "hidden"}));
        EXPECT_FALSE(views.IsShow(Coins));
        // Both views lie directly in the pool. If the inner one had stayed inside its window there
        // would be one child, and reusing the window would bring the inner view along.
        EXPECT_EQ(views.viewsPoolTransform->Children().size(), 2U);
    }
}

TEST_F(ViewsSystemTest, AViewClosedAsItOpensIsFirstShownWhole) {
    Watch(Death);
    views.Show(Death);
    // Both show events come before the hiding that was asked for during Show, so listeners do not
    // hear of an end before a beginning.
    EXPECT_EQ(TakeTrace(), (Lines{"fleeting shown", "begin show, shown", "end show, shown", "fleeting hidden",
                                  "end hide, not shown", "begin hide, not shown"}));
}

TEST_F(ViewsSystemTest, ARecordsCallbackMayReplaceItsOwnView) {
    // The callback hides its own view and shows it with a new record, then reads its captured
    // string. At 40 characters the string is too long to be kept inside the string object by the
    // common libraries, so reading it after the callback was destroyed would touch freed memory.
    const auto askAgain = [this, farewell = std::string(40, 'z')] {
        views.HideAll();
        views.Show(LootCursor, nullptr, Label{.text = "again"});
        Note(farewell.substr(0, 1));
    };
    views.Show(LootCursor, nullptr, Label{.text = "once", .answer = askAgain});
    root.Get<LootController>()->Answer();
    EXPECT_EQ(TakeTrace(), (Lines{"loot shows once", "loot hides", "loot shows again", "z"}));
}

TEST_F(ViewsSystemTest, AHeldViewFollowsWhatItsOwnerAsksFromInsideTheEvents) {
    HeldView held;
    Subscriptions listening;
    // The owner asks for the same view again while the first request is still being carried out;
    // one view must come of it, not two.
    listening.Add(views.OnBeginShow().AddListener(Coins, this, [&] { held.Show(Coins); }));
    held.Show(Coins);
    EXPECT_EQ(views.ActiveViews(Coins).size(), 1U);

    // Drops the listener of the previous part, which would otherwise show the view again in this
    // one.
    listening.Clear();
    listening.Add(held.Get()->OnHide, this, [&] { held.Show(Coins); });
    held.Hide();
    ASSERT_EQ(views.ActiveViews(Coins).size(), 1U);
    // The view asked for during the hiding must be the one that is held afterwards, or the owner
    // could no longer hide it.
    EXPECT_EQ(held.Get(), views.ActiveViews(Coins)[0].Get());

    listening.Clear();
    held.Hide();
    // Here the request to hide arrives at the very end of the showing, and it must win.
    listening.Add(views.OnEndShow().AddListener(Coins, this, [&] { held.Hide(); }));
    held.Show(Coins);
    EXPECT_FALSE(views.IsShow(Coins));
}

TEST_F(ViewsSystemTest, AViewMayBeReusedFromInsideItsOwnHiding) {
    IView& view = views.Show(LootCursor);
    // The end of hiding is raised once the view is back in the pool, so a listener can be given
    // the same view at once. The loot's begin event then comes after the pickup has been shown.
    views.OnEndHide().AddListener(LootCursor, this, [&] { EXPECT_EQ(&views.Show(PickupCursor), &view); });
    views.OnBeginHide().AddListener(LootCursor, this, Noting("loot begin hide"));
    views.Hide(view);
    // Now hides the pickup cursor, as the same view has changed its configuration in between.
    views.Hide(view);

    EXPECT_EQ(TakeTrace(),
              (Lines{"loot shows nothing", "loot hides", "pickup shows", "loot begin hide", "pickup hides"}));
}

TEST_F(ViewsSystemTest, AnOwnerHidesItsViewButNeverOneThatWentToSomeoneElse) {
    Node& owner = root.AddChild("owner");
    owner.Add<ViewOwningController<Coins>>();
    EXPECT_TRUE(views.IsShow(Coins));
    owner.SetActive(false);
    EXPECT_FALSE(views.IsShow(Coins));

    owner.SetActive(true);
    // Takes the view away without its owner, which may still remember it.
    views.HideAll();
    owner.Add<ViewOwningController<Death>>();
    // The pool hands out a panel that the owner's controllers have had before. Switching the owner
    // off must leave it alone, since somebody else has asked for it.
    views.Show(Coins);
    owner.SetActive(false);
    EXPECT_TRUE(views.IsShow(Coins));
}

TEST_F(ViewsSystemTest, TheGameMayEndWithWindowsOpen) {
    root.AddChild("owner").Add<ViewOwningController<MainMenu>>();
    TakeTrace();
    engine.Shutdown();
    // The menu's inner cursor is hidden once, although both the owner and the shutdown take the
    // menu down.
    EXPECT_EQ(TakeTrace(), Lines{"loot hides"});
}

// The game's own table: the layers set what is drawn over what, and the shared templates let one pool serve several.
TEST(ViewsMapperTest, EachConfigurationHasItsLayerAndItsTemplateAndTheCursorsAndHotbarsShareTheirViews) {
    using enum LayerID;
    // The lists hold each id from 1 to 56 once (18 + 10 + 11 + 2 + 13 + 1 + 1), so together with
    // the check of the table's size no row can be added unnoticed.
    const std::map<LayerID, std::vector<int>> layers{
        {Base, {6, 7, 8, 9, 10, 14, 19, 24, 28, 32, 33, 40, 42, 46, 48, 49, 51, 56}},
        {Window, {2, 11, 13, 15, 17, 20, 25, 29, 44, 53}},
        {Popup, {16, 18, 21, 22, 23, 31, 34, 37, 38, 47, 54}},
        {First, {5, 41}},
        {ButtonsSafeArea, {1, 3, 4, 12, 26, 27, 30, 35, 36, 39, 43, 50, 52}},
        {OverWindow, {45}},
        {OverPopup, {55}},
    };
    const auto row = [](int id) { return ViewsMapper::GetConfigData(static_cast<ViewConfigID>(id)); };
    // For these the view need not carry the name of the configuration; the checks after the loop
    // say what some of them share.
    const std::set<int> sharingTemplates{9, 10, 15, 19, 32, 42, 56};
    for (const auto& [layer, ids] : layers)
        for (const int id : ids) {
            const ViewConfigData* config = row(id);
            // Stops here if the row is missing, as the lines below read through the pointer.
            ASSERT_TRUE(config) << id;
            EXPECT_EQ(config->LayerID, layer) << EnumName(config->ViewConfigID);
            // The two ids are of different enum types, so their names are compared.
            if (!sharingTemplates.contains(id)) EXPECT_EQ(EnumName(config->ViewID), EnumName(config->ViewConfigID));
            EXPECT_EQ(config->Controller.has_value(), id != 5 && id != 6) << EnumName(config->ViewConfigID);
        }
    EXPECT_EQ(ViewsMapper::Datas().Datas().size(), 56U);
    // 0 and 57 lie just outside the ids in use, and the lookup answers with nothing.
    EXPECT_FALSE(row(0));
    EXPECT_FALSE(row(57));

    for (const int cursor : {10, 19, 32, 42, 56}) {
        EXPECT_EQ(row(cursor)->ViewID, ViewID::InteractCursor);
        EXPECT_EQ(row(cursor)->View, row(9)->View);
        // The same look with a different behaviour: the template is shared, the controller is not.
        EXPECT_NE(row(cursor)->Controller->type, row(9)->Controller->type);
    }
    for (const int own : {33, 46}) EXPECT_NE(row(own)->View, row(9)->View);
    EXPECT_EQ(row(15)->ViewID, ViewID::Hotbar);
    EXPECT_EQ(row(15)->View, row(14)->View);
    // Rows 14 and 15 agree in view and controller and differ in layer, Base for 14 and Window for
    // 15.
    EXPECT_EQ(row(15)->Controller->type, row(14)->Controller->type);
}

} // namespace
} // namespace Tolvan
