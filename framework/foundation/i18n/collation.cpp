/*
 * Turns a text into a key whose plain comparison, unit by unit, gives a dictionary order. The key
 * has four sections: base letters, accents, letter forms, and punctuation with its positions. A
 * later section matters only when the earlier ones are equal, so case breaks a tie between equal
 * accents, and punctuation comes last. "A-b" gives a, b, then 15, 15, then 10, 7, then 2, 36.
 */
#include "foundation/i18n/collation.hpp"

#include "foundation/text/text.hpp"

#include <algorithm>
#include <optional>

namespace qel {
namespace {

// A sign adds nothing to the base letters; it goes to the end of the key as its position and this
// weight.
struct Punctuation {
    int code;
    QelIChar weight;
};

constexpr Punctuation punctuationWeights[] = {
    {' ', 32},  {'!', 40},  {'"', 56},  {'#', 82},  {'$', 76},  {'%', 83},   {'&', 87},  {'\'', 53}, {'(', 61},
    {')', 63},  {'*', 79},  {'+', 85},  {',', 37},  {'-', 36},  {'.', 45},   {'/', 44},  {':', 39},  {';', 38},
    {'<', 91},  {'=', 93},  {'>', 95},  {'?', 42},  {'@', 73},  {'[', 65},   {'\\', 80}, {']', 66},  {'^', 48},
    {'_', 33},  {'`', 47},  {'{', 67},  {'|', 97},  {'}', 68},  {'~', 50},   {0xA1, 41}, {0xA2, 75}, {0xA3, 77},
    {0xA4, 74}, {0xA5, 78}, {0xA6, 98}, {0xA7, 69}, {0xA8, 49}, {0xA9, 71},  {0xAB, 59}, {0xAC, 96}, {0xAD, 35},
    {0xAE, 72}, {0xAF, 34}, {0xB0, 99}, {0xB1, 87}, {0xB4, 46}, {0xB5, 100}, {0xB6, 70}, {0xB7, 51}, {0xB8, 52},
    {0xBB, 60}, {0xBF, 43}, {0xD7, 89}, {0xF7, 88},
};

/// The second level: what is added to a letter.
enum Mark : QelIChar {
    // The sections have no separators, so the ranges must stay apart: forms (7 to 10) below marks
    // (15 to 25) below bases (from 32). That puts "ab" before "abc", as the first mark of "ab"
    // meets the c.
    PLAIN = 15,
    VARIANT,
    LIGATURE,
    ACUTE,
    GRAVE,
    CIRCUMFLEX,
    RING,
    DIAERESIS,
    TILDE,
    STROKE,
    CEDILLA,
};

/// The third level.
enum Form : QelIChar { SMALL = 7, RAISED = 9, CAPITAL = 10 };

struct Weights {
    QelIChar base;
    Mark mark;
    Form form = SMALL;
};

struct WeightedCode {
    int code;
    Weights weights;
};

/// Characters that weigh as a letter or digit without being one of the paired letters below.
constexpr WeightedCode specialLetters[] = {
    {0xA0, {' ', PLAIN}},         {0xAA, {'a', VARIANT, RAISED}}, {0xB2, {'2', PLAIN, RAISED}},
    {0xB3, {'3', PLAIN, RAISED}}, {0xB9, {'1', PLAIN, RAISED}},   {0xBA, {'o', VARIANT, RAISED}},
    {0xBC, {'0', CIRCUMFLEX}},    {0xBD, {'0', DIAERESIS}},       {0xBE, {'0', STROKE}},
    {0xDF, {'s', LIGATURE}},      {0xFE, {'t', CIRCUMFLEX}},      {0xFF, {'y', DIAERESIS}},
};

// The capital and small blocks lie 0x20 apart in the same order, so one table serves both.
constexpr int firstAccentedCapital = 0xC0;
constexpr int firstAccentedSmall = 0xE0;
constexpr int lastLatin1Code = 0xFF;

/// From `firstAccentedCapital` on, and again from `firstAccentedSmall` on. The gap is a punctuation sign.
constexpr Weights accentedLetters[] = {
    {'a', GRAVE},    {'a', ACUTE},   {'a', CIRCUMFLEX}, {'a', TILDE},      {'a', DIAERESIS},  {'a', RING},
    {'a', LIGATURE}, {'c', CEDILLA}, {'e', GRAVE},      {'e', ACUTE},      {'e', CIRCUMFLEX}, {'e', DIAERESIS},
    {'i', GRAVE},    {'i', ACUTE},   {'i', CIRCUMFLEX}, {'i', DIAERESIS},  {'d', VARIANT},    {'n', TILDE},
    {'o', GRAVE},    {'o', ACUTE},   {'o', CIRCUMFLEX}, {'o', TILDE},      {'o', DIAERESIS},  {0, PLAIN},
    {'o', STROKE},   {'u', GRAVE},   {'u', ACUTE},      {'u', CIRCUMFLEX}, {'u', DIAERESIS},  {'y', ACUTE},
    {'t', VARIANT},
};

/// Characters that sort as two letters: the second of them.
constexpr WeightedCode secondLetters[] = {
    {0xC6, {'e', LIGATURE, CAPITAL}}, {0xDE, {'h', VARIANT, CAPITAL}}, {0xDF, {'s', LIGATURE}},
    {0xE6, {'e', LIGATURE}},          {0xFE, {'h', VARIANT}},
};

template <class Row, std::size_t count>
const Row* FindCode(const Row (&table)[count], int code)
{
    const Row* row = std::ranges::find(table, code, &Row::code);
    return row == std::end(table) ? nullptr : row;
}

std::optional<Weights> LetterWeights(int code)
{
    if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z'))
        return Weights{static_cast<QelIChar>(code), PLAIN};
    if (code >= 'A' && code <= 'Z')
        return Weights{static_cast<QelIChar>(code - 'A' + 'a'), PLAIN, CAPITAL};
    // Must come before the table of accented letters, which has 31 rows: 0xDF and 0xFF would give
    // index 31, past its end.
    if (const WeightedCode* special = FindCode(specialLetters, code))
        return special->weights;
    if (code < firstAccentedCapital || code > lastLatin1Code)
        return std::nullopt;

    const bool capital = code < firstAccentedSmall;
    // 0xE9 gives index 9, an e with ACUTE, and 0xC9 gives the same row as a capital. The empty row
    // 23 is not reached from `KeyBuilder`, which takes 0xD7 and 0xF7 as punctuation first.
    const Weights& letter = accentedLetters[code - (capital ? firstAccentedCapital : firstAccentedSmall)];
    return Weights{letter.base, letter.mark, capital ? CAPITAL : SMALL};
}

class KeyBuilder {
public:
    void Add(QelIChar character)
    {
        // Counted before anything else, so positions start at 1, and a character without any
        // weight still moves those behind it.
        ++position;
        const int code = CodeOf(character);
        if (const Punctuation* sign = FindCode(punctuationWeights, code)) {
            punctuation += {static_cast<QelIChar>(position), sign->weight};
            return;
        }
        if (const std::optional<Weights> letter = LetterWeights(code))
            Add(*letter);
        // 0xE6 adds a and then e, both marked LIGATURE, so it has the bases of "ae" and sorts just
        // behind it by its marks.
        if (const WeightedCode* second = FindCode(secondLetters, code))
            Add(second->weights);
    }

    // The marks are reversed so that the last accent in the text decides first: "côte" comes
    // before "coté", because the plain e outranks the difference at the o.
    QelIString Key() const { return bases + QelIString(marks.rbegin(), marks.rend()) + forms + punctuation; }

private:
    void Add(const Weights& weights)
    {
        // The three strings grow together, so texts with equal bases have sections of equal
        // length, and marks meet marks when keys are compared.
        bases.push_back(weights.base);
        marks.push_back(weights.mark);
        forms.push_back(weights.form);
    }

    std::uint8_t position = 0;
    QelIString bases;
    QelIString marks;
    QelIString forms;
    QelIString punctuation;
};

} // namespace

int StrColl(const QelIChar* a, const QelIChar* b)
{
    return StringCompare(a, b);
}

QelIString CollationKey(const QelIChar* text)
{
    KeyBuilder builder;
    for (const QelIChar character : View(text))
        builder.Add(character);
    return builder.Key();
}

} // namespace qel
