#pragma once

#include "windows/core/window_object.hpp"

namespace qel {

/// The raised edge around a window, by which the user sizes it. Its region is the area that it encloses.
class QelBorder : public QelWindowObject {
    QEL_STORED_CLASS(QelBorder, QelWindowObject, ID_BORDER)

    static constexpr int standardWidth = 4;

    QelBorder();
    QelBorder(const QelBorder& other) = default;
    /// A stored border has no data, so nothing is read.
    QelBorder(const QelIChar*, QelObjectPersistence&) : QelBorder() {}

    void Write(QelObjectPersistence& persistence) override;

    /// The width in pixels, which all borders share. It goes back to the standard whenever a border is initialized.
    int Width();
    /// Answers 0 unless `SetWidthHook` refuses the width.
    virtual int SetWidth(int pixels);

    QelEventType Event(const QelEvent& event) override;

    void UpdateScreenRegion() override;
    /// Opens a drawing pass that counts from the border's outer corner.
    [[nodiscard]] QelRegion BeginDraw() override;
    void ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

    const OptionRule* RuleFor(const Option& option) const override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    int SetFont(int) override { return STYLE_UNSET; }
    int SetTextColor(int, int) override { return COLOR_UNSET; }

protected:
    // For a display that has a say in the width
    virtual int WidthHook() { return 0; }
    virtual int SetWidthHook() { return 0; }

    static inline int sharedWidth = standardWidth;

private:
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType Grip(const QelEvent& event, QelEventType code);
    int SidesAt(QelPosition position) const;

    /// The width that the window's layout has left room for.
    int laidOutWidth = standardWidth;
};

} // namespace qel
