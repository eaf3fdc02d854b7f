#include "windows/core/event_map.hpp"

namespace qel {

QelEventType LookupEvent(QelEventMap map, const QelEvent& event)
{
    if (event.type < 0 || event.type >= LOGICAL_FIRST)
        return event.type;

    for (const QelEventMapEntry& row : map) {
        if (row.rawCode == event.RawCode() && row.device == event.InputType() && row.modifiers == event.modifiers)
            return row.logicalCode;
    }
    return L_NONE;
}

} // namespace qel
