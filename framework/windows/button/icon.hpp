#pragma once

#include "windows/button/button.hpp"

namespace qel {

enum QelIconType : std::uint8_t {
    QEL_NORMAL_ICON = 0,
    QEL_MINIMIZE_ICON = 1, ///< the part of a window's frame that keeps its place while it is minimized
};

/// The numbers of the built-in icons.
enum : QelNumberID {
    QEL_APPLICATION_ICON = 0,
    QEL_ASTERISK_ICON = 1, ///< information
    QEL_EXCLAMATION_ICON = 2,
    QEL_HAND_ICON = 3, ///< stop
    QEL_QUESTION_ICON = 4,
};

namespace option {
inline constexpr Option iconType = whileUnshown;
} // namespace option

/// A picture with a caption, which sizes itself to the two and sends its message on a double click.
/// It shares its icon data with the data's other observers.
class QelIcon : public QelButton {
    QEL_STORED_CLASS(QelIcon, QelButton, ID_ICON)

    QelIcon(int left, int top, TextSource text = nullptr, QelIconData* data = nullptr,
            QelIconType type = QEL_NORMAL_ICON);
    QelIcon(const QelIcon& other);
    QelIcon(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    /// Makes the built-in icons now rather than at their first use.
    static void InitializeSystemIcons();
    /// The built-in icon of that number, or null. It stays the framework's.
    static QelIconData* SystemIcon(QelNumberID number);

    QelIconData* IconData() const { return iconData; }
    virtual int SetIconData(QelIconData* data);
    /// An unknown number changes nothing. Answers the data that the icon has then.
    virtual QelIconData* SetSystemIcon(QelNumberID number);
    void ClearBitmap() override { SetIconData(nullptr); }

    QelIconType IconType() const { return iconType; }
    virtual QelIconType SetIconType(QelIconType type);
    /// Refused once the icon has a parent.
    bool SetSupportObject(bool on) override;
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Event(const QelEvent& event) override;

    /// Only repaints: the icon keeps its size.
    int RecomputeSize() override;
    int PaletteChanged(QelPaletteType, QelPaletteState) override { return QelButton::RecomputeSize(); }
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawShadow(QelRegion&, int, QelEventType code) override { return code; }

    /// Set by the window once it has chosen a place for its minimize icon.
    bool iconPlaced = false;

protected:
    QelClassID PictureSourceClass() const override { return classID; }
    void TakePicture(QelButton& source) override;

    DataHandle<QelIconData> iconData{this, &QelIcon::IconDataNotification};
    QelIconType iconType = QEL_NORMAL_ICON;

private:
    static QelIconData* SystemIconNamed(const QelIChar* name);
    void IconDataNotification() { RecomputeSize(); }
    void ApplyIconType();
    void ReadIconFields(QelFile& file, QelObjectPersistence& persistence);

    QelEventType MinimizeIconEvent(const QelEvent& event, QelEventType code);
    QelEventType RestoreWindow(QelEventType code);
    QelEventType ClickWindow(const QelEvent& event, QelEventType code);
    bool OnPictureOrText(QelPosition position);
    QelEventType CopyIcon(const QelEvent& event);
    QelEventType ShareIcon(const QelEvent& event);

    bool Centered() const { return hzJustify == HZ_CENTER && vtJustify == VT_CENTER; }
    QelEventType ComputeSize(const QelEvent& event);
    void FitContents();
    QelRegion PictureBox(const QelRegion& area, const QelRegion& text) const;
    QelRegion CaptionBox(const QelRegion& area, const QelRegion& text) const;

    /// Where the minimize icon that was last pressed lay at the time.
    static inline std::optional<QelRegion> regionAtPress;
};

} // namespace qel
