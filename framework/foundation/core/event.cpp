#include "foundation/core/event.hpp"

namespace qel {

QelEvent::QelEvent(QelEventType type, const QelRawInput& raw)
    : type(type), rawDeviceType(raw.deviceType), rawColumn(raw.column), rawLine(raw.line)
{}

void QelEvent::Clear()
{
    *this = QelEvent(type, data);
}

QelEventType QelEvent::InputType(QelEventType code) const
{
    if (type == E_KEY || type == E_MOUSE)
        return type;

    const auto eitherWithin = [&](QelEventType first, QelEventType last) {
        return (first <= type && type <= last) || (first <= code && code <= last);
    };
    if (eitherWithin(SYSTEM_FIRST, SYSTEM_LAST))
        return SYSTEM_FIRST;
    return eitherWithin(LOGICAL_FIRST, LOGICAL_LAST) ? LOGICAL_FIRST : 0;
}

} // namespace qel
