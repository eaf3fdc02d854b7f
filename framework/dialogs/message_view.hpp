#pragma once

#include "foundation/core/region.hpp"

namespace qel {

class QelText;

/// How much of a message its text field shows: the size of the field's client area, in pixels, and the scroll bars
/// that reach the rest. What does not fit is shown in whole lines.
struct MessageView {
    int width;
    int height;
    bool across;
    bool down;

    /// Fits a text of that size into the room, scroll bars included.
    static MessageView Fit(const QelRegion& text, int roomWidth, int roomHeight, int lineHeight);

    /// The field's region, its scroll bars included.
    QelRegion Region(int left, int top) const;
    /// Places the field and gives it the scroll bars that it needs. The keys that move through the text reach it
    /// only if it can take the focus, which it does only while it scrolls.
    void ShowIn(QelText& text, int left, int top) const;
};

} // namespace qel
