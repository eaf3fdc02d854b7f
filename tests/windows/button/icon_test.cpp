/*
 * Checks how icons size themselves, share or copy their picture, and come back from storage, and
 * what a minimize icon asks of its window. Tests of ordinary icons fill one window through
 * AddIcon, which gives each a built-in picture by number. Comparing picture pointers then tells a
 * shared picture from a copy. The last test uses a window that only notes the requests it gets.
 */
#include "windows/button/icon.hpp"

#include "support/screen_test.hpp"

#include <gmock/gmock.h>

namespace qel {
namespace {

class IconTest : public test::ScreenTest {
protected:
    QelIcon* AddIcon(const char* text, QelNumberID number)
    {
        auto* icon = new QelIcon(1 + 14 * (window->Count() % 5), 1 + 3 * (window->Count() / 5), text);
        icon->SetSystemIcon(number);
        window->Add(icon);
        return icon;
    }

    QelWindow* window = new QelWindow(1, 1, 74, 10);
};

TEST_F(IconTest, SizesItselfAndShowsAllOfItsPicture)
{
    QelIcon* bare = AddIcon(nullptr, QEL_APPLICATION_ICON);
    AddIcon("Information", QEL_ASTERISK_ICON)->SetBordered(true);
    AddIcon("Warning", QEL_EXCLAMATION_ICON);
    QelIcon* stop = AddIcon("Stop", QEL_HAND_ICON);
    AddIcon("Question", QEL_QUESTION_ICON);
    AddIcon("Left", QEL_HAND_ICON)->SetHzJustify(HZ_LEFT);
    AddIcon("Right", QEL_HAND_ICON)->SetHzJustify(HZ_RIGHT);
    AddIcon("Top", QEL_HAND_ICON)->SetVtJustify(VT_TOP);
    AddIcon("Bottom", QEL_HAND_ICON)->SetVtJustify(VT_BOTTOM);
    Show(window);
    Click(stop);
    SaveScreenshot("icons");

    EXPECT_EQ(bare->OwnArea(), QelRegion::Sized(0, 0, 36, 38));
    // A number that stands for no built-in icon changes nothing, and the answer is the picture
    // that the icon already has.
    EXPECT_EQ(stop->SetSystemIcon(9), QelIcon::SystemIcon(QEL_HAND_ICON));
    const auto red = std::ranges::count(stop->IconData()->Icon().Pixels(), RED);
    // Five icons show the hand: Stop, Left, Right, Top and Bottom. If a text or an edge hid part
    // of one, red pixels would be missing.
    EXPECT_EQ(CountPixels(window->ScreenRegion(), RED), 5 * red);
    ExpectCleanScreen();
}

TEST_F(IconTest, SharesOrCopiesAnothersPictureButNeverChangesABuiltInOne)
{
    QelIcon* source = AddIcon("Stop", QEL_HAND_ICON);
    QelIcon* target = AddIcon("Ask", QEL_QUESTION_ICON);
    source->SetCopyDraggable(true);
    target->SetAcceptDrop(true);
    Show(window);

    // The copied pixels must go into a picture of the target's own, since the built-in one serves
    // other icons as well.
    target->Send(QelEvent::About(S_COPY_DATA, source));
    EXPECT_THAT(target->IconData()->Icon().Pixels(), testing::Contains(RED));
    EXPECT_THAT(QelIcon::SystemIcon(QEL_QUESTION_ICON)->Icon().Pixels(), testing::Not(testing::Contains(RED)));

    MoveTo(source);
    PressButton();
    // A short move within the icon comes first, so that the drag begins there. Unlike S_COPY_DATA
    // above, the drop makes both icons share one picture.
    MoveTo(At(source, 2, 2));
    MoveTo(target);
    ReleaseButton();
    EXPECT_EQ(target->IconData(), source->IconData());
    EXPECT_STREQ(target->Text(), "Stop");

    // With its picture cleared, the target has nothing to copy into, and neither event gives it a
    // new one.
    target->ClearBitmap();
    target->Send(QelEvent::About(S_COPY_DATA, source));
    target->Send(S_SET_DATA);
    EXPECT_FALSE(target->IconData());
    ExpectCleanScreen();
}

TEST_F(IconTest, ReadsBuiltInIconsByNameAndOthersFromTheFile)
{
    AddIcon("Shared", QEL_QUESTION_ICON);
    // S_SET_DATA gives this icon its own copy, so it must not be read back as the built-in hand.
    AddIcon("Own", QEL_HAND_ICON)->Send(S_SET_DATA);
    // A minimize icon is kept apart from the ordinary objects, which is why Last below still finds
    // "Own".
    window->Add(new QelIcon(0, 0, "Small", nullptr, QEL_MINIMIZE_ICON));
    Show(window);

    const auto read = test::RoundTrip(*window);
    EXPECT_EQ(ClassCast<QelIcon>(read->First())->IconData(), QelIcon::SystemIcon(QEL_QUESTION_ICON));
    const QelIconData* own = ClassCast<QelIcon>(read->Last())->IconData();
    EXPECT_NE(own, QelIcon::SystemIcon(QEL_HAND_ICON));
    EXPECT_EQ(own->Width(), 32);
    ASSERT_TRUE(read->MinimizeIcon());
    EXPECT_STREQ(read->MinimizeIcon()->Text(), "Small");
}

// Answers the three requests itself, so the window neither moves nor restores while a test sends
// further events.
class RequestRecorder : public QelWindow {
public:
    using QelWindow::QelWindow;

    QelEventType Event(const QelEvent& event) override
    {
        if (event.type != S_MOVE_MODE && event.type != L_SYSTEM_MENU && event.type != S_RESTORE)
            return QelWindow::Event(event);
        requests.push_back(event.type);
        return event.type;
    }

    std::vector<QelEventType> requests;
};

using MinimizeIconTest = test::ScreenTest;

TEST_F(MinimizeIconTest, AsksItsWindowToMoveShowItsMenuOrRestoreItself)
{
    auto* window = new RequestRecorder(1, 1, 20, 5);
    auto* icon = new QelIcon(0, 0, "Small", QelIcon::SystemIcon(QEL_APPLICATION_ICON), QEL_MINIMIZE_ICON);
    window->Add(icon);
    Show(window);
    icon->SetRegion({0, 0, 99, 59});
    const auto send = [&](QelEventType code, int x) { icon->Send(QelEvent(code, 0, QelPosition{x, 10})); };

    send(L_BEGIN_SELECT, 5);
    // A press at 5, close to the left edge, asks for nothing, whereas one at 50 asks for a move.
    EXPECT_TRUE(window->requests.empty());
    send(L_BEGIN_SELECT, 50);
    send(L_END_SELECT, 50);
    send(L_DOUBLE_CLICK, 50);
    send(L_END_SELECT, 50);
    send(L_BEGIN_SELECT, 50);
    // A release opens the menu only if the icon has stayed where it was pressed. Moved by 20 here,
    // it asks for nothing more, and the release after the double click adds nothing either.
    icon->SetRegion({20, 0, 119, 59});
    send(L_END_SELECT, 50);
    EXPECT_THAT(window->requests, testing::ElementsAre(S_MOVE_MODE, L_SYSTEM_MENU, S_RESTORE, S_MOVE_MODE));
}

} // namespace
} // namespace qel
