#include "designer/shell/control/yes_to_all_dialog.hpp"

#include "controls/text/text.hpp"
#include "designer/protocol/codes.hpp"
#include "designer/shell/control/shortened_text.hpp"
#include "foundation/format/format.hpp"
#include "platform/display/display.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

// The dialog's layout, in cells
constexpr int dialogWidth = 50;
constexpr int dialogLines = 5;
constexpr int firstLine = 1;
constexpr int iconColumn = 2;
constexpr int messageColumn = 10;
constexpr int messageWidth = 38;
constexpr int messageLines = 2;

// The buttons', in mini-cells
constexpr int buttonTop = 32;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 10;

struct Reply {
    int left; ///< in mini-cells
    const QelIChar* text;
    QelEventType code;
    int hotKeyIndex;
};

constexpr Reply replies[] = {{60, "Yes to All", D_YES_TO_ALL, 7}, {180, "Yes", S_DLG_YES, 0}, {300, "No", S_DLG_NO, 0}};

QelWindowObject* QuestionIcon()
{
    auto* icon = new QelIcon(iconColumn, firstLine);
    icon->SetSystemIcon(QEL_QUESTION_ICON);
    icon->SetNoncurrent(true);
    return icon;
}

QelWindowObject* MessageText(const QelIChar* message)
{
    auto* text = new QelText(messageColumn, firstLine, messageWidth, messageLines, message);
    text->SetBordered(false);
    text->SetNoncurrent(true);
    text->SetViewOnly(true);
    text->SetParentPalette(true);
    text->SetWordWrap(false);
    return text;
}

QelWindowObject* ReplyButton(const Reply& reply)
{
    auto* button = new QelButton(reply.left, buttonTop, buttonWidth, buttonHeight, reply.text);
    button->SetCoordinateType(QEL_MINICELL);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(reply.code);
    button->SetHotKey(reply.text[reply.hotKeyIndex], reply.hotKeyIndex);
    return button;
}

} // namespace

YesToAllDialog::YesToAllDialog(const QelIChar* message) : QelDialogWindow(0, 0, dialogWidth, dialogLines)
{
    QelWindowManager::Center(this);
    for (QelWindowObject* part : std::initializer_list<QelWindowObject*>{
             new QelBorder, new QelSystemButton, new QelTitle("Clear"), QuestionIcon(), MessageText(message)})
        QelWindow::Add(part);
    for (const Reply& reply : replies)
        QelWindow::Add(ReplyButton(reply));
}

QelIString YesToAllDialog::LineNaming(const QelIChar* format, const QelIChar* name)
{
    QelDisplay& screen = *QelGlobals::display;
    screen.SetFont(FONT_DIALOG);
    const int room = messageWidth * screen.cellWidth - screen.TextSize(Sprintf(format, "").c_str()).Width();
    return Sprintf(format, ShortenedInTheMiddle(View(name), room).c_str());
}

QelEventType YesToAllDialog::Event(const QelEvent& event)
{
    return event.type == D_YES_TO_ALL ? event.type : QelDialogWindow::Event(event);
}

} // namespace qel::designer
