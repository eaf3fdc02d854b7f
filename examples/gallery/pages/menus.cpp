// A menu bar with commands, check marks and a sub-menu.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// MenusPage() gives this ID to the field, and Report() looks the field up by it.
constexpr const char* reportName = "report";

// Searches from the root object, since a menu item has no direct link to the field. The window has
// to hold an object with the ID reportName.
QelEventType Report(QelWindowObject* item, QelEvent&, QelEventType code)
{
    if (code == L_SELECT)
        item->RootObject()->GetObject(reportName)->SetText(item->Text());
    return 0;
}

/// The first letter of the text is the hot key.
template <class Item, class Owner>
Item* AddItem(Owner& owner, const char* text)
{
    auto* item = new Item(text);
    item->SetHotKey(text[0], 0);
    owner.Add(item);
    return item;
}

// Takes a MenuItem, so that it can fill a title of the bar as well as an item that opens a
// sub-menu.
void AddCommands(MenuItem& menu, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        AddItem<QelPopUpItem>(menu, text)->SetUserFunction(Report);
}

QelPullDownMenu* MakeMenuBar()
{
    auto* bar = new QelPullDownMenu;

    auto* file = AddItem<QelPullDownItem>(*bar, "File");
    AddCommands(*file, {"New", "Open...", "Save"});
    // "Recent" is an item of the File menu and gets commands of its own, which makes it a
    // sub-menu.
    AddCommands(*AddItem<QelPopUpItem>(*file, "Recent"), {"Letter", "Minutes"});
    // These two have no text, and AddItem() reads its first letter, so they are added directly.
    file->Add(new QelPopUpItem(nullptr, QEL_SEPARATOR_ITEM));
    file->Add(new QelPopUpItem(nullptr, QEL_CLOSE_ITEM));

    auto* view = AddItem<QelPullDownItem>(*bar, "View");
    // Multiple selection lets "Grid" and "Rulers" be checked independently of each other. They
    // have no user function, so choosing them leaves the report field as it was.
    view->Menu().SetSelectionType(QEL_MULTIPLE_SELECTION);
    for (const char* text : {"Grid", "Rulers"})
        AddItem<QelPopUpItem>(*view, text)->SetAllowToggling(true);

    AddCommands(*AddItem<QelPullDownItem>(*bar, "Help"), {"Index", "About..."});
    return bar;
}

} // namespace

QelWindow* MenusPage()
{
    auto* page = new QelWindow(0, 0, 44, 6);
    page->AddStandardFrame("Menus");
    page->Add(MakeMenuBar());

    auto* report = new QelString(18, 2, 22, "Tap Alt, or click a title");
    report->SetStringID(reportName);
    report->SetViewOnly(true);
    page->Add(new QelPrompt(3, 2, 0, "Last command:"));
    page->Add(report);
    return page;
}

} // namespace gallery
