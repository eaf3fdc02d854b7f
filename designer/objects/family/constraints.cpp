/*
 * Keeps a window's geometry constraints and splitters in step with children that leave, return,
 * are copied or change units. A target is held either as an object pointer or as a number:
 * UnbindChild turns pointers back into numbers before the child goes, and BindChild resolves those
 * numbers once it is in the window again. ConvertConstraints rescales stored distances, and
 * ForgetPanesLeftBehind clears pane numbers that a copy cannot resolve.
 */
#include "designer/objects/family/constraints.hpp"

#include "containers/panes/splitter.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/geometry_manager.hpp"

namespace qel::designer {
namespace {

template <class Action>
void ForEachConstraint(QelWindow& window, const Action& action)
{
    if (QelGeometryManager* manager = window.GeometryManager()) {
        for (QelConstraint* constraint : *manager)
            action(*constraint);
    }
}

template <class Action>
void ForEachSplitter(QelWindow& window, const Action& action)
{
    for (QelWindowObject* child : window) {
        if (auto* splitter = ClassCast<QelSplitter>(child))
            action(*splitter);
    }
}

/// An object that has no number yet, and a frame part, is nobody's.
QelWindowObject* Within(QelWindowObject& child, QelNumberID number)
{
    return number > 0 ? child.GetObject(number) : nullptr;
}

} // namespace

void ConvertConstraints(QelWindow& window, QelNumberID child, QelCoordinateType from, QelCoordinateType to)
{
    // The length stands for both coordinates of the position, so whichever axis Along picks yields
    // it converted for that axis.
    const auto converted = [&](int length, Axis axis) {
        return ConvertPosition({length, length, from}, to).Along(axis);
    };
    ForEachConstraint(window, [&](QelConstraint& constraint) {
        if (constraint.ObjectNumber() != child)
            return;
        if (auto* attachment = ClassCast<QelAttachment>(&constraint)) {
            attachment->SetOffset(converted(attachment->Offset(), AxisOf(attachment->Side())));
        } else if (auto* limits = ClassCast<QelDimensionConstraint>(&constraint)) {
            limits->SetMinimum(converted(limits->Minimum(), AxisOf(limits->Type())));
            limits->SetMaximum(converted(limits->Maximum(), AxisOf(limits->Type())));
        }
    });
}

// Only empty slots are filled, so a target that is already bound stays. Numbers are looked up
// through the child alone, which leaves constraints on its siblings as they are.
void BindChild(QelWindow& window, QelWindowObject& child)
{
    ForEachConstraint(window, [&](QelConstraint& constraint) {
        if (QelWindowObject* object = constraint.Object() ? nullptr : Within(child, constraint.ObjectNumber()))
            constraint.SetObject(object);

        auto* attachment = ClassCast<QelAttachment>(&constraint);
        if (!attachment || attachment->Reference())
            return;
        if (QelWindowObject* reference = Within(child, attachment->ReferenceNumber()))
            attachment->SetReference(reference);
    });
    ForEachSplitter(window, [&](QelSplitter& splitter) {
        // A pane must be the child itself: a number that belongs to something nested inside it
        // does not match.
        if (!splitter.PreviousPane() && Within(child, splitter.PreviousPaneID()) == &child)
            splitter.SetPreviousPane(&child);
        if (!splitter.NextPane() && Within(child, splitter.NextPaneID()) == &child)
            splitter.SetNextPane(&child);
    });
}

void UnbindChild(QelWindow& window, const QelWindowObject& child)
{
    ForEachConstraint(window, [&](QelConstraint& constraint) {
        // Writing back its own number swaps the pointer for the number, which gives the empty slot
        // that BindChild looks for.
        if (child.Holds(constraint.Object()))
            constraint.SetObjectNumber(constraint.ObjectNumber());
        if (auto* attachment = ClassCast<QelAttachment>(&constraint);
            attachment && child.Holds(attachment->Reference()))
            attachment->SetReferenceNumber(attachment->ReferenceNumber());
    });
    ForEachSplitter(window, [&](QelSplitter& splitter) {
        if (splitter.PreviousPane() == &child)
            splitter.SetPreviousPaneID(child.NumberID());
        if (splitter.NextPane() == &child)
            splitter.SetNextPaneID(child.NumberID());
    });
}

void ForgetPanesLeftBehind(QelWindowObject& copy)
{
    auto* window = ClassCast<QelWindow>(copy.Parent());
    // With no parent window, pane number 7 becomes 0, which Within never resolves. In a copied
    // window that also holds an object numbered 7, the splitter keeps it.
    const auto held = [&](QelNumberID number) {
        QelWindowObject* pane = window ? Within(*window, number) : nullptr;
        return pane && pane != window && pane != &copy ? number : QelNumberID{0};
    };
    if (auto* splitter = ClassCast<QelSplitter>(&copy)) {
        splitter->SetPreviousPaneID(held(splitter->PreviousPaneID()));
        splitter->SetNextPaneID(held(splitter->NextPaneID()));
    }
    // The children have this copy as their parent, so their splitters are checked against what was
    // copied along with them.
    if (auto* holder = ClassCast<QelWindow>(&copy)) {
        for (QelWindowObject* child : *holder)
            ForgetPanesLeftBehind(*child);
    }
}

} // namespace qel::designer
