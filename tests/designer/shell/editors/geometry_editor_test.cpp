/*
 * Drives the geometry editor with clicks and keys and checks the rules it makes in the window's
 * geometry manager, through storing, reloading and test mode. A first click on a handle selects it
 * and shows the rule it has; a click on the selected handle makes a rule or changes its kind. The
 * last test lays out the visualizer alone and checks where its handles lie. Answers to dialogs and
 * callbacks for modal loops have to be set before the step that opens them.
 */
#include "containers/lists/vt_list.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/shell/editors/editor_test.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "support/designer_test.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

using test::ButtonLabelled;

class GeometryEditing : public test::DesignerTest {
protected:
    // The editor is looked up by its window after the command; for a window that already has one,
    // the command leads to that same editor.
    QelGeometryEditor& OpenEditor(QelWindow& window)
    {
        Command(D_EDIT_GEOMETRY);
        QelGeometryEditor* editor = QelGeometryEditor::Of(window);
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    void ClickHandle(QelGeometryEditor& editor, Handle handle)
    {
        auto& visualizer = ChildOf<GeometryVisualizer>(editor, names::geometryVisualizer);
        const QelRegion screen = visualizer.ScreenRegion();
        const QelRegion area = visualizer.HandleRegion(handle);
        // The handle's region is relative to the visualizer, so its centre is added to the
        // visualizer's screen origin. A region of 24 to 39 across and 46 to 53 down gives the
        // offset 31, 49.
        Click(Spot{screen.left + (area.left + area.right) / 2, screen.top + (area.top + area.bottom) / 2});
        Wait(1000); // two clicks, not a double click
    }
};

TEST_F(GeometryEditing, AttachesAnObjectToTheRightEdgeThatItThenFollows)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    QelGeometryEditor& editor = OpenEditor(*window);
    EXPECT_EQ(editor.CurrentObject(), button);

    ClickHandle(editor, Handle::Right);
    EXPECT_EQ(editor.SelectedHandle(), Handle::Right);
    // The first click has only selected the handle; the rule comes into being with the second.
    EXPECT_EQ(editor.CurrentConstraint(), nullptr);
    ClickHandle(editor, Handle::Right);
    auto* attachment = ClassCast<QelAttachment>(editor.CurrentConstraint());
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->Side(), QEL_RIGHT_SIDE);
    EXPECT_EQ(View(attachment->StringID()), QelIString(View(button->StringID())) + "_right");
    SaveScreenshot("geometry_editor");

    Click(ButtonLabelled(editor, "OK"));
    EXPECT_EQ(QelGeometryEditor::Of(*window), nullptr);

    // The answer is set before Alt+F4, since the question comes up while that key is handled.
    WillAnswer("Close", S_DLG_YES);
    Click(window->Title());
    Press(KEY_F4, M_ALT);
    SaveAs("geometry");

    // The restart makes the window below come from the stored file, not from the objects edited
    // above.
    Restart({"geometry.vdf"});
    auto* stored = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->GeometryManager(), nullptr);
    ASSERT_EQ(stored->GeometryManager()->Count(), 1);
    EXPECT_TRUE(stored->GeometryManager()->First()->IsAClassID(ID_ATTACHMENT));

    // In test mode the window is the program's own, and its button keeps to the right edge as the window grows.
    constexpr int wider = 80;
    QelWindow* trial = nullptr;
    QelRegion frame;
    QelRegion before;
    // Both callbacks are set up before the command that starts test mode, because they run inside
    // it. The first drags and the second looks at the result, so the resize is handled in between;
    // the variables they share are declared outside.
    InModalLoop([&] {
        for (QelWindowObject* object : *windowManager) {
            if (View(object->StringID()) == "Main")
                trial = ClassCast<QelWindow>(object);
        }
        ASSERT_NE(trial, nullptr);
        frame = trial->Region();
        before = trial->First()->ScreenRegion();
        const int middle = (frame.top + frame.bottom) / 2;
        // The drag takes hold one pixel inside the right edge, at half height, and moves it 80
        // pixels outward.
        Drag(Spot{frame.right - 1, middle}, Spot{frame.right - 1 + wider, middle});
    });
    InModalLoop([&] {
        SaveScreenshot("geometry_test_mode");
        EXPECT_EQ(trial->Region().right, frame.right + wider);
        const QelRegion after = trial->First()->ScreenRegion();
        EXPECT_EQ(after.right, before.right + wider);
        // An unchanged width shows that the button moved with the edge and was not stretched.
        EXPECT_EQ(after.Width(), before.Width());
        // Ends test mode, so that the command below can return.
        Post(QelEvent(D_END_TEST_MODE));
    });
    Command(D_TEST_MODE);
}

TEST_F(GeometryEditing, RefusesANameInUseCancelsToTheLastApplyAndClosesBeforeItsObjectGoes)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* first = Place("QelButton", window, 2, 1);
    QelWindowObject* second = Place("QelButton", window, 2, 4);
    QelGeometryEditor& editor = OpenEditor(*window);
    EXPECT_EQ(editor.CurrentObject(), second);
    ClickHandle(editor, Handle::Left);
    ClickHandle(editor, Handle::Left);
    // The name of the second button's rule, which the first button's rule may not take.
    const QelIString taken(View(editor.CurrentConstraint()->StringID()));

    auto& objects = ChildOf<QelVtList>(editor, names::objectList);
    Click(*objects.First());
    EXPECT_EQ(editor.CurrentObject(), first);
    ClickHandle(editor, Handle::Top);
    ClickHandle(editor, Handle::Top);
    QelConstraint* top = editor.CurrentConstraint();
    ASSERT_NE(top, nullptr);
    const QelIString own(View(top->StringID()));

    for (const QelIString& refused : {taken, QelIString("~QelWindow~Main")}) {
        QelWindowObject& field = ChildOf(editor, names::constraintNameField);
        Click(field);
        // Typing would add to the old name, so it is deleted first, from its start. The length is
        // read once, before the first key: a name of 12 characters takes 12 deletions.
        Press(KEY_HOME);
        for (std::size_t typed = View(field.Text()).size(); typed > 0; --typed)
            Press(KEY_DELETE);
        Type(refused);
        Click(ButtonLabelled(editor, "Apply"));
        EXPECT_EQ(View(top->StringID()), own) << refused;
    }
    // One rule for each button. Both were there when Apply was clicked, so the Cancel below keeps
    // them although Apply refused the name.
    EXPECT_EQ(window->GeometryManager()->Count(), 2);

    ClickHandle(editor, Handle::Bottom);
    ClickHandle(editor, Handle::Bottom);
    EXPECT_EQ(window->GeometryManager()->Count(), 3);
    Click(ButtonLabelled(editor, "Cancel"));
    EXPECT_EQ(QelGeometryEditor::Of(*window), nullptr);
    ASSERT_NE(window->GeometryManager(), nullptr);
    // Only the third rule, made after the last Apply, is gone.
    EXPECT_EQ(window->GeometryManager()->Count(), 2);

    // The editor is opened again so that the deletion of one of its objects meets an open editor,
    // which has to close.
    OpenEditor(*window);
    Main().SetCurrentObject(second);
    WillAnswer("Delete", S_DLG_YES);
    Command(D_DELETE_OBJECT);
    EXPECT_EQ(QelGeometryEditor::Of(*window), nullptr);
    EXPECT_EQ(window->Count(), 1);
}

TEST_F(GeometryEditing, OrdersAndDeletesRulesWithOneEditorForAWindow)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    QelGeometryEditor& editor = OpenEditor(*window);
    EXPECT_EQ(&OpenEditor(*window), &editor);
    // Each handle is clicked twice, to select it and to make its rule. The width rule comes last,
    // so it is both the current one and the second in order.
    for (const Handle handle : {Handle::Left, Handle::Width}) {
        ClickHandle(editor, handle);
        ClickHandle(editor, handle);
    }
    QelGeometryManager& rules = *window->GeometryManager();
    ASSERT_EQ(rules.Count(), 2);
    QelConstraint* width = editor.CurrentConstraint();
    ASSERT_TRUE(width && width->IsAClassID(ID_DIMENSION_CONSTRAINT));

    Click(ButtonLabelled(editor, "Up"));
    EXPECT_EQ(rules.First(), width);
    auto& list = ChildOf<QelVtList>(editor, names::constraintList);
    // The list has to follow the manager's order; each row points to its rule through userObject.
    EXPECT_EQ(list.First()->userObject, width);
    Click(ButtonLabelled(editor, "Down"));
    EXPECT_EQ(rules.Last(), width);

    // A click on the chosen side makes its attachment a relative rule of the same name in the same place.
    ClickHandle(editor, Handle::Left);
    // Width was still selected, so the click before this one only went back to Left and its
    // attachment; this one changes the attachment's kind.
    ClickHandle(editor, Handle::Left);
    ASSERT_TRUE(rules.First()->IsAClassID(ID_RELATIVE_CONSTRAINT));
    const QelIStringView name = View(rules.First()->StringID());
    EXPECT_EQ(name.substr(name.size() - 5), "_left");

    // The click makes the first row current, so that the Delete key removes the relative rule and
    // leaves the width rule.
    Click(*list.First());
    Press(KEY_DELETE);
    EXPECT_EQ(rules.Count(), 1);
    EXPECT_EQ(list.Count(), 1);

    // Closed without OK, it leaves the rules as they are, and the window counts as changed.
    SetChangeCount(*window, 0);
    ASSERT_FALSE(HasChanges(*window));
    Press(KEY_F4, M_ALT);
    EXPECT_EQ(QelGeometryEditor::Of(*window), nullptr);
    EXPECT_EQ(window->GeometryManager()->Count(), 1);
    EXPECT_TRUE(HasChanges(*window));
}

TEST(GeometryVisualizerLayout, PutsTheHandlesAroundAndInsideTheObject)
{
    std::array<QelBitmapData*, handleImageCount> images{};
    static const QelColor across[16 * 8] = {};
    static const QelColor down[8 * 16] = {};
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index] = new QelBitmapData(index < handleImageCount / 2 ? QelBitmapRecord(8, 16, down, true)
                                                                       : QelBitmapRecord(16, 8, across, true));
    GeometryVisualizer visualizer(0, 0, 0, 0, images);
    visualizer.SetRegion({0, 0, 99, 99, QEL_PIXEL});
    // The visualizer stands in no window here, so the test itself sends the size event after
    // setting the region.
    visualizer.Event(QelEvent(N_SIZE));
    // Both ends belong to the region: 24 to 39 is 16 columns and 46 to 53 is 8 rows, the size of
    // one of the images that lie across.
    EXPECT_EQ(visualizer.HandleRegion(Handle::Left), (QelRegion{24, 46, 39, 53, QEL_PIXEL}));
    EXPECT_EQ(visualizer.HandleAt({30, 50}), Handle::Left);
    EXPECT_EQ(visualizer.HandleAt({50, 50}), Handle::Width); // the width handle is tried before the height one
    EXPECT_EQ(visualizer.HandleAt({50, 44}), Handle::Height);
    EXPECT_EQ(visualizer.HandleAt({1, 1}), Handle::None);
}

} // namespace
} // namespace qel::designer
