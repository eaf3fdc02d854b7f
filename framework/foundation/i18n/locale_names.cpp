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

/// A path as it is shown, name by name, so that no character runs across a separator.
QelIString Shown(std::string_view path)
{
    QelIString text;
    ForEachName(path, [&text](std::string_view directory, std::string_view name) {
        if (!directory.empty())
            text += separator;
        text += Decoded(name);
    });
    return text;
}

/// Where a path was given: the current directory for a relative one, nothing for one that begins at the root.
template <class Text>
std::string WholeKey(Text path)
{
    return !path.empty() && path.front() == separator ? std::string() : host::CurrentDirectory();
}

/// The names that the system gave with stand-ins, for the life of the process.
class KnownNames {
public:
    void Learn(std::string_view path)
    {
        if (QelIString text = Shown(path); HasStandIn(text))
            Remember(wholes, WholeKey(path), std::move(text), path);
        ForEachName(path, [this](std::string_view directory, std::string_view name) {
            if (QelIString text = Decoded(name); HasStandIn(text))
                Remember(names, DirectoryKey(directory), std::move(text), name);
        });
    }

    /// The bytes of a path that the system gave whole as this text, such as an argument: its own, whatever its
    /// directories hold beside it.
    std::optional<std::string> Given(QelIStringView text) const
    {
        return Unambiguous(wholes, {WholeKey(text), QelIString(text)});
    }

    /// The bytes of a name in the directory, which its path so far gives: the one entry there that looks like it,
    /// or else the name that the system gave there. What the directory holds counts with what this run has met, so
    /// that a name that the run happens to know is never taken for another entry that looks the same, and a name that
    /// an earlier run kept is found again. Nothing for a name that the system does not give, or for one that two
    /// names could be.
    std::optional<std::string> Recall(const std::string& directoryPath, QelIStringView name) const
    {
        const auto known = names.find({DirectoryKey(directoryPath), QelIString(name)});
        if (known != names.end() && known->second.ambiguous)
            return std::nullopt;
        std::optional<std::string> found;
        if (known != names.end())
            found = known->second.bytes;
        for (const host::DirectoryEntry& entry : host::ListDirectory(directoryPath.empty() ? "." : directoryPath)) {
            if (Decoded(entry.name) != name)
                continue;
            if (found && *found != entry.name)
                return std::nullopt;
            found = entry.name;
        }
        return found;
    }

private:
    struct Name {
        std::string bytes;
        bool ambiguous = false;
    };
    /// A text in the place where it was met.
    using Key = std::pair<std::string, QelIString>;
    using Names = std::map<Key, Name>;

    static void Remember(Names& known, std::string place, QelIString text, std::string_view bytes)
    {
        const auto [entry, added] = known.try_emplace({std::move(place), std::move(text)}, Name{std::string(bytes)});
        if (!added && entry->second.bytes != bytes)
            entry->second.ambiguous = true;
    }

    static std::optional<std::string> Unambiguous(const Names& known, const Key& key)
    {
        const auto found = known.find(key);
        if (found == known.end() || found->second.ambiguous)
            return std::nullopt;
        return found->second.bytes;
    }

    /// Names by the directory that holds them.
    Names names;
    /// Paths by the current directory where they were given, when they are relative, so that a relative path
    /// means another file once the current directory has changed.
    Names wholes;
};

KnownNames& Known()
{
    static KnownNames known;
    return known;
}

} // namespace

QelIString TextFromLocale(std::string_view bytes)
{
    QelIString text = Shown(bytes);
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
    if (std::optional<std::string> given = Known().Given(text))
        return given;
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
