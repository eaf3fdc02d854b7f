#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// What groups, bars and notebooks share: they are a fixed part of another window, and draw a frame of their own.
class PaneWindow : public QelWindow {
public:
    const OptionRule* RuleFor(const Option& option) const override;
    QelRegion MaxRegion(QelWindowObject* object = nullptr, VerticalPreference vertical = VerticalPreference::Top,
                        HorizontalPreference horizontal = HorizontalPreference::Left) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    static constexpr int grooveWidth = 4;

    PaneWindow(int left, int top, int width, int height);
    PaneWindow(const PaneWindow& other) = default;
    PaneWindow(const QelIChar* name, QelObjectPersistence& persistence) : QelWindow(name, persistence) {}

    /// What the frame leaves for the children, in the window's own coordinates.
    virtual QelRegion Interior() = 0;
    /// `ConvertRegion` for a bar that, when it is given in cells, is higher than those by some pixels.
    void ConvertWithExtraHeight(QelRegion& area, QelCoordinateType type, int pixels) const;
    /// Etches a line that runs along the axis, into a band of `grooveWidth`.
    void DrawGroove(const QelRegion& band, Axis axis) const;
};

} // namespace qel
