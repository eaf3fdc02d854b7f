/*
 * Holds the steps that the design classes of framed windows plug into their rules: filling the
 * frame, judging a child's class, answering a splitter's offer, and adjusting the title and icon
 * after a read or a copy.
 */
#include "designer/objects/windows/framed_window.hpp"

#include "designer/objects/windows/pane_offer.hpp"
#include "windows/button/icon.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/frame_buttons.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

// clang-format off
constexpr QelClassID childClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_TEXT, ID_DATE, ID_TIME, ID_UTIME, ID_BIGNUM, ID_INTEGER, ID_REAL,
    ID_BUTTON, ID_PROMPT, ID_SCROLL_BAR, ID_SPIN_CONTROL, ID_PROGRESS_BAR, ID_WINDOW_OBJECT,
    ID_BITMAP, ID_CHART, ID_ICON, ID_IMAGE,
    ID_COMBO_BOX, ID_HZ_LIST, ID_VT_LIST, ID_TREE_LIST, ID_TABLE,
    ID_PULL_DOWN_MENU, ID_STATUS_BAR, ID_TOOL_BAR,
    ID_GROUP, ID_NOTEBOOK, ID_SPLITTER, ID_SCROLLED_WINDOW, ID_WINDOW,
};
// clang-format on

} // namespace

void AddDesignFrame(QelWindow& window, const QelIChar* title)
{
    // These are the same five parts that the window page can later switch one by one.
    window.Add(new QelBorder);
    window.Add(new QelMaximizeButton);
    window.Add(new QelMinimizeButton);
    window.Add(new QelSystemButton);
    window.Add(new QelTitle(title));
}

bool WindowAccepts(QelWindowObject& window, QelClassID childClass)
{
    // Frame classes are let through first, since `childClasses` lists none of them.
    return IsFrameClass(childClass) || AcceptsAnyOf<childClasses>(window, childClass);
}

std::optional<QelEventType> AnswerPaneOffer(QelWindowObject&, const QelEvent& event, QelEventType code)
{
    // An empty answer tells the caller that the event was not dealt with here.
    if (code != D_SPLITTER_OFFER)
        return std::nullopt;
    ConfirmPane(event);
    return code;
}

void LiftTitleLimit(QelWindowObject& window)
{
    const QelTitle* title = static_cast<QelWindow&>(window).Title();
    // A window may have no title, or a title no string data; both are left as they are.
    if (QelStringData* text = title ? title->StringData() : nullptr)
        text->SetMaxLength(QelStringData::noLimit);
}

void ShareMinimizeIcon(QelWindowObject& copy, const QelWindowObject& source)
{
    // The copy must already have a minimize icon of its own when the source has one, as its image
    // data is set directly.
    if (const QelIcon* icon = static_cast<const QelWindow&>(source).MinimizeIcon())
        static_cast<QelWindow&>(copy).MinimizeIcon()->SetIconData(icon->IconData());
}

} // namespace qel::designer
