#pragma once

#include "designer/shell/control/menu_entries.hpp"

namespace qel::designer {

class DesignerControl;

/// Lists the open design windows in the Window menu, and offers the window commands while there are any.
class WindowMenu {
public:
    explicit WindowMenu(DesignerControl& control);

    void AddWindowEntry(QelWindowObject& window);
    void RemoveWindowEntry(const QelWindowObject& window);
    void ReplaceWindowEntry(const QelWindowObject& window, QelWindowObject& replacement);
    /// Brings forward the window that an entry stands for.
    static void Activate(const QelWindowObject& entry);

private:
    QelPopUpItem* EntryOf(const QelWindowObject& window) const;
    void UpdateCommands();

    DesignerControl& control;
    MenuEntries entries;
};

} // namespace qel::designer
