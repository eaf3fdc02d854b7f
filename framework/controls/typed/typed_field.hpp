#pragma once

#include "controls/string/string.hpp"
#include "foundation/core/list.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "windows/core/error_stub.hpp"

namespace qel {

/// What the number, date and time fields share: a text that stands for the value in a data object.
///
/// The text is read with the input formats when the user presses Enter or leaves the field, and checked against the
/// ranges; a value that is refused gives way to the one before it. The field shares the data with its other
/// observers. `Field` is the class that derives from this, and what sets it apart is in its `FieldTraits`.
template <class Field, class Data>
class TypedField : public QelString {
public:
    /// Null gives zero, or the present moment.
    TypedField(int left, int top, int width, Data* data = nullptr);
    TypedField(const TypedField& other);
    TypedField(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;

    /// Gives the field the value that the text stands for. Any other text leaves it, and is `ERROR_INVALID`.
    int SetText(const QelIChar* text) override;
    /// Refused: the text is the field's own.
    int SetStringData(QelStringData*) override { return ERROR_INVALID; }
    /// Reads the text into the value, unless it is just what the value prints as, which may be less exact.
    int ParseText();
    /// Shows the value, or nothing while the field is unanswered.
    int FormatText();

    // The delta is of the field's data class. A step out of the ranges is undone, or with `wrap` leads to the other
    // end of the first range.
    int Decrement(QelData* delta, bool wrap = false) override { return Step(delta, Direction::Backwards, wrap); }
    int Increment(QelData* delta, bool wrap = false) override { return Step(delta, Direction::Forwards, wrap); }
    int Validate(bool report = true) override;

    const OptionRule* RuleFor(const Option& option) const override;

protected:
    /// A new object takes the place of one that its owner has deleted.
    Data& ValueData() { return valueData ? *valueData.Get() : *valueData.Reset(new Data); }
    int SetValueData(Data* data);
    /// The value, brought up to date with what has been typed.
    const Data& ParsedValue();
    /// The data, for giving it a value: the field is no longer unanswered.
    Data& Answer()
    {
        unanswered = false;
        return ValueData();
    }

    std::vector<QelData*> StoredData() const override;
    void OutputFormatChanged() override { FormatText(); }

    DataHandle<Data> valueData{this, &TypedField::ValueUpdated, &TypedField::ValueRequested};
    LanguageHandle languageData;

private:
    /// What a refused entry or step goes back to.
    struct Snapshot {
        Data value;
        bool unanswered;
    };

    void ValueUpdated() { FormatText(); }
    void ValueRequested() { ParseText(); }
    QelIString Printed(const Data& value) const;
    int ParseInto(Data& value) const;
    void Restore(const Snapshot& snapshot);

    QelEventType ConfirmEntry(const QelEvent& event, QelEventType code);
    void SettleEntry(QelEventType answer, const Snapshot& before, bool leaving);
    QelEventType TakeValue(const QelEvent& event, QelEventType code);
    int Step(QelData* delta, Direction direction, bool wrap);
    bool WrapAround(Direction direction);

    /// What is wrong with the value, if anything.
    struct Verdict {
        int fault;
        bool beyondType; ///< the text names a number that the data cannot hold
    };
    /// A message and the ranges it names.
    struct RangeMessage {
        int message;
        QelIString ranges;
    };

    Verdict CheckValue();
    RangeMessage OutOfRange(bool beyondType) const;
    int ReportOutOfRange(bool beyondType);
    void ReportBeyondType();
    QelEventType Report(int message, QelMessageButtons buttons, const QelIString& ranges = {});

    /// What came of reading the present text into the value.
    int parseError = ERROR_NONE;
    /// A message window takes the focus away, which must not start another validation.
    bool validating = false;
};

} // namespace qel
