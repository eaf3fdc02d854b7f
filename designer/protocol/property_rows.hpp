#pragma once

#include "designer/protocol/cpp_names.hpp"
#include "designer/protocol/property.hpp"

#include <functional>

// Makers of property rows. `Get` and `Set` are members of the object's class, or functions that take the object first.
//
//     constexpr QelPropertyDescriptor rows[] = {
//         Flag<&QelButton::AutoSize, &QelButton::SetAutoSize>(autoSizeID, buttonPage, "Auto size", "..."),
//     };

namespace qel::designer {

inline constexpr PropertyChoice flagChoices[] = {{"False", 0}, {"True", 1}};

/// Gives the cell a number, and the text that the choices have for it.
void FetchChoice(QelPropertyValue& cell, PropertyChoices choices, int value);
/// The text, or "<none>" for a missing or empty one; and the way back, which answers null for both.
OwnedText TextOrNone(const QelIChar* text);
const QelIChar* TextUnlessNone(const QelIChar* text);

// A one-line field shows a line feed as a backslash and an "n".
QelIString EscapeNewlines(const QelIChar* text);
QelIString UnescapeNewlines(const QelIChar* text);

// For a row's `OnChoices`
/// Makes the editor turn spaces into underscores.
void EditAsVariableName(const PropertyExchange& exchange);
/// Fills the choice list with "<none>" and the names.
void OfferNames(const PropertyExchange& exchange, const std::vector<QelIString>& names);
/// The same with the entries of a directory in the root of the open file.
void OfferDirectory(const PropertyExchange& exchange, const QelIChar* directory);
// For a row's `OnChanged`
/// Refuses, with the reason, a name that the generated program could not give a class, function or object of its
/// own where it puts that: one that is no C++ identifier, or one that the framework or the generated code uses there
/// already. The row gets its earlier value back. "<none>" and an empty name are taken.
template <NamePlace place>
void RefuseNonIdentifier(const PropertyExchange& exchange);
/// Whether the row's text may name a function, object or class of the generated program.
template <NamePlace place>
bool IsIdentifierOrNone(const QelIChar* text);
/// The same for a class that the generated code declares itself, which cannot share its name with a class that the
/// file derives.
void RefuseNonNewClassName(const PropertyExchange& exchange);
bool IsNewClassNameOrNone(const QelIChar* text);
/// The same for the name of the generated files, which their code includes.
void RefuseUnincludable(const PropertyExchange& exchange);
bool IsIncludableOrNone(const QelIChar* text);
// For a row's `OnEdit`
/// Opens the editor of long texts on the row's text, which is not applied as it is stored there.
void EditInExtendedEditor(const PropertyExchange& exchange);

/// An item for a choice list.
[[nodiscard]] QelWindowObject* NewChoiceItem(const QelIChar* text, int value = 0);

namespace binding {

// The class that an accessor belongs to, and the type of a setter's value.
template <class Result, class Class, class... Arguments>
Class Owner(Result (Class::*)(Arguments...));
template <class Result, class Class, class... Arguments>
Class Owner(Result (Class::*)(Arguments...) const);
template <class Result, class Class, class... Arguments>
Class Owner(Result (*)(Class&, Arguments...));
template <class Result, class Class, class Value>
Value ValueType(Result (Class::*)(Value));
template <class Result, class Class, class Value>
Value ValueType(Result (*)(Class&, Value));

template <auto Get>
auto Read(const PropertyExchange& exchange)
{
    return std::invoke(Get, exchange.As<decltype(Owner(Get))>());
}

template <auto Set, class Value>
void Write(const PropertyExchange& exchange, Value value)
{
    std::invoke(Set, exchange.As<decltype(Owner(Set))>(), static_cast<decltype(ValueType(Set))>(value));
}

template <auto Get>
void FetchNumber(const PropertyExchange& exchange)
{
    FetchChoice(exchange.cell, exchange.choices, static_cast<int>(Read<Get>(exchange)));
}

template <auto Set>
void StoreNumber(const PropertyExchange& exchange)
{
    Write<Set>(exchange, exchange.cell.value);
}

template <auto Get>
void FetchText(const PropertyExchange& exchange)
{
    exchange.cell.text = TextOrNone(OwnedText(Read<Get>(exchange)));
}

template <auto Set>
void StoreText(const PropertyExchange& exchange)
{
    Write<Set>(exchange, TextUnlessNone(exchange.cell.text));
}

} // namespace binding

/// A row that is edited as text and has no bindings yet.
constexpr QelPropertyDescriptor Row(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return {id, page, label, help};
}

/// Marks an inherited row as not applying to this class.
constexpr QelPropertyDescriptor Removed(PropertyID id)
{
    return {.propertyID = id, .fieldKind = FieldKind::Removed};
}

/// The setter gets null for an empty text and for "<none>".
template <auto Get, auto Set>
constexpr QelPropertyDescriptor Text(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Row(id, page, label, help).OnFetch(binding::FetchText<Get>).OnStore(binding::StoreText<Set>);
}

/// A text that is picked from a list, which `offer` fills.
template <auto Get, auto Set>
constexpr QelPropertyDescriptor Name(PropertyID id, PropertyPage page, const QelIChar* label,
                                     QelPropertyDescriptor::Binding offer, const QelIChar* help)
{
    return Text<Get, Set>(id, page, label, help).EditedAs(FieldKind::Combo).OnChoices(offer);
}

template <auto Get, auto Set>
constexpr QelPropertyDescriptor Number(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return {id,
            page,
            label,
            help,
            PropertyStyle::Signed,
            FieldKind::Spin,
            {},
            binding::FetchNumber<Get>,
            binding::StoreNumber<Set>};
}

template <auto Get, auto Set>
constexpr QelPropertyDescriptor Choice(PropertyID id, PropertyPage page, const QelIChar* label, PropertyChoices choices,
                                       const QelIChar* help)
{
    return {id,
            page,
            label,
            help,
            PropertyStyle::Choice,
            FieldKind::Combo,
            choices,
            binding::FetchNumber<Get>,
            binding::StoreNumber<Set>};
}

template <auto Get, auto Set>
constexpr QelPropertyDescriptor Flag(PropertyID id, PropertyPage page, const QelIChar* label, const QelIChar* help)
{
    return Choice<Get, Set>(id, page, label, flagChoices, help);
}

} // namespace qel::designer
