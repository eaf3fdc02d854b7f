/*
 * Fits a message into a limited room and sets up its text field to match. Fit chooses the scroll
 * bars and the client size, Region adds the bars' thickness back on, and ShowIn applies both to
 * the field.
 */
#include "dialogs/message_view.hpp"

#include "controls/text/text.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {
namespace {

void ShowScrollBar(QelText& text, QelScrollType type, bool wanted)
{
    QelScrollBar* bar = QelScrollBar::Of(text, type == QEL_VERTICAL_SCROLL ? Axis::Vertical : Axis::Horizontal);
    if (wanted && !bar) {
        text.Add(new QelScrollBar(type));
    } else if (!wanted && bar) {
        text.Subtract(bar);
        DeleteElement(bar);
    }
}

} // namespace

MessageView MessageView::Fit(const QelRegion& text, int roomWidth, int roomHeight, int lineHeight)
{
    const int bar = QelScrollBar::thickness;
    const bool tall = text.Height() > roomHeight;
    // Each bar takes room from the other direction. With bars of 16 and a room of 200 by 100, a
    // text of 195 by 120 needs the vertical bar; that leaves 184 across, so it needs the
    // horizontal one too.
    const bool across = text.Width() > roomWidth - (tall ? bar : 0);
    const bool down = tall || text.Height() > roomHeight - (across ? bar : 0);
    const int shownHeight = roomHeight - (across ? bar : 0);
    return {
        across ? roomWidth - (down ? bar : 0) : text.Width(),
        down ? std::max(shownHeight / lineHeight, 1) * lineHeight : text.Height(),
        across,
        down,
    };
}

QelRegion MessageView::Region(int left, int top) const
{
    const int bar = QelScrollBar::thickness;
    return QelRegion::Sized(left, top, width + (down ? bar : 0), height + (across ? bar : 0));
}

void MessageView::ShowIn(QelText& text, int left, int top) const
{
    text.SetRegion(Region(left, top));
    ShowScrollBar(text, QEL_VERTICAL_SCROLL, down);
    ShowScrollBar(text, QEL_HORIZONTAL_SCROLL, across);
    text.SetNoncurrent(!down && !across);
}

} // namespace qel
