#pragma once

#include "platform/events/device.hpp"
#include "platform/events/input_codes.hpp"

namespace qel {

/// Queues an `E_KEY` for every key, and `E_ALT_ALONE` for a tap on Alt. While it is off, keys are lost.
/// Once a keyboard exists, the interrupt signal no longer ends the program but arrives as a key.
class QelKeyboard : public QelDevice {
    QEL_CLASS(QelKeyboard, QelDevice, ID_KEYBOARD)

    explicit QelKeyboard(QelEventType state = D_ON);

    QelEventType Event(const QelEvent& event) override;
    void Poll() override;
    int TimeUntilDue() const override { return neverDue; }

    /// Replaces the code that the hardware gives a key under a modifier by the code of the key itself, and gives
    /// a letter or digit struck with Alt its character.
    static void TranslateKey(QelEvent& event);

private:
    enum class AltState { Up, Alone, InChord };

    void NoteKey();
    void FollowAlt(bool down);
    void Report(const QelEvent& event) const;
    static QelEvent KeyEvent(const host::InputRecord& key);

    AltState altState = AltState::Up;
};

} // namespace qel
