#pragma once

#include "foundation/i18n/language_manager.hpp"
#include "windows/popup/menu_item.hpp"

namespace qel {

/// What an item stands for. One that names a command sends it, and takes its text from the message of that number.
enum POPUP_ITEM_TYPE : std::uint8_t {
    QEL_NORMAL_ITEM = 0,
    QEL_ABOUT_ITEM = 1,
    QEL_CLOSE_ITEM = 2,
    QEL_MAXIMIZE_ITEM = 3,
    QEL_MINIMIZE_ITEM = 4,
    QEL_MOVE_ITEM = 5,
    QEL_RESTORE_ITEM = 6,
    QEL_SEPARATOR_ITEM = 7,
    QEL_SIZE_ITEM = 8,
    QEL_SWITCH_ITEM = 9,
    QEL_EXIT_ITEM = 10,
    QEL_COPY_ITEM = 11,
    QEL_CUT_ITEM = 12,
    QEL_PASTE_ITEM = 13,
};

inline constexpr QelMessageEntry popUpItemMessageTable[] = {
    {"Exit", QEL_EXIT_ITEM, nullptr, 'X', 1}, {"Close", QEL_CLOSE_ITEM, nullptr, 'C', 0}, {"Cut\tCtl+X", QEL_CUT_ITEM},
    {"Copy\tCtl+C", QEL_COPY_ITEM},           {"Paste\tCtl+V", QEL_PASTE_ITEM},           endOfMessages,
};
inline constexpr QelMessageSet popUpItemMessages{"QelPopUpItem", popUpItemMessageTable};

/// What the internationalisation file holds for English under the same name: the window commands as well.
inline constexpr QelMessageEntry storedPopUpItemMessageTable[] = {
    popUpItemMessageTable[0],
    popUpItemMessageTable[1],
    popUpItemMessageTable[2],
    popUpItemMessageTable[3],
    popUpItemMessageTable[4],
    {"Maximize", QEL_MAXIMIZE_ITEM, nullptr, 'X', 2},
    {"Minimize", QEL_MINIMIZE_ITEM, nullptr, 'N', 2},
    {"Move", QEL_MOVE_ITEM, nullptr, 'M', 0},
    {"Restore", QEL_RESTORE_ITEM, nullptr, 'R', 0},
    {"Size", QEL_SIZE_ITEM, nullptr, 'S', 0},
    endOfMessages,
};
inline constexpr QelMessageSet storedPopUpItemMessages{popUpItemMessages.name, storedPopUpItemMessageTable};

namespace option {
inline constexpr Option itemType = whileUnshown;
} // namespace option

/// One line of a pop-up menu. Choosing it closes the menus and selects it like a button; when items have been added
/// to it, it opens them as a sub-menu instead. What follows a tab in its text stands at the right.
class QelPopUpItem : public MenuItem {
    QEL_STORED_CLASS(QelPopUpItem, MenuItem, ID_POP_UP_ITEM)

    explicit QelPopUpItem(TextSource text = nullptr, POPUP_ITEM_TYPE type = QEL_NORMAL_ITEM);
    QelPopUpItem(const QelPopUpItem& other) = default;
    QelPopUpItem(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    POPUP_ITEM_TYPE ItemType() const { return itemType; }
    virtual POPUP_ITEM_TYPE SetItemType(POPUP_ITEM_TYPE type);
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Event(const QelEvent& event) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    POPUP_ITEM_TYPE itemType = QEL_NORMAL_ITEM;
    LanguageHandle languageData{popUpItemMessages};

private:
    void BecomeCommand(QelEventType command);

    bool InOpenMenu() const;
    QelWindowObject* IdleMenuBar() const;
    QelEventType Hover(const QelEvent& event);
    QelEventType Highlight(const QelEvent& event);
    QelEventType Press(const QelEvent& event);
    QelEventType Activate(const QelEvent& event, QelEventType code);
    QelEventType MoveSideways(QelEventType code);
    void OpenSubMenu();
    void Choose(const QelEvent& event);
    void LeaveMenus();

    QelEventType ComputeSize(const QelEvent& event);
    void DrawSeparator(const QelRegion& area);
    void DrawText(const QelRegion& box);
};

} // namespace qel
