/*
 * Converts a formatted field between its shown text and its value, and works out cursor steps,
 * erasures and pastes under the same masks. `CheckCharacter` decides what a position accepts, and
 * the delete mask supplies what an empty one shows. `Compress`, `Erased` and `Pasted` first
 * complete the shown text, so that they can index it up to the delete mask's length. The object
 * holds only views, so the texts behind both masks must outlive it.
 */
#include "controls/string/text_mask.hpp"

#include "foundation/text/characters.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr QelIChar literal = 'L';

/// 0 beyond the text.
QelIChar CharacterAt(QelIStringView text, int position)
{
    // The lower bound matters too: `StopBefore` asks about -1 when it runs off the start.
    return position >= 0 && position < std::ssize(text) ? text[position] : QelIChar{};
}

bool Takes(QelIChar maskLetter, QelIChar character)
{
    switch (maskLetter) {
    case 'a':
    case 'A': return IsAlpha(character) || IsSpace(character);
    case 'c':
    case 'C': return IsAlpha(character) || IsSpace(character) || IsDigit(character);
    case 'x':
    case 'X': return IsAscii(character) && IsPrint(character);
    case 'N': return IsDigit(character);
    // Literals and positions beyond the mask, whose letter is 0, end here and take nothing.
    default: return false;
    }
}

} // namespace

bool TextMask::IsLiteral(int position) const
{
    return CharacterAt(formatMask, position) == literal;
}

QelIChar TextMask::CheckCharacter(QelIChar character, int position) const
{
    const QelIChar letter = CharacterAt(formatMask, position);
    // Typing the literal that already stands there is accepted.
    if (letter == literal && character == CharacterAt(deleteMask, position))
        return character;
    if (!Takes(letter, character))
        return 0;
    // The case of the mask letter decides: 'b' under 'A' becomes 'B', under 'a' it stays.
    return IsUpper(letter) ? ToUpper(character) : character;
}

/// Like `CheckCharacter`, but the place-holder passes too.
QelIChar TextMask::ValueCharacter(QelIChar character, int position) const
{
    const QelIChar checked = CheckCharacter(character, position);
    // Indexes the delete mask directly, so the position must be below `Length()`.
    return !checked && character == deleteMask[position] ? character : checked;
}

int TextMask::SkipLiterals(int position) const
{
    // Ends at the latest just past the mask, where no position is a literal.
    while (IsLiteral(position))
        ++position;
    return position;
}

int TextMask::StopBefore(int position) const
{
    int stop = position - 1;
    while (IsLiteral(stop))
        --stop;
    // With the mask "LNNLN", 4 steps over the literal at 3 to 2. From 1 only a literal lies
    // before, so it stays at 1.
    return stop < 0 ? position : stop;
}

int TextMask::StopAfter(int position) const
{
    return position < std::ssize(formatMask) ? SkipLiterals(position + 1) : position;
}

int TextMask::FirstFilled(QelIStringView shown, int position) const
{
    for (; position < std::min(std::ssize(formatMask), std::ssize(shown)); ++position) {
        // Literals in their places equal the delete mask and so count as empty.
        if (shown[position] != CharacterAt(deleteMask, position))
            return position;
    }
    return -1;
}

QelIString TextMask::Compress(QelIStringView shown) const
{
    if (!Templated())
        return QelIString(shown);
    const QelIString text = Completed(shown);
    QelIString value;
    // With the masks "LNNL" and "(__)", the shown text "(4_)" gives the value "4_". The
    // place-holder stays, so that later characters keep their positions.
    for (int position = SkipLiterals(0); position < Length(); position = SkipLiterals(position + 1)) {
        if (const QelIChar character = ValueCharacter(text[position], position))
            value += character;
    }
    return value;
}

QelIString TextMask::Expand(QelIStringView value) const
{
    if (!Templated())
        return QelIString(value);
    QelIString shown(deleteMask);
    for (int position = SkipLiterals(0); position < Length() && !value.empty(); position = SkipLiterals(position + 1)) {
        // A refused character stays at the front, so one that no later position takes keeps out
        // everything behind it.
        if (const QelIChar character = ValueCharacter(value.front(), position)) {
            shown[position] = character;
            value.remove_prefix(1);
        }
    }
    return shown;
}

QelIString TextMask::Erased(QelIStringView shown, int start, int end) const
{
    QelIString text = Completed(shown);
    for (int position = std::max(start, 0); position < std::min(end, Length()); ++position)
        text[position] = deleteMask[position];
    return text;
}

QelIString TextMask::Pasted(QelIStringView shown, int position, QelIStringView text) const
{
    QelIString result = Completed(shown);
    for (const QelIChar character : text) {
        // Pasted literals and place-holders only step forward. Into "(__)" from 0, both "(12)" and
        // "12" give "(12)".
        if (character == CharacterAt(deleteMask, position)) {
            ++position;
            continue;
        }
        position = SkipLiterals(position);
        if (position < Length() && CheckCharacter(character, position))
            result[position++] = character;
    }
    return result;
}

QelIString TextMask::Completed(QelIStringView shown) const
{
    // The bound keeps `substr` within the mask; a shown text that is longer stays whole.
    return QelIString(shown).append(deleteMask.substr(std::min(shown.size(), deleteMask.size())));
}

} // namespace qel
