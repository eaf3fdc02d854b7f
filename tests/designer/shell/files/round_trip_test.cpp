#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "support/designer_test.hpp"

#include <fstream>
#include <iterator>

namespace qel::designer {
namespace {

/// What the user does to a stored window must not alter the file when it is all taken back.
class RoundTrip : public test::DesignerTest {
protected:
    std::string Bytes(const std::string& name) const
    {
        std::ifstream file(directory.Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Saves the file, starts the designer on it again and opens the window "Main", which is to have the size and
    /// the client area that it had.
    void ExpectSameSizeWhenReadBack(const QelWindow& window)
    {
        const QelRegion shown = window.Region();
        const QelRegion clientArea = window.ClientArea();
        SaveAs("a");

        Restart({"a.vdf"});
        auto* loaded = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Region().Width(), shown.Width());
        EXPECT_EQ(loaded->Region().Height(), shown.Height());
        EXPECT_EQ(loaded->ClientArea(), clientArea);
    }
};

TEST_F(RoundTrip, LeavesAModalDialogAsItWasAfterAnUndoneEdit)
{
    QelWindow* dialog = NewWindow("Main", D_NEW_DIALOG_WINDOW);
    Place("QelButton", dialog);
    dialog->Send(D_SELECT);
    Enter(property::modal, {{}, 1});
    SaveAs("a");
    const std::string stored = Bytes("a.vdf");
    ASSERT_FALSE(stored.empty());

    Restart({"a.vdf"});
    QelWindowObject* loaded = Load({"QelDialogWindow", "Main"});
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Sheet().PropertyValue(property::modal)->value, 1);
    Enter(property::text, {"Edited"});
    Enter(property::text, {"Edited again"});
    Command(D_UNDO);
    loaded = Main().CurrentObject();
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->Text(), "Edited");
    EXPECT_EQ(Sheet().PropertyValue(property::modal)->value, 1);

    WillAnswer("Close", S_DLG_NO);
    loaded->Send(S_CLOSE);
    Settle();
    Command(D_SAVE);
    EXPECT_TRUE(Bytes("a.vdf") == stored) << "the file has changed";
}

TEST_F(RoundTrip, ClosesAWindowOfTheOldFileThatTheNewOneHasToo)
{
    QelWindow* inB = NewWindow("Main", D_NEW_DIALOG_WINDOW);
    Place("QelButton", inB);
    SaveAs("b");
    const std::string stored = Bytes("b.vdf");

    Restart();
    NewWindow("Main", D_NEW_DIALOG_WINDOW);
    SaveAs("a");
    ASSERT_NE(FindShownObject({"QelDialogWindow", "Main"}), nullptr);

    Open("b");
    EXPECT_EQ(FindShownObject({"QelDialogWindow", "Main"}), nullptr);
    Command(D_SAVE);
    EXPECT_TRUE(Bytes("b.vdf") == stored) << "b's Main has changed";
}

TEST_F(RoundTrip, KeepsTheSizeOfAWindowWhoseBarsJoinedItOnTheScreen)
{
    QelWindow* window = NewWindow("Main");
    const QelRegion placed = window->Region();
    Drag({placed.right - 1, placed.bottom - 1}, {placed.right + 37, placed.bottom + 41});
    const QelRegion clientArea = window->ClientArea();
    // Each bar is placed with a click into the window, which the window also takes as the start of a drag.
    for (const char* bar : {"QelPullDownMenu", "QelToolBar", "QelStatusBar"})
        Place(bar, window);
    EXPECT_EQ(window->ClientArea(), clientArea) << "a bar took its room from the client area";
    ExpectSameSizeWhenReadBack(*window);
}

TEST_F(RoundTrip, KeepsTheSizeOfAWindowSizedByHand)
{
    QelWindow* window = NewWindow("Main");
    // With its tool bar current, the window is sized by its frame, pixel by pixel.
    QelWindowObject* bar = Place("QelToolBar", window);
    const QelRegion placed = window->Region();
    Drag({placed.right - 1, placed.bottom - 1}, {placed.right + 29, placed.bottom + 17});
    EXPECT_GT(window->Region().Width(), placed.Width());
    EXPECT_GT(window->Region().Height(), placed.Height());
    // Of the edges, the one that was dragged gives way.
    const QelRegion sized = window->Region();
    bar->Send(D_SELECT);
    Drag({sized.left + 1, sized.top + sized.Height() / 2}, {sized.left - 13, sized.top + sized.Height() / 2});
    EXPECT_LT(window->Region().left, sized.left);
    EXPECT_EQ(window->Region().right, sized.right);
    ExpectSameSizeWhenReadBack(*window);
}

} // namespace
} // namespace qel::designer
