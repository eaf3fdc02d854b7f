#include "containers/lists/tree_list.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "designer/shell/editors/language_editor.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "application/built_in_classes.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

class MessageEditing : public test::DesignerTest {
protected:
    static QelWindowObject& Named(const char* name) { return ChildOf(*FrontWindow(), name); }

    static QelTreeItem* ItemAt(QelTreeList& tree, std::string_view parent, std::string_view text)
    {
        for (QelTreeItem* item = tree.FirstItem(); item; item = item->Next()) {
            if (View(item->Text()) == text && item->ParentItem() && View(item->ParentItem()->Text()) == parent)
                return item;
        }
        ADD_FAILURE() << "No item " << text << " under " << parent;
        return nullptr;
    }

    /// Types into a field of the front window.
    void Fill(const char* name, std::string_view text)
    {
        Click(Named(name));
        Press('a', M_CTRL);
        Press(KEY_DELETE);
        Type(text);
    }

    void OpenMessages(DesignerLanguageData& set)
    {
        auto& sheet = static_cast<QelPropertySheet&>(*Main().Sheet());
        ASSERT_EQ(sheet.ShownObject(), &set);
        QelPropertyTable* page = sheet.PageTable(756);
        ASSERT_NE(page, nullptr);
        page->Exchange(D_PROPERTY_EDIT, 1);
        Settle();
    }
};

TEST_F(MessageEditing, GivesASetASecondLanguageThatAProgramReads)
{
    Command(D_NEW_LANGUAGE);
    auto* set = dynamic_cast<DesignerLanguageData*>(Main().CurrentData());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Languages().size(), 1u);
    const QelIString first(View(set->Languages().front()->StringID()));
    const QelIString setName(View(set->StringID()));

    // A message in the first language
    InModalLoop([&] {
        Click(Named(names::newButton));
        Fill(names::stringIdField, "Greeting");
        Fill(names::textField, "Hello");
        Click(Named(names::acceptButton));
    });
    // A second language, in the dialog of languages
    InModalLoop([&] { Click(Named(names::languagesButton)); });
    InModalLoop([&] {
        ASSERT_STREQ(FrontWindow()->Text(), "Languages");
        Click(Named(names::newButton));
        Fill(names::languageNameField, "de");
        Click(Named(names::acceptButton));
    });
    InModalLoop([&] {
        SaveScreenshot("language_dialog");
        Post(QelEvent(S_DLG_OK));
    });
    // Its text
    InModalLoop([&] {
        auto& editor = *static_cast<QelLanguageEditor*>(FrontWindow());
        QelTreeItem* german = ItemAt(editor.Tree(), "de", "Greeting");
        ASSERT_NE(german, nullptr);
        Click(*german);
    });
    InModalLoop([&] {
        Fill(names::textField, "Hallo");
        Click(Named(names::acceptButton));
    });
    InModalLoop([&] {
        SaveScreenshot("message_editor");
        Post(QelEvent(S_DLG_OK));
    });
    OpenMessages(*set);

    ASSERT_EQ(set->Languages().size(), 2u);
    EXPECT_EQ(set->MessageCount(), 1);
    SaveAs("messages");

    // A program that knows nothing of the designer finds the texts of either language.
    QelStorage file(directory.Path("messages.vdf").c_str(), FILE_READ);
    QelDataPersistence persistence(&file, builtInDataClasses);
    const QelLanguageData german(setName.c_str(), persistence, "de");
    EXPECT_STREQ(german.GetNamedMessage("Greeting"), "Hallo");
    const QelLanguageData original(setName.c_str(), persistence, first.c_str());
    EXPECT_STREQ(original.GetNamedMessage("Greeting"), "Hello");
}

} // namespace
} // namespace qel::designer
