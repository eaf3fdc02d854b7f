/*
 * Puts a question between an object landing on a splitter and its becoming a pane. OfferPane only
 * queues the offer, with the candidate's place in cells and its class name; ConfirmPane later
 * asks, and on a Yes makes the placement between two D_SPLITTER_ACCEPT events, of which the first
 * opens the splitter to the next object and the second closes it again.
 */
#include "designer/objects/windows/pane_offer.hpp"

#include "designer/protocol/host.hpp"
#include "designer/protocol/object_support.hpp"
#include "dialogs/message_window.hpp"
#include "platform/events/event_manager.hpp"

namespace qel::designer {
namespace {

constexpr QelClassID confirmingClasses[] = {ID_WINDOW, ID_DIALOG_WINDOW, ID_MDI_WINDOW, ID_SCROLLED_WINDOW};

bool UserConfirms(const QelIChar* className)
{
    QelMessageWindow question("Warning", QEL_EXCLAMATION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO, QEL_BUTTON_YES,
                              "Are you sure you want to place this %s \r\nin a QelSplitter pane?\r\n%s", className,
                              "(Press <help> for more information)");
    question.SetHelpContext("SplitPaneHelp");
    return question.Control() == S_DLG_YES;
}

} // namespace

bool OfferPane(QelWindowObject& splitter, const QelWindowObject& candidate)
{
    const DesignerObjectSupport* window = SupportOf(splitter.Parent());
    // An object container is a design window as well, so StandsInFor rules it out before the class
    // is compared.
    if (!window || window->StandsInFor() || std::ranges::count(confirmingClasses, window->BaseClassID()) == 0)
        return false;

    const QelRegion place = ConvertRegion(candidate.Region(), QEL_CELL);
    QelEvent offer = QelEvent::About(D_SPLITTER_OFFER, &splitter);
    offer.targetObject = splitter.Parent();
    offer.position = {place.left, place.top, QEL_CELL};
    offer.text = candidate.ClassName();
    // The offer is queued, not sent, so the question does not open in the middle of the caller's
    // placement.
    QelGlobals::eventManager->Put(offer, Q_END);
    return true;
}

void ConfirmPane(const QelEvent& offer)
{
    // The splitter can be deleted while the question is open or during the placement, so the
    // pointer is tested again after each.
    const WeakPointer<QelWindowObject> pendingSplitter = ClassCast<QelWindowObject>(offer.object);
    if (!pendingSplitter || !UserConfirms(offer.text) || !pendingSplitter)
        return;

    pendingSplitter->Send(QelEvent(D_SPLITTER_ACCEPT, PANE_CONFIRMED));
    designerHost->PlaceObject(offer.position, D_SPLITTER_ACCEPT);
    if (pendingSplitter)
        pendingSplitter->Send(QelEvent(D_SPLITTER_ACCEPT, PANE_WITHDRAWN));
}

} // namespace qel::designer
