#pragma once

#include "designer/protocol/off_screen.hpp"
#include "designer/protocol/page_tab.hpp"
#include "designer/protocol/property.hpp"
#include "designer/protocol/requests.hpp"

#include <algorithm>
#include <array>

namespace qel::designer {

class QelDesignerPersistence;

inline constexpr PropertyPage regionPage{80, "Region"};

namespace property {
enum : PropertyID { left = 525, top = 526, width = 527, height = 528 };
}

/// How one design class differs from the others in its handling of events.
struct DesignRules {
    /// Typing does not reach the framework object.
    bool withholdsKeys = false;
    /// The field is not validated when it loses the focus.
    bool skipsValidation = false;
    /// The object takes its automatic size again when it is selected and when it is let go.
    bool refitsOnSelect = false;
    /// It can stand on the screen by itself: it asks before it closes, and its window options are held aside, so
    /// that it can be moved, sized and closed whatever the application's window is to be like.
    bool isWindow = false;
    /// It is a design object in test mode, too.
    bool staysInTestMode = false;
    /// Whether it takes a child of that framework class; null when it takes none.
    bool (*accepts)(QelWindowObject& container, QelClassID childClass) = nullptr;
    /// Sees a child that has been accepted and is no frame part. Without an answer the framework class adds it.
    std::optional<QelEventType> (*receives)(QelWindowObject& container, QelWindowObject& child) = nullptr;
    /// Sees every event first, with its meaning. Without an answer the family's handling follows.
    std::optional<QelEventType> (*ownEvent)(QelWindowObject& object, const QelEvent& event,
                                            QelEventType code) = nullptr;
    /// Runs when an object has been read.
    void (*afterRead)(QelWindowObject& object) = nullptr;
    /// Runs when a design copy has been made. The framework's copy has pictures of its own, under made-up names.
    void (*afterCopy)(QelWindowObject& copy, const QelWindowObject& source) = nullptr;
};

/// For `DesignRules::accepts`: takes the classes of a list.
template <const auto& classes>
bool AcceptsAnyOf(QelWindowObject&, QelClassID childClass)
{
    return std::ranges::find(classes, childClass) != std::end(classes);
}

/// What makes a window object one that the designer edits: it is selected, moved and sized instead of worked, counts
/// its changes, and stores, discards and takes them back. `Design` puts this beside a framework class.
class DesignerObjectSupport {
public:
    /// For as long as an object is being written or copied, it is not in edit mode and has its user's options.
    class UserState {
    public:
        explicit UserState(const DesignerObjectSupport& support);
        UserState(const UserState&) = delete;
        UserState& operator=(const UserState&) = delete;
        ~UserState();

    private:
        DesignerObjectSupport& support;
        bool outermost;
        ScopedValue<bool> editMode;
    };

    DesignerObjectSupport(const DesignerObjectSupport&) = delete;
    DesignerObjectSupport& operator=(const DesignerObjectSupport&) = delete;
    virtual ~DesignerObjectSupport() = default;

    /// The identity of the framework class, whatever derived name the object has.
    virtual QelClassID BaseClassID() const = 0;
    virtual const QelIChar* BaseClassName() const = 0;
    virtual const QelPropertyList& Properties() const = 0;

    /// Shows the object in the sheet and makes it the current one.
    virtual void Select();
    /// For a window that stands in for the stored parents of what it holds: their directory.
    virtual std::optional<StoragePath> StandsInFor() const { return std::nullopt; }
    /// For such a window: where its child lies in the real parent. Null for any other object.
    virtual QelRegion* StoredRegionOf(const QelWindowObject&) { return nullptr; }

    /// Takes the name, unless it is invalid or a sibling has it, on the screen or in the file.
    bool Rename(const QelIChar* name);
    /// The window that the object has left while properties are being applied to it; null at any other time.
    const OffScreen* Applying() const { return apply && apply->offScreen ? &*apply->offScreen : nullptr; }
    /// Meanwhile, for a notebook's page: the tab that it is going to have.
    PageTab* AppliedTab() { return Applying() && apply->tab ? &*apply->tab : nullptr; }

    /// The open file now holds the object as it is, so that discarding goes back to this state.
    virtual void NoteKeptInFile();
    /// The object has been read from there. Taken out of its window to be edited by itself, it keeps that place.
    void NoteReadFrom(const StoragePath& path) { storagePath = path; }
    /// Where the object is stored while it lies in no window: where it was read from, or else its class's directory.
    StoragePath OwnDirectory() const;
    /// The file that held the object has been closed.
    virtual void ForgetFile() { storagePath.reset(); }

    // The names of the hooks, which exist only in the application
    OwnedText userFunctionName;
    OwnedText userObjectName;
    OwnedText compareFunctionName;

protected:
    DesignerObjectSupport(QelWindowObject& object, const DesignRules& rules) : object(object), rules(rules) {}
    void CopyDesignState(const DesignerObjectSupport& other);
    /// Picks up the derived name and the names of the hooks, after the framework class has read the object.
    void ReadDesignState(QelObjectPersistence& persistence);
    void RegisterDerivedName(QelObjectPersistence& persistence) const;

    QelWindowObject* TopmostObject() const;
    /// The meaning of the designer's own keys, or else the one given.
    static QelEventType MapDesignEvent(const QelEvent& event, QelEventType inherited);
    QelEventType DesignEvent(const QelEvent& event, QelEventType code);
    virtual QelEventType FrameworkEvent(const QelEvent& event) = 0;
    /// The palette as the current object shows it. The mark is laid over it while drawing, so it is never stored.
    QelPaletteStruct Highlighted(QelPaletteStruct palette, QelPaletteType type) const;

    /// Writes the object into the open file's storage; false when that failed.
    virtual bool Store(QelDesignerPersistence& file);
    virtual void Discard(QelDesignerPersistence& file);
    /// Puts the backup of `edited` in place of what the storage has of it, or removes what was never in the file.
    static void RestoreBackup(QelWindowObject& edited, QelDesignerPersistence& file);

    QelIString derivedName;

private:
    /// The object as it was when the latest apply began.
    struct Apply {
        StoragePath savedPath;
        QelIString savedClassName;
        QelIString savedText;
        QelRegion savedRegion;
        std::optional<PageTab> savedTab;
        std::optional<PageTab> tab;
        std::optional<OffScreen> offScreen;
    };

    QelEventType ProtocolEvent(const QelEvent& event, QelEventType code);
    std::optional<QelEventType> WindowEvent(const QelEvent& event, QelEventType code);
    QelEventType Register(const QelEvent& event);
    QelEventType Press(const QelEvent& event, QelEventType code);
    QelEventType Resize(const QelEvent& event);
    void FitClientAreaToUnit(const QelRegion& before);
    QelEventType Placed(const QelEvent& event, QelEventType code);
    QelEventType AddChild(const QelEvent& event);
    QelEventType PassOn(const QelEvent& event, QelEventType code);
    void Deselect();
    void Refit();

    void CountChange(QelEventType code);
    QelEventType StoreObject();
    QelEventType AskBeforeClosing();
    /// Whether something else has that path, where the object would take it.
    bool StoredNameTaken(const StoragePath& path) const;
    bool ChangeDerivedName(const QelIString& name);
    void BeginApply();
    void EndApply();
    QelWindowObject* Undo();
    void Succeed(QelWindowObject& predecessor);

    void HoldOptions();
    void ReleaseOptions();
    void ExchangeHeldOptions();
    void LetBeDeleted();

    QelWindowObject& object;
    const DesignRules& rules;

    int changeCount = 0;
    bool storedSinceApply = false;
    /// Where the open file had the object when it was loaded or last saved; none when it never was.
    std::optional<StoragePath> storagePath;
    std::optional<Apply> apply;

    /// The user's window options, while the live ones are the designer's.
    std::optional<std::array<bool, 8>> heldOptions;
    bool inUserState = false;
    bool beingDeselected = false;
};

/// Null for a plain framework object.
DesignerObjectSupport* SupportOf(QelWindowObject* object);
/// The identity of any object's framework class.
QelClassID BaseClassOf(QelWindowObject& object);
/// Gives the object a name that no other has: that of its class and a number.
void TakeUniqueName(QelWindowObject& object);

/// A border, a frame button or a title.
bool IsFrameClass(QelClassID classID);
/// Puts a border, a frame button or a title in its place in the frame; the window has none of that kind yet.
void InsertFrameObject(QelWindow& window, QelWindowObject* part);

} // namespace qel::designer
