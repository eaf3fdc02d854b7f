// How the help window turns from one page to the other, and comes and goes.

#include "dialogs/help_system.hpp"

#include "containers/lists/vt_list.hpp"
#include "dialogs/help_topics.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/button.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/geometry_manager.hpp"

namespace qel {
namespace {

// In cells
constexpr int windowWidth = 66;
constexpr int windowHeight = 11;

QelWindowObject* EntryOf(const QelEvent& event)
{
    return ClassCast<QelWindowObject>(event.object);
}

} // namespace

QelHelpSystem::QelHelpSystem(QelFileSystem* storage) : QelWindow(0, 0, windowWidth, windowHeight), storage(storage)
{
    if (!helpSystem)
        helpSystem = this;
    destroyable = false;
    QelWindowManager::Center(this);

    BuildFrame();
    BuildButtons();
    BuildIndexPage();
    BuildTopicPage();
}

QelHelpSystem::~QelHelpSystem()
{
    if (helpSystem == this)
        helpSystem = nullptr;
    if (windowManager && windowManager->Contains(this))
        windowManager->Subtract(this);

    for (const Page* page : {&indexPage, &topicPage}) {
        TakeOut(*page);
        for (QelConstraint* constraint : page->constraints)
            DeleteElement(constraint);
        for (QelWindowObject* control : page->controls)
            DeleteElement(control);
    }
}

void QelHelpSystem::SetStorage(QelFileSystem* newStorage)
{
    if (std::exchange(storage, newStorage) != newStorage)
        indexList->Destroy();
}

void QelHelpSystem::DisplayHelp(const QelIChar* context)
{
    if (IsEmpty(context))
        ShowIndex();
    else if (!ShowTopicFor(context))
        return;

    if (windowManager->Contains(this))
        SetFocus(true);
    else
        windowManager->Add(this);
}

bool QelHelpSystem::ShowTopicFor(const QelIChar* context)
{
    if (!storage)
        return false;

    std::optional<HelpTopic> topic = FindTopicByContext(*storage, context);
    if (!topic) {
        topic = FindTopicByTitle(*storage, context);
        if (!topic)
            return false;
        MarkInIndex(topic->context.c_str());
    }
    ShowTopic(*topic);
    return true;
}

void QelHelpSystem::MarkInIndex(const QelIChar* context)
{
    if (auto* entry = ClassCast<QelWindowObject>(indexList->FindStringID(context))) {
        entry->SetSelected(true);
        searchField->SetText(entry->Text());
    }
}

void QelHelpSystem::ShowIndex()
{
    if (storage && !indexList->First())
        FillIndex();
    TakeOut(topicPage);
    TurnTo(indexPage, *searchField);
    indexList->Send(S_VSCROLL_CHECK);
}

void QelHelpSystem::ShowTopic(const HelpTopic& topic)
{
    topicTitle->SetText(topic.title.c_str());
    topicText->SetText(topic.text.c_str());
    TakeOut(indexPage);
    TurnTo(topicPage, *topicText);
}

void QelHelpSystem::TurnTo(const Page& page, QelWindowObject& first)
{
    if (minimized)
        SetMinimized(false);
    SetText(Message(page.title));

    SetAutomaticUpdate(false);
    Label(*actionButton, page.actionText, page.action);
    for (QelWindowObject* control : page.controls) {
        if (!Contains(control))
            Add(control, actionButton);
    }
    for (QelConstraint* constraint : page.constraints)
        geometryManager->Add(constraint, buttonTopAttachment);
    buttonTopAttachment->SetReference(page.controls.back());

    if (Shown()) {
        Send(N_SIZE);
        first.SetFocus(true);
    } else {
        SetCurrent(&first);
    }
    SetAutomaticUpdate(true);
}

void QelHelpSystem::TakeOut(const Page& page)
{
    for (QelWindowObject* control : page.controls)
        QelWindow::Subtract(control);
    for (QelConstraint* constraint : page.constraints)
        geometryManager->Subtract(constraint);
}

void QelHelpSystem::CloseWindow()
{
    windowManager->Subtract(this);
    // That lets the main loop notice when no window is left.
    eventManager->Put(QelEvent(S_CONTINUE), Q_END);
}

QelEventType QelHelpSystem::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_HELP_DISPLAY: DisplayHelp(searchField->Text()); break;
    case S_HELP_INDEX: ShowIndex(); break;
    case S_HELP_CLOSE: CloseWindow(); break;
    case S_HELP_SELECT: searchField->SetText(EntryOf(event) ? EntryOf(event)->Text() : ""); break;
    case S_HELP_OPEN: DisplayHelp(EntryOf(event) ? EntryOf(event)->HelpContext() : nullptr); break;
    case S_DEINITIALIZE: modal = false; [[fallthrough]];
    default: return QelWindow::Event(event);
    }
    return event.type;
}

QelEventType QelHelpSystem::ListNotify(QelWindowObject* entry, QelEvent&, QelEventType code)
{
    if (code == L_SELECT || code == L_DOUBLE_CLICK)
        eventManager->Put(QelEvent::About(S_HELP_SELECT, entry), Q_END);
    if (code == L_DOUBLE_CLICK)
        eventManager->Put(QelEvent::About(S_HELP_OPEN, entry), Q_END);
    return 0;
}

} // namespace qel
