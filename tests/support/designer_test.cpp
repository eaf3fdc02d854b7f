/*
 * Drives a whole designer session on the running program, by events, by keys and by clicks.
 * Helpers that change something settle before they look at the result, so that a test sees the
 * finished state. The `Will` helpers must be called before the command that opens a dialog, since
 * they leave a function to be run in its modal loop, where the command itself is still waiting.
 */
#include "support/designer_test.hpp"

#include "controls/text/text.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/browser/loading.hpp"
#include "designer/shell/control/menu_entries.hpp"
#include "designer/shell/sheet/property_notebook.hpp"
#include "designer/shell/sheet/property_record.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "dialogs/message_window.hpp"

namespace qel::test {

using namespace designer;

void DesignerTest::StartProgram()
{
    ApplicationTest::StartProgram();
    session.emplace(*program);
    Settle();
}

void DesignerTest::EndProgram()
{
    // The session was built on the program and so must go before it.
    session.reset();
    ApplicationTest::EndProgram();
}

void DesignerTest::Restart(const std::vector<const char*>& files)
{
    EndProgram();
    // Puts the usual arguments back on leaving, so that the files count for this one start only.
    const ScopedValue usual(arguments, arguments);
    arguments.insert(arguments.end(), files.begin(), files.end());
    StartProgram();
}

QelPropertySheet& DesignerTest::Sheet()
{
    return static_cast<QelPropertySheet&>(*Main().Sheet());
}

void DesignerTest::Enter(PropertyID id, QelPropertyValue value)
{
    Sheet().SetPropertyValue(id, value);
    Sheet().Send(D_SHEET_APPLY);
    Settle();
}

void DesignerTest::TypeIntoSheet(PropertyID id, const PropertyPage& page, const char* text)
{
    QelPropertyTable& table = *Sheet().PageTable(page.id);
    Sheet().Notebook().SetCurrentPage(Sheet().Notebook().Index(table.Parent()));
    Sheet().SetFocus(true);
    Settle();
    int row = 0;
    // The search stops at the last record even without a match, so that the check below reports a
    // missing row.
    while (row < table.LastRecord() && table.Property(row).propertyID != id)
        ++row;
    EXPECT_EQ(table.Property(row).propertyID, id) << "no row on the page " << page.name;
    // The keys only go down, from the row that is current: from row 1 to row 4 takes three
    // presses.
    for (int current = table.CurrentProperty()->RecordNumber(); current < row; ++current)
        Press(KEY_DOWN);
    Press(KEY_ENTER);
    // Marks the whole old text, so that the typing replaces it.
    Press(KEY_HOME);
    Press(KEY_END, M_SHIFT);
    Type(text);
    Press(KEY_ENTER);
}

std::vector<std::string> DesignerTest::WindowEntries()
{
    std::vector<std::string> texts;
    for (QelPopUpItem* entry : MenuEntries(Main(), names::windowMenu, D_ACTIVATE_WINDOW).Items())
        texts.emplace_back(View(entry->Text()));
    return texts;
}

void DesignerTest::Command(QelEventType code)
{
    QelEvent command(code);
    command.targetObject = &Main();
    Post(command);
}

QelWindow* DesignerTest::NewWindow(const char* name, QelEventType code)
{
    Command(code);
    auto* window = ClassCast<QelWindow>(Main().CurrentObject());
    // The new name is given between the apply events, as a change from the sheet would be. Without
    // a name the window keeps the one it was made with.
    if (window && name)
        Apply(window, [&] { EXPECT_TRUE(SupportOf(window)->Rename(name)); });
    return window;
}

QelWindowObject* DesignerTest::Place(const char* className, QelWindow* window, int column, int line)
{
    Main().Send(QelEvent::About(D_SELECT_TOOL, &ChildOf(Main(), className)));
    window->RootObject()->SetFocus(true);
    const QelRegion client = window->NormalRegion();
    // Two pixels further in, so that the click falls inside the cell and not on its edge: with
    // cells 8 pixels wide, column 3 is clicked 26 pixels from the left of the client area.
    Click(At(window, client.left + column * display->cellWidth + 2, client.top + line * display->cellHeight + 2));
    return Main().CurrentObject();
}

void DesignerTest::Apply(QelWindowObject* object, const std::function<void()>& change)
{
    object->Send(D_SELECT);
    object->Send(D_APPLY_BEGIN);
    change();
    object->Send(D_APPLY_END);
    Settle();
}

QelWindowObject* DesignerTest::Load(const StoragePath& path)
{
    auto& browser = static_cast<QelBrowser&>(*Main().Browser());
    browser.SelectPath(path);
    if (QelBrowseItem* item = browser.FindItem(path))
        LoadForEditing(*item);
    else
        ADD_FAILURE() << "The browser has no " << path.Text();
    Settle();
    return Main().CurrentObject();
}

void DesignerTest::SaveAs(const std::string& name)
{
    WillChooseFile(name);
    Command(D_SAVE_AS);
}

void DesignerTest::Open(const std::string& name)
{
    WillChooseFile(name);
    Command(D_OPEN_FILE);
}

void DesignerTest::WillAnswer(const std::string& title, QelEventType answer)
{
    // The texts are captured by copy, since this runs only after `WillAnswer` has returned.
    InModalLoop([=, this] {
        EXPECT_EQ(View(FrontWindow()->Text()), title);
        Post(QelEvent(answer));
    });
}

void DesignerTest::WillChooseFile(const std::string& name)
{
    // The newline at the end confirms the name.
    InModalLoop([=, this] { Type(name + '\n'); });
}

void DesignerTest::WillSay(const std::string& title, const std::string& message)
{
    InModalLoop([=, this] {
        QelWindow* window = FrontWindow();
        EXPECT_EQ(View(window->Text()), title);
        EXPECT_EQ(MessageOf(*window), message);
        Press(KEY_ENTER);
    });
}

QelIString DesignerTest::MessageOf(QelWindow& window)
{
    if (auto* message = ClassCast<QelMessageWindow>(&window))
        return QelIString(View(message->Message()));
    // Other dialogs have no message of their own, so their first text control counts; without one
    // the answer is empty.
    for (QelWindowObject* child : window) {
        if (ClassCast<QelText>(child))
            return QelIString(View(child->Text()));
    }
    return {};
}

} // namespace qel::test
