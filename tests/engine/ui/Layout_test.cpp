/*
 * Checks where layout groups, fitters and scroll views put their children, and in which order the
 * UI system lists its root canvases. The tests build a small tree, let the layout run through
 * UpdateLayout, LayoutNow or a whole scene step, then compare canvas rects worked out by hand. The
 * y axis points up, so a row further down has a smaller y and a rect's min is its lower left
 * corner. ScrollTest adds a ready view with content that overflows it, which its tests drag and
 * release through the fixture's pointer calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

using LayoutTest = UIFixture;

// The cells start on top of one another at the parent's corner, so any spread seen later comes
// from a layout group. They are returned in sibling order, the order in which groups place them.
std::vector<RectTransform*> AddCells(UIWorld& world, RectTransform& parent, int count, Vec2 size = Vec2(10, 10)) {
    std::vector<RectTransform*> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(&world.Element("cell" + std::to_string(i), parent, Rect::FromMinSize(Vec2(0), size)));
    return cells;
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowFromTheTopLeft) {
    RectTransform& panel = Element("panel", root(), R(100, 100, 700, 1000));  // top edge at 1100
    auto* grid = panel.gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vec2(200, 100);
    grid->spacing = Vec2(10, 20);
    // Left, right, top, bottom: the first cell starts at x 100 + 5 and its top lies at 1100 - 7 =
    // 1093, which puts its lower edge at 993.
    grid->padding = Padding{5, 0, 7, 0};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto cells = AddCells(*this, panel, 7);
    cells[5]->gameObject()->SetActive(false);  // inactive cells take no place
    scene.GetSubsystem<UISystem>().UpdateLayout();
    struct Case { int cell; Rect expected; };
    // Columns are 200 + 10 apart and rows 100 + 20, so the second row sits at 993 - 120 = 873.
    const Case cases[] = {
        {0, R(105, 993, 200, 100)},
        {1, R(315, 993, 200, 100)},
        {2, R(525, 993, 200, 100)},
        {3, R(105, 873, 200, 100)},
        {6, R(525, 873, 200, 100)},  // takes the sixth place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(cells[static_cast<std::size_t>(c.cell)]->CanvasRect(), c.expected);
    }
    // Six active cells in three columns make two rows, which gives 625 by 227. The panel's own 700
    // by 1000 plays no part.
    EXPECT_EQ(grid->PreferredLayoutSize(), Vec2(5 + 3 * 200 + 2 * 10, 7 + 2 * 100 + 20));

    grid->constraint = GridConstraint::Flexible;  // as many columns as fit 695 units: 3
    // Three columns need 3 * 200 + 2 * 10 = 620 units and a fourth would bring that to 830.
    EXPECT_EQ(grid->ColumnCount(6), 3);
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->LayoutNow();
    // Two columns of 410 centred in the 695 padded width.
    EXPECT_EQ(cells[0]->CanvasRect(), R(105 + (695 - 410) / 2.0f, 993, 200, 100));
}

TEST_F(LayoutTest, LinearGroupsStackChildrenWithSpacing) {
    RectTransform& column = Element("column", root(), R(0, 0, 300, 1000));
    auto* vertical = column.gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 10;
    vertical->padding = Padding{20, 20, 5, 0};
    RectTransform& a = Element("a", column, R(0, 0, 50, 50));
    RectTransform& b = Element("b", column, R(0, 0, 50, 80));
    vertical->LayoutNow();
    // The column stretches its children to 300 - 20 - 20 = 260 but keeps their heights. The first
    // one's lower edge is 1000 - 5 - 50 = 945, the next one's 945 - 10 - 80 = 855.
    EXPECT_EQ(a.CanvasRect(), R(20, 945, 260, 50));
    EXPECT_EQ(b.CanvasRect(), R(20, 855, 260, 80));
    // The width uses the 260 the layout has just given the children, not the 50 they were made
    // with.
    EXPECT_EQ(vertical->PreferredLayoutSize(), Vec2(40 + 260, 5 + 50 + 10 + 80));

    RectTransform& row = Element("row", root(), R(0, 0, 1000, 100));
    auto* horizontal = row.gameObject()->AddComponent<HorizontalLayoutGroup>();
    horizontal->spacing = 8;
    // Without expansion the children keep their sizes and the alignment decides where the block of
    // 100 + 8 + 60 = 168 units goes.
    horizontal->childForceExpand = false;
    horizontal->childAlignment = TextAnchor::MiddleRight;
    RectTransform& c = Element("c", row, R(0, 0, 100, 40));
    RectTransform& d = Element("d", row, R(0, 0, 60, 80));
    horizontal->LayoutNow();
    // Each child is centred by its own height: (100 - 40) / 2 = 30 here and (100 - 80) / 2 = 10
    // for the taller one.
    EXPECT_EQ(c.CanvasRect(), R(1000 - 168, 30, 100, 40));
    EXPECT_EQ(d.CanvasRect(), R(1000 - 60, 10, 60, 80));
}

// The frame keeps what it lays out between frames: each change below leaves the scene's tree as
// it is or changes it, and the next frame must lay out what the scene holds then.
TEST_F(LayoutTest, EachFrameLaysOutWhatIsActiveEnabledAndInTheTreeThen) {
    RectTransform& panel = Element("panel", root(), R(0, 0, 1080, 1920));
    RectTransform& column = Element("column", panel, R(0, 0, 300, 1000));
    auto* group = column.gameObject()->AddComponent<VerticalLayoutGroup>();
    Element("a", column, R(0, 0, 50, 50));
    RectTransform& b = Element("b", column, R(0, 0, 50, 80));
    // 1000 - 50 - 80 = 870, with no spacing set.
    const Rect stacked = R(0, 870, 300, 80);  // under a, stretched across the column
    const Rect aside = R(500, 0, 50, 80);
    auto step = [&] { scene.Step(1.0f / 60); };
    // Resets the anchors too, as a group may have changed them. Panel and column both start at the
    // canvas origin, so the position given here is also the one CanvasRect reports.
    auto moveAside = [&] { b.Set(Vec2(0), Vec2(0), Vec2(0), aside.min, aside.size()); };
    step();
    EXPECT_EQ(b.CanvasRect(), stacked);

    struct Case {
        const char* name;
        std::function<void()> stop, resume;
    };
    // Has no canvas above it, so a column moved here is outside the UI tree.
    GameObject* holder = scene.CreateGameObject("holder");
    const Case cases[] = {
        {"disabled", [&] { group->enabled(false); }, [&] { group->enabled(true); }},
        {"inactive", [&] { column.gameObject()->SetActive(false); }, [&] { column.gameObject()->SetActive(true); }},
        {"parent inactive", [&] { panel.gameObject()->SetActive(false); }, [&] { panel.gameObject()->SetActive(true); }},
        {"canvas inactive", [&] { canvas->gameObject()->SetActive(false); }, [&] { canvas->gameObject()->SetActive(true); }},
        {"canvas disabled", [&] { canvas->enabled(false); }, [&] { canvas->enabled(true); }},
        {"out of the canvas", [&] { column.SetParent(holder->transform(), false); },
         [&] { column.SetParent(&panel, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stop();
        // Moved after the stop and before the step: a group that still ran would put b back. It
        // also means that the stacked rect after the resume can't be left over from an earlier
        // frame.
        moveAside();
        step();
        EXPECT_EQ(b.CanvasRect(), aside);
        c.resume();
        step();
        EXPECT_EQ(b.CanvasRect(), stacked);
    }

    RectTransform& c = Element("c", column, R(0, 0, 50, 40));  // joins after the first frames
    step();
    // Goes under b: 870 - 40 = 830.
    EXPECT_EQ(c.CanvasRect(), R(0, 830, 300, 40));

    auto* fitter = column.gameObject()->AddComponent<ContentSizeFitter>();  // a part that joins
    fitter->verticalFit = FitMode::PreferredSize;
    step();
    EXPECT_FLOAT_EQ(column.rect().height(), 50 + 80 + 40);

    Destroy(group);  // a part that goes is not called again
    // A full frame passes before b is moved, so the step after the move shows whether the removed
    // group still has a say.
    step();
    moveAside();
    step();
    EXPECT_EQ(b.CanvasRect(), aside);
}

// Root canvases are listed from back to front: those behind the world first, then by sort order,
// with ties settled by the order in the tree. Inactive, disabled and nested canvases are left out.
// Each change is followed by a query without a step between, so the list must be right at once.
TEST_F(LayoutTest, RootCanvasesFollowSortOrderActivationAndNesting) {
    auto* second = scene.CreateGameObject("Second")->AddComponent<Canvas>();
    GameObject* lateObject = scene.CreateGameObject("Late");
    EnsureRectTransform(*lateObject);
    // Inactive before it gets its canvas, which therefore is absent from the first list.
    lateObject->SetActive(false);
    auto* late = lateObject->AddComponent<Canvas>();  // wakes when first activated, leaving the tree as it is
    UISystem& ui = scene.GetSubsystem<UISystem>();
    using Canvases = std::vector<Canvas*>;
    EXPECT_EQ(ui.RootCanvases(), (Canvases{canvas, second}));

    second->sortOrder = -1;
    EXPECT_EQ(ui.RootCanvases(), (Canvases{second, canvas}));
    canvas->drawBehindWorld = true;
    // Drawing behind the world outweighs the sort order: 0 comes before -1 here.
    EXPECT_EQ(ui.RootCanvases(), (Canvases{canvas, second}));
    canvas->drawBehindWorld = false;
    lateObject->SetActive(true);
    // Ties with the first canvas at 0 and comes after it, being later in the tree.
    EXPECT_EQ(ui.RootCanvases(), (Canvases{second, canvas, late}));
    second->gameObject()->SetActive(false);
    EXPECT_EQ(ui.RootCanvases(), (Canvases{canvas, late}));
    second->gameObject()->SetActive(true);
    late->enabled(false);
    EXPECT_EQ(ui.RootCanvases(), (Canvases{second, canvas}));
    second->transform()->SetParent(&root(), false);  // part of the first canvas's tree now
    EXPECT_EQ(ui.RootCanvases(), (Canvases{canvas}));
    second->transform()->SetParent(nullptr, false);
    second->transform()->SetAsFirstSibling();
    // Back to a tie at 0, so that the new sibling order alone puts it ahead of the first canvas.
    second->sortOrder = 0;
    EXPECT_EQ(ui.RootCanvases(), (Canvases{second, canvas}));
}

// The content is 10 * 100 + 9 * 10 = 1090 high in a view of 400, which leaves 690 units to scroll.
// Its top starts at 500, the view's top edge, and rises to 1190 at the end, where its bottom meets
// the view's bottom at 100.
class ScrollTest : public UIFixture {
protected:
    ScrollTest() {
        // A 400-high view at (100, 100) over a column of 10 cells of 100 with 10 apart.
        RectTransform& viewRect = Element("view", root(), R(100, 100, 300, 400));
        viewRect.gameObject()->AddComponent<Image>();
        viewRect.gameObject()->AddComponent<RectMask2D>();
        view = viewRect.gameObject()->AddComponent<ScrollRect>();
        content = &EnsureRectTransform(*scene.CreateGameObject("content", &viewRect));
        // Anchored and pivoted at the view's top, so the height the fitter sets later grows
        // downwards and the top stays in place.
        content->Set(Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, 0));
        auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = Vec2(300, 100);
        grid->spacing = Vec2(0, 10);
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 1;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        cells = AddCells(*this, *content, 10);
        view->content = content;
        // Lays out once, so the tests start with the content at its full height.
        scene.Step(1.0f / 60);
    }
    // Grows as the view scrolls towards its end, since the content moves up.
    float ContentTop() const { return content->CanvasRect().max.y; }

    ScrollRect* view;
    RectTransform* content;
    std::vector<RectTransform*> cells;
};

TEST_F(ScrollTest, DraggingScrollsWithinTheEnds) {
    // Without inertia the content stays where the drag leaves it, so positions can be compared
    // exactly.
    view->inertia = false;
    EXPECT_FLOAT_EQ(content->rect().height(), 10 * 100 + 9 * 10);
    EXPECT_FLOAT_EQ(ContentTop(), 500);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    Press(Vec2(200, 200));
    Move(Vec2(200, 215));  // past the drag threshold
    Move(Vec2(200, 515));
    // The whole way from the press counts, 515 - 200 = 315, including the part that crossed the
    // drag threshold.
    EXPECT_FLOAT_EQ(ContentTop(), 500 + 315);
    // Three rows of 100 + 10 lie above this cell, so it is 330 below the content's top.
    EXPECT_FLOAT_EQ(cells[3]->CanvasRect().max.y, 815 - 330);
    Move(Vec2(200, 2000));  // far past the end: the bottom stops at the view's bottom
    EXPECT_FLOAT_EQ(content->CanvasRect().min.y, 100);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
    Release(Vec2(200, 2000));
    // A frame after the release must neither glide nor pull the content off its end.
    scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(content->CanvasRect().min.y, 100);

    view->verticalNormalizedPosition(1);
    // Setting the position moves the content at once, without a step.
    EXPECT_FLOAT_EQ(ContentTop(), 500);
}

TEST_F(ScrollTest, AGlideAfterReleaseSlowsDownAndStopsAtAnEnd) {
    auto fling = [&](float unitsInLastFrame) {
        Press(Vec2(200, 200));
        // Gets past the drag threshold first, so the next move alone sets the speed of the
        // release.
        Move(Vec2(200, 220));
        Move(Vec2(200, 220 + unitsInLastFrame));
        Release(Vec2(200, 220 + unitsInLastFrame));
    };
    fling(10);  // 600 a second: glides about 300 more, short of the end
    const float atRelease = ContentTop();
    scene.Step(1.0f / 60);
    const float firstStep = ContentTop() - atRelease;
    scene.Step(1.0f / 60);
    EXPECT_GT(firstStep, ContentTop() - atRelease - firstStep);  // slower each frame
    // Ten seconds, long enough for the glide to die out.
    for (int i = 0; i < 600; ++i) scene.Step(1.0f / 60);
    EXPECT_EQ(view->velocity(), Vec2(0));
    // The bottom is still below the view's, so friction stopped the glide and not the end.
    EXPECT_LT(content->CanvasRect().min.y, 100);

    // 3600 units a second would carry it about six times as far as the first fling, while fewer
    // than 300 units are left after the drag.
    fling(60);  // far enough to hit the end, where it stops
    for (int i = 0; i < 600; ++i) scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(content->CanvasRect().min.y, 100);
    EXPECT_EQ(view->velocity(), Vec2(0));
}

TEST_F(ScrollTest, AGlidePausesWhileTheViewIsInactive) {
    Press(Vec2(200, 200));
    Move(Vec2(200, 220));
    Move(Vec2(200, 230));
    Release(Vec2(200, 230));
    // Switched off right after the release, with the speed of the glide still unspent; it must be
    // kept and not run down meanwhile.
    view->gameObject()->SetActive(false);
    const float atRest = ContentTop();
    for (int i = 0; i < 10; ++i) scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(ContentTop(), atRest);
    view->gameObject()->SetActive(true);
    scene.Step(1.0f / 60);
    EXPECT_GT(ContentTop(), atRest);
}

TEST_F(ScrollTest, ADragOverAButtonDoesNotClickIt) {
    int clicks = 0;
    cells[0]->gameObject()->AddComponent<Image>();
    cells[0]->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    const Vec2 onCell(200, 450);
    // A plain tap first, to show that the button does react at this point.
    Tap(onCell);
    EXPECT_EQ(clicks, 1);
    Press(onCell);
    Move(onCell + Vec2(0, 30));
    // Back to where it was pressed: the release is over the same cell again, so just the drag in
    // between can hold back the click.
    Move(onCell);
    Release(onCell);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::uitest
