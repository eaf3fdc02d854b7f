#include "designer/shell/control/yes_to_all_dialog.hpp"

#include "controls/text/text.hpp"
#include "designer/protocol/codes.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

struct Reply {
    int left; ///< in mini-cells
    const QelIChar* text;
    QelEventType code;
    int hotKeyIndex;
};

constexpr Reply replies[] = {{60, "Yes to All", D_YES_TO_ALL, 7}, {180, "Yes", S_DLG_YES, 0}, {300, "No", S_DLG_NO, 0}};

QelWindowObject* QuestionIcon()
{
    auto* icon = new QelIcon(2, 1);
    icon->SetSystemIcon(QEL_QUESTION_ICON);
    icon->SetNoncurrent(true);
    return icon;
}

QelWindowObject* MessageText(const QelIChar* message)
{
    auto* text = new QelText(10, 1, 38, 2, message);
    text->SetBordered(false);
    text->SetNoncurrent(true);
    text->SetViewOnly(true);
    text->SetParentPalette(true);
    text->SetWordWrap(false);
    return text;
}

QelWindowObject* ReplyButton(const Reply& reply)
{
    auto* button = new QelButton(reply.left, 32, 100, 10, reply.text);
    button->SetCoordinateType(QEL_MINICELL);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(reply.code);
    button->SetHotKey(reply.text[reply.hotKeyIndex], reply.hotKeyIndex);
    return button;
}

} // namespace

YesToAllDialog::YesToAllDialog(const QelIChar* message) : QelDialogWindow(0, 0, 50, 5)
{
    QelWindowManager::Center(this);
    for (QelWindowObject* part : std::initializer_list<QelWindowObject*>{
             new QelBorder, new QelSystemButton, new QelTitle("Clear"), QuestionIcon(), MessageText(message)})
        QelWindow::Add(part);
    for (const Reply& reply : replies)
        QelWindow::Add(ReplyButton(reply));
}

QelEventType YesToAllDialog::Event(const QelEvent& event)
{
    return event.type == D_YES_TO_ALL ? event.type : QelDialogWindow::Event(event);
}

} // namespace qel::designer
