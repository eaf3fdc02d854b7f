/*
 * Handles places in a data file as lists of names, where the empty list is the root. Parse splits
 * text into names without judging them, so text from outside needs Valid before its path is used;
 * Text joins the names again. The other operations return new paths and leave their operands
 * alone.
 */
#include "designer/protocol/storage_path.hpp"

#include "foundation/storage/entry_names.hpp"

#include <algorithm>

namespace qel::designer {

bool IsValidName(QelIStringView name, std::size_t maxLength)
{
    // Besides what an entry name may not be, this refuses the pattern characters and the name that
    // objectStream reserves.
    return IsEntryName(name) && name.size() <= maxLength && name.find_first_of("*?") == name.npos &&
           name != objectStream;
}

StoragePath StoragePath::Parse(QelIStringView text)
{
    StoragePath path;
    // "~QelWindow~Main" loses its first "~", gives "QelWindow", drops 10 characters and gives
    // "Main". The minimum keeps the last step from removing a separator that is not there. "A~~B"
    // gives an empty name in the middle, which Valid refuses.
    for (text.remove_prefix(text.starts_with(entrySeparator) ? 1 : 0); !text.empty();) {
        const QelIString& name = path.names.emplace_back(text.substr(0, text.find(entrySeparator)));
        text.remove_prefix(std::min(name.size() + 1, text.size()));
    }
    return path;
}

bool StoragePath::Valid() const
{
    return std::ranges::all_of(names, IsEntryName);
}

QelIString StoragePath::Text() const
{
    QelIString text;
    for (const QelIString& name : names)
        text.append(1, entrySeparator).append(name);
    // The loop adds nothing for the root, which therefore needs its own text.
    return names.empty() ? rootDirectory : text;
}

StoragePath StoragePath::Directory() const
{
    StoragePath directory = *this;
    // The root is its own directory; pop_back on an empty vector would be undefined.
    if (!IsRoot())
        directory.names.pop_back();
    return directory;
}

StoragePath StoragePath::operator/(QelIStringView name) const
{
    return *this / StoragePath{name};
}

StoragePath StoragePath::operator/(const StoragePath& below) const
{
    StoragePath path = *this;
    path.names.insert(path.names.end(), below.names.begin(), below.names.end());
    return path;
}

bool IsPathWithin(const StoragePath& path, const StoragePath& other)
{
    // True when the names of `path` run out before a difference is found. Whole names are
    // compared, so ~A~Bc is not within ~A~B, and the root holds every path.
    return std::ranges::mismatch(path.Names(), other.Names()).in1 == path.Names().end();
}

} // namespace qel::designer
