#pragma once

#include "foundation/i18n/language_manager.hpp"
#include "windows/core/error_stub.hpp"

namespace qel {

class QelIconData;

/// The numbers of the error system's messages.
enum class ErrorText : QelNumberID { Title = 0, Ok = 1, Cancel = 2, Icon = 3, Move = 4, Close = 5, Help = 13 };

constexpr QelNumberID NumberOf(ErrorText text)
{
    return static_cast<QelNumberID>(text);
}

inline constexpr QelMessageEntry errorSystemMessageTable[] = {
    defaultMessage,
    {"Error", NumberOf(ErrorText::Title), "Error"}, // without a name, number 0 would end the table
    {"OK", NumberOf(ErrorText::Ok), nullptr, 'O', 0},
    {"Cancel", NumberOf(ErrorText::Cancel), nullptr, 'C', 0},
    {"Help", NumberOf(ErrorText::Help), nullptr, 'H', 0},
    {"ASTERISK", NumberOf(ErrorText::Icon)},
    {"Move", NumberOf(ErrorText::Move), nullptr, 'M', 0},
    {"Close\tAlt+F4", NumberOf(ErrorText::Close), nullptr, 'C', 0},
    endOfMessages,
};
inline constexpr QelMessageSet errorSystemMessages{"QelErrorSystem", errorSystemMessageTable};

/// Shows errors in a modal window. The first one that is made becomes the `errorSystem`, which the application owns;
/// any other serves those who call it directly.
class QelErrorSystem : public QelErrorStub {
public:
    static constexpr QelClassID classID = ID_ERROR_SYSTEM;
    static constexpr const QelIChar* className = "QelErrorSystem";

    QelErrorSystem();
    QelErrorSystem(const QelErrorSystem&) = delete;
    QelErrorSystem& operator=(const QelErrorSystem&) = delete;
    ~QelErrorSystem() override;

    virtual QelClassID ClassID() const { return classID; }
    virtual const QelIChar* ClassName() const { return className; }
    virtual bool IsAClassID(QelClassID other) const { return other == classID; }
    virtual bool IsAClassName(const QelIChar* other) const { return View(other) == className; }

    /// Beeps first; for a null message that is all, and the answer is 0.
    QelEventType ShowError(QelWindowObject* object, const QelIChar* title, QelMessageButtons buttons,
                           const QelIChar* message) override;

    /// The picture beside the message, made at its first use. It stays the framework's.
    static QelIconData* InitializeIcon();

protected:
    LanguageHandle languageData{errorSystemMessages};
};

} // namespace qel
