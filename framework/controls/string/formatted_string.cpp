#include "controls/string/formatted_string.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {

QelFormattedString::QelFormattedString(int left, int top, int width, TextSource compressed, TextSource formatMask,
                                       TextSource deleteMask)
    : QelString(left, top, width)
{
    inputFormatData.Reset(formatMask.ToData());
    Present(inputFormatData);
    QelFormattedString::SetDeleteMaskData(deleteMask.ToData());
    QelFormattedString::SetCompressedData(compressed.ToData());
}

QelFormattedString::QelFormattedString(const QelFormattedString& other) : QelString(other)
{
    deleteMaskData.CopyOrShare(other.deleteMaskData);
    compressedData.CopyOrShare(other.compressedData);
    QelFormattedString::DataChanged();
}

QelFormattedString::QelFormattedString(const QelIChar* name, QelObjectPersistence& persistence)
    : QelString(name, BeginLevel<QelFormattedString>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    OwnedText maskName;
    OwnedText valueName;
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE) {
        maskName = file->NextString();
        valueName = file->NextString();
    }
    QelFormattedString::SetDeleteMaskData(ReadText(maskName, persistence).release());
    QelFormattedString::SetCompressedData(ReadText(valueName, persistence).release());
}

void QelFormattedString::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelString::Write(persistence);
    if (QelFile* file = level.File())
        WriteTexts(*file, persistence, {deleteMaskData, compressedData});
}

std::vector<QelData*> QelFormattedString::StoredData() const
{
    std::vector<QelData*> data = QelString::StoredData();
    data.insert(data.begin(), {compressedData.Get(), deleteMaskData.Get()});
    return data;
}

// --- The value and the shown text

TextMask QelFormattedString::Mask() const
{
    return {View(InputFormat()), View(deleteMaskData ? deleteMaskData->Text() : nullptr)};
}

void QelFormattedString::CompressText()
{
    const auto muted = compressedData.Mute();
    Present(compressedData).CopyText(Mask().Compress(Characters()));
}

void QelFormattedString::ExpandText()
{
    ShowText(Mask().Expand(Present(compressedData).Text()));
}

void QelFormattedString::ShowText(const QelIString& text)
{
    const auto muted = stringData.Mute();
    Present(stringData).CopyText(text);
}

const QelIChar* QelFormattedString::Text()
{
    UpdateData();
    return Present(compressedData).Text();
}

int QelFormattedString::UpdateData()
{
    CompressText();
    return ERROR_NONE;
}

bool QelFormattedString::DataChanged()
{
    ExpandText();
    return QelString::DataChanged();
}

void QelFormattedString::StringDataNotification()
{
    CompressText();
    DataChanged();
}

int QelFormattedString::SetCompressedData(QelStringData* data)
{
    compressedData.Reset(data ? data : new QelStringData);
    DataChanged();
    return ERROR_NONE;
}

int QelFormattedString::SetCompressedText(const QelIChar* text)
{
    // An unanswered field is emptied when it is shown.
    unanswered = unanswered && IsEmpty(text);
    return Present(compressedData).SetText(text);
}

int QelFormattedString::SetFormattedData(QelStringData* data)
{
    stringData.Reset(data ? data : new QelStringData);
    StringDataNotification();
    return ERROR_NONE;
}

int QelFormattedString::SetFormattedText(const QelIChar* text)
{
    unanswered = unanswered && IsEmpty(text);
    ShowText(QelIString(View(text)));
    CompressText();
    QelString::DataChanged();
    return ERROR_NONE;
}

int QelFormattedString::SetDeleteMaskData(QelStringData* data)
{
    deleteMaskData.Reset(data ? data : new QelStringData);
    return ERROR_NONE;
}

void QelFormattedString::PutCharacter(QelIChar character)
{
    Send(QelEvent(E_KEY, 0, QelKey{.character = character}));
}

void QelFormattedString::PutText(const QelIChar* text)
{
    const Pin pin(this);
    for (const QelIChar character : QelIString(View(text)))
        PutCharacter(character);
}

// --- Options

bool QelFormattedString::SetUnanswered(bool on)
{
    if (Change(option::unanswered, unanswered, on) && on)
        SetText("");
    return unanswered;
}

const OptionRule* QelFormattedString::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::lowerCase, false),
        Fixed(option::upperCase, false),
        Fixed(option::password, false),
        Fixed(option::variableName, false),
    };
    return FindRule(rules, option, QelString::RuleFor(option));
}

void QelFormattedString::AssignScreenID()
{
    // `S_INITIALIZE` has just rebuilt the text, which the string field would do again.
    QelWindowObject::AssignScreenID(); // NOLINT(bugprone-parent-virtual-call)
}

// --- Editing

QelEventType QelFormattedString::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case S_CURRENT: LeaveLiterals(); return QelString::Event(event);

    case L_LEFT:
    case L_RIGHT: Step(code); return code;
    case L_WORD_LEFT:
    case L_WORD_RIGHT:
    case L_BOL:
    case L_EOL:
    case L_END_SELECT:
        QelString::Event(event);
        if (!HasMark())
            LeaveLiterals();
        return code;

    case E_KEY: Overtype(event.key.character); return code;
    case L_BACKSPACE: EraseBefore(); return code;
    case L_DELETE: EraseNext(); return code;
    case L_DELETE_WORD:
    case L_DELETE_EOL: EraseSpan(DeletionSpan(code)); return code;
    case L_CUT:
    case S_CUT: CutMark(); return code;
    case L_PASTE:
    case S_PASTE: PasteOver(); return code;
    default: return QelString::Event(event);
    }
}

QelEventType QelFormattedString::Initialize(const QelEvent& event)
{
    if (unanswered)
        SetText("");
    DataChanged();
    return QelString::Event(event);
}

void QelFormattedString::Step(QelEventType code)
{
    if (HasMark()) {
        ClearMark();
        RedisplayRegion();
    }
    PlaceCursor(code == L_LEFT ? Mask().StopBefore(cursor) : Mask().StopAfter(cursor));
}

void QelFormattedString::LeaveLiterals()
{
    PlaceCursor(Mask().SkipLiterals(cursor));
}

void QelFormattedString::Overtype(QelIChar character)
{
    if (viewOnly)
        return;

    const TextMask mask = Mask();
    const int position = mask.SkipLiterals(HasMark() ? markStart : cursor);
    QelIString text = mask.Erased(Characters(), markStart, markEnd);
    const QelIChar stored = mask.CheckCharacter(character, position);
    if (stored && position < std::ssize(text)) {
        text[position] = stored;
        ClearMark();
        Edit(mask.Expand(mask.Compress(text)), mask.StopAfter(position));
    } else if (!HasMark()) {
        LeaveLiterals();
    }
}

void QelFormattedString::EraseBefore()
{
    if (HasMark()) {
        Send(S_CUT);
        return;
    }
    const int position = Mask().StopBefore(cursor);
    EraseSpan({position, position + 1});
}

void QelFormattedString::EraseNext()
{
    if (HasMark()) {
        Send(S_CUT);
    } else if (!viewOnly) {
        LeaveLiterals();
        if (const int filled = Mask().FirstFilled(Characters(), cursor); filled >= 0)
            Edit(Mask().Erased(Characters(), filled, filled + 1), cursor);
    }
}

void QelFormattedString::EraseSpan(Span span)
{
    if (viewOnly || span.start == span.end)
        return;
    ClearMark();
    Edit(Mask().Erased(Characters(), span.start, span.end), Mask().SkipLiterals(span.start));
}

void QelFormattedString::CutMark()
{
    if (viewOnly)
        return;
    CopyToClipboard({markStart, markEnd});
    EraseSpan({markStart, markEnd});
}

void QelFormattedString::PasteOver()
{
    if (!viewOnly && windowManager)
        Edit(Mask().Pasted(Characters(), cursor, windowManager->clipboardText), cursor);
}

/// Shows what the user has made of the text, and brings the value up to date.
void QelFormattedString::Edit(const QelIString& text, int newCursor)
{
    ShowText(text);
    SetChanged(true);
    CompressText();
    PlaceCursor(newCursor);
    RedisplayRegion();
}

} // namespace qel
