#pragma once

#include "controls/string/string.hpp"
#include "windows/button/button.hpp"

namespace qel {

/// The arrow at the right end of a combo box, which opens and closes its list. The box makes it.
class QelComboButton : public QelButton {
public:
    QelComboButton();

    /// A copy of the box makes its own.
    [[nodiscard]] QelComboButton* Duplicate() const override { return nullptr; }

    QelEventType Event(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;

private:
    QelEventType TakeRightEnd(const QelEvent& event);
};

/// The edit field of a combo box. The box makes it.
class QelComboString : public QelString {
public:
    QelComboString();
};

} // namespace qel
