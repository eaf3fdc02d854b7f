/*
 * Gives access to an argument only as the exact type it holds, so a directive that does not fit
 * gets a refusal instead of misread memory. Reads rest on As and stores on StoreAs.
 * FormatArguments hands the arguments out one by one, and past the end it gives an empty one that
 * fails those same checks.
 */
#include "foundation/format/format_arguments.hpp"

#include <bit>

namespace qel {

template <class Type>
std::optional<Type> FormatArgument::As() const
{
    // Nothing is converted: an argument holding an integer has no Real.
    const Type* held = std::get_if<Type>(&value);
    return held ? std::optional<Type>(*held) : std::nullopt;
}

template <class Target, class Source>
bool FormatArgument::StoreAs(const Source& source) const
{
    // A null target pointer counts as no target, so the store answers false.
    Target* target = As<Target*>().value_or(nullptr);
    if (target)
        *target = static_cast<Target>(source);
    return target != nullptr;
}

std::optional<std::int64_t> FormatArgument::Integer() const
{
    return As<std::int64_t>();
}

std::optional<double> FormatArgument::Real() const
{
    return As<double>();
}

std::optional<const QelIChar*> FormatArgument::Text() const
{
    return As<const QelIChar*>();
}

std::optional<std::uintptr_t> FormatArgument::Address() const
{
    // Visits whichever type is held. A null pointer gives the address 0, which is not the same as
    // no address.
    const auto addressOf = []<class Type>(Type held) -> std::optional<std::uintptr_t> {
        if constexpr (std::is_pointer_v<Type>)
            return reinterpret_cast<std::uintptr_t>(held);
        else
            return std::nullopt;
    };
    return std::visit(addressOf, value);
}

const QelData* FormatArgument::Data() const
{
    // An object passed as writable can be read too.
    return As<const QelData*>().value_or(WritableData());
}

QelData* FormatArgument::WritableData() const
{
    return As<QelData*>().value_or(nullptr);
}

bool FormatArgument::StoreInteger(std::uint32_t number) const
{
    // At most one of these matches, as the argument holds one type. 0xFFFFFFFF arrives in a signed
    // variable as -1, and 70000 in a 16-bit one as 4464.
    return StoreAs<std::int32_t>(number) || StoreAs<std::uint32_t>(number) || StoreAs<std::int16_t>(number) ||
           StoreAs<std::uint16_t>(number);
}

bool FormatArgument::StoreReal(double number) const
{
    return StoreAs<double>(number) || StoreAs<float>(number);
}

bool FormatArgument::StoreText(QelIStringView text) const
{
    return StoreAs<QelIString>(text);
}

bool FormatArgument::StoreAddress(std::uintptr_t address) const
{
    return StoreAs<void*>(std::bit_cast<void*>(address));
}

FormatArgument FormatArguments::Next()
{
    if (rest.empty())
        return {};
    const FormatArgument next = rest.front();
    // Only this object moves on; a copy keeps its own place, so conversions must share one by
    // reference.
    rest = rest.subspan(1);
    return next;
}

} // namespace qel
