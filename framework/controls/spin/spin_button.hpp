#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// The pair of arrows at the right edge of a spin control. It sends its parent `S_INCREMENT` or `S_DECREMENT` when
/// one of them is pressed, and again and again while that one is held.
class QelSpinButton : public QelButton {
    QEL_CLASS(QelSpinButton, QelButton, ID_SPIN_BUTTON)

    QelSpinButton();
    QelSpinButton(const QelSpinButton& other) = default;
    [[nodiscard]] QelSpinButton* Duplicate() const override { return new QelSpinButton(*this); }

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;
    const OptionRule* RuleFor(const Option& option) const override;

protected:
    enum class Arrow : std::uint8_t { None, Upper, Lower };

    /// The last line of the upper arrow.
    int splitLine = 0;
    Arrow pressedArrow = Arrow::None;

private:
    QelEventType TakePlace(const QelEvent& event);
    Arrow ArrowUnder(const QelEvent& event);
    void Hold(Arrow arrow);
    void LetGo();
    void SendStep();
    void DrawArrow(Arrow arrow, const QelRegion& half, QelEventType code);
};

} // namespace qel
