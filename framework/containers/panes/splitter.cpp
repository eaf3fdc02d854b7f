// The stored form, the panes and the layout.

#include "containers/panes/splitter.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

#include <algorithm>
#include <climits>

namespace qel {
namespace {

/// The orientation lies below the options in their stored word.
constexpr std::uint16_t orientationMask = 0x0F;
constexpr int wholePercent = 100;

/// `value * numerator / denominator`, without overflow on the way; a result beyond an `int` becomes the nearest one.
int Scaled(std::int64_t value, int numerator, int denominator)
{
    const std::int64_t scaled = denominator != 0 ? value * numerator / denominator : 0;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, INT_MIN, INT_MAX));
}

} // namespace

const OptionBit<QelSplitter> QelSplitter::storedOptions[] = {
    {0x0010, &QelSplitter::immediateUpdate},
    {0x0020, &QelSplitter::positionInPercent},
};

QelSplitter::QelSplitter(int left, int top, int width, int height, QelSplitterOrientation orientation, int position,
                         bool inPercent)
    : QelWindowObject(left, top, width, height), position(position), orientation(orientation),
      positionInPercent(inPercent)
{
    noncurrent = true;
    osDraw = false;
}

QelSplitter::QelSplitter(QelSplitterOrientation orientation, int position, bool inPercent)
    : QelSplitter(0, 0, 0, 0, orientation, position, inPercent)
{}

QelSplitter::QelSplitter(const QelSplitter& other)
    : QelWindowObject(other), splitRegion(other.splitRegion), previousPaneID(other.PreviousPaneID()),
      nextPaneID(other.NextPaneID()), position(other.position), thickness(other.thickness),
      orientation(other.orientation), immediateUpdate(other.immediateUpdate), positionInPercent(other.positionInPercent)
{}

QelSplitter::QelSplitter(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelSplitter>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadFields(*file);
}

void QelSplitter::ReadFields(QelFile& file)
{
    const std::uint16_t options = file.NextUInt16();
    UnpackOptions(*this, storedOptions, options);
    orientation = static_cast<QelSplitterOrientation>(options & orientationMask);
    position = ReadCoordinate(file);
    thickness = ReadCoordinate(file);
    nextPaneID = file.NextInt16();
    previousPaneID = file.NextInt16();
}

void QelSplitter::Write(QelObjectPersistence& persistence)
{
    const ScopedValue wholeArea(region, splitRegion);
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file);
}

void QelSplitter::WriteFields(QelFile& file) const
{
    file.WriteUInt16(PackOptions(*this, storedOptions) | (orientation & orientationMask));
    file.WriteInt32(PositionIn(coordinateType));
    file.WriteInt32(thickness);
    file.WriteInt16(NextPaneID());
    file.WriteInt16(PreviousPaneID());
}

// --- Options

QelSplitterOrientation QelSplitter::SetOrientation(QelSplitterOrientation value)
{
    return Set(option::splitterOrientation, orientation, value);
}

int QelSplitter::SetFont(int)
{
    return fontNotLoaded;
}

int QelSplitter::SetTextColor(int, int)
{
    return colorNotAllocated;
}

const OptionRule* QelSplitter::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop),       Fixed(option::copyDraggable), Fixed(option::focus),
        Fixed(option::helpContext),      Fixed(option::linkDraggable), Fixed(option::moveDraggable),
        Fixed(option::noncurrent, true), Fixed(option::osDraw),        Fixed(option::parentDrawBorder),
        Fixed(option::parentDrawFocus),  Fixed(option::selected),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

// --- Panes

QelWindowObject* QelSplitter::SetPreviousPane(QelWindowObject* pane)
{
    return Bind(previousPane, previousPaneID, pane);
}

QelWindowObject* QelSplitter::SetNextPane(QelWindowObject* pane)
{
    return Bind(nextPane, nextPaneID, pane);
}

void QelSplitter::SetPreviousPaneID(QelNumberID number)
{
    previousPane = nullptr;
    previousPaneID = number;
}

void QelSplitter::SetNextPaneID(QelNumberID number)
{
    nextPane = nullptr;
    nextPaneID = number;
}

/// Whether placing that pane would place this splitter again.
bool QelSplitter::ReachableFrom(QelWindowObject* pane) const
{
    if (pane && pane->Holds(this))
        return true;
    const auto* inner = ClassCast<QelSplitter>(pane);
    return inner && (ReachableFrom(inner->previousPane) || ReachableFrom(inner->nextPane));
}

QelWindowObject* QelSplitter::Bind(WeakPointer<QelWindowObject>& slot, QelNumberID& keptID, QelWindowObject* pane)
{
    if (ReachableFrom(pane))
        return slot;

    slot = pane;
    keptID = 0;
    if (pane && Shown()) {
        SetRegion(splitRegion);
        PlacePanes();
    }
    return slot;
}

// --- The bar

/// In pixels, as are the bar's width and offset.
int QelSplitter::AreaLength() const
{
    QelRegion area = splitRegion;
    ConvertRegion(area, QEL_PIXEL);
    return std::max(area.Extent(SplitAxis()), 0);
}

/// No wider than the area.
int QelSplitter::BarWidth() const
{
    const std::int64_t width = std::int64_t{thickness} + (bordered ? 2 * edgeWidth : 0);
    return static_cast<int>(std::clamp<std::int64_t>(width, 0, AreaLength()));
}

int QelSplitter::FreeLength() const
{
    return AreaLength() - BarWidth();
}

/// The bar stays inside the area, wherever it is put, as it does when it is dragged.
int QelSplitter::BarOffset() const
{
    const int offset = positionInPercent ? Scaled(position, FreeLength(), wholePercent) : PositionIn(QEL_PIXEL);
    return std::clamp(offset, 0, FreeLength());
}

/// A percentage stays as it is.
int QelSplitter::PositionIn(QelCoordinateType type) const
{
    if (positionInPercent)
        return position;
    return ConvertPosition({position, position, splitRegion.coordinateType}, type).Along(SplitAxis());
}

int QelSplitter::Position(bool inPercent) const
{
    return inPercent && !positionInPercent ? Scaled(PositionIn(QEL_PIXEL), wholePercent, FreeLength()) : position;
}

int QelSplitter::SetPosition(int value, bool inPercent)
{
    position = value;
    positionInPercent = inPercent;
    if (!Shown())
        return inPercent;

    SetRegion(splitRegion);
    UpdateScreenRegion();
    return position;
}

/// A position in pixels is left alone: however small the area becomes, the bar comes back there when it grows again.
void QelSplitter::FixPositionInPixels()
{
    if (!positionInPercent)
        return;
    position = BarOffset();
    positionInPercent = false;
}

// --- Layout

void QelSplitter::SetRegion(const QelRegion& area)
{
    // A percentage is only where the bar begins: once it has been seen, it stays there when the area changes.
    if (Shown() && Visible(true) && displayedRegion != neverPlaced)
        FixPositionInPixels();

    QelRegion newArea = area;
    if (Shown())
        ConvertRegion(newArea, QEL_PIXEL);
    position = PositionIn(newArea.coordinateType);
    splitRegion = newArea;
    LayOut();
}

void QelSplitter::LayOut()
{
    // The bar's width has no measure in other units.
    region = splitRegion;
    if (region.coordinateType != QEL_PIXEL)
        return;

    const Axis axis = SplitAxis();
    region.Start(axis) += BarOffset();
    region.End(axis) = region.Start(axis) + BarWidth() - 1;

    QelRegion before = splitRegion;
    QelRegion after = splitRegion;
    before.End(axis) = region.Start(axis) - 1;
    after.Start(axis) = region.End(axis) + 1;
    if (previousPane)
        previousPane->SetRegion(before);
    if (nextPane)
        nextPane->SetRegion(after);
}

void QelSplitter::ConvertCoordinates(QelCoordinateType type)
{
    position = PositionIn(type);
    ConvertRegion(splitRegion, type);
    QelWindowObject::ConvertCoordinates(type);
}

QelCoordinateType QelSplitter::SetCoordinateType(QelCoordinateType type)
{
    QelWindowObject::SetCoordinateType(type);
    splitRegion.coordinateType = region.coordinateType;
    return coordinateType;
}

void QelSplitter::UpdateScreenRegion()
{
    // The area can grow or shrink while the bar stays where it is.
    const Pin pin(this);
    QelWindowObject::UpdateScreenRegion();
    PlacePanes();
}

void QelSplitter::PlacePanes()
{
    for (const WeakPointer<QelWindowObject>* slot : {&previousPane, &nextPane}) {
        if (QelWindowObject* pane = *slot)
            pane->WhilePinned([&] { pane->UpdateScreenRegion(); });
    }
}

QelEventType QelSplitter::Draw(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    if (bordered) {
        // Only the long sides have edges: the frame's ends fall outside the bar.
        const Axis along = Across(SplitAxis());
        pass.region.Start(along) -= edgeWidth;
        pass.region.End(along) += edgeWidth;
        DrawRaisedFrame(pass.region);
    }
    return pass.region.Empty() ? code : DrawBackground(pass.region, code);
}

} // namespace qel
