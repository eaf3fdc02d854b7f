#include "foundation/core/event.hpp"

namespace qel {
namespace {

constexpr QelEventName eventNames[] = {
    {QEL_ITEXT("<none>"), 0},
    {QEL_ITEXT("S_MINIMIZE"), S_MINIMIZE},
    {QEL_ITEXT("S_MAXIMIZE"), S_MAXIMIZE},
    {QEL_ITEXT("S_CONTINUE"), S_CONTINUE},
    {QEL_ITEXT("S_CLOSE"), S_CLOSE},
    {QEL_ITEXT("S_REDISPLAY_DATA"), S_REDISPLAY_DATA},
    {QEL_ITEXT("S_REDISPLAY"), S_REDISPLAY},
    {QEL_ITEXT("S_CLOSE_TEMPORARY"), S_CLOSE_TEMPORARY},
    {QEL_ITEXT("S_RESTORE"), S_RESTORE},
    {QEL_ITEXT("S_VSCROLL_CHECK"), S_VSCROLL_CHECK},
    {QEL_ITEXT("S_HSCROLL_CHECK"), S_HSCROLL_CHECK},
    {QEL_ITEXT("S_VSCROLL_COMPUTE"), S_VSCROLL_COMPUTE},
    {QEL_ITEXT("S_HSCROLL_COMPUTE"), S_HSCROLL_COMPUTE},
    {QEL_ITEXT("S_MDI_CASCADE_WINDOWS"), S_MDI_CASCADE_WINDOWS},
    {QEL_ITEXT("S_MDI_CLOSE"), S_MDI_CLOSE},
    {QEL_ITEXT("S_MDI_MAXIMIZE"), S_MDI_MAXIMIZE},
    {QEL_ITEXT("S_MDI_MINIMIZE"), S_MDI_MINIMIZE},
    {QEL_ITEXT("S_MDI_RESTORE"), S_MDI_RESTORE},
    {QEL_ITEXT("S_MDI_TILE_WINDOWS"), S_MDI_TILE_WINDOWS},
    {QEL_ITEXT("S_DECREMENT"), S_DECREMENT},
    {QEL_ITEXT("S_INCREMENT"), S_INCREMENT},
    {QEL_ITEXT("S_COPY"), S_COPY},
    {QEL_ITEXT("S_CUT"), S_CUT},
    {QEL_ITEXT("S_EXIT"), S_EXIT},
    {QEL_ITEXT("S_HELP"), S_HELP},
    {QEL_ITEXT("S_MDI_MOVE_MODE"), S_MDI_MOVE_MODE},
    {QEL_ITEXT("S_MDI_NEXT_WINDOW"), S_MDI_NEXT_WINDOW},
    {QEL_ITEXT("S_MDI_SIZE_MODE"), S_MDI_SIZE_MODE},
    {QEL_ITEXT("S_MOVE_MODE"), S_MOVE_MODE},
    {QEL_ITEXT("S_NEXT_WINDOW"), S_NEXT_WINDOW},
    {QEL_ITEXT("S_PASTE"), S_PASTE},
    {QEL_ITEXT("S_SIZE_MODE"), S_SIZE_MODE},
    {QEL_ITEXT("A_OPEN_DOCUMENT"), A_OPEN_DOCUMENT},
    {QEL_ITEXT("A_PRINT_DOCUMENT"), A_PRINT_DOCUMENT},
    {QEL_ITEXT("A_OPEN_WINDOW"), A_OPEN_WINDOW},
    {QEL_ITEXT("A_CLOSE_WINDOW"), A_CLOSE_WINDOW},
    {QEL_ITEXT("A_RESET_I18N"), A_RESET_I18N},
    {QEL_ITEXT("A_MINIMIZE_WINDOWS"), A_MINIMIZE_WINDOWS},
    {QEL_ITEXT("A_RESTORE_WINDOWS"), A_RESTORE_WINDOWS},
    {QEL_ITEXT("S_DLG_OK"), S_DLG_OK},
    {QEL_ITEXT("S_DLG_YES"), S_DLG_YES},
    {QEL_ITEXT("S_DLG_NO"), S_DLG_NO},
    {QEL_ITEXT("S_DLG_ABORT"), S_DLG_ABORT},
    {QEL_ITEXT("S_DLG_RETRY"), S_DLG_RETRY},
    {QEL_ITEXT("S_DLG_IGNORE"), S_DLG_IGNORE},
    {QEL_ITEXT("S_DLG_CANCEL"), S_DLG_CANCEL},
};

} // namespace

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

std::span<const QelEventName> EventNames()
{
    return eventNames;
}

} // namespace qel
