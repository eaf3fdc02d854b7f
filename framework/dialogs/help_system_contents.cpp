// The help window's controls, and the constraints that keep them in place.

#include "containers/lists/vt_list.hpp"
#include "controls/prompt/prompt.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "dialogs/help_system.hpp"
#include "dialogs/help_topics.hpp"
#include "dialogs/wait_pointer.hpp"
#include "windows/button/icon.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/geometry_manager.hpp"
#include "windows/geometry/relative_constraint.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel {
namespace {

// In cells
constexpr int margin = 2;
constexpr int pageWidth = 60;
constexpr int headingLine = 0;
constexpr int hintLine = 1;
constexpr int bodyLine = 2;
constexpr int listHeight = 5;
constexpr int leastListHeight = 3;
constexpr int textHeight = 6;
constexpr int leastTextHeight = 4;
constexpr int entryWidth = 30;

// In minicells
constexpr int buttonWidth = 140;
constexpr int buttonHeight = 8;
constexpr int gapAboveButtons = 6;

// In per cent of the window's width
constexpr int middle = 50;
constexpr int halfButtonGap = 2;

constexpr int longestSearchText = 100;

QelPrompt* NewCenteredPrompt(int line, const QelIChar* text)
{
    auto* prompt = new QelPrompt(margin, line, pageWidth, text);
    prompt->SetHzJustify(HZ_CENTER);
    return prompt;
}

QelPrompt* NewHeading(const QelIChar* text)
{
    QelPrompt* heading = NewCenteredPrompt(headingLine, text);
    heading->SetFont(FONT_SYSTEM);
    return heading;
}

/// Its constraints give it its place.
QelButton* NewButton()
{
    auto* button = new QelButton(0, 0, buttonWidth, buttonHeight, "");
    button->SetCoordinateType(QEL_MINICELL);
    button->SetAutoSize(false);
    button->SetSendMessageWhenSelected(true);
    return button;
}

QelRelativeConstraint* AtPercent(QelWindowObject* object, QelConstraintSide side, int percent)
{
    auto* constraint = new QelRelativeConstraint(object, side);
    constraint->SetPercent(percent);
    return constraint;
}

QelConstraint* Centered(QelWindowObject* object)
{
    QelRelativeConstraint* constraint = AtPercent(object, QEL_LEFT_SIDE, middle);
    constraint->SetCenter(true);
    return constraint;
}

QelConstraint* Stretched(QelWindowObject* object, QelConstraintSide side)
{
    auto* attachment = new QelAttachment(object, side);
    attachment->SetOffset(margin);
    attachment->SetStretch(true);
    return attachment;
}

QelConstraint* NoLowerThan(QelWindowObject* object, int height)
{
    auto* constraint = new QelDimensionConstraint(object, QEL_HEIGHT);
    constraint->SetMinimum(height);
    return constraint;
}

} // namespace

const QelIChar* QelHelpSystem::Message(QelNumberID number) const
{
    const QelIChar* text = languageData->GetMessage(number);
    return text ? text : "";
}

void QelHelpSystem::Label(QelButton& button, QelNumberID text, QelEventType message)
{
    QelIChar hotKey = 0;
    int hotKeyIndex = noHotKey;
    languageData->GetMessage(text, false, &hotKey, &hotKeyIndex);
    button.SetText(Message(text));
    button.SetHotKey(hotKey, hotKeyIndex);
    button.SetSendMessageValue(message);
}

void QelHelpSystem::BuildFrame()
{
    Add(geometryManager = new QelGeometryManager);
    AddStandardFrame(Message(HELP_TEXT_TOPIC_TITLE),
                     new QelIcon(0, 0, Message(HELP_TEXT_ICON), MakeIconObject(), QEL_MINIMIZE_ICON));
}

void QelHelpSystem::BuildButtons()
{
    Add(actionButton = NewButton());
    Label(*actionButton, topicPage.actionText, topicPage.action);
    SetDefaultButton(actionButton);
    Add(closeButton = NewButton());
    Label(*closeButton, HELP_TEXT_CLOSE, S_HELP_CLOSE);

    buttonTopAttachment = geometryManager->Add(new QelAttachment(actionButton, QEL_TOP_SIDE));
    buttonTopAttachment->SetOpposite(true);
    buttonTopAttachment->SetOffset(gapAboveButtons);
    geometryManager->Add(AtPercent(actionButton, QEL_RIGHT_SIDE, middle - halfButtonGap))->SetOpposite(true);

    QelAttachment* closeTopAttachment = geometryManager->Add(new QelAttachment(closeButton, QEL_TOP_SIDE));
    closeTopAttachment->SetReference(actionButton);
    closeTopAttachment->SetOffset(0);
    geometryManager->Add(AtPercent(closeButton, QEL_LEFT_SIDE, middle + halfButtonGap));
}

void QelHelpSystem::BuildIndexPage()
{
    QelPrompt* indexPrompt = NewHeading(Message(HELP_TEXT_INDEX_PROMPT));
    QelPrompt* indexHint = NewCenteredPrompt(hintLine, Message(HELP_TEXT_INDEX_HINT));
    searchField = new QelString(margin, bodyLine, pageWidth, "", longestSearchText);
    indexList = new QelVtList(margin, bodyLine + 1, pageWidth, listHeight);
    indexList->SetAutoSort(true);
    indexList->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));

    indexPage.controls = {indexPrompt, indexHint, searchField, indexList};
    indexPage.constraints = {
        Centered(indexPrompt),
        Centered(indexHint),
        Stretched(searchField, QEL_RIGHT_SIDE),
        Stretched(indexList, QEL_RIGHT_SIDE),
        Stretched(indexList, QEL_BOTTOM_SIDE),
        NoLowerThan(indexList, leastListHeight),
    };
}

void QelHelpSystem::BuildTopicPage()
{
    auto* text = new QelText(margin, bodyLine, pageWidth, textHeight, "");
    text->SetBordered(true);
    text->SetViewOnly(true);
    text->SetStringID("TOPIC_CONTEXT");
    text->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    topicText = text;
    topicTitle = NewHeading("");

    topicPage.controls = {topicTitle, topicText};
    topicPage.constraints = {
        Centered(topicTitle),
        Stretched(topicText, QEL_RIGHT_SIDE),
        Stretched(topicText, QEL_BOTTOM_SIDE),
        NoLowerThan(topicText, leastTextHeight),
    };
}

void QelHelpSystem::FillIndex()
{
    const WaitPointer waiting;
    indexList->SetAutomaticUpdate(false);
    for (const HelpIndexEntry& topic : ReadHelpIndex(*storage)) {
        auto* entry = new QelButton(0, 0, entryWidth, 1, topic.label.c_str(), nullptr, QEL_FLAT_BUTTON);
        entry->SetDepth(0);
        entry->SetHzJustify(HZ_LEFT);
        entry->SetSendOnDoubleClick(true);
        entry->SetStringID(topic.context.c_str());
        entry->SetHelpContext(topic.context.c_str());
        entry->SetUserFunction(ListNotify);
        indexList->Add(entry);
    }
    indexList->SetCurrent(indexList->First());
    indexList->SetAutomaticUpdate(true);
}

} // namespace qel
