/*
 * Tests the help tips device with a window of three buttons, of which first and second have tips
 * and status has none. The tests move the pointer, let time pass with Wait, and then look for the
 * yellow box, its region or the text of the help object. In the mode QEL_TIP_HELP_OBJECT that
 * object's text is replaced by the tip for a while, and no box appears.
 */
#include "qel.hpp"
#include "support/application_test.hpp"

namespace qel::test {
namespace {

/// Notes the ticks of timers, none of which is meant for it.
struct TickCounter : QelWindow {
    using QelWindow::QelWindow;

    QelEventType Event(const QelEvent& event) override
    {
        ticks += event.type == N_TIMER ? 1 : 0;
        return QelWindow::Event(event);
    }

    int ticks = 0;
};

struct HelpTips : ApplicationTest {
    void SetUp() override
    {
        ApplicationTest::SetUp();
        tips = ClassCast<QelHelpTips>(eventManager->GetDeviceByName("QelHelpTips"));
        first->SetQuickTip("One line");
        first->SetHelpObjectTip("About the first");
        second->SetQuickTip("Two\nlonger lines");
        for (QelButton* button : {first, second, status})
            window->Add(button);
        Show(window->AddStandardFrame("Tips"));
    }

    // Relies on nothing else on the test's screen being yellow.
    bool BoxShows() const { return CountPixels(display->Bounds(), YELLOW) > 0; }

    QelHelpTips* tips = nullptr;
    TickCounter* window = new TickCounter(2, 2, 50, 6);
    QelButton* first = new QelButton(1, 1, 12, 1, "First");
    QelButton* second = new QelButton(15, 1, 12, 1, "Second");
    // Without a tip of its own, it is where the pointer goes to end one. Later tests also make it
    // the help object.
    QelButton* status = new QelButton(1, 4, 40, 1, "Ready");
};

TEST_F(HelpTips, ATipComesAfterARestAndTheNextOneAtOnce)
{
    MoveTo(first);
    Wait(400);
    // A move within the button starts the rest anew: 400 before it and 400 after it bring nothing,
    // but 150 more, 550 since the move, do.
    MoveTo(At(first, 5, 5));
    Wait(400);
    EXPECT_FALSE(BoxShows());
    Wait(150);
    EXPECT_TRUE(BoxShows());
    EXPECT_EQ(tips->TipRegion().top, At(first, 5, 5).y + 16);

    const int oneLine = tips->TipRegion().Height();
    // There is no Wait here: while one tip shows, the next comes at once. Its two lines make the
    // box taller.
    MoveTo(second);
    EXPECT_GT(tips->TipRegion().Height(), oneLine);
    SaveScreenshot("help_tip");

    MoveTo(status);
    ExpectCleanScreen();
    // After so long without a tip the quick change is over, and first has to wait for its tip
    // again.
    Wait(2000);
    MoveTo(first);
    EXPECT_FALSE(BoxShows());
    MoveTo(status);
    Wait(2000);
    EXPECT_EQ(window->ticks, 0);
}

TEST_F(HelpTips, AKeyAPressOrTheObjectsEndTakesTheTipAway)
{
    // The deletion has to be last, since each round moves to first.
    const std::function<void()> endings[] = {[&] { Press(KEY_TAB); }, [&] { Click(first); },
                                             [&] { DeleteElement(first); }};
    for (const auto& ending : endings) {
        MoveTo(status);
        MoveTo(first);
        Wait(600);
        ASSERT_TRUE(BoxShows());
        ending();
        ExpectCleanScreen();
    }
}

TEST_F(HelpTips, TheBoxStaysOnTheScreen)
{
    window->Send(QelEvent(S_SIZE, 0, window->Region().Moved(display->width - 60, display->height - 140)));
    MoveTo(At(first, 5, 5));
    Wait(600);
    EXPECT_TRUE(tips->TipRegion().Inside(display->Bounds()));
    // The pointer is so near the right edge that the box has to shift left, and it ends at the
    // last column of the screen.
    EXPECT_EQ(tips->TipRegion().right, display->width - 1);
}

TEST_F(HelpTips, TheHelpObjectGetsBackTheTextThatItHadJustBefore)
{
    tips->TipMode(QEL_TIP_HELP_OBJECT);
    eventManager->Event(QelEvent::About(D_HELP_OBJECT, status), E_HELP_TIPS);
    // Written after status became the help object, so the text to give back is "Saved" and not the
    // "Ready" it had at that time.
    status->SetText("Saved");
    for (int round = 0; round < 2; ++round) {
        MoveTo(second);
        MoveTo(first);
        // Long enough for a box to appear, so its absence below is due to the mode.
        Wait(600);
        EXPECT_STREQ(status->Text(), "About the first");
        EXPECT_FALSE(BoxShows());
        MoveTo(second);
        EXPECT_STREQ(status->Text(), "Saved");
    }

    MoveTo(first);
    // Goes while the tip's text is still lent to it. The text kept for it must not end up in
    // second, which takes its place.
    DeleteElement(status);
    tips->HelpObject(second);
    MoveTo({0, 0});
    EXPECT_STREQ(second->Text(), "Second");
}

TEST_F(HelpTips, WhatTheHelpObjectsOwnerWritesDuringATipOutlastsTheTip)
{
    tips->TipMode(QEL_TIP_HELP_OBJECT);
    eventManager->Event(QelEvent::About(D_HELP_OBJECT, status), E_HELP_TIPS);
    second->SetHelpObjectTip("About the second");
    const auto request = [](QelWindowObject* object) {
        eventManager->Event(QelEvent::About(D_HELP_TIP, object), E_HELP_TIPS);
    };
    struct Case {
        const char* lending;
        std::function<void()> lend, giveBack;
    };
    const Case cases[] = {
        {"by the pointer", [&] { MoveTo(first); }, [&] { MoveTo(status); }},
        {"by requests, lent again after the writing", [&] { request(first); },
         [&] {
             // Lends the object again, now from "Moved on", so the end of this tip must bring that
             // back and not "Ready", which stood there before the first request.
             request(second);
             request(nullptr);
         }},
    };
    for (const Case& tried : cases) {
        MoveTo(status);
        status->SetText("Ready");
        tried.lend();
        // The help object shows the tip without any rest of the pointer, unlike the box.
        ASSERT_STREQ(status->Text(), "About the first") << tried.lending;
        status->SetText("Moved on");
        tried.giveBack();
        EXPECT_STREQ(status->Text(), "Moved on") << tried.lending;
    }
}

TEST_F(HelpTips, ADeviceThatIsOffShowsNothing)
{
    eventManager->DeviceState(E_HELP_TIPS, D_OFF);
    MoveTo(first);
    // Far more than the 550 that suffice in the first test, so it is D_OFF that keeps the box
    // away.
    Wait(1000);
    EXPECT_FALSE(BoxShows());
}

} // namespace
} // namespace qel::test
