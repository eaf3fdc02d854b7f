/*
 * Shows an error report in a modal window and waits for the answer. ShowError works out the height
 * from the message first, because the text field and the buttons are placed by it, then adds the
 * frame, the message and the buttons and calls Run. Run has its own event loop, so the caller
 * stays blocked until the report is answered or closed. The first QelErrorSystem to be made also
 * registers itself as the global one and withdraws when it is destroyed.
 */
#include "dialogs/error_system.hpp"

#include "controls/text/text.hpp"
#include "dialogs/message_view.hpp"
#include "platform/devices/beep.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"
#include "windows/popup/pop_up_item.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>
#include <bit>

namespace qel {
namespace {

// The window's layout, in cells
constexpr int windowWidth = 43;
constexpr int frameLines = 2;
constexpr int firstLine = 1;
constexpr int iconColumn = 2;
constexpr int messageColumn = 8;
constexpr int messageWidth = 30;
// The field leaves out 5 lines of the window while the height allows 7 beyond the text, so the
// field has 2 to spare: a text of 2 lines gives a window of 9 and a field of 4.
constexpr int linesAroundField = 5;
constexpr int linesAroundText = 7;
constexpr int linesFromButtonsDown = 3;
constexpr int buttonWidth = 12;
constexpr int buttonPitch = buttonWidth + 1;

struct ErrorButton {
    QelMessageButtons flag;
    const QelIChar* text;
    QelEventType answer;
};

// The buttons appear from left to right in this order. Help sends 0, which Run does not take for
// an answer.
constexpr ErrorButton errorButtons[] = {
    {QEL_BUTTON_CANCEL, "Cancel", QEL_ANSWER_CANCEL},
    {QEL_BUTTON_OK, "Ok", QEL_ANSWER_OK},
    {QEL_BUTTON_HELP, "Help", 0},
};
// Keeps other bits in the flags out of the button count, which would push the row off centre.
constexpr QelMessageButtons knownButtons = QEL_BUTTON_CANCEL | QEL_BUTTON_OK | QEL_BUTTON_HELP;

constexpr QelPaletteEntry titlePalette[] = {
    {PALETTE_ANY, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, WHITE, RED, MONO_WHITE, MONO_BLACK, FONT_SYSTEM}},
};

constexpr QelPaletteEntry messagePalette[] = {
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_DIALOG}},
};

/// In cells. However long the message, the buttons stay on the screen.
int WindowHeight(QelDisplay& display, const QelIChar* message)
{
    // Must come before the measuring, and must be the font that messagePalette draws with, or the
    // height would be worked out for another text size.
    display.SetFont(FONT_DIALOG);
    const QelRegion size = display.TextSize(message);
    // An estimate of the wrapped lines: with cells 8 pixels wide the field holds 240 pixels, so a
    // text of 500 takes 500 / 240 + 1 = 3 lines. Line breaks are added on top, since each can end
    // a line early.
    const int lines = size.Width() / (messageWidth * display.cellWidth) + 1;
    const int lineHeight = size.Height() + display.preSpace + display.postSpace;
    const auto breaks = static_cast<int>(std::ranges::count(View(message), '\n'));
    const int wanted = lines * lineHeight / display.cellHeight + linesAroundText + breaks;
    // Leaves two lines free above and below; a message that needs more scrolls in its field.
    return std::min(wanted, display.height / display.cellHeight - 2 * frameLines);
}

/// A report too long for its field scrolls there in whole lines, beside a scroll bar that keeps the lines as wide;
/// one that fits keeps its field as it is.
void ScrollWhenLong(QelText& text)
{
    QelRegion field = text.Region();
    text.ConvertRegion(field, QEL_PIXEL);
    const QelText::Extent extent = text.ExtentAt(field.Width());
    const QelRegion lines = QelRegion::Sized(0, 0, field.Width(), extent.lines * extent.lineHeight);
    // The width offered is larger than the field by one scroll bar, so the bar takes the extra
    // strip and the line count measured at the field's width still holds.
    const MessageView view =
        MessageView::Fit(lines, field.Width() + QelScrollBar::thickness, field.Height(), extent.lineHeight);
    if (view.down)
        view.ShowIn(text, field.left, field.top);
}

/// The window of one report.
class ErrorWindow : public QelWindow {
public:
    explicit ErrorWindow(int lines);

    void AddFrame(const QelIChar* titleText, const LanguageHandle& texts);
    void AddMessage(const QelIChar* message);
    void AddButtons(QelMessageButtons flags);
    QelEventType Run();

private:
    int lines;
    QelText* messageText = nullptr;
};

// Centres the window in cells: on a screen of 80 by 25, a window of 9 lines starts at column (80 -
// 43) / 2 = 18 and line (25 - 9) / 2 = 8.
ErrorWindow::ErrorWindow(int lines)
    : QelWindow((display->width / display->cellWidth - windowWidth) / 2,
                (display->height / display->cellHeight - lines) / 2, windowWidth, lines),
      lines(lines)
{
    modal = true;
    sizeable = false;
    // The window is a local variable of ShowError, so closing it must not delete it.
    destroyable = false;
}

/// An item of the window's own commands, as the report's language rows give it: a kind of item would otherwise bring
/// the general texts of its kind, which lack the key that a tab sets apart.
QelPopUpItem* NewCommand(const LanguageHandle& texts, ErrorText text, POPUP_ITEM_TYPE type)
{
    auto* item = new QelPopUpItem(nullptr);
    // The type goes first, so that the text set after it is the one that stays.
    item->SetItemType(type);
    QelIChar hotKey = 0;
    int hotKeyIndex = noHotKey;
    // Also fills in the hot key and its index, so it has to run before SetHotKey.
    item->SetText(texts->GetMessage(NumberOf(text), true, &hotKey, &hotKeyIndex));
    item->SetHotKey(hotKey, hotKeyIndex);
    item->SetSendMessageWhenSelected(true);
    return item;
}

void ErrorWindow::AddFrame(const QelIChar* titleText, const LanguageHandle& texts)
{
    auto* systemButton = new QelSystemButton(QEL_STANDARD_SYSTEM_MENU);
    systemButton->Add(NewCommand(texts, ErrorText::Move, QEL_MOVE_ITEM));
    systemButton->Add(NewCommand(texts, ErrorText::Close, QEL_CLOSE_ITEM));

    auto* title = new QelTitle(titleText ? titleText : texts.Text(NumberOf(ErrorText::Title)));
    title->SetPaletteData(new QelPaletteData(titlePalette, true));

    Add(new QelBorder);
    Add(systemButton);
    Add(title);
}

void ErrorWindow::AddMessage(const QelIChar* message)
{
    auto* icon = new QelIcon(iconColumn, firstLine, nullptr, QelErrorSystem::InitializeIcon());
    icon->SetBordered(false);
    // The icon is decoration: it is kept from being operated or becoming current.
    icon->SetDisabled(true);
    icon->SetNoncurrent(true);
    Add(icon);

    auto* text =
        new QelText(messageColumn, firstLine, messageWidth, lines - linesAroundField, new QelStringData(message));
    text->SetBordered(false);
    text->SetNoncurrent(true);
    text->SetViewOnly(true);
    text->SetPaletteData(new QelPaletteData(messagePalette, true));
    Add(text);
    ScrollWhenLong(*text);
    // Kept for Run, which may have to make the text current.
    messageText = text;
}

void ErrorWindow::AddButtons(QelMessageButtons flags)
{
    const int count = std::popcount<QelMessageButtons>(flags & knownButtons);
    // Centres the row, whose last button has no gap after it. Two buttons take 2 * 13 - 1 = 25
    // cells and start at 21 - 12 = 9 and 22; a single one starts at 21 - 6 = 15.
    int column = windowWidth / 2 - (count * buttonPitch - 1) / 2;
    for (const ErrorButton& kind : errorButtons) {
        if ((flags & kind.flag) == 0)
            continue;
        auto* button = new QelButton(column, lines - linesFromButtonsDown, buttonWidth, 1, kind.text);
        button->SetSendMessageWhenSelected(true);
        // The button sends its answer as an event, which is how Run learns of it.
        button->SetSendMessageValue(kind.answer);
        Add(button);
        column += buttonPitch;
    }
}

QelEventType ErrorWindow::Run()
{
    // A report that scrolls starts on its text when there is no button to start on, or no key would reach it.
    if (!Current() && messageText && !messageText->Noncurrent())
        SetCurrent(messageText);
    windowManager->Add(this);
    QelEvent event;
    QelEventType answer = 0;
    do {
        eventManager->Get(event);
        // Answers are caught here and are not passed on to the window manager; other events take
        // their normal way through it.
        const bool chosen = event.type == QEL_ANSWER_OK || event.type == QEL_ANSWER_CANCEL;
        answer = chosen ? event.type : windowManager->Event(event);
        // The loop also ends when the program exits or the window has been closed by its own
        // commands. The result is then whatever the manager returned for the last event, so
        // callers must be ready for a value that is neither OK nor Cancel.
        if (chosen)
            break;
    } while (answer != QEL_ANSWER_OK && event.type != S_EXIT && windowManager->Contains(this));
    // The window has to leave the manager before ShowError returns and destroys it.
    windowManager->Subtract(this);
    return answer;
}

} // namespace

QelErrorSystem::QelErrorSystem()
{
    if (!QelGlobals::errorSystem)
        QelGlobals::errorSystem = this;
}

QelErrorSystem::~QelErrorSystem()
{
    // An additional error system that is destroyed must not unregister the one in use.
    if (QelGlobals::errorSystem == this)
        QelGlobals::errorSystem = nullptr;
}

QelIconData* QelErrorSystem::InitializeIcon()
{
    return QelIcon::SystemIcon(QEL_HAND_ICON);
}

QelEventType QelErrorSystem::ShowError(QelWindowObject*, const QelIChar* title, QelMessageButtons buttons,
                                       const QelIChar* message)
{
    Beep();
    // Without a window manager there is nothing to run the window, so the beep is the whole
    // report.
    if (!message || !QelGlobals::windowManager)
        return 0;

    ErrorWindow window(WindowHeight(*QelGlobals::display, message));
    window.AddFrame(title, languageData);
    window.AddMessage(message);
    window.AddButtons(buttons);
    return window.Run();
}

} // namespace qel
