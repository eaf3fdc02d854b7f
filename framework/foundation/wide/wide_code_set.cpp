// The operations that a code set has only in the 16-bit-character build.

#include "foundation/i18n/code_set_data.hpp"

#include <algorithm>
#include <cstring>

namespace qel {

int QelCodeSetData::ConvertWideCharToOS(char16_t character, char16_t (&output)[2]) const
{
    output[0] = character;
    output[1] = 0;
    if (unicodeToLocal)
        return unicodeToLocal->TranslateWideChar(character, output[0]);
    return isoToLocal ? LookupOrKeep(*isoToLocal, character, output[0]) : 1;
}

int QelCodeSetData::ConvertWideCharFromOS(const char16_t* input, char16_t& output) const
{
    if (localToUnicode)
        return localToUnicode->TranslateWide(input, output);
    if (localToIso)
        return LookupOrKeepAt(*localToIso, input, output);
    output = *input;
    return 1;
}

std::u16string QelCodeSetData::ConvertWideToOS(const char16_t* text) const
{
    std::u16string codes;
    for (const char16_t character : View(text)) {
        char16_t code[2];
        codes.append(code, ConvertWideCharToOS(character, code));
    }
    return codes;
}

std::u16string QelCodeSetData::ConvertWideFromOS(const char16_t* codes) const
{
    std::u16string text(View(codes));
    for (char16_t& unit : text)
        ConvertWideCharFromOS(&unit, unit);
    return text;
}

std::u16string QelCodeSetData::WidenText(const char* bytes) const
{
    std::u16string text;
    for (; bytes && *bytes; ++bytes)
        text += static_cast<char16_t>(highByte << 8 | Widened(*bytes));
    return text;
}

std::string QelCodeSetData::NarrowText(const char16_t* text) const
{
    std::string bytes;
    for (const char16_t unit : View(text))
        bytes += static_cast<char>(unit);
    return bytes;
}

int QelCodeSetData::CharLength(const char* input) const
{
    return localToUnicode && input ? localToUnicode->CharLength(input) : 1;
}

int QelCodeSetData::WideToMultiByte(char* buffer, const char16_t* text, int size) const
{
    if (!text)
        return 0;
    if (size < 0)
        size = maxCharBytes * static_cast<int>(View(text).size()) + 1;

    int written = 0;
    for (; *text; ++text) {
        char bytes[maxCharBytes + 1];
        const int count = ConvertCharToOS(*text, bytes);
        if (written + count >= size)
            return written;
        std::copy_n(bytes, count, buffer + written);
        written += count;
    }
    if (written < size)
        buffer[written] = '\0';
    return written;
}

int QelCodeSetData::MultiByteToWide(char16_t* buffer, const char* bytes, int count) const
{
    if (!bytes)
        return 0;
    if (count < 0)
        count = static_cast<int>(std::strlen(bytes));

    int written = 0;
    while (*bytes && written < count)
        bytes += ConvertCharFromOS(bytes, buffer[written++]);
    if (written < count)
        buffer[written] = 0;
    return written;
}

} // namespace qel
