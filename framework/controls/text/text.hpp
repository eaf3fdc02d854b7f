#pragma once

#include "controls/string/editing.hpp"
#include "controls/text/text_buffer.hpp"
#include "foundation/values/string_data.hpp"
#include "windows/core/justification.hpp"
#include "windows/core/window.hpp"

namespace qel {

namespace option {
inline constexpr Option wordWrap = anyTime;
} // namespace option

/// A text of many lines that the user can edit. It is a window so that scroll bars can be added to it.
///
/// It shares its string data with the data's other observers. While it is shown it edits a copy, which goes back
/// into the data on `Text`, `Write` and `UpdateData`, and when the field stops being current or leaves the screen.
class QelText : public QelWindow {
    QEL_STORED_CLASS(QelText, QelWindow, ID_TEXT)

    /// The pixels between two lines in the dialog font.
    static constexpr int lineSpacing = 2;

    QelText(int left, int top, int width, int height, const QelIChar* text, int maxLength = QelStringData::noLimit);
    QelText(int left, int top, int width, int height, QelStringData* data = nullptr);
    QelText(const QelText& other);
    QelText(const QelIChar* name, QelObjectPersistence& persistence);
    ~QelText() override;

    void Write(QelObjectPersistence& persistence) override;

    // --- The text. Once it has been edited, every line break in it is CR LF.

    const QelIChar* Text() override;
    int SetText(const QelIChar* text) override;
    QelStringData* StringData() const { return stringData; }
    /// Null stands for new, empty data.
    virtual int SetStringData(QelStringData* data);
    /// Puts what the user has edited into the string data.
    int UpdateData();
    /// Takes the data's text, and shows its start.
    bool DataChanged() override;

    // --- The cursor and the mark, which exist only while the field is shown

    /// An index into the text, in which a line break counts 2.
    int CursorPosition() const;
    virtual int SetCursorPosition(int index);
    /// Counts lines as they are shown, wrapped ones included.
    virtual int SetCursorLineColumn(int column, int line);
    QelIString MarkedText() const;

    // --- The room that the text takes

    struct Extent {
        int lines;      ///< as they are shown, wrapped ones included
        int lineHeight; ///< in pixels
    };
    /// How the text falls into lines in a client area that wide, in pixels; the field need not be shown.
    Extent ExtentAt(int width) const;

    // --- Options

    /// Gaining the focus marks the whole text.
    bool AutoClear() const { return autoClear; }
    /// Only kept: lines always start at the left.
    int HzJustify() const { return hzJustify; }
    bool Invalid() const { return invalid; }
    /// The field comes to the screen empty.
    bool Unanswered() const { return unanswered; }
    bool ViewOnly() const { return viewOnly; }
    bool WordWrap() const { return wordWrap; }

    virtual bool SetAutoClear(bool on) { return Set(option::autoClear, autoClear, on); }
    virtual int SetHzJustify(int justify) { return Set(option::hzJustify, hzJustify, justify); }
    virtual bool SetInvalid(bool on) { return Set(option::invalid, invalid, on); }
    /// Switching it on empties the text.
    virtual bool SetUnanswered(bool on);
    virtual bool SetViewOnly(bool on) { return Set(option::viewOnly, viewOnly, on); }
    virtual bool SetWordWrap(bool on);
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events and drawing

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelEventType ScrollEvent(const QelEvent& event) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;
    int PaletteChanged(QelPaletteType typeMask, QelPaletteState stateMask) override;

protected:
    DataHandle<QelStringData> stringData{this, &QelText::DataUpdated, &QelText::DataChangeRequested};
    int hzJustify = HZ_LEFT;
    bool autoClear = false;
    bool invalid = false;
    bool unanswered = false;
    bool viewOnly = false;
    bool wordWrap = true;

private:
    /// The marked text lies between two offsets; there is none while they are equal.
    struct Mark {
        int anchor = 0;
        int end = 0; ///< follows the cursor

        int From() const { return anchor < end ? anchor : end; }
        int To() const { return anchor < end ? end : anchor; }
        bool Empty() const { return anchor == end; }
        /// The mark once the text behind an offset has moved.
        Mark Shifted(int offset, int distance) const;
    };

    enum class Marking : bool { Drop, Extend };

    /// The width of the client area, in horizontal scrolling steps.
    static constexpr int stepsAcross = 5;
    /// As the last of the lines to repaint.
    static constexpr int toTheBottom = -1;
    static const OptionBit<QelText> storedOptions[5];

    void ReadFields(QelFile& file, QelObjectPersistence& persistence);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);
    void DataUpdated() { DataChanged(); }
    void DataChangeRequested() { UpdateData(); }
    QelIString EditedText() const;
    QelEventType TakeData(const QelEvent& event, QelEventType code);

    // Events
    QelEventType EnterScreen(const QelEvent& event);
    QelEventType LeaveScreen(const QelEvent& event);
    QelEventType BecomeCurrent(const QelEvent& event);
    QelEventType BecomeNoncurrent(const QelEvent& event);
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType EditorEvent(const QelEvent& event, QelEventType code);

    // Moving and marking
    QelEventType MoveByKey(QelEventType code);
    void MoveAlong(TextPosition target, Marking marking = Marking::Drop);
    void MoveByLines(int distance, Marking marking);
    void MoveByPage(int direction, Marking marking);
    void PlaceCursor(TextPosition target, Marking marking);
    void MarkWord();
    void SetMark(Mark newMark);

    // Editing
    QelEventType TypeKey(QelIChar character);
    void DeleteForward();
    void DeleteBackward();
    void DeleteUpTo(TextPosition other);
    void Copy();
    void Cut();
    void Paste();
    bool HasRoom(QelIStringView text, Mark replaced) const;
    void Replace(Mark range, QelIStringView text);

    // The view
    TextMetrics Measure();
    /// Leaves the display in the text's font.
    int MeasureLineHeight() const;
    TextMetrics MeasureCharacters(int width) const;
    void LayOut();
    bool InMinimizedWindow() const;
    int VisibleLines() const;
    int StepWidth() const;
    int HorizontalOffset() const { return horizontalScroll.current * StepWidth(); }
    /// Counts from the client area's corner.
    QelPosition CursorPoint() const;
    QelScrollStruct& ScrollAlong(Axis axis) { return axis == Axis::Horizontal ? horizontalScroll : verticalScroll; }
    void UpdateScrollRanges();
    void ScrollBy(Axis axis, int steps);
    void ScrollToCursor();
    void TakeCaret();
    void ReleaseCaret();
    void UpdateCaret();
    void RedisplayLines(int first, int last);
    QelPaletteStruct TextPalette() const;
    void DrawLine(int line, const QelPaletteStruct& palette);
    int DrawRun(QelIStringView run, int x, int y);

    std::optional<TextBuffer> buffer; ///< only while the field is shown
    bool edited = false;              ///< the buffer is ahead of the string data
    TextPosition cursor;
    Mark mark;
    /// How far from the start of a line the cursor tries to stay when it moves up or down, in pixels.
    int preferredColumn = 0;
    int lineHeight = 1;
    QelScrollStruct verticalScroll{.delta = 1}; ///< `current` is the top line
    QelScrollStruct horizontalScroll{.showing = stepsAcross, .delta = 1};
};

} // namespace qel
