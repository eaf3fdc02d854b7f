/*
 * Drives the designer's editing commands with commands, keys and the mouse, and checks copying,
 * cutting, pasting, placing, deleting and closing. An object can be known in several places at
 * once: its design window, the storage, the browser and the window entries, so the tests look at
 * more than the screen. Commands work on the current object, which is why many tests select one
 * with D_SELECT, or clear it to have a paste make a window of its own. Answers to dialogs are
 * queued before the command that opens them, because that command returns only when its dialog has
 * ended.
 */
#include "containers/panes/splitter.hpp"
#include "controls/text/text.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/control/deletion.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/menu_entries.hpp"
#include "designer/shell/control/object_placer.hpp"
#include "designer/shell/control/yes_to_all_dialog.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "support/designer_test.hpp"
#include "windows/frame/title.hpp"

#include <gmock/gmock.h>

#include <set>

namespace qel::designer {
namespace {

using testing::ElementsAre;

class EditingCommands : public test::DesignerTest {
protected:
    QelBrowser& Browser() const { return static_cast<QelBrowser&>(*Main().Browser()); }
    // Asks the storage and not the screen, which tells an object removed from the file from one
    // whose window is merely closed.
    bool Stored(const StoragePath& path) const { return Storage().Exists(path); }
};

TEST_F(EditingCommands, CopyKeepsTheObjectAndCutTakesItOutOfEverything)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    // The path is kept now, so that the storage and the browser can still be asked for the button
    // after the cut.
    const StoragePath path = PathOf(*button);
    ASSERT_TRUE(Stored(path));

    Command(D_COPY_OBJECT);
    EXPECT_EQ(Main().CurrentObject(), button);
    EXPECT_TRUE(Enabled(names::pasteItem));
    EXPECT_EQ(window->Count(), 1);

    Command(D_CUT_OBJECT);
    EXPECT_EQ(Main().CurrentObject(), nullptr);
    EXPECT_EQ(window->Count(), 0);
    EXPECT_FALSE(Stored(path));
    EXPECT_EQ(Browser().FindItem(path), nullptr);
    // The cut button is on the clipboard, so there is still something to paste.
    EXPECT_TRUE(Enabled(names::pasteItem));

    // Taking a tool puts the clipboard away.
    Main().Send(QelEvent::About(D_SELECT_TOOL, &ChildOf(Main(), "QelButton")));
    EXPECT_FALSE(Enabled(names::pasteItem));
}

TEST_F(EditingCommands, PastesACutWindowAtItsOwnPlaceWhenNothingIsCurrent)
{
    // Both commands are sent with an empty clipboard and no current object, and must simply do
    // nothing.
    Command(D_PASTE);
    Command(D_CUT_OBJECT);
    EXPECT_TRUE(DesignWindows().empty()) << "nothing to paste, nothing to cut";

    QelWindow* window = NewWindow("Main");
    const QelRegion place = window->Region();
    EXPECT_THAT(WindowEntries(), ElementsAre(testing::EndsWith(window->Text())));

    Command(D_CUT_OBJECT);
    EXPECT_THAT(WindowEntries(), ElementsAre());
    EXPECT_FALSE(Stored({"QelWindow", "Main"}));

    Command(D_PASTE);
    // A paste makes the new object the current one, which is how these tests get hold of it.
    auto* pasted = ClassCast<QelWindow>(Main().CurrentObject());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->Parent(), nullptr);
    EXPECT_EQ(pasted->Region(), place);
    EXPECT_TRUE(Stored(PathOf(*pasted)));
    EXPECT_EQ(WindowEntries().size(), 1U);
}

// A page is a window of its own once it is pasted where nothing is current, whether it was copied or cut; so is a child
// window, which left its frame behind when it was placed. Either lies where it was seen, not at its place inside its
// parent.
TEST_F(EditingCommands, APageOrAChildPastedAsAWindowHasAFrameAndATitleAndCanBeMoved)
{
    struct Case {
        bool inNotebook;
        const char* title;
    };
    for (const Case& source : {Case{true, "Page 1"}, Case{false, "Edit Window"}}) {
        for (const QelEventType taking : {D_COPY_OBJECT, D_CUT_OBJECT}) {
            SCOPED_TRACE(testing::Message() << source.title << ' ' << taking);
            QelWindow* window = NewWindow();
            auto* parent = source.inNotebook ? ClassCast<QelWindow>(Place("QelNotebook", window)) : window;
            ASSERT_NE(parent, nullptr);
            QelWindowObject* child =
                source.inNotebook ? Place("QelWindow", parent, 0, 0) : Place("QelWindow", parent, 3, 2);
            ASSERT_NE(child, nullptr);
            child->Send(D_SELECT);
            // Screen coordinates, since the child's own region is relative to its parent. They are
            // read before the command, because a cut takes the child away.
            const QelRegion place = child->ScreenRegion();
            Command(taking);
            // After a copy the child is still current and would be the target of the paste. With
            // nothing current, the paste has to make a window of its own.
            Main().SetCurrentObject(nullptr);
            Command(D_PASTE);

            auto* pasted = ClassCast<QelWindow>(Main().CurrentObject());
            ASSERT_NE(pasted, nullptr);
            EXPECT_EQ(pasted->Parent(), nullptr);
            EXPECT_STREQ(pasted->Text(), source.title);
            EXPECT_TRUE(pasted->Visible());
            // On the cells nearest to it, in which the window is measured.
            EXPECT_LE(std::abs(pasted->Region().left - place.left), display->cellWidth / 2);
            // Rounding to the nearest cell moves an edge by half a cell at most: with cells 20
            // pixels high, a top at 109 may become 100 or 120, and the nearer one, 100, is 9 away.
            EXPECT_LE(std::abs(pasted->Region().top - place.top), display->cellHeight / 2);
            for (const QelNumberID part : {QEL_NUMID_BORDER, QEL_NUMID_SYSTEM, QEL_NUMID_TITLE, QEL_NUMID_CLOSE})
                EXPECT_NE(pasted->FramePart(part), nullptr) << part;
            EXPECT_TRUE(Stored(PathOf(*pasted)));
            Settle();
            SaveScreenshot(source.inNotebook ? "pasted_page" : "pasted_child");

            ASSERT_NE(pasted->Title(), nullptr);
            const Point title = Spot(pasted->Title());
            // The 40 pixels down have to outweigh the half cell by which rounding may have raised
            // the window.
            Drag(title, {title.x + 40, title.y + 40});
            EXPECT_GT(pasted->Region().top, place.top);
        }
    }
}

// What is pasted is tried and read back where the designer shows it, at the same size: a window of its own that was
// cut, a page or a child window that becomes one, copied or cut, and a button pasted into a window.
TEST_F(EditingCommands, WhatIsPastedIsTriedAndReadBackAsItIsShown)
{
    enum Source { topLevel, page, child, button };
    struct Row {
        const char* what;
        Source source;
        QelEventType taking;
    };
    const Row rows[] = {
        {"a window cut", topLevel, D_CUT_OBJECT}, {"a page copied", page, D_COPY_OBJECT},
        {"a page cut", page, D_CUT_OBJECT},       {"a child copied", child, D_COPY_OBJECT},
        {"a child cut", child, D_CUT_OBJECT},     {"a button copied into its window", button, D_COPY_OBJECT},
    };
    int file = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts in a fresh designer, so that no object or clipboard of the row before
        // takes part.
        Restart();
        QelWindow* window = NewWindow();
        QelWindowObject* source = window;
        if (row.source == page)
            source = Place("QelWindow", ClassCast<QelWindow>(Place("QelNotebook", window)), 0, 0);
        else if (row.source == child)
            source = Place("QelWindow", window, 3, 2);
        else if (row.source == button)
            source = Place("QelButton", window, 3, 2);
        ASSERT_NE(source, nullptr);
        source->Send(D_SELECT);
        Command(row.taking);
        // A button needs a window to go into, so its window is made current. The other sources are
        // pasted with nothing current and become windows of their own.
        if (row.source == button)
            window->Send(D_SELECT);
        else
            Main().SetCurrentObject(nullptr);
        Command(D_PASTE);
        QelWindowObject* pasted = Main().CurrentObject();
        ASSERT_TRUE(pasted && pasted != source);
        Settle();
        // This is the reference for both comparisons below, taken after Settle and before the
        // trial begins.
        const QelRegion shown = pasted->ScreenRegion();
        const auto* shownWindow = ClassCast<QelWindow>(pasted);
        const QelRegion clientArea = shownWindow ? shownWindow->ClientArea() : QelRegion{};
        // Both names are copied into strings because they are needed after Restart, when the
        // objects they came from are no longer there to ask.
        const std::string root(View(pasted->RootObject()->StringID()));
        const std::string name(View(pasted->StringID()));

        InModalLoop([&] {
            QelWindowObject* trial = windowManager->GetObject(root.c_str());
            ASSERT_TRUE(trial && !IsDesignObject(*trial));
            // A pasted window is its own root, so both names are equal and the trial itself is
            // meant. A pasted button has another name than its root and is looked up inside the
            // trial.
            QelWindowObject* tried = root == name ? trial : trial->GetObject(name.c_str());
            ASSERT_NE(tried, nullptr);
            EXPECT_EQ(tried->ScreenRegion(), shown);
            Command(D_END_TEST_MODE);
        });
        Command(D_TEST_MODE);
        Settle();

        // The counter gives each row a file of its own, pasted0 to pasted5.
        const std::string saved = "pasted" + std::to_string(file++);
        SaveAs(saved);
        Restart({(saved + ".vdf").c_str()});
        QelWindowObject* loaded = Load({"QelWindow", root.c_str()});
        ASSERT_NE(loaded, nullptr);
        if (root != name)
            loaded = loaded->GetObject(name.c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->ScreenRegion(), shown);
        // After Restart this pointer only serves to tell whether a window was pasted. Its object
        // belongs to the designer before and must not be used.
        if (shownWindow) {
            EXPECT_EQ(ClassCast<QelWindow>(loaded)->ClientArea(), clientArea);
        }
    }
}

TEST_F(EditingCommands, PastesLeftOfTheMiddleOfTheCurrentWindow)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    Command(D_COPY_OBJECT);
    window->Send(D_SELECT);
    Command(D_PASTE);

    const QelWindowObject* pasted = Main().CurrentObject();
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->Parent(), window);
    EXPECT_EQ(window->Count(), 2);
    const QelRegion target = window->Region();
    // The left edge lies eight cells left of the middle, cut down to whole cells. A window 320
    // wide with cells of 8 gives 160 - 64 = 96, which is column 12. In a window narrower than 16
    // cells the difference is negative, and max keeps column 0.
    const int column = std::max(target.Width() / 2 - 8 * display->cellWidth, 0) / display->cellWidth;
    const int line = std::max(target.Height() / 2 - display->cellHeight / 2, 0) / display->cellHeight;
    QelRegion cells = pasted->Region();
    // Converts the copy in place, so the pasted object's own region stays as it is.
    pasted->ConvertRegion(cells, QEL_CELL);
    EXPECT_EQ(cells.left, column);
    EXPECT_EQ(cells.top, line);
}

TEST_F(EditingCommands, PlacesAnUnusualPaneOnlyAfterAYesAndNeverAsAWindowOfItsOwn)
{
    QelWindow* window = NewWindow("Main");
    auto* splitter = ClassCast<QelSplitter>(Place("QelSplitterHz", window));
    ASSERT_NE(splitter, nullptr);
    // The last whole line of the client area, counted from 0: a height of 210 with cells of 20
    // holds 10 lines, so this is 9. An object placed there is offered to the splitter as its next
    // pane.
    const int lastLine = window->ClientArea().Height() / display->cellHeight - 1;

    WillAnswer("Warning", S_DLG_NO);
    Place("QelScrolledWindow", window, 2, lastLine);
    // After a No the object is neither a pane nor a window of its own: the only design window is
    // still "Main".
    EXPECT_EQ(splitter->NextPane(), nullptr);
    EXPECT_EQ(DesignWindows().size(), 1U);

    WillAnswer("Warning", S_DLG_YES);
    Place("QelScrolledWindow", window, 2, lastLine);
    ASSERT_NE(splitter->NextPane(), nullptr);
    EXPECT_EQ(BaseClassOf(*splitter->NextPane()), ID_SCROLLED_WINDOW);
    EXPECT_EQ(DesignWindows().size(), 1U);
    EXPECT_TRUE(Stored(PathOf(*splitter->NextPane())));

    // A pasted object is asked about the same way, and the Yes pastes it.
    QelWindow* other = NewWindow("Other");
    Place("QelPrompt", other);
    Command(D_COPY_OBJECT);
    window->Send(D_SELECT);
    WillAnswer("Warning", S_DLG_YES);
    Command(D_PASTE);
    // The next pane is taken by the scrolled window, so the pasted prompt fills the previous one.
    ASSERT_NE(splitter->PreviousPane(), nullptr);
    EXPECT_EQ(BaseClassOf(*splitter->PreviousPane()), ID_PROMPT);
    EXPECT_EQ(DesignWindows().size(), 2U);
}

TEST_F(EditingCommands, APastedSplitterHasThePanesThatCameWithItOrNone)
{
    QelWindow* window = NewWindow("Main");
    auto* splitter = ClassCast<QelSplitter>(Place("QelSplitterHz", window));
    ASSERT_NE(splitter, nullptr);
    const int lastLine = window->ClientArea().Height() / display->cellHeight - 1;
    // Puts one window above the bar and one below it. The last line was measured in the first
    // window but serves for the other too, so the two must be equally high.
    const auto placePanes = [&](QelWindow* target) {
        Place("QelWindow", target, 2, 0);
        Place("QelWindow", target, 2, lastLine);
    };
    const auto expectOwnPanes = [](const QelWindow& holder, const QelSplitter& bar) {
        // In a lambda this assertion leaves only the lambda and not the test, but it does keep the
        // lines below from using a null pane.
        ASSERT_TRUE(bar.PreviousPane() && bar.NextPane());
        EXPECT_NE(bar.PreviousPane(), bar.NextPane());
        EXPECT_EQ(bar.PreviousPane()->Parent(), &holder);
        EXPECT_EQ(bar.NextPane()->Parent(), &holder);
    };
    placePanes(window);
    expectOwnPanes(*window, *splitter);

    // Its panes stay behind, so it is pasted without any, and takes the next two objects placed as its panes.
    splitter->Send(D_SELECT);
    Command(D_COPY_OBJECT);
    QelWindow* other = NewWindow("Other");
    Command(D_PASTE);
    auto* pasted = ClassCast<QelSplitter>(Main().CurrentObject());
    ASSERT_NE(pasted, nullptr);
    // IDs of 0 mean no panes. Had the copy kept the old IDs, it would refer to panes that stayed
    // in the first window.
    EXPECT_EQ(pasted->PreviousPaneID(), 0);
    EXPECT_EQ(pasted->NextPaneID(), 0);
    placePanes(other);
    expectOwnPanes(*other, *pasted);
    // The splitter and its two new panes.
    EXPECT_EQ(other->Count(), 3);

    // A copied window brings the panes along, and its splitter has the copies.
    window->Send(D_SELECT);
    Command(D_COPY_OBJECT);
    Main().SetCurrentObject(nullptr);
    Command(D_PASTE);
    auto* copy = ClassCast<QelWindow>(Main().CurrentObject());
    ASSERT_TRUE(copy && copy != window);
    // The splitter was placed before its panes, so it is the first child, in the copy as well.
    auto* copiedSplitter = ClassCast<QelSplitter>(copy->First());
    ASSERT_NE(copiedSplitter, nullptr);
    // The check of the parent matters here: a copied splitter still tied to the original panes
    // would fail it.
    expectOwnPanes(*copy, *copiedSplitter);
}

TEST_F(EditingCommands, MakesANewWindowRightOfTheBrowser)
{
    const QelWindow* window = NewWindow();
    ASSERT_NE(window, nullptr);
    QelRegion cells = window->Region();
    window->ConvertRegion(cells, QEL_CELL);
    const int columns = display->width / display->cellWidth;
    // A third of the screen's columns is left free, plus one: 80 columns give 80 / 3 + 1 = 27.
    EXPECT_EQ(cells.left, columns / 3 + 1);
    EXPECT_EQ(cells.top, 6);
    // The frame comes on top of the size.
    EXPECT_GE(cells.Width(), columns / 2);
    EXPECT_GE(cells.Height(), 7);
    EXPECT_TRUE(Stored(PathOf(*const_cast<QelWindow*>(window))));
}

TEST_F(EditingCommands, DeletingAWindowFromTheBrowserLetsGoOfItsCurrentButton)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    // Placing made the button current, so the window deleted below is not the current object but
    // the parent of it.
    ASSERT_NE(Main().CurrentObject(), window);

    Browser().SelectPath({"QelWindow", "Main"});
    // The Delete key goes to the window with the focus, so the browser must have it for the key to
    // mean the selected path.
    Browser().SetFocus(true);
    WillAnswer("Delete", S_DLG_YES);
    Press(KEY_DELETE);
    EXPECT_EQ(Main().CurrentObject(), nullptr);
    EXPECT_EQ(Sheet().ShownObject(), nullptr);
    EXPECT_STREQ(Sheet().Text(), "Property Sheet");
    EXPECT_TRUE(DesignWindows().empty());
    EXPECT_THAT(WindowEntries(), ElementsAre());
    EXPECT_FALSE(Stored({"QelWindow", "Main"}));
    EXPECT_EQ(Browser().FindItem({"QelWindow", "Main"}), nullptr);
}

TEST_F(EditingCommands, DeletingAWindowClosesTheContainerOfItsButton)
{
    QelWindow* window = NewWindow("Main");
    const StoragePath button = PathOf(*Place("QelButton", window));
    // Stored and then closed, the window exists only in the file. Loading the button by its path
    // therefore opens a container for it and not its window.
    window->Send(D_STORE_OBJECT);
    CloseDesignWindow(*window);

    Load(button);
    ASSERT_EQ(DesignWindows().size(), 1U);
    ASSERT_NE(AsContainer(DesignWindows().front()), nullptr);
    EXPECT_THAT(WindowEntries(), ElementsAre(testing::EndsWith(button.Name())));

    // With false there is no question to answer, whereas the next test passes true and gets the
    // "Delete" dialog. The container goes although the deleted path is that of the window and not
    // of the button.
    DeleteObject({"QelWindow", "Main"}, false);
    EXPECT_TRUE(DesignWindows().empty());
    EXPECT_THAT(WindowEntries(), ElementsAre());
    EXPECT_EQ(Main().CurrentObject(), nullptr);
}

TEST_F(EditingCommands, DeletesNothingOfAFileThatWasClosedWhileItAsked)
{
    NewWindow("Main")->Send(D_STORE_OBJECT);
    InModalLoop([&] {
        EXPECT_EQ(View(FrontWindow()->Text()), "Delete");
        // The file goes away while the question about it is still open, so the Yes posted next
        // concerns a file that is closed.
        Main().Files().CloseFile();
        Post(QelEvent(S_DLG_YES));
    });
    // Queued second because CloseFile puts its own question from within the step above, and this
    // answer is for that one.
    WillAnswer("Close File", S_DLG_NO);
    DeleteObject({"QelWindow", "Main"}, true);
    EXPECT_FALSE(Stored({"QelWindow", "Main"}));
}

TEST_F(EditingCommands, AsksAboutEachChangedWindowUntilYesToAll)
{
    NewWindow("First");
    NewWindow("Second");
    NewWindow("Third");
    // Saved before the changes, so the file holds the old titles and shows below which windows
    // were stored again.
    SaveAs("three");
    for (const char* name : {"First", "Second", "Third"}) {
        QelWindow* window = ClassCast<QelWindow>(FindShownObject({"QelWindow", name}));
        Apply(window, [&] { window->SetText((std::string(name) + " changed").c_str()); });
    }
    Settle();

    WillAnswer("Clear", S_DLG_NO);
    // Two answers are enough for three windows: No is for "Third", and this one is for "Second"
    // and covers "First" without another question.
    WillAnswer("Clear", D_YES_TO_ALL);
    Command(D_CLOSE_WINDOWS);
    EXPECT_TRUE(DesignWindows().empty());
    EXPECT_THAT(WindowEntries(), ElementsAre());

    std::set<std::string> stored;
    for (const char* name : {"First", "Second", "Third"}) {
        // Read from the file, since the windows themselves are closed by now.
        const std::unique_ptr<QelWindowObject> window = Main().FilePersistence()->ReadObject({"QelWindow", name});
        ASSERT_NE(window, nullptr);
        stored.emplace(View(window->Text()));
    }
    // Windows are asked about front to back: the last one made comes first.
    EXPECT_EQ(stored.count("Third changed"), 0U);
    EXPECT_EQ(stored.count("Second changed"), 1U);
    EXPECT_EQ(stored.count("First changed"), 1U);
}

// A title too long for the question's line is shortened in its middle, so that no letter is cut at the field's edge.
TEST_F(EditingCommands, TheCloseAllQuestionShortensALongTitleInItsMiddle)
{
    // 6 + 120 + 4 = 130 characters, with a beginning and an end that can be recognized in the
    // shortened title.
    const std::string title = "Start " + std::string(120, 'w') + " end";
    QelWindow* window = NewWindow("Long");
    Apply(window, [&] { window->SetText(title.c_str()); });
    Settle();
    InModalLoop([&] {
        EXPECT_EQ(View(FrontWindow()->Text()), "Clear");
        SaveScreenshot("close_all_long_title");
        QelText* text = nullptr;
        // Keeps the first text field among the dialog's children and passes over later ones.
        for (QelWindowObject* child : *FrontWindow())
            text = text ? text : ClassCast<QelText>(child);
        ASSERT_NE(text, nullptr);
        const QelIStringView message = View(text->Text());
        // Only the first line holds the title. Without a line break, find gives npos and the whole
        // message is taken.
        const QelIStringView line = message.substr(0, message.find('\r'));
        EXPECT_TRUE(line.starts_with("Window \"Start w") && line.ends_with("w end\" has been changed.")) << line;
        EXPECT_NE(line.find("..."), QelIStringView::npos) << line;
        // The text is measured with the attributes set last, so the field's own must be set before
        // TextSize for the width to be comparable.
        display->SetAttributes(text->LogicalPalette(PALETTE_TEXT, text->PaletteState()));
        EXPECT_LE(display->TextSize(line.data(), static_cast<int>(line.size())).Width(), text->ClientArea().Width());
        Post(QelEvent(S_DLG_NO));
    });
    Command(D_CLOSE_WINDOWS);
    EXPECT_TRUE(DesignWindows().empty());
}

TEST_F(EditingCommands, AnswersYesToAllByItsHotKey)
{
    YesToAllDialog dialog("Window \"Main\" has been changed.\r\nWould you like to save it?");
    // Queued before Control, which runs the dialog's loop and returns the event that ended it.
    InModalLoop([this] { Press('a', M_ALT); });
    EXPECT_EQ(dialog.Control(), D_YES_TO_ALL);
}

} // namespace
} // namespace qel::designer
