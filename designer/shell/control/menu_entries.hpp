#pragma once

#include "containers/menus/pull_down_item.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <vector>

namespace qel::designer {

/// The items at the end of one of the main window's menus that all send the same command, after a separator of
/// their own that is there only while they are.
class MenuEntries {
public:
    MenuEntries(QelWindowObject& mainWindow, const QelIChar* menuName, QelEventType command);

    std::vector<QelPopUpItem*> Items() const;
    /// The text follows the item's number, which is its hot key.
    QelPopUpItem& Append(const QelIChar* text);
    /// The new item has no number.
    QelPopUpItem& Replace(QelPopUpItem& item, const QelIChar* text);
    void Remove(QelPopUpItem& item);
    void Clear();

private:
    bool IsEntry(const QelPopUpItem& item) const;
    QelPopUpItem& Insert(const QelIChar* text, QelWindowObject* position);
    void Delete(QelPopUpItem& item);

    QelPullDownItem& menu;
    QelEventType command;
};

} // namespace qel::designer
