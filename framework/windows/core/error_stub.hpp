#pragma once

#include "foundation/core/event_codes.hpp"
#include "foundation/format/format.hpp"

namespace qel {

class QelWindowObject;

/// Any combination of the `QEL_BUTTON_*` flags.
using QelMessageButtons = std::uint16_t;

/// The buttons of a message. An error report knows OK, Cancel and Help alone.
enum : QelMessageButtons {
    QEL_BUTTON_OK = 0x01,
    QEL_BUTTON_YES = 0x02,
    QEL_BUTTON_NO = 0x04,
    QEL_BUTTON_ABORT = 0x08,
    QEL_BUTTON_RETRY = 0x10,
    QEL_BUTTON_IGNORE = 0x20,
    QEL_BUTTON_CANCEL = 0x40,
    QEL_BUTTON_HELP = 0x80,
};

/// What the user has answered to an error report. Any other answer means that no button was chosen.
enum : QelEventType { QEL_ANSWER_OK = 9900, QEL_ANSWER_CANCEL = 9901 };

/// As much of a message as fits, with a terminator, into that many characters.
inline QelIString LimitMessage(const QelIString& message, std::uint16_t size)
{
    return message.substr(0, size > 0 ? size - 1 : 0);
}

/// The error system, as window objects see it.
class QelErrorStub {
public:
    virtual ~QelErrorStub() = default;

    /// Shows the message and waits for the user's answer. A null title stands for the usual one.
    virtual QelEventType ShowError(QelWindowObject* object, const QelIChar* title, QelMessageButtons buttons,
                                   const QelIChar* message) = 0;

    /// `ShowError` with a message of any length, formatted as by `Sprintf`.
    template <class... Arguments>
    QelEventType ReportError(QelWindowObject* object, const QelIChar* title, QelMessageButtons buttons,
                             const QelIChar* format, const Arguments&... arguments)
    {
        return ShowError(object, title, buttons, Sprintf(format, arguments...).c_str());
    }

    /// The same, cut off so that it fits `size`.
    template <class... Arguments>
    QelEventType ReportErrorLong(QelWindowObject* object, const QelIChar* title, QelMessageButtons buttons,
                                 std::uint16_t size, const QelIChar* format, const Arguments&... arguments)
    {
        return ShowError(object, title, buttons, LimitMessage(Sprintf(format, arguments...), size).c_str());
    }
};

} // namespace qel
