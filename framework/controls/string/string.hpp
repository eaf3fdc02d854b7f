#pragma once

#include "controls/string/editing.hpp"
#include "windows/core/justification.hpp"
#include "windows/core/text_source.hpp"
#include "windows/core/window_object.hpp"

#include <memory>
#include <vector>

namespace qel {

/// The one-line entry field, and the base of those whose text stands for a number, a date or a masked value.
///
/// It shares its text, its formats and its ranges with their other holders; the last to let go deletes them.
class QelString : public QelWindowObject {
    QEL_STORED_CLASS(QelString, QelWindowObject, ID_STRING)

    static constexpr int noMark = -1;

    QelString(int left, int top, int width, TextSource text = nullptr);
    QelString(int left, int top, int width, const QelIChar* text, int maxLength);
    /// The copy always reports invalid values.
    QelString(const QelString& other);
    QelString(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event) { return MapEditingEvent(event); }

    // --- Text

    const QelIChar* Text() override;
    int SetText(const QelIChar* text) override;
    QelStringData* StringData() const { return stringData; }
    /// Null gives an empty text.
    virtual int SetStringData(QelStringData* data);
    /// Applies the text options to the data, drops the mark and puts the cursor at the end.
    bool DataChanged() override;

    int CursorPosition() const { return cursor; }
    /// Scrolls the position into view and puts the caret there. Answers `ERROR_INVALID` for a position outside the
    /// text, and `ERROR_MISMATCH` for a field that is not shown or that its owner draws.
    virtual int SetCursorPosition(int position);

    // --- For the typed fields. Input formats and ranges are lists of one a line; formats are refused while shown.

    QelStringData* InputFormatData() const { return inputFormatData; }
    QelStringData* OutputFormatData() const { return outputFormatData; }
    QelStringData* RangeData() const { return rangeData; }
    virtual int SetInputFormatData(QelStringData* data);
    virtual int SetOutputFormatData(QelStringData* data);
    virtual int SetRangeData(QelStringData* data);

    // Null when there is none.
    const QelIChar* InputFormat() const { return inputFormatData ? inputFormatData->Text() : nullptr; }
    const QelIChar* OutputFormat() const { return outputFormatData ? outputFormatData->Text() : nullptr; }
    const QelIChar* Range() const { return rangeData ? rangeData->Text() : nullptr; }
    // The output format always leads the input formats, so that the field reads what it shows.
    int SetInputFormat(const QelIChar* formats);
    int SetOutputFormat(const QelIChar* format);
    int SetRange(const QelIChar* ranges);

    /// Splits the first line, "low..high" or one value for both, and answers the next line, or null.
    static const QelIChar* SplitRange(const QelIChar* line, QelIString& low, QelIString& high);

    virtual int Decrement(QelData* /*delta*/, bool /*wrap*/ = false) { return ERROR_WRONG_CLASS; }
    virtual int Increment(QelData* /*delta*/, bool /*wrap*/ = false) { return ERROR_WRONG_CLASS; }
    /// Answers what is wrong with the value; with `report`, tells the user too.
    virtual int Validate(bool /*report*/ = true) { return ERROR_NONE; }
    /// Brings the field's value up to date with the text that it shows.
    virtual int UpdateData() { return ERROR_NONE; }

    // --- Options

    /// The user may leave the field with an invalid value.
    bool AllowInvalid() const { return allowInvalid; }
    /// The whole text is marked when the field gains the focus.
    bool AutoClear() const { return autoClear; }
    int HzJustify() const { return hzJustify; }
    /// The latest validation let an invalid value stand.
    bool Invalid() const { return invalid; }
    bool LowerCase() const { return lowerCase; }
    bool Password() const { return password; }
    bool ReportInvalid() const { return reportInvalid; }
    /// The field holds no answer, and shows nothing.
    bool Unanswered() const { return unanswered; }
    bool UpperCase() const { return upperCase; }
    /// Spaces become underscores.
    bool VariableName() const { return variableName; }
    bool ViewOnly() const { return viewOnly; }

    virtual bool SetAllowInvalid(bool on) { return Set(option::allowInvalid, allowInvalid, on); }
    virtual bool SetAutoClear(bool on) { return Set(option::autoClear, autoClear, on); }
    virtual int SetHzJustify(int justify) { return Set(option::hzJustify, hzJustify, justify); }
    virtual bool SetInvalid(bool on) { return Set(option::invalid, invalid, on); }
    virtual bool SetLowerCase(bool on);
    virtual bool SetPassword(bool on) { return Set(option::password, password, on); }
    virtual bool SetReportInvalid(bool on) { return Set(option::reportInvalid, reportInvalid, on); }
    virtual bool SetUnanswered(bool on);
    virtual bool SetUpperCase(bool on);
    virtual bool SetVariableName(bool on) { return Set(option::variableName, variableName, on); }
    virtual bool SetViewOnly(bool on) { return Set(option::viewOnly, viewOnly, on); }
    bool SetSelected(bool on) override;

    // --- Place and drawing

    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    void AssignScreenID() override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    /// The characters from `start` up to, and without, `end`.
    struct Span {
        int start;
        int end;
    };

    /// Runs `Validate` on Enter and on losing the focus, when `valueChanged` is set; then the application's hook.
    QelEventType ValidateUserFunction(const QelEvent& event, QelEventType code);
    /// True when the event takes the focus out of this field's top-level window.
    bool LeavingWindow(const QelEvent& event, QelEventType code);

    /// The data objects that are stored beside the field; a class that has more puts them in front. `Write` renames
    /// those whose name an earlier one has.
    virtual std::vector<QelData*> StoredData() const;
    /// Null for an empty name, and for a failure, which is left in `Error`.
    std::unique_ptr<QelStringData> ReadText(const QelIChar* name, QelObjectPersistence& persistence);
    /// Puts their names into the field's stream, and the texts beside it.
    static void WriteTexts(QelFile& file, QelObjectPersistence& persistence,
                           std::initializer_list<QelStringData*> texts);

    /// Someone else has changed the text.
    virtual void StringDataNotification() { DataChanged(); }
    void WriteBack() { UpdateData(); }
    virtual void OutputFormatChanged() {}

    /// The handle's data; an empty text takes the place of one that its owner has deleted.
    static QelStringData& Present(DataHandle<QelStringData>& handle);
    QelIStringView Characters() const { return View(stringData ? stringData->Text() : nullptr); }
    int Length() const { return static_cast<int>(Characters().size()); }

    bool HasMark() const { return markStart != noMark; }
    /// An empty span leaves nothing marked.
    void SetMark(Span span);
    void ClearMark() { markStart = markEnd = noMark; }
    /// What a deleting or cutting code takes away: the mark, if there is one.
    Span DeletionSpan(QelEventType code) const;
    void CopyToClipboard(Span span) const;
    /// `SetCursorPosition`, also for a field that has no caret.
    void PlaceCursor(int position);

    DataHandle<QelStringData> stringData{this, &QelString::StringDataNotification, &QelString::WriteBack};
    DataHandle<QelStringData> inputFormatData;
    DataHandle<QelStringData> outputFormatData;
    DataHandle<QelStringData> rangeData;

    int hzJustify = HZ_LEFT;
    bool allowInvalid = false;
    bool autoClear = true;
    bool invalid = false;
    bool lowerCase = false;
    bool password = false;
    bool reportInvalid = true;
    bool unanswered = false;
    bool upperCase = false;
    bool variableName = false;
    bool viewOnly = false;
    /// Set by a typed field before it is validated.
    bool valueChanged = false;

    int cursor = 0;
    int markStart = noMark;
    int markEnd = noMark;
    int firstVisible = 0;

private:
    class Layout;
    using DataSetter = int (QelString::*)(QelStringData*);

    static const OptionBit<QelString> storedOptions[10];
    /// The field in which the left button went down, and which alone follows the pointer.
    static inline WeakPointer<QelString> markingString;

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void MakeDataNamesUnique();
    int SetFormatData(DataHandle<QelStringData>& handle, QelStringData* data);
    int GiveText(DataHandle<QelStringData>& handle, DataSetter setter, const QelIString& text);
    QelIChar Converted(QelIChar character) const;

    QelEventType Confirm(const QelEvent& event, QelEventType code);
    QelEventType QueryInvalid() const;
    QelEventType TakeData(const QelEvent& event, QelEventType code);

    bool CursorMoves() const;
    int CursorTarget(QelEventType move) const;
    void MoveCursor(int position, bool marking);
    void ChangeMark(Span span);
    void MarkWord();
    void TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType PointerEntered(const QelEvent& event);

    void TypeCharacter(QelIChar character);
    void Delete(const QelEvent& event, QelEventType code);
    void Backspace();
    void Copy();
    void Paste();
    Span InsertionSpan() const { return HasMark() ? Span{markStart, markEnd} : Span{cursor, cursor}; }
    bool HasRoomFor(int count) const;
    void Replace(Span span, QelIString text);

    QelEventType Redisplay(const QelEvent& event);
    QelEventType BecomeCurrent(const QelEvent& event);
    QelEventType BecomeNonCurrent(const QelEvent& event);
    QelEventType LeaveScreen(const QelEvent& event);
    void TakeCaret();
    void RestoreCaret();
    static void ReleaseCaret();

    /// The text as the user sees it.
    QelIString DisplayedText() const;
    bool Overflows() const;
    int PositionAt(int column) const;
    int ScrolledFor(const Layout& layout, int position) const;
    void ShowCaret(const Layout& layout) const;
    void RepaintCharacters(Span span);
    void RepaintFrom(int position);
    void DrawCharacters(const Layout& layout, Span span, bool marked) const;
};

} // namespace qel
