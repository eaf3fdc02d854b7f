#pragma once

#include "platform/devices/timer.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

enum QelTipMode : std::uint8_t {
    QEL_TIP_BOX = 0,         ///< the object's quick tip appears in a box below the pointer
    QEL_TIP_HELP_OBJECT = 1, ///< its help-object tip appears as the text of the help object
    QEL_TIP_BOTH = 2,
};

/// The device that explains the object on which the pointer rests. The event manager owns it, and its timer.
class QelHelpTips : public QelDevice {
    QEL_CLASS(QelHelpTips, QelDevice, ID_HELP_TIPS)

    explicit QelHelpTips(QelEventType state = D_ON, QelTipMode tipMode = QEL_TIP_BOTH);

    QelEventType Event(const QelEvent& event) override;
    void Poll() override;
    int TimeUntilDue() const override { return neverDue; }

    /// Chooses the object, such as a field of a status bar, that lends its text to the tips.
    virtual void HelpObject(QelWindowObject* object);
    QelTipMode TipMode() const { return tipMode; }
    virtual QelTipMode TipMode(QelTipMode mode) { return tipMode = mode; }

    /// Has the help object show the tip of the object under the pointer.
    virtual void UpdateHelpObject();
    virtual void ShowTip();
    /// Also gives the help object its own text back.
    virtual void HideTip();
    bool TipVisible() const { return tipVisible; }
    /// Where the box was last drawn.
    QelRegion TipRegion() const { return tipRegion; }

    /// For how many milliseconds the pointer must rest before a tip shows.
    static int InitialDelay() { return initialDelay; }
    static int InitialDelay(int milliseconds) { return initialDelay = milliseconds; }
    /// For how long after one tip the next shows without that wait.
    static int RedisplayDelay() { return redisplayDelay; }
    static int RedisplayDelay(int milliseconds) { return redisplayDelay = milliseconds; }

protected:
    /// Counts afresh, and takes the pointer's place in the event as that of the next tip.
    void RestartTimer(int interval, const QelEvent& event);
    void StopTimer();

    /// The pointer has entered an object, and no press or key has come since.
    static inline bool tracking = false;

    WeakPointer<QelTimer> timer;
    bool tipVisible = false;
    bool redisplay = false; ///< a tip was shown a moment ago
    QelTipMode tipMode;
    QelPosition tipPosition;
    QelRegion tipRegion;
    QelPaletteStruct tipPalette = SolidPalette(BLACK, YELLOW, FONT_SMALL);
    /// The help object's own text, while it shows a tip in its place.
    OwnedText savedText;
    /// The tip as the help object shows it. Once it shows something else, its owner has written there.
    OwnedText lentText;

private:
    void Initialize();
    void Deinitialize();
    void SwitchTo(QelEventType state);
    void PointerEntered(const QelEvent& event);
    void PointerLeft(const QelEvent& event);
    void TimerFired();
    void Dismiss();
    void ShowRequestedTip(const QelWindowObject* object);
    void LendHelpObject(const QelIChar* tip);
    void RestoreHelpObject();
    /// The help object shows the tip that was lent to it last.
    bool StillLentTo(QelWindowObject& helpObject) const;
    void DrawBox(const QelWindowObject& object);

    static inline int initialDelay = 500;
    static inline int redisplayDelay = 500;

    WeakPointer<QelWindowObject> lender;
};

} // namespace qel
