#pragma once

#include "windows/core/window_object.hpp"

// An object that seldom is a splitter's pane becomes one only after the user has confirmed it.

namespace qel::designer {

/// The `data` of `D_SPLITTER_ACCEPT`: the splitter is to take the next object, and then no longer.
enum : int { PANE_CONFIRMED = 0, PANE_WITHDRAWN = 1 };

/// Queues `D_SPLITTER_OFFER` for the splitter's window, if that is a plain, dialog, MDI or scrolled design window, and
/// answers whether it did. The candidate stays the caller's: after a Yes the placement that brought it is made again
/// where it lies.
bool OfferPane(QelWindowObject& splitter, const QelWindowObject& candidate);
/// Puts the question of such an offer.
void ConfirmPane(const QelEvent& offer);

} // namespace qel::designer
