#pragma once

#include "foundation/values/scroll_data.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

enum QelProgressTextStyle : std::uint8_t {
    QEL_PROGRESS_NO_TEXT = 0,
    QEL_PROGRESS_VALUE = 1,
    QEL_PROGRESS_PERCENT = 2,
};

enum QelProgressBarStyle : std::uint8_t {
    QEL_PROGRESS_NATIVE = 0, ///< looks indented
    QEL_PROGRESS_INDENTED = 1,
    QEL_PROGRESS_FLAT = 2,
    QEL_PROGRESS_RAISED = 3,
};

namespace option {
inline constexpr Option progressBarStyle = whileUnshown;
inline constexpr Option progressTextStyle = whileUnshown;
inline constexpr Option progressVertical = whileUnshown;
} // namespace option

/// Shows how far a value has come in its range. It shares its data with the data's other observers.
///
/// What is done has the text colour and the rest the background colour; the number on each part has the other's.
class QelProgressBar : public QelWindowObject {
    QEL_STORED_CLASS(QelProgressBar, QelWindowObject, ID_PROGRESS_BAR)

    /// Without data, the bar stands at 100 of 100.
    QelProgressBar(int left, int top, int width, int height, QelScrollData* data = nullptr);
    QelProgressBar(const QelProgressBar& other);
    QelProgressBar(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Data

    QelScrollData* ScrollData() const { return scrollData; }
    /// Null leaves the bar empty.
    virtual int SetScrollData(QelScrollData* data);
    virtual int RedisplayData();

    // --- Options

    QelProgressBarStyle BarStyle() const { return barStyle; }
    QelProgressTextStyle TextStyle() const { return textStyle; }
    /// The bar fills from the bottom, not from the left.
    bool Vertical() const { return vertical; }

    virtual QelProgressBarStyle SetBarStyle(QelProgressBarStyle style);
    virtual QelProgressTextStyle SetTextStyle(QelProgressTextStyle style);
    virtual bool SetVertical(bool on) { return Set(option::progressVertical, vertical, on); }
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Drawing

    int SetBackgroundColor(int color, int monoColor = MONO_WHITE) override;
    int SetTextColor(int color, int monoColor = MONO_BLACK) override;
    int SetFont(int font) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    DataHandle<QelScrollData> scrollData{this, &QelProgressBar::DataUpdated};
    QelProgressBarStyle barStyle = QEL_PROGRESS_NATIVE;
    QelProgressTextStyle textStyle = QEL_PROGRESS_VALUE;
    bool vertical = false;

private:
    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void DataUpdated() { RedisplayData(); }
    int SetPartColor(QelPaletteType type, QelPaletteState state, int color, int monoColor);

    int Percent() const;
    QelIString Label() const;
    void DrawEdges(QelRegion& area, QelEventType code);
    void DrawPart(const QelRegion& part, const QelRegion& whole, QelPaletteType fill, QelPaletteType ink);
};

} // namespace qel
