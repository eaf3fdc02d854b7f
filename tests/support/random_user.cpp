/*
 * Draws gestures from a seeded generator and writes them into a headless console's script, which
 * the program then reads as its input. Act picks a gesture by weight; the gesture takes its spot
 * from the objects that are visible at that moment, queues its keys and mouse moves, and returns a
 * text that tells what it did. The spots fit the screen only if the program has worked through one
 * gesture before the next is drawn. Two helpers read the seeds and the number of gestures from the
 * environment.
 */
#include "support/random_user.hpp"

#include "host/console/pc_keyboard.hpp"
#include "platform/devices/mouse.hpp"
#include "platform/display/display.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace qel::test {
namespace {

// Each entry has the same chance, so a key listed twice comes twice as often: Enter is 2 of 36.
constexpr int keys[] = {KEY_ENTER,     KEY_ENTER,     KEY_TAB,       KEY_TAB,    KEY_ESCAPE, KEY_SPACE,
                        KEY_BACKSPACE, KEY_DELETE,    KEY_INSERT,    KEY_UP,     KEY_UP,     KEY_DOWN,
                        KEY_DOWN,      KEY_LEFT,      KEY_RIGHT,     KEY_HOME,   KEY_END,    KEY_F1,
                        KEY_F2,        KEY_F3,        KEY_F4,        KEY_F5,     KEY_F6,     KEY_F7,
                        KEY_F8,        KEY_F9,        KEY_F10,       KEY_F11,    KEY_F12,    KEY_PAGE_UP,
                        KEY_PAD_PLUS,  KEY_PAD_MINUS, KEY_PAGE_DOWN, KEY_CTRL_X, KEY_CTRL_C, KEY_CTRL_V};

// Beside plain text there are a number beyond 32 bits, a range, a time, printf directives and a
// character beyond ASCII. A new entry must keep the header's promise that no "/" is typed.
constexpr const char* words[] = {"a",
                                 "b",
                                 "e",
                                 "n",
                                 "o",
                                 "y",
                                 "0",
                                 "7",
                                 "-1",
                                 "42",
                                 "3.5",
                                 "300",
                                 "99999999999",
                                 "1..10",
                                 "12:30",
                                 "Main",
                                 "two words",
                                 "&File",
                                 "é",
                                 "%s%n",
                                 "*",
                                 "~",
                                 "..",
                                 "<none>",
                                 "a rather long line of text, which few fields are wide enough to show in one piece"};

std::string Describe(host::Point spot)
{
    return std::to_string(spot.x) + ',' + std::to_string(spot.y);
}

std::string Describe(int modifiers)
{
    return std::string(modifiers & M_SHIFT ? "Shift+" : "") + (modifiers & M_CTRL ? "Ctrl+" : "") +
           (modifiers & M_ALT ? "Alt+" : "");
}

// Adds the object, then what shows of its members. The clip shrinks at each level, so a member
// outside its window's visible part is left out, and a hidden object takes its members with it.
// Windows that lie in front are not considered.
void GatherVisible(QelWindowObject& object, const QelRegion& clip, std::vector<QelWindowObject*>& found)
{
    QelRegion part;
    if (!object.Shown() || !object.Visible() || !object.ScreenRegion().Intersect(clip, part))
        return;
    found.push_back(&object);
    if (auto* window = ClassCast<QelWindow>(&object)) {
        for (QelWindowObject* member : window->supportList)
            GatherVisible(*member, part, found);
        for (QelWindowObject* member : *window)
            GatherVisible(*member, part, found);
    }
}

} // namespace

std::string RandomUser::Act()
{
    static constexpr struct {
        int weight;
        std::string (RandomUser::*make)();
    } gestures[] = {
        {60, &RandomUser::StrikeKey},   {14, &RandomUser::StrikeShortcut},
        {20, &RandomUser::TypeWord},    {55, &RandomUser::Click},
        {12, &RandomUser::DoubleClick}, {24, &RandomUser::Drag},
        {8, &RandomUser::Hover},        {6, &RandomUser::Wait},
        {1, &RandomUser::LeaveProgram},
    };
    waited = false;
    // The weights add up to 200, the limit of the draw, so one gesture is sure to be chosen: 0 to
    // 59 strikes a key, 60 to 73 a shortcut, and only 199 leaves the program. A changed weight
    // needs a changed limit.
    int draw = Below(200);
    for (const auto& gesture : gestures) {
        if ((draw -= gesture.weight) < 0)
            return (this->*gesture.make)();
    }
    return {};
}

int RandomUser::AnyModifiers()
{
    static constexpr int held[] = {M_SHIFT, M_SHIFT, M_CTRL, M_CTRL, M_ALT, M_SHIFT | M_CTRL};
    return OneIn(4) ? OneOf(held) : 0;
}

QelWindowObject* RandomUser::AnyObject()
{
    QelWindowManager& manager = *QelGlobals::windowManager;
    QelWindowObject* window = manager.First();
    if (window && OneIn(4)) {
        // Takes 0 to Count() - 1 steps, so it ends on the last window at the latest. The window
        // found above also keeps the limit over zero, which Below divides by.
        for (int behind = Below(manager.Count()); behind > 0; --behind)
            window = window->Next();
    }
    std::vector<QelWindowObject*> objects;
    if (window)
        GatherVisible(*window, QelGlobals::display->Bounds(), objects);
    return objects.empty() ? nullptr : OneOf(objects);
}

/// Edges are favoured, since that is where the grips and the arrows are.
int RandomUser::Along(int first, int last)
{
    constexpr int edge = 8;
    // An area from 100 to 300 gives 100 to 107 or 293 to 300 here. One narrower than the edge can
    // be overshot: 100 to 102 may give 107.
    if (OneIn(4))
        return OneIn(2) ? first + Below(edge) : last - Below(edge);
    return first + Below(last - first + 1);
}

host::Point RandomUser::AnySpot()
{
    const QelRegion screen = QelGlobals::display->Bounds();
    QelRegion area = screen;
    // One spot in twenty ignores the objects. The whole screen also serves when nothing is
    // visible.
    if (const QelWindowObject* object = OneIn(20) ? nullptr : AnyObject())
        object->ScreenRegion().Intersect(screen, area);
    // Braces fix the order of the two draws, x before y, which a seed needs to give the same spot
    // again.
    return {Along(area.left, area.right), Along(area.top, area.bottom)};
}

std::string RandomUser::StrikeKey()
{
    const int key = OneOf(keys);
    // The clipboard keys already mean Ctrl, so they get that modifier and no other.
    const int modifiers = key == KEY_CTRL_X || key == KEY_CTRL_C || key == KEY_CTRL_V ? int{M_CTRL} : AnyModifiers();
    console.PressKey(key, modifiers);
    console.HoldModifiers(0);
    return Describe(modifiers) + "key " + std::to_string(key);
}

std::string RandomUser::StrikeShortcut()
{
    const char letter = static_cast<char>('a' + Below(26));
    const int modifiers = OneIn(3) ? M_CTRL : M_ALT;
    // One time in five the modifier goes down and up with no letter between, as when Alt is tapped
    // to reach a menu.
    const bool alone = OneIn(5);
    console.HoldModifiers(modifiers);
    if (!alone)
        console.PressKey(*(modifiers == M_ALT ? host::AltKeyCode(letter) : host::CtrlKeyCode(letter)), modifiers);
    console.HoldModifiers(0);
    return Describe(modifiers) + (alone ? ' ' : letter);
}

std::string RandomUser::TypeWord()
{
    const char* word = OneOf(words);
    console.Type(word);
    return std::string("type ") + word;
}

std::string RandomUser::Click()
{
    const host::Point spot = AnySpot();
    const int modifiers = AnyModifiers();
    const bool right = OneIn(10);
    // Three clicks in four wait one millisecond longer than the double click rate; the others may
    // join an earlier click.
    console.Pause(OneIn(4) ? 0 : QelMouse::DoubleClickRate() + 1);
    console.HoldModifiers(modifiers);
    console.Click(spot, right ? host::Button::Right : host::Button::Left);
    console.HoldModifiers(0);
    return Describe(modifiers) + (right ? "right click " : "click ") + Describe(spot);
}

std::string RandomUser::DoubleClick()
{
    const host::Point spot = AnySpot();
    console.Click(spot);
    console.Click(spot);
    return "double click " + Describe(spot);
}

std::string RandomUser::Drag()
{
    constexpr int reach = 120;
    const host::Point from = AnySpot();
    // Half of the drags stay near their start: from x = 200 they end between 80 and 319. The end
    // may lie off the screen.
    const host::Point to =
        OneIn(2) ? AnySpot() : host::Point{from.x + Below(2 * reach) - reach, from.y + Below(2 * reach) - reach};
    const int modifiers = AnyModifiers();
    std::string story = Describe(modifiers) + "drag " + Describe(from) + " to " + Describe(to);

    console.MoveTo(from);
    console.Press();
    // An eighth of the way first, so a drag from 100 to 180 passes 110 and may rest there with the
    // button down.
    console.MoveTo({from.x + (to.x - from.x) / 8, from.y + (to.y - from.y) / 8});
    console.Pause(OneIn(4) ? Below(600) : 0);
    // StrikeKey ends by releasing all modifiers, so it has to come before those for the drop are
    // held.
    if (OneIn(10))
        story += ", meanwhile " + StrikeKey();
    console.MoveTo(to);
    console.HoldModifiers(modifiers);
    console.Release();
    console.HoldModifiers(0);
    return story;
}

std::string RandomUser::Hover()
{
    const host::Point spot = AnySpot();
    console.MoveTo(spot);
    return "point at " + Describe(spot);
}

std::string RandomUser::Wait()
{
    const int duration = Below(2500);
    console.Pause(duration);
    waited = true;
    return "wait " + std::to_string(duration);
}

std::string RandomUser::LeaveProgram()
{
    if (OneIn(4)) {
        console.RequestClose();
        return "close the host's window";
    }
    const host::Point spot = AnySpot();
    console.MoveTo(spot);
    console.Press();
    console.LoseFocus();
    return "press at " + Describe(spot) + " and turn to another program";
}

std::vector<unsigned> RandomSeeds(std::vector<unsigned> usual)
{
    const char* range = std::getenv("ORVO_RANDOM_SEEDS");
    unsigned first = 0;
    unsigned last = 0;
    // "5-8" gives 5, 6, 7 and 8. A single number or a range that runs backwards leaves the usual
    // seeds.
    if (!range || std::sscanf(range, "%u-%u", &first, &last) != 2 || last < first)
        return usual;
    std::vector<unsigned> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

int RandomGestures(int usual)
{
    const char* count = std::getenv("ORVO_RANDOM_GESTURES");
    int gestures = 0;
    // Zero, a negative number or a text without a leading number leaves the usual count.
    return count && std::sscanf(count, "%d", &gestures) == 1 && gestures > 0 ? gestures : usual;
}

} // namespace qel::test
