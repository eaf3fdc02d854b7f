// The six fields whose text stands for a number, a date or a time.

#include "designer/objects/controls/typed_fields.hpp"

#include "controls/typed/date_fields.hpp"
#include "controls/typed/number_fields.hpp"
#include "designer/objects/controls/text_fields.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"

namespace qel::designer {
namespace {

/// The value row of one class: the common text, edited by a field of the class's own kind.
constexpr QelPropertyDescriptor ValueRow(PropertyPage page, const QelIChar* label, FieldKind kind, const QelIChar* help)
{
    // The row takes the id of the common Text row, so Properties() below merges it after the table
    // that holds that one.
    return Row(property::text, page, label, help).EditedAs(kind);
}

/// What sets the typed fields apart from the one-line field.
constexpr QelPropertyDescriptor hiddenStringRows[] = {
    Removed(property::supportObject),
    Removed(property::textCase),
    Removed(property::password),
    Removed(property::variableName),
};

// The value row is a template argument by reference, so it has to be a constant with static
// storage, like those below.
template <class Field, class Data, const QelPropertyDescriptor& valueRow>
struct TypedDesign {
    using Base = Field;
    static constexpr DesignRules rules{.withholdsKeys = true, .skipsValidation = true};
    static QelPropertyList Properties()
    {
        // The removals stand after the tables whose rows they name: supportObject is a common row,
        // the other three have ids of the string fields.
        QelPropertyList list{WindowObjectProperties(), StringProperties(), hiddenStringRows};
        list.Merge({&valueRow, 1});
        return list;
    }

    // Class is the finished design class, which is built over this one and so cannot be named
    // here. The field starts 15 wide, whereas NewField passes a width of 0.
    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, new Data);
    }
};

constexpr QelPropertyDescriptor bignumValue =
    ValueRow({200, "Bignum"}, "Value", FieldKind::Bignum, "Initial bignum value");
constexpr QelPropertyDescriptor dateValue = ValueRow({210, "Date"}, "Value", FieldKind::Date, "Initial date value");
constexpr QelPropertyDescriptor integerValue =
    ValueRow({260, "Integer"}, "Value", FieldKind::Integer, "Initial integer value");
/// Every digit of a real's value, which its field shows only as far as its output format goes.
QelIString GetExactValue(QelReal& real)
{
    // Asks the data object rather than the field, whose text is already cut to the output format.
    return real.RealData()->ExactText();
}

void SetExactValue(QelReal& real, const QelIChar* text)
{
    // Text that matches the exact value is not set again, so storing an untouched row leaves the
    // number alone. With a value of 3.14159, storing "3.14159" does nothing, while "3.14" is a
    // change and is set.
    if (View(text) != GetExactValue(real))
        real.SetText(text);
}

// Built from Text instead of ValueRow, since a real needs its own getter and setter in place of
// the common ones.
constexpr QelPropertyDescriptor realValue =
    Text<GetExactValue, SetExactValue>(property::text, {290, "Real"}, "Value", "Initial real number value")
        .EditedAs(FieldKind::Real);
constexpr QelPropertyDescriptor timeValue =
    ValueRow({330, "Time"}, "Time value", FieldKind::Time, "Initial time value");
constexpr QelPropertyDescriptor utimeValue =
    ValueRow({340, "UTime"}, "UTime Value", FieldKind::UTime, "Initial UTime (date/time) value");

using DesignerBignum = Design<TypedDesign<QelBignum, QelBignumData, bignumValue>>;
using DesignerDate = Design<TypedDesign<QelDate, QelDateData, dateValue>>;
using DesignerInteger = Design<TypedDesign<QelInteger, QelIntegerData, integerValue>>;
using DesignerReal = Design<TypedDesign<QelReal, QelRealData, realValue>>;
using DesignerTime = Design<TypedDesign<QelTime, QelTimeData, timeValue>>;
using DesignerUTime = Design<TypedDesign<QelUTime, QelUTimeData, utimeValue>>;

template <class Designer, class Data>
QelWindowObject* NewField()
{
    auto* field = new Designer(0, 0, 0, new Data);
    // The name is taken once the object exists, as it is the object that receives it.
    TakeUniqueName(*field);
    return field;
}

} // namespace

// The extern declarations in the header give these constants external linkage; a const without one
// would be local to this source. With constinit they hold their values before any dynamic
// initialisation runs, so tables elsewhere can use them at start-up.
constinit const QelObjectConstructor NewDesignerBignum = DesignerBignum::New<>;
constinit const QelObjectConstructor NewDesignerDate = DesignerDate::New<>;
constinit const QelObjectConstructor NewDesignerInteger = DesignerInteger::New<>;
constinit const QelObjectConstructor NewDesignerReal = DesignerReal::New<>;
constinit const QelObjectConstructor NewDesignerTime = DesignerTime::New<>;
constinit const QelObjectConstructor NewDesignerUTime = DesignerUTime::New<>;

QelWindowObject* NewTypedDesignField(QelClassID classID)
{
    // Each case pairs a design class with its own kind of data. A further typed field needs a
    // value row, an alias and a constructor as well as a case here.
    switch (classID) {
    case ID_BIGNUM: return NewField<DesignerBignum, QelBignumData>();
    case ID_DATE: return NewField<DesignerDate, QelDateData>();
    case ID_INTEGER: return NewField<DesignerInteger, QelIntegerData>();
    case ID_REAL: return NewField<DesignerReal, QelRealData>();
    case ID_TIME: return NewField<DesignerTime, QelTimeData>();
    case ID_UTIME: return NewField<DesignerUTime, QelUTimeData>();
    default: return nullptr;
    }
}

} // namespace qel::designer
