/*
 * Groups the rows of the property sheet into tabbed pages, each a window around one property
 * table. The constructor walks the descriptors once, making a page when its ID first turns up and
 * handing each row to its page's table; later lookups reach the tables through TableOf. Without an
 * object there is a single page that has no table.
 */
#include "designer/shell/sheet/property_notebook.hpp"

#include "designer/shell/sheet/property_table.hpp"
#include "platform/display/display.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

constexpr QelEventMapEntry pageKeys[] = {
    OnKey(L_PGUP, KEY_PAGE_UP, M_CTRL),
    OnKey(L_PGUP, KEY_PAD_PAGE_UP, M_CTRL),
    OnKey(L_PGDN, KEY_PAGE_DOWN, M_CTRL),
    OnKey(L_PGDN, KEY_PAD_PAGE_DOWN, M_CTRL),
};

QelWindow* NewPage(const QelIChar* title)
{
    auto* page = new QelWindow(0, 0, 1, 1);
    page->SetRegionType(QEL_AVAILABLE_REGION);
    page->Add(new QelTitle(title));
    return page;
}

QelPropertyTable* TableOf(QelWindowObject* page)
{
    // The cast is unchecked: a page's first child must be its property table, so nothing may be
    // added to a page ahead of it. A page without children gives null.
    const auto* window = ClassCast<QelWindow>(page);
    return window ? static_cast<QelPropertyTable*>(window->First()) : nullptr;
}

} // namespace

QelPropertyNotebook::QelPropertyNotebook() : QelNotebook(0, 0, 1, 1)
{
    bordered = false;
    QelNotebook::Add(NewPage("No object"));
}

QelPropertyNotebook::QelPropertyNotebook(QelPropertySheet& sheet, const QelPropertyList& properties, int pageID)
    : QelNotebook(0, 0, 1, 1)
{
    bordered = false;
    for (const QelPropertyDescriptor& property : properties.Rows()) {
        // Later rows may name their page too, and the last name given stands on the tab.
        QelPropertyTable* table = PageTable(property.page.id);
        if (!table)
            table = AddPage(sheet, property.page);
        else if (property.page.name)
            QelNotebook::SetTabText(property.page.name, Index(table->Parent()));
        table->AddProperty(property);
    }

    const QelPropertyTable* opened = PageTable(pageID);
    QelNotebook::SetCurrentPage(opened ? Index(opened->Parent()) : 0);
}

QelPropertyTable* QelPropertyNotebook::AddPage(QelPropertySheet& sheet, PropertyPage page)
{
    // Beside pages 30 and 10, a new page 20 goes in front of 10. If every ID is greater, `before`
    // ends as null and the page goes last.
    QelWindowObject* before = First();
    while (before && TableOf(before)->NumberID() > page.id)
        before = before->Next();

    auto* table = new QelPropertyTable(sheet, page.id);
    QelWindow* window = NewPage(page.name);
    window->Add(table);
    QelNotebook::Add(window, before);
    return table;
}

std::vector<WeakPointer<QelPropertyTable>> QelPropertyNotebook::Tables() const
{
    std::vector<WeakPointer<QelPropertyTable>> tables;
    for (QelWindowObject* page : *this) {
        if (QelPropertyTable* table = TableOf(page))
            tables.emplace_back(table);
    }
    return tables;
}

QelPropertyTable* QelPropertyNotebook::PageTable(int pageID) const
{
    for (QelWindowObject* page : *this) {
        if (QelPropertyTable* table = TableOf(page); table && table->NumberID() == pageID)
            return table;
    }
    return nullptr;
}

QelPropertyTable* QelPropertyNotebook::CurrentTable() const
{
    return TableOf(Current());
}

QelEventType QelPropertyNotebook::Event(const QelEvent& event)
{
    if (const QelEventType code = event.type == E_KEY ? LookupEvent(pageKeys, event) : L_NONE; code != L_NONE)
        return TurnPage(code == L_PGDN ? 1 : -1);
    return event.type == S_COMPUTE_SIZE ? ComputeSize(event) : QelNotebook::Event(event);
}

QelEventType QelPropertyNotebook::ComputeSize(const QelEvent& event)
{
    // The base class sizes the notebook first; only then can one cell height be taken off the
    // bottom edge.
    QelNotebook::Event(event);
    QelRegion place = region;
    place.bottom -= display->cellHeight;
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

QelEventType QelPropertyNotebook::TurnPage(int distance)
{
    // Adding Count() keeps the dividend from going negative: of three pages, going back from page
    // 0 gives (0 - 1 + 3) % 3 = 2, the last. The test of First() avoids a division by zero in an
    // empty notebook.
    if (First())
        SetCurrentPage((CurrentPage() + distance + Count()) % Count());
    return E_KEY;
}

} // namespace qel::designer
