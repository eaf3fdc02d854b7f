/*
 * Drives the editor of language sets with simulated keys and clicks, then checks the sets in
 * memory and in the stored file. Steps given to InModalLoop are queued first and run in order once
 * a later call, such as OpenMessages or Control, has a dialog waiting for input. A check on what a
 * click or key has changed stands in a later step, after that input was handled. Other tests leave
 * the dialogs out and compare rows stored per language with what DesignerLanguageData makes of
 * them.
 */
#include "application/built_in_classes.hpp"
#include "containers/lists/tree_list.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/shell/editors/language_data.hpp"
#include "designer/shell/editors/language_editor.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/i18n/country.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "foundation/storage/data_persistence.hpp"

#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "support/designer_test.hpp"

#include <cstdlib>
#include <gmock/gmock.h>

namespace qel::designer {
namespace {

class MessageEditing : public test::DesignerTest {
protected:
    // The lookup starts from whatever window is in front at the moment of the call, so the same
    // name, such as that of the New button, reaches the message editor in one step and the dialog
    // of languages in the next. Some window must be in front, as the pointer is dereferenced
    // unchecked.
    static QelWindowObject& Named(const char* name) { return ChildOf(*FrontWindow(), name); }

    // A message has an item under each language, so its own text is not enough and the parent's
    // text must match too. Items without a parent are passed over. A miss is recorded as a failure
    // and gives null, which the caller has to check before it clicks.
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
        // The click moves the focus to the field; Ctrl+A and Delete then empty it, so that the
        // typed text replaces the old content instead of joining it.
        Click(Named(name));
        Press('a', M_CTRL);
        Press(KEY_DELETE);
        Type(text);
    }

    /// The editor's buttons, the reference part's aside, that its client area does not show whole.
    static std::vector<std::string> HiddenButtons(QelWindow& editor)
    {
        // Buttons lie at different depths, each in its parent's coordinates, so the client area
        // and the buttons are all compared in screen coordinates.
        const QelRegion client = editor.ConvertToScreenRegion(editor.First(), editor.ClientArea());
        std::vector<std::string> hidden;
        // A std::function, since the lambda has to call itself by name for nested windows.
        const std::function<void(QelWindow&)> look = [&](QelWindow& parent) {
            for (QelWindowObject* child : parent) {
                auto* inner = ClassCast<QelWindow>(child);
                if (inner && View(child->StringID()) != names::referenceArea)
                    look(*inner);
                else if (child->IsAClassID(ID_BUTTON) && !child->ScreenRegion().Inside(client))
                    hidden.emplace_back(View(child->Text()));
            }
        };
        look(editor);
        return hidden;
    }

    /// Opens the editor, expects the label of its More button and all its buttons shown, and presses More.
    void ToggleMore(DesignerLanguageData& set, const char* label, std::optional<QelRegion> expected = {})
    {
        // The queued steps hold references to this editor and to the parameters, so they must run
        // before this method returns, which editor.Control() below sees to.
        QelLanguageEditor editor(set);
        InModalLoop([&] {
            if (expected) {
                EXPECT_EQ(editor.Region(), *expected);
            }
            EXPECT_STREQ(Named(names::moreButton).Text(), label);
            EXPECT_THAT(HiddenButtons(editor), testing::ElementsAre());
            Click(Named(names::moreButton));
        });
        // By this step the click has been handled: the label must have changed and the buttons
        // must still fit in the new size. The posted S_DLG_OK then ends Control.
        InModalLoop([&] {
            EXPECT_STRNE(Named(names::moreButton).Text(), label);
            EXPECT_THAT(HiddenButtons(editor), testing::ElementsAre());
            SaveScreenshot(std::string("message_editor_after_") + label);
            Post(QelEvent(S_DLG_OK));
        });
        editor.Control();
        shrunk = editor.Region();
    }

    // The editor's region at the end of the latest ToggleMore. That editor is gone when the helper
    // returns, so tests read its size here, whether the press made it smaller or larger.
    QelRegion shrunk;

    void OpenMessages(DesignerLanguageData& set)
    {
        auto& sheet = static_cast<QelPropertySheet&>(*Main().Sheet());
        ASSERT_EQ(sheet.ShownObject(), &set);
        QelPropertyTable* page = sheet.PageTable(756);
        ASSERT_NE(page, nullptr);
        // The editor runs from within this call, so every step meant for it must have been queued
        // before.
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
    // The dialog of languages is now in front of the editor, so New and Accept mean its buttons
    // until S_DLG_OK closes it two steps later.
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
        // "Greeting" now stands under both languages; clicking the one under "de" makes the next
        // step's text go to German and leaves "Hello" alone.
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
    // Messages are counted once for the set, not once per language: two languages with one message
    // each still give 1.
    EXPECT_EQ(set->MessageCount(), 1);
    SaveAs("messages");

    // A program that knows nothing of the designer finds the texts of either language.
    QelStorage file(directory.Path("messages.vdf").c_str(), FILE_READ);
    QelDataPersistence persistence(&file, builtInDataClasses);
    // The third argument picks the language by name; the set read below without it follows the
    // current language instead.
    const QelLanguageData original(setName.c_str(), persistence, first.c_str());
    EXPECT_STREQ(original.GetNamedMessage("Greeting"), "Hello");
    // Under QEL_LANG it takes that language's texts.
    const QelIString before(View(QelLanguageManager::CurrentLanguage()));
    ::setenv("QEL_LANG", "de", 1);
    // An empty LanguageName leaves the choice to the environment, here "de". Both the variable and
    // the manager's language are process-wide, hence the restoring at the end, without which later
    // tests would run in German.
    QelLanguageManager::SetLanguage(LanguageName());
    const QelLanguageData german(setName.c_str(), persistence);
    EXPECT_STREQ(german.GetNamedMessage("Greeting"), "Hallo");
    ::unsetenv("QEL_LANG");
    QelLanguageManager::SetLanguage(before.c_str());
}

/// A set as the file holds it, one language after the other, each with (number, name, text) rows.
void StoreLanguage(test::DesignerTest&, QelDesignerStorage& storage, const char* set, const char* language,
                   std::initializer_list<MessageRow> rows)
{
    // A plain QelLanguageData holds one language. The pushed name becomes the suffix of its entry,
    // so "fr" of the set "Texts" lands in QelLanguageData/Texts/objectData.fr, beside the entries
    // of the other languages.
    QelLanguageData data;
    SetRows(data, rows);
    data.SetStringID(set);
    QelDesignerPersistence persistence(storage);
    persistence.PushName(language);
    data.Write(persistence);
    persistence.PopName();
    ASSERT_TRUE(storage.Exists({"QelLanguageData", set, QelIString("objectData.") + language}));
}

TEST_F(MessageEditing, ReadsEveryLanguageAlignedAndWritesBackOnlyThoseThatAreLeft)
{
    // "fr" lacks number 3, so reading has to add that row to it, without a text. In the file the
    // message has no name either; both languages must come to the same one, "Message1".
    StoreLanguage(*this, Storage(), "Texts", "en",
                  {{12, "Open", QelIString("Open"), 'O', 0}, {3, "", std::nullopt, 0, 0}});
    StoreLanguage(*this, Storage(), "Texts", "fr", {{12, "Open", QelIString("Ouvrir"), 'O', 0}});

    DesignerLanguageData set("Texts", *Main().FilePersistence());
    ASSERT_EQ(set.Languages().size(), 2u);
    EXPECT_EQ(set.MessageCount(), 2);
    EXPECT_EQ(set.HighestNumberID(), 12);
    // Rows are compared by index because the same index has to mean the same message in each
    // language.
    const std::vector<MessageRow> french = RowsOf(*set.FindLanguage("fr"));
    ASSERT_EQ(french.size(), 2u);
    EXPECT_EQ(french[1].numberID, 3);
    EXPECT_EQ(french[1].stringID, "Message1");
    EXPECT_FALSE(french[1].text);
    EXPECT_EQ(RowsOf(*set.FindLanguage("en"))[1].stringID, "Message1");

    // A first language shorter than another is given the messages it lacks.
    StoreLanguage(*this, Storage(), "Short", "en", {{4, "Open", QelIString("Open"), 'O', 0}});
    StoreLanguage(*this, Storage(), "Short", "fr",
                  {{4, "Open", QelIString("Ouvrir"), 'O', 0}, {9, "Close", QelIString("Fermer"), 'F', 0}});
    DesignerLanguageData shortFirst("Short", *Main().FilePersistence());
    ASSERT_EQ(shortFirst.Languages().size(), 2u);
    EXPECT_EQ(shortFirst.MessageCount(), 2);
    EXPECT_EQ(shortFirst.HighestNumberID(), 9);
    EXPECT_EQ(shortFirst.FindMessage("Close"), 1);
    // AddMessage returns the index of the new row, not its number: after rows 0 and 1 it is 2, and
    // both languages grow to three rows.
    EXPECT_EQ(shortFirst.AddMessage(), 2);
    for (const auto& language : shortFirst.Languages())
        EXPECT_EQ(RowsOf(*language).size(), 3u) << language->StringID();

    EXPECT_EQ(set.AddMessage(), 2);
    // A new message gets the highest number plus one: 12 + 1 = 13, although its index is 2.
    // Deleting it does not bring the highest number back down to 12.
    EXPECT_EQ(RowsOf(*set.FindLanguage("fr"))[2].numberID, 13);
    set.DeleteMessage(2);
    EXPECT_EQ(set.HighestNumberID(), 13);

    // The renamed language is written under objectData.de, and the write must also remove
    // objectData.fr, or the next reading would find three languages.
    set.FindLanguage("fr")->SetStringID("de");
    ASSERT_TRUE(set.WriteToFile());
    EXPECT_FALSE(Storage().Exists({"QelLanguageData", "Texts", "objectData.fr"}));
    const DesignerLanguageData reread("Texts", *Main().FilePersistence());
    ASSERT_EQ(reread.Languages().size(), 2u);
    EXPECT_NE(reread.FindLanguage("de"), nullptr);
    EXPECT_EQ(reread.FindLanguage("fr"), nullptr);

    StoreLanguage(*this, Storage(), "Other", "en", {});
    // "Other" is refused because a stored set has that name already, the rest because of their
    // form. A refused set keeps its old name, in memory and in the file.
    for (const char* refused : {"Other", "~QelWindow~Main", "*", ""}) {
        DesignerLanguageData renamed("Texts", *Main().FilePersistence());
        EXPECT_FALSE(renamed.Rename(refused)) << refused;
        EXPECT_STREQ(renamed.StringID(), "Texts");
    }
    EXPECT_TRUE(Storage().Exists({"QelLanguageData", "Texts"}));
    for (const char* name : {"de", "pt_BR"})
        EXPECT_TRUE(DesignerLanguageData::IsValidLanguageName(name)) << name;
    // In an entry's name a dot stands between "objectData" and the language, and "de.at" would
    // bring in a second one.
    for (const char* name : {"de.at", "", "~x", "*"})
        EXPECT_FALSE(DesignerLanguageData::IsValidLanguageName(name)) << name;
}

TEST_F(MessageEditing, LessHidesNoButtonAndNoSavedSizeDoes)
{
    DesignerLanguageData set;
    ToggleMore(set, "<<  Less");
    // The first run opens at full size and leaves the smaller one; the second must open at just
    // that size and leaves the full one.
    const QelRegion lesser = shrunk;
    ToggleMore(set, "More  >>", lesser);
    const QelRegion full = shrunk;
    EXPECT_GT(full.Height(), lesser.Height());

    // A size that an earlier "Less" cut too short, or any other that was saved, comes back whole, with the reference
    // part hidden; one that would now reach past the screen's edge comes back onto it.
    const QelIString name = RunTimeName(names::languageEditor);
    // Each pair is a saved region and the one the editor must open with. In the last, the left
    // edge is kept near the screen's right, so the whole size would reach past it; with a width of
    // 640 and lesser.right at 500, the shift is 639 - 500 = 139, which puts the right edge on the
    // last column.
    const std::pair<QelRegion, QelRegion> saved[] = {
        {QelRegion::Sized(full.left, full.top, full.Width(), 200), lesser},
        {QelRegion::Sized(full.left, full.top, 100, 20), lesser},
        {QelRegion::Sized(display->width - 40, full.top, 30, 20), lesser.Moved(display->width - 1 - lesser.right, 0)},
    };
    for (const auto& [region, expected] : saved) {
        // Saved anew in each pass, as the editor of the pass before may have left its own
        // position.
        Main().Config().SaveWindowPosition(name.c_str(), region);
        ToggleMore(set, "More  >>", expected);
    }
}

// Each label underlines the key that presses it, also after the button has changed its label on the screen.
TEST_F(MessageEditing, MoreAndLessUnderlineTheKeysThatPressThem)
{
    DesignerLanguageData set;
    QelLanguageEditor editor(set);
    auto& more = static_cast<QelButton&>(ChildOf(editor, names::moreButton));
    // The index counts from 0 within the label: in "<<  Less" two signs and two spaces come before
    // the L, which gives 4.
    const auto expectLabel = [&](const char* text, char key, int index) {
        EXPECT_STREQ(more.Text(), text);
        EXPECT_EQ(more.HotKeyChar(), key) << text;
        EXPECT_EQ(more.HotKeyIndex(), index) << text;
    };
    InModalLoop([&] {
        expectLabel("<<  Less", 'L', 4);
        Press('l', M_ALT);
    });
    InModalLoop([&] {
        expectLabel("More  >>", 'M', 0);
        Press('m', M_ALT);
    });
    InModalLoop([&] {
        expectLabel("<<  Less", 'L', 4);
        Click(more);
    });
    InModalLoop([&] {
        expectLabel("More  >>", 'M', 0);
        EXPECT_TRUE(more.Focus()) << "it keeps the focus that the click gave it";
        Post(QelEvent(S_DLG_CANCEL));
    });
    editor.Control();
}

TEST_F(MessageEditing, AMessageIsNeverLongerThanTheFileCanHold)
{
    Command(D_NEW_LANGUAGE);
    auto* set = dynamic_cast<DesignerLanguageData*>(Main().CurrentData());
    ASSERT_NE(set, nullptr);
    const QelIString language(View(set->Languages().front()->StringID()));
    const QelIString tooLong(QelFile::maxStringLength + 1, 'x');

    // The editor takes no more than fits.
    const int beeps = console.BeepCount();
    // The field already holds "Open" when Shift+Insert pastes a text one character over the limit.
    // The paste must be refused as a whole, not cut to fit, so the next step still finds "Open".
    const auto fillAndPaste = [&](const char* name) {
        Fill(name, "Open");
        windowManager->clipboardText = tooLong;
        Press(KEY_INSERT, M_SHIFT);
    };
    InModalLoop([&] {
        Click(Named(names::newButton));
        fillAndPaste(names::stringIdField);
    });
    InModalLoop([&] {
        EXPECT_STREQ(Named(names::stringIdField).Text(), "Open");
        fillAndPaste(names::textField);
    });
    InModalLoop([&] {
        EXPECT_STREQ(Named(names::textField).Text(), "Open");
        Click(Named(names::acceptButton));
    });
    InModalLoop([&] { Post(QelEvent(S_DLG_OK)); });
    OpenMessages(*set);
    // One beep for each refused paste, in the name field and in the text field.
    EXPECT_EQ(console.BeepCount(), beeps + 2);
    ASSERT_EQ(set->MessageCount(), 1);

    // A set that the file cannot take leaves what the file has.
    std::vector<MessageRow> rows = RowsOf(*set->Languages().front());
    rows.front().text = tooLong;
    // Set directly, past the editor, which would not have let this text in.
    SetRows(*set->Languages().front(), rows);
    EXPECT_FALSE(set->WriteToFile());
    // Read afresh from the file, since the set in memory still holds the long text. The message is
    // there because accepting the editor had already stored it.
    const DesignerLanguageData stored(set->StringID(), *Main().FilePersistence());
    ASSERT_EQ(stored.MessageCount(), 1);
    const std::vector<MessageRow> kept = RowsOf(*stored.FindLanguage(language));
    EXPECT_EQ(kept.front().stringID, "Open");
    EXPECT_EQ(kept.front().text, QelIString("Open"));

    // Nor when a language after the one that failed can be written.
    set->AddLanguage("zz");
    // One language that fails makes the whole write fail; the result must not be that of the last
    // language alone.
    EXPECT_FALSE(set->WriteToFile());
}

TEST_F(MessageEditing, EditsASetWithoutALanguage)
{
    DesignerLanguageData set;
    // A new set comes with one language, so it has to be removed to get a set with none.
    set.RemoveLanguage(*set.Languages().front());
    InModalLoop([&] {
        Click(Named(names::newButton));
        // With no language there is nowhere to put a message: New and Accept must pass without
        // effect, leaving index -1 and a count of 0.
        Click(Named(names::acceptButton));
        Post(QelEvent(S_DLG_OK));
    });
    QelLanguageEditor editor(set);
    EXPECT_EQ(editor.CurrentIndex(), -1);
    EXPECT_EQ(editor.Control(), S_DLG_OK);
    EXPECT_EQ(set.MessageCount(), 0);
}

TEST_F(MessageEditing, AMessagesNumberFindsItsItemAndTheWindowsOwnNumbersTheirObjects)
{
    DesignerLanguageData set;
    set.AddLanguage("de");
    constexpr int messages = 40;
    for (int index = 0; index < messages; ++index)
        set.AddMessage();
    QelLanguageEditor editor(set);
    const QelWindowObject& field = ChildOf(editor, "FIELD_2");
    ASSERT_EQ(field.NumberID(), 2);
    // Message 2 exists as well, but the editor's own field with that number comes first.
    EXPECT_EQ(editor.GetObject(2), &field);

    QelWindowObject* found = editor.GetObject(messages);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->NumberID(), messages);
    auto* item = ClassCast<QelTreeItem>(found);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->userStatus, std::uint16_t(QelLanguageEditor::Item::LanguageMessage));
    // Message 40 has an item under each language; the lookup gives the one under the first.
    EXPECT_EQ(View(item->ParentItem()->Text()), View(set.Languages().front()->StringID()));
    EXPECT_EQ(editor.GetObject(messages + 1), nullptr);
}

} // namespace
} // namespace qel::designer
