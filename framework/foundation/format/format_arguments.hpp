#pragma once

#include "foundation/text/ichar.hpp"

#include <cstdint>
#include <span>
#include <variant>

namespace qel {

class QelData;

/// One argument of `Sprintf` or `Sscanf`, which remembers its type: formats come from data files and cannot be
/// trusted to fit. It refers to the caller's text or variable and must not outlive it.
class FormatArgument {
public:
    FormatArgument() = default;

    template <class Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer number)
        : value(static_cast<std::int64_t>(number))
    {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const QelIChar* text) : value(text) {}
    FormatArgument(std::nullptr_t) : FormatArgument(static_cast<const QelIChar*>(nullptr)) {}
    FormatArgument(const QelIString& text) : FormatArgument(text.c_str()) {}
    FormatArgument(const OwnedText& text) : FormatArgument(text.Get()) {}
    FormatArgument(const void* address) : value(address) {}
    FormatArgument(const QelData* data) : value(data) {}

    // Where a scan stores what it reads.
    FormatArgument(QelData* data) : value(data) {}
    FormatArgument(std::int16_t* target) : value(target) {}
    FormatArgument(std::uint16_t* target) : value(target) {}
    FormatArgument(std::int32_t* target) : value(target) {}
    FormatArgument(std::uint32_t* target) : value(target) {}
    FormatArgument(float* target) : value(target) {}
    FormatArgument(double* target) : value(target) {}
    FormatArgument(QelIString* target) : value(target) {}
    FormatArgument(void** target) : value(target) {}

    // Each of these answers nothing, or null, for an argument of another type.
    std::optional<std::int64_t> Integer() const;
    std::optional<double> Real() const;
    std::optional<const QelIChar*> Text() const;
    /// Any pointer will do.
    std::optional<std::uintptr_t> Address() const;
    const QelData* Data() const;
    QelData* WritableData() const;

    // Each narrows the value to the variable's own width, and answers false when there is no such variable.
    bool StoreInteger(std::uint32_t number) const;
    bool StoreReal(double number) const;
    bool StoreText(QelIStringView text) const;
    bool StoreAddress(std::uintptr_t address) const;

private:
    template <class Type>
    std::optional<Type> As() const;
    template <class Target, class Source>
    bool StoreAs(const Source& source) const;

    std::variant<std::monostate, std::int64_t, double, const QelIChar*, const void*, const QelData*, QelData*,
                 std::int16_t*, std::uint16_t*, std::int32_t*, std::uint32_t*, float*, double*, QelIString*, void**>
        value;
};

/// The arguments of one call, handed out in order. The list itself stays the caller's.
class FormatArguments {
public:
    FormatArguments() = default;
    explicit FormatArguments(std::span<const FormatArgument> list) : rest(list) {}

    /// Once they are used up, an argument of no type.
    FormatArgument Next();

private:
    std::span<const FormatArgument> rest;
};

} // namespace qel
