/*
 * Gives the property sheet access to help topics that live in the open designer file. Each topic
 * is one stream holding a title and then a text, and the object itself carries only the name that
 * leads to it. Reads open the stream anew, and writes replace it as a whole, so a change to one
 * string first reads both and puts the other back. A new topic needs PrepareEntry before its title
 * or text can be written. The property table at the end of the unnamed namespace ties the sheet's
 * fields to these methods.
 */
#include "designer/shell/editors/help_data.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/editors/editor_support.hpp"
#include "dialogs/help_topics.hpp"
#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/devices/beep.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage helpPage{720, "Help"};
constexpr QelEntryTag topicTag{DesignerHelpData::className, ID_HELP_DATA};

// Null when no file is open. The storage belongs to the file, so callers look it up for each
// operation and do not keep it.
QelDesignerStorage* OpenFile()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    return file ? &file->Storage() : nullptr;
}

struct Topic {
    OwnedText title;
    OwnedText text;
};

std::optional<Topic> ReadTopic(QelDesignerStorage& storage, const StoragePath& stream)
{
    std::unique_ptr<QelFile> file = storage.OpenEntry(stream, FILE_READ);
    if (!file)
        return std::nullopt;
    // Braces evaluate from left to right, so the title is read before the text, as WriteTopic
    // stores them. With parentheses the order would not be certain.
    Topic topic{file->NextString(), file->NextString()};
    storage.CloseEntry(std::move(file));
    return topic;
}

/// Only into a stream that is there: a topic whose entry is missing stays so.
bool WriteTopic(QelDesignerStorage& storage, const StoragePath& stream, const Topic& topic)
{
    if (!storage.Exists(stream))
        return false;
    // Opening for replacement drops the old content, so both strings have to be written even when
    // only one has changed.
    std::unique_ptr<QelFile> file = storage.OpenEntry(stream, FILE_REPLACE);
    if (!file)
        return false;
    file->WriteString(topic.title);
    file->WriteString(topic.text);
    // The write counts as done only when closing succeeds too.
    return storage.CloseEntry(std::move(file));
}

// A title of 300 characters keeps its first 255.
QelIString CutTitle(const QelIChar* title)
{
    return QelIString(View(title).substr(0, DesignerHelpData::maxNameLength));
}

OwnedText FetchTitle(DesignerHelpData& data)
{
    return data.ReadTitle();
}

OwnedText FetchText(DesignerHelpData& data)
{
    return data.ReadText();
}

// A null name is ignored in silence; a refused one beeps, and the topic keeps the name it had.
void Rename(DesignerHelpData& data, const QelIChar* name)
{
    if (name && !data.SetContextName(name))
        Beep();
}

// The method is a template argument, so that each property gets a plain function of its own for
// the table, while the report of a failure is written once.
template <bool (DesignerHelpData::*write)(const QelIChar*)>
void StoreInFile(DesignerHelpData& data, const QelIChar* text)
{
    if (!(data.*write)(text))
        ReportWriteFailure();
}

void EditText(const PropertyExchange& exchange)
{
    SheetView* sheet = SheetShowing(exchange.object);
    if (!sheet)
        return;
    // The text comes from the sheet's cell, not from the file. An empty cell opens the editor with
    // an empty string.
    const QelIChar* text = TextUnlessNone(exchange.cell.text);
    const QelPropertyValue* title = sheet->PropertyValue(property::helpTitle);
    const QelIChar* shownTitle = title ? TextUnlessNone(title->text) : nullptr;
    // A topic without a title yet is known by its name.
    sheet->OpenExtendedEditor(exchange.id, text ? text : "",
                              shownTitle ? shownTitle : exchange.As<DesignerHelpData>().ContextName(), true);
}

constexpr QelPropertyDescriptor helpProperties[] = {
    Text<&DesignerHelpData::ContextName, Rename>(property::helpContextName, helpPage, "Context name",
                                                 "String identification for this help context")
        .OnChoices(EditAsVariableName),
    Text<FetchTitle, StoreInFile<&DesignerHelpData::WriteTitle>>(property::helpTitle, helpPage, "Title",
                                                                 "Window title and search ID used to locate context"),
    Text<FetchText, StoreInFile<&DesignerHelpData::WriteText>>(property::helpText, helpPage, "Help text",
                                                               "Full help text")
        .EditedAs(FieldKind::Button)
        .OnEdit(EditText),
};

} // namespace

// Makes the directory for topics but no entry in it. Without an open file the topic only gets its
// name.
DesignerHelpData::DesignerHelpData()
{
    SetStringID((QelIString("HelpContext") + UniqueObjectName()).c_str());
    if (QelDesignerStorage* storage = OpenFile())
        storage->MakePath(Directory());
}

DesignerHelpData::DesignerHelpData(const DesignerHelpData& other) : FileDataObject(other)
{
    SetStringID(nullptr);
}

// The level is closed again at once, as there is nothing to read from it, and the error state is
// reset, so a name without an entry does not count as a failure here.
DesignerHelpData::DesignerHelpData(const QelIChar* name, QelDataPersistence& persistence)
    : FileDataObject(name, BeginLevel<DesignerHelpData>(persistence, LevelType::Child))
{
    persistence.PopLevel();
    SetError(ERROR_NONE);
}

QelElement* DesignerHelpData::Read(const QelIChar* name, QelDataPersistence& persistence)
{
    return name ? new DesignerHelpData(name, persistence) : nullptr;
}

StoragePath DesignerHelpData::Directory() const
{
    return {helpDirectory};
}

bool DesignerHelpData::PrepareEntry()
{
    QelDesignerStorage* storage = OpenFile();
    if (!storage || !StoragePath{View(StringID())}.Valid())
        return false;
    // Has to be read before the stream is opened for replacement below, which would lose it. A
    // topic with the title "Print" gets that title written back, while a new one gets two null
    // strings.
    const std::optional<Topic> stored = ReadTopic(*storage, Path() / objectStream);
    if (!storage->MakePath(Directory()) || !storage->MakePath(Path(), topicTag))
        return false;

    std::unique_ptr<QelFile> file = storage->OpenEntry(Path() / objectStream, FILE_REPLACE);
    if (!file)
        return false;
    file->WriteString(stored ? stored->title.Get() : nullptr);
    file->WriteString(stored ? stored->text.Get() : nullptr);
    return storage->CloseEntry(std::move(file));
}

OwnedText DesignerHelpData::ReadTitle() const
{
    QelDesignerStorage* storage = OpenFile();
    std::optional<Topic> topic = storage ? ReadTopic(*storage, Path() / objectStream) : std::nullopt;
    return topic ? std::move(topic->title) : OwnedText();
}

OwnedText DesignerHelpData::ReadText() const
{
    QelDesignerStorage* storage = OpenFile();
    std::optional<Topic> topic = storage ? ReadTopic(*storage, Path() / objectStream) : std::nullopt;
    return topic ? std::move(topic->text) : OwnedText();
}

bool DesignerHelpData::WriteTitle(const QelIChar* title)
{
    QelDesignerStorage* storage = OpenFile();
    if (!storage)
        return false;
    // The index lists a topic by the title that its entry carries.
    const QelIString cut = CutTitle(title);
    // Both paths are the same: the call serves to give the entry a tag with the new title. It
    // comes before the stream is read and written, and `cut` must live until both are done.
    if (title && storage->Exists(Path()))
        storage->MoveEntry(Path(), Path(), {cut.c_str(), 0});

    std::optional<Topic> topic = ReadTopic(*storage, Path() / objectStream);
    if (!topic)
        return false;
    topic->title = title ? cut.c_str() : nullptr;
    return WriteTopic(*storage, Path() / objectStream, *topic);
}

// Unlike a title, the text is not cut. The stored title is read first and written back with it.
bool DesignerHelpData::WriteText(const QelIChar* text)
{
    QelDesignerStorage* storage = OpenFile();
    std::optional<Topic> topic = storage ? ReadTopic(*storage, Path() / objectStream) : std::nullopt;
    if (!topic)
        return false;
    topic->text = text;
    return WriteTopic(*storage, Path() / objectStream, *topic);
}

bool DesignerHelpData::SetContextName(const QelIChar* name)
{
    return RenameEntry(name, maxNameLength);
}

const QelPropertyList& DesignerHelpData::Properties() const
{
    // Built at the first call and shared by all topics.
    static const QelPropertyList properties{helpProperties};
    return properties;
}

} // namespace qel::designer
