// The splitter, which divides an empty window between two panes.

#include "containers/panes/splitter.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/windows/pane_offer.hpp"
#include "platform/events/input_codes.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage splitterPage{757, "Splitter"};
constexpr PropertyChoice orientationChoices[] = {{"Horizontal", QEL_HORIZONTAL_SPLITTER},
                                                 {"Vertical", QEL_VERTICAL_SPLITTER}};
/// What becomes a pane without a question.
constexpr QelClassID usualPaneClasses[] = {ID_WINDOW, ID_IMAGE, ID_SPLITTER};
constexpr int wholePercent = 100;

std::optional<QelEventType> SplitterEvent(QelWindowObject& object, const QelEvent& event, QelEventType code);

struct SplitterDesign {
    using Base = QelSplitter;
    static constexpr DesignRules rules{.ownEvent = SplitterEvent};
    static QelPropertyList Properties();

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 0, 0, QEL_HORIZONTAL_SPLITTER, wholePercent / 2, true);
    }
};

struct VerticalSplitterTool {
    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 0, 0, QEL_VERTICAL_SPLITTER, wholePercent / 2, true);
    }
};

/// Remembers whether the user thinks of the position as a percentage, and places new panes on either side.
class DesignerSplitter : public Design<SplitterDesign, DesignerSplitter> {
    using Inherited = Design<SplitterDesign, DesignerSplitter>;

public:
    DesignerSplitter(int left, int top, int width, int height, QelSplitterOrientation orientation, int position,
                     bool inPercent)
        : Inherited(left, top, width, height, orientation, position, inPercent), designInPercent(inPercent)
    {}

    DesignerSplitter(const DesignerSplitter& other) : Inherited(other), designInPercent(other.designInPercent) {}

    DesignerSplitter(const QelIChar* name, QelObjectPersistence& persistence)
        : Inherited(name, persistence), designInPercent(PositionInPercent())
    {}

    QelEventType PlacePane(const QelEvent& event);
    QelEventType Press(const QelEvent& event, QelEventType code);
    void DragBar(const QelEvent& event);

    /// A share that the sheet shows stays a share while the window is edited, so that a program that reads it
    /// draws the bar where the designer does, whatever size its window has.
    void SetRegion(const QelRegion& area) override
    {
        const bool keepShare = designInPercent && positionInPercent;
        const int share = position;
        Inherited::SetRegion(area);
        if (keepShare && !positionInPercent) {
            position = share;
            positionInPercent = true;
            LayOut();
        }
    }

    /// Moving the pointer over the bar shows the shape for dragging it, as the application's would.
    QelEventType TrackPointer(const QelEvent& event)
    {
        const ScopedValue designing(editMode, false);
        return QelSplitter::Event(event);
    }

    /// The bar may have moved: the sheet shows where it is now, and for a new place or size where that is.
    QelEventType Moved(const QelEvent& event, QelEventType code, bool placed)
    {
        const QelEventType answer = QelSplitter::Event(event);
        SheetView* sheet = SheetShowing(*this);
        if (!sheet)
            return placed ? code : answer;
        if (placed) {
            for (const PropertyID id : {property::left, property::top, property::width, property::height})
                sheet->RefreshProperty(id);
        }
        sheet->RefreshProperty(property::splitterPosition);
        Send(D_MARK_CHANGED);
        return placed ? code : answer;
    }

    bool designInPercent;
    /// The user has agreed that the next object becomes a pane, whatever its class.
    bool paneConfirmed = false;

private:
    WeakPointer<QelWindowObject>& PaneSlotFor(const QelRegion& place)
    {
        const bool before = orientation == QEL_HORIZONTAL_SPLITTER ? place.top < region.top : place.left < region.left;
        return before ? previousPane : nextPane;
    }
};

QelEventType DesignerSplitter::PlacePane(const QelEvent& event)
{
    auto* candidate = ClassCast<QelWindowObject>(event.object);
    auto* window = ClassCast<QelWindow>(Parent());
    if (!candidate || !window || candidate == this)
        return S_ERROR;

    candidate->SetRegionType(QEL_INSIDE_REGION);
    candidate->ConvertCoordinates(QEL_PIXEL);
    WeakPointer<QelWindowObject>& slot = PaneSlotFor(candidate->Region());
    if (QelWindowObject* pane = slot)
        return pane->IsAClassID(ID_SPLITTER) ? pane->Send(event) : S_ERROR;

    const bool usual = std::ranges::count(usualPaneClasses, BaseClassOf(*candidate)) != 0;
    // The candidate waits for the user's answer; it is not refused.
    if (!usual && !paneConfirmed) {
        if (OfferPane(*this, *candidate))
            return D_SPLITTER_OFFER;
        return S_ERROR;
    }
    paneConfirmed = false;
    window->Add(candidate);
    if (&slot == &previousPane)
        SetPreviousPane(candidate);
    else
        SetNextPane(candidate);
    return S_ADD_OBJECT;
}

QelEventType DesignerSplitter::Press(const QelEvent& event, QelEventType code)
{
    const QelPosition at = PointerPosition(event);
    const bool designing = editMode;
    if (designing)
        DragBar(event);
    if (code == L_BEGIN_RIGHT_SELECT) {
        Send(QelEvent(D_DESIGN_CLICK, M_RIGHT, at));
    } else if (!designing) {
        Send(D_SELECT);
        Send(QelEvent(D_DESIGN_CLICK, M_LEFT, at));
    }
    return code;
}

/// In edit mode the bar is dragged to where the user wants it. A share that the sheet shows stays as it was when the
/// bar has not moved; otherwise it becomes the smallest share that lays the bar out where it was let go, or, where no
/// share does, just beyond.
void DesignerSplitter::DragBar(const QelEvent& event)
{
    const int share = position;
    const bool wasShare = positionInPercent;
    const QelRegion bar = region;
    QelSplitter::Event(event);
    if (!designInPercent || positionInPercent)
        return;

    if (wasShare && region == bar) {
        position = share;
    } else {
        const std::int64_t free = FreeLength();
        position = free > 0 ? static_cast<int>((position * std::int64_t{wholePercent} + free - 1) / free) : 0;
    }
    positionInPercent = true;
    LayOut();
    UpdateScreenRegion();
    if (SheetView* sheet = SheetShowing(*this))
        sheet->RefreshProperty(property::splitterPosition);
}

std::optional<QelEventType> SplitterEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    auto& splitter = static_cast<DesignerSplitter&>(object);
    switch (code) {
    case D_SPLITTER_ACCEPT: splitter.paneConfirmed = event.data == PANE_CONFIRMED; return code;
    case S_ADD_OBJECT: return splitter.PlacePane(event);
    case L_MOUSE_MOVE: return splitter.TrackPointer(event);
    case L_BEGIN_SELECT:
    case L_BEGIN_RIGHT_SELECT: return splitter.Press(event, code);
    // The second press of a double click drags the bar as the first does.
    case L_DOUBLE_CLICK: splitter.DragBar(event); return code;
    case L_END_SELECT:
    case S_COMPUTE_SIZE: return splitter.Moved(event, code, false);
    case N_SIZE:
    case N_MOVE: return splitter.Moved(event, code, true);
    default: return std::nullopt;
    }
}

// --- Properties

/// Whether the sheet shows the position as a percentage. Until it has fetched that row, as when it turns to the
/// splitter, it is going to show the splitter's own wish.
bool PercentInSheet(DesignerSplitter& splitter)
{
    SheetView* sheet = SheetShowing(splitter);
    const QelPropertyValue* percent = sheet ? sheet->PropertyValue(property::inPercent) : nullptr;
    return percent && percent->text ? percent->value != 0 : splitter.designInPercent;
}

QelCoordinateType UnitInSheet(DesignerSplitter& splitter)
{
    SheetView* sheet = SheetShowing(splitter);
    const QelPropertyValue* unit = sheet ? sheet->PropertyValue(property::coordinateType) : nullptr;
    return unit ? static_cast<QelCoordinateType>(unit->value) : splitter.CoordinateType();
}

/// A length along the axis on which the bar moves, from one unit to another.
int LengthIn(const DesignerSplitter& splitter, int length, QelCoordinateType from, QelCoordinateType to)
{
    QelRegion extent{0, 0, length - 1, length - 1, from};
    splitter.ConvertRegion(extent, to);
    return splitter.Orientation() == QEL_HORIZONTAL_SPLITTER ? extent.Height() : extent.Width();
}

/// As a length, the position counts in the unit of the splitter's area, and the sheet shows it in its own.
void FetchPosition(const PropertyExchange& exchange)
{
    auto& splitter = exchange.As<DesignerSplitter>();
    if (splitter.Applying())
        return;
    const bool inPercent = PercentInSheet(splitter);
    const int position = splitter.Position(inPercent);
    exchange.cell = {{},
                     inPercent ? position
                               : LengthIn(splitter, position, splitter.Region().coordinateType, UnitInSheet(splitter))};
}

void StorePosition(const PropertyExchange& exchange)
{
    auto& splitter = exchange.As<DesignerSplitter>();
    const bool inPercent = PercentInSheet(splitter);
    const int value = exchange.cell.value;
    splitter.SetPosition(inPercent ? value
                                   : LengthIn(splitter, value, UnitInSheet(splitter), splitter.Region().coordinateType),
                         inPercent);
}

/// The position stays where it is when it changes from a length to a percentage or back.
void ConvertPosition(const PropertyExchange& exchange)
{
    auto& splitter = exchange.As<DesignerSplitter>();
    SheetView* sheet = SheetShowing(splitter);
    const QelPropertyValue* percent = sheet ? sheet->PropertyValue(property::inPercent) : nullptr;
    const QelPropertyValue* position = sheet ? sheet->PropertyValue(property::splitterPosition) : nullptr;
    const bool across = splitter.Orientation() == QEL_HORIZONTAL_SPLITTER;
    const QelPropertyValue* size = sheet ? sheet->PropertyValue(across ? property::height : property::width) : nullptr;
    if (!percent || !position || !size || size->value == 0 || (percent->value != 0) == (exchange.cell.value != 0))
        return;

    const std::int64_t length = size->value;
    const std::int64_t at = position->value;
    const std::int64_t converted = percent->value != 0 ? (at * wholePercent + length / 2) / length
                                                       : (length * at + wholePercent / 2) / wholePercent;
    sheet->SetPropertyValue(property::splitterPosition, {{}, static_cast<int>(converted)});
}

bool GetInPercent(DesignerSplitter& splitter)
{
    return splitter.designInPercent;
}

void SetInPercent(DesignerSplitter& splitter, bool on)
{
    splitter.designInPercent = on;
}

template <QelWindowObject* (QelSplitter::*pane)() const>
const QelIChar* GetPane(QelSplitter& splitter)
{
    return NameOf((splitter.*pane)());
}

/// A pane is chosen while the splitter is away from its window for an apply, among the objects of that window.
template <QelWindowObject* (QelSplitter::*pane)() const, QelWindowObject* (QelSplitter::*setPane)(QelWindowObject*)>
void SetPane(DesignerSplitter& splitter, const QelIChar* name)
{
    const OffScreen* applying = splitter.Applying();
    QelWindow* window = applying ? applying->Parent() : nullptr;
    if (!window || View(name) == View(GetPane<pane>(splitter)))
        return;
    auto* chosen = name ? ClassCast<QelWindowObject>(window->FindStringID(name)) : nullptr;
    (splitter.*setPane)(chosen != &splitter ? chosen : nullptr);
}

void OfferPanes(const PropertyExchange& exchange)
{
    auto& splitter = exchange.As<DesignerSplitter>();
    const OffScreen* applying = splitter.Applying();
    QelWindow* window = applying && applying->Parent() ? applying->Parent() : ClassCast<QelWindow>(splitter.Parent());
    std::vector<QelIString> names;
    if (window) {
        for (const QelWindowObject* child : *window) {
            if (child != &splitter)
                names.emplace_back(View(child->StringID()));
        }
    }
    OfferNames(exchange, names);
}

/// A splitter takes no focus, no drop and no help of its own.
constexpr PropertyID splitterHiddenRows[] = {
    property::acceptDrop,    property::copyDraggable, property::linkDraggable, property::moveDraggable,
    property::supportObject, property::helpContext,   property::noncurrent,    property::selected,
};

constexpr QelPropertyDescriptor splitterPropertyTable[] = {
    Choice<&QelSplitter::Orientation, &QelSplitter::SetOrientation>(
        property::orientation, splitterPage, "Type", orientationChoices, "Orientation (direction) of splitter"),
    Name<GetPane<&QelSplitter::PreviousPane>, SetPane<&QelSplitter::PreviousPane, &QelSplitter::SetPreviousPane>>(
        property::previousPane, splitterPage, "Previous pane object", OfferPanes,
        "StringID of managed object above or left of split"),
    Name<GetPane<&QelSplitter::NextPane>, SetPane<&QelSplitter::NextPane, &QelSplitter::SetNextPane>>(
        property::nextPane, splitterPage, "Next pane object", OfferPanes,
        "StringID of managed object below or right of split"),
    Number<&QelSplitter::Thickness, &QelSplitter::SetThickness>(property::thickness, splitterPage, "Thickness",
                                                                "Visual thickness in pixels"),
    Flag<&QelSplitter::ImmediateUpdate, &QelSplitter::SetImmediateUpdate>(
        property::immediateUpdate, splitterPage, "Immediate update", "Resize pane objects during (true) or after drag"),
    Row(property::splitterPosition, splitterPage, "Position", "Initial position (coordinate or percent)")
        .EditedAs(FieldKind::Spin)
        .OnFetch(FetchPosition)
        .OnStore(StorePosition),
    Flag<GetInPercent, SetInPercent>(property::inPercent, splitterPage, "Percent",
                                     "Initial position is a percentage of parent region")
        .OnChanged(ConvertPosition),
};

QelPropertyList SplitterDesign::Properties()
{
    QelPropertyList properties{WindowObjectProperties(), splitterPropertyTable};
    properties.Merge(RemovedRows(splitterHiddenRows));
    return properties;
}

} // namespace

constinit const QelObjectConstructor NewDesignerSplitter = DesignerSplitter::New<>;
constinit const QelObjectConstructor NewDesignerVerticalSplitter = DesignerSplitter::New<VerticalSplitterTool>;

} // namespace qel::designer
