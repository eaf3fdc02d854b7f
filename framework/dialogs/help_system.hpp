#pragma once

#include "foundation/i18n/language_manager.hpp"
#include "windows/core/help_stub.hpp"
#include "windows/core/window.hpp"

#include <vector>

namespace qel {

class QelAttachment;
class QelButton;
class QelConstraint;
class QelFileSystem;
class QelIconData;
class QelVtList;
struct HelpTopic;

enum : QelNumberID {
    HELP_TEXT_QUESTION = 3,
    HELP_TEXT_CLOSE = 5,
    HELP_TEXT_INDEX_PROMPT = 6,
    HELP_TEXT_ICON = 7,
    HELP_TEXT_INDEX_HINT = 8,
    HELP_TEXT_TOPIC_TITLE = 9,
    HELP_TEXT_INDEX_TITLE = 10,
    HELP_TEXT_SHOW_TOPIC = 11,
    HELP_TEXT_SHOW_INDEX = 12,
};

inline constexpr QelMessageEntry helpSystemMessageTable[] = {
    {"Help Topic", HELP_TEXT_TOPIC_TITLE},
    {"Help Index", HELP_TEXT_INDEX_TITLE},
    {"Show Topic", HELP_TEXT_SHOW_TOPIC, nullptr, 'T', 5},
    {"Show Index", HELP_TEXT_SHOW_INDEX, nullptr, 'I', 5},
    {"Select A Topic", HELP_TEXT_INDEX_PROMPT},
    {"Type a word, or select one from the list.", HELP_TEXT_INDEX_HINT},
    {"Close", HELP_TEXT_CLOSE, nullptr, 'C', 0},
    {"Help Information", HELP_TEXT_ICON},
    {"QUESTION", HELP_TEXT_QUESTION},
    endOfMessages,
};
inline constexpr QelMessageSet helpSystemMessages{"QelHelpSystem", helpSystemMessageTable};

/// The help window. It shows either one topic of a storage or the index of them all.
///
/// It becomes `QelApplication::helpSystem` when there is none, for as long as it lives. Closing it does not delete it:
/// it belongs to whoever made it. The storage stays the caller's too, and may be null.
class QelHelpSystem : public QelWindow, public QelHelpStub {
    QEL_CLASS(QelHelpSystem, QelWindow, ID_HELP_STUB)

    explicit QelHelpSystem(QelFileSystem* storage);
    QelHelpSystem(const QelHelpSystem&) = delete;
    ~QelHelpSystem() override;

    /// Shows the topic of that name, or else one whose title begins so, or for no context the index. When there is no
    /// such topic, nothing happens.
    void DisplayHelp(const QelIChar* context) override;
    virtual void SetStorage(QelFileSystem* newStorage);
    QelEventType Event(const QelEvent& event) override;

    /// The user function of the entries of the index.
    static QelEventType ListNotify(QelWindowObject* entry, QelEvent& event, QelEventType code);
    /// The picture of the minimized window. It stays the framework's.
    static QelIconData* MakeIconObject();

protected:
    QelFileSystem* storage;
    LanguageHandle languageData{helpSystemMessages};

    QelButton* actionButton = nullptr;
    QelButton* closeButton = nullptr;
    QelWindowObject* searchField = nullptr;
    QelVtList* indexList = nullptr;
    QelWindowObject* topicTitle = nullptr;
    QelWindowObject* topicText = nullptr;

private:
    /// What the window holds while it shows the index, or a topic. The rest of the time these lie outside it.
    struct Page {
        QelNumberID title;
        QelNumberID actionText;
        QelEventType action;
        /// In the order of the Tab key. The buttons lie below the last one.
        std::vector<QelWindowObject*> controls = {};
        std::vector<QelConstraint*> constraints = {};
    };

    // The contents
    const QelIChar* Message(QelNumberID number) const;
    void BuildFrame();
    void BuildButtons();
    void BuildIndexPage();
    void BuildTopicPage();
    void Label(QelButton& button, QelNumberID text, QelEventType message);
    void FillIndex();

    void ShowIndex();
    void ShowTopic(const HelpTopic& topic);
    bool ShowTopicFor(const QelIChar* context);
    void MarkInIndex(const QelIChar* context);
    void TurnTo(const Page& page, QelWindowObject& first);
    void TakeOut(const Page& page);
    void CloseWindow();

    Page indexPage{HELP_TEXT_INDEX_TITLE, HELP_TEXT_SHOW_TOPIC, S_HELP_DISPLAY};
    Page topicPage{HELP_TEXT_TOPIC_TITLE, HELP_TEXT_SHOW_INDEX, S_HELP_INDEX};
    QelGeometryManager* geometryManager = nullptr;
    /// The first of the buttons' constraints, which are applied after a page's.
    QelAttachment* buttonTopAttachment = nullptr;
};

} // namespace qel
