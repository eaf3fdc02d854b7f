#include "foundation/i18n/locale_names.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/locale_text.hpp"

#include <limits>
#include <map>
#include <utility>

namespace qel {
namespace {

constexpr char separator = '/';
/// What divides the directories of a search path that one variable holds.
constexpr std::string_view listDelimiters = ":;";
constexpr QelIChar standIn = QelCodeSetData::unrepresentable;

/// The last character that internal text holds.
constexpr char32_t lastCharacter = std::numeric_limits<std::make_unsigned_t<QelIChar>>::max();

bool Holds(char32_t character)
{
    constexpr char32_t firstSurrogate = 0xD800;
    constexpr char32_t lastSurrogate = 0xDFFF;
    return character <= lastCharacter && (character < firstSurrogate || character > lastSurrogate) &&
           character != static_cast<char32_t>(standIn);
}

bool HasStandIn(QelIStringView text)
{
    return text.find(standIn) != QelIStringView::npos;
}

QelIString Decoded(std::string_view bytes)
{
    QelIString text;
    for (const char32_t character : host::DecodeLocaleText(bytes))
        text += Holds(character) ? static_cast<QelIChar>(character) : standIn;
    return text;
}

std::optional<std::string> Encoded(QelIStringView text)
{
    std::u32string characters;
    for (const QelIChar character : text)
        characters += static_cast<char32_t>(CodeOf(character));
    return host::EncodeLocaleText(characters);
}

/// The directory as it keys the names in it, in one spelling as seen from the root, so that a name listed in the
/// current directory is known in a path that begins at the root. A relative name given in another current directory
/// is another name.
std::string DirectoryKey(std::string_view directory)
{
    std::string key = host::AbsolutePath(directory.empty() ? std::string(".") : std::string(directory));
    while (key.size() > 1 && key.back() == separator)
        key.pop_back();
    return key;
}

/// Calls `visit` (directory, name) for each name of the path, from the first, the directory being all that
/// precedes the name, separators included.
template <class Text, class Visit>
void ForEachName(Text path, Visit visit)
{
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(separator, start), path.size());
        visit(path.substr(0, start), path.substr(start, end - start));
        start = end + 1;
    }
}

/// The names that the system gave with stand-ins, for the life of the process.
class KnownNames {
public:
    void Learn(std::string_view path)
    {
        ForEachName(path, [this](std::string_view directory, std::string_view name) {
            if (QelIString text = Decoded(name); HasStandIn(text))
                Remember(DirectoryKey(directory), std::move(text), name);
        });
    }

    /// The bytes of a name in the directory, which its path so far gives. A name that this run has not met, such
    /// as one that an earlier run kept, is looked for in the directory's listing. Nothing for a name that the
    /// system does not give, or for one that stands for two.
    std::optional<std::string> Recall(const std::string& directoryPath, QelIStringView name)
    {
        const std::pair<std::string, QelIString> key{DirectoryKey(directoryPath), QelIString(name)};
        if (!names.contains(key)) {
            for (const host::DirectoryEntry& entry : host::ListDirectory(directoryPath.empty() ? "." : directoryPath))
                Learn(directoryPath + entry.name);
        }
        const auto found = names.find(key);
        if (found == names.end() || found->second.ambiguous)
            return std::nullopt;
        return found->second.bytes;
    }

private:
    struct Name {
        std::string bytes;
        bool ambiguous = false;
    };

    void Remember(std::string directory, QelIString text, std::string_view bytes)
    {
        const auto [place, added] =
            names.try_emplace({std::move(directory), std::move(text)}, Name{std::string(bytes)});
        if (!added && place->second.bytes != bytes)
            place->second.ambiguous = true;
    }

    std::map<std::pair<std::string, QelIString>, Name> names;
};

KnownNames& Known()
{
    static KnownNames known;
    return known;
}

} // namespace

QelIString TextFromLocale(std::string_view bytes)
{
    QelIString text;
    ForEachName(bytes, [&text](std::string_view directory, std::string_view name) {
        if (!directory.empty())
            text += separator;
        text += Decoded(name);
    });
    if (!HasStandIn(text))
        return text;

    Known().Learn(bytes);
    // A variable may hold a list of directories, which the program takes apart.
    if (bytes.find_first_of(listDelimiters) != std::string_view::npos) {
        for (std::size_t start = 0; start <= bytes.size();) {
            const std::size_t end = std::min(bytes.find_first_of(listDelimiters, start), bytes.size());
            Known().Learn(bytes.substr(start, end - start));
            start = end + 1;
        }
    }
    return text;
}

std::optional<std::string> TextToLocale(QelIStringView text)
{
    if (!HasStandIn(text))
        return Encoded(text);
    std::string bytes;
    bool failed = false;
    ForEachName(text, [&](QelIStringView directory, QelIStringView name) {
        if (failed)
            return;
        if (!directory.empty())
            bytes += separator;
        const std::optional<std::string> part = HasStandIn(name) ? Known().Recall(bytes, name) : Encoded(name);
        if (part)
            bytes += *part;
        failed = !part;
    });
    if (failed)
        return std::nullopt;
    return bytes;
}

QelIString PlainTextFromLocale(std::string_view bytes)
{
    return Decoded(bytes);
}

std::optional<std::string> PlainTextToLocale(QelIStringView text)
{
    if (HasStandIn(text))
        return std::nullopt;
    return Encoded(text);
}

} // namespace qel
