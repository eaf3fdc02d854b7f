// The multi-line text's data, options and stored form.

#include "controls/text/text.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {

// The bits are part of the stored form: giving one another meaning would misread objects already
// written.
const OptionBit<QelText> QelText::storedOptions[] = {
    {0x0001, &QelText::autoClear}, {0x0002, &QelText::invalid},  {0x0004, &QelText::unanswered},
    {0x0008, &QelText::viewOnly},  {0x0010, &QelText::wordWrap},
};

QelText::QelText(int left, int top, int width, int height, const QelIChar* text, int maxLength)
    : QelText(left, top, width, height, new QelStringData(text, maxLength))
{}

QelText::QelText(int left, int top, int width, int height, QelStringData* data) : QelWindow(left, top, width, height)
{
    bordered = true;
    destroyable = moveable = sizeable = false;
    // Null stands for new, empty data, so the field starts with data to edit.
    stringData.Reset(data ? data : new QelStringData);
}

// The buffer, the cursor and the mark are not taken over; the copy starts without them.
QelText::QelText(const QelText& other)
    : QelWindow(other), hzJustify(other.hzJustify), autoClear(other.autoClear), invalid(other.invalid),
      unanswered(other.unanswered), viewOnly(other.viewOnly), wordWrap(other.wordWrap)
{
    if (!stringData.CopyOrShare(other.stringData))
        stringData.Reset(new QelStringData);
    // An edit that `other` has not yet handed over is missing from its data, so a copy with data
    // of its own gets it here. Shared data is left for `other` to update.
    if (other.edited && stringData != other.stringData)
        stringData->CopyText(other.EditedText());
}

// `BeginLevel` runs as an argument of the base constructor, so the level is open before the window
// reads its part.
QelText::QelText(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelText>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
    // Covers a failed read as well as an object stored without a string name.
    if (!stringData)
        stringData.Reset(new QelStringData);
}

QelText::~QelText()
{
    // Other observers may share the data, so a pending edit goes into it while the buffer still
    // exists.
    UpdateData();
}

void QelText::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    // The order of reading must match `WriteFields`: options, justification, then the name of the
    // string.
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    // The stored number also holds the vertical justification, which the mask removes.
    hzJustify = file.NextUInt16() & justificationMask;
    if (const OwnedText textName = file.NextString(); !IsEmpty(textName))
        stringData.Reset(new QelStringData(textName, persistence));
}

void QelText::Write(QelObjectPersistence& persistence)
{
    // Must come first, or the data would be written without the pending edit.
    UpdateData();
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelText::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteUInt16(PackJustification(hzJustify, VT_TOP));
    file.WriteString(stringData ? stringData->StringID() : nullptr);
    if (stringData)
        stringData->Write(persistence);
}

const QelIChar* QelText::Text()
{
    UpdateData();
    return stringData ? stringData->Text() : nullptr;
}

int QelText::SetText(const QelIChar* text)
{
    if (!stringData)
        return SetStringData(new QelStringData(text));
    // The data object stays the same, so its other observers remain attached.
    stringData->SetText(text);
    return ERROR_NONE;
}

int QelText::SetStringData(QelStringData* data)
{
    // The pending edit belongs to the old data and must reach it before the handle lets go.
    UpdateData();
    stringData.Reset(data ? data : new QelStringData);
    DataChanged();
    return ERROR_NONE;
}

int QelText::UpdateData()
{
    if (!edited)
        return ERROR_NONE;

    // Cleared before the data is touched, so that a nested call through `DataChangeRequested`
    // finds nothing to do.
    edited = false;
    if (!stringData)
        stringData.Reset(new QelStringData);
    // Without the muting, the data's notice would reach `DataChanged`, which drops the buffer, the
    // cursor and the mark while the user is still editing.
    const auto muted = stringData.Mute();
    stringData->CopyText(EditedText());
    return ERROR_NONE;
}

// Needs the buffer, so callers test `edited` first.
QelIString QelText::EditedText() const
{
    // A text that came with bare line feeds may have no room for CR LF, and the data would cut off its end.
    return HasRoom({}, {}) ? buffer->StoredText(0, buffer->Length()) : QelIString(buffer->Characters());
}

bool QelText::DataChanged()
{
    // An edit still in the buffer is lost here; callers that want to keep it run `UpdateData`
    // before.
    buffer.reset();
    edited = false;
    cursor = {};
    mark = {};
    preferredColumn = verticalScroll.current = horizontalScroll.current = 0;
    if (Shown() && displayedRegion != neverPlaced) {
        LayOut();
        RedisplayRegion({}, Repair::Later, Origin::Client);
    }
    return true;
}

QelEventType QelText::TakeData(const QelEvent& event, QelEventType code)
{
    auto* other = ClassCast<QelText>(event.object);
    (other ? other : this)->UpdateData();

    // Setting from another text shares its data, while copying assigns the contents to this
    // field's own data. Setting without an object replaces the data with a private copy, which
    // parts the field from the other observers.
    if (other && code == S_SET_DATA)
        SetStringData(other->stringData);
    else if (other && other->stringData && stringData)
        stringData->Assign(*other->stringData);
    else if (code == S_SET_DATA && !event.object && stringData)
        SetStringData(new QelStringData(*stringData));
    return code;
}

bool QelText::SetUnanswered(bool on)
{
    // Only a real switch to on clears the data; switching off leaves the text alone.
    if (Change(option::unanswered, unanswered, on) && on && stringData)
        stringData->Clear();
    return unanswered;
}

bool QelText::SetWordWrap(bool on)
{
    if (Change(option::wordWrap, wordWrap, on)) {
        // `DataChanged` discards the buffer so that the lines are laid out anew, so the edit has
        // to be saved first. The cursor goes back to the start.
        UpdateData();
        DataChanged();
    }
    return wordWrap;
}

const OptionRule* QelText::RuleFor(const Option& option) const
{
    // Static, because the pointer returned may point into this table.
    static constexpr OptionRule rules[] = {
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

} // namespace qel
