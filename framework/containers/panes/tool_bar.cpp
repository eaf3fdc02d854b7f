/*
 * Lays tools out in rows or columns along one side of a window, or in a bar that is not docked.
 * Sizing runs in two stages: ComputeSize has the children size themselves, flows them if they wrap
 * and fits the bar's thickness to its side; PlaceTools later brings the children to their places
 * on the screen. The code works with a long axis and the one across it, both derived from
 * dockLocation, so that the same steps serve rows and columns. A bordered, docked bar gives up a
 * strip on its inner side for a groove.
 */
#include "containers/panes/tool_bar.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

#include <algorithm>

namespace qel {
namespace {

// Applied on writing and on reading, so the upper bits of the stored word are ignored.
constexpr std::uint16_t dockLocationMask = 0x0F;

/// In pixels: before the first child of a row or column, and between two rows or columns.
constexpr int margin = 2;
/// In pixels: what a bordered bar lacks of its height in cells.
constexpr int borderDeduction = 2;
/// In cells
constexpr int emptyColumnWidth = 3;

} // namespace

// Write packs by this table and the reading constructor unpacks by it; changing a bit alters the
// meaning of bars already stored.
const OptionBit<QelToolBar> QelToolBar::storedOptions[] = {{0x0001, &QelToolBar::wrapChildren}};

QelToolBar::QelToolBar(int left, int top, int width, int height) : PaneWindow(left, top, width, height)
{
    noncurrent = supportObject = true;
    regionType = QEL_AVAILABLE_REGION;
}

QelToolBar::QelToolBar(const QelToolBar& other) = default;

QelToolBar::QelToolBar(const QelIChar* name, QelObjectPersistence& persistence)
    : PaneWindow(name, BeginLevel<QelToolBar>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // Read in the order in which Write puts them: the options first, then the dock location, both
    // after the base's data. Without a file the defaults stay.
    if (QelFile* file = level.File()) {
        UnpackOptions(*this, storedOptions, file->NextUInt16());
        dockLocation = static_cast<QelDockLocation>(file->NextUInt16() & dockLocationMask);
    }
}

void QelToolBar::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteUInt16(PackOptions(*this, storedOptions));
        file->WriteUInt16(dockLocation & dockLocationMask);
    }
}

// --- Options

QelDockLocation QelToolBar::SetDockLocation(QelDockLocation side)
{
    return Set(option::dockLocation, dockLocation, side);
}

bool QelToolBar::SetSupportObject(bool value)
{
    // Once the bar has a parent the flag no longer changes, and the answer is the value in force.
    return parent ? supportObject : QelWindow::SetSupportObject(value);
}

const OptionRule* QelToolBar::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Free(option::supportObject),
    };
    return FindRule(rules, option, PaneWindow::RuleFor(option));
}

// --- Layout

QelEventType QelToolBar::Event(const QelEvent& event)
{
    switch (MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_SIZE: return Resize(event);
    case N_SIZE: return PlaceTools();
    default: return QelWindow::Event(event);
    }
}

Axis QelToolBar::LongAxis() const
{
    // A bar that is not docked counts as horizontal.
    return dockLocation == QEL_DOCK_LEFT || dockLocation == QEL_DOCK_RIGHT ? Axis::Vertical : Axis::Horizontal;
}

QelEventType QelToolBar::ComputeSize(const QelEvent& event)
{
    // Remembered before the base handler, which may give the bar a new region; a docked bar that
    // does not wrap gets this thickness back.
    const int thickness = region.Extent(Across(LongAxis()));
    if (wrapChildren || Docked())
        QelWindow::Event(event);
    // The children must know their sizes before FlowChildren measures them.
    for (QelWindowObject* child : *this)
        child->Send(S_COMPUTE_SIZE);
    // Flowing happens for a docked bar alone; otherwise the region stays as the steps above left
    // it.
    if (Docked())
        Dock(wrapChildren ? FlowChildren() : thickness);
    return S_COMPUTE_SIZE;
}

/// That of the thickest child.
int QelToolBar::LineThickness() const
{
    const Axis across = Across(LongAxis());
    // An empty bar still takes up room: one cell in height when it is horizontal, three cells in
    // width when it is vertical.
    if (!First())
        return across == Axis::Vertical ? display->cellHeight : emptyColumnWidth * display->cellWidth;

    int thickness = 0;
    for (const QelWindowObject* child : *this)
        thickness = std::max(thickness, child->OwnArea().Extent(across));
    return thickness;
}

/// Answers how thick the bar must be to hold them.
int QelToolBar::FlowChildren()
{
    const Axis along = LongAxis();
    const Axis across = Across(along);
    const int thickness = LineThickness();
    // In a bar 100 long the limit is 98. Of three children of length 40, the first two take 2 to
    // 41 and 42 to 81; the third would reach 122, so it starts a new line at 2.
    const int limit = region.Extent(along) - margin;

    QelPosition corner{margin, margin};
    for (QelWindowObject* child : *this) {
        const int length = child->OwnArea().Extent(along);
        // The first child of a line is placed even if it is too long, since a fresh line would
        // offer it no more room.
        if (corner.Along(along) > margin && corner.Along(along) + length > limit) {
            corner.Along(along) = margin;
            corner.Along(across) += thickness + margin;
        }
        // Starts as a square of the line's thickness; then the long side gets the child's own
        // length. Thinner children are thus stretched to the thickest one.
        QelRegion place = QelRegion::Sized(corner.column, corner.line, thickness, thickness);
        place.End(along) = place.Start(along) + length - 1;
        child->SetRegion(place);
        corner.Along(along) += length;
    }
    // Two lines of thickness 20 start at 2 and 24, which makes 24 + 20 + 1, plus the groove.
    return corner.Along(across) + thickness + 1 + grooveWidth;
}

void QelToolBar::Dock(int thickness)
{
    // The edge on the dock side stays and the opposite one moves. At thickness 24, a bar docked at
    // the start from 0 ends at 23; one docked at the end at 299 starts at 276.
    const Axis across = Across(LongAxis());
    if (DockedAtStart())
        region.End(across) = region.Start(across) + thickness - 1;
    else
        region.Start(across) = region.End(across) - thickness + 1;
}

QelEventType QelToolBar::Resize(const QelEvent& event)
{
    QelWindow::Event(event);
    // The number of rows may have changed, and with it the parent's client area.
    if (parent)
        parent->UpdateScreenRegion();
    return S_SIZE;
}

QelEventType QelToolBar::PlaceTools()
{
    // The geometry manager goes first, as it may still change the places that the children then
    // take on the screen.
    if (QelWindowObject* geometryManager = FramePart(QEL_NUMID_GEOMETRY))
        geometryManager->Send(S_COMPUTE_SIZE);
    for (QelWindowObject* child : *this)
        child->WhilePinned([&] { child->UpdateScreenRegion(); });
    return N_SIZE;
}

void QelToolBar::UpdateScreenRegion()
{
    const Pin pin(this);
    // Compared before the base call, which may bring displayedRegion up to date. A bar whose size
    // does change has its tools placed through N_SIZE.
    const bool staysInPlace = region == displayedRegion;
    QelWindow::UpdateScreenRegion();
    // Its children may have been flowed anew all the same.
    if (Shown() && staysInPlace)
        PlaceTools();
}

void QelToolBar::ConvertRegion(QelRegion& area, QelCoordinateType type) const
{
    ConvertWithExtraHeight(area, type, bordered ? -borderDeduction : 0);
}

// --- The groove

QelRegion QelToolBar::WithoutGroove(QelRegion area) const
{
    // The strip comes off the side away from the dock; without a border or a dock its width is 0
    // and the area is returned unchanged.
    const Axis across = Across(LongAxis());
    const int width = bordered && Docked() ? grooveWidth : 0;
    if (DockedAtStart())
        area.End(across) -= width;
    else
        area.Start(across) += width;
    return area;
}

QelEventType QelToolBar::DrawBorder(QelRegion& area, QelEventType code)
{
    if (!Docked())
        return code;

    const Axis across = Across(LongAxis());
    QelRegion band = area;
    // Docked at the start, the groove belongs at the far edge, so the band shrinks to the last
    // grooveWidth pixels. Docked at the end, it belongs at the near edge, where the band already
    // begins.
    if (DockedAtStart())
        band.Start(across) = band.End(across) - grooveWidth + 1;
    DrawGroove(band, LongAxis());
    // The caller gets back the area that is left inside the groove.
    area = WithoutGroove(area);
    return code;
}

} // namespace qel
