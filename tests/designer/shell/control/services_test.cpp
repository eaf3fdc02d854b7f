/*
 * Drives the designer's control services through the main window: naming, placing with a tool,
 * pasting a window and keeping the window menu current. A test makes design windows, sends
 * commands, clicks or property edits, and then looks at the window's children, the property sheet
 * or the menu. An edit, an undo or a paste may put a new object in the place of the old one, so
 * tests look objects up again by their storage path before they go on. Two plain tests check
 * object names and path containment without a designer.
 */
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/menu_entries.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "support/designer_test.hpp"

#include <gmock/gmock.h>

#include <set>

namespace qel::designer {
namespace {

using testing::ElementsAre;

class DesignerServices : public test::DesignerTest {
protected:
    /// Clicks into the window's client area without a tool, or with the right button.
    void ClickInto(QelWindow* window, bool right = false)
    {
        window->SetFocus(true);
        const QelRegion client = window->NormalRegion();
        const Spot spot = At(window, client.left + 4 * display->cellWidth, client.top + 3 * display->cellHeight);
        if (right)
            RightClick(spot);
        else
            Click(spot);
    }
};

TEST(UniqueObjectName, NeverRepeats)
{
    std::set<QelIString> names;
    // Names are made from the time, so 200 in quick succession are where a repeat would show;
    // insert reports false for one.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(names.insert(UniqueObjectName()).second) << i;
}

TEST(IsPathWithin, TakesOnlyWholeNames)
{
    const StoragePath path{"QelWindow", "Main"};
    EXPECT_TRUE(IsPathWithin(path, path));
    EXPECT_TRUE(IsPathWithin(path, path / "OK"));
    // MainMenu begins with the letters of Main, so comparing characters instead of whole names
    // would take it.
    EXPECT_FALSE(IsPathWithin(path, {"QelWindow", "MainMenu"}));
    EXPECT_FALSE(IsPathWithin(path / "OK", path));
}

TEST_F(DesignerServices, RefusesATypedNameThatCannotBeItsStoragePath)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    const QelIString sibling(View(Main().CurrentObject()->StringID()));
    QelWindowObject* button = Place("QelButton", window, 2, 3);
    NewWindow("Other");
    // Stored and then closed, so that Other exists in the file but not on the screen when its name
    // is tried below.
    ClassCast<QelWindow>(FindShownObject({"QelWindow", "Other"}))->Send(D_STORE_OBJECT);
    CloseDesignWindow(*ClassCast<QelWindow>(FindShownObject({"QelWindow", "Other"})));

    // One character over the limit; the test ends by entering 63, which is taken.
    const std::string tooLong(64, 'n');
    const char* const refused[] = {"", ".", "..", "objectData", "a~b", "a*", "a?", tooLong.c_str(), sibling.c_str()};
    for (const char* name : refused) {
        button = FindShownObject({"QelWindow", "Main", View(button->StringID())});
        ASSERT_NE(button, nullptr);
        button->Send(D_SELECT);
        const QelIString before(View(button->StringID()));
        // A refusal shows in two ways, an unchanged name and a further beep, so both are noted
        // before the entry.
        const int beeps = console.BeepCount();
        Enter(property::stringID, {name});
        button = Main().CurrentObject();
        EXPECT_EQ(View(button->StringID()), before) << '"' << name << '"';
        EXPECT_GT(console.BeepCount(), beeps) << '"' << name << '"';
    }

    // A window's name may not be one that is only stored, either.
    FindShownObject({"QelWindow", "Main"})->Send(D_SELECT);
    Enter(property::stringID, {"Other"});
    EXPECT_NE(FindShownObject({"QelWindow", "Main"}), nullptr);

    button = FindShownObject({"QelWindow", "Main", View(button->StringID())});
    button->Send(D_SELECT);
    Enter(property::stringID, {std::string(63, 'n').c_str()});
    EXPECT_EQ(View(Main().CurrentObject()->StringID()).size(), 63U);
}

TEST_F(DesignerServices, PlacesOneObjectWithATool)
{
    QelWindow* window = NewWindow("Main");
    window->Send(D_SELECT);
    Main().SetCurrentObject(nullptr);

    // A control needs a window to hold it.
    Main().Send(QelEvent::About(D_SELECT_TOOL, &ChildOf(Main(), "QelButton")));
    const int beeps = console.BeepCount();
    Main().PlaceObject({}, D_DESIGN_CLICK);
    EXPECT_GT(console.BeepCount(), beeps);
    EXPECT_EQ(window->Count(), 0);

    // The refused attempt left the button tool in hand, so this click places it and the count goes
    // from 0 to 1; the next click has no tool and adds nothing.
    window->Send(D_SELECT);
    ClickInto(window);
    EXPECT_EQ(window->Count(), 1);
    window->Send(D_SELECT);
    ClickInto(window);
    EXPECT_EQ(window->Count(), 1) << "the tool is put away after one object";

    window->Send(D_SELECT);
    ClickInto(window, true);
    window->Send(D_SELECT);
    ClickInto(window);
    EXPECT_EQ(window->Count(), 2) << "the right button takes the tool up again";
}

TEST_F(DesignerServices, PlacesMoreObjectsBesideASlider)
{
    QelWindow* window = NewWindow("Main");
    // The window's region is read anew for each click, and the two extra pixels put the spot
    // inside the cell, not on its edge.
    const auto placeWithMouse = [&](const char* tool, int line) {
        Click(At(&ChildOf(Main(), tool), 4, 4));
        const QelRegion client = window->NormalRegion();
        Click(At(window, client.left + 2 * display->cellWidth + 2, client.top + line * display->cellHeight + 2));
    };
    placeWithMouse("QelScrollBar", 1);
    ASSERT_EQ(window->Count(), 1);
    placeWithMouse("QelButton", 4);
    EXPECT_EQ(window->Count(), 2) << "the window takes the focus back from the main window";
}

TEST_F(DesignerServices, AsksWhereAPastedWindowGoes)
{
    QelWindow* outer = NewWindow("Outer");
    NewWindow("Inner");
    Command(D_COPY_OBJECT);

    outer->Send(D_SELECT);
    WillAnswer("Paste Window", S_DLG_CANCEL);
    Command(D_PASTE);
    EXPECT_EQ(outer->Count(), 0);
    EXPECT_EQ(DesignWindows().size(), 2U);

    InModalLoop([this] { Press('i', M_ALT); });
    InModalLoop([this] {
        EXPECT_TRUE(ChildOf(*FrontWindow(), names::childWindowButton).Selected());
        SaveScreenshot("paste_window");
        Press(KEY_ENTER);
    });
    outer = ClassCast<QelWindow>(FindShownObject({"QelWindow", "Outer"}));
    outer->Send(D_SELECT);
    Command(D_PASTE);
    ASSERT_EQ(outer->Count(), 1);
    auto* child = ClassCast<QelWindow>(outer->First());
    ASSERT_NE(child, nullptr);
    // As a child the window loses its title and can be neither moved nor sized, and it does not
    // count among the design windows, which stay at two.
    EXPECT_EQ(child->FramePart(QEL_NUMID_TITLE), nullptr);
    child->Send(D_SELECT);
    EXPECT_EQ(Sheet().PropertyValue(property::moveable)->value, 0);
    EXPECT_EQ(Sheet().PropertyValue(property::sizeable)->value, 0);
    EXPECT_EQ(DesignWindows().size(), 2U);
}

TEST_F(DesignerServices, KeepsTheWindowMenuWithTheWindows)
{
    QelWindow* window = NewWindow("Main");
    Enter(property::text, {"First title"});
    EXPECT_THAT(WindowEntries(), ElementsAre(testing::EndsWith("First title")));

    Command(D_UNDO);
    window = ClassCast<QelWindow>(FindShownObject({"QelWindow", "Main"}));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(WindowEntries().size(), 1U);
    EXPECT_THAT(WindowEntries().front(), testing::Not(testing::EndsWith("First title")));

    // The entry leads to the window that took the place of the first.
    Main().SetFocus(true);
    const QelPopUpItem* entry = MenuEntries(Main(), names::windowMenu, D_ACTIVATE_WINDOW).Items().front();
    // The main window has just taken the focus, so the window's focus afterwards shows that the
    // entry led to it.
    Main().Send(QelEvent::About(D_ACTIVATE_WINDOW, const_cast<QelPopUpItem*>(entry)));
    Settle();
    EXPECT_TRUE(window->Focus());

    window->Send(D_STORE_OBJECT);
    window->Send(S_CLOSE);
    Settle();
    EXPECT_THAT(WindowEntries(), ElementsAre());
    EXPECT_FALSE(Enabled(names::closeWindowsItem));
}

} // namespace
} // namespace qel::designer
