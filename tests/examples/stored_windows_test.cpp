/*
 * Writes windows to storage, reads them back and compares screenshots of the two. Three makers add
 * a dialog, a message window and a pop-up menu to the gallery's pages; the test takes the pages
 * one by one through a single scratch storage, where the page title is the name that a window is
 * written and found under. At the end the persistence that did the writing must know every class
 * of the built-in table, so the pages together have to hold them all.
 */
#include "gallery/pages.hpp"
#include "support/application_test.hpp"
#include "support/virtual_desktop.hpp"

namespace qel::test {
namespace {

/// The classes that no page of the gallery holds as they are.
QelWindow* DialogWithTheRest()
{
    static constexpr Picture flag{"KKKK", "KWWK", "KKKK"};
    auto* dialog = new QelDialogWindow(1, 1, 60, 10);
    dialog->AddStandardFrame("The rest");
    dialog->Add(new QelBitmap(1, 0, 4, 1, new QelBitmapData(QelBitmapRecord(flag))));

    auto* table = new QelTable(1, 1, 50, 6, 6, 1);
    table->AddField(new QelString(0, 0, 20), "Name");
    table->SetMaxRecords(2);
    dialog->Add(table);
    return dialog;
}

QelWindow* Question()
{
    return new QelMessageWindow("Close", QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO, QEL_BUTTON_YES, "Save?");
}

QelWindow* PopUpMenu()
{
    auto* menu = new QelPopUpMenu(2, 2);
    menu->Add(new QelPopUpItem("Undo"));
    return menu;
}

/// They are not stored.
void RemoveTabHotKeys(QelWindow& window)
{
    // A child that is no notebook leaves a null pointer here, and the condition of the inner loop
    // then skips it.
    for (QelWindowObject* child : window) {
        auto* notebook = ClassCast<QelNotebook>(child);
        for (int index = 0; notebook && index < notebook->Count(); ++index)
            notebook->SetTabHotKey(index, 0);
    }
}

struct StoredWindows : ApplicationTest {
    Screenshot Look(QelWindow& window, const std::string& name)
    {
        Show(&window);
        SaveScreenshot(name);
        Screenshot look = Screenshot::Of(console.Frame());
        // The caller still owns the window, so it is taken out of the manager again, and the next
        // look starts without it.
        windowManager->Subtract(&window);
        return look;
    }
};

TEST_F(StoredWindows, EveryBuiltInClassLooksTheSameWhenItIsReadBack)
{
    std::vector<gallery::Page> pages{{"Dialog", DialogWithTheRest}, {"Question", Question}, {"Menu", PopUpMenu}};
    // The rows of the gallery's table come from its program.
    std::ranges::copy_if(gallery::Pages(), std::back_inserter(pages),
                         [](const gallery::Page& page) { return page.make != gallery::TablePage; });

    ScratchStorage scratch;
    for (const gallery::Page& page : pages) {
        SCOPED_TRACE(page.title);
        const std::unique_ptr<QelWindow> original(page.make());
        RemoveTabHotKeys(*original);
        original->SetStringID(page.title);
        original->Write(scratch.persistence);
        ASSERT_EQ(scratch.persistence.Error(), ERROR_NONE);

        // A second persistence on the same storage starts from the built-in tables, so reading
        // cannot lean on what the writer has learned.
        QelObjectPersistence reader(&scratch.storage, builtInDataClasses, builtInObjectClasses);
        const auto read = reader.GetObjectConstructor(original->ClassID(), original->ClassName());
        ASSERT_TRUE(read);
        const std::unique_ptr<QelWindow> copy(ClassCast<QelWindow>(read(page.title, reader)));
        ASSERT_EQ(copy->Error(), ERROR_NONE);

        const std::string name = std::string("stored_") + page.title;
        EXPECT_TRUE(Look(*original, name) == Look(*copy, name + "_read"));
    }

    // A persistence learns each class that it writes.
    for (const QelObjectConstructorEntry* row = builtInObjectClasses; row->classID != ID_END; ++row)
        EXPECT_TRUE(scratch.persistence.GetObjectConstructor(row->classID, row->className)) << row->className;
}

} // namespace
} // namespace qel::test
