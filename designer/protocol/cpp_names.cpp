/*
 * Checks names and encodes text for C++ source. A name can be tested as an identifier or for use
 * in an include line, and a text can be turned into what stands between the quotes of a string
 * literal. The functions keep no state and look at one character at a time, by fixed ASCII ranges
 * that no locale changes.
 */
#include "designer/protocol/cpp_names.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

// Holds the alternative operator spellings such as "and" and "xor_eq" too, as they cannot be
// identifiers either. The search is linear, so the order does not matter.
constexpr QelIStringView keywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

constexpr bool IsLetter(QelIChar character)
{
    return ('a' <= character && character <= 'z') || ('A' <= character && character <= 'Z') || character == '_';
}

constexpr bool IsDigit(QelIChar character)
{
    return '0' <= character && character <= '9';
}

/// Characters that stand for themselves in a literal; every other is written as an escape.
constexpr bool IsPlain(QelIChar character)
{
    return ' ' <= character && character <= '~' && character != '"' && character != '\\' && character != '?';
}

} // namespace

bool IsCppIdentifier(QelIStringView name)
{
    // The test for an empty name must come first, because front() needs a character. "x2" passes,
    // "2x" fails on its first character, and "class" fails as a keyword while "classes" passes,
    // since whole names are compared.
    return !name.empty() && IsLetter(name.front()) &&
           std::ranges::all_of(name, [](QelIChar character) { return IsLetter(character) || IsDigit(character); }) &&
           std::ranges::find(keywords, name) == std::end(keywords);
}

// A quote or a line break would end the quoted name of an include line early. Spaces and path
// separators pass, and so does an empty name.
bool CanBeIncluded(QelIStringView name)
{
    return name.find_first_of("\"\r\n") == name.npos;
}

QelIString CppStringContent(QelIStringView text)
{
    constexpr int octalDigits = 3;
    constexpr unsigned octalBase = 8;
    // Keeps the code within 0 to 255 even where a character is negative, so that it fits three
    // octal digits: the largest is 377.
    constexpr unsigned charMask = 0xFF;

    QelIString content;
    for (const QelIChar character : text) {
        if (IsPlain(character)) {
            content += character;
        } else if (character == '"' || character == '\\' || character == '?') {
            // "?" would begin a trigraph for an older compiler.
            content += '\\';
            content += character;
        } else {
            // Three octal digits end an escape whatever follows it.
            unsigned code = static_cast<unsigned>(character) & charMask;
            // The digits are filled from the last to the first. A line feed, code 10, gives 10 % 8
            // = 2, then 1, then 0, and is written as \012. The fixed length matters when a digit
            // follows: \12 before a "3" would be read as \123.
            QelIString digits(octalDigits, '0');
            for (int place = octalDigits - 1; place >= 0; --place, code /= octalBase)
                digits[place] = static_cast<QelIChar>('0' + code % octalBase);
            content += '\\';
            content += digits;
        }
    }
    return content;
}

} // namespace qel::designer
