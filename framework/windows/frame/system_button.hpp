#pragma once

#include "windows/popup/menu_button.hpp"
#include "windows/popup/pop_up_item.hpp"

namespace qel {

/// Any value but the first means that the items are the application's own.
enum QelSystemButtonType : std::uint8_t {
    QEL_STANDARD_SYSTEM_MENU = 0,
    QEL_CUSTOM_SYSTEM_MENU = 1,
};

inline constexpr QelMessageEntry systemButtonMessageTable[] = {
    defaultMessage,
    {"Close", QEL_CLOSE_ITEM},
    {"Maximize", QEL_MAXIMIZE_ITEM, nullptr, 'X', 2},
    {"Minimize", QEL_MINIMIZE_ITEM, nullptr, 'N', 2},
    {"Move", QEL_MOVE_ITEM, nullptr, 'M', 0},
    {"Restore", QEL_RESTORE_ITEM, nullptr, 'R', 0},
    {"", QEL_SEPARATOR_ITEM},
    {"Size", QEL_SIZE_ITEM, nullptr, 'S', 0},
    endOfMessages,
};
inline constexpr QelMessageSet systemButtonMessages{"QelSystemButton", systemButtonMessageTable};

/// The button at the left end of the title bar. It owns the menu of the window's commands, which a press or
/// Alt+Space opens; a double click closes the window.
class QelSystemButton : public MenuButton {
    QEL_STORED_CLASS(QelSystemButton, MenuButton, ID_SYSTEM_BUTTON)

    explicit QelSystemButton(int type = QEL_STANDARD_SYSTEM_MENU);
    QelSystemButton(const QelSystemButton& other);
    QelSystemButton(const QelIChar* name, QelObjectPersistence& persistence);

    /// The items of the standard menu are not stored.
    void Write(QelObjectPersistence& persistence) override;

    int SystemButtonType() const { return systemButtonType; }
    /// Another type empties the menu, and the standard type fills it. Refused while the button is shown.
    virtual int BuildMenu(int type);
    /// Whether the menu has an item that closes the window.
    bool HasCloseItem() const;

    QelEventType Event(const QelEvent& event) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

    const OptionRule* RuleFor(const Option& option) const override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }

protected:
    static constexpr std::uint8_t menuNotBuilt = 255;

    std::uint8_t systemButtonType = menuNotBuilt;
    LanguageHandle languageData{systemButtonMessages};

private:
    void BecomeSystemButton();
    void AddStandardItems();

    QelEventType Initialize(const QelEvent& event);
    QelEventType ComputeSize();
    QelEventType Press();
    QelEventType Release();
    QelEventType GiveFocusBack(const QelEvent& event);
    void OpenMenu();
    /// Closes the menu, if it is open, and gives the focus back.
    void DismissMenu();
    void MarkDoubleClick();
    static void ForgetDoubleClick(bool) { doubleClicked = false; }

    /// A double click has come, and its release has not.
    static inline bool doubleClicked = false;
};

} // namespace qel
