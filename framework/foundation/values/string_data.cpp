#include "foundation/values/string_data.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr std::size_t toTheEnd = QelIString::npos;

QelStringData Joined(const QelIChar* left, const QelIChar* right)
{
    QelStringData result(left);
    result.Append(right);
    return result;
}

QelStringData Without(const QelIChar* text, const QelIChar* part)
{
    QelStringData result(text);
    result.Remove(part);
    return result;
}

} // namespace

QelStringData::QelStringData(const QelIChar* text, int maxLength, bool staticData) : QelStringData(staticData)
{
    Take(text, maxLength);
}

QelStringData::QelStringData(QelIChar* buffer, int maxLength, bool staticData) : QelStringData(staticData)
{
    if (staticData && buffer)
        TakeBuffer(buffer, maxLength, std::max<std::size_t>(View(buffer).size(), std::max(maxLength, 0)));
    else
        Take(buffer, maxLength);
}

QelStringData::QelStringData(const QelStringData& other)
    : QelFormatData(other), staticData(other.staticData), awaitsBuffer(other.staticData)
{
    TakeFrom(other);
}

QelStringData::QelStringData(const QelIChar* name, QelDataPersistence& persistence)
    : QelFormatData(name, BeginLevel<QelStringData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        const int limit = file->NextInt16();
        const OwnedText text = file->NextString();
        Take(text, file->Error() ? noLimit : limit);
    }
}

void QelStringData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelFormatData::Write(persistence);
    if (QelFile* file = level.File()) {
        const bool storable = maxLength >= 0 && maxLength <= QelFile::maxStringLength;
        file->WriteInt16(static_cast<std::int16_t>(storable ? maxLength : noLimit));
        file->WriteString(Text());
    }
}

void QelStringData::Clear()
{
    const UpdateScope update(*this);
    if (HasBuffer())
        Splice(0, toTheEnd, {});
    error = ERROR_NONE;
}

std::string QelStringData::NewLocalText() const
{
    return QelCodeSetData::Current().ConvertTextToOS(Text()).value_or(std::string());
}

int QelStringData::Compare(const QelIChar* text, bool ignoreCase) const
{
    return ignoreCase ? StringCompareNoCase(Text(), text) : StringCompare(Text(), text);
}

int QelStringData::SetMaxLength(int limit)
{
    maxLength = limit;
    CutToLimit();
    return maxLength;
}

bool QelStringData::SetStaticData(bool value)
{
    if (staticData && !value) {
        const QelIString text = DuplicateText();
        borrowed = nullptr;
        Splice(0, toTheEnd, text);
    }
    return staticData = value;
}

int QelStringData::SetText(const QelIChar* text, int limit)
{
    const UpdateScope update(*this);
    return Take(text, limit) ? ERROR_NONE : ERROR_OUT_OF_RANGE;
}

int QelStringData::Assign(const QelStringData& other)
{
    const UpdateScope update(*this);
    TakeFrom(other);
    return ERROR_NONE;
}

int QelStringData::SetLocalText(const char* text)
{
    return CopyText(QelCodeSetData::Current().ConvertTextFromOS(text));
}

int QelStringData::SetFormattedText(const QelIChar* text, const QelIChar* formats)
{
    const QelIString source(View(text)); // it may be this object's own, which the scan replaces
    const UpdateScope update(*this);
    if (text)
        ScanWith(source.c_str(), formats);
    return ERROR_NONE;
}

int QelStringData::CopyText(const QelIString& text)
{
    awaitsBuffer = false;
    return SetText(text.c_str());
}

QelStringData& QelStringData::Append(const QelIChar* text)
{
    if (!IsEmpty(text)) {
        const UpdateScope update(*this);
        Splice(Length(), 0, text);
    }
    return *this;
}

QelStringData& QelStringData::Insert(int position, const QelIChar* text, int count)
{
    const QelIStringView inserted = View(text).substr(0, count < 0 ? toTheEnd : count);
    if (inserted.empty())
        return *this;

    const UpdateScope update(*this);
    if (Admits(Length() + inserted.size()))
        Splice(std::clamp(position, 0, Length()), 0, inserted);
    return *this;
}

QelStringData& QelStringData::Delete(int position, int count)
{
    const UpdateScope update(*this);
    if (HasBuffer())
        Splice(std::clamp(position, 0, Length()), std::max(count, 0), {});
    return *this;
}

QelStringData& QelStringData::Remove(const QelIChar* text)
{
    const QelIStringView part = View(text);
    const std::size_t position = Characters().find(part);
    if (part.empty() || position == QelIString::npos)
        return *this;
    return Delete(static_cast<int>(position), static_cast<int>(part.size()));
}

QelStringData& QelStringData::Replace(int position, int deleteCount, const QelIChar* text, int insertCount)
{
    const QelIString inserted(View(text)); // it may lie in this object's own text, which is about to move
    const UpdateScope update(*this);
    // Static data keeps its text whole when the new piece would not fit, rather than lose only the deleted part.
    const int start = std::clamp(position, 0, Length());
    const int deleted = std::clamp(deleteCount, 0, Length() - start);
    const std::size_t added = QelIStringView(inserted).substr(0, insertCount < 0 ? toTheEnd : insertCount).size();
    if (!Admits(Length() - deleted + added))
        return *this;
    Delete(position, deleteCount);
    return Insert(position, inserted.c_str(), insertCount);
}

int QelStringData::SetChar(int position, QelIChar character, bool quiet)
{
    const auto index = static_cast<std::size_t>(position);
    const std::size_t reach = character ? index + 1 : index;
    if (position < 0 || awaitsBuffer || (borrowed && reach > room) || !Fits(reach))
        return ERROR_OUT_OF_RANGE;

    const UpdateScope update(*this, !quiet);
    PutChar(index, character);
    return ERROR_NONE;
}

QelStringData& QelStringData::operator=(const QelStringData& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

QelStringData& QelStringData::operator=(const QelIChar* text)
{
    SetText(text, noLimit);
    return *this;
}

QelStringData& QelStringData::operator=(QelIChar character)
{
    maxLength = noLimit;
    CopyText({character});
    return *this;
}

QelStringData& QelStringData::operator+=(QelIChar character)
{
    return Append(QelIString{character}.c_str());
}

bool QelStringData::Take(const QelIChar* text, int limit)
{
    if (staticData && !text) {
        TakeBuffer(nullptr, limit, 0);
        return true;
    }
    maxLength = limit;
    return Splice(0, toTheEnd, View(text));
}

void QelStringData::TakeBuffer(QelIChar* buffer, int limit, std::size_t bufferRoom)
{
    maxLength = limit;
    owned.clear();
    ownedLength = 0;
    borrowed = buffer;
    room = bufferRoom;
    awaitsBuffer = !buffer;
    CutToLimit();
}

void QelStringData::TakeFrom(const QelStringData& other)
{
    // Only a caller's buffer can be shared: the characters that an object owns move and go with it.
    if (staticData && awaitsBuffer && other.borrowed) {
        TakeBuffer(other.borrowed, other.maxLength, other.room);
        return;
    }
    if (other.HasBuffer())
        awaitsBuffer = false;
    Take(other.HasBuffer() ? other.Text() : nullptr, other.maxLength);
}

/// Puts the text, which may be a piece of the present one, in the place of `count` characters. A static buffer
/// without room for the result stays as it is.
bool QelStringData::Splice(std::size_t position, std::size_t count, QelIStringView text)
{
    if (borrowed) {
        QelIString result = DuplicateText().replace(position, count, text);
        if (!Fits(result.size()))
            result.resize(maxLength);
        if (result.size() > room)
            return false;
        std::copy_n(result.c_str(), result.size() + 1, borrowed);
        return true;
    }
    owned.resize(ownedLength);
    ownedLength = owned.replace(position, count, text).size();
    awaitsBuffer = false;
    CutToLimit();
    return true;
}

bool QelStringData::Admits(std::size_t length) const
{
    return !staticData || (HasBuffer() && Fits(length) && (!borrowed || length <= room));
}

void QelStringData::CutToLimit()
{
    if (!Fits(borrowed ? Characters().size() : owned.size()))
        PutChar(maxLength, 0);
}

void QelStringData::PutChar(std::size_t position, QelIChar character)
{
    if (borrowed) {
        if (character && !borrowed[position])
            borrowed[position + 1] = 0;
        borrowed[position] = character;
    } else if (!character) {
        owned.resize(std::min(position, owned.size()));
        ownedLength = std::min(position, ownedLength);
    } else {
        owned.resize(std::max(position + 1, owned.size()));
        owned[position] = character;
        ownedLength += View(owned.c_str() + ownedLength).size();
    }
}

QelStringData operator+(const QelStringData& left, const QelStringData& right)
{
    return Joined(left.Text(), right.Text());
}

QelStringData operator+(const QelStringData& left, const QelIChar* right)
{
    return Joined(left.Text(), right);
}

QelStringData operator+(const QelIChar* left, const QelStringData& right)
{
    return Joined(left, right.Text());
}

QelStringData operator+(const QelStringData& left, QelIChar right)
{
    return Joined(left.Text(), QelIString{right}.c_str());
}

QelStringData operator+(QelIChar left, const QelStringData& right)
{
    return Joined(QelIString{left}.c_str(), right.Text());
}

QelStringData operator-(const QelStringData& left, const QelStringData& right)
{
    return Without(left.Text(), right.Text());
}

QelStringData operator-(const QelStringData& left, const QelIChar* right)
{
    return Without(left.Text(), right);
}

QelStringData operator-(const QelIChar* left, const QelStringData& right)
{
    return Without(left, right.Text());
}

} // namespace qel
