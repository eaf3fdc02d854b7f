// A help topic is a file in help/, named after its context. The first line is the title, and an empty line follows it.
// The lines of a paragraph are joined, since the help window wraps them; a line that begins with "- " starts afresh.

#include "dialogs/help_topics.hpp"
#include "designer/resources/subjects.hpp"
#include "foundation/storage/entry_names.hpp"

#include <set>
#include <sstream>

namespace qel::designer::resources {
namespace {

QelIString JoinParagraphs(std::istream& lines)
{
    constexpr const QelIChar* lineBreak = "\r\n";
    QelIString text;
    bool inParagraph = false;
    for (QelIString line; std::getline(lines, line);) {
        if (!text.empty())
            text += inParagraph && !line.empty() && !line.starts_with("- ") ? " " : lineBreak;
        inParagraph = !line.empty();
        text += line;
    }
    return text;
}

} // namespace

void AddHelpTopics(ResourceFile& file)
{
    const std::filesystem::directory_iterator listing(file.SourceDirectory() / "help");
    const std::set<std::filesystem::path> sources(begin(listing), end(listing));
    for (const std::filesystem::path& source : sources) {
        std::istringstream lines(file.ReadSource("help" / source.filename()));
        QelIString title;
        std::getline(lines, title);
        const QelIString context = source.stem();
        file.AddStrings({{helpDirectory}, {context.c_str(), title.c_str()}}, objectStream,
                        {title, JoinParagraphs(lines)});
    }
}

} // namespace qel::designer::resources
