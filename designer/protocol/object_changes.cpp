// How a design object counts, applies, takes back, stores and discards its changes.

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/protocol/questions.hpp"
#include "foundation/storage/entry_names.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

/// A spin control cannot do without its field, so it leaves the screen with it.
QelWindowObject& WhatLeavesTheScreen(QelWindowObject& object)
{
    QelWindowObject* parent = object.Parent();
    return parent && parent->IsAClassID(ID_SPIN_CONTROL) ? *parent : object;
}

/// Lets the entry at `from`, and its item in the browser, follow the object's name and class.
void FollowInFile(const StoragePath& from, QelWindowObject& object)
{
    if (QelDesignerPersistence* file = OpenFilePersistence())
        file->Storage().MoveEntry(from, from.Directory() / View(object.StringID()),
                                  {object.ClassName(), object.ClassID()});
    if (BrowserView* browser = OpenBrowser())
        browser->RenamePath(from, object.StringID(), object.ClassName());
}

/// What is edited away from the screen, item by item, goes into the file only when it is stored as a whole.
bool FollowsChangesInFile(QelWindowObject& object)
{
    return ListOwner(*object.RootObject()) != nullptr;
}

/// Whether the open file, or a window on the screen, has something at that path.
bool PathTaken(const StoragePath& path)
{
    for (QelWindowObject* window : *QelGlobals::windowManager) {
        if (SupportOf(window) && PathOf(*window) == path)
            return true;
    }
    QelDesignerPersistence* file = OpenFilePersistence();
    return file && file->Storage().Exists(path);
}

void TakeOverUnstoredNumbers(QelWindowObject& copy, const QelWindowObject& predecessor);

/// Pairs the members of two lists by their place.
template <class List>
void TakeOverNumbers(List& copies, const List& originals)
{
    auto original = originals.begin();
    for (QelWindowObject* part : copies) {
        if (original == originals.end())
            return;
        if (part->NumberID() == 0)
            part->SetNumberID((*original)->NumberID());
        TakeOverUnstoredNumbers(*part, **original);
        ++original;
    }
}

/// What the stored form leaves out, such as a spin control's arrows, a copy read from it makes anew. The new parts
/// take the numbers of those that they replace, so that taking a change back uses up none of the window's numbers.
void TakeOverUnstoredNumbers(QelWindowObject& copy, const QelWindowObject& predecessor)
{
    auto* copyWindow = ClassCast<QelWindow>(&copy);
    const auto* window = ClassCast<QelWindow>(&predecessor);
    if (!copyWindow || !window)
        return;
    TakeOverNumbers(copyWindow->supportList, window->supportList);
    TakeOverNumbers(*copyWindow, *window);
}

} // namespace

void DesignerObjectSupport::CopyDesignState(const DesignerObjectSupport& other)
{
    derivedName = other.derivedName;
    changeCount = other.changeCount;
    userFunctionName = other.userFunctionName;
    userObjectName = other.userObjectName;
    compareFunctionName = other.compareFunctionName;
    if (rules.afterCopy)
        rules.afterCopy(object, other.object);
}

void DesignerObjectSupport::ReadDesignState(QelObjectPersistence& persistence)
{
    auto* file = dynamic_cast<QelDesignerPersistence*>(&persistence);
    if (file && file->CurrentFileSystem()) {
        if (file->FindDerivedClass(file->CurrentClassName()))
            derivedName = file->CurrentClassName();

        const StoragePath directory = StoragePath::Parse(file->Storage().GetCWD());
        userFunctionName = file->Storage().ReadText(directory / userFunctionEntry);
        userObjectName = file->Storage().ReadText(directory / userObjectEntry);
        compareFunctionName = file->Storage().ReadText(directory / compareFunctionEntry);
    }
    if (rules.afterRead)
        rules.afterRead(object);
}

void DesignerObjectSupport::RegisterDerivedName(QelObjectPersistence& persistence) const
{
    auto* file = dynamic_cast<QelDesignerPersistence*>(&persistence);
    if (file && !file->FindDerivedClass(derivedName.c_str()))
        file->AddDerivedClass(derivedName.c_str(), BaseClassName());
}

bool DesignerObjectSupport::ChangeDerivedName(const QelIString& name)
{
    if (name != derivedName && !name.empty() && !designerHost->AcceptDerivedName(BaseClassName(), name.c_str()))
        return false;
    derivedName = name;
    return true;
}

bool DesignerObjectSupport::Rename(const QelIChar* name)
{
    if (View(name) == View(object.StringID()))
        return true;

    const StoragePath directory = Applying() ? apply->savedPath.Directory() : DirectoryOf(object);
    const QelWindow* parent =
        Applying() && !object.Parent() ? Applying()->Parent() : ClassCast<QelWindow>(object.Parent());
    const bool siblingHasIt = parent && (parent->FindStringID(name) || parent->supportList.FindStringID(name));
    if (!IsValidName(View(name)) || siblingHasIt || StoredNameTaken(directory / name))
        return false;

    object.SetStringID(name);
    return true;
}

bool DesignerObjectSupport::StoredNameTaken(const StoragePath& path) const
{
    if (FollowsChangesInFile(object))
        return PathTaken(path);
    // Away from the screen the stored entries are still as they were read. Below the top they are the object's own,
    // and what the top was stored as is its own name.
    return !object.Parent() && path != storagePath && PathTaken(path);
}

void DesignerObjectSupport::CountChange(QelEventType code)
{
    if (QelWindowObject* root = object.RootObject(); root != &object) {
        if (SupportOf(root))
            root->Send(code);
        return;
    }

    // Taking back what has been stored in the meantime is a change of its own.
    const bool takesBack = code == D_UNMARK_CHANGED && !storedSinceApply && changeCount > 0;
    changeCount += takesBack ? -1 : 1;
}

void DesignerObjectSupport::BeginApply()
{
    if (auto* window = ClassCast<QelWindow>(&object); window && (window->Maximized() || window->Minimized()))
        window->Send(S_RESTORE);
    designerHost->SaveUndo(object);
    if (DesignerObjectSupport* root = SupportOf(object.RootObject()))
        root->storedSinceApply = false;

    apply.emplace();
    apply->savedPath = PathOf(object);
    apply->savedClassName = object.ClassName();
    apply->savedText = View(object.Text());
    apply->savedRegion = object.Region();
    apply->tab = apply->savedTab = TabOf(object);
    apply->offScreen.emplace(WhatLeavesTheScreen(object));
}

void DesignerObjectSupport::EndApply()
{
    if (!apply)
        return;

    apply->offScreen.reset();
    if (apply->tab)
        ShowWithTab(object, *apply->tab);
    // A window that the sheet has sized is given the client area that it is going to be stored with.
    if (object.Region() != apply->savedRegion)
        FitClientAreaToUnit(apply->savedRegion);
    if (!object.Parent() && View(object.Text()) != apply->savedText)
        designerHost->ReplaceWindowEntry(object, object);
    const bool renamed = PathOf(object) != apply->savedPath || object.ClassName() != apply->savedClassName;
    if (renamed && FollowsChangesInFile(object))
        FollowInFile(apply->savedPath, object);

    if (SheetView* sheet = SheetShowing(object))
        sheet->ShowObject(&object);
    object.Send(D_MARK_CHANGED);
}

QelWindowObject* DesignerObjectSupport::Undo()
{
    std::unique_ptr<QelWindowObject> copy = apply ? designerHost->LoadUndo(apply->savedPath) : nullptr;
    DesignerObjectSupport* successor = SupportOf(copy.get());
    if (!successor || !ListOwner(object) || !designerHost->CloseEditorsOf(object))
        return nullptr;

    // A spin control's field gives its border to the control while it is shown, so the copy saved at the apply has
    // none; it takes back the one that it gave.
    if (QelWindowObject& leaving = WhatLeavesTheScreen(object); &leaving != &object)
        copy->SetBordered(leaving.Bordered());

    const StoragePath path = PathOf(object);
    if (path != apply->savedPath && StoredNameTaken(apply->savedPath))
        copy->SetStringID(object.StringID());
    if (FollowsChangesInFile(object))
        FollowInFile(path, *copy);

    designerHost->SetCurrentObject(nullptr);
    successor->Succeed(object);
    if (apply->savedTab)
        ShowWithTab(*copy, *apply->savedTab);
    return copy.release();
}

/// Takes the predecessor's place, on the screen and in the designer's books.
void DesignerObjectSupport::Succeed(QelWindowObject& predecessor)
{
    const DesignerObjectSupport& earlier = *SupportOf(&predecessor);
    changeCount = earlier.changeCount;
    storedSinceApply = earlier.storedSinceApply;
    storagePath = earlier.storagePath;

    std::optional<OffScreen> spinControl;
    if (QelWindowObject& leaving = WhatLeavesTheScreen(predecessor); &leaving != &predecessor)
        spinControl.emplace(leaving);

    QelWindow& owner = *ListOwner(predecessor);
    QelWindowObject* defaultButton = predecessor.Parent() ? owner.DefaultButton() : nullptr;
    const WeakPointer<QelWindowObject> next = predecessor.Next();
    if (!predecessor.Parent())
        designerHost->ReplaceWindowEntry(predecessor, object);
    TakeOverUnstoredNumbers(object, predecessor);
    owner.Subtract(&predecessor);
    owner.Add(&object, next);

    if (defaultButton == &predecessor)
        owner.SetDefaultButton(&object);
    else if (predecessor.Holds(defaultButton))
        owner.SetDefaultButton(object.GetObject(defaultButton->NumberID()));
    if (DesignerObjectSupport* parent = SupportOf(&owner); parent && parent->StandsInFor())
        owner.Send(QelEvent::About(D_SET_CONTAINED_OBJECT, &object));
}

void DesignerObjectSupport::NoteKeptInFile()
{
    storagePath = PathOf(object);
}

QelEventType DesignerObjectSupport::StoreObject()
{
    QelDesignerPersistence* file = designerHost->RequireFile();
    if (!file)
        return S_ERROR;

    // Even a store that fails may have changed the storage.
    designerHost->MainWindow().Send(D_MARK_CHANGED);
    if (!Store(*file)) {
        ReportWriteFailure();
        return S_ERROR;
    }
    changeCount = 0;
    storedSinceApply = true;
    return D_STORE_OBJECT;
}

bool DesignerObjectSupport::Store(QelDesignerPersistence& file)
{
    return file.WriteObject(object, DirectoryOf(object));
}

void DesignerObjectSupport::Discard(QelDesignerPersistence& file)
{
    RestoreBackup(object, file);
}

void DesignerObjectSupport::RestoreBackup(QelWindowObject& edited, QelDesignerPersistence& file)
{
    const StoragePath path = PathOf(edited);
    const DesignerObjectSupport* support = SupportOf(&edited);
    BrowserView* browser = OpenBrowser();
    if (!support)
        return;
    if (!support->storagePath) {
        file.Storage().RemoveEntry(path);
        if (browser)
            browser->RemovePath(path);
        return;
    }

    const std::unique_ptr<QelWindowObject> backup = designerHost->LoadBackup(*support->storagePath);
    if (!backup)
        return;
    // Its earlier name may have been given to another object since.
    if (*support->storagePath != path && PathTaken(*support->storagePath))
        backup->SetStringID(edited.StringID());
    DesignerObjectSupport* parent = SupportOf(edited.Parent());
    if (const QelRegion* storedRegion = parent ? parent->StoredRegionOf(edited) : nullptr)
        backup->SetRegion(*storedRegion);

    FollowInFile(path, *backup);
    if (!file.WriteObject(*backup, path.Directory()))
        ReportWriteFailure();
    if (browser) {
        const StoragePath restored = path.Directory() / View(backup->StringID());
        browser->RefreshPath(restored);
        browser->SelectPath(restored);
    }
}

QelEventType DesignerObjectSupport::AskBeforeClosing()
{
    if (!designerHost)
        return 0;
    if (!designerHost->CloseEditorsOf(object))
        return S_ERROR;

    if (changeCount != 0) {
        const Answer answer = AskYesNoCancel("Close", "Would you like to save the object before closing?");
        if (answer == Answer::Cancel ||
            object.Send(answer == Answer::Yes ? D_STORE_OBJECT : D_DISCARD_CHANGES) == S_ERROR)
            return S_ERROR;
    }
    designerHost->ForgetWindow(object);
    LetBeDeleted();
    return 0;
}

} // namespace qel::designer
