/*
 * Exercises the single-line field on a simulated screen: keys, pointer, clipboard, conversion,
 * validation, shared data and storage. Open puts the field under test above a second one in a new
 * window and gives it the focus, so that Tab has somewhere to go and data can be shared. Keys go
 * to the field with the focus, and a case then reads the text, the clipboard or the screen. Two
 * cases at the end need no window, as they check how formats and ranges are taken apart.
 */
#include "controls/string/string.hpp"

#include "support/screen_test.hpp"

namespace qel::test {
namespace {

class StringField : public ScreenTest {
protected:
    /// Shows the field, with the focus, above another one.
    void Open(QelString* first)
    {
        auto* window = new QelWindow(2, 2, 40, 6);
        window->Add(field = first);
        window->Add(other = new QelString(1, 3, 20));
        Show(window);
        field->SetFocus(true);
    }

    std::string CopyMark()
    {
        // Emptied first, so that an empty answer means nothing was copied and an earlier copy
        // can't pass for this one.
        windowManager->clipboardText.clear();
        Press(KEY_INSERT, M_CTRL);
        return windowManager->clipboardText;
    }

    QelString* field = nullptr;
    QelString* other = nullptr;
};

TEST_F(StringField, CutsCopiesAndPastes)
{
    Open(new QelString(1, 1, 20, "one two"));
    Press(KEY_HOME);
    Press(KEY_RIGHT, M_CTRL);
    Press(KEY_END, M_SHIFT);
    Press('x', M_CTRL);
    Press(KEY_HOME);
    Press('v', M_CTRL);
    // Cutting "two" leaves "one " with its blank, and pasting at the front gives "twoone ". The
    // cursor then stands after the pasted text, which is why Shift+Left marks the "o" at index 2.
    EXPECT_STREQ(field->Text(), "twoone ");
    EXPECT_TRUE(field->Changed());
    ExpectCleanScreen();

    Press(KEY_LEFT, M_SHIFT);
    Press('c', M_CTRL);
    EXPECT_EQ(windowManager->clipboardText, "o");
    // Ctrl+C has to reach the field as a copy and must not end the program.
    EXPECT_FALSE(ProgramEnded());
}

TEST_F(StringField, APasswordGivesNothingAway)
{
    auto* secret = new QelString(1, 1, 20, "a c");
    secret->SetPassword(true);
    Open(secret);
    EXPECT_EQ(CopyMark(), "***");
    // A step by words goes right to the start. Stopping at the c would reveal where the blank is.
    Press(KEY_LEFT, M_CTRL);
    EXPECT_EQ(field->CursorPosition(), 0);
    EXPECT_STREQ(field->Text(), "a c");
}

TEST_F(StringField, APasteThatDoesNotFitKeepsTheMarkedText)
{
    Open(new QelString(1, 1, 20, "abcde", 5));
    Press(KEY_END);
    Type("f");
    Press(KEY_LEFT, M_SHIFT);
    Press(KEY_LEFT, M_SHIFT);
    windowManager->clipboardText = "123";
    // With "de" marked, three characters stay, and three more would make six where five are
    // allowed. The paste is refused whole, not cut short.
    Press('v', M_CTRL);
    Press(KEY_F2);
    EXPECT_STREQ(field->Text(), "abcde");

    windowManager->clipboardText = "12";
    // Three and two make five, which fits. That "12" replaces "de" shows that the refused paste
    // left the mark in place.
    Press('v', M_CTRL);
    EXPECT_STREQ(field->Text(), "abc12");
}

TEST_F(StringField, ConvertsWhatIsLoadedTypedAndPasted)
{
    auto* name = new QelString(1, 1, 20, "a b");
    name->SetLowerCase(true);
    // Set after lower case, upper case wins: the field ends up with capitals, although
    // SetLowerCase is called once more below.
    name->SetUpperCase(true);
    name->SetVariableName(true);
    Open(name);
    EXPECT_FALSE(field->SetLowerCase(true));

    windowManager->clipboardText = "d e";
    Press(KEY_END);
    Type(" c");
    Press('v', M_CTRL);
    // The loaded "a b" gives "A_B", the typed " c" adds "_C" and the pasted "d e" adds "D_E".
    EXPECT_STREQ(field->Text(), "A_B_CD_E");
}

TEST_F(StringField, ViewOnlyCopiesAndNoMore)
{
    auto* label = new QelString(1, 1, 20, "fixed");
    label->SetViewOnly(true);
    Open(label);
    windowManager->clipboardText = "new";
    Type("x\b");
    Press(KEY_DELETE);
    Press('v', M_CTRL);
    Press('x', M_CTRL);
    // The copy still yields the whole text, so the refused keys have not undone the mark either.
    EXPECT_EQ(CopyMark(), "fixed");
    EXPECT_FALSE(field->Changed());
}

TEST_F(StringField, QueuedDeletesBecomeOneChange)
{
    Open(new QelString(1, 1, 20, "abc"));
    Press(KEY_HOME);
    int updates = 0;
    field->StringData()->Add(&updates, [](void* count, QelNotice) { ++*static_cast<int*>(count); });
    // Put only queues the events, so that Settle meets all five at once. Two more than there are
    // characters, they also run into the empty text.
    for (int press = 0; press < 5; ++press)
        eventManager->Put(QelEvent(L_DELETE));
    Settle();
    EXPECT_STREQ(field->Text(), "");
    EXPECT_EQ(updates, 1);
    // The data would otherwise go on holding the address of a local variable that ends with this
    // function.
    field->StringData()->Subtract(&updates);
}

TEST_F(StringField, ThePointerMarks)
{
    Open(new QelString(1, 1, 20, "one two three"));
    // Gives the point just before the character at that position, from the measured width of the
    // text in front of it, so that the case doesn't depend on the font.
    const auto before = [&](int position) {
        return At(field, 5 + display->TextSize("one two three", position).Width(), 8);
    };
    // Dragging backwards from 7 to 1 marks characters 1 to 6, "ne two". The double click takes the
    // blank after the word as well.
    Drag(before(7), before(1));
    ExpectCleanScreen();
    EXPECT_EQ(CopyMark(), "ne two");
    DoubleClick(before(4));
    EXPECT_EQ(CopyMark(), "two ");
    Click(before(0));
    Press(KEY_DELETE);
    EXPECT_STREQ(field->Text(), "ne two three");
}

TEST_F(StringField, LeavesNoDebrisWhileItScrolls)
{
    // The order matters. W replaces the marked "show", the mark then grows and shrinks, and Home
    // with Ctrl+Right leads to "more". Delete takes its m, Ctrl+Delete the rest of the line and
    // Backspace the blank, which leaves "far" before Tab moves on.
    constexpr std::pair<int, int> keys[] = {
        {KEY_LEFT, M_SHIFT},  {KEY_LEFT, M_CTRL | M_SHIFT}, {'W', 0},           {KEY_HOME, M_SHIFT},
        {KEY_RIGHT, M_SHIFT}, {KEY_END, M_SHIFT},           {KEY_HOME, 0},      {KEY_RIGHT, M_CTRL},
        {KEY_DELETE, 0},      {KEY_DELETE, M_CTRL},         {KEY_BACKSPACE, 0}, {KEY_TAB, 0},
    };
    for (const int justify : {HZ_LEFT, HZ_RIGHT, HZ_CENTER}) {
        auto* narrow = new QelString(1, 1, 10);
        narrow->SetHzJustify(justify);
        Open(narrow);
        Type("far more than the field can show");
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(testing::Message() << "justification " << justify << ", key " << key);
            Press(key, modifiers);
            ExpectCleanScreen();
        }
        EXPECT_STREQ(field->Text(), "far");
    }
}

TEST_F(StringField, TheCaretStaysInTheFieldWhenTheTextScrollsOrTheWindowMoves)
{
    const auto caretInField = [&] {
        // An empty caret area counts as a failure too, as the caret would be hidden while the
        // field has the focus.
        const host::Rect caret = console.CaretArea();
        return !caret.Empty() && field->ScreenRegion().Contains({caret.left, caret.top});
    };
    Open(new QelString(1, 1, 10));
    Type("far more than the field can show");
    EXPECT_TRUE(caretInField());
    QelWindowManager::Center(FrontWindow());
    Settle();
    EXPECT_TRUE(caretInField());
}

TEST_F(StringField, SharedTextFollowsEveryEditAndOutlivesOneField)
{
    Open(new QelString(1, 1, 20));
    other->Send(QelEvent::About(S_SET_DATA, field));
    windowManager->clipboardText = "cd";
    Type("ab");
    Press('v', M_CTRL);
    ExpectCleanScreen();

    // The field is deleted while the button is held down on it, and the release comes over its
    // neighbour. Neither the pending press nor the shared text may depend on the deleted field.
    MoveTo(field);
    PressButton();
    DeleteElement(field);
    MoveTo(other);
    ReleaseButton();
    EXPECT_STREQ(other->Text(), "abcd");
}

struct Refusing : QelString {
    // Marked as changed from the start, so that leaving the field checks the value though nothing
    // was typed.
    Refusing() : QelString(1, 1, 20, "bad") { valueChanged = true; }
    int Validate(bool report) override
    {
        // Counts the calls that ask for a message; silent checks add nothing.
        reports += report;
        return ERROR_OUT_OF_RANGE;
    }
    int reports = 0;
};

TEST_F(StringField, AnInvalidValueHoldsTheFocusOnlyWithinItsWindow)
{
    auto* refusing = new Refusing;
    Open(refusing);
    Press(KEY_TAB);
    EXPECT_TRUE(field->Focus());
    EXPECT_EQ(refusing->reports, 1);

    // Open makes field point to the new one, so the old field is reached through refusing from
    // here on. Another window may take the focus without a second report, but the value stays
    // marked as invalid.
    Open(new QelString(1, 1, 20));
    EXPECT_FALSE(refusing->Focus());
    EXPECT_EQ(refusing->reports, 1);
    EXPECT_TRUE(refusing->Invalid());
    EXPECT_EQ(refusing->Send(S_QUERY_INVALID), S_ERROR);
}

TEST(StringFormats, TheOutputFormatLeadsTheInputFormats)
{
    // The output format comes first and is dropped from the lines after it: "%x\n%d" becomes
    // "%d\n%x\n", with its line break left behind. Whole lines are compared, so "$%d" stays beside
    // "%d".
    constexpr std::pair<const char*, const char*> cases[] = {
        {"%x", "%d\n%x"},   {"%x\n%d", "%d\n%x\n"},       {"%d\n%x", "%d\n%x"},
        {"$%d", "%d\n$%d"}, {"%x\n%d\n%o", "%d\n%x\n%o"},
    };
    QelString field(0, 0, 10);
    field.SetOutputFormat("%d");
    EXPECT_STREQ(field.InputFormat(), "%d");
    for (const auto& [given, expected] : cases) {
        field.SetInputFormat(given);
        EXPECT_STREQ(field.InputFormat(), expected);
    }
}

TEST(StringFormats, SplitsRanges)
{
    std::string bounds;
    // SplitRange answers the next line, or null after the last, and the final line break starts no
    // fifth range. A single value is both bounds, an open side is empty, and the single points in
    // 1.5 and 2.5 part nothing.
    for (const char* line = "1.5...2.5\n7\n5..\n..9\n"; line;) {
        QelIString low;
        QelIString high;
        line = QelString::SplitRange(line, low, high);
        bounds.append("[").append(low).append("|").append(high).append("]");
    }
    EXPECT_EQ(bounds, "[1.5|2.5][7|7][5|][|9]");
}

TEST_F(StringField, ComesBackFromAStorageThoughItsDataShareAName)
{
    QelString original(1, 2, 20, "text", 30);
    original.SetStringID("Field");
    original.SetHzJustify(HZ_CENTER);
    original.SetPassword(true);
    original.SetAllowInvalid(true);
    original.SetInputFormat("%x");
    original.SetOutputFormat("%d");
    original.SetRange("1..9");
    // Both formats take the name of another part of the field, so each of them must be stored in a
    // way that a shared name can't mix up.
    original.InputFormatData()->SetStringID(original.RangeData()->StringID());
    original.OutputFormatData()->SetStringID(original.StringData()->StringID());

    const auto copy = RoundTrip(original);
    EXPECT_STREQ(copy->Text(), "text");
    EXPECT_EQ(copy->StringData()->MaxLength(), 30);
    EXPECT_STREQ(copy->InputFormat(), "%d\n%x");
    EXPECT_STREQ(copy->OutputFormat(), "%d");
    EXPECT_STREQ(copy->Range(), "1..9");
    // Stored again, the formats keep their entries.
    EXPECT_STREQ(copy->InputFormatData()->StringID(), original.InputFormatData()->StringID());
    EXPECT_STREQ(copy->OutputFormatData()->StringID(), original.OutputFormatData()->StringID());
    EXPECT_EQ(copy->HzJustify(), HZ_CENTER);
    EXPECT_TRUE(copy->Password() && copy->AllowInvalid() && copy->AutoClear() && !copy->ViewOnly());
}

} // namespace
} // namespace qel::test
