/*
 * Runs a program inside the test process and plays its user. An action puts input into the
 * console's script and calls Settle, which turns the main loop until script and queue are empty. A
 * modal loop runs within Settle's call to the window manager; when the script is dry the console
 * calls RunModalStep, whose step queues more input for that loop to read. UseAtRandom takes the
 * same route with a step that is there for as long as it runs. The screen checks compare the frame
 * with a fresh repaint.
 */
#include "support/screen_test.hpp"

#include "foundation/data/data_manager.hpp"
#include "foundation/i18n/i18n.hpp"
#include "foundation/i18n/static_release.hpp"
#include "host/console/pc_keyboard.hpp"
#include "platform/devices/cursor.hpp"
#include "platform/devices/keyboard.hpp"
#include "platform/devices/mouse.hpp"
#include "platform/display/screen_display.hpp"
#include "support/random_user.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace qel::test {
namespace {

/// More events than any one action causes, unless the program keeps itself busy for ever.
constexpr int maxEvents = 1'000'000;
/// How often a modal loop is told to end before the test is abandoned.
constexpr int maxExitRequests = 10;
/// More gestures than it takes to leave any dialog by chance.
constexpr int maxGesturesToLeave = 5000;
/// A colour that nothing is painted in.
constexpr host::ColorIndex unpainted = 251;

// Takes the pointer by reference, so that the global itself becomes null and a second call does
// nothing.
template <class Class>
void Release(Class*& global)
{
    delete global;
    global = nullptr;
}

int HostKeyCode(int key, int modifiers)
{
    // Only 1 to 0xFF count as characters to translate; other codes pass as they are. With Alt and
    // Ctrl together, Alt decides the code.
    if (key <= 0 || key > 0xFF)
        return key;
    if (modifiers & M_ALT)
        return host::AltKeyCode(key).value();
    return (modifiers & M_CTRL ? host::CtrlKeyCode(key) : host::CharacterKeyCode(key)).value();
}

bool QueueIsEmpty()
{
    QelEvent next;
    // Only looks: the event must stay in the queue for the main loop to handle.
    QelGlobals::eventManager->Get(next, Q_NO_DESTROY | Q_NO_POLL);
    return next.type == S_NO_EVENT;
}

void SaveIfAsked(const host::Surface& surface, const std::string& name)
{
    if (const char* directory = std::getenv("ORVO_SCREENSHOTS")) {
        EXPECT_TRUE(host::SavePicture(surface, (std::string(directory) + '/' + name + ".ppm").c_str()));
    }
}

/// The outline of a move is laid over the screen, and no repaint draws it.
bool OutlineShown()
{
    const QelWindowManager& manager = *QelGlobals::windowManager;
    return (manager.eventObject && manager.eventObject->MoveSizeMode() != 0) ||
           (manager.captureObject && manager.captureObject->MoveSizeMode() != 0);
}

} // namespace

// The middle counts from the object's top left corner: one 80 wide whose left edge is at 100 gives
// x = 140. The object must not be null.
ScreenTest::Spot::Spot(const QelWindowObject* object)
    : Point(At(object, object->OwnArea().Width() / 2, object->OwnArea().Height() / 2))
{}

ScreenTest::ScreenTest()
{
    // Settle keeps its own loop awake, so this hook is reached from modal loops.
    console.OnIdle([this] { RunModalStep(); });
}

ScreenTest::~ScreenTest() = default;

void ScreenTest::SetUp()
{
    // Called here and not in the constructor, where a virtual call would not reach a derived
    // fixture's override.
    StartProgram();
}

void ScreenTest::TearDown()
{
    EXPECT_TRUE(modalSteps.empty()) << "no modal loop came for " << modalSteps.size() << " of the steps";
    EndProgram();
}

void ScreenTest::StartProgram()
{
    // Cleared because a fixture may start the program more than once in a test.
    programEnded = false;
    dataManager = new QelDataManager;
    I18nInitialize("en_US");
    const char* const words[] = {"test", videoMode};
    // The display reads its mode as from a command line, where the first word is the program's
    // name. Without a mode it gets no words at all.
    coordinateConverter = display = new QelScreenDisplay(videoMode ? 2 : 0, videoMode ? words : nullptr);
    eventManager = new QelEventManager;
    eventManager->Add(new QelKeyboard);
    eventManager->Add(new QelMouse);
    eventManager->Add(new QelCursor);
    windowManager = new QelWindowManager;
}

void ScreenTest::EndProgram()
{
    // Takes the managers down in the reverse of the order in which StartProgram made them.
    Release(windowManager);
    Release(eventManager);
    ReleaseStatics(true);
    Release(dataManager);
    // This is the display under another name, so it is only cleared; deleting both would free one
    // object twice.
    coordinateConverter = nullptr;
    Release(display);
}

void ScreenTest::Type(std::string_view text)
{
    console.Type(text);
    Settle();
}

void ScreenTest::Press(int key, int modifiers)
{
    console.PressKey(HostKeyCode(key, modifiers), modifiers);
    if (modifiers != 0)
        console.HoldModifiers(0);
    Settle();
}

void ScreenTest::TapAlt()
{
    console.HoldModifiers(M_ALT);
    console.HoldModifiers(0);
    Settle();
}

ScreenTest::Point ScreenTest::At(const QelWindowObject* object, int x, int y)
{
    const QelRegion place = object->ScreenRegion();
    return {place.left + x, place.top + y};
}

void ScreenTest::ForgetLastPress()
{
    // The first press of a test has nothing to join and costs no time. Later ones wait one
    // millisecond more than the double click rate.
    if (pressedBefore)
        console.Pause(QelMouse::DoubleClickRate() + 1);
    pressedBefore = true;
}

void ScreenTest::Click(Spot spot, int modifiers)
{
    ForgetLastPress();
    console.HoldModifiers(modifiers);
    console.Click(spot);
    console.HoldModifiers(0);
    Settle();
}

void ScreenTest::RightClick(Spot spot)
{
    console.Click(spot, host::Button::Right);
    Settle();
}

void ScreenTest::DoubleClick(Spot spot)
{
    ForgetLastPress();
    console.Click(spot);
    console.Click(spot);
    Settle();
}

void ScreenTest::Drag(Spot from, Spot to, int modifiers)
{
    ForgetLastPress();
    console.MoveTo(from);
    console.Press();
    // Like a hand, it first moves a little, so that a drag begins while the pointer is still on the object.
    constexpr int nudge = 4;
    // From 10,10 to 100,12 the pointer passes 14,12 and then 55,11 before it arrives.
    console.MoveTo(
        {from.x + std::clamp(to.x - from.x, -nudge, nudge), from.y + std::clamp(to.y - from.y, -nudge, nudge)});
    console.MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    console.MoveTo(to);
    console.HoldModifiers(modifiers);
    console.Release();
    console.HoldModifiers(0);
    Settle();
}

void ScreenTest::MoveTo(Spot spot)
{
    console.MoveTo(spot);
    Settle();
}

void ScreenTest::PressButton(host::Button button)
{
    // Noted without a wait, so that a click after this press keeps its distance.
    pressedBefore = true;
    console.Press(button);
    Settle();
}

void ScreenTest::ReleaseButton(host::Button button)
{
    console.Release(button);
    Settle();
}

void ScreenTest::Wait(int milliseconds)
{
    console.Pause(milliseconds);
    Settle();
}

void ScreenTest::Post(const QelEvent& event)
{
    eventManager->Put(event, Q_END);
    Settle();
}

void ScreenTest::Settle()
{
    // A step runs inside a modal loop that is already reading events. Its actions only fill the
    // script, and that loop plays them once the step has returned.
    if (inModalStep)
        return;

    QelEvent event;
    for (int count = 0; count < maxEvents; ++count) {
        // This loop never sleeps on a script that has run dry, so whatever does is a modal one.
        if (console.ScriptDone())
            eventManager->StayAwake();
        eventManager->Get(event);
        // Asked before the event, which may close the last window. S_NO_OBJECT from a program that
        // had no window is no end.
        const bool hadWindow = windowManager->First() != nullptr;
        const QelEventType answer = windowManager->Event(event);
        programEnded = programEnded || answer == S_EXIT || (answer == S_NO_OBJECT && hadWindow);

        // Handling even an empty event may queue new ones, so the queue is looked at again before
        // the program counts as at rest.
        if (event.type == S_NO_EVENT && console.ScriptDone() && QueueIsEmpty()) {
            eventManager->StayAwake();
            console.Present();
            return;
        }
    }
    FAIL() << "the program does not come to rest";
}

void ScreenTest::RunModalStep()
{
    std::function<void()> step = standingStep;
    if (!modalSteps.empty()) {
        // Taken out of the queue before it runs, so the step may add further steps.
        step = std::move(modalSteps.front());
        modalSteps.pop_front();
    }
    if (step) {
        // Makes Settle return at once while the step runs, and is put back even if the step
        // throws.
        const ScopedValue stepping(inModalStep, true);
        step();
        return;
    }

    // Reports once, then asks the loop to end at each idle round. Ten requests go out, and the
    // eleventh round throws. The count runs on through the test's later loops.
    if (roundsWithoutStep++ == 0) {
        const QelIChar* title = FrontWindow() ? FrontWindow()->Text() : nullptr;
        ADD_FAILURE() << "a modal loop waits for input, and no step is left; in front is \"" << View(title) << '"';
    }
    if (roundsWithoutStep > maxExitRequests)
        throw std::runtime_error("the modal loop does not end");
    eventManager->Put(QelEvent(S_EXIT));
}

void ScreenTest::UseAtRandom(unsigned seed, int gestures, const std::function<void(bool modal)>& supervise)
{
    constexpr int gesturesPerCheck = 20;
    const bool tracing = std::getenv("ORVO_RANDOM_TRACE") != nullptr;
    const char* shotsFrom = std::getenv("ORVO_RANDOM_SHOTS_FROM");
    RandomUser user(console, seed);
    int made = 0;

    // Serves both the loop below and, as the standing step, any modal loop that a gesture opens.
    // Both count in `made`, so time spent in dialogs uses up gestures too.
    const auto act = [&] {
        // Without tracing the screen is checked before gestures 1, 21, 41 and so on. It is skipped
        // where a repaint would rightly differ: with a repair pending, or an outline or help tip
        // on the screen.
        if ((tracing || made % gesturesPerCheck == 0) && !HasFailure() && !windowManager->AwaitsRepair() &&
            !OutlineShown() && !user.JustWaited()) {
            SCOPED_TRACE("after gesture " + std::to_string(made));
            ExpectCleanScreen();
        }
        if (made > gestures + maxGesturesToLeave)
            throw std::runtime_error("the modal loop does not end");
        supervise(inModalStep);
        const std::string gesture = user.Act();
        ++made;
        if (tracing)
            std::cerr << made << ": " << gesture << '\n';
        Settle();
        if (shotsFrom && made >= std::atoi(shotsFrom))
            SaveScreenshot("gesture-" + std::to_string(made));
    };

    // The step refers to this function's locals, so it must be gone before they are.
    const ScopedValue acting(standingStep, std::function<void()>(act));
    while (made < gestures && !HasFailure())
        act();
    std::cout << "seed " << seed << ": " << made << " gestures\n";
}

int ScreenTest::CountPixels(const QelRegion& area, int color) const
{
    QelRegion part;
    area.Intersect(display->Bounds(), part);
    int count = 0;
    // Both ends of a region belong to it: 10 to 12 is three columns.
    for (int y = part.top; y <= part.bottom; ++y) {
        for (int x = part.left; x <= part.right; ++x)
            count += PixelAt({x, y}) == color ? 1 : 0;
    }
    return count;
}

void ScreenTest::ExpectCleanScreen()
{
    Settle();
    host::Surface& frame = console.Frame();
    // A copy, since the repaint below goes into the frame itself.
    const host::Surface shown = frame;
    // Without this, a spot that no object paints would keep its old pixels and pass as clean.
    std::fill_n(frame.Row(0), frame.Pixels().size(), unpainted);
    windowManager->RedisplayRegion({}, Repair::Now);
    if (shown.Pixels() == frame.Pixels())
        return;

    SaveIfAsked(shown, "debris");
    SaveIfAsked(frame, "repainted");
    // Starts inside out, so that the first wrong pixel sets every side. Wrong pixels at 5,3 and
    // 2,7 give 2,3 to 5,7; rows come in rising order, so the bottom is simply the latest.
    QelRegion wrong{frame.Width(), frame.Height(), -1, -1};
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (shown.At(x, y) != frame.At(x, y))
                wrong = {std::min(wrong.left, x), std::min(wrong.top, y), std::max(wrong.right, x), y};
        }
    }
    ADD_FAILURE() << "the screen differs from a full repaint between " << wrong.left << ',' << wrong.top << " and "
                  << wrong.right << ',' << wrong.bottom << ", where that leaves " << CountPixels(wrong, unpainted)
                  << " pixels unpainted";
}

void ScreenTest::SaveScreenshot(const std::string& name)
{
    Settle();
    // Needed although Settle presents too, because within a modal step Settle returns before it
    // gets there.
    console.Present();
    SaveIfAsked(console.Screen(), name);
}

} // namespace qel::test
