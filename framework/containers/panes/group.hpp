#pragma once

#include "containers/panes/pane_window.hpp"
#include "windows/core/hot_key.hpp"
#include "windows/core/text_source.hpp"

namespace qel {

namespace option {
inline constexpr Option autoSelectChild = whileUnshown;
} // namespace option

/// An etched frame with a title, around controls that belong together. The arrow keys move among them, and Tab leaves
/// the group. It shares its title with the title's other observers.
class QelGroup : public PaneWindow {
    QEL_STORED_CLASS(QelGroup, QelWindow, ID_GROUP)

    QelGroup(int left, int top, int width, int height, TextSource title = nullptr);
    QelGroup(const QelGroup& other);
    QelGroup(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;

    // --- Title

    const QelIChar* Text() override { return stringData ? stringData->Text() : nullptr; }
    int SetText(const QelIChar* text) override;
    QelStringData* StringData() const { return stringData; }
    virtual int SetStringData(QelStringData* data);
    bool DataChanged() override;

    QelIChar HotKeyChar() const { return hotKey.character; }
    int HotKeyIndex() const { return hotKey.index; }
    /// The index says which character of the title is underlined. Answers the key, in upper case.
    virtual QelIChar SetHotKey(QelIChar character, int index = noHotKey);

    // --- Options

    /// In a single-selection group, the child that gets the focus is selected too.
    bool AutoSelect() const { return autoSelect; }
    virtual bool SetAutoSelect(bool on) { return Set(option::autoSelectChild, autoSelect, on); }

    // --- Drawing

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawFrame(const QelEvent& event, QelEventType code) override;
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    QelRegion Interior() override;

    DataHandle<QelStringData> stringData{this, &QelGroup::StringDataNotification};
    HotKey hotKey;
    /// Copied and stored, and otherwise unused.
    std::int32_t reserved = 0;
    bool autoSelect = false;

private:
    static const OptionBit<QelGroup> storedOptions[1];

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void StringDataNotification() { DataChanged(); }
    int TitleGap();
    void DrawTitleAndBorder(QelRegion area, QelEventType code);
};

} // namespace qel
