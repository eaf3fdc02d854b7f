#pragma once

#include "application/help_tips.hpp"

namespace qel::designer {

/// The designer's help tips, which explain only what lies in the window that has the focus.
class DesignerHelpTips : public QelHelpTips {
public:
    QelEventType Event(const QelEvent& event) override;

    /// The text that the help line goes back to when the pointer leaves the object that is being explained.
    void SetTipText(const QelIChar* text) { savedText = text; }
};

} // namespace qel::designer
