/*
 * Switches a frame part on or off and keeps the corner between two such parts in step, so that a
 * corner is there only beside both.
 */
#include "designer/objects/family/switched_parts.hpp"

#include "windows/scroll/scroll_bar.hpp"

namespace qel::designer {

void SwitchPart(QelWindow& window, const CorneredPart& part, bool on)
{
    QelWindowObject* present = window.FramePart(part.number);
    if (on == (present != nullptr))
        return;

    DeleteElement(window.FramePart(part.corner));
    if (present) {
        DeleteElement(present);
        return;
    }

    QelWindowObject* other = window.FramePart(part.other);
    // The corner goes in ahead of the other part. With a horizontal bar present, switching the
    // vertical one on gives corner, horizontal, vertical.
    if (other)
        window.Add(part.make(part.corner), other);
    window.Add(part.make(part.number), part.goesFirst ? other : nullptr);
}

QelWindowObject* NewScrollBar(QelNumberID number)
{
    switch (number) {
    case QEL_NUMID_HORIZONTAL_SCROLL: return new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    case QEL_NUMID_VERTICAL_SCROLL: return new QelScrollBar(QEL_VERTICAL_SCROLL);
    default: return new QelScrollBar(QEL_CORNER_SCROLL);
    }
}

} // namespace qel::designer
