#include "host/system/locale_text.hpp"

#include <array>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>

// A wide character is a code point.
static_assert(__STDC_ISO_10646__ && sizeof(wchar_t) == sizeof(char32_t));

namespace qel::host {
namespace {

/// The locale that the environment names, as the system reads it.
std::string LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

/// The character conversions of the environment's locale, while it lives. When the system lacks that locale, those
/// of the encoding that its name gives, else those of "C".
class CharacterLocale {
public:
    CharacterLocale() : outer(uselocale(Current())) {}
    CharacterLocale(const CharacterLocale&) = delete;
    CharacterLocale& operator=(const CharacterLocale&) = delete;
    ~CharacterLocale() { uselocale(outer); }

private:
    static locale_t Current()
    {
        // Made anew only when the environment names another one.
        static std::string name;
        static locale_t locale = nullptr;
        const std::string wanted = LocaleName();
        if (locale && wanted == name)
            return locale;
        locale_t made = newlocale(LC_CTYPE_MASK, wanted.c_str(), nullptr);
        if (!made)
            made = OfEncoding(wanted);
        if (!made)
            made = newlocale(LC_CTYPE_MASK, "C", nullptr);
        if (locale)
            freelocale(locale);
        name = wanted;
        return locale = made;
    }

    /// A locale that the system lacks still names its encoding ("en_US.UTF-8", "de_DE.utf8@euro", or that alone:
    /// "UTF-8"), which most systems have for the "C" language at least.
    static locale_t OfEncoding(const std::string& name)
    {
        const std::size_t dot = name.find('.');
        const std::size_t start = dot == std::string::npos ? 0 : dot + 1;
        const std::string encoding = name.substr(start, name.find('@', start) - start);
        if (locale_t made = newlocale(LC_CTYPE_MASK, ("C." + encoding).c_str(), nullptr))
            return made;
        return IsUtf8(encoding) ? newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr) : nullptr;
    }

    /// Whatever its case and punctuation: "UTF-8", "utf8", "Utf_8".
    static bool IsUtf8(const std::string& encoding)
    {
        std::string letters;
        for (const char character : encoding) {
            if (std::isalnum(static_cast<unsigned char>(character)))
                letters += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        }
        return letters == "utf8";
    }

    locale_t outer;
};

constexpr std::size_t invalid = static_cast<std::size_t>(-1);
constexpr std::size_t incomplete = static_cast<std::size_t>(-2);

} // namespace

std::u32string DecodeLocaleText(std::string_view bytes)
{
    const CharacterLocale locale;
    std::u32string text;
    std::mbstate_t state{};
    while (!bytes.empty()) {
        wchar_t character = 0;
        std::size_t length = std::mbrtowc(&character, bytes.data(), bytes.size(), &state);
        if (length == invalid || length == incomplete) {
            state = {};
            character = static_cast<wchar_t>(undecodableByte);
            length = 1;
        }
        // A zero byte is a character of one byte.
        text += static_cast<char32_t>(character);
        bytes.remove_prefix(length == 0 ? 1 : length);
    }
    return text;
}

std::optional<std::string> EncodeLocaleText(std::u32string_view text)
{
    const CharacterLocale locale;
    std::string bytes;
    std::mbstate_t state{};
    for (const char32_t character : text) {
        std::array<char, MB_LEN_MAX> encoded{};
        const std::size_t length = std::wcrtomb(encoded.data(), static_cast<wchar_t>(character), &state);
        if (length == invalid)
            return std::nullopt;
        bytes.append(encoded.data(), length);
    }
    return bytes;
}

} // namespace qel::host
