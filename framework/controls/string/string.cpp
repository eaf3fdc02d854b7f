// The string field's data, options, stored form and validation.

#include "controls/string/string.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"

#include <algorithm>

namespace qel {
namespace {

/// The list with that line at its head, and no longer where it stood.
QelIString LedBy(const QelIString& line, QelIString list)
{
    // The added newlines let only whole lines match, and the leading one makes the match index
    // equal the line's index in the list. For line "b" and list "a\nb\nc" the match is at 2, two
    // characters go, and the result is "b\na\nc". Zero means that the line leads already.
    const std::size_t place = ('\n' + list + '\n').find('\n' + line + '\n');
    if (place == 0)
        return list;
    if (place != QelIString::npos)
        list.erase(place, line.size() + 1);
    return line + '\n' + list;
}

} // namespace

// These bits are the stored form, so a bit given another meaning would misread fields already
// written. The copy constructor also carries the options over through this table.
const OptionBit<QelString> QelString::storedOptions[] = {
    {0x0001, &QelString::autoClear},     {0x0002, &QelString::invalid},  {0x0004, &QelString::unanswered},
    {0x0008, &QelString::lowerCase},     {0x0010, &QelString::password}, {0x0020, &QelString::upperCase},
    {0x0040, &QelString::variableName},  {0x0080, &QelString::viewOnly}, {0x0100, &QelString::allowInvalid},
    {0x0200, &QelString::reportInvalid},
};

QelString::QelString(int left, int top, int width, TextSource text) : QelWindowObject(left, top, width, 1)
{
    bordered = true;
    memberUserFunction = static_cast<MemberUserFunction>(&QelString::ValidateUserFunction);
    // Derived parts don't exist yet, so the `DataChanged` reached from here is this class's own; a
    // derived class has to apply its own afterwards.
    QelString::SetStringData(text.ToData());
}

QelString::QelString(int left, int top, int width, const QelIChar* text, int maxLength)
    : QelString(left, top, width, new QelStringData(text, maxLength))
{}

QelString::QelString(const QelString& other) : QelWindowObject(other), hzJustify(other.hzJustify)
{
    UnpackOptions(*this, storedOptions, PackOptions(other, storedOptions));
    // Has to follow the unpacking, which would put the source's setting back.
    reportInvalid = true;
    stringData.CopyOrShare(other.stringData);
    inputFormatData.CopyOrShare(other.inputFormatData);
    outputFormatData.CopyOrShare(other.outputFormatData);
    rangeData.CopyOrShare(other.rangeData);
    QelString::DataChanged();
}

QelString::QelString(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelString>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    memberUserFunction = static_cast<MemberUserFunction>(&QelString::ValidateUserFunction);
    // If the read is skipped the options keep their defaults, and `DataChanged` below supplies an
    // empty text.
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
    QelString::DataChanged();
}

// --- The stored form

void QelString::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    // The order mirrors `WriteFields`: options, justification, then all four names before the
    // first text is fetched.
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    hzJustify = file.NextUInt16() & justificationMask;
    const OwnedText textName = file.NextString();
    const OwnedText inputName = file.NextString();
    const OwnedText outputName = file.NextString();
    const OwnedText rangeName = file.NextString();

    stringData.Reset(ReadText(textName, persistence).release());
    // The formats are taken as they were stored, the output format leading the input formats already, and keep
    // their names. Each is held meanwhile, so that it is deleted if the setter refuses it.
    if (const DataHandle<QelStringData> formats(ReadText(inputName, persistence).release()); formats)
        SetInputFormatData(formats);
    // During construction `OutputFormatChanged` runs as this class's empty version, so a derived
    // class must itself act on a stored output format.
    if (const DataHandle<QelStringData> format(ReadText(outputName, persistence).release()); format)
        SetOutputFormatData(format);
    rangeData.Reset(ReadText(rangeName, persistence).release());
}

std::unique_ptr<QelStringData> QelString::ReadText(const QelIChar* name, QelObjectPersistence& persistence)
{
    if (IsEmpty(name))
        return nullptr;
    auto data = std::make_unique<QelStringData>(name, persistence);
    if (data->Error() == ERROR_NONE)
        return data;
    // A later success doesn't reset this, so the code of the last text that failed remains.
    error = data->Error();
    return nullptr;
}

void QelString::Write(QelObjectPersistence& persistence)
{
    // Must come before the names are written, since a name is all that `ReadFields` has to find a
    // text again.
    MakeDataNamesUnique();
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelString::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteUInt16(hzJustify & justificationMask);
    WriteTexts(file, persistence, {stringData, inputFormatData, outputFormatData, rangeData});
}

void QelString::WriteTexts(QelFile& file, QelObjectPersistence& persistence,
                           std::initializer_list<QelStringData*> texts)
{
    // An absent text still takes up its place with a null name; otherwise the reader would assign
    // the following names to the wrong handles.
    for (const QelStringData* text : texts)
        file.WriteString(text ? text->StringID() : nullptr);
    for (QelStringData* text : texts) {
        if (text)
            text->Write(persistence);
    }
}

// Entries may be null. The order decides who keeps a disputed name: the earlier one does.
std::vector<QelData*> QelString::StoredData() const
{
    return {PaletteData(), stringData, rangeData, outputFormatData, inputFormatData};
}

void QelString::MakeDataNamesUnique()
{
    std::vector<const QelData*> named;
    for (QelData* data : StoredData()) {
        if (!data)
            continue;
        // One object may serve in two roles; it doesn't clash with itself and keeps its name.
        const auto clashes = [data](const QelData* other) {
            return other != data && StringCompare(other->StringID(), data->StringID()) == 0;
        };
        // Repeats because a default name may be taken as well. The empty test comes first, so
        // `clashes` sees only a real name.
        while (IsEmpty(data->StringID()) || std::ranges::any_of(named, clashes))
            data->TakeDefaultName();
        named.push_back(data);
    }
}

// --- The text

QelStringData& QelString::Present(DataHandle<QelStringData>& handle)
{
    return handle ? *handle.Get() : *handle.Reset(new QelStringData);
}

const QelIChar* QelString::Text()
{
    UpdateData();
    return Present(stringData).Text();
}

// Changes the text inside the data object instead of replacing the object, so its other holders
// have the new text too.
int QelString::SetText(const QelIChar* text)
{
    unanswered = IsEmpty(text);
    Present(stringData).SetText(text);
    return ERROR_NONE;
}

int QelString::SetStringData(QelStringData* data)
{
    stringData.Reset(data ? data : new QelStringData);
    DataChanged();
    return ERROR_NONE;
}

bool QelString::DataChanged()
{
    QelStringData& data = Present(stringData);
    // Works from a copy while the data changes. Each character is replaced by exactly one, so the
    // positions stay valid.
    const QelIString text = data.DuplicateText();
    for (int position = 0; position < std::ssize(text); ++position) {
        if (const QelIChar converted = Converted(text[position]); converted != text[position])
            data.SetChar(position, converted, /*quiet=*/true);
    }

    // The old mark and scroll position may lie beyond the new text, so both are reset before the
    // cursor is placed, which scrolls on from `firstVisible`.
    ClearMark();
    firstVisible = 0;
    PlaceCursor(Length());
    RedisplayRegion();
    return false;
}

// Spaces are settled first, then lower case wins over upper case. With `variableName` and
// `upperCase` set, "my name" becomes "MY_NAME".
QelIChar QelString::Converted(QelIChar character) const
{
    if (variableName && character == ' ')
        return '_';
    if (lowerCase)
        return ToLower(character);
    return upperCase ? ToUpper(character) : character;
}

// `S_COPY_DATA` leaves the two fields with separate data objects; any other code makes them share
// the source's. `S_SET_DATA` without an object gives this field a duplicate of its own, detached
// from the other holders. An object that is no string field changes nothing.
QelEventType QelString::TakeData(const QelEvent& event, QelEventType code)
{
    auto* source = ClassCast<QelString>(event.object);
    if (source && code == S_COPY_DATA)
        Present(stringData).Assign(Present(source->stringData));
    else if (source)
        SetStringData(source->stringData);
    else if (!event.object && code == S_SET_DATA)
        SetStringData(new QelStringData(Present(stringData)));
    return code;
}

// --- Formats and ranges

int QelString::SetFormatData(DataHandle<QelStringData>& handle, QelStringData* data)
{
    // On refusal the data isn't taken over, so the caller must hold it.
    if (Shown())
        return ERROR_INVALID;
    handle.Reset(data);
    return ERROR_NONE;
}

int QelString::SetInputFormatData(QelStringData* data)
{
    return SetFormatData(inputFormatData, data);
}

int QelString::SetOutputFormatData(QelStringData* data)
{
    const int refusal = SetFormatData(outputFormatData, data);
    if (!refusal)
        OutputFormatChanged();
    return refusal;
}

int QelString::SetRangeData(QelStringData* data)
{
    rangeData.Reset(data);
    return ERROR_NONE;
}

int QelString::GiveText(DataHandle<QelStringData>& handle, DataSetter setter, const QelIString& text)
{
    // Data already present is changed in place, for its other holders too, and the setter with its
    // checks is not called.
    if (handle) {
        handle->CopyText(text);
        return ERROR_NONE;
    }
    // Held meanwhile, so that it is deleted if the setter refuses it.
    const DataHandle<QelStringData> offered(new QelStringData(text.c_str()));
    // The call through the member pointer is still virtual, so a derived class's override can
    // refuse the data.
    return (this->*setter)(offered);
}

int QelString::SetInputFormat(const QelIChar* formats)
{
    // Needed although the setter checks too, because `GiveText` bypasses the setter when there is
    // data already.
    if (Shown())
        return ERROR_INVALID;
    // Copied first, because `SetOutputFormat` passes in the very text that `GiveText` is about to
    // overwrite.
    const QelIString list(View(formats));
    return GiveText(inputFormatData, &QelString::SetInputFormatData,
                    IsEmpty(OutputFormat()) ? list : LedBy(OutputFormat(), list));
}

int QelString::SetOutputFormat(const QelIChar* format)
{
    if (Shown())
        return ERROR_INVALID;
    if (const int refusal = GiveText(outputFormatData, &QelString::SetOutputFormatData, QelIString(View(format))))
        return refusal;
    // Covers the case in which `GiveText` changed existing data without the setter.
    OutputFormatChanged();
    // Runs the input formats through `LedBy` again: with inputs "a\nb" and the new output format
    // "c" they become "c\na\nb". Without input formats, the output format becomes the only one.
    return SetInputFormat(inputFormatData ? InputFormat() : OutputFormat());
}

int QelString::SetRange(const QelIChar* ranges)
{
    return GiveText(rangeData, &QelString::SetRangeData, QelIString(View(ranges)));
}

// "1..10\n20" gives "1" and "10" and answers "20"; that line gives "20" twice and answers null.
// "5.." leaves `high` empty, and "..5" leaves `low` empty. A newline at the very end starts no
// further line.
const QelIChar* QelString::SplitRange(const QelIChar* line, QelIString& low, QelIString& high)
{
    const std::size_t lineEnd = View(line).find('\n');
    const QelIStringView range = View(line).substr(0, lineEnd);
    const std::size_t dots = range.find("..");
    low = range.substr(0, dots);
    high = dots == QelIString::npos ? range : range.substr(std::min(range.find_first_not_of('.', dots), range.size()));
    return lineEnd == QelIString::npos || !line[lineEnd + 1] ? nullptr : line + lineEnd + 1;
}

// --- Validation

QelEventType QelString::Confirm(const QelEvent& event, QelEventType code)
{
    // Brings the value up to date before the hook validates it. The flags are set afterwards, from
    // the text and reply that the hook leaves.
    UpdateData();
    const QelEventType reply = CallUserFunction(event, code);
    unanswered = Length() == 0;
    invalid = reply == ERROR_INVALID_ALLOWED;
    return reply;
}

QelEventType QelString::ValidateUserFunction(const QelEvent& event, QelEventType code)
{
    error = ERROR_NONE;
    if (valueChanged && (code == L_SELECT || code == N_NON_CURRENT)) {
        const bool leaving = LeavingWindow(event, code);
        // A user who is leaving the window isn't told of the error. The reply becomes
        // `ERROR_INVALID_ALLOWED`, from which `Confirm` sets `invalid`.
        error = Validate(reportInvalid && !leaving);
        if (error != ERROR_NONE && leaving)
            error = ERROR_INVALID_ALLOWED;
    }
    // An error keeps the default function from running.
    return error != ERROR_NONE ? error : DefaultUserFunction(event, code);
}

bool QelString::LeavingWindow(const QelEvent& event, QelEventType code)
{
    auto* successor = ClassCast<QelWindowObject>(event.object);
    // Losing the focus to nothing, or to an object that isn't a window object, counts as leaving
    // too.
    return code == N_NON_CURRENT && (!successor || successor->RootObject() != RootObject());
}

QelEventType QelString::QueryInvalid() const
{
    if (!invalid)
        return S_VALID;
    // An invalid value passes as allowed only while `valueChanged` is clear; after a change it is
    // an error again.
    return allowInvalid && !valueChanged ? S_INVALID_ALLOWED : S_ERROR;
}

// --- Options

bool QelString::SetLowerCase(bool on)
{
    if (Change(option::lowerCase, lowerCase, on) && on)
        upperCase = false;
    return lowerCase;
}

bool QelString::SetUpperCase(bool on)
{
    // A `lowerCase` left on would win in `Converted`, and this option would have no effect.
    if (Change(option::upperCase, upperCase, on) && on)
        lowerCase = false;
    return upperCase;
}

bool QelString::SetUnanswered(bool on)
{
    // Turning the option on empties the text; turning it off leaves the text alone.
    if (Set(option::unanswered, unanswered, on))
        Present(stringData).Clear();
    return unanswered;
}

bool QelString::SetSelected(bool on)
{
    return WhilePinned([&] {
        if (on != selected) {
            QelWindowObject::SetSelected(on);
            if (Shown())
                Send(S_REDISPLAY);
        }
        return selected;
    });
}

QelCoordinateType QelString::SetCoordinateType(QelCoordinateType type)
{
    if (!Shown())
        KeepLineHeight(region, type);
    return QelWindowObject::SetCoordinateType(type);
}

void QelString::AssignScreenID()
{
    // The constructor converted the text under the options of that moment; this pass applies those
    // in force now.
    DataChanged();
    QelWindowObject::AssignScreenID();
}

} // namespace qel
