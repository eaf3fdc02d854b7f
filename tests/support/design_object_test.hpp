#pragma once

#include "designer/objects/registry/window_classes.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/object_support.hpp"
#include "support/application_test.hpp"

namespace qel::test {

/// A property sheet without a window.
class FakeSheet : public designer::SheetView {
public:
    struct Row {
        designer::QelPropertyDescriptor descriptor;
        designer::QelPropertyValue cell;
        bool active = true;
    };

    Row& operator[](designer::PropertyID id);
    /// Whether an apply stores the row.
    bool Stores(designer::PropertyID id);
    /// What the row shows: its text, or else its number.
    std::string Shows(designer::PropertyID id);
    /// Edits a row as the user would, without applying it. A choice is given by its value.
    void Edit(designer::PropertyID id, int value);
    void Edit(designer::PropertyID id, const char* text);
    /// The names that the object offers in a row's choice list.
    std::vector<std::string> Choices(designer::PropertyID id);
    void Apply();
    /// Answers the object that is shown afterwards.
    QelWindowObject* Undo();

    QelEventTarget* ShownObject() const override { return shown; }
    bool MayChangeObject() override { return true; }
    void Clear() override;
    void SetProperties(const designer::QelPropertyList& properties) override;
    void ShowObject(QelWindowObject* object) override { Show(object); }
    void ShowData(QelData* data) override { Show(data); }
    const designer::QelPropertyValue* PropertyValue(designer::PropertyID id) override;
    void SetPropertyValue(designer::PropertyID id, const designer::QelPropertyValue& value) override;
    void RefreshProperty(designer::PropertyID id) override;
    void SetPropertyKind(designer::PropertyID id, designer::FieldKind kind) override;
    void SetPageActive(int pageID, bool active) override;
    void OpenExtendedEditor(designer::PropertyID, const QelIChar* text, const QelIChar*, bool) override;

    /// In the order in which they are stored.
    std::vector<Row> rows;
    std::optional<std::string> extendedText;

private:
    Row* Find(designer::PropertyID id);
    void Show(QelEventTarget* object);
    void Change(designer::PropertyID id, const designer::QelPropertyValue& value);
    void Ask(QelEventType code, designer::PropertyRequest request);

    WeakPointer<QelEventTarget> shown;
};

/// Design objects on the screen, with an open file and just enough of a designer around them:
///
///     auto* window = Open<QelWindow>("Main");
///     auto* button = Place<QelButton>(*window, "OK");  // selected, so the sheet shows it
///     sheet.Edit(property::text, "Go");
///     sheet.Apply();
///     EXPECT_STREQ(Stored(*window)->GetObject("OK")->Text(), "Go");
class DesignObjectTest : public ApplicationTest, public designer::DesignerHost {
protected:
    void SetUp() override;
    void TearDown() override;

    /// What the tool of that name makes, at the top left corner. It gets the name, if one is given.
    std::unique_ptr<QelWindowObject> Make(const char* toolName, const char* name = nullptr);
    /// Gives a container a child as the designer does; null when it is refused.
    QelWindowObject* Offer(QelWindowObject& container, std::unique_ptr<QelWindowObject> child);

    /// A new top-level window: shown, in the file and selected.
    template <class Class>
    Class* Open(const char* name)
    {
        return ClassCast<Class>(Enter(Show(Make(Class::className, name).release())));
    }

    /// A new child at that cell: in the file and selected. Null when it is refused.
    template <class Class>
    Class* Place(QelWindowObject& container, const char* name, int column = 1, int line = 1)
    {
        return ClassCast<Class>(PlaceWith(Class::className, container, name, {column, line, QEL_CELL}));
    }

    /// What that tool makes, placed at a point of the container: in the file and selected. Null when it is refused.
    QelWindowObject* PlaceWith(const char* toolName, QelWindowObject& container, const char* name, QelPosition at);

    /// Reads a stored object for editing, with a backup, and shows it: in a container unless it is a top-level window.
    QelWindowObject* Load(const char* path);
    /// Reads what the file has at that path as an application would: as plain objects.
    std::unique_ptr<QelWindowObject> ReadPlain(const designer::StoragePath& path);
    /// Stores the object first.
    std::unique_ptr<QelWindowObject> Stored(QelWindowObject& object);
    /// The names and bytes of everything at and below a path of the file, in their order.
    std::string Contents(const designer::StoragePath& path);

    // The designer, as the objects see it
    QelWindowObject& MainWindow() override { return mainWindow; }
    designer::SheetView* Sheet() override { return &sheet; }
    designer::BrowserView* Browser() override { return nullptr; }
    designer::QelDesignerPersistence* FilePersistence() override { return &file->persistence; }
    designer::QelDesignerPersistence* RequireFile() override { return FilePersistence(); }
    bool TestMode() const override { return testMode; }
    QelWindowObject* CurrentObject() const override { return currentObject; }
    void SetCurrentObject(QelWindowObject* object) override;
    QelData* CurrentData() const override { return currentData; }
    void SetCurrentData(QelData* data) override { currentData = data; }
    void SaveUndo(QelWindowObject& object) override;
    bool HasUndo(const designer::StoragePath& path) override;
    std::unique_ptr<QelWindowObject> LoadUndo(const designer::StoragePath& path) override;
    std::unique_ptr<QelWindowObject> LoadBackup(const designer::StoragePath& path) override;
    void ReplaceWindowEntry(QelWindowObject&, QelWindowObject&) override {}
    bool CloseEditorsOf(QelWindowObject&) override { return true; }
    void ForgetWindow(QelWindowObject& window) override;
    bool AcceptDerivedName(const QelIChar* baseName, const QelIChar* name) override;
    bool NameInUse(const QelIChar*, designer::NamePlace) override { return false; }
    /// Places what `tool` makes in the current object.
    void PlaceObject(QelPosition position, QelEventType code) override;
    void SwapTools() override {}

    struct File {
        explicit File(const char* name);

        designer::QelDesignerStorage storage;
        designer::QelDesignerPersistence persistence;
    };

    TemporaryDirectory directory;
    std::optional<File> file;
    FakeSheet sheet;
    bool testMode = false;
    const char* tool = nullptr;

private:
    QelWindowObject* Enter(QelWindowObject* object);

    std::optional<File> backups;
    std::optional<File> undoCopies;
    QelWindowObject mainWindow{0, 0, 1, 1};
    WeakPointer<QelWindowObject> currentObject;
    WeakPointer<QelData> currentData;
};

} // namespace qel::test
