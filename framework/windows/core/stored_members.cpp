#include "windows/core/stored_members.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/text/text.hpp"

#include <unordered_map>

namespace qel {
namespace {

/// The entries that an object's directory holds besides its members.
constexpr const QelIChar* reservedNames[] = {objectStream, userFunctionEntry, userObjectEntry, compareFunctionEntry};

struct StoredMember {
    QelIString name;
    OwnedText className;
    QelClassID classID;
};

std::vector<StoredMember> ListStoredMembers(QelFileSystem& fileSystem, bool directories)
{
    constexpr const QelIChar* everything = "*";
    std::vector<StoredMember> members;
    QelFindInfo entry;
    for (int end = fileSystem.FindFirst(entry, everything); end == 0; end = fileSystem.FindNext(entry, everything)) {
        if (entry.IsDirectory() == directories && entry.stringID && entry.name != objectStream)
            members.push_back({entry.name, entry.stringID, entry.numberID});
    }
    fileSystem.FindClose(entry);
    return members;
}

} // namespace

void MakeNamesUnique(std::span<QelElement* const> members)
{
    std::unordered_map<QelIString, int> lastSuffixes;
    for (const QelIChar* name : reservedNames)
        lastSuffixes.emplace(name, 1);

    std::vector<QelElement*> namesakes;
    for (QelElement* member : members) {
        if (!lastSuffixes.emplace(member->StringID(), 1).second)
            namesakes.push_back(member);
    }

    for (QelElement* member : namesakes) {
        const QelIString stem = member->StringID();
        QelIString name = stem;
        while (!lastSuffixes.emplace(name, 1).second)
            name = stem + '_' + IntegerToText(++lastSuffixes[stem]);
        member->SetStringID(name.c_str());
    }
}

std::vector<QelElement*> ReadMembers(QelObjectPersistence& persistence, LevelType levelType)
{
    std::vector<QelElement*> objects;
    int firstError = persistence.Error();
    const bool directories = levelType != LevelType::Stream;
    for (const StoredMember& member : ListStoredMembers(*persistence.CurrentFileSystem(), directories)) {
        const QelObjectConstructor read = persistence.GetObjectConstructor(0, member.className);
        if (!read)
            continue;

        persistence.PushLevel(member.className, member.classID, levelType);
        objects.push_back(read(member.name.c_str(), persistence));
        const int outcome = persistence.PopLevel().Error();
        if (firstError == ERROR_NONE)
            firstError = outcome;
    }
    // A member that was read well does not make up for an earlier one that was not.
    persistence.SetError(firstError);
    return objects;
}

} // namespace qel
