#pragma once

#include "windows/core/dialog_window.hpp"

namespace qel::designer {

/// A question that is put for several windows in turn. It answers `D_YES_TO_ALL`, `S_DLG_YES` or `S_DLG_NO`.
class YesToAllDialog : public QelDialogWindow {
public:
    explicit YesToAllDialog(const QelIChar* message);

    /// A line of the message that names something in its format's "%s": a name too long for the line is shortened in
    /// its middle, so that the line shows whole.
    static QelIString LineNaming(const QelIChar* format, const QelIChar* name);

    QelEventType Event(const QelEvent& event) override;
};

} // namespace qel::designer
