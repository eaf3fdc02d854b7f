#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qel {

// Internal text is ISO-8859-1, or 16-bit Unicode in the wide build.
#ifdef QEL_WIDE
using QelIChar = char16_t;
#define QEL_ITEXT(literal) u"" literal
#else
using QelIChar = char;
#define QEL_ITEXT(literal) literal
#endif

using QelIString = std::basic_string<QelIChar>;
using QelIStringView = std::basic_string_view<QelIChar>;

inline constexpr bool wideBuild = sizeof(QelIChar) > 1;

/// The character's code, never negative.
constexpr int CodeOf(QelIChar character)
{
    return static_cast<std::make_unsigned_t<QelIChar>>(character);
}

/// The characters of a text that may be null.
constexpr QelIStringView View(const QelIChar* text)
{
    return text ? QelIStringView(text) : QelIStringView();
}

constexpr bool IsEmpty(const QelIChar* text)
{
    return !text || !*text;
}

/// An owned text that can also be "none". It goes wherever a `const QelIChar*` does, as null when it is none.
class OwnedText {
public:
    OwnedText() = default;
    OwnedText(const QelIChar* source) : text(source ? std::optional<QelIString>(source) : std::nullopt) {}
    OwnedText(QelIString source) : text(std::move(source)) {}

    const QelIChar* Get() const { return text ? text->c_str() : nullptr; }
    operator const QelIChar*() const { return Get(); }

    /// Compares characters, not addresses. None equals only none.
    friend bool operator==(const OwnedText&, const OwnedText&) = default;
    friend bool operator==(const OwnedText& a, const QelIChar* b) { return a.text ? b && *a.text == b : !b; }

private:
    std::optional<QelIString> text;
};

} // namespace qel
