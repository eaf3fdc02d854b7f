/*
 * Checks the multi-line field by its text, its mark, its scroll bars and the pixels it draws.
 * Prepare builds the field with its bars in a window that the fixture owns, and Open also sets the
 * wrapping and shows it; cases that need other settings first call Prepare and show the window
 * themselves. Edits are held by the field and reach its string data later, for instance when it is
 * left, closed or written, so several cases read the data directly. In the longest case a plain
 * string serves as a model that random edits must agree with.
 */
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"

#include "support/screen_test.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <random>

namespace qel::test {
namespace {

std::string NumberedLines(int count)
{
    std::string text;
    // Each line ends in CR LF, so the field shows one more, empty line at the end: 30 numbered
    // lines make 31.
    for (int line = 0; line < count; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    return text;
}

class MultiLineText : public ScreenTest {
protected:
    /// Shows a field with both scroll bars, in a window that outlives its closing.
    void Open(const std::string& text, bool wordWrap = true, int maxLength = QelStringData::noLimit)
    {
        Prepare(text, maxLength);
        field->SetWordWrap(wordWrap);
        Show(window.get());
    }

    void Prepare(const std::string& text, int maxLength = QelStringData::noLimit)
    {
        field = new QelText(1, 1, 20, 5, text.c_str(), maxLength);
        for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_HORIZONTAL_SCROLL, QEL_VERTICAL_SCROLL})
            field->Add(new QelScrollBar(type));
        window = std::make_unique<QelWindow>(2, 2, 50, 12);
        // Without this, closing would not leave the window to the fixture, whose pointer owns it,
        // and cases go on reading the field after Close.
        window->SetDestroyable(false);
        window->Add(field);
    }

    void Close() { windowManager->Subtract(window.get()); }
    void Resize(int width, int height) { field->Send(QelEvent(S_SIZE, 0, QelRegion::Sized(8, 8, width, height))); }
    int TopLine() const { return field->VerticalScrollBar()->Scroll().current; }

    void TearDown() override
    {
        // A window still shown must leave the window manager before it is deleted, and both steps
        // come before the base class takes down its part.
        if (window && window->Shown())
            Close();
        window.reset();
        ScreenTest::TearDown();
    }

    std::unique_ptr<QelWindow> window;
    QelText* field = nullptr;
};

/// The field as a plain string. It has no idea where lines wrap.
struct StringModel {
    // A line break must come in as CR LF, since Left and Right step over two characters at a
    // break. The cursor then never stands between the two.
    void Insert(const std::string& piece)
    {
        text.insert(cursor, piece);
        cursor += piece.size();
    }

    // In "a\r\nb" with the cursor at 3, the character before it is LF, so Left answers 1. Right
    // answers 3 from there. At either end of the text the cursor's own place comes back, and a
    // deletion removes nothing.
    std::size_t Left() const { return cursor == 0 ? 0 : cursor - (text[cursor - 1] == '\n' ? 2 : 1); }
    std::size_t Right() const { return cursor == text.size() ? cursor : cursor + (text[cursor] == '\r' ? 2 : 1); }

    void Press(int key)
    {
        // Moving and deleting share one step: Left and Backspace look back, the two others ahead.
        // A deletion then removes what lies between the cursor and that place.
        const std::size_t other = key == KEY_LEFT || key == KEY_BACKSPACE ? Left() : Right();
        if (key == KEY_LEFT || key == KEY_RIGHT) {
            cursor = other;
            return;
        }
        const std::size_t from = std::min(cursor, other);
        text.erase(from, std::max(cursor, other) - from);
        cursor = from;
    }

    std::string text;
    std::size_t cursor = 0;
};

TEST_F(MultiLineText, RandomEditsAgreeWithAString)
{
    constexpr const char* typed[] = {"a", " ", "word ", "WWWWWWWWWWW", "\n"};
    constexpr int steps[] = {KEY_LEFT, KEY_RIGHT, KEY_DELETE, KEY_BACKSPACE};
    constexpr int jumps[] = {KEY_UP, KEY_DOWN, KEY_HOME, KEY_END, KEY_PAGE_UP, KEY_PAGE_DOWN};
    // A fixed seed, so that a failing round comes back in the next run.
    std::mt19937 random(1);
    const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

    for (const bool wordWrap : {false, true}) {
        Open("", wordWrap);
        StringModel model;
        const auto agrees = [&] { return model.text == field->Text() && int(model.cursor) == field->CursorPosition(); };
        for (int round = 0; round < 120; ++round) {
            const std::string piece = any(typed);
            Type(piece);
            model.Insert(piece == "\n" ? "\r\n" : piece);
            Press(any(jumps));
            // Where a jump lands depends on the wrapped lines, which the model doesn't know, so it
            // takes over the field's cursor.
            model.cursor = field->CursorPosition();

            const int key = any(steps);
            Press(key);
            // The end of a wrapped line and the start of the next are one index. If nothing has
            // changed yet, the key is pressed again before the model moves. At the start or end of
            // the text the second press does no harm, as the model stays put as well.
            if (wordWrap && agrees()) // it has only passed the place where a line wraps
                Press(key);
            model.Press(key);
            ASSERT_TRUE(agrees()) << "round " << round;
            if (round % 10 == 0)
                ExpectCleanScreen();
        }
        Close();
    }
}

TEST_F(MultiLineText, FiveThousandLinesTakeAKeyAndComeBackWhole)
{
    const std::string text = NumberedLines(5000);
    Open(text);
    Press(KEY_END, M_CTRL);
    Type("x");
    EXPECT_EQ(TopLine(), field->VerticalScrollBar()->Scroll().maximum);
    // There are 5001 lines with the empty last one, and the small field shows just a few of them,
    // so its top line must be close to the end.
    EXPECT_GT(TopLine(), 4990);
    Close();
    EXPECT_EQ(field->StringData()->Text(), text + "x");

    ScratchStorage scratch;
    window->Write(scratch.persistence);
    // The text has 53,891 characters with the x. The write must report this and not store a part.
    EXPECT_EQ(window->Error(), ERROR_FILE_WRITE) << "too long to store";
}

TEST_F(MultiLineText, MarksCutsAndPastes)
{
    Open("one two\nthree");
    Press(KEY_RIGHT, M_CTRL);
    Press(KEY_END, M_SHIFT);
    // One step over the line break marks both CR and LF.
    Press(KEY_RIGHT, M_SHIFT);
    Press(KEY_F2);
    EXPECT_EQ(field->MarkedText(), "two\r\n");
    EXPECT_GT(CountPixels(field->ScreenRegion(), BLUE), 0);
    ExpectCleanScreen();

    Press('x', M_CTRL);
    Press(KEY_HOME, M_CTRL);
    Press('v', M_CTRL);
    EXPECT_STREQ(field->Text(), "two\r\none three");
    EXPECT_TRUE(field->Changed());

    Press(KEY_END, M_SHIFT);
    // Backspace deletes the character before the cursor, not the marked text: just the last e of
    // "three" goes, and the mark goes out.
    Press(KEY_BACKSPACE);
    EXPECT_STREQ(field->Text(), "two\r\none thre");
    EXPECT_EQ(CountPixels(field->ScreenRegion(), BLUE), 0);
}

TEST_F(MultiLineText, ThePointerPlacesTheCursorAndMarks)
{
    Open("one two\nthree four");
    windowManager->clipboardText = "kept";
    Click(At(field, 3, 20));
    // A click marks nothing, so the copy must leave the clipboard as it was.
    Press('c', M_CTRL);
    Press(KEY_DELETE);
    EXPECT_EQ(windowManager->clipboardText, "kept");
    EXPECT_STREQ(field->Text(), "one two\r\nhree four");

    DoubleClick(At(field, 3, 20));
    EXPECT_EQ(field->MarkedText(), "hree ");
    // Both points lie to the right of their line's text and count as its end. The mark thus runs
    // from behind "two", across the break, to the end of the second line.
    Drag(At(field, 120, 20), At(field, 120, 5));
    EXPECT_EQ(field->MarkedText(), "\r\nhree four");
    ExpectCleanScreen();
}

TEST_F(MultiLineText, TheCaretStaysAtTheCursorWhenTheWindowMoves)
{
    const auto caretOnSecondLine = [&] {
        // The second line is empty, so a black pixel at its start can come from nothing but the
        // caret.
        const Point inside = At(field, 2, 20);
        return console.Screen().At(inside.x, inside.y) == BLACK;
    };
    Open("");
    Type("\n");
    EXPECT_TRUE(caretOnSecondLine());
    window->Send(QelEvent(S_SIZE, 0, window->Region().Moved(30, 30)));
    Settle();
    EXPECT_TRUE(caretOnSecondLine());
    Press(KEY_UP);
    EXPECT_FALSE(caretOnSecondLine());
}

TEST_F(MultiLineText, KeepsToItsLimitCountingTheMarkAsFree)
{
    Open("abcd", true, 4);
    windowManager->clipboardText = "x";
    Type("e");
    Press('v', M_CTRL);
    Press(KEY_RIGHT, M_SHIFT);
    // Enter needs two characters for CR LF but the mark frees one: three and two make five, over
    // the limit of four. The refusal keeps the mark, and "z" then fits in its place.
    Press(KEY_ENTER);
    EXPECT_EQ(field->MarkedText(), "a");
    Type("z");
    EXPECT_STREQ(field->Text(), "zbcd");

    // Four characters with bare line feeds. Once the a is gone, writing both breaks as CR LF would
    // make five.
    field->SetText("a\n\nb");
    Press(KEY_DELETE);
    EXPECT_STREQ(field->Text(), "\n\nb") << "CR LF would push the end out";
}

TEST_F(MultiLineText, AViewOnlyFieldOnlyCopiesAndTabMovesOn)
{
    Prepare("fixed");
    field->SetViewOnly(true);
    // With automatic clearing the first key would replace the text if the field took keys.
    field->SetAutoClear(true);
    QelWindowObject* next = window->Add(new QelText(25, 1, 10, 2));
    Show(window.get());

    Type("a\n\b");
    // Cutting from a view-only field still copies, as the clipboard shows below, but removes
    // nothing.
    for (const int key : {'x', 'v'})
        Press(key, M_CTRL);
    Press(KEY_DELETE);
    EXPECT_STREQ(field->Text(), "fixed");
    EXPECT_EQ(windowManager->clipboardText, "fixed");

    Press(KEY_TAB);
    EXPECT_TRUE(next->Focus());
    ExpectCleanScreen();
}

TEST_F(MultiLineText, ScrollsWithTheCursorAndWithItsBars)
{
    Open(std::string(600, 'i') + "\r\n" + NumberedLines(30), false);
    Press(KEY_END);
    const QelScrollStruct across = field->HorizontalScrollBar()->Scroll();
    EXPECT_EQ(across.current, across.maximum);
    // Scrolled fully to the right, the left part must still show letters and not an empty area.
    EXPECT_GT(CountPixels(QelRegion::Sized(At(field, 4, 4).x, At(field, 4, 4).y, 60, 10), BLACK), 0);

    Press(KEY_HOME);
    Press(KEY_PAGE_DOWN);
    // Paging keeps one line of the old page in view, so it moves by one less than what is showing.
    const int page = field->VerticalScrollBar()->Scroll().showing - 1;
    EXPECT_EQ(TopLine(), page);

    const QelScrollBar* bar = field->VerticalScrollBar();
    // Eight pixels above the lower end lies the button that scrolls down by one line. Clicking it
    // must not take the focus from the field.
    Click(At(bar, 8, bar->Region().Height() - 8));
    EXPECT_EQ(TopLine(), page + 1);
    EXPECT_TRUE(field->Focus());
    ExpectCleanScreen();

    Press(KEY_HOME, M_CTRL);
    // Twelve pages are more than enough for these 32 lines. The mark covers the whole text, and
    // the x replaces it.
    for (int count = 0; count < 12; ++count)
        Press(KEY_PAGE_DOWN, M_SHIFT);
    Type("x");
    EXPECT_STREQ(field->Text(), "x");
    EXPECT_EQ(field->VerticalScrollBar()->Scroll().maximum, 0);
    ExpectCleanScreen();
}

TEST_F(MultiLineText, EditsSurviveResizingRewrappingAndCopying)
{
    Open("a text that is long enough to wrap more than once in the field");
    Type("just ");
    Press(KEY_RIGHT, M_SHIFT);
    // Three pixels are narrower than a letter, 300 are wide enough to unwrap much of the text. The
    // two Shift steps move the end of the mark out and back, so the next round finds "a" marked
    // again.
    for (const int width : {3, 24, 300}) {
        Resize(width, 90);
        EXPECT_EQ(field->MarkedText(), "a");
        Press(KEY_RIGHT, M_SHIFT);
        Press(KEY_LEFT, M_SHIFT);
        ExpectCleanScreen();
    }
    Type("one");
    EXPECT_TRUE(View(QelText(*field).Text()).starts_with("just one text"));
    field->SetWordWrap(false);
    // Read from the data itself, so the edits must have reached it and not just the field.
    EXPECT_TRUE(View(field->StringData()->Text()).starts_with("just one text"));

    Close();
    field->SetCursorLineColumn(1, 1);
    field->Send(L_DELETE);
    EXPECT_EQ(field->CursorPosition(), 0);
}

TEST_F(MultiLineText, FieldsShareTheirData)
{
    Prepare("");
    auto* twin = new QelText(25, 1, 10, 2);
    window->Add(twin);
    Show(window.get());
    twin->Send(QelEvent::About(S_SET_DATA, field));

    Type("shared");
    // The notice also comes back to the field that made the edit, which must keep its cursor
    // behind the six letters.
    field->StringData()->NotifyChange();
    EXPECT_STREQ(twin->Text(), "shared");
    EXPECT_EQ(field->CursorPosition(), 6);
    ExpectCleanScreen();
}

// Whichever field the user types in, the shared data holds what both show once the field is left.
TEST_F(MultiLineText, EditsReachTheSharedDataWhenTheFieldIsLeft)
{
    Prepare("");
    auto* data = new QelStringData(QEL_ITEXT("base"));
    field->SetStringData(data);
    auto* line = new QelString(25, 1, 15, data);
    window->Add(line);
    Show(window.get());

    Click(field);
    Press(KEY_END);
    Type("1");
    Click(line);
    // Clicking the other field has taken the focus away, and that alone has to bring the typed 1
    // into the data. Otherwise the 2 would go behind "base" and one of the two edits would be
    // lost.
    EXPECT_STREQ(data->Text(), "base1");
    Press(KEY_END);
    Type("2");
    Click(field);
    EXPECT_STREQ(data->Text(), "base12");
    EXPECT_STREQ(field->Text(), "base12");
    EXPECT_STREQ(line->Text(), "base12");
    ExpectCleanScreen();
}

TEST_F(MultiLineText, ComesBackFromAStorageWithItsEdits)
{
    Prepare("stored", 50);
    field->SetHzJustify(HZ_CENTER);
    field->SetInvalid(true);
    field->SetWordWrap(false);
    Show(window.get());
    // This line break is not yet in the string data when the window is written, and writing must
    // include it.
    Press(KEY_ENTER);

    // Reading creates the objects in the window by class, so the table names the field and its
    // scroll bars and ends with ID_END.
    constexpr QelObjectConstructorEntry classes[] = {
        {ID_SCROLL_BAR, QelScrollBar::className, QelScrollBar::Read},
        {ID_TEXT, QelText::className, QelText::Read},
        {ID_END, nullptr, nullptr},
    };
    ScratchStorage scratch;
    QelObjectPersistence persistence(&scratch.storage, nullptr, classes);
    window->Write(persistence);
    QelWindow copy(window->StringID(), persistence);

    auto* read = copy.GetAs<QelText>(field->StringID());
    ASSERT_TRUE(read);
    EXPECT_STREQ(read->Text(), "\r\nstored");
    EXPECT_EQ(read->StringData()->MaxLength(), 50);
    EXPECT_EQ(read->HzJustify(), HZ_CENTER);
    EXPECT_TRUE(read->Invalid() && !read->WordWrap() && !read->ViewOnly() && read->VerticalScrollBar());
}

} // namespace
} // namespace qel::test
