#include "designer/protocol/names/editors.hpp"
#include "designer/shell/editors/geometry_editor.hpp"
#include "support/designer_test.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

class GeometryEditing : public test::DesignerTest {
protected:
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
        Click(Spot{screen.left + (area.left + area.right) / 2, screen.top + (area.top + area.bottom) / 2});
        Wait(1000); // two clicks, not a double click
    }

    static QelWindowObject& ButtonLabelled(QelWindow& window, std::string_view text)
    {
        for (QelWindowObject* child : window) {
            if (child->IsAClassID(ID_BUTTON) && View(child->Text()) == text)
                return *child;
        }
        ADD_FAILURE() << "No button " << text;
        return window;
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
    EXPECT_EQ(editor.CurrentConstraint(), nullptr);
    ClickHandle(editor, Handle::Right);
    auto* attachment = ClassCast<QelAttachment>(editor.CurrentConstraint());
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->Side(), QEL_RIGHT_SIDE);
    EXPECT_EQ(View(attachment->StringID()), QelIString(View(button->StringID())) + "_right");
    SaveScreenshot("geometry_editor");

    Click(ButtonLabelled(editor, "OK"));
    EXPECT_EQ(QelGeometryEditor::Of(*window), nullptr);

    WillAnswer("Close", S_DLG_YES);
    Click(window->Title());
    Press(KEY_F4, M_ALT);
    SaveAs("geometry");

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
    InModalLoop([&] {
        for (QelWindowObject* object : *windowManager) {
            if (View(object->StringID()) == "Main")
                trial = ClassCast<QelWindow>(object);
        }
        ASSERT_NE(trial, nullptr);
        frame = trial->Region();
        before = trial->First()->ScreenRegion();
        const int middle = (frame.top + frame.bottom) / 2;
        Drag(Spot{frame.right - 1, middle}, Spot{frame.right - 1 + wider, middle});
    });
    InModalLoop([&] {
        SaveScreenshot("geometry_test_mode");
        EXPECT_EQ(trial->Region().right, frame.right + wider);
        const QelRegion after = trial->First()->ScreenRegion();
        EXPECT_EQ(after.right, before.right + wider);
        EXPECT_EQ(after.Width(), before.Width());
        Post(QelEvent(D_END_TEST_MODE));
    });
    Command(D_TEST_MODE);
}

} // namespace
} // namespace qel::designer
