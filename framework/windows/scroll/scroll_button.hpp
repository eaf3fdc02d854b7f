#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// An arrow or the thumb of a scroll bar, which makes and owns it.
class QelScrollButton : public QelButton {
public:
    enum class Kind : std::uint8_t { UpArrow, VerticalThumb, DownArrow, LeftArrow, HorizontalThumb, RightArrow };

    explicit QelScrollButton(Kind kind);

    /// The picture that all arrows of a kind share; null for a thumb.
    static QelBitmapData* ArrowImage(Kind kind);

    QelEventType Event(const QelEvent& event) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawShadow(QelRegion& area, int shadowDepth, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

private:
    Axis Direction() const { return kind < Kind::LeftArrow ? Axis::Vertical : Axis::Horizontal; }
    bool IsThumb() const { return kind == Kind::VerticalThumb || kind == Kind::HorizontalThumb; }
    bool IsDecrement() const { return kind == Kind::UpArrow || kind == Kind::LeftArrow; }
    bool InSlider() const;

    QelEventType TakePlace();
    QelEventType StepBar(const QelEvent& event, QelEventType code);
    void DrawPointedThumb();

    Kind kind;
};

} // namespace qel
