/*
 * Plays the designer's user against its window objects: the tests open windows, edit their
 * properties in the sheet, place children, close windows and then compare what is on screen with
 * what the file holds. Open, Load and Place put an object under the sheet, Apply and Undo act on
 * it, and Stored or ReadPlain give the written result back for comparison. An Apply or Undo may
 * put a new object in the place of the edited one, so a pointer that is needed afterwards is
 * fetched again. Posted events take effect in Settle, and so the answer to a modal question has to
 * be arranged before it.
 */
#include "designer/objects/windows/windows.hpp"

#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/objects/windows/pane_offer.hpp"
#include "qel.hpp"
#include "support/design_object_test.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

struct DesignWindows : test::DesignObjectTest {
    /// Closes the window, and answers the question about its changes with that key.
    void Close(QelWindowObject* window, int answer)
    {
        // The answer is arranged first, because the question comes up inside Settle, in a loop of
        // its own that waits for a key.
        InModalLoop([=, this] { Press(answer, M_ALT); });
        Post(QelEvent::About(S_CLOSE, window->RootObject()));
        Settle();
    }

    // Lists the frame parts in the order of the support list, so a comparison checks their order
    // as well as their presence. The close part is left out, and the expected lists below don't
    // name it.
    static std::vector<int> PartsOf(const QelWindowObject& window)
    {
        std::vector<int> numbers;
        for (const QelWindowObject* part : static_cast<const QelWindow&>(window).supportList) {
            if (part->NumberID() != QEL_NUMID_CLOSE)
                numbers.push_back(part->NumberID());
        }
        return numbers;
    }

    /// A stored dialog "Main" with the window "Inner", which has the buttons "OK" at 10, 2 and "Last".
    void StoreDialog()
    {
        // Stored and then deleted, so that a test which loads the dialog afterwards starts from
        // the file and not from objects still in memory.
        auto* dialog = Open<QelDialogWindow>("Main");
        auto* inner = Place<QelWindow>(*dialog, "Inner");
        Place<QelButton>(*inner, "OK", 10, 2);
        Place<QelButton>(*inner, "Last");
        dialog->Send(D_STORE_OBJECT);
        DeleteElement(dialog);
    }

    const StoragePath dialogPath{"QelDialogWindow", "Main"};
};

// The sheet and the file carry the user's values while the edited window keeps those that let it
// be worked on. After the first Apply the window still reads four times false and three times
// true, and its stored form reads the exact opposite.
TEST_F(DesignWindows, TheUsersOptionsAreHeldAsideAndGoIntoEveryWriteAndCopy)
{
    auto* window = Open<QelWindow>("Main");
    Place<QelButton>(*window, "OK");
    window->Send(D_SELECT);
    for (const PropertyID id : {property::locked, property::modal, property::temporary, property::maximized})
        sheet.Edit(id, true);
    for (const PropertyID id : {property::sizeable, property::moveable, property::destroyable})
        sheet.Edit(id, false);
    sheet.Apply();

    // Lists the options in the order of the two loops above: the four that were switched on, then
    // the three that were switched off.
    const auto options = [](const QelWindowObject& object) {
        const auto& each = static_cast<const QelWindow&>(object);
        return std::vector{each.Locked(),   each.Modal(),    each.Temporary(),  each.Maximized(),
                           each.Sizeable(), each.Moveable(), each.Destroyable()};
    };
    const std::vector users{true, true, true, true, false, false, false};
    EXPECT_THAT(options(*window), ElementsAre(false, false, false, false, true, true, true));
    EXPECT_EQ(sheet.Shows(property::sizeable), "False");
    EXPECT_EQ(options(*Stored(*window)), users);

    sheet.Apply();
    // Undo returns the window that is now in place, and the copy has to be made from that one.
    // This shows that the options held aside survive the exchange too.
    window = ClassCast<QelWindow>(sheet.Undo());
    // In test mode a duplicate is to consist of plain framework objects, children included, yet
    // still have the user's options.
    testMode = true;
    const std::unique_ptr<QelWindow> copy(window->Duplicate());
    EXPECT_EQ(options(*copy), users);
    EXPECT_FALSE(IsDesignObject(*copy) || IsDesignObject(*copy->First()) || copy->EditMode());
}

TEST_F(DesignWindows, AWindowThatIsMaximizedWhileItIsEditedIsStoredAsItWas)
{
    auto* window = Open<QelWindow>("Main");
    window->Send(D_STORE_OBJECT);
    // The window's own data is compared as bytes, so a maximized state or a changed region that
    // slipped into it would show up.
    const StoragePath ownData = PathOf(*window) / "objectData";
    const std::string before = Contents(ownData);

    Click(window->MaximizeButton());
    ASSERT_TRUE(window->Maximized());
    window->Send(D_STORE_OBJECT);
    EXPECT_EQ(Contents(ownData), before);
    // The second click proves that the window could still be restored after it was stored in its
    // maximized state.
    Click(window->MaximizeButton());
    EXPECT_FALSE(window->Maximized());
}

TEST_F(DesignWindows, ClosingAsksAboutChangesAndNoBringsTheStoredBytesBack)
{
    StoreDialog();
    // Taken from the root of the file, so the later comparisons also cover what lies outside the
    // dialog's own entry.
    const std::string before = Contents({});
    // A weak pointer, because answering no deletes the dialog and the test then has to ask whether
    // it still exists.
    WeakPointer<QelWindowObject> dialog = Load("~QelDialogWindow~Main");
    sheet.Edit(property::stringID, "Renamed");
    sheet.Apply();
    Place<QelButton>(*dialog, "More");

    // Cancelling leaves the dialog open with its changes pending, which is why the next Close is
    // asked the same question again.
    Close(dialog, 'c');
    ASSERT_TRUE(dialog && dialog->Shown());
    Close(dialog, 'n');
    EXPECT_FALSE(dialog) << "it is deleted, though the application's dialog is not destroyable";
    EXPECT_EQ(Contents({}), before);

    dialog = Load("~QelDialogWindow~Main");
    sheet.Edit(property::text, "Kept");
    sheet.Apply();
    Close(dialog, 'y');
    EXPECT_STREQ(ReadPlain(dialogPath)->Text(), "Kept");
    EXPECT_FALSE(static_cast<QelWindow&>(*ReadPlain(dialogPath)).Destroyable());

    // A window that was never stored has no earlier bytes to return to, so after a no there must
    // be no entry for it at all.
    Close(Open<QelWindow>("New"), 'n');
    EXPECT_FALSE(file->storage.Exists({"QelWindow", "New"}));
}

TEST_F(DesignWindows, FramePartsAreSwitchedInTheirPlaces)
{
    auto* window = Open<QelWindow>("Main");
    for (const PropertyID id : {property::hasBorder, property::hasMinimizeButton, property::hasTitle})
        sheet.Edit(id, false);
    sheet.Apply();
    // Border, minimize button and title are gone, and the two parts that were not touched keep
    // their order.
    EXPECT_THAT(PartsOf(*window), ElementsAre(QEL_NUMID_MAXIMIZE, QEL_NUMID_SYSTEM));

    for (const PropertyID id : {property::hasBorder, property::hasMinimizeButton, property::hasTitle})
        sheet.Edit(id, true);
    sheet.Apply();
    // A part that is switched on again returns to its fixed place and is not appended: the
    // minimize button stands between the maximize and system buttons, which were there all along.
    EXPECT_THAT(PartsOf(*Stored(*window)), ElementsAre(QEL_NUMID_BORDER, QEL_NUMID_MAXIMIZE, QEL_NUMID_MINIMIZE,
                                                       QEL_NUMID_SYSTEM, QEL_NUMID_TITLE));
    EXPECT_EQ(sheet.Shows(property::text), "Main");
    // The window has its border back, so the offer of a second one is refused with a null result.
    EXPECT_FALSE(Offer(*window, std::make_unique<QelBorder>()));
    Settle();
    ExpectCleanScreen();

    // Placing the child turns the sheet to it, so the two questions concern a window inside
    // another one, for which title and moving are not stored.
    Place<QelWindow>(*window, "Child");
    EXPECT_FALSE(sheet.Stores(property::hasTitle) || sheet.Stores(property::moveable));
}

TEST_F(DesignWindows, MovingAWindowInTheSheetKeepsItsClientArea)
{
    auto* window = Open<QelWindow>("Main");
    const QelRegion client = window->ClientArea();
    sheet.Edit(property::left, 10);
    sheet.Edit(property::top, 4);
    sheet.Apply();
    // The sheet counts in cells and the region in pixels, so a left of 10 becomes ten cell widths.
    // The client area is the same as before the move, position included, so it doesn't depend on
    // where the window lies.
    EXPECT_EQ(window->Region().left, 10 * display->cellWidth);
    EXPECT_EQ(window->ClientArea(), client);
}

// The designer draws a window at the size that its file holds, as a program and the reopened designer do.
TEST_F(DesignWindows, AWindowSizedInCellsIsDrawnAtTheSizeItsFileHolds)
{
    for (const int height : {3, 19}) {
        SCOPED_TRACE(height);
        auto* window = Open<QelWindow>("Main");
        sheet.Edit(property::height, height);
        sheet.Apply();
        // The window is fetched from the screen again, since applying a new height may have
        // replaced the object that Open returned.
        window = ClassCast<QelWindow>(FrontWindow());
        const QelRegion edited = window->Region();
        EXPECT_EQ(sheet.Shows(property::height), std::to_string(height));
        window->Send(D_STORE_OBJECT);

        // Test mode shows a copy of what is edited.
        QelWindowObject* tried = Show(window->Duplicate());
        EXPECT_EQ(tried->Region(), edited);
        Post(QelEvent::About(S_CLOSE, tried));
        Settle();

        // The window that is read back is released to Show, and closing it is what ends it here,
        // as for the copy above.
        QelWindowObject* program = Show(ReadPlain({"QelWindow", "Main"}).release());
        EXPECT_EQ(program->Region(), edited);
        Post(QelEvent::About(S_CLOSE, program));
        Settle();
        // The edited window goes first, so the region compared next belongs to a window built from
        // the file.
        DeleteElement(window);
        Settle();
        EXPECT_EQ(Load("~QelWindow~Main")->Region(), edited);
        DeleteElement(FrontWindow());
        Settle();

        // Its first move keeps its size.
        window = Open<QelWindow>("Moved");
        sheet.Edit(property::height, height);
        sheet.Apply();
        window = ClassCast<QelWindow>(FrontWindow());
        const QelRegion before = window->Region();
        const Point title = Spot(window->FramePart(QEL_NUMID_TITLE));
        Drag(title, {title.x + 20, title.y + 20});
        // Shows that the drag took hold. Without this, the check of the height would also pass for
        // a window that never moved.
        EXPECT_NE(window->Region().top, before.top);
        EXPECT_EQ(window->Region().Height(), before.Height());
        DeleteElement(window);
        Settle();
    }
}

TEST_F(DesignWindows, TheDefaultButtonIsTheTopLevelWindows)
{
    StoreDialog();
    auto* dialog = ClassCast<QelWindow>(Load("~QelDialogWindow~Main"));
    dialog->GetObject("Inner")->Send(D_SELECT);
    EXPECT_THAT(sheet.Choices(property::defaultButton), ElementsAre("<none>", "Last", "OK"));
    sheet.Edit(property::defaultButton, "OK");
    sheet.Apply();
    // The second Apply changes nothing, so undoing it must leave "OK" chosen. The button is looked
    // up by name afterwards, because the default has to be the button that is in the dialog now,
    // not one from before the undo.
    sheet.Apply();
    sheet.Undo();
    EXPECT_EQ(dialog->DefaultButton(), dialog->GetObject("OK"));
}

// Offer returns null for a child that the window doesn't take, so each row states whether a result
// is expected. The pairs go by class name, window first and child second.
TEST_F(DesignWindows, EachKindTakesItsOwnChildren)
{
    const struct {
        const char* window;
        const char* child;
        bool taken;
    } cases[] = {
        {"QelWindow", "QelBitmap", true},          {"QelWindow", "QelScrolledWindow", true},
        {"QelWindow", "QelDialogWindow", false},   {"QelDialogWindow", "QelWindow", true},
        {"QelScrolledWindow", "QelBitmap", false}, {"QelScrolledWindow", "QelScrolledWindow", false},
        {"QelMDIWindow", "QelButton", false},      {"QelMDIWindow", "QelMDIWindow", true},
        {"QelMessageWindow", "QelButton", false},
    };
    for (const auto& [window, child, taken] : cases)
        EXPECT_EQ(Offer(*Show(Make(window).release()), Make(child)) != nullptr, taken) << window << ' ' << child;

    // A derived class is taken like the framework class it is based on: "MyButton" has no rule of
    // its own and passes as a button.
    std::unique_ptr<QelWindowObject> derived = Make("QelButton");
    SetDerivedName(*derived, "MyButton");
    EXPECT_TRUE(Offer(*Open<QelDialogWindow>("Dialog"), std::move(derived)));
}

TEST_F(DesignWindows, AnMDIChildTakesControlsAndIsNotLostByClosingIt)
{
    auto* parent = Open<QelMDIWindow>("Parent");
    auto* child = Place<QelMDIWindow>(*parent, "Child");
    EXPECT_EQ(sheet.Shows(property::mdiType), "Child");
    // Stored first, so that the change found below can only come from the button placed in the
    // child. It has to count as a change of the parent, which is what gets stored.
    parent->Send(D_STORE_OBJECT);
    EXPECT_TRUE(Place<QelButton>(*child, "OK"));
    EXPECT_TRUE(HasChanges(*parent));

    // Ctrl+F4 is the usual key for closing an MDI child. While editing it must neither remove the
    // child nor take the focus from it.
    Press(KEY_F4, M_CTRL);
    EXPECT_EQ(parent->First(), child);
    EXPECT_EQ(CurrentObject(), child);
}

TEST_F(DesignWindows, AScrolledWindowsBarsAndRangeAreStored)
{
    auto* window = Open<QelScrolledWindow>("Main");
    sheet.Edit(property::scrollWidth, 80);
    sheet.Edit(property::horizontalScroll, true);
    sheet.Edit(property::horizontalPosition, 5);
    sheet.Edit(property::verticalScroll, true);
    sheet.Apply();
    Settle();
    SaveScreenshot("scrolled_window");
    ExpectCleanScreen();
    // The position is 5 cells in the sheet and in the file, but the live scroll bar counts in
    // pixels.
    EXPECT_EQ(window->HorizontalScrollBar()->Scroll().current, 5 * display->cellWidth);

    const std::unique_ptr<QelWindowObject> stored = Stored(*window);
    EXPECT_EQ(static_cast<QelScrolledWindow&>(*stored).ScrollWidth(), 80);
    EXPECT_EQ(static_cast<QelScrolledWindow&>(*stored).HorizontalScrollPosition(), 5);
    const std::vector<int> parts = PartsOf(*stored);
    // Compares the last three parts, as the frame parts come before them. The corner precedes the
    // two bars that it joins.
    EXPECT_THAT(std::vector(parts.end() - 3, parts.end()),
                ElementsAre(QEL_NUMID_CORNER_SCROLL, QEL_NUMID_VERTICAL_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL));

    sheet.Edit(property::verticalScroll, false);
    sheet.Edit(property::coordinateType, QEL_MINICELL);
    sheet.Apply();
    // The corner exists only along with both bars, so switching off the vertical one takes it away
    // too.
    EXPECT_FALSE(window->CornerScrollBar() || window->VerticalScrollBar());
    // The range keeps its extent when the unit changes: the 80 cells are converted to minicells,
    // not read as 80 minicells.
    EXPECT_EQ(window->ScrollWidth(), ConvertPosition({80, 0, QEL_CELL}, QEL_MINICELL).column);
}

TEST_F(DesignWindows, AMessageWindowIsRebuiltFromItsProperties)
{
    auto* box = Open<QelMessageWindow>("Box");
    // The percent sign has to come back unchanged, which it would not if the message were ever
    // used as a format string.
    sheet.Edit(property::message, "100%s sure?");
    sheet.Edit(property::messageIcon, QEL_QUESTION_ICON);
    sheet.Edit(property::okButton, false);
    sheet.Edit(property::yesButton, true);
    sheet.Edit(property::noButton, true);
    sheet.Edit(property::hasTitle, false);
    sheet.Apply();
    EXPECT_FALSE(box->Title());
    sheet.Edit(property::hasTitle, true);
    sheet.Apply();
    Settle();
    SaveScreenshot("message_window");

    const std::unique_ptr<QelWindowObject> stored = Stored(*box);
    // The unique_ptr still owns the window while it is shown, so it is passed with get and not
    // released.
    auto& read = static_cast<QelMessageWindow&>(*Show(stored.get()));
    EXPECT_STREQ(read.Message(), "100%s sure?");
    EXPECT_EQ(read.Buttons(), QEL_BUTTON_YES | QEL_BUTTON_NO);
    EXPECT_STREQ(read.Text(), "Box");
}

TEST_F(DesignWindows, APagesTabTakesWhatIsAppliedAndGetsItsOwnBackByUndo)
{
    auto* notebook = new QelNotebook(0, 0, 15, 4);
    for (const char* name : {"First", "Second"})
        notebook->Add(Make("QelWindow", name).release());
    Open<QelWindow>("Main")->Add(notebook);
    // Main is no page of a notebook, so the sheet has no tab key to store for it.
    EXPECT_FALSE(sheet.Stores(property::tabHotKeyChar));
    // Set directly and not through the sheet, so that the page has a key of its own for the undo
    // to bring back.
    notebook->SetTabHotKey(0, 'E', 0);
    // Reads the tab's values as the sheet shows them, and adds the current page to prove that
    // exchanging the page doesn't turn the notebook to another one.
    const auto tab = [&] {
        return std::vector{sheet.Shows(property::text), sheet.Shows(property::tabHotKeyChar),
                           sheet.Shows(property::tabHotKeyIndex), std::to_string(notebook->CurrentPage())};
    };

    notebook->First()->Send(D_SELECT);
    sheet.Edit(property::text, "Colours");
    sheet.Edit(property::tabHotKeyChar, "L");
    sheet.Edit(property::tabHotKeyIndex, 2);
    sheet.Apply();
    EXPECT_THAT(tab(), ElementsAre("Colours", "L", "2", "0"));
    sheet.Undo();
    EXPECT_THAT(tab(), ElementsAre("Edit Window", "E", "0", "0"));
    Settle();
    ExpectCleanScreen();
}

TEST_F(DesignWindows, ASplitterFillsAnEmptyWindowAndKeepsItsPanesThroughAnUndo)
{
    const auto splitter = [] { return std::make_unique<QelSplitter>(QEL_VERTICAL_SPLITTER, 50, true); };
    auto* window = Open<QelWindow>("Main");
    auto* bar = ClassCast<QelSplitter>(Offer(*window, splitter()));
    EXPECT_EQ(bar->RegionType(), QEL_AVAILABLE_REGION);

    QelWindowObject* pane = bar->SetNextPane(window->Add(Make("QelWindow").release()));
    const QelRegion place = pane->Region();
    pane->Send(D_SELECT);
    sheet.Apply();
    // The undo puts another object in the pane's place. The splitter has to point to that one, at
    // the same region, or it would go on sizing a pane that is no longer there.
    pane = sheet.Undo();
    EXPECT_EQ(bar->NextPane(), pane);
    EXPECT_EQ(pane->Region(), place);

    DeleteElement(bar);
    // The bar is gone but its pane is still in the window, which is therefore not empty and takes
    // no splitter.
    EXPECT_FALSE(Offer(*window, splitter()));
}

TEST_F(DesignWindows, APaneIsPlacedOnlyAfterAYes)
{
    auto* window = Open<QelDialogWindow>("Main");
    QelWindowObject* splitter = Offer(*window, Make("QelWindowObject"));
    tool = "QelButton";
    // The no comes first: the count of 1 at the start of the second pass proves that it placed
    // nothing. Only after the yes does the window hold two objects.
    for (const int answer : {'n', 'y'}) {
        EXPECT_EQ(window->Count(), 1);
        OfferPane(*splitter, QelButton(4, 2, 10, 1, "button"));
        InModalLoop([=, this] { Press(answer, M_ALT); });
        Settle();
    }
    EXPECT_EQ(window->Count(), 2);
    EXPECT_EQ(sheet.Shows(property::left), "4");
}

TEST_F(DesignWindows, AContainerStandsInForTheStoredParents)
{
    StoreDialog();
    const std::string before = Contents({});
    QelWindowObject* button = Load("~QelDialogWindow~Main~Inner~OK");
    SaveScreenshot("container");
    EXPECT_EQ(PathOf(*button).Text(), "~QelDialogWindow~Main~Inner~OK");
    EXPECT_EQ(windowManager->GetObject("~Main~Inner~OK"), button);
    // The parents are known to the container by path alone, so they can't be found as objects, and
    // a path that skips a level finds nothing.
    EXPECT_FALSE(windowManager->GetObject("~Main~Inner") || windowManager->GetObject("~Main~OK"));
    EXPECT_EQ(sheet.Shows(property::left), "10");
    // The position can be seen but not stored from here, and the region read back below is indeed
    // still at 10, 2.
    EXPECT_FALSE(sheet.Stores(property::left));

    sheet.Edit(property::stringID, "Go");
    sheet.Apply();
    button->RootObject()->Send(D_STORE_OBJECT);
    EXPECT_EQ(ReadPlain(dialogPath / "Inner" / "Go")->Region(), QelRegion::Sized(10, 2, 15, 1, QEL_CELL));
    // The renamed button is still the first child, ahead of "Last", so storing it under a new name
    // kept its place in the parent.
    EXPECT_STREQ(ReadPlain(dialogPath)->GetAs<QelWindow>("Inner")->First()->StringID(), "Go");

    sheet.Apply();
    button = sheet.Undo();
    EXPECT_EQ(AsContainer(button->Parent())->ContainedObject(), button);
    sheet.Apply();
    // The rename has already been written, and still the no returns the file to its bytes from
    // before the button was loaded.
    Close(button, 'n');
    EXPECT_EQ(Contents({}), before);
}

TEST_F(DesignWindows, AnUndoWithinAContainedWindowLeavesTheContainerItsWindow)
{
    StoreDialog();
    QelWindowObject* inner = Load("~QelDialogWindow~Main~Inner");
    inner->GetObject("OK")->Send(D_SELECT);
    sheet.Apply();
    EXPECT_EQ(sheet.Undo()->Parent(), inner);
    // The undo exchanges the button inside the window, not the window itself, so the container
    // must still hold the same object.
    EXPECT_EQ(AsContainer(inner->Parent())->ContainedObject(), inner);
}

TEST_F(DesignWindows, WhatIsPlacedInAContainerGetsANumberThatItsStoredWindowHasNotGiven)
{
    StoreDialog();
    // The dialog's stored number is taken as the lower limit for new ones, so that "New" can't get
    // a number already given to "OK" or "Last".
    const QelNumberID next = ReadPlain(dialogPath)->NumberID();
    EXPECT_GE(Place<QelButton>(*Load("~QelDialogWindow~Main~Inner"), "New")->NumberID(), next);
}

} // namespace
} // namespace qel::designer
