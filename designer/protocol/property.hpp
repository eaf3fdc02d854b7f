#pragma once

#include "foundation/core/event.hpp"
#include "foundation/core/event_names.hpp"

#include <span>
#include <vector>

// What the property sheet and the object that it shows know of each other. property_rows.hpp makes the rows.

namespace qel::designer {

using PropertyID = std::int16_t;

/// How the sheet shows a missing text.
inline constexpr const QelIChar* noneText = "<none>";

/// A tab of the sheet; those with the higher IDs come first.
struct PropertyPage {
    std::int16_t id;
    const QelIChar* name;
};

/// Whether a row's choice list gives back the chosen text, or the number that goes with it.
enum class PropertyStyle : std::int16_t { Text = 100, Choice = 103, Unsigned = 105, Signed = 107 };

/// The editor of a row.
enum class FieldKind : std::int16_t {
    Date = ID_DATE,
    FormattedString = ID_FORMATTED_STRING,
    Integer = ID_INTEGER,
    UTime = ID_UTIME,
    Real = ID_REAL,
    String = ID_STRING,
    Time = ID_TIME,
    Bignum = ID_BIGNUM,
    Combo = ID_COMBO_BOX,
    Spin = ID_SPIN_CONTROL,
    Removed = 4000, ///< does not apply to this class: drawn disabled and never stored
    Button = 4001,  ///< "...": the object edits the value itself
};

using PropertyChoice = QelEventName;
using PropertyChoices = std::span<const PropertyChoice>;

/// The value of a row, which the sheet keeps.
struct QelPropertyValue {
    OwnedText text;
    std::int32_t value = 0;

    bool operator==(const QelPropertyValue&) const = default;
};

/// The argument of the `D_PROPERTY_*` events.
struct PropertyRequest {
    PropertyID id;
    /// With `D_PROPERTY_CHANGED` it holds the earlier value: the new one is in the sheet.
    QelPropertyValue& cell;
    /// With `D_PROPERTY_CHOICES`, the row's editor, for the object to fill or adjust.
    QelWindowObject* editor = nullptr;
};

/// A request as a row's binding gets it.
struct PropertyExchange : PropertyRequest {
    template <class Class>
    Class& As() const
    {
        return static_cast<Class&>(object);
    }

    QelEventTarget& object;
    PropertyChoices choices;
};

/// One property: how the sheet shows it, and how it reaches the object. A binding that is left out is that of the
/// row which this one replaces, if there is one.
struct QelPropertyDescriptor {
    using Binding = void (*)(const PropertyExchange& exchange);

    PropertyID propertyID = 0;
    PropertyPage page{};
    const QelIChar* label = nullptr;
    const QelIChar* help = nullptr;
    PropertyStyle style = PropertyStyle::Text;
    FieldKind fieldKind = FieldKind::String;
    PropertyChoices choices{};

    Binding fetch = nullptr;
    Binding store = nullptr;
    Binding prepareEditor = nullptr;
    Binding changed = nullptr;
    Binding edit = nullptr;

    /// The same row with one field different. It stands before its callers: clang 14 cannot evaluate a
    /// constant row through a member template that it has not yet seen.
    template <class Value>
    constexpr QelPropertyDescriptor With(Value QelPropertyDescriptor::*field, Value value) const
    {
        QelPropertyDescriptor row = *this;
        row.*field = value;
        return row;
    }

    constexpr QelPropertyDescriptor OnFetch(Binding binding) const
    {
        return With(&QelPropertyDescriptor::fetch, binding);
    }
    constexpr QelPropertyDescriptor OnStore(Binding binding) const
    {
        return With(&QelPropertyDescriptor::store, binding);
    }
    constexpr QelPropertyDescriptor OnChoices(Binding binding) const
    {
        return With(&QelPropertyDescriptor::prepareEditor, binding);
    }
    constexpr QelPropertyDescriptor OnChanged(Binding binding) const
    {
        return With(&QelPropertyDescriptor::changed, binding);
    }
    constexpr QelPropertyDescriptor OnEdit(Binding binding) const
    {
        return With(&QelPropertyDescriptor::edit, binding);
    }
    constexpr QelPropertyDescriptor EditedAs(FieldKind kind) const
    {
        return With(&QelPropertyDescriptor::fieldKind, kind);
    }
};

using PropertyTable = std::span<const QelPropertyDescriptor>;

/// The properties of one class, in the order in which they are shown and stored.
class QelPropertyList {
public:
    QelPropertyList(std::initializer_list<PropertyTable> tables = {});

    /// A row with a known ID takes that row's place (a removed one only marks it); any other is appended.
    void Merge(PropertyTable table);
    const std::vector<QelPropertyDescriptor>& Rows() const { return rows; }

    /// Carries out a `D_PROPERTY_*` event on the object, and answers its code.
    QelEventType ExchangeProperty(QelEventTarget& object, const QelEvent& event) const;

private:
    std::vector<QelPropertyDescriptor> rows;
};

bool IsPropertyCode(QelEventType code);

} // namespace qel::designer
