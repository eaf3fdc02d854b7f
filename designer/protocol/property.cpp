/*
 * Merges tables of property rows into one list and passes a property event to the function that
 * the matching row has for it. Both steps go by one table that pairs event codes with descriptor
 * members, so a binding absent from it would be neither inherited nor called. Later tables
 * override earlier ones.
 */
#include "designer/protocol/property.hpp"

#include "designer/protocol/requests.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

struct BindingOfCode {
    QelEventType code;
    QelPropertyDescriptor::Binding QelPropertyDescriptor::*binding;
};

constexpr BindingOfCode bindings[] = {
    {D_PROPERTY_FETCH, &QelPropertyDescriptor::fetch},
    {D_PROPERTY_STORE, &QelPropertyDescriptor::store},
    {D_PROPERTY_CHOICES, &QelPropertyDescriptor::prepareEditor},
    {D_PROPERTY_CHANGED, &QelPropertyDescriptor::changed},
    {D_PROPERTY_EDIT, &QelPropertyDescriptor::edit},
};

void Replace(QelPropertyDescriptor& row, QelPropertyDescriptor replacement)
{
    // A row that brings only a new fetch keeps the old store. What is no binding, such as label,
    // help and choices, comes from the new row even where that is empty.
    for (const BindingOfCode& each : bindings) {
        if (!(replacement.*each.binding))
            replacement.*each.binding = row.*each.binding;
    }
    row = replacement;
}

} // namespace

QelPropertyList::QelPropertyList(std::initializer_list<PropertyTable> tables)
{
    for (const PropertyTable table : tables)
        Merge(table);
}

void QelPropertyList::Merge(PropertyTable table)
{
    for (const QelPropertyDescriptor& row : table) {
        const auto known = std::ranges::find(rows, row.propertyID, &QelPropertyDescriptor::propertyID);
        // Only the kind changes, so the row keeps its label and its place in the order.
        if (known != rows.end() && row.fieldKind == FieldKind::Removed)
            known->fieldKind = FieldKind::Removed;
        else if (known != rows.end())
            Replace(*known, row);
        else if (row.label)
            rows.push_back(row);
    }
}

QelEventType QelPropertyList::ExchangeProperty(QelEventTarget& object, const QelEvent& event) const
{
    const auto* request = ArgumentOf<PropertyRequest>(event);
    const auto* kind = std::ranges::find(bindings, event.type, &BindingOfCode::code);
    if (!request || kind == std::end(bindings))
        return event.type;

    const auto row = std::ranges::find(rows, request->id, &QelPropertyDescriptor::propertyID);
    if (row != rows.end() && *row.*kind->binding)
        (*row.*kind->binding)({*request, object, row->choices});
    return event.type;
}

bool IsPropertyCode(QelEventType code)
{
    // Holds only while these two are the lowest and the highest of the property codes.
    return D_PROPERTY_EDIT <= code && code <= D_PROPERTY_FETCH;
}

} // namespace qel::designer
