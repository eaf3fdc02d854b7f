/*
 * Keeps a string field's text and its typed value in step. ParseText reads the text into the
 * value, and FormatText prints the value back as text. Enter and leaving the field go through
 * ConfirmEntry, which takes a snapshot, parses, passes the event to QelString and then keeps or
 * undoes the entry according to the answer. Validate tests the value against the field's ranges
 * and may ask the user. The `validating` flag is set during confirmation and messages, so that
 * ConfirmEntry is not entered a second time.
 */
#include "controls/typed/typed_field.hpp"

#include "controls/typed/field_traits.hpp"
#include "controls/typed/range_list.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Printed cuts at this length, and ParseInto compares against the same cut text, so a longer value
// still counts as unchanged.
constexpr std::size_t maxPrintedLength = 255;

/// An empty format would print nothing; none is the locale's.
const QelIChar* FormatOrNone(const QelIChar* format)
{
    return IsEmpty(format) ? nullptr : format;
}

template <class Field>
const QelIChar* BoundFormats(const QelString& field)
{
    // The trait is a pointer to a member function: InputFormat for QelBignum, OutputFormat for the
    // others.
    return (field.*FieldTraits<Field>::boundFormats)();
}

} // namespace

template <class Field, class Data>
TypedField<Field, Data>::TypedField(int left, int top, int width, Data* data)
    : QelString(left, top, width), languageData(FieldTraits<Field>::messages)
{
    SetValueData(data);
}

template <class Field, class Data>
TypedField<Field, Data>::TypedField(const TypedField& other) : QelString(other), languageData(other.languageData)
{
    valueData.CopyOrShare(other.valueData);
}

template <class Field, class Data>
const OptionRule* TypedField<Field, Data>::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::lowerCase, false),
        Fixed(option::password, false),
        Fixed(option::upperCase, false),
        Fixed(option::variableName, false),
    };
    return FindRule(rules, option, QelString::RuleFor(option));
}

template <class Field, class Data>
QelEventType TypedField<Field, Data>::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case L_SELECT:
    case N_NON_CURRENT: return ConfirmEntry(event, code);
    case S_INITIALIZE: FormatText(); return QelString::Event(event);
    case N_RESET_I18N: FormatText(); return code;
    case S_COPY_DATA:
    case S_SET_DATA: return TakeValue(event, code);
    default: return QelString::Event(event);
    }
}

// --- The stored form

template <class Field, class Data>
TypedField<Field, Data>::TypedField(const QelIChar* name, QelObjectPersistence& persistence)
    : QelString(name, BeginLevel<Field>(persistence, LevelType::Child)), languageData(FieldTraits<Field>::messages)
{
    const PersistenceLevel level(persistence, *this);
    QelFile* file = level.File();
    // The class name comes before the data, in the order in which Write stores them. An empty name
    // means that no data follows, and the field starts from null.
    const OwnedText dataName = file && persistence.Error() == ERROR_NONE ? file->NextString() : nullptr;
    SetValueData(IsEmpty(dataName) ? nullptr : new Data(dataName, persistence));
}

template <class Field, class Data>
void TypedField<Field, Data>::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(BeginLevel<Field>(persistence, LevelType::Child), *this);
    Data& data = ValueData();
    QelString::Write(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE) {
        file->WriteString(data.StringID());
        data.Write(persistence);
    }
}

template <class Field, class Data>
std::vector<QelData*> TypedField<Field, Data>::StoredData() const
{
    std::vector<QelData*> data = QelString::StoredData();
    data.insert(data.begin(), valueData.Get());
    return data;
}

// --- The value and its text

template <class Field, class Data>
int TypedField<Field, Data>::SetValueData(Data* data)
{
    // The text is printed anew from the new data. FormatText always returns ERROR_NONE, and so
    // does this method.
    valueData.Reset(data);
    return FormatText();
}

template <class Field, class Data>
int TypedField<Field, Data>::SetText(const QelIChar* text)
{
    // The text is rebuilt at the end of the update, when it is known whether there is an answer.
    const UpdateScope update(ValueData());
    const int outcome = ValueData().SetText(text, InputFormat());
    // Only a non-empty text that could be read counts as an answer; otherwise the flag keeps its
    // state.
    if (outcome == ERROR_NONE && !IsEmpty(text))
        unanswered = false;
    return outcome;
}

template <class Field, class Data>
int TypedField<Field, Data>::ParseText()
{
    // Muted, so that the change of value does not rewrite what the user has typed.
    const auto muted = valueData.Mute();
    UpdateData();
    return error = parseError = ParseInto(ValueData());
}

template <class Field, class Data>
int TypedField<Field, Data>::ParseInto(Data& value) const
{
    const QelIString text(Characters());
    // Text that is just the printed value is not read back, since the output format may round: a
    // value of 3.14159 shown as 3.14 stays 3.14159. Empty text is always handed to the data.
    if (!text.empty() && text == Printed(value))
        return ERROR_NONE;
    return value.SetText(text.c_str(), InputFormat());
}

template <class Field, class Data>
const Data& TypedField<Field, Data>::ParsedValue()
{
    // A failure shows only in `error` and `parseError`; the caller gets the value in either case.
    ParseText();
    return ValueData();
}

template <class Field, class Data>
int TypedField<Field, Data>::FormatText()
{
    const Data& value = ValueData();
    // The text now comes from the value, so an earlier reading fault no longer applies. CheckValue
    // relies on this for QelDate, which it judges by `parseError`.
    parseError = ERROR_NONE;
    Present(stringData).CopyText(unanswered ? QelIString() : Printed(value));
    return ERROR_NONE;
}

template <class Field, class Data>
QelIString TypedField<Field, Data>::Printed(const Data& value) const
{
    return value.FormattedText(FormatOrNone(OutputFormat())).substr(0, maxPrintedLength);
}

template <class Field, class Data>
void TypedField<Field, Data>::Restore(const Snapshot& snapshot)
{
    // The flag goes first, because assigning the value can reprint the text, and FormatText leaves
    // the text empty while `unanswered` is set.
    unanswered = snapshot.unanswered;
    ValueData() = snapshot.value;
}

template <class Field, class Data>
QelEventType TypedField<Field, Data>::TakeValue(const QelEvent& event, QelEventType code)
{
    // Calls the field's own virtual setter, such as SetDateData, so an override in a derived class
    // takes part.
    const auto adopt = [this](Data* data) { (static_cast<Field*>(this)->*FieldTraits<Field>::setData)(data); };
    TypedField* source = ClassCast<Field>(event.object);
    // Copying assigns into this field's own data, while setting makes both fields use the same
    // object. S_SET_DATA without an object gives the field a fresh copy of its own value, separate
    // from any it shared. An object of another class changes nothing.
    if (source && code == S_COPY_DATA)
        Answer() = source->ValueData();
    else if (source)
        adopt(&source->ValueData());
    else if (!event.object && code == S_SET_DATA)
        adopt(new Data(ValueData()));
    return code;
}

// --- Enter, and leaving the field

template <class Field, class Data>
QelEventType TypedField<Field, Data>::ConfirmEntry(const QelEvent& event, QelEventType code)
{
    if (validating)
        return ERROR_INVALID_ALLOWED;

    const Pin pin(this);
    const ScopedValue busy(validating, true);
    const bool leaving = LeavingWindow(event, code);
    // Must come before ParseText, which overwrites the value that a refused entry goes back to.
    const Snapshot before{ValueData(), unanswered};
    const int unreadable = ParseText();
    if (unreadable == ERROR_OUT_OF_RANGE && !leaving && errorSystem)
        ReportBeyondType();
    else if (unreadable && !leaving && errorSystem)
        Report(ERROR_INVALID, QEL_BUTTON_OK);

    // Filling an unanswered field, or emptying an answered one, counts as a change even if the
    // value is equal: typing 0 into an unanswered field that holds 0 sets the flag. It is set
    // before QelString handles the event.
    valueChanged = value_rules::Differ(ValueData(), before.value) || unanswered != (Length() == 0);
    QelEventType answer = QelString::Event(event);
    // Unreadable text overrides the answer of QelString: it holds the user in the field, except
    // when leaving the window.
    if (unreadable)
        answer = leaving ? ERROR_INVALID_ALLOWED : unreadable;
    SettleEntry(answer, before, leaving);
    error = ERROR_NONE;
    return answer;
}

template <class Field, class Data>
void TypedField<Field, Data>::SettleEntry(QelEventType answer, const Snapshot& before, bool leaving)
{
    if (answer == ERROR_NONE) {
        // Brings the entry into the output format. With ERROR_INVALID_ALLOWED and no leaving,
        // neither branch below applies, and both text and value stay as typed.
        FormatText();
    } else if (answer != ERROR_INVALID_ALLOWED) {
        Restore(before);
    } else if (leaving) {
        // What was typed stays, for the user to mend on coming back to the window.
        const auto muted = valueData.Mute();
        ValueData() = before.value;
    }
}

// --- Validation

template <class Field, class Data>
int TypedField<Field, Data>::Validate(bool report)
{
    using Traits = FieldTraits<Field>;
    const Pin pin(this);
    const Verdict verdict = CheckValue();
    int fault = error = verdict.fault;
    if (Traits::clearsInvalid)
        invalid = false;
    if (fault == ERROR_NONE)
        return fault;

    const bool mayReport = report && errorSystem;
    // Only range faults are reported here for fields that validate their text; for an unreadable
    // one the text goes back to the stored value.
    if (mayReport && fault == ERROR_OUT_OF_RANGE)
        fault = ReportOutOfRange(verdict.beyondType);
    else if (Traits::validatesText)
        Present(stringData).CopyText(Printed(ValueData()));
    else if (mayReport && !validating) // `ConfirmEntry` has said so itself
        Report(fault, QEL_BUTTON_OK);

    if (!Traits::validatesText)
        invalid = true;
    // ReportOutOfRange may have turned the fault into ERROR_INVALID_ALLOWED or a one-sided range
    // error.
    return error = fault;
}

template <class Field, class Data>
typename TypedField<Field, Data>::Verdict TypedField<Field, Data>::CheckValue()
{
    // Reads into a copy, so that refused text leaves the field's value untouched.
    Data value(ValueData());
    if (const int unreadable = FieldTraits<Field>::validatesText ? ParseInto(value) : parseError)
        return {unreadable, unreadable == ERROR_OUT_OF_RANGE};
    const bool allowed = RangeList<Data>(Range(), BoundFormats<Field>(*this)).Allows(value);
    return {allowed ? ERROR_NONE : ERROR_OUT_OF_RANGE, false};
}

// A number beyond what the data holds is named with the field's ranges where they have both ends, since it lies
// past either of them; otherwise with the limits of the data.
template <class Field, class Data>
typename TypedField<Field, Data>::RangeMessage TypedField<Field, Data>::OutOfRange(bool beyondType) const
{
    const QelIChar* format = FormatOrNone(OutputFormat());
    const RangeList<Data> ranges(Range(), BoundFormats<Field>(*this));
    // Typing 99999999999 into an integer field names 1..10 if that is its range, but the limits of
    // the data if the range is only "20..". An empty list also gives ERROR_OUT_OF_RANGE as its
    // fault, hence the separate test.
    if (!beyondType || (!ranges.Empty() && ranges.Fault() == ERROR_OUT_OF_RANGE))
        return {ranges.Fault(), ranges.Description(format)};
    QelIString limits = value_rules::Limits<Data>(format);
    // Without limits to name, the message falls back to plain invalidity. Braces evaluate from
    // left to right, so the emptiness is tested before the text is moved.
    return {limits.empty() ? ERROR_INVALID : ERROR_OUT_OF_RANGE, std::move(limits)};
}

template <class Field, class Data>
int TypedField<Field, Data>::ReportOutOfRange(bool beyondType)
{
    if (beyondType) {
        ReportBeyondType();
        return ERROR_OUT_OF_RANGE;
    }
    const RangeMessage message = OutOfRange(false);
    const bool userDecides = allowInvalid;
    const QelMessageButtons buttons =
        userDecides ? QEL_BUTTON_OK | QEL_BUTTON_CANCEL : FieldTraits<Field>::rangeButtons;
    const QelEventType choice = Report(message.message, buttons, message.ranges);
    // OK lets the value stand only under `allowInvalid`. Otherwise the code of the message is
    // returned, such as ERROR_BELOW_RANGE for 12 against "20..".
    return userDecides && choice == QEL_ANSWER_OK ? ERROR_INVALID_ALLOWED : message.message;
}

// The user may let a value stand that the ranges refuse, but not one that the data cannot hold.
template <class Field, class Data>
void TypedField<Field, Data>::ReportBeyondType()
{
    const RangeMessage message = OutOfRange(true);
    const QelMessageButtons buttons =
        message.message == ERROR_INVALID ? QelMessageButtons{QEL_BUTTON_OK} : FieldTraits<Field>::rangeButtons;
    Report(message.message, buttons, message.ranges);
}

template <class Field, class Data>
QelEventType TypedField<Field, Data>::Report(int message, QelMessageButtons buttons, const QelIString& ranges)
{
    // Message windows can take the focus from the field, and ConfirmEntry turns such events away
    // while this is set. Callers check `errorSystem` beforehand.
    const ScopedValue busy(validating, true);
    return errorSystem->ReportError(windowManager, "", buttons, languageData.Text(message), Present(stringData).Text(),
                                    ranges.c_str());
}

// --- Stepping

template <class Field, class Data>
int TypedField<Field, Data>::Step(QelData* delta, Direction direction, bool wrap)
{
    const Data* amount = ClassCast<Data>(delta);
    if (!amount)
        return ERROR_WRONG_CLASS;

    // The other observers hear only of the outcome, never of a value that is then refused.
    const DataHandle<Data> held(&ValueData());
    const UpdateScope update(*held.Get());
    const Snapshot before{ValueData(), unanswered};
    const bool wasInvalid = invalid;
    // The step starts from what has been typed: 7 typed over 5 and a step of 1 give 8. The
    // snapshot is older, so a refused step goes back to 5.
    ParseText();

    const bool fits = value_rules::Advance(Answer(), *amount, direction);
    // Must precede Validate, which for most fields reads the text and would otherwise judge the
    // value before the step.
    FormatText();
    if (!fits || Validate(/*report=*/false) != ERROR_NONE) {
        // With the range 1..10, a step of 1 from 10 gives 11, which is refused; wrapping then
        // yields 1, and without it 10 returns. The caller gets ERROR_NONE either way.
        if (!wrap || !WrapAround(direction))
            Restore(before);
        invalid = wasInvalid;
    }
    error = ERROR_NONE;
    return ERROR_NONE;
}

template <class Field, class Data>
bool TypedField<Field, Data>::WrapAround(Direction direction)
{
    QelIString low;
    QelIString high;
    // Takes the first line of the ranges only. If the bound needed is missing or unreadable, the
    // result is false and Step restores the old value.
    SplitRange(Range(), low, high);
    const QelIString& bound = direction == Direction::Forwards ? low : high;
    return !bound.empty() && value_rules::ReadBound(ValueData(), bound.c_str(), BoundFormats<Field>(*this));
}

// The member templates are defined in this source file, so a further field type needs its own line
// here as well as a FieldTraits specialization.
template class TypedField<QelBignum, QelBignumData>;
template class TypedField<QelDate, QelDateData>;
template class TypedField<QelInteger, QelIntegerData>;
template class TypedField<QelReal, QelRealData>;
template class TypedField<QelTime, QelTimeData>;
template class TypedField<QelUTime, QelUTimeData>;

} // namespace qel
