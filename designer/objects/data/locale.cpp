/*
 * Describes a locale to the property sheet and keeps it in step with the open file. A table of
 * rows binds property ids to members of the locale; a fetch turns the member into the text or
 * number of a cell, and a store puts the cell back into the object in memory. Events move it on
 * from there: a store event or a deselection writes the locale into the file, if one is open.
 * Storing the name row goes through Rename, which moves the file's entry and tells the browser
 * before the object takes the new name.
 */
#include "designer/objects/data/locale.hpp"

#include "controls/string/string.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/off_screen.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/protocol/requests.hpp"
#include "foundation/text/text.hpp"
#include "platform/devices/beep.hpp"

#include <charconv>

namespace qel::designer {
namespace {

using Locale = QelLocaleStruct;
using Text = QelIString Locale::*;

constexpr PropertyPage countryPage{759, "Country"};
constexpr PropertyPage currencyPage{755, "Currency"};
constexpr PropertyPage datePage{758, "Date"};
constexpr PropertyPage numberPage{756, "Number"};
constexpr PropertyPage timePage{757, "Time"};

// The result refers to the edited object itself, so a row that stores through it changes the
// locale in memory at once.
Locale& LocaleOf(const PropertyExchange& exchange)
{
    return exchange.As<DesignerLocaleData>();
}

// --- Texts. A separator or a sign keeps only so many characters, and a currency symbol a few more.

template <Text field, std::size_t limit>
constexpr QelPropertyDescriptor Symbol(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    // The member and the limit are template arguments, so the handlers capture nothing and each
    // use of the template gets a pair of its own.
    return Row(id, page, label, help)
        .OnFetch([](const PropertyExchange& exchange) { exchange.cell.text = (LocaleOf(exchange).*field).c_str(); })
        .OnStore([](const PropertyExchange& exchange) {
            // Surplus characters are dropped without a message: under a limit of 3, "abcd" would
            // be stored as "abc". A shorter text is kept whole, since substr stops at the end.
            LocaleOf(exchange).*field = QelIString(View(exchange.cell.text).substr(0, limit));
        });
}

template <Text field>
constexpr QelPropertyDescriptor Separator(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Symbol<field, Locale::maxSeparatorLength>(id, page, label, help);
}

template <Text field>
constexpr QelPropertyDescriptor Currency(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Symbol<field, Locale::maxCurrencyLength>(id, page, label, help);
}

template <Text field>
constexpr QelPropertyDescriptor Characters(PropertyID id, PropertyPage page, const QelIChar* label,
                                           const QelIChar* help)
{
    // With npos as the limit the cut in Symbol never applies, so these texts may have any length.
    return Symbol<field, QelIString::npos>(id, page, label, help);
}

/// A list of formats, one a line, which the sheet shows on one.
template <Text field>
constexpr QelPropertyDescriptor Formats(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    // Two formats held as "%d", a line break and "%i" appear in the row as the single line %d\n%i,
    // with a backslash and the letter n. Storing turns the pair back into a line break, so the
    // list survives the round trip.
    return Row(id, page, label, help)
        .OnFetch([](const PropertyExchange& exchange) {
            exchange.cell.text = EscapeNewlines((LocaleOf(exchange).*field).c_str()).c_str();
        })
        .OnStore(
            [](const PropertyExchange& exchange) { LocaleOf(exchange).*field = UnescapeNewlines(exchange.cell.text); });
}

// --- Numbers, which the sheet edits as text. Each keeps its low byte.

void FetchNumber(const PropertyExchange& exchange, int number)
{
    // Both halves of the cell are filled, so NumberIn finds the same number whether it reads the
    // text or the value.
    exchange.cell = {IntegerToText(number).c_str(), number};
}

std::uint8_t NumberIn(const PropertyExchange& exchange)
{
    // The cell's number is the fallback. It stands when the text is empty and also when from_chars
    // finds no number, since that leaves its target unchanged.
    int number = exchange.cell.value;
    // Parsing stops at the first character that does not fit: "12x" gives 12, while "abc" or a
    // text with a leading space keeps the cell's number.
    if (const QelIStringView text = View(exchange.cell.text); !text.empty())
        std::from_chars(text.data(), text.data() + text.size(), number);
    // The result lies between 0 and 255. A typed 300 becomes 44, which is 300 less 256, and -1
    // becomes 255.
    return static_cast<std::uint8_t>(number);
}

template <int Locale::*field>
constexpr QelPropertyDescriptor Count(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Row(id, page, label, help)
        .EditedAs(FieldKind::Integer)
        .OnFetch([](const PropertyExchange& exchange) { FetchNumber(exchange, LocaleOf(exchange).*field); })
        .OnStore([](const PropertyExchange& exchange) { LocaleOf(exchange).*field = NumberIn(exchange); });
}

/// The first group is the size of every group, the second what parts the groups.
template <Locale::Grouping Locale::*field, std::size_t index>
constexpr QelPropertyDescriptor Group(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    // The index is fixed for each row when the template is used, so one array member serves two
    // rows: 0 for the size and 1 for the separation.
    return Row(id, page, label, help)
        .EditedAs(FieldKind::Integer)
        .OnFetch([](const PropertyExchange& exchange) { FetchNumber(exchange, (LocaleOf(exchange).*field)[index]); })
        .OnStore([](const PropertyExchange& exchange) { (LocaleOf(exchange).*field)[index] = NumberIn(exchange); });
}

template <int Locale::*field>
bool IsOn(DesignerLocaleData& locale)
{
    // Any value other than zero counts as on, so the row does not tell such values apart.
    return locale.*field != 0;
}

template <int Locale::*field>
void SetOn(DesignerLocaleData& locale, bool on)
{
    // After a store the member is exactly 0 or 1, whatever it held before.
    locale.*field = on ? 1 : 0;
}

/// Where a sign stands is shown as whether it comes first; a position that the sheet cannot show is kept unless the
/// user turns the row over.
template <int Locale::*field>
constexpr QelPropertyDescriptor Precedes(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    QelPropertyDescriptor row = Row(id, page, label, help)
                                    .EditedAs(FieldKind::Combo)
                                    .OnFetch([](const PropertyExchange& exchange) {
                                        // The comparison reduces the position to 0 or 1, the only
                                        // two values the row offers. A position of 2 is therefore
                                        // shown like a position of 1.
                                        FetchChoice(exchange.cell, exchange.choices, LocaleOf(exchange).*field != 0);
                                    })
                                    .OnStore([](const PropertyExchange& exchange) {
                                        int& position = LocaleOf(exchange).*field;
                                        // Compares whether each side is zero, not the numbers
                                        // themselves. A position of 2 with a cell of 1 stays 2,
                                        // with a cell of 0 it becomes 0, and a position of 0 with
                                        // a cell of 1 becomes 1.
                                        if ((exchange.cell.value != 0) != (position != 0))
                                            position = exchange.cell.value;
                                    });
    // A plain row is turned into a choice by hand here, because its fetch and store have to be the
    // two handlers above and not those of an ordinary flag.
    row.style = PropertyStyle::Choice;
    row.choices = flagChoices;
    return row;
}

// --- The name

void FetchName(const PropertyExchange& exchange)
{
    exchange.cell.text = exchange.As<DesignerLocaleData>().StringID();
}

void StoreName(const PropertyExchange& exchange)
{
    // A refused name leaves the locale as it was and the beep is the only sign of it. Storing the
    // present name counts as success, so an untouched row makes no sound.
    if (!exchange.As<DesignerLocaleData>().Rename(exchange.cell.text))
        Beep();
}

/// Country codes are written in capitals.
void TypeCapitals(const PropertyExchange& exchange)
{
    // Nothing happens when the row's editor is not a string field.
    if (auto* field = ClassCast<QelString>(exchange.editor)) {
        // The guard has a name so that it lasts until the end of the block; an unnamed one would
        // be gone before the option is set.
        const OffScreen offScreen(*field);
        field->SetUpperCase(true);
    }
}

// The pages for currency and for numbers have rows with the same labels but different members:
// Group Size is monGrouping[0] on one and grouping[0] on the other. Members of one type can be
// exchanged without the compiler noticing, so check the member, the id and the page together when
// a row is added or copied.
const QelPropertyDescriptor localePropertyTable[] = {
    Row(property::countryCode, countryPage, "Country Code", "Two character ISO country code")
        .OnFetch(FetchName)
        .OnStore(StoreName)
        .OnChoices(TypeCapitals),

    Currency<&Locale::currencySymbol>(property::currencySymbol, currencyPage, "Currency Symbol",
                                      "Currency symbol (one or more characters)"),
    Currency<&Locale::intCurrencySymbol>(property::intlCurrencySymbol, currencyPage, "Intl. Currency Symbol",
                                         "International currency symbol (one or more chars)"),
    Separator<&Locale::monDecimalSeparator>(property::monDecimalSeparator, currencyPage, "Decimal Separator",
                                            "Symbol to separate whole and fractional parts"),
    Separator<&Locale::monThousandsSeparator>(property::monThousandsSeparator, currencyPage, "Thousands Separator",
                                              "Symbol to separate thousands groups"),
    Group<&Locale::monGrouping, 0>(property::monGroupSize, currencyPage, "Group Size",
                                   "Number of digits in monetary groups (usu thousand)"),
    Group<&Locale::monGrouping, 1>(property::monGroupSeparation, currencyPage, "Group Separation",
                                   "Symbol to separate monetary groups"),
    Count<&Locale::fractionDigits>(property::fractionDigits, currencyPage, "Fraction Digits",
                                   "Number of digits to display after the decimal sep"),
    Count<&Locale::intFractionDigits>(property::intlFractionDigits, currencyPage, "Intl. Fraction Digits",
                                      "Number of digits after the decimal in intl nums"),
    Flag<IsOn<&Locale::posCurrencyPrecedes>, SetOn<&Locale::posCurrencyPrecedes>>(
        property::monPlusPrecedes, currencyPage, "Plus Precedes", "Positive symbol precedes positive numbers"),
    Flag<IsOn<&Locale::negCurrencyPrecedes>, SetOn<&Locale::negCurrencyPrecedes>>(
        property::monMinusPrecedes, currencyPage, "Minus Precedes", "Negative symbol precedes negative numbers"),

    Separator<&Locale::dateSeparator>(property::dateSeparator, datePage, "Separator", "Symbol to separate date parts"),
    Formats<&Locale::dateInputFormat>(property::dateInputFormat, datePage, "Input Format",
                                      "Scanf input format(s) for dates (\\n separates)"),
    Formats<&Locale::dateOutputFormat>(property::dateOutputFormat, datePage, "Output Format",
                                       "Printf output format for dates"),

    Separator<&Locale::decimalSeparator>(property::decimalSeparator, numberPage, "Decimal Separator",
                                         "Symbol to separate whole and fractional parts"),
    Separator<&Locale::thousandsSeparator>(property::thousandsSeparator, numberPage, "Thousands Separator",
                                           "Symbol to separate thousands groups"),
    Group<&Locale::grouping, 0>(property::groupSize, numberPage, "Group Size",
                                "Number of digits in groups (usu thousands)"),
    Group<&Locale::grouping, 1>(property::groupSeparation, numberPage, "Group Separation",
                                "Symbol to separate number groups"),
    Separator<&Locale::positiveSign>(property::plusSign, numberPage, "Plus Sign", "Symbol for positive numbers"),
    Precedes<&Locale::positiveSignPrecedes>(property::plusPrecedes, numberPage, "Plus Precedes",
                                            "Positive symbol precedes positive numbers"),
    Count<&Locale::positiveSpace>(property::plusSeparation, numberPage, "Plus Separation",
                                  "Place a space between pos symbol and num"),
    Separator<&Locale::negativeSign>(property::minusSign, numberPage, "Minus Sign", "Symbol for negative numbers"),
    Precedes<&Locale::negativeSignPrecedes>(property::minusPrecedes, numberPage, "Minus Precedes",
                                            "Negative symbol precedes negative numbers"),
    Count<&Locale::negativeSpace>(property::minusSeparation, numberPage, "Minus Separation",
                                  "Place a space between neg symbol and num"),
    Characters<&Locale::creditLeftParen>(property::leftCreditParen, numberPage, "Left Credit Paren",
                                         "Symbol for left side of credit number"),
    Characters<&Locale::creditRightParen>(property::rightCreditParen, numberPage, "Right Credit Paren",
                                          "Symbol for right side of credit number"),
    Characters<&Locale::defaultDigits>(property::defaultDigits, numberPage, "Default Digits",
                                       "List all valid digits in order (zero to max)"),
    Characters<&Locale::alternateDigits>(property::alternateDigits, numberPage, "Alternate Digits",
                                         "Alt digit chars to be used for %ad formatting"),
    Formats<&Locale::integerInputFormat>(property::integerInputFormat, numberPage, "Integer Input Format",
                                         "Scanf input format(s) for integers (\\n separates)"),
    Formats<&Locale::integerOutputFormat>(property::integerOutputFormat, numberPage, "Integer Output Format",
                                          "Printf output format for integers"),
    Formats<&Locale::realInputFormat>(property::realInputFormat, numberPage, "Real Input Format",
                                      "Scanf input format(s) for reals (\\n separates)"),
    Formats<&Locale::realOutputFormat>(property::realOutputFormat, numberPage, "Real Output Format",
                                       "Printf output format for reals"),

    Separator<&Locale::timeSeparator>(property::timeSeparator, timePage, "Separator", "Symbol to separate time parts"),
    Formats<&Locale::timeInputFormat>(property::timeInputFormat, timePage, "Input Format",
                                      "Scanf input format(s) for times (\\n separates)"),
    Formats<&Locale::timeOutputFormat>(property::timeOutputFormat, timePage, "Output Format",
                                       "Printf output format for times (24 hour)"),
    Formats<&Locale::time12OutputFormat>(property::time12OutputFormat, timePage, "12 Hour Output Format",
                                         "Printf output format for times (12 hour)"),
    Formats<&Locale::utimeInputFormat>(property::utimeInputFormat, timePage, "Utime Input Format",
                                       "Scanf input format(s) for utimes (\\n separates)"),
    Formats<&Locale::utimeOutputFormat>(property::utimeOutputFormat, timePage, "Utime Output Format",
                                        "Printf output format for utimes"),
};

// Never gives an empty name: a current locale without one counts as the built-in locale. The
// default constructor and OpenNewLocale both rely on this, since the name also serves as the
// entry's name in the file.
const QelIChar* NameInUse()
{
    const QelIChar* name = QelLocaleData::Current().StringID();
    return IsEmpty(name) ? QelLocaleData::builtInName : name;
}

} // namespace

// The cast chooses the constructor that takes the data object. Without it, *this would also match
// the copy constructor of DesignerDataSupport, because this class derives from it. The locale base
// is listed first in the class, so it is already built when the support receives the reference.
DesignerLocaleData::DesignerLocaleData() : DesignerDataSupport(static_cast<QelData&>(*this))
{
    SetStringID(NameInUse());
}

// The support is bound to the copy, not to the source. The count comes along, so a copy of a
// locale with unsaved changes counts as changed too.
DesignerLocaleData::DesignerLocaleData(const DesignerLocaleData& other)
    : QelLocaleData(other), DesignerDataSupport(static_cast<QelData&>(*this), other.changeCount)
{}

DesignerLocaleData::DesignerLocaleData(const QelIChar* name, QelDataPersistence& persistence)
    : QelLocaleData(name, persistence), DesignerDataSupport(static_cast<QelData&>(*this))
{}

QelElement* DesignerLocaleData::New(const QelIChar* name, QelDataPersistence& persistence)
{
    return name ? new DesignerLocaleData(name, persistence) : new DesignerLocaleData;
}

QelEventType DesignerLocaleData::Event(const QelEvent& event)
{
    // Null when no file is open, which the cases below test before they write.
    QelDesignerPersistence* file = OpenFilePersistence();
    switch (event.type) {
    case D_STORE_OBJECT:
        // A failed write leaves before the count is reset, so the locale still counts as changed
        // and can be stored again.
        if (file && !WriteInto(*file))
            return S_ERROR;
        changeCount = 0;
        return event.type;
    case D_DESELECT:
        // What the user leaves is kept in the file, not in memory.
        if (file)
            WriteInto(*file);
        // The locale does not delete itself here; the answer asks the sender to do so, and the
        // object stays valid until this call has returned.
        return D_DESTROY_OBJECT;
    case D_APPLY_END: {
        // The common handling comes first, so that the sheet is shown again with the state after
        // the apply. Its answer is kept for the return, because the refresh does not alter it.
        const QelEventType answer = DesignEvent(event);
        // The sheet's title shows the name, which may be new.
        if (SheetView* sheet = SheetShowing(*this))
            sheet->ShowData(this);
        return answer;
    }
    default: return DesignEvent(event);
    }
}

const QelPropertyList& DesignerLocaleData::Properties() const
{
    // Built on the first call and then shared by all locales, so the returned reference stays good
    // for as long as the program runs.
    static const QelPropertyList properties{localePropertyTable};
    return properties;
}

bool DesignerLocaleData::Rename(const QelIChar* name)
{
    const QelIStringView present = View(StringID());
    // This test has to come before the one for an existing entry. A saved locale would otherwise
    // find its own entry under the unchanged name and be refused.
    if (View(name) == present)
        return true;

    QelDesignerPersistence* file = OpenFilePersistence();
    // Both paths are made before anything changes, as the old one can no longer be derived from
    // the object once it has its new name. Going from US to CA, they are the entries US and CA in
    // the directory named after the class.
    const StoragePath from = Directory() / present;
    const StoragePath to = Directory() / View(name);
    // Up to this point nothing has been altered, so a refusal needs no undoing. Without a file
    // only the form of the name is checked.
    if (!IsValidName(View(name)) || (file && file->Storage().Exists(to)))
        return false;

    if (file) {
        // A locale that was never written has no entry, and then there is nothing to move; its
        // next write uses the new name. An entry that is moved keeps its recorded class name and
        // id.
        if (const std::optional<StoredEntry> entry = file->Storage().Entry(from))
            file->Storage().MoveEntry(from, to, {entry->className, entry->classID});
    }
    if (BrowserView* browser = OpenBrowser())
        browser->RenamePath(from, name, className);
    // The object changes last, after the file and the browser have been dealt with under the old
    // name.
    SetStringID(name);
    return true;
}

bool DesignerLocaleData::WriteInto(QelDesignerPersistence& file)
{
    // Puts the storage back in its present directory on return, so writing does not shift the
    // place where the caller was working.
    const DirectoryScope restore(file.Storage());
    // Clears any earlier error first; otherwise an old failure would make this write look as if it
    // had failed.
    file.SetError(ERROR_NONE);
    Write(file);
    return file.Error() == ERROR_NONE;
}

DesignerLocaleData* OpenNewLocale(QelDesignerPersistence* file, bool& isNew)
{
    // Set before the first return, so the caller finds a definite value on every path, including
    // the one without a file.
    isNew = false;
    if (!file)
        return nullptr;
    const QelIChar* name = NameInUse();
    if (file->Storage().Exists(StoragePath{QelLocaleData::className} / View(name))) {
        // Reading happens in the constructor, and the scope restores the directory only after the
        // object has been made.
        const DirectoryScope restore(file->Storage());
        return new DesignerLocaleData(name, *file);
    }

    // This constructor takes its name from NameInUse as well, so the entry is written under the
    // very name that was just found to be missing.
    auto* locale = new DesignerLocaleData;
    locale->WriteInto(*file);
    isNew = true;
    return locale;
}

} // namespace qel::designer
