#include "controls/spin/spin_control.hpp"
#include "controls/string/formatted_string.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/windows/windows.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/shell/sheet/extended_editor.hpp"
#include "designer/shell/sheet/property_editors.hpp"
#include "designer/shell/sheet/property_notebook.hpp"
#include "designer/shell/sheet/property_record.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "designer/shell/sheet/property_table.hpp"
#include "foundation/format/format.hpp"
#include "foundation/text/text.hpp"
#include "foundation/values/string_data.hpp"
#include "support/designer_test.hpp"
#include "support/format_support.hpp"
#include "windows/button/button.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

// The expected tabs put Group (230) before Region (80), with General, Presentation and Advanced
// between them, so neither the order of declaration nor a rising id decides a page's place.
constexpr PropertyPage regionPage{80, "Region"};
constexpr PropertyPage groupPage{230, "Group"};

/// An object that answers what the sheet asks, and notes every property event in turn.
class Recorder : public QelStringData {
public:
    // Serves as object and witness at once: a fetch is answered from values, a change goes into
    // changes, and property and apply events go into log. The type comes back unchanged for every
    // event, whether it was handled or not.
    QelEventType Event(const QelEvent& event) override
    {
        // Null when the event carries no property request, as an apply event may, so each use
        // below tests it first.
        const auto* request = ArgumentOf<PropertyRequest>(event);
        // The index operator adds a missing id with the value 0, so a test that sets no values
        // still gives its rows a number to show.
        if (event.type == D_PROPERTY_FETCH && request)
            request->cell = {nullptr, values[request->id]};
        // The cell of a change holds the value that was replaced, not the new one: after an edit
        // from 5 to 12 the pair is (1, 5).
        if (event.type == D_PROPERTY_CHANGED && request)
            changes.emplace_back(request->id, request->cell.value);
        // An entry is "type:id" for an event with a request and the bare type for one without, so
        // a test can check order and row in one comparison.
        if (IsPropertyCode(event.type) || event.type == D_APPLY_BEGIN || event.type == D_APPLY_END)
            log.push_back(request ? Sprintf("%d:%d", event.type, request->id) : IntegerToText(event.type));
        return event.type;
    }

    // What a fetch answers, by property id; an id that is not set reads as 0.
    std::map<PropertyID, int> values;
    std::vector<std::string> log;
    // The id and the replaced value of each change, in the order of arrival. Show() empties the
    // log but not this list.
    std::vector<std::pair<PropertyID, int>> changes;
};

class PropertySheet : public test::DesignerTest {
protected:
    // The window made here is deselected and the sheet cleared, so a test starts with a sheet that
    // shows no object and gets its rows from Show() alone.
    void SetUp() override
    {
        DesignerTest::SetUp();
        NewWindow();
        Main().SetCurrentObject(nullptr);
        Sheet().Clear();
    }

    // Reads the tabs in the order of the notebook's tables. A tab belongs to the page around a
    // table, so the index is looked up through the table's parent.
    std::vector<std::string> Tabs() const
    {
        std::vector<std::string> tabs;
        QelPropertyNotebook& notebook = Sheet().Notebook();
        for (QelPropertyTable* table : notebook.Tables())
            tabs.emplace_back(View(notebook.TabText(notebook.Index(table->Parent()))));
        return tabs;
    }

    // The rows must be set before the object is shown, since its data fills them. The log is
    // emptied last, after settling, so that a test sees just the events that its own steps cause.
    void Show(Recorder& recorder, const QelPropertyList& list)
    {
        Sheet().SetProperties(list);
        Sheet().ShowData(&recorder);
        Settle();
        recorder.log.clear();
    }

    // A spin row is read and stored by number, which suits the recorder, whose cells have a null
    // text.
    static constexpr QelPropertyDescriptor Plain(PropertyID id, PropertyPage page)
    {
        return Row(id, page, "Row", "A row").EditedAs(FieldKind::Spin);
    }

    Recorder recorder;
};

TEST_F(PropertySheet, OrdersItsPagesAndKeepsTheOneThatShows)
{
    // The rows name their pages out of order and one page each, so the tabs can't come out right
    // by following the rows.
    constexpr QelPropertyDescriptor rows[] = {Plain(1, regionPage), Plain(2, advancedPage), Plain(3, groupPage),
                                              Plain(4, presentationPage), Plain(5, generalPage)};
    Show(recorder, QelPropertyList({rows}));
    EXPECT_THAT(Tabs(), ElementsAre("Group", "General", "Presentation", "Advanced", "Region"));
    EXPECT_FALSE(ChildOf(Sheet(), names::applyButton).Disabled());

    // Index 2 is Presentation in the order checked above. Setting the same rows again must leave
    // that page in front instead of going back to the first.
    Sheet().Notebook().SetCurrentPage(2);
    Show(recorder, QelPropertyList({rows}));
    EXPECT_EQ(Sheet().Notebook().CurrentTable()->NumberID(), presentationPage.id);

    // An empty list takes the tabs away while the object is still shown; Clear() also resets the
    // title and disables Apply.
    Show(recorder, QelPropertyList());
    EXPECT_THAT(Tabs(), ElementsAre());

    Sheet().Clear();
    EXPECT_STREQ(Sheet().Text(), "Property Sheet");
    EXPECT_TRUE(ChildOf(Sheet(), names::applyButton).Disabled());
}

TEST_F(PropertySheet, AppliesEveryRowThatItStores)
{
    constexpr QelPropertyDescriptor common[] = {Plain(1, generalPage), Plain(2, generalPage), Plain(3, regionPage)};
    // Merged over the common rows, this drops row 2, moves row 1 from General to Group and adds
    // row 4. What is left is 1 on Group, 4 on General and 3 on Region.
    constexpr QelPropertyDescriptor own[] = {Removed(2), Plain(1, groupPage), Plain(4, generalPage)};
    QelPropertyList list({common});
    list.Merge(own);
    Show(recorder, list);
    EXPECT_THAT(Tabs(), ElementsAre("Group", "General", "Region"));

    // Row 3 is on the page that is switched off, so the apply passes it over. Rows 1 and 4 are
    // stored in page order between the begin and end events, although neither was edited.
    Sheet().SetPageActive(regionPage.id, false);
    Sheet().Send(D_SHEET_APPLY);
    const auto store = [](PropertyID id) { return Sprintf("%d:%d", D_PROPERTY_STORE, id); };
    EXPECT_THAT(recorder.log,
                ElementsAre(IntegerToText(D_APPLY_BEGIN), store(1), store(4), IntegerToText(D_APPLY_END)));
    // Data is not on the screen, so there is nothing to take back.
    EXPECT_TRUE(ChildOf(Sheet(), names::undoButton).Disabled());
}

TEST_F(PropertySheet, TellsTheObjectTheValueThatAnEditReplaced)
{
    constexpr QelPropertyDescriptor rows[] = {Plain(1, generalPage), Plain(2, generalPage)};
    recorder.values = {{1, 5}, {2, 9}};
    Show(recorder, QelPropertyList({rows}));
    Sheet().SetFocus(true);
    Settle();

    // Moves through the rows, once with the selection extended, and ends on row 1, where the edit
    // below takes place.
    Press(KEY_DOWN);
    Press(KEY_DOWN, M_SHIFT);
    Press(KEY_UP);
    EXPECT_TRUE(recorder.changes.empty()) << "looking at a row changes nothing";

    // The first Enter opens the row's editor and the second applies. The object hears of the old
    // value, 5, while the sheet already holds 12.
    Press(KEY_ENTER);
    Type("12");
    Press(KEY_ENTER);
    EXPECT_THAT(recorder.changes, ElementsAre(std::pair<PropertyID, int>(1, 5)));
    EXPECT_EQ(Sheet().PropertyValue(1)->value, 12);
}

TEST_F(PropertySheet, ARealRowHandsOnEveryDigitTyped)
{
    constexpr QelPropertyDescriptor rows[] = {Row(1, generalPage, "Real", "A real").EditedAs(FieldKind::Real)};
    Show(recorder, QelPropertyList({rows}));
    Sheet().SetFocus(true);
    Settle();
    // The digits must survive the trip through the editor: 0.30000000000000004 has 17 significant
    // ones and would come back as 0.3 if it were rounded to 15. The exponent alone is rewritten,
    // from "E+21" to "e21", and 100000 gains none.
    const struct {
        const char* typed;
        const char* shown;
    } entries[] = {
        {"123456789", "123456789"},
        {"3.14159265", "3.14159265"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"100000", "100000"},
        {"1e-7", "1e-7"},
        {"2.5E+21", "2.5e21"},
    };
    for (const auto& [typed, shown] : entries) {
        // Each round reuses the same row, so Home and Shift+End select the previous number and the
        // typing replaces it instead of adding to it.
        Press(KEY_ENTER);
        Press(KEY_HOME);
        Press(KEY_END, M_SHIFT);
        Type(typed);
        Press(KEY_ENTER);
        EXPECT_STREQ(Sheet().PropertyValue(1)->text, shown);
    }
}

// A small negative number, written with an exponent, keeps its sign wherever the locale writes it and whatever it is.
TEST_F(PropertySheet, ARealRowKeepsTheSignOfANumberWithAnExponent)
{
    constexpr QelPropertyDescriptor rows[] = {Row(1, generalPage, "Real", "A real").EditedAs(FieldKind::Real)};
    Show(recorder, QelPropertyList({rows}));
    Sheet().SetFocus(true);
    Settle();
    CommaLocale locale;
    // The number's own sign must be told apart from the exponent's: in "1e-7-" the first minus
    // belongs to the exponent and the last makes the number negative. With SIGN_ENCLOSES the
    // brackets show the sign, so the "-" given there doesn't appear outside the exponent.
    const struct {
        int position;
        const QelIChar* sign;
        const char* typed;
    } entries[] = {
        {SIGN_AT_END, QEL_ITEXT("-"), "1e-7-"},
        {SIGN_AFTER_NUMBER, QEL_ITEXT("ne"), "2,5e-12ne"},
        {SIGN_ENCLOSES, QEL_ITEXT("-"), "(1e-7)"},
    };
    for (const auto& [position, sign, typed] : entries) {
        // The locale is changed before the editor opens, so the number is both read and written
        // back by the new rule.
        locale.negativeSignPrecedes = position;
        locale.negativeSign = sign;
        Press(KEY_ENTER);
        Press(KEY_HOME);
        Press(KEY_END, M_SHIFT);
        Type(typed);
        Press(KEY_ENTER);
        EXPECT_STREQ(Sheet().PropertyValue(1)->text, typed);
    }
    SaveScreenshot("real_row_negative_exponent");
}

TEST(PropertyEditors, EditEachKindInTheControlThatItNames)
{
    // The number of a field kind is the class id of its control, which is why the cast below can
    // compare them. Button is left out here because it is checked by itself further down.
    for (const FieldKind kind :
         {FieldKind::Date, FieldKind::FormattedString, FieldKind::Integer, FieldKind::UTime, FieldKind::Real,
          FieldKind::String, FieldKind::Time, FieldKind::Bignum, FieldKind::Combo, FieldKind::Spin}) {
        const std::unique_ptr<QelWindowObject> editor(
            NewPropertyEditor(Row(1, generalPage, "Row", nullptr).EditedAs(kind)));
        EXPECT_EQ(editor->ClassID(), static_cast<QelClassID>(kind));
    }
    // A removed row has nothing to edit and gets a null pointer instead of a control.
    EXPECT_FALSE(NewPropertyEditor(Removed(1)));

    // The button doesn't hold the value; pressing it sends D_PROPERTY_EDIT, the message that opens
    // an editor for the row.
    const std::unique_ptr<QelWindowObject> ellipsis(
        NewPropertyEditor(Row(1, generalPage, "Row", nullptr).EditedAs(FieldKind::Button)));
    auto* button = ClassCast<QelButton>(ellipsis.get());
    ASSERT_TRUE(button);
    EXPECT_STREQ(button->Text(), "...");
    EXPECT_EQ(button->SendMessageValue(), D_PROPERTY_EDIT);

    // What is typed comes back as typed, up to the length that a text may have.
    const std::string longText(300, 'x');
    // The object gives a formatted row its masks before the row shows its text.
    const std::pair<FieldKind, std::string> texts[] = {
        {FieldKind::String, "two words"},
        {FieldKind::String, longText},
        {FieldKind::Integer, "42"},
        {FieldKind::FormattedString, "12,24"},
    };
    for (const auto& [kind, text] : texts) {
        const QelPropertyDescriptor row = Row(1, generalPage, "Row", nullptr).EditedAs(kind);
        const std::unique_ptr<QelWindowObject> editor(NewPropertyEditor(row));
        if (auto* masked = ClassCast<QelFormattedString>(editor.get())) {
            masked->SetFormatMask("NNLNN");
            masked->SetDeleteMask("mm,dd");
        }
        LoadEditor(*editor, row, {text.c_str()});
        // Of the 300 characters in the long text the first 256 come back. The shorter texts are
        // below that limit, so substr leaves them whole.
        EXPECT_EQ(View(ReadEditor(*editor, row.style, {}).text), text.substr(0, 256)) << static_cast<int>(kind);
    }

    QelPropertyDescriptor spin = Row(1, generalPage, "Row", nullptr).EditedAs(FieldKind::Spin);
    // The style is set before the editor is made and is given again to the reading, so that -7
    // comes back as a negative number.
    spin.style = PropertyStyle::Signed;
    const std::unique_ptr<QelWindowObject> editor(NewPropertyEditor(spin));
    LoadEditor(*editor, spin, {nullptr, -7});
    EXPECT_EQ(ReadEditor(*editor, spin.style, {}).value, -7);
}

TEST(PropertyCombo, StoresTheTextOrTheValueOfAChoice)
{
    const QelPropertyDescriptor colour = Row(1, generalPage, "Colour", nullptr).EditedAs(FieldKind::Combo);
    QelPropertyDescriptor byValue = colour;
    byValue.style = PropertyStyle::Choice;
    byValue.choices = colorChoices;
    // The two descriptors share their choices and differ in style alone, which decides whether a
    // choice is read back as its number or as its text.
    QelPropertyDescriptor byText = byValue;
    byText.style = PropertyStyle::Text;

    // One combo serves both styles: the row passed to LoadEditor and the style passed to
    // ReadEditor make the difference, not the control.
    const std::unique_ptr<QelWindowObject> combo(NewPropertyEditor(byValue));
    LoadEditor(*combo, byValue, {nullptr, LIGHT_GRAY});
    EXPECT_STREQ(combo->Text(), "Light gray");
    EXPECT_EQ(ReadEditor(*combo, byValue.style, {}).value, LIGHT_GRAY);

    LoadEditor(*combo, byText, {"Yellow"});
    EXPECT_STREQ(ReadEditor(*combo, byText.style, {}).text, "Yellow");
}

/// The extended editor works on the message of a message window.
class ExtendedEditor : public test::DesignerTest {
protected:
    // Looks the editor up by name each time, so the answer is null once it has closed. The tests
    // use that to see whether it is open.
    QelExtendedEditor* Editor() const
    {
        return static_cast<QelExtendedEditor*>(ResourceWindow::Find(names::extendedEditor));
    }

    // Makes a message window, whose properties the sheet then shows, and opens the editor from the
    // message row as the row's own button would.
    QelExtendedEditor& OpenOnMessage()
    {
        message = ClassCast<QelWindow>(NewWindow(nullptr, D_NEW_MESSAGE_WINDOW));
        for (QelPropertyTable* table : Sheet().Notebook().Tables()) {
            // LastRecord() is the index of the last row, not a count, so the loop includes it.
            for (int row = 0; row <= table->LastRecord(); ++row) {
                if (table->Property(row).propertyID == property::message)
                    table->Exchange(D_PROPERTY_EDIT, row);
            }
        }
        Settle();
        EXPECT_NE(Editor(), nullptr);
        return *Editor();
    }

    // Needs an open editor. The field is emptied first, so the typed text becomes the whole
    // content and not an addition to the old message.
    void TypeInEditor(const char* text)
    {
        QelExtendedEditor& editor = *Editor();
        editor.SetFocus(true);
        QelWindowObject& field = ChildOf(editor, names::extendedEditorText);
        field.SetText("");
        field.SetFocus(true);
        Type(text);
    }

    // Finds a row by property id, since its index depends on the page's other rows. A missing page
    // or row is reported as a failure and gives 0, so the test goes on with the first row.
    static int RowOf(PropertyID id, PropertyPage page = generalPage)
    {
        const QelPropertyTable* table = Sheet().PageTable(page.id);
        for (int row = 0; table && row <= table->LastRecord(); ++row) {
            if (table->Property(row).propertyID == id)
                return row;
        }
        ADD_FAILURE() << "no row " << id << " on the page " << page.name;
        return 0;
    }

    /// Goes to the row as the user does, types the text into its editor and presses Enter, which applies.
    void TypeIntoRow(PropertyID id, const char* text) { TypeIntoSheet(id, generalPage, text); }

    // Selecting the window makes the sheet show it again, so the text comes from the object and
    // not from an entry that still waits in the sheet. OpenOnMessage() must have run before.
    std::string Message() const
    {
        message->Send(D_SELECT);
        return std::string(View(Sheet().PropertyValue(property::message)->text));
    }

    WeakPointer<QelWindow> message;
};

TEST_F(ExtendedEditor, HandsItsTextToTheSheetWithOK)
{
    OpenOnMessage();
    TypeInEditor("Hello there");
    // OK closes the editor without a question and puts the text into the sheet's row.
    Editor()->Send(S_DLG_OK);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_STREQ(Sheet().PropertyValue(property::message)->text, "Hello there");

    // It waits in the sheet until it is applied.
    Sheet().Send(D_SHEET_APPLY);
    Settle();
    EXPECT_EQ(Message(), "Hello there");
}

TEST_F(ExtendedEditor, AsksOnlyWhenItsTextHasChanged)
{
    // No answer is prepared here, because closing an untouched editor must not ask.
    OpenOnMessage().Send(S_CLOSE);
    Settle();
    EXPECT_EQ(Editor(), nullptr);

    OpenOnMessage();
    TypeInEditor("Dropped");
    // The answer is prepared before the close that brings up the question. No drops the typed
    // text, and the message keeps the "Message" that it was made with.
    WillAnswer("Close", S_DLG_NO);
    Editor()->Send(S_CLOSE);
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Message(), "Message");
}

TEST_F(ExtendedEditor, ClosesWithItsQuestionBeforeTheSheetTurnsToAnotherObject)
{
    QelWindow* other = NewWindow("Other");
    OpenOnMessage();
    TypeInEditor("Kept");

    // Cancel refuses the selection altogether: the sheet stays with the message window and the
    // editor stays open with its text.
    WillAnswer("Close", S_DLG_CANCEL);
    other->Send(D_SELECT);
    Settle();
    EXPECT_EQ(Sheet().ShownObject(), message.Get());
    ASSERT_NE(Editor(), nullptr);

    // The window that is clicked keeps the keyboard, though the apply brings the message back in front.
    const QelRegion editor = Editor()->Region();
    // Moves the editor into the bottom right corner, out of the way of the click below. On a
    // screen 640 wide, a right edge at 400 is moved by 239 and ends at 639, the last column.
    Editor()->Send(
        QelEvent(S_SIZE, 0, editor.Moved(display->width - 1 - editor.right, display->height - 1 - editor.bottom)));
    WillAnswer("Close", S_DLG_YES);
    // Yes applies the text to the message window first; then the click still has to give the other
    // window the sheet and the focus.
    Click(At(other, other->NormalRegion().left + 4, other->NormalRegion().top + 4));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Sheet().ShownObject(), other);
    EXPECT_TRUE(other->Focus());
    EXPECT_EQ(Message(), "Kept");
}

TEST_F(ExtendedEditor, OpensAtTheLeftEdgeWhenItsPlaceIsOffTheScreen)
{
    OpenOnMessage();
    // The region and the name are taken while the editor is open, because Cancel closes it before
    // the position is saved under that name.
    const QelRegion size = Editor()->Region();
    const QelIString name(View(Editor()->StringID()));
    Editor()->Send(S_DLG_CANCEL);
    Settle();
    // The saved left edge lies 50 pixels beyond the right side of the screen. On reopening it must
    // become 0, with the width unchanged.
    Main().Config().SaveWindowPosition(name.c_str(), size.Moved(display->width + 50 - size.left, 0));

    OpenOnMessage();
    EXPECT_EQ(Editor()->Region().left, 0);
    EXPECT_EQ(Editor()->Region().Width(), size.Width());
    Editor()->Send(S_DLG_CANCEL);
    Settle();
}

} // namespace
} // namespace qel::designer

namespace qel::designer {
namespace {

using SheetUndo = ExtendedEditor;

TEST_F(SheetUndo, CountsAnUndoAfterAStoreAsAChange)
{
    QelWindow* window = NewWindow("Main");
    // Storing sets the point that changes are counted from, so the new window starts without
    // changes.
    window->Send(D_STORE_OBJECT);
    EXPECT_FALSE(HasChanges(*window));

    Enter(property::text, {"First"});
    EXPECT_TRUE(HasChanges(*Main().CurrentObject()));
    Command(D_UNDO);
    EXPECT_FALSE(HasChanges(*Main().CurrentObject())) << "the undo took the only change back";

    // Here the store comes between the entry and the undo. Taking "Second" back gives "Edit
    // Window", which differs from what was stored, so the undo itself is a change.
    Enter(property::text, {"Second"});
    Main().CurrentObject()->Send(D_STORE_OBJECT);
    Command(D_UNDO);
    EXPECT_STREQ(Main().CurrentObject()->Text(), "Edit Window");
    EXPECT_TRUE(HasChanges(*Main().CurrentObject())) << "what is stored is \"Second\"";
}

// The field gave the control its border; Undo takes back the field's value, and the control stays framed.
TEST_F(SheetUndo, TakingBackTheValueOfASpinControlsFieldKeepsTheControlFramed)
{
    QelWindow* window = NewWindow("Main");
    auto* spin = ClassCast<QelSpinControl>(Place("QelSpinControl", window));
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->Bordered());
    // The click selects the field inside the spin control, so the entry and its undo go to the
    // field and not to the control around it.
    Click(spin->Field());
    ASSERT_EQ(Main().CurrentObject(), spin->Field());

    Enter(property::text, {"5"});
    Command(D_UNDO);
    EXPECT_STREQ(spin->Field()->Text(), "0");
    EXPECT_TRUE(spin->Bordered());

    // Saving and loading again shows that the border is kept in the file too, not just on the
    // screen.
    SaveAs("spin");
    Restart({"spin.vdf"});
    auto* loaded = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
    ASSERT_NE(loaded, nullptr);
    const auto* stored = ClassCast<QelSpinControl>(loaded->First());
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Bordered());
}

// Enter in a row applies at once; an Apply pressed after it has nothing to store, and keeps what Undo takes back.
TEST_F(SheetUndo, AnApplyThatChangesNothingKeepsTheUndoCopy)
{
    NewWindow("Main");
    Enter(property::text, {"First"});
    // The entry has already been applied, so the count taken here must be the same after a second
    // apply.
    const int changes = ChangeCount(*Main().CurrentObject());
    Sheet().Send(D_SHEET_APPLY);
    Settle();
    EXPECT_EQ(ChangeCount(*Main().CurrentObject()), changes);
    EXPECT_TRUE(Enabled(names::undoButton));

    Command(D_UNDO);
    EXPECT_STREQ(Main().CurrentObject()->Text(), "Edit Window");
}

// What the user takes back is the latest change that the object was given: a name refused as it is typed, and a row
// changed and changed back, give it none, though their Enter or Apply comes in between.
TEST_F(SheetUndo, AnEntryThatComesToNothingKeepsTheUndoCopy)
{
    QelWindow* window = NewWindow("Main");
    const QelIString first(View(Place("QelButton", window)->Text()));
    // Undoes once and gives the text that results, to be compared with the button's first text.
    const auto takeBack = [&] {
        Command(D_UNDO);
        return QelIString(View(Main().CurrentObject()->Text()));
    };

    Enter(property::text, {"AAA"});
    // The step is prepared before the typing, because the refused name opens an error window and
    // the typing doesn't return until Enter has closed it.
    InModalLoop([this] {
        EXPECT_STREQ(FrontWindow()->Text(), "Error");
        Press(KEY_ENTER);
    });
    TypeIntoRow(property::userFunction, "int");
    EXPECT_STREQ(Sheet().PropertyValue(property::userFunction)->text, "<none>");
    EXPECT_EQ(takeBack(), first);

    Enter(property::text, {"AAA"});
    // The entries go straight into the table. The row ends at "AAA", which the object already has,
    // so the apply gives it nothing new and the undo leads to the first text, not to "BBB".
    for (const char* text : {"BBB", "AAA"})
        Sheet().PageTable(buttonPage.id)->TakeEntry(RowOf(property::text, buttonPage), {text});
    Sheet().Send(D_SHEET_APPLY);
    Settle();
    EXPECT_EQ(takeBack(), first);
}

} // namespace
} // namespace qel::designer

namespace qel::designer {
namespace {

using MinimizedSheet = PropertySheet;

// A notebook that the sheet is given while it is minimized waits for the room that restoring gives back.
TEST_F(MinimizedSheet, ShowsOnlyItsTitleWhenItsObjectChanges)
{
    constexpr QelPropertyDescriptor rows[] = {Row(1, generalPage, "Row", "A row").EditedAs(FieldKind::Spin)};
    // The sheet is minimized before it gets its rows, so the new notebook has to be laid out
    // without room to show in.
    Sheet().Send(S_MINIMIZE);
    Settle();
    ASSERT_TRUE(Sheet().Minimized());
    ExpectCleanScreen();
    Show(recorder, QelPropertyList({rows}));
    ExpectCleanScreen();
    // A notebook placed over the minimized sheet would paint rows across its title; once restored,
    // the two must overlap again.
    EXPECT_FALSE(Sheet().Notebook().ScreenRegion().Overlap(Sheet().ScreenRegion()));

    Sheet().Send(S_RESTORE);
    Settle();
    ExpectCleanScreen();
    EXPECT_TRUE(Sheet().ScreenRegion().Overlap(Sheet().Notebook().ScreenRegion())) << "the rows come back";
    EXPECT_THAT(Tabs(), ElementsAre("General"));
}

} // namespace
} // namespace qel::designer
