#pragma once

#include "controls/string/string.hpp"
#include "controls/string/text_mask.hpp"

namespace qel {

/// An entry field that follows a template, such as "(...) ...-...." for a telephone number; see `TextMask`.
///
/// Typing overwrites and deleting puts the place-holder back. Its value, the *compressed* text, is the shown text
/// without the literals. It shares the value and the masks with their other holders.
class QelFormattedString : public QelString {
    QEL_STORED_CLASS(QelFormattedString, QelString, ID_FORMATTED_STRING)

    QelFormattedString(int left, int top, int width, TextSource compressed = nullptr, TextSource formatMask = nullptr,
                       TextSource deleteMask = nullptr);
    QelFormattedString(const QelFormattedString& other);
    QelFormattedString(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;

    // --- The value

    const QelIChar* Text() override;
    int SetText(const QelIChar* text) override { return SetCompressedText(text); }
    QelStringData* CompressedData() const { return compressedData; }
    virtual int SetCompressedData(QelStringData* data);
    virtual int SetCompressedText(const QelIChar* text);
    bool DataChanged() override;
    int UpdateData() override;

    // --- The shown text, from which the value follows

    QelStringData* FormattedData() const { return stringData; }
    virtual int SetFormattedData(QelStringData* data);
    virtual int SetFormattedText(const QelIChar* text);
    // As if they were typed.
    void PutCharacter(QelIChar character);
    void PutText(const QelIChar* text);

    // --- The masks. A new one shows with the next change of the value; the format mask is refused while shown.

    QelStringData* DeleteMaskData() const { return deleteMaskData; }
    QelStringData* FormatMaskData() const { return inputFormatData; }
    virtual int SetDeleteMaskData(QelStringData* data);
    virtual int SetDeleteMask(const QelIChar* mask) { return Present(deleteMaskData).SetText(mask); }
    virtual int SetFormatMaskData(QelStringData* data) { return SetInputFormatData(data); }
    virtual int SetFormatMask(const QelIChar* mask) { return SetInputFormat(mask); }

    // --- Options

    int SetOutputFormatData(QelStringData*) override { return ERROR_INVALID; }
    int SetRangeData(QelStringData*) override { return ERROR_INVALID; }
    bool SetUnanswered(bool on) override;
    const OptionRule* RuleFor(const Option& option) const override;

    void AssignScreenID() override;

protected:
    /// Good until a mask changes.
    TextMask Mask() const;
    void CompressText();
    void ExpandText();
    std::vector<QelData*> StoredData() const override;
    void StringDataNotification() override;

    DataHandle<QelStringData> compressedData{this, &QelFormattedString::ValueUpdated, &QelFormattedString::WriteBack};
    DataHandle<QelStringData> deleteMaskData;

private:
    void ValueUpdated() { DataChanged(); }
    void ShowText(const QelIString& text);

    QelEventType Initialize(const QelEvent& event);
    void Step(QelEventType code);
    void LeaveLiterals();
    void Overtype(QelIChar character);
    void EraseBefore();
    void EraseNext();
    void EraseSpan(Span span);
    void CutMark();
    void PasteOver();
    void Edit(const QelIString& text, int newCursor);
};

} // namespace qel
