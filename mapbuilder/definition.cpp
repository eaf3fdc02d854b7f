/*
 * Turns the text of a code page definition into two tables of 65536 entries and the lead bytes.
 * ParseDefinition hands a Parser one line after another: a line that begins with a letter is taken
 * as a keyword and may change the section, any other is read as numbers that go where the current
 * section says, so the order of the lines matters. An error does not end the reading: Fail records
 * it, the following lines are still checked, and Finish then returns nothing.
 */
#include "mapbuilder/definition.hpp"

#include "foundation/text/characters.hpp"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace qel::mapbuilder {
namespace {

/// What the data lines mean, as the latest keyword has said.
enum class Section { None, Replace, LeadIn, Shift, Map };

constexpr std::pair<std::string_view, Section> sectionKeywords[] = {
    {"REPLACE", Section::Replace},
    {"LEADIN", Section::LeadIn},
    {"SHIFT", Section::Shift},
    {"MAP", Section::Map},
};

/// The numbers of one data line.
struct Row {
    QelBytePair bytes; ///< the first two columns, whichever hold the codes
    char16_t unicode;
    char16_t local;
};

QelIChar Widen(char byte)
{
    // Where char is signed, the byte 0xE9 would widen to 0xFFE9 without the cast.
    return static_cast<unsigned char>(byte);
}

/// The line's words, up to a comment.
std::vector<std::string> SplitWords(std::string_view line)
{
    const auto isSpace = [](char byte) { return IsSpace(Widen(byte)); };
    std::vector<std::string> words;
    auto start = std::ranges::find_if_not(line, isSpace);
    // A # starts a comment only at the beginning of a word: "0x41 0x61 # A" gives two words, but
    // "0x41#" stays one.
    while (start != line.end() && *start != '#') {
        const auto end = std::find_if(start, line.end(), isSpace);
        words.emplace_back(start, end);
        start = std::find_if_not(end, line.end(), isSpace);
    }
    return words;
}

template <class Number>
Number NumberIn(const std::string& word)
{
    // Base 0 reads 0x41, 65 and 0101 as the same number, the last being octal. A word without a
    // number gives 0, and the cast keeps only the low bits: 0x181 becomes 0x81 as a byte.
    return static_cast<Number>(std::strtoull(word.c_str(), nullptr, 0));
}

/// None for a line that says nothing: one that is too short, or has a star for one of its codes.
std::optional<Row> ReadRow(std::string_view line, Columns columns)
{
    const std::vector<std::string> words = SplitWords(line);
    // With columns 1 and 3 a line needs three words. Blank lines and pure comments have none and
    // drop out here.
    if (std::ssize(words) < std::max(columns.unicode, columns.local))
        return std::nullopt;

    const std::string& unicode = words[columns.unicode - 1];
    const std::string& local = words[columns.local - 1];
    if (unicode.starts_with('*') || local.starts_with('*'))
        return std::nullopt;

    const auto byteAt = [&](std::size_t index) {
        return index < words.size() ? NumberIn<std::uint8_t>(words[index]) : std::uint8_t{0};
    };
    return Row{{byteAt(0), byteAt(1)}, NumberIn<char16_t>(unicode), NumberIn<char16_t>(local)};
}

class Parser {
public:
    Parser(Columns columns, std::ostream& warnings, std::ostream& errors)
        : columns(columns), warnings(warnings), errors(errors)
    {}

    void TakeLine(std::string_view line);
    std::optional<Definition> Finish();

private:
    void TakeKeyword(std::string_view line);
    void TakeRow(const Row& row);
    void AddLeadBytes(QelBytePair range);
    void SetShift(QelBytePair pair);
    void Map(CodeMap& map, const char* keyName, char16_t key, char16_t value);
    std::ostream& Fail();

    Columns columns;
    std::ostream& warnings;
    std::ostream& errors;

    Definition definition;
    Section section = Section::None;
    bool warns = true;
    bool failed = false;
};

void Parser::TakeLine(std::string_view line)
{
    if (!line.empty() && IsAlpha(Widen(line.front())))
        TakeKeyword(line);
    else if (const std::optional<Row> row = ReadRow(line, columns))
        TakeRow(*row);
}

std::optional<Definition> Parser::Finish()
{
    // Comes before the test of failed, so that this error is reported along with the earlier ones.
    if (definition.leadBytes.Count() == 0)
        Fail() << "SHIFT or LEADIN must be defined\n";
    if (failed)
        return std::nullopt;
    // A member is not moved by a plain return, and the tables are large. The parser is spent
    // afterwards.
    return std::move(definition);
}

void Parser::TakeKeyword(std::string_view line)
{
    // Only the beginning of the line is compared, so whatever follows the keyword is ignored.
    for (const auto& [keyword, itsSection] : sectionKeywords) {
        if (line.starts_with(keyword)) {
            section = itsSection;
            return;
        }
    }
    if (line.starts_with("NO_WARNINGS")) {
        // Silences the rows from here on and leaves the section as it is.
        warns = false;
    } else {
        Fail() << "Unrecognized (" << line << ") keyword\n";
        // Rows under an unknown keyword are thus skipped instead of being read as part of the
        // section before it.
        section = Section::None;
    }
}

void Parser::TakeRow(const Row& row)
{
    switch (section) {
    case Section::None: break;
    case Section::Replace:
        // Each table takes its replacement from the column of the codes that it yields, not of its
        // keys.
        definition.unicodeToLocal.replacement = row.local;
        definition.localToUnicode.replacement = row.unicode;
        break;
    case Section::LeadIn: AddLeadBytes(row.bytes); break;
    // The row serves twice: its first two columns are the shift pair, and its two codes are mapped
    // like those of a MAP row.
    case Section::Shift: SetShift(row.bytes); [[fallthrough]];
    case Section::Map:
        Map(definition.unicodeToLocal, "Unicode", row.unicode, row.local);
        Map(definition.localToUnicode, "hardware", row.local, row.unicode);
        break;
    }
}

void Parser::AddLeadBytes(QelBytePair range)
{
    if (definition.leadBytes.IsShift())
        Fail() << "Error, LEADIN defined after a SHIFT\n";
    else if (!definition.leadBytes.AddRange(range))
        Fail() << "Error, more than " << QelLeadBytes::maxRanges << " LEADIN ranges\n";
}

void Parser::SetShift(QelBytePair pair)
{
    if (definition.leadBytes.Count() != 0)
        Fail() << "Error, SHIFT defined after a LEADIN or SHIFT\n";
    else
        definition.leadBytes.SetShift(pair);
}

void Parser::Map(CodeMap& map, const char* keyName, char16_t key, char16_t value)
{
    // The later line wins: 0x41 mapped to 0x61 and then to 0x62 ends as 0x62. The stream is the
    // caller's, so it is set back to decimal.
    if (warns && map.Has(key))
        warnings << "Warning, " << keyName << " 0x" << std::hex << int{key} << std::dec << " value already used\n";
    map.entries[key] = value;
}

/// Marks the definition as faulty, and answers where to say why.
std::ostream& Parser::Fail()
{
    failed = true;
    return errors;
}

} // namespace

std::optional<Definition> ParseDefinition(std::istream& input, Columns columns, std::ostream& warnings,
                                          std::ostream& errors)
{
    Parser parser(columns, warnings, errors);
    for (std::string line; std::getline(input, line);) {
        // getline cuts at the line feed only, so a line that ends in CR LF still has its CR.
        if (line.ends_with('\r'))
            line.pop_back();
        parser.TakeLine(line);
    }
    // Here the reading itself broke off, and tables from a part of the input must not pass for the
    // whole.
    return input.bad() ? std::nullopt : parser.Finish();
}

} // namespace qel::mapbuilder
