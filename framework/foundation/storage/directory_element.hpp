#pragma once

#include "foundation/core/list.hpp"
#include "foundation/files/file_system.hpp"

#include <map>

namespace qel {

/// Where an entry's bytes lie.
struct Extent {
    QelFile* file = nullptr; ///< the data file or the scratch file
    std::int32_t offset = -1;
    std::int32_t length = 0;
};

/// What a lookup asks of an entry.
struct EntryQuery {
    QelIString name;
    bool wildcards = false; ///< whether `*` and `?` in the name stand for other characters
    QelEntryTag tag;
};

/// A directory or object in a storage's tree. It owns its children, keeps them in the order of their arrival, and
/// finds them by name through an index. Objects of different classes may share a name.
class QelDirectoryElement : public QelElement {
public:
    /// How far below the root an entry may lie.
    static constexpr int maxDepth = 256;

    QelDirectoryElement(QelIString name, std::uint16_t flags, QelEntryTag tag = {});

    const QelIString& Name() const { return name; }
    std::uint16_t Flags() const { return flags; }
    bool IsDirectory() const { return (flags & ATTRIBUTE_DIRECTORY) != 0; }
    /// What the tag leaves out stays as it is.
    void SetTag(QelEntryTag tag);
    /// What the tag leaves out matches anything.
    bool HasTag(QelEntryTag tag) const;

    QelDirectoryElement* Parent() const { return parent; }
    QelDirectoryElement* FirstChild() const { return children.First(); }
    QelDirectoryElement* LastChild() const { return children.Last(); }
    QelDirectoryElement* NextSibling() const { return static_cast<QelDirectoryElement*>(Next()); }
    QelDirectoryElement* PreviousSibling() const { return static_cast<QelDirectoryElement*>(Previous()); }
    /// The next entry in a walk of the whole tree that visits each before its children; null after the last.
    QelDirectoryElement* Following() const;
    /// True for the entry itself and for all that lie below it.
    bool Holds(const QelDirectoryElement* entry) const;
    /// The levels above this entry, and those below it.
    int Depth() const;
    int Height() const;

    QelDirectoryElement* FindChild(const EntryQuery& query) const;
    /// The first match among this entry and the siblings after it.
    QelDirectoryElement* FindFromHere(const EntryQuery& query);

    QelDirectoryElement& Add(std::unique_ptr<QelDirectoryElement> child);
    /// Takes the entry out of its parent, and hands it over with all that lies below it.
    std::unique_ptr<QelDirectoryElement> Detach();
    /// Puts the entry, under a new name, after the children of a directory that it does not hold.
    void MoveTo(QelDirectoryElement& directory, QelIString newName);

    Extent extent;
    /// The bytes last written to this object could not be kept.
    bool lostWrite = false;

private:
    QelIString name;
    std::uint16_t flags;
    QelDirectoryElement* parent = nullptr;
    QelListOf<QelDirectoryElement> children;
    std::multimap<QelIStringView, QelDirectoryElement*> index;
};

} // namespace qel
