#pragma once

#include "foundation/core/lifetime.hpp"
#include "platform/events/device.hpp"

namespace qel {

/// The blinking caret of the text that is being edited. It shows only where its owner, which `D_SET_OWNER` names,
/// is visible. Its state is `D_ON` or `D_HIDE` by turns while it blinks; `D_OFF` takes it off the screen.
class QelCursor : public QelDevice {
    QEL_CLASS(QelCursor, QelDevice, ID_CURSOR)

    explicit QelCursor(QelEventType state = D_ON, QelEventType shape = DC_CARET_WIDE);

    QelEventType Event(const QelEvent& event) override;
    void Poll() override;
    int TimeUntilDue() const override;

    /// Only stores the `DC_*` code; a request through `Event` also shows it.
    virtual QelEventType DeviceImage(QelEventType code) { return shape = code; }

    /// How long the caret stays shown, and then hidden.
    static int BlinkRate() { return blinkRate; }
    static int BlinkRate(int milliseconds) { return blinkRate = milliseconds; }

private:
    void Redisplay() const;

    static inline int blinkRate = 400;

    QelEventType shape;
    QelPosition position;
    WeakPointer<QelEventTarget> owner;
    std::uint32_t lastBlink = 0;
};

} // namespace qel
