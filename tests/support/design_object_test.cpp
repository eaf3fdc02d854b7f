/*
 * Lets design objects work with a property sheet that has no window and a fixture that answers
 * them as `designerHost`. The sheet turns a test's edits, applies and fetches into events for the
 * object it shows, and is itself changed through the `SheetView` methods. The fixture keeps three
 * storages: the design file, the backups that `Load` writes and the copies from `SaveUndo`. An
 * object is written to the same directory in each, so one path finds it in all three. New objects
 * pass through `Make` and `Enter`, which leaves them stored and selected.
 */
#include "support/design_object_test.hpp"

#include "application/built_in_classes.hpp"
#include "containers/lists/combo_box.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/protocol/property_rows.hpp"

namespace qel::test {

using namespace designer;

FakeSheet::Row* FakeSheet::Find(PropertyID id)
{
    const auto row = std::ranges::find(rows, id, [](const Row& each) { return each.descriptor.propertyID; });
    return row == rows.end() ? nullptr : &*row;
}

FakeSheet::Row& FakeSheet::operator[](PropertyID id)
{
    if (Row* row = Find(id))
        return *row;
    // The empty row gives the caller something to refer to, so that the test fails without
    // crashing. Adding it may move the other rows, so references to them do not outlast a failed
    // lookup.
    ADD_FAILURE() << "the sheet has no row " << id;
    return rows.emplace_back();
}

bool FakeSheet::Stores(PropertyID id)
{
    return (*this)[id].active && (*this)[id].descriptor.fieldKind != FieldKind::Removed;
}

std::string FakeSheet::Shows(PropertyID id)
{
    const QelPropertyValue& cell = (*this)[id].cell;
    return cell.text ? cell.text.Get() : std::to_string(cell.value);
}

void FakeSheet::Edit(PropertyID id, int value)
{
    QelPropertyValue cell;
    FetchChoice(cell, (*this)[id].descriptor.choices, value);
    Change(id, cell);
}

void FakeSheet::Edit(PropertyID id, const char* text)
{
    Change(id, {text, 0});
}

void FakeSheet::Change(PropertyID id, const QelPropertyValue& value)
{
    // The cell has its new value before the object hears of the change, and the request carries
    // the earlier one. An object that asks `PropertyValue` meanwhile gets the new value.
    QelPropertyValue earlier = std::exchange((*this)[id].cell, value);
    Ask(D_PROPERTY_CHANGED, {id, earlier});
}

std::vector<std::string> FakeSheet::Choices(PropertyID id)
{
    // The object fills a real combo box, which is never shown; the names are then read back from
    // its items.
    QelComboBox editor(0, 0, 20, 3);
    editor.SetViewOnly(true);
    Ask(D_PROPERTY_CHOICES, {id, (*this)[id].cell, &editor});

    std::vector<std::string> names;
    for (QelWindowObject* item : editor.Items())
        names.emplace_back(item->Text());
    return names;
}

void FakeSheet::Apply()
{
    // The stores must lie between the two events. Rows go out in the order of `rows`, without
    // those that are removed or on an inactive page.
    Tell(*shown, QelEvent(D_APPLY_BEGIN));
    for (Row& row : rows) {
        if (Stores(row.descriptor.propertyID))
            Ask(D_PROPERTY_STORE, {row.descriptor.propertyID, row.cell});
    }
    Tell(*shown, QelEvent(D_APPLY_END));
}

QelWindowObject* FakeSheet::Undo()
{
    // Without a replacement the shown object stays as it is. Otherwise the old one is deleted
    // before the new one is selected, and `shown` is read again at the end, as the selection may
    // have changed it.
    if (QelWindowObject* replacement = UndoChanges(*shown)) {
        DeleteElement(shown);
        replacement->Send(D_SELECT);
        replacement->Send(D_UNMARK_CHANGED);
    }
    return ClassCast<QelWindowObject>(shown.Get());
}

void FakeSheet::Clear()
{
    shown = nullptr;
    rows.clear();
}

void FakeSheet::SetProperties(const QelPropertyList& properties)
{
    rows.clear();
    for (const QelPropertyDescriptor& descriptor : properties.Rows())
        rows.push_back({descriptor, {}});
    // Higher page numbers come first, and rows of one page keep their given order: pages 1, 2, 1
    // become 2, 1, 1.
    std::ranges::stable_sort(rows, std::greater(), [](const Row& row) { return row.descriptor.page.id; });
}

void FakeSheet::Show(QelEventTarget* object)
{
    // The rows must have been set before this, since only rows that exist are fetched.
    shown = object;
    for (const Row& row : rows)
        RefreshProperty(row.descriptor.propertyID);
}

const QelPropertyValue* FakeSheet::PropertyValue(PropertyID id)
{
    return Find(id) ? &Find(id)->cell : nullptr;
}

void FakeSheet::SetPropertyValue(PropertyID id, const QelPropertyValue& value)
{
    (*this)[id].cell = value;
}

void FakeSheet::RefreshProperty(PropertyID id)
{
    // A row that the sheet lacks is passed over here, as in `PropertyValue`, while `operator[]`
    // makes the test fail.
    if (Row* row = Find(id))
        Ask(D_PROPERTY_FETCH, {id, row->cell});
}

void FakeSheet::SetPropertyKind(PropertyID id, FieldKind kind)
{
    (*this)[id].descriptor.fieldKind = kind;
}

void FakeSheet::SetPageActive(int pageID, bool active)
{
    for (Row& row : rows) {
        if (row.descriptor.page.id == pageID)
            row.active = active;
    }
}

void FakeSheet::OpenExtendedEditor(PropertyID, const QelIChar* text, const QelIChar*, bool)
{
    extendedText = text;
}

void FakeSheet::Ask(QelEventType code, PropertyRequest request)
{
    if (shown)
        Tell(*shown, Request(code, request));
}

DesignObjectTest::File::File(const char* name)
    : storage(name, FILE_REPLACE), persistence(storage, builtInDataClasses, DesignerWindowClassTable)
{}

void DesignObjectTest::SetUp()
{
    ApplicationTest::SetUp();
    file.emplace("design.vdf");
    backups.emplace("backups.vdf");
    undoCopies.emplace("undo.vdf");
    designerHost = this;
    // Closing the first window would end the program.
    Show(new QelWindow(0, 40, 10, 1));
}

void DesignObjectTest::TearDown()
{
    // The sheet lets go of its object first. The design windows are then deleted while
    // `designerHost` is still set, as they may call it; windows without design support are left
    // alone.
    sheet.Clear();
    for (QelWindowObject* window : *windowManager) {
        if (SupportOf(window))
            DeleteElement(window);
    }
    designerHost = nullptr;
    ApplicationTest::TearDown();
}

std::unique_ptr<QelWindowObject> DesignObjectTest::Make(const char* toolName, const char* name)
{
    const QelObjectConstructor make = file->persistence.GetObjectConstructor(0, toolName);
    std::unique_ptr<QelWindowObject> object(ClassCast<QelWindowObject>(make(nullptr, file->persistence)));
    if (name)
        object->SetStringID(name);
    return object;
}

QelWindowObject* DesignObjectTest::Offer(QelWindowObject& container, std::unique_ptr<QelWindowObject> child)
{
    // A splitter that asks the user about the child has not taken it.
    const QelEventType answer = container.Send(QelEvent::About(S_ADD_OBJECT, child.get()));
    // The child is released only once the container has it. After a refusal it is deleted here,
    // with the pointer.
    return answer == S_ERROR || answer == designer::D_SPLITTER_OFFER ? nullptr : child.release();
}

QelWindowObject* DesignObjectTest::PlaceWith(const char* toolName, QelWindowObject& container, const char* name,
                                             QelPosition at)
{
    std::unique_ptr<QelWindowObject> child = Make(toolName, name);
    const QelRegion region = child->Region();
    // The point is brought to the child's own units before the two are subtracted. The child moves
    // by the difference and keeps its size: made at column 1 and wanted at 5, it moves by 4.
    at = ConvertPosition(at, region.coordinateType);
    child->SetRegion(region.Moved(at.column - region.left, at.line - region.top));
    return Enter(Offer(container, std::move(child)));
}

QelWindowObject* DesignObjectTest::Enter(QelWindowObject* object)
{
    // Null passes through, so that callers can hand on a refused child unchecked.
    if (object) {
        EXPECT_TRUE(file->persistence.WriteObject(*object, DirectoryOf(*object)));
        object->Send(D_MARK_CHANGED);
        object->Send(D_SELECT);
    }
    return object;
}

QelWindowObject* DesignObjectTest::Load(const char* pathText)
{
    const StoragePath path = StoragePath::Parse(pathText);
    QelWindowObject* object = file->persistence.ReadObject(path).release();
    // A path of two names is a top-level window, which can be shown by itself. Anything else needs
    // a container around it, which also learns the directory that the object came from.
    Show(path.Names().size() == 2 ? object : new ObjectContainer(5, 5, 30, 6, object, path.Directory()));
    EXPECT_TRUE(backups->persistence.WriteObject(*object, path.Directory()));
    SupportOf(object)->NoteKeptInFile();
    object->Send(D_SELECT);
    return object;
}

std::unique_ptr<QelWindowObject> DesignObjectTest::ReadPlain(const StoragePath& path)
{
    // Objects are read as plain ones while `testMode` is set. The earlier value returns when this
    // goes out of scope.
    const ScopedValue plain(testMode, true);
    return file->persistence.ReadObject(path);
}

std::unique_ptr<QelWindowObject> DesignObjectTest::Stored(QelWindowObject& object)
{
    // The object answers with the same code when it has been stored. What comes back is a second
    // object, read from the file, so edits in the sheet show up in it only after an apply.
    EXPECT_EQ(object.Send(D_STORE_OBJECT), D_STORE_OBJECT);
    return ReadPlain(PathOf(object));
}

std::string DesignObjectTest::Contents(const StoragePath& path)
{
    std::string contents = '\n' + path.Text() + ' ';
    // An entry without a stream of its own adds just its path; the entries below it follow by
    // recursion, each on a new line.
    if (const std::unique_ptr<QelFile> stream = file->storage.OpenEntry(path, FILE_READ)) {
        std::string bytes(stream->Length(), '\0');
        stream->ReadBytes(bytes.data(), stream->Length());
        contents += testing::PrintToString(bytes);
    }
    for (const StoredEntry& entry : file->storage.Entries(path))
        contents += Contents(path / entry.name);
    return contents;
}

void DesignObjectTest::SetCurrentObject(QelWindowObject* object)
{
    // The former object is told while it is still the current one.
    if (currentObject)
        currentObject->Send(D_DESELECT);
    currentObject = object;
}

void DesignObjectTest::SaveUndo(QelWindowObject& object)
{
    EXPECT_TRUE(undoCopies->persistence.WriteObject(object, DirectoryOf(object)));
}

bool DesignObjectTest::HasUndo(const StoragePath& path)
{
    return undoCopies->storage.Exists(path);
}

std::unique_ptr<QelWindowObject> DesignObjectTest::LoadUndo(const StoragePath& path)
{
    return undoCopies->persistence.ReadObject(path);
}

std::unique_ptr<QelWindowObject> DesignObjectTest::LoadBackup(const StoragePath& path)
{
    return backups->persistence.ReadObject(path);
}

void DesignObjectTest::ForgetWindow(QelWindowObject& window)
{
    if (window.Holds(currentObject)) {
        sheet.Clear();
        SetCurrentObject(nullptr);
    }
}

bool DesignObjectTest::AcceptDerivedName(const QelIChar* baseName, const QelIChar* name)
{
    // A known name is accepted only with the base it already has. A new one is recorded at once,
    // so that a later call with another base is refused.
    if (const QelDerivedElement* known = file->persistence.FindDerivedClass(name))
        return known->baseName == baseName;
    file->persistence.AddDerivedClass(name, baseName);
    return true;
}

void DesignObjectTest::PlaceObject(QelPosition position, QelEventType)
{
    // The tool is used up only by a successful placing; after a refusal it stays chosen.
    if (tool && currentObject && PlaceWith(tool, *currentObject, nullptr, position))
        tool = nullptr;
}

} // namespace qel::test
