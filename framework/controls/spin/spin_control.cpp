// The spin control's field, options and stored form.

#include "controls/spin/spin_control.hpp"

#include "controls/spin/spin_button.hpp"
#include "controls/string/string.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

// The field draws with these, for it takes its parent's palette.
constexpr QelPaletteEntry paletteTable[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

/// Reads the data object of that name, of whatever class its entry says. Null when either is unknown.
QelData* ReadAnyData(const QelIChar* name, QelObjectPersistence& persistence)
{
    QelFileSystem& fileSystem = *persistence.CurrentFileSystem();
    const auto literal = fileSystem.LiteralNames();
    QelFindInfo entry;
    const bool found = fileSystem.FindFirst(entry, name) == 0;
    const QelDataConstructor read = found ? persistence.GetDataConstructor(0, entry.stringID) : nullptr;
    fileSystem.FindClose(entry);
    return read ? static_cast<QelData*>(read(name, persistence)) : nullptr;
}

} // namespace

const OptionBit<QelSpinControl> QelSpinControl::storedOptions[] = {
    {0x0001, &QelSpinControl::viewOnly},
    {0x0002, &QelSpinControl::wrapped},
};

QelSpinControl::QelSpinControl(int left, int top, int width, QelData* delta)
    : QelWindow(left, top, width, 1), deltaData(delta)
{
    destroyable = false;
    moveable = false;
    sizeable = false;
    QelWindow::Add(new QelSpinButton);
}

QelSpinControl::QelSpinControl(const QelSpinControl& other)
    : QelWindow(other), deltaData(other.deltaData ? other.deltaData->Duplicate() : nullptr), viewOnly(other.viewOnly),
      wrapped(other.wrapped)
{}

// --- The stored form

QelSpinControl::QelSpinControl(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelSpinControl>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
    ListenToField();
    QelWindow::Add(new QelSpinButton);
}

void QelSpinControl::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    // The delta's class follows, but its own entry says that too.
    file.NextInt16();
    if (const OwnedText deltaName = file.NextString(); !IsEmpty(deltaName))
        deltaData.Reset(ReadAnyData(deltaName, persistence));
}

void QelSpinControl::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        WriteFields(*file, persistence);
}

void QelSpinControl::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    NameDelta();
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteInt16(static_cast<std::int16_t>(deltaData ? deltaData->ClassID() : 0));
    file.WriteString(deltaData ? deltaData->StringID() : nullptr);
    if (deltaData)
        deltaData->Write(persistence);
}

/// The delta is stored beside the field and the palettes, and must not take the place of either.
void QelSpinControl::NameDelta()
{
    const auto clashes = [this](const QelElement* other) {
        return other && StringCompare(other->StringID(), deltaData->StringID()) == 0;
    };
    while (deltaData && (IsEmpty(deltaData->StringID()) || clashes(Field()) || clashes(PaletteData())))
        deltaData->TakeDefaultName();
}

// --- The field and the step

QelWindowObject* QelSpinControl::Add(QelWindowObject* object, QelWindowObject*)
{
    if (Shown() || !object || object == Field())
        return Field();
    if (object->SupportObject())
        return QelWindow::Add(object);

    if (const WeakPointer<QelWindowObject> former = Field()) {
        Subtract(former);
        DeleteElement(former);
    }
    object->SetParentPalette(true);
    bordered = object->Bordered();
    QelWindow::Add(object);
    ListenToField();
    return object;
}

QelWindowObject* QelSpinControl::Subtract(QelWindowObject* object)
{
    return Shown() ? Field() : QelWindow::Subtract(object);
}

void QelSpinControl::ListenToField()
{
    if (Field() && !Field()->UserFunction())
        Field()->SetUserFunction(FieldUserFunction);
}

QelEventType QelSpinControl::FieldUserFunction(QelWindowObject* field, QelEvent& event, QelEventType code)
{
    if (auto* control = ClassCast<QelSpinControl>(field->Parent()); control && code == L_SELECT)
        control->CallUserFunction(event, L_SELECT);
    return 0;
}

int QelSpinControl::SetDeltaData(QelData* data)
{
    deltaData.Reset(data);
    return ERROR_NONE;
}

// --- What is passed on to the field

int QelSpinControl::SetText(const QelIChar* text)
{
    if (Field())
        Field()->SetText(text);
    return ERROR_NONE;
}

const QelIChar* QelSpinControl::SetHelpContext(const QelIChar* text)
{
    return TellField(&QelWindowObject::SetHelpContext, QelWindow::SetHelpContext(text));
}

const QelIChar* QelSpinControl::SetHelpObjectTip(const QelIChar* text)
{
    return TellField(&QelWindowObject::SetHelpObjectTip, QelWindow::SetHelpObjectTip(text));
}

const QelIChar* QelSpinControl::SetQuickTip(const QelIChar* text)
{
    return TellField(&QelWindowObject::SetQuickTip, QelWindow::SetQuickTip(text));
}

bool QelSpinControl::SetNoncurrent(bool on)
{
    return TellField(&QelWindowObject::SetNoncurrent, QelWindow::SetNoncurrent(on));
}

bool QelSpinControl::SetScreenObject(bool on)
{
    return TellField(&QelWindowObject::SetScreenObject, QelWindow::SetScreenObject(on));
}

bool QelSpinControl::SetViewOnly(bool on)
{
    auto* field = ClassCast<QelString>(Field());
    if (Change(option::viewOnly, viewOnly, on) && field)
        field->SetViewOnly(on);
    return viewOnly;
}

bool QelSpinControl::SetThroughField(const Option& option, bool& flag, FlagSetter setter, bool on)
{
    return flag = Field() ? (Field()->*setter)(on) : Set(option, flag, on);
}

bool QelSpinControl::SetBordered(bool on)
{
    // The field of a shown control has handed its border over, and its refusal would take that away.
    return Shown() ? bordered : SetThroughField(option::bordered, bordered, &QelWindowObject::SetBordered, on);
}

bool QelSpinControl::SetChanged(bool on)
{
    return SetThroughField(option::changed, changed, &QelWindowObject::SetChanged, on);
}

bool QelSpinControl::SetCopyDraggable(bool on)
{
    return SetThroughField(option::copyDraggable, copyDraggable, &QelWindowObject::SetCopyDraggable, on);
}

bool QelSpinControl::SetLinkDraggable(bool on)
{
    return SetThroughField(option::linkDraggable, linkDraggable, &QelWindowObject::SetLinkDraggable, on);
}

bool QelSpinControl::SetMoveDraggable(bool on)
{
    return SetThroughField(option::moveDraggable, moveDraggable, &QelWindowObject::SetMoveDraggable, on);
}

// --- The control's own options

const OptionRule* QelSpinControl::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Free(option::copyDraggable),
        Free(option::linkDraggable),
        Free(option::moveDraggable),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

QelCoordinateType QelSpinControl::SetCoordinateType(QelCoordinateType type)
{
    if (!Shown())
        KeepLineHeight(region, type);
    return QelWindow::SetCoordinateType(type);
}

const QelPaletteEntry* QelSpinControl::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(paletteTable, type, state);
}

} // namespace qel
