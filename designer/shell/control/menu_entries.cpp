#include "designer/shell/control/menu_entries.hpp"

#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/control/shortened_text.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

/// However long a file's name or a window's title, its entry takes no more of the screen's width than this.
constexpr int screenPartsAcross = 3;

} // namespace

MenuEntries::MenuEntries(QelWindowObject& mainWindow, const QelIChar* menuName, QelEventType command)
    : menu(ChildOf<QelPullDownItem>(mainWindow, menuName)), command(command)
{}

std::vector<QelPopUpItem*> MenuEntries::Items() const
{
    std::vector<QelPopUpItem*> items;
    for (QelWindowObject* object : menu.Menu()) {
        if (auto* item = ClassCast<QelPopUpItem>(object); item && IsEntry(*item))
            items.push_back(item);
        else
            items.clear();
    }
    return items;
}

bool MenuEntries::IsEntry(const QelPopUpItem& item) const
{
    return item.ItemType() != QEL_SEPARATOR_ITEM && item.SendMessageValue() == command;
}

QelPopUpItem& MenuEntries::Append(const QelIChar* text)
{
    // A separator parts the entries from the menu's own items; with no entry it would only be an empty row.
    if (Items().empty())
        menu.Add(new QelPopUpItem(nullptr, QEL_SEPARATOR_ITEM));
    const QelIString label = std::to_string(Items().size() + 1).append(" ").append(View(text));
    QelPopUpItem& item = Insert(label.c_str(), nullptr);
    item.SetHotKey(label.front(), 0);
    return item;
}

QelPopUpItem& MenuEntries::Replace(QelPopUpItem& item, const QelIChar* text)
{
    QelPopUpItem& replacement = Insert(text, &item);
    Remove(item);
    return replacement;
}

/// A long text is shortened in its middle, so that the menu stays narrow and both ends of a path show.
QelPopUpItem& MenuEntries::Insert(const QelIChar* text, QelWindowObject* position)
{
    auto* item = new QelPopUpItem(nullptr);
    item->SetSendMessageWhenSelected(true);
    item->SetSendMessageValue(command);
    menu.Add(item, position);
    QelDisplay& display = *QelGlobals::display;
    display.SetFont(item->LogicalPalette(PALETTE_TEXT, STATE_ANY).font);
    item->SetText(ShortenedInTheMiddle(View(text), display.width / screenPartsAcross).c_str());
    return *item;
}

void MenuEntries::Remove(QelPopUpItem& item)
{
    Delete(item);
    if (auto* last = ClassCast<QelPopUpItem>(menu.Menu().Last());
        last && last->ItemType() == QEL_SEPARATOR_ITEM && Items().empty())
        Delete(*last);
}

void MenuEntries::Delete(QelPopUpItem& item)
{
    menu.Subtract(&item);
    DeleteElement(&item);
}

void MenuEntries::Clear()
{
    for (QelPopUpItem* item : Items())
        Remove(*item);
}

} // namespace qel::designer
