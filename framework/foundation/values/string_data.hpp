#pragma once

#include "foundation/format/format_data.hpp"

namespace qel {

/// The text of a field, a prompt, a button or a title, cut to a maximum length if it has one.
///
/// The object normally owns its characters. *Static* data works in a buffer that stays the caller's instead: the
/// writable buffer that its constructor is given. The buffer holds the maximum length, or without one the length of
/// the text it held then, and the object never writes beyond that: a text that does not fit leaves it unchanged. A
/// constant text is never written into, so static data given one keeps a copy of its own.
class QelStringData : public QelFormatData {
    QEL_STORED_CLASS(QelStringData, QelFormatData, ID_STRING_DATA)

    static constexpr int noLimit = -1;
    static constexpr int wholeText = -1;

    QelStringData() = default;
    explicit QelStringData(bool staticData) : staticData(staticData), awaitsBuffer(staticData) {}
    explicit QelStringData(const QelIChar* text, int maxLength = noLimit, bool staticData = false);
    explicit QelStringData(QelIChar* buffer, int maxLength = noLimit, bool staticData = false);
    /// A copy of static data works in the same buffer.
    QelStringData(const QelStringData& other);
    QelStringData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override;
    QelIString FormattedText(const QelIChar* formats) const override { return FormatWith(formats); }

    /// Never null, and good until the next change.
    const QelIChar* Text() const { return borrowed ? borrowed : owned.c_str(); }
    int Length() const { return static_cast<int>(Characters().size()); }
    QelIString DuplicateText() const { return QelIString(Characters()); }
    /// The text in the operating system's code set; empty when that has no bytes for one of its characters.
    std::string NewLocalText() const;
    virtual int Compare(const QelIChar* text, bool ignoreCase = false) const;

    int MaxLength() const { return maxLength; }
    /// Cuts the text to the new limit without telling the observers.
    virtual int SetMaxLength(int limit);
    bool StaticData() const { return staticData; }
    virtual bool SetStaticData(bool value);
    /// False only for static data that has not been given its buffer.
    bool HasBuffer() const { return !awaitsBuffer; }

    /// `ERROR_OUT_OF_RANGE` when the text does not fit into a static buffer, which then stays as it was.
    virtual int SetText(const QelIChar* text) { return SetText(text, maxLength); }
    virtual int SetText(const QelIChar* text, int limit);
    /// Takes the other's text and limit.
    virtual int Assign(const QelStringData& other);
    virtual int SetLocalText(const char* text);
    virtual int SetFormattedText(const QelIChar* text, const QelIChar* formats);
    /// Like `SetText`, but the text is never taken for a static buffer, so it may be a temporary.
    int CopyText(const QelIString& text);

    // Positions and counts are clamped to the text.
    virtual QelStringData& Append(const QelIChar* text);
    /// Static data that has no room for it all stays as it is.
    virtual QelStringData& Insert(int position, const QelIChar* text, int count = wholeText);
    virtual QelStringData& Delete(int position, int count);
    /// Removes the first occurrence.
    virtual QelStringData& Remove(const QelIChar* text);
    /// Static data that has no room for the result stays as it is.
    virtual QelStringData& Replace(int position, int deleteCount, const QelIChar* text, int insertCount = wholeText);
    /// A NUL ends the text there. A position that there is no room for gives `ERROR_OUT_OF_RANGE`.
    virtual int SetChar(int position, QelIChar character, bool quiet = false);

    QelStringData& operator=(const QelStringData& other);
    // Assigning a text or a character lifts the limit.
    QelStringData& operator=(const QelIChar* text);
    QelStringData& operator=(QelIChar character);
    QelStringData& operator+=(const QelIChar* text) { return Append(text); }
    QelStringData& operator+=(QelIChar character);

private:
    QelIStringView Characters() const { return borrowed ? View(borrowed) : QelIStringView(owned.data(), ownedLength); }
    bool Fits(std::size_t length) const { return maxLength < 0 || length <= static_cast<std::size_t>(maxLength); }
    /// Whether a text of that length may be put in: static data takes only what its limit and its buffer hold.
    bool Admits(std::size_t length) const;
    bool Take(const QelIChar* text, int limit);
    void TakeBuffer(QelIChar* buffer, int limit, std::size_t bufferRoom);
    void TakeFrom(const QelStringData& other);
    bool Splice(std::size_t position, std::size_t count, QelIStringView text);
    void CutToLimit();
    void PutChar(std::size_t position, QelIChar character);

    bool staticData = false;
    bool awaitsBuffer = false;
    int maxLength = noLimit;
    QelIChar* borrowed = nullptr; ///< the caller's buffer
    std::size_t room = 0;         ///< the characters it holds before its NUL
    QelIString owned;             // goes on behind the text's NUL when `SetChar` has written there
    std::size_t ownedLength = 0;
};

// Each makes an object that owns its text and has no limit; subtracting removes the first occurrence.
QelStringData operator+(const QelStringData& left, const QelStringData& right);
QelStringData operator+(const QelStringData& left, const QelIChar* right);
QelStringData operator+(const QelIChar* left, const QelStringData& right);
QelStringData operator+(const QelStringData& left, QelIChar right);
QelStringData operator+(QelIChar left, const QelStringData& right);
QelStringData operator-(const QelStringData& left, const QelStringData& right);
QelStringData operator-(const QelStringData& left, const QelIChar* right);
QelStringData operator-(const QelIChar* left, const QelStringData& right);

} // namespace qel
