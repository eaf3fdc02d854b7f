/*
 * Edits one long text in a window of its own and passes it back to the property sheet. The
 * constructor fills the field and clears its changed flag; OK stores the text and then, like
 * Cancel, queues a close request, while a direct close first asks about unsaved text. The sheet is
 * held weakly, so Store and DependsOn check that it still exists.
 */
#include "designer/shell/sheet/extended_editor.hpp"

#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {

QelExtendedEditor::QelExtendedEditor(QelPropertySheet& sheet, PropertyID propertyID, const QelIChar* text,
                                     const QelIChar* title, bool applyOnStore)
    : ResourceWindow(names::extendedEditor), sheet(&sheet), propertyID(propertyID),
      textField(ChildOf(*this, names::extendedEditorText)), applyOnStore(applyOnStore)
{
    if (!RestorePosition())
        QelWindowManager::Center(this);
    textField.SetText(text ? text : "");
    textField.SetChanged(false);
    QelWindow::SetText(title);
}

bool QelExtendedEditor::DependsOn(QelWindowObject& object) const
{
    return sheet && object.Holds(ClassCast<QelWindowObject>(sheet->ShownObject()));
}

QelEventType QelExtendedEditor::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_DLG_OK: Store(applyOnStore); [[fallthrough]];
    case S_DLG_CANCEL: QueueClose(); return event.type;
    case N_CLOSE: return AskBeforeClosing(event.data == closingWithSubject);
    default: return ResourceWindow::Event(event);
    }
}

void QelExtendedEditor::Store(bool apply)
{
    textField.SetChanged(false);
    if (!sheet)
        return;
    sheet->SetPropertyValue(propertyID, {textField.Text()});
    if (apply)
        sheet->Send(D_SHEET_APPLY);
}

void QelExtendedEditor::QueueClose()
{
    // Clearing the flag lets a following N_CLOSE pass through AskBeforeClosing without a question,
    // also after Cancel, where the text was not stored.
    textField.SetChanged(false);
    QelEvent request(A_CLOSE_WINDOW);
    request.text = StringID();
    eventManager->Put(request, Q_END);
}

QelEventType QelExtendedEditor::AskBeforeClosing(bool objectIsLeaving)
{
    if (!textField.Changed())
        return 0;

    const Answer answer = AskYesNoCancel("Close", "Would you like to save the object before closing?");
    // A text that only waited in the sheet would go with the object.
    if (answer == Answer::Yes)
        Store(applyOnStore || objectIsLeaving);
    // Only Cancel answers N_CLOSE, which holds the window open; Yes and No both answer 0.
    return answer == Answer::Cancel ? N_CLOSE : 0;
}

} // namespace qel::designer
