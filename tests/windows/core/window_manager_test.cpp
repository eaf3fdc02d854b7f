/*
 * Sends presses, keys, pointer moves and posted events to the window manager and checks who is in
 * front, who has the focus, which windows are still alive and when the program ends. Both suite
 * names stand for one fixture, so they share the same setup. A window takes part only once Show
 * has put it on the screen. The dialog tests queue their steps with InModalLoop first and then
 * call Control, which blocks while the steps run in turn.
 */
#include "windows/core/dialog_window.hpp"
#include "windows/core/help_stub.hpp"
#include "windows/core/probes.hpp"

#include <gtest/gtest-spi.h>

namespace qel::test {
namespace {

using WindowManager = ScreenTest;
using Dialog = ScreenTest;

// The window comes back unshown. The opener becomes its parent without getting it as a child; null
// leaves it without an owner.
SpyWindow* NewTemporary(int left, int top, QelWindowObject* opener = nullptr)
{
    SpyWindow* window = NewWindow(left, top, 80, 60);
    window->SetTemporary(true);
    window->SetParent(opener);
    return window;
}

QelEvent Request(QelEventType type, const char* text)
{
    QelEvent event(type);
    event.text = text;
    return event;
}

TEST_F(WindowManager, APressBringsAWindowToTheFrontAndClosesTemporaryOnes)
{
    SpyWindow* back = NewWindow(0, 0);
    Box* box = AddTo(back, new Box(5, 5));
    Show(back);
    const SpyWindow* front = Show(NewWindow(100, 60));
    const WeakPointer<QelWindow> temporary = Show(NewTemporary(400, 300));

    Click(box);
    EXPECT_EQ(FrontWindow(), back);
    EXPECT_EQ(box->Received(L_BEGIN_SELECT), 1);
    EXPECT_FALSE(temporary || front->Focus());
    ExpectCleanScreen();

    Press(KEY_F6, M_ALT);
    EXPECT_EQ(FrontWindow(), front);
    ExpectCleanScreen();
}

TEST_F(WindowManager, ADroppedDownWindowLeavesItsOwnerActiveAndClosesOnEscape)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* opener = AddTo(window, new Box(5, 5));
    Show(window);
    // A plain window has a border of 2, so the opener, 40 by 20 at (5, 5), starts at (7, 7) on the
    // screen and the list at (7, 27) hangs right below it.
    const WeakPointer<QelWindow> list = Show(NewTemporary(7, 27, opener));
    EXPECT_TRUE(window->Focus());

    Click(opener);
    EXPECT_TRUE(list) << "a press on its opener leaves it open";
    Press(KEY_ESCAPE);
    EXPECT_FALSE(list);
    EXPECT_EQ(window->Received(L_CANCEL), 1);
    EXPECT_EQ(windowManager->focusObject, opener);
    ExpectCleanScreen();

    // The owner is the box, not the window, so deleting the window must take the list along
    // through its child.
    const WeakPointer<QelWindow> orphan = Show(NewTemporary(7, 27, opener));
    DeleteElement(window);
    EXPECT_FALSE(orphan);
    ExpectCleanScreen();
}

TEST_F(WindowManager, ThePointerLeavesOneObjectAndEntersTheNext)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* first = AddTo(window, new Box(0, 0));
    Box* second = AddTo(window, new Box(0, 30));
    Show(window);

    for (const Spot spot : {Spot(first), Spot(second), Spot(600, 400)})
        MoveTo(spot);
    for (const Box* box : {first, second})
        EXPECT_TRUE(box->Received(N_MOUSE_ENTER) == 1 && box->Received(N_MOUSE_LEAVE) == 1);
}

TEST_F(WindowManager, ADropReachesAWindowBehindTheFrontOne)
{
    Box* target = AddTo(Show(NewWindow(0, 0)), new Box(0, 0));
    Box* source = AddTo(Show(NewWindow(300, 0)), new Box(0, 0));
    source->SetCopyDraggable(true);

    Drag(source, target, M_CTRL);
    EXPECT_EQ(target->Received(S_COPY_DROP), 1);
}

TEST_F(WindowManager, AWindowThatIsAddedAgainBecomesActive)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* field = AddTo(AddTo(window, NewWindow(10, 10, 100, 60)), new Box(0, 0));
    windowManager->Subtract(Show(window));
    EXPECT_FALSE(field->Focus() || windowManager->focusObject);

    EXPECT_TRUE(Show(window)->Focus());
    EXPECT_EQ(windowManager->FocusObject(), field);
}

TEST_F(WindowManager, ClosingCanBeRefusedAndTheLastWindowEndsTheProgram)
{
    SpyWindow* window = Show(NewWindow(0, 0));
    SpyWindow* locked = NewWindow(50, 50);
    locked->SetLocked(true);
    Show(locked);
    Press(KEY_F4, M_ALT);
    EXPECT_EQ(windowManager->Count(), 2);
    DeleteElement(locked);

    window->Answer(N_CLOSE, S_ERROR);
    Press(KEY_F3);
    EXPECT_FALSE(ProgramEnded());
    window->hooks.clear();
    Press(KEY_F3);
    EXPECT_TRUE(ProgramEnded());
    ExpectCleanScreen();
}

TEST_F(WindowManager, LeavingAsksTheExitFunctionAndThenTheMainWindow)
{
    SpyWindow* window = Show(NewWindow(0, 0));
    windowManager->SetMainWindow(*window);
    Show(NewWindow(50, 50));

    windowManager->SetExitFunction([](QelDisplay*, QelEventManager*, QelWindowManager*) { return 1; });
    Press(KEY_F3, M_SHIFT);
    EXPECT_EQ(window->Received(N_CLOSE), 0);

    windowManager->SetExitFunction(nullptr);
    window->Answer(N_CLOSE, S_ERROR);
    console.RequestClose();
    Settle();
    EXPECT_EQ(window->Received(N_CLOSE), 1);
    EXPECT_FALSE(ProgramEnded());

    window->hooks.clear();
    Post(QelEvent::About(S_CLOSE, window));
    EXPECT_TRUE(ProgramEnded()) << "though another window is left";
}

TEST_F(WindowManager, AHookMayCloseTheWindowThatItRunsIn)
{
    const SpyWindow* other = Show(NewWindow(300, 0));
    for (const QelEventType trigger : {L_BEGIN_SELECT, N_CURRENT, N_MOUSE_ENTER}) {
        SpyWindow* window = NewWindow(0, 0);
        // Takes the focus when the window is shown, so the box under test becomes current only
        // through the click.
        window->Add(new Box(50, 0));
        Box* box = AddTo(window, new Box(0, 0));
        // Asks for the focus, closes its window and then sends one more close about the box, all
        // from inside the box's own hook. The box thus has to outlast the closing until the hook
        // returns.
        box->hooks[trigger] = [&](const QelEvent&) {
            box->Send(S_SET_FOCUS);
            window->Send(S_CLOSE);
            return windowManager->Event(QelEvent::About(S_CLOSE, box));
        };
        Show(window);
        // Takes the pointer away from where the last round's box was, so the new box is entered
        // afresh.
        MoveTo(other);
        Click(box);
        EXPECT_EQ(windowManager->Count(), 1) << trigger;
        EXPECT_EQ(windowManager->FocusObject(), other);
    }
    ExpectCleanScreen();
}

TEST_F(WindowManager, AHookInATemporaryWindowMayOpenAnother)
{
    Show(NewWindow(300, 0));
    SpyWindow* temporary = NewTemporary(0, 0);
    Box* item = AddTo(temporary, new Box(0, 0));
    SpyWindow* opened = NewWindow(20, 20);
    item->hooks[L_SELECT] = [&](const QelEvent&) { return windowManager->Add(opened), L_SELECT; };
    Show(temporary);

    Press(KEY_ENTER);
    EXPECT_EQ(windowManager->Count(), 2);
    EXPECT_EQ(windowManager->FocusObject(), opened);
    ExpectCleanScreen();
}

TEST_F(WindowManager, AWindowIsNotAskedAgainWhileItsQuestionIsOpen)
{
    Show(NewWindow(300, 0));
    SpyWindow* window = Show(NewWindow(0, 0));
    int questions = 0;
    // The question is a modal dialog run from within N_CLOSE. Closing that dialog makes Control
    // answer S_NO_OBJECT, which the hook turns into 0, a consent.
    window->hooks[N_CLOSE] = [&](const QelEvent&) {
        ++questions;
        return QelDialogWindow(5, 5, 20, 4).Control() == S_NO_OBJECT ? 0 : S_ERROR;
    };

    // The last Alt+F4 asks the window (questions = 1) and opens the dialog. The first step then
    // posts a second close, which must not ask again; the second step closes the dialog, so the
    // window goes and one is left.
    InModalLoop([&] { Post(QelEvent::About(S_CLOSE, window)); });
    InModalLoop([&] { Press(KEY_F4, M_ALT); });
    Press(KEY_F4, M_ALT);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(windowManager->Count(), 1);
}

TEST_F(WindowManager, ClosingByNameSurvivesTheRemovalOfTheNextWindow)
{
    const SpyWindow* kept = Show(NewWindow(300, 0));
    SpyWindow* namesakes[3];
    for (SpyWindow*& window : namesakes)
        (window = Show(NewWindow(0, 0)))->SetStringID("Note");
    // The namesake shown last is in front, so its hook deletes the one next in line while the
    // manager is still closing windows of that name.
    namesakes[2]->hooks[N_CLOSE] = [&](const QelEvent&) { return DeleteElement(namesakes[1]), 0; };

    Post(Request(A_CLOSE_WINDOW, "Note"));
    EXPECT_EQ(windowManager->Count(), 1);
    EXPECT_EQ(FrontWindow(), kept);
}

TEST_F(WindowManager, OpensAStoredWindowOnceAndNothingThatCannotBeRead)
{
    ScratchStorage empty;
    ScratchStorage scratch;
    for (const char* name : {"Good", "Broken"}) {
        QelWindow window(1, 1, 20, 5);
        window.SetStringID(name);
        window.Write(scratch.persistence);
    }
    scratch.SetBytes("~QelWindow~Broken~objectData", "short");
    scratch.storage.MkDir("~QelWindow~Alien", {"Unknown", 9});
    // Standing in a directory other than the top one lets the last check show that opening, or
    // failing to open, leaves the current directory as it was.
    scratch.storage.ChDir("~QelWindow~Good");
    const QelIString directory = scratch.storage.GetCWD();
    scratch.persistence.AddFileSystem(&empty.storage, &scratch.storage);
    const ScopedValue persistence(objectPersistence, &scratch.persistence);

    Show(NewWindow(300, 0));
    for (const char* path : {"QelWindow~Good", "QelWindow~Good", "QelWindow~Broken", "QelWindow~Alien", "X~Y", "Z"})
        Post(Request(A_OPEN_WINDOW, path));
    // The first window and one "Good": the second request for it and the other four paths add
    // nothing.
    EXPECT_EQ(windowManager->Count(), 2);
    EXPECT_STREQ(FrontWindow()->StringID(), "Good");
    EXPECT_EQ(scratch.storage.GetCWD(), directory);
}

TEST_F(WindowManager, HelpComesFromTheWindowOrElseFromTheManager)
{
    struct Help : QelHelpStub {
        void DisplayHelp(const QelIChar* context) override { shown += context; }
        QelIString shown;
    } help;
    // The type is spelled out so that &help, a pointer to the local struct, converts to the base
    // pointer.
    const ScopedValue<QelHelpStub*> system(helpSystem, &help);
    windowManager->SetHelpContext("general,");
    SpyWindow* window = Show(NewWindow(0, 0));

    Press(KEY_F1);
    window->SetHelpContext("window,");
    Press(KEY_F1);
    Post(Request(A_DISPLAY_HELP, "named"));
    // The first F1 finds no context on the window and falls back on the manager's, the second
    // takes the window's own, and the request brings its own name.
    EXPECT_EQ(help.shown, "general,window,named");
}

TEST_F(WindowManager, ABusyProgramStillRepairsDamageAfterAWhile)
{
    Box* box = AddTo(Show(NewWindow(0, 0)), new Box(0, 0, 40, 20));
    box->color = GREEN;
    windowManager->RedisplayRegion();

    QelEvent event;
    // After 800 on the clock the box must not have been drawn yet, after 1600 it must, so the
    // limit lies in between.
    for (const int greenPixels : {0, 1}) {
        console.AdvanceClock(800);
        eventManager->Get(event, Q_NO_DESTROY);
        EXPECT_EQ(CountPixels(box->ScreenRegion(), GREEN) > 0, greenPixels > 0);
    }
}

TEST_F(Dialog, ControlAnswersWhatEndedIt)
{
    const std::pair<QelEventType, QelEventType> endings[] = {
        {S_DLG_OK, S_DLG_OK}, {S_DLG_CANCEL, S_DLG_CANCEL}, {S_EXIT, S_NO_OBJECT}, {S_CLOSE, S_NO_OBJECT}};
    QelDialogWindow dialog(5, 5, 20, 4);
    for (const auto& ending : endings) {
        // The Escape comes first in each round and must not end the dialog, as the answer expected
        // is that of the event after it.
        InModalLoop([&] { Press(KEY_ESCAPE); });
        InModalLoop([&] { Post(QelEvent(ending.first)); });
        EXPECT_EQ(dialog.Control(), ending.second);
        EXPECT_FALSE(dialog.Shown());
    }

    // A destroyable dialog is refused outright: no steps are queued, so entering the loop would
    // fail the test.
    dialog.SetDestroyable(true);
    EXPECT_EQ(dialog.Control(), S_ERROR);
    ExpectCleanScreen();
}

TEST_F(Dialog, OneThatNobodyAnswersFailsItsTestInsteadOfHanging)
{
    // The macro passes only if the call causes one nonfatal failure with this text in its message,
    // which it keeps from failing this test.
    EXPECT_NONFATAL_FAILURE(QelDialogWindow(5, 5, 20, 4).Control(), "a modal loop waits for input");
}

TEST_F(Dialog, NothingBehindItGetsInput)
{
    Box* behind = AddTo(Show(NewWindow(400, 300)), new Box(0, 0));
    QelDialogWindow dialog(5, 5, 20, 4);
    InModalLoop([&] {
        Click(behind);
        Press(KEY_F6, M_ALT);
        Press(KEY_F3, M_SHIFT);
    });
    InModalLoop([&] {
        EXPECT_EQ(FrontWindow(), &dialog);
        Post(QelEvent(S_DLG_YES));
    });

    EXPECT_EQ(dialog.Control(), S_DLG_YES);
    EXPECT_EQ(behind->Received(L_BEGIN_SELECT), 0);
    EXPECT_EQ(console.BeepCount(), 1);
}

// A window in front of the dialog, such as help, must not let those behind the dialog come forward.
TEST_F(Dialog, NothingBehindItComesToTheFront)
{
    SpyWindow* behind = Show(NewWindow(400, 300));
    Box* field = AddTo(behind, new Box(0, 0));
    QelDialogWindow dialog(5, 5, 20, 4);
    InModalLoop([&] { Show(NewWindow(300, 200)); });
    InModalLoop([&] { Press(KEY_F6, M_ALT); });
    InModalLoop([&] { Post(QelEvent::About(S_SET_FOCUS, field)); });
    InModalLoop([&] {
        EXPECT_GT(windowManager->Index(behind), windowManager->Index(&dialog));
        EXPECT_FALSE(field->Focus());
        Post(QelEvent(S_DLG_YES));
    });
    EXPECT_EQ(dialog.Control(), S_DLG_YES);
}

} // namespace
} // namespace qel::test
