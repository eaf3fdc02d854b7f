#pragma once

#include "foundation/core/element.hpp"
#include "foundation/core/event_codes.hpp"
#include "foundation/core/region.hpp"
#include "foundation/core/scroll_struct.hpp"

namespace qel {

class QelWindowObject;

/// Where a device was, in screen pixels, when it made an event.
struct QelRawInput {
    QelEventType deviceType = 0;
    int column = 0;
    int line = 0;
};

struct QelKey {
    int shiftState = 0;     ///< the keyboard's shift and lock flags
    QelIChar character = 0; ///< 0 for a key that types nothing
};

/// Everything that happens travels as one of these: input, requests and notifications. A plain value.
struct QelEvent {
    QelEvent() = default;
    explicit QelEvent(QelEventType type, std::intptr_t data = 0) : type(type), data(data) {}
    QelEvent(QelEventType type, const QelRawInput& raw);
    QelEvent(QelEventType type, std::intptr_t data, const QelKey& key) : type(type), data(data), key(key) {}
    QelEvent(QelEventType type, std::intptr_t data, const QelPosition& at) : type(type), data(data), position(at) {}
    QelEvent(QelEventType type, std::intptr_t data, const QelRegion& area) : type(type), data(data), region(area) {}
    QelEvent(QelEventType type, std::intptr_t data, const QelScrollStruct& by) : type(type), data(data), scroll(by) {}

    /// A request about an object, such as `S_CLOSE` of one window.
    static QelEvent About(QelEventType type, QelElement* object)
    {
        QelEvent event(type);
        event.object = object;
        return event;
    }

    /// Resets everything but `type` and `data`.
    void Clear();

    /// `E_KEY`, `E_MOUSE`, `SYSTEM_FIRST` or `LOGICAL_FIRST`, by the family of `type` or of `code`; else 0.
    QelEventType InputType(QelEventType code = 0) const;

    /// The key code of a raw key event, or the button state of a raw mouse event.
    int RawCode() const { return static_cast<int>(data); }

    QelEventType type = 0;
    std::intptr_t data = 0; ///< the raw code, or an argument of the sender's choice
    std::uint32_t modifiers = 0;

    QelEventType rawDeviceType = 0; ///< `E_MOUSE` when the raw column and line are set
    int rawColumn = 0;
    int rawLine = 0;

    QelWindowObject* targetObject = nullptr; ///< the addressee; null lets the window manager choose
    QelWindowObject* boundObject = nullptr;  ///< whose coordinates `position` is in

    // The arguments; the type says which of them count.
    QelElement* object = nullptr;
    QelPosition position;
    QelRegion region;
    QelScrollStruct scroll;
    QelKey key;
    OwnedText text;
};

/// Whatever can be sent an event. Timers and the caret know their owners by this alone.
class QelEventTarget : public QelElement {
public:
    /// Answers an event code; `S_UNKNOWN` means that the event was not handled.
    virtual QelEventType Event(const QelEvent& event) = 0;

    /// The part of the screen, in pixels, in which the caret may show while this object owns it.
    virtual QelRegion CaretClip(const QelRegion& screen) const { return screen; }
};

} // namespace qel
