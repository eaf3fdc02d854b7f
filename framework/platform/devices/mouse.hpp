#pragma once

#include "platform/events/device.hpp"
#include "platform/events/input_codes.hpp"

#include <optional>

namespace qel {

/// Queues an `E_MOUSE` for every press, release and movement, and keeps the pointer's picture, which a `DM_*`
/// request chooses. `D_HIDE` hides the pointer; `D_OFF` stops the events.
class QelMouse : public QelDevice {
    QEL_CLASS(QelMouse, QelDevice, ID_MOUSE)

    explicit QelMouse(QelEventType state = D_ON, QelEventType image = DM_WAIT);

    QelEventType Event(const QelEvent& event) override;
    void Poll() override;
    int TimeUntilDue() const override { return neverDue; }

    /// Only stores the `DM_*` code; a request through `Event` also shows it.
    virtual QelEventType DeviceImage(QelEventType code) { return image = code; }

    /// Where the pointer is, in pixels; always on the screen.
    QelPosition Position() const { return position; }
    void MovePointer(int dx, int dy);

    /// The longest time between the presses of a double click.
    static int DoubleClickRate() { return doubleClickRate; }
    static int DoubleClickRate(int milliseconds) { return doubleClickRate = milliseconds; }

private:
    struct SinglePress {
        QelPosition position;
        std::int64_t time;
    };

    void MoveTo(const QelPosition& target);
    void SetState(QelEventType state);
    void ChangeImage(QelEventType code);
    void ShowImage();

    int FollowButtons(const host::InputRecord& input);
    bool IsDoubleClick(std::int64_t time) const;

    static inline int doubleClickRate = 500;

    QelEventType image;
    QelEventType shownImage = 0;
    QelPosition position;
    int heldButton = 0;
    std::optional<SinglePress> lastPress;
};

} // namespace qel
