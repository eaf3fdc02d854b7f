/*
 * Writes windows to scratch storage, reads them back or duplicates them, and compares the copies
 * with the originals in names, order, options and places. Each path begins with the class and the
 * string ID, so the fixture's window lands under ~QelWindow~Main with its children below. That
 * window is a member of the fixture and not the manager's to delete.
 */
#include "windows/button/button.hpp"
#include "windows/core/dialog_window.hpp"
#include "windows/core/probes.hpp"

namespace qel::test {
namespace {

using namespace std::string_literals;

/// A stored child, which can pass for a frame part.
class Leaf : public QelWindow {
    QEL_CLASS(Leaf, QelWindow, 5000)
    using QelWindow::QelWindow;

    Leaf* Duplicate() const override { return new Leaf(*this); }
    // Storage needs this to make a Leaf again from the name under which it was written.
    QelReadFunction<QelObjectPersistence> ReadFunction() const override
    {
        return [](const QelIChar* name, QelObjectPersistence& from) -> QelElement* { return new Leaf(name, from); };
    }
    const OptionRule* RuleFor(const Option&) const override { return nullptr; }
};

class WindowStorage : public ScreenTest {
protected:
    WindowStorage() { window.SetStringID("Main"); }

    static QelWindowObject* AddChild(QelWindow& to, const QelIChar* name, QelNumberID number = 0)
    {
        auto* child = new Leaf(1, to.Count(), 10, 1);
        child->SetStringID(name);
        child->SetNumberID(number);
        child->SetSupportObject(number < 0);
        return to.Add(child);
    }

    static std::vector<std::string> Names(const QelWindow& of)
    {
        std::vector<std::string> names;
        for (const QelWindowObject* child : of)
            names.emplace_back(child->StringID());
        return names;
    }

    void TearDown() override
    {
        // The manager must let go of the window before the fixture destroys it as a member. Tests
        // that never show it come through here too.
        windowManager->Subtract(&window);
        ScreenTest::TearDown();
    }

    ScratchStorage scratch;
    QelWindow window{2, 3, 40, 10};
};

TEST_F(WindowStorage, AnUnshownWindowHasTheDocumentedBytes)
{
    window.Write(scratch.persistence);
    // The explicit length here and the s suffix below keep the zero bytes, where a plain literal
    // would end at the first one.
    const std::string noText(2, '\0');
    const std::string objectPart = "\0\0"s + "\x02\0\0\0\x03\0\0\0\x29\0\0\0\x0C\0\0\0"s + "\x80\x04\0\0"s + noText +
                                   noText + noText + "\0\0\0\0"s + noText + noText + noText + noText;
    const std::string windowPart = "\x28\0\0\0\x0A\0\0\0"s + "\x31\0\0\0"s + noText + noText;
    EXPECT_EQ(scratch.Bytes("~QelWindow~Main~objectData"), objectPart + windowPart);
}

TEST_F(WindowStorage, MembersOptionsAndTheOrderComeBack)
{
    const std::string longName(200, 'n');
    // Calls all objects equal, so they stay in the order of adding, "zebra" before "apple". It is
    // registered under a name so that the copy can find it again.
    const QelCompareFunction inOrder = [](QelElement*, QelElement*) { return 0; };
    scratch.persistence.AddCompareFunction(longName.c_str(), inOrder);
    AddChild(window, "zebra");
    AddChild(*ClassCast<QelWindow>(AddChild(window, "apple")), longName.c_str(), 77);
    AddChild(window, "part", QEL_NUMID_ROW_HEADER);
    window.SetCompareFunction(inOrder);
    window.SetLocked(true);
    window.SetSelectionType(QEL_EXTENDED_SELECTION);

    const auto copy = scratch.RoundTrip(window);
    EXPECT_EQ(Names(*copy), Names(window));
    EXPECT_EQ(copy->GetObject(("apple~" + longName).c_str()), copy->GetObject(77));
    // Comparing two lookups above would also succeed with two nulls, so this makes sure the object
    // was found.
    EXPECT_TRUE(copy->GetObject(77) && copy->FramePart(QEL_NUMID_ROW_HEADER) && copy->Locked());
    EXPECT_EQ(copy->SelectionType(), QEL_EXTENDED_SELECTION);
    EXPECT_EQ(copy->CompareFunction(), inOrder);
    EXPECT_EQ(copy->NormalRegion(), window.NormalRegion());

    QelDialogWindow dialog(1, 1, 20, 4);
    dialog.SetStringID("Ask");
    EXPECT_TRUE(scratch.RoundTrip(dialog)->Modal());
    EXPECT_EQ(scratch.storage.ChDir("~QelDialogWindow~Ask"), 0);
}

TEST_F(WindowStorage, AnUnnamedDefaultButtonIsFoundAgain)
{
    window.AddStandardFrame("Title");
    window.Add(new QelButton(1, 1, 10, 1, "No"));
    // Neither button is given a name or number to be found by, and the default is the second, so a
    // copy that settled for the first would fail.
    window.SetDefaultButton(window.Add(new QelButton(1, 2, 10, 1, "Yes")));

    const std::unique_ptr<QelWindow> copies[] = {std::unique_ptr<QelWindow>(window.Duplicate()),
                                                 scratch.RoundTrip(window)};
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->DefaultButton(), copy->Last());
        EXPECT_STREQ(copy->Text(), "Title");
    }
}

TEST_F(WindowStorage, NoChildOverwritesAnother)
{
    for (const char* name : {static_cast<const char*>(nullptr), "", "twin", "twin", "twin_2", "objectData"})
        AddChild(window, name);
    AddChild(window, "numbered", 1);

    // The nameless ones come back as FIELD_2 and FIELD_3, while the last child has number 1. The
    // second "twin" becomes twin_3 because a later child is called twin_2, and objectData gives
    // way to the entry that holds the window's own data.
    const std::vector<std::string> expected{"FIELD_2", "FIELD_3",      "twin",    "twin_3",
                                            "twin_2",  "objectData_2", "numbered"};
    EXPECT_EQ(Names(*scratch.RoundTrip(window)), expected);
}

TEST_F(WindowStorage, AFailureInOneChildIsNotHiddenByTheNext)
{
    AddChild(window, "first");
    AddChild(window, "last");
    window.Write(scratch.persistence);
    // Only the first child is damaged; the one after it reads well and must not reset the error.
    scratch.SetBytes("~QelWindow~Main~first~objectData", "short");
    EXPECT_EQ(QelWindow("Main", scratch.persistence).Error(), ERROR_FILE_READ);

    // The tilde separates the parts of a path, so a name containing it cannot be written as one
    // entry.
    window.First()->SetStringID("a~b");
    window.Write(scratch.persistence);
    EXPECT_EQ(window.Error(), ERROR_FILE_OPEN);
}

TEST_F(WindowStorage, AMaximizedOrMinimizedWindowKeepsItsNormalPlace)
{
    AddChild(window, "maximize", QEL_NUMID_MAXIMIZE);
    AddChild(window, "minimize", QEL_NUMID_MINIMIZE);
    const QelRegion normal = Show(&window)->Region();

    for (const QelEventType state : {S_MAXIMIZE, S_MINIMIZE}) {
        window.Send(state);
        // Show hands each copy to the manager, so the one read back is released from its owner and
        // neither is deleted here.
        for (QelWindow* copy : {scratch.RoundTrip(window).release(), window.Duplicate()}) {
            Show(copy);
            EXPECT_EQ(copy->Minimized(), state == S_MINIMIZE);
            EXPECT_EQ(copy->Region().Width(), window.Region().Width());
            copy->Send(S_RESTORE);
            EXPECT_EQ(copy->Region(), normal);
        }
    }
    ExpectCleanScreen();
}

// The well of a bordered window leaves it a client area that is no whole number of cells.
TEST_F(WindowStorage, AFramedWindowMadeBorderedWhileShownComesBackTheSameSize)
{
    window.AddStandardFrame(QEL_ITEXT("Framed"));
    Show(&window);
    windowManager->Subtract(&window);
    window.SetBordered(true);
    Show(&window);
    const auto sizesInCells = [](QelWindow& of) {
        QelRegion outer = of.Region();
        QelRegion clientArea = of.MaxRegion(nullptr);
        of.ConvertRegion(outer, QEL_CELL);
        of.ConvertRegion(clientArea, QEL_CELL);
        return std::vector{outer.Width(), outer.Height(), clientArea.Width(), clientArea.Height()};
    };

    const auto copy = scratch.RoundTrip(window);
    Show(copy.get());
    EXPECT_EQ(sizesInCells(*copy), sizesInCells(window));
    EXPECT_EQ(copy->Region().Width(), window.Region().Width()) << "the outer width is a whole number of cells";
    // The copy is owned by this test, so it has to leave the screen before its pointer goes out of
    // scope.
    windowManager->Subtract(copy.get());
    ExpectCleanScreen();
}

} // namespace
} // namespace qel::test
