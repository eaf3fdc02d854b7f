// The designer's screen: a full repaint, a keystroke, and scrolling a list and a table by a line.

#include "bench/headless_program.hpp"

#include "containers/lists/vt_list.hpp"
#include "containers/table/table.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "host/console/pc_keyboard.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <cstring>
#include <optional>
#include <string>

namespace qel::bench {
namespace {

using With = HeadlessProgram::With;

void ClearFrame(host::Surface& frame)
{
    std::memset(frame.Row(0), 0, frame.Pixels().size());
    benchmark::ClobberMemory();
}

/// A window over the designer's screen, with the focus, that holds the one object.
template <class Object>
Object* ShowAlone(HeadlessProgram& program, Object* object, int width, int height, int left = 2)
{
    auto* window = new QelWindow(left, 2, width, height);
    window->Add(object);
    QelGlobals::windowManager->Add(window);
    program.Settle();
    return object;
}

void FullRepaint(benchmark::State& state)
{
    HeadlessProgram program(With::Designer);
    Ratio ratio(state, 40);
    for (auto _ : state) {
        ratio.Work([&] { program.RepaintAll(); });
        ratio.Yardstick([&] { ClearFrame(program.console.Frame()); });
    }
}
BENCHMARK(FullRepaint)->UseManualTime();

constexpr char typedLetter = 'x';
/// A keystroke repaints the line that it changes, at most a tenth of a full repaint.
constexpr double keystrokeTarget = 0.1;
/// A line break at the top of a text moves, and so repaints, every line shown below it: the whole of a text of 16
/// lines, which is the same in a text of 100 lines as of 128,000.
constexpr double lineBreakTarget = 0.2;

/// Types a key and rubs it out by turns, which keeps the text as it was, against a full repaint.
void TypeAndRubOut(benchmark::State& state, HeadlessProgram& program,
                   int key = host::CharacterKeyCode(typedLetter).value(), double target = keystrokeTarget)
{
    Ratio ratio(state, target);
    bool typed = false;
    for (auto _ : state) {
        ratio.Work([&] { program.Press(typed ? KEY_BACKSPACE : key); });
        typed = !typed;
        ratio.Yardstick([&] { program.RepaintAll(); });
    }
}

void KeystrokeInAField(benchmark::State& state)
{
    HeadlessProgram program(With::Designer);
    auto* field = ShowAlone(program, new QelString(1, 1, 30, QEL_ITEXT("some text"), 40), 40, 4);
    // The field marks its text when it takes the focus; End leaves the caret after it.
    program.Press(KEY_END);
    program.Press(host::CharacterKeyCode(typedLetter).value());
    if (std::strcmp(field->Text(), "some textx") != 0)
        state.SkipWithError("The field does not take the keystroke.");
    program.Press(KEY_BACKSPACE);
    TypeAndRubOut(state, program);
}
BENCHMARK(KeystrokeInAField)->UseManualTime();

/// A key typed at the top of a multi-line text, through to the presented frame: a letter, or the key given.
void KeystrokeInAText(benchmark::State& state, const std::string& contents, bool wordWrap,
                      std::optional<int> key = std::nullopt)
{
    HeadlessProgram program(With::Designer);
    auto* text = new QelText(1, 1, 60, 16, contents.c_str());
    text->SetWordWrap(wordWrap);
    ShowAlone(program, text, 64, 20);
    program.Press(host::CharacterKeyCode(typedLetter).value());
    if (QelIString(View(text->Text()).substr(0, 2)) != typedLetter + contents.substr(0, 1))
        state.SkipWithError("The text does not take the keystroke.");
    program.Press(KEY_BACKSPACE);
    if (key == KEY_ENTER)
        TypeAndRubOut(state, program, *key, lineBreakTarget);
    else if (key)
        TypeAndRubOut(state, program, *key);
    else
        TypeAndRubOut(state, program);
}

std::string Repeated(const std::string& piece, int count)
{
    std::string result;
    result.reserve(piece.size() * count);
    for (int time = 0; time < count; ++time)
        result += piece;
    return result;
}

void KeystrokeAtTheTopOf128000Lines(benchmark::State& state)
{
    KeystrokeInAText(state, Repeated("a line of text\n", 128'000), false);
}
BENCHMARK(KeystrokeAtTheTopOf128000Lines)->UseManualTime();

void LineBreakAtTheTopOf128000Lines(benchmark::State& state)
{
    KeystrokeInAText(state, Repeated("a line of text\n", 128'000), false, KEY_ENTER);
}
BENCHMARK(LineBreakAtTheTopOf128000Lines)->UseManualTime();

void KeystrokeInAParagraphOf64000Words(benchmark::State& state)
{
    KeystrokeInAText(state, Repeated("words ", 64'000), true);
}
BENCHMARK(KeystrokeInAParagraphOf64000Words)->UseManualTime();

void ScrollAListOf20000ByALine(benchmark::State& state)
{
    constexpr int items = 20'000;
    HeadlessProgram program(With::Designer);
    auto* list = new QelVtList(1, 1, 30, 10);
    for (int number = 0; number < items; ++number)
        list->Add(new QelString(0, 0, 0, std::to_string(number).c_str()));
    list->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    ShowAlone(program, list, 40, 14);
    // Down on the bottom line scrolls by one.
    while (list->Current() != list->BottomItem())
        program.Press(KEY_DOWN);

    Ratio ratio(state, 1);
    for (auto _ : state) {
        if (list->Current() == list->Last())
            program.Press(KEY_HOME), program.Press(KEY_END), program.Press(KEY_HOME);
        ratio.Work([&] { program.Press(KEY_DOWN); });
        ratio.Yardstick([&] { program.RepaintAll(); });
    }
}
BENCHMARK(ScrollAListOf20000ByALine)->UseManualTime();

/// Serves records that are their own number, in four columns.
class NumberTable : public QelTable {
public:
    explicit NumberTable(int records) : QelTable(1, 1, 34, 12, 8, 1)
    {
        loadHook = static_cast<RecordHook>(&NumberTable::Load);
        lastRecord = records - 1;
        for (const char* title : {"A", "B"})
            AddField(new QelString(12 * RecordTemplate()->Count(), 0, 12, ""), title);
        Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    }

    int Load(QelTableRecord* row, QelWindowObject* entry)
    {
        const std::string number = std::to_string(currentRecord);
        for (QelWindowObject* field : row->Elements<QelWindowObject>())
            field->SetText(number.c_str());
        return entry ? entry->SetText(number.c_str()) : 0;
    }

    int TopRecord() const { return static_cast<QelTableRecord*>(First())->RecordNumber(); }
};

/// Scrolls both tables by a line at each turn, and starts again from the top where the smaller one ends.
void ScrollATableOfAMillionByALine(benchmark::State& state)
{
    constexpr int few = 200;
    HeadlessProgram program(With::Designer);
    // Side by side, so that neither covers the other.
    auto* large = ShowAlone(program, new NumberTable(1'000'000), 38, 16, 1);
    auto* small = ShowAlone(program, new NumberTable(few), 38, 16, 40);
    const int lastTop = few - small->Count();

    Ratio ratio(state, 2);
    for (auto _ : state) {
        if (small->TopRecord() >= lastTop) {
            small->SetTopRecord(0);
            large->SetTopRecord(0);
            program.Settle();
        }
        ratio.Work([&] {
            large->SetTopRecord(large->TopRecord() + 1);
            program.Settle();
        });
        ratio.Yardstick([&] {
            small->SetTopRecord(small->TopRecord() + 1);
            program.Settle();
        });
    }
}
BENCHMARK(ScrollATableOfAMillionByALine)->UseManualTime();

} // namespace
} // namespace qel::bench
