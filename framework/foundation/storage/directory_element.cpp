#include "foundation/storage/directory_element.hpp"

#include "foundation/text/text.hpp"

#include <algorithm>

namespace qel {

QelDirectoryElement::QelDirectoryElement(QelIString name, std::uint16_t flags, QelEntryTag tag)
    : name(std::move(name)), flags(flags)
{
    SetTag(tag);
}

void QelDirectoryElement::SetTag(QelEntryTag tag)
{
    if (tag.stringID)
        SetStringID(tag.stringID);
    if (tag.numberID != 0)
        SetNumberID(tag.numberID);
}

bool QelDirectoryElement::HasTag(QelEntryTag tag) const
{
    return (!tag.stringID || (StringID() && View(StringID()) == tag.stringID)) &&
           (tag.numberID == 0 || tag.numberID == NumberID());
}

QelDirectoryElement* QelDirectoryElement::Following() const
{
    if (QelDirectoryElement* child = FirstChild())
        return child;
    const QelDirectoryElement* entry = this;
    while (entry && !entry->Next())
        entry = entry->parent;
    return entry ? entry->NextSibling() : nullptr;
}

bool QelDirectoryElement::Holds(const QelDirectoryElement* entry) const
{
    while (entry && entry != this)
        entry = entry->parent;
    return entry != nullptr;
}

int QelDirectoryElement::Depth() const
{
    return parent ? parent->Depth() + 1 : 0;
}

int QelDirectoryElement::Height() const
{
    int height = 0;
    for (const QelDirectoryElement* child : children)
        height = std::max(height, child->Height() + 1);
    return height;
}

QelDirectoryElement* QelDirectoryElement::FindChild(const EntryQuery& query) const
{
    if (query.wildcards)
        return FirstChild() ? FirstChild()->FindFromHere(query) : nullptr;

    const auto [first, last] = index.equal_range(query.name);
    const auto found = std::find_if(first, last, [&](const auto& row) { return row.second->HasTag(query.tag); });
    return found == last ? nullptr : found->second;
}

QelDirectoryElement* QelDirectoryElement::FindFromHere(const EntryQuery& query)
{
    for (QelDirectoryElement* entry = this; entry; entry = entry->NextSibling()) {
        const bool named =
            query.wildcards ? WildcardCompare(entry->name.c_str(), query.name.c_str()) == 0 : entry->name == query.name;
        if (named && entry->HasTag(query.tag))
            return entry;
    }
    return nullptr;
}

QelDirectoryElement& QelDirectoryElement::Add(std::unique_ptr<QelDirectoryElement> child)
{
    QelDirectoryElement& added = *child;
    added.parent = this;
    index.emplace(added.name, &added);
    children.Add(child.release());
    return added;
}

std::unique_ptr<QelDirectoryElement> QelDirectoryElement::Detach()
{
    const auto [first, last] = parent->index.equal_range(name);
    parent->index.erase(std::find_if(first, last, [this](const auto& row) { return row.second == this; }));
    parent->children.Subtract(this);
    parent = nullptr;
    return std::unique_ptr<QelDirectoryElement>(this);
}

void QelDirectoryElement::MoveTo(QelDirectoryElement& directory, QelIString newName)
{
    std::unique_ptr<QelDirectoryElement> self = Detach();
    name = std::move(newName);
    directory.Add(std::move(self));
}

} // namespace qel
