#include "dialogs/help_topics.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

/// Keeps a storage in its help directory, if it has one, and afterwards leaves no trace of the visit.
class HelpDirectory {
public:
    explicit HelpDirectory(QelFileSystem& storage)
        : storage(storage), errorBefore(storage.Error()), scope(storage),
          entered(storage.ChDir(rootDirectory) == ERROR_NONE && storage.ChDir(helpDirectory) == ERROR_NONE)
    {}
    HelpDirectory(const HelpDirectory&) = delete;
    HelpDirectory& operator=(const HelpDirectory&) = delete;
    ~HelpDirectory() { storage.SetError(errorBefore); }

    std::vector<HelpIndexEntry> Entries(const QelIChar* pattern = "*");
    std::optional<HelpTopic> Read(const QelIString& context);

private:
    QelFileSystem& storage;
    int errorBefore;
    DirectoryScope scope;
    bool entered;
};

std::vector<HelpIndexEntry> HelpDirectory::Entries(const QelIChar* pattern)
{
    std::vector<HelpIndexEntry> entries;
    if (!entered || !IsEntryName(View(pattern)))
        return entries;

    QelFindInfo entry;
    for (int result = storage.FindFirst(entry, pattern); result == ERROR_NONE;
         result = storage.FindNext(entry, pattern)) {
        if (IsEntryName(entry.name))
            entries.push_back({entry.name, QelIString(View(entry.stringID))});
    }
    storage.FindClose(entry);
    return entries;
}

std::optional<HelpTopic> HelpDirectory::Read(const QelIString& context)
{
    const auto literal = storage.LiteralNames();
    if (storage.ChDir(context.c_str()) != ERROR_NONE)
        return {};

    std::optional<HelpTopic> topic;
    std::unique_ptr<QelFile> file = storage.Open(objectStream, FILE_READ);
    if (file && file->Error() == ERROR_NONE) {
        const OwnedText title = file->NextString();
        const OwnedText text = file->NextString();
        topic = {context, QelIString(View(title)), QelIString(View(text))};
    }
    storage.Close(std::move(file));
    storage.ChDir(parentDirectory);
    return topic;
}

} // namespace

std::vector<HelpIndexEntry> ReadHelpIndex(QelFileSystem& storage)
{
    return HelpDirectory(storage).Entries();
}

std::optional<HelpTopic> FindTopicByContext(QelFileSystem& storage, const QelIChar* context)
{
    HelpDirectory directory(storage);
    const std::vector<HelpIndexEntry> entries = directory.Entries(context);
    return entries.empty() ? std::nullopt : directory.Read(entries.front().context);
}

std::optional<HelpTopic> FindTopicByTitle(QelFileSystem& storage, const QelIChar* title)
{
    HelpDirectory directory(storage);
    std::optional<HelpTopic> first;
    for (const HelpIndexEntry& entry : directory.Entries()) {
        std::optional<HelpTopic> topic = directory.Read(entry.context);
        if (!topic || StringCompareNoCaseN(topic->title.c_str(), title, View(title).size()) != 0)
            continue;
        if (topic->title.size() == View(title).size())
            return topic;
        if (!first)
            first = std::move(topic);
    }
    return first;
}

} // namespace qel
