// A window whose layout is kept as constraints: size it, and its children follow.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

/// Keeps an edge that many cells inside the like edge of the window.
QelAttachment* Attach(QelGeometryManager& rules, QelWindowObject* object, QelConstraintSide side, int offset)
{
    QelAttachment* attachment = rules.Add(new QelAttachment(object, side));
    attachment->SetOffset(offset);
    return attachment;
}

// Places the object's middle, not its left edge, at half the width: across 50 cells, a heading of
// 34 starts at cell 8.
void CenterAcross(QelGeometryManager& rules, QelWindowObject* object)
{
    QelRelativeConstraint* middle = rules.Add(new QelRelativeConstraint(object, QEL_LEFT_SIDE));
    middle->SetPercent(50);
    middle->SetCenter(true);
}

} // namespace

QelWindow* ConstraintsPage()
{
    auto* page = new QelWindow(0, 0, 50, 10);
    page->AddStandardFrame("Constraints");
    auto* rules = new QelGeometryManager;
    page->Add(rules);

    auto* heading = new QelPrompt(0, 0, 34, "Size the window: this stays centred");
    heading->SetHzJustify(HZ_CENTER);
    CenterAcross(*rules, page->Add(heading));

    auto* panel = new QelWindow(2, 1, 10, 4);
    panel->SetBordered(true);
    panel->Add(new QelPrompt(1, 0, 20, "Stretches, down to 24 cells"));
    page->Add(panel);
    // Stretching moves only the right and bottom edges, so the panel grows from its fixed corner
    // at 2, 1 instead of moving along.
    Attach(*rules, panel, QEL_RIGHT_SIDE, 2)->SetStretch(true);
    Attach(*rules, panel, QEL_BOTTOM_SIDE, 3)->SetStretch(true);
    // With 2 cells kept on either side, the panel reaches this minimum when the window is 28 cells
    // across.
    rules->Add(new QelDimensionConstraint(panel, QEL_WIDTH))->SetMinimum(24);
    rules->Add(new QelDimensionConstraint(panel, QEL_HEIGHT))->SetMinimum(2);

    QelWindowObject* follower = page->Add(new QelButton(0, 0, 14, 1, "Follower"));
    QelWindowObject* corner = page->Add(new QelButton(0, 0, 14, 1, "Corner"));
    Attach(*rules, corner, QEL_RIGHT_SIDE, 2);
    Attach(*rules, corner, QEL_BOTTOM_SIDE, 1);

    // Measured from the corner button's opposite side, its left: if that button starts at cell 34,
    // the follower ends 2 cells before it.
    QelAttachment* beside = Attach(*rules, follower, QEL_RIGHT_SIDE, 2);
    beside->SetReference(corner);
    beside->SetOpposite(true);
    // Without the opposite side, offset 0 keeps both bottom edges level.
    Attach(*rules, follower, QEL_BOTTOM_SIDE, 0)->SetReference(corner);
    return page;
}

} // namespace gallery
