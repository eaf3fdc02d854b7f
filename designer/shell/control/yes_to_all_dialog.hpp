#pragma once

#include "windows/core/dialog_window.hpp"

namespace qel::designer {

/// A question that is put for several windows in turn. It answers `D_YES_TO_ALL`, `S_DLG_YES` or `S_DLG_NO`.
class YesToAllDialog : public QelDialogWindow {
public:
    explicit YesToAllDialog(const QelIChar* message);

    QelEventType Event(const QelEvent& event) override;
};

} // namespace qel::designer
