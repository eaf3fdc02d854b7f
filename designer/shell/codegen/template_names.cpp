#include "designer/shell/codegen/template_names.hpp"

#include "designer/shell/codegen/code_generator.hpp"
#include "designer/shell/codegen/words.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

/// Sorted, as the build lists them.
constexpr QelIStringView frameworkNames[] = {
#include "framework_names.inc"
};

constexpr QelIStringView referenceStart = "$(";
constexpr QelIStringView commentStart = "//";

constexpr bool IsNameCharacter(QelIChar character)
{
    return ('a' <= character && character <= 'z') || ('A' <= character && character <= 'Z') ||
           ('0' <= character && character <= '9') || character == '_';
}

/// A line of the preprocessor, or a directive of the template language.
constexpr bool IsDirectiveLine(QelIStringView line)
{
    const QelIStringView start = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    return start.starts_with('#') || (start.starts_with('$') && !start.starts_with(referenceStart));
}

/// Takes a literal that begins the text, through its closing quote.
void TakeLiteral(QelIStringView& text)
{
    const QelIChar quote = text.front();
    std::size_t end = 1;
    while (end < text.size() && text[end] != quote && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
    Take(text, end + 1);
}

/// Takes a reference that begins the text, through its matching parenthesis.
void TakeReference(QelIStringView& text)
{
    std::size_t open = 0;
    std::size_t end = referenceStart.size() - 1;
    for (; end < text.size(); ++end) {
        open += text[end] == '(' ? 1 : 0;
        if (text[end] == ')' && --open == 0)
            break;
    }
    Take(text, end + 1);
}

/// Adds the names of one line of C++.
void AddNames(QelIStringView line, std::vector<QelIString>& names)
{
    while (!line.empty()) {
        if (line.starts_with(commentStart))
            return;
        if (line.starts_with('"') || line.starts_with('\''))
            TakeLiteral(line);
        else if (line.starts_with(referenceStart))
            TakeReference(line);
        else if (!IsNameCharacter(line.front()))
            Take(line, 1);
        else if (const QelIStringView word = Take(line, std::ranges::find_if_not(line, IsNameCharacter) - line.begin());
                 !('0' <= word.front() && word.front() <= '9'))
            names.emplace_back(word);
    }
}

} // namespace

std::vector<QelIString> NamesInTemplate(QelIStringView text)
{
    std::vector<QelIString> names;
    while (!text.empty()) {
        const QelIStringView line = Take(text, text.find('\n'));
        Take(text, 1);
        if (!IsDirectiveLine(line))
            AddNames(line, names);
    }
    return names;
}

bool TemplatesUseName(QelStorage& resources, QelIStringView name)
{
    return std::ranges::any_of(names::sourceFiles, [&](const names::SourceFile* source) {
        const OwnedText text = ReadTemplate(resources, *source);
        return std::ranges::count(NamesInTemplate(View(text)), name) > 0;
    });
}

bool FrameworkUsesName(QelIStringView name)
{
    return std::ranges::binary_search(frameworkNames, name);
}

} // namespace qel::designer
