// A table of a million orders, of which only the rows in view exist.

#include "gallery/pages.hpp"

#include <array>
#include <map>

using namespace qel;

namespace gallery {
namespace {

constexpr int orderCount = 1'000'000;

struct Column {
    const char* title;
    int width;
    int justify;
};

// The order of the columns is also the order of the values in an Order, so MadeUpOrder() has to
// change along with it.
constexpr Column columns[] = {
    {"Article", 20, HZ_LEFT},
    {"Count", 10, HZ_RIGHT},
    {"Customer", 20, HZ_LEFT},
    {"Note", 30, HZ_LEFT},
};

using Order = std::array<QelIString, std::size(columns)>;

// The same number gives the same order, so nothing needs to be stored for it. Number 8 gives
// "Bellows", 1 + 296 % 120 = 57 and "Dubois". Numbers must not be negative, as they pick array
// elements.
Order MadeUpOrder(int number)
{
    constexpr const char* articles[] = {"Anvil", "Bellows", "Chisel", "Drill", "Easel", "File", "Gimlet"};
    constexpr const char* customers[] = {"Abara", "Berger", "Costa", "Dubois", "Eriksen"};
    return {articles[number % std::size(articles)], IntegerToText(1 + number * 37 % 120),
            customers[number % std::size(customers)], ""};
}

class OrderTable : public QelTable {
public:
    OrderTable() : QelTable(1, 1, 66, 10, 9, 1)
    {
        // The hooks are typed for the base class, hence the casts. Both functions work on the
        // record in currentRecord.
        loadHook = static_cast<RecordHook>(&OrderTable::Load);
        storeHook = static_cast<RecordHook>(&OrderTable::Store);
    }

private:
    int Load(QelTableRecord* row, QelWindowObject* label)
    {
        // An edited order takes precedence over the made-up one. The test comes first because
        // operator[] would insert an empty order for a missing key.
        const Order order = edited.contains(currentRecord) ? edited[currentRecord] : MadeUpOrder(currentRecord);
        for (QelWindowObject* field : *row)
            field->SetText(order[row->Index(field)].c_str());
        // Records count from 0, but their labels from 1.
        return label->SetText(IntegerToText(currentRecord + 1).c_str());
    }

    // Here operator[] is meant to insert: the first store of a record creates its entry, and the
    // loop then fills it from the fields of the row.
    int Store(QelTableRecord* row, QelWindowObject*)
    {
        for (QelWindowObject* field : *row)
            edited[currentRecord][row->Index(field)] = View(field->Text());
        return 0;
    }

    // Holds only the records that were stored, so its size doesn't depend on orderCount.
    std::map<int, Order> edited;
};

} // namespace

QelWindow* TablePage()
{
    auto* table = new OrderTable;
    // The highest record number, 999,999, is one less than the count.
    table->SetMaxRecords(orderCount - 1);

    // The fields start at 0, 20, 30 and 50 and end at 80, beyond the table's width of 66, which is
    // why there is a horizontal bar.
    int left = 0;
    for (const Column& column : columns) {
        auto* field = new QelString(left, 0, column.width);
        field->SetHzJustify(column.justify);
        table->AddField(field, column.title);
        left += column.width;
    }
    for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_HORIZONTAL_SCROLL, QEL_VERTICAL_SCROLL})
        table->Add(new QelScrollBar(type));

    auto* page = new QelWindow(0, 0, 68, 12);
    page->AddStandardFrame("Table");
    page->Add(table);
    return page;
}

} // namespace gallery
