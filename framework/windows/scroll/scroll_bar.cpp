// Construction, storing, options, and the places of the buttons.

#include "windows/scroll/scroll_bar.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/scroll/scroll_range.hpp"

namespace qel {
namespace {

constexpr std::uint16_t autoSizeBit = 0x0001;
constexpr std::uint16_t typeBits = 0x000F;
// Stands in wherever a bar has no data of its own, so that code reading the range needs no test
// for null.
constexpr QelScrollStruct emptyRange{.showing = 1, .delta = 1};
constexpr int defaultMaximum = 100;

/// By type; the size grip has no number.
constexpr QelNumberID framePartNumbers[] = {QEL_NUMID_CORNER_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL,
                                            QEL_NUMID_VERTICAL_SCROLL};

} // namespace

QelScrollBar::QelScrollBar(QelScrollType type) : QelScrollBar(0, 0, 0, 0, 0, defaultMaximum, 0, 1, 1, type) {}

QelScrollBar::QelScrollBar(int left, int top, int width, int height, int minimum, int maximum, int current, int delta,
                           int showing, QelScrollType type)
    : QelScrollBar(left, top, width, height, new QelScrollData(minimum, maximum, current, delta, showing), type)
{}

QelScrollBar::QelScrollBar(int left, int top, int width, int height, QelScrollData* data, QelScrollType type)
    : QelWindow(left, top, width, height), scrollType(type)
{
    destroyable = moveable = sizeable = false;
    // This reads scrollType, which the initializer list has already set. For a slider the call
    // changes nothing, as a slider cannot be a support object.
    QelScrollBar::SetSupportObject(true);
    scrollData.Reset(data ? data : new QelScrollData(emptyRange));
}

// The pointers to the arrows and the thumb are deliberately absent from the initializer list,
// since those buttons belong to the other bar.
QelScrollBar::QelScrollBar(const QelScrollBar& other)
    : QelWindow(other), scrollType(other.scrollType), autoSize(other.autoSize)
{
    // The buttons are made anew whenever the bar is shown.
    QelWindow::Destroy();
    scrollData.CopyOrShare(other.scrollData);
}

QelScrollBar::QelScrollBar(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelScrollBar>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadFields(*file, persistence);
    // A stored bar may name no data, and a bar may be made without a file; both end up with the
    // empty range.
    if (!scrollData)
        scrollData.Reset(new QelScrollData(emptyRange));
}

void QelScrollBar::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    // The order is that of WriteFields: the flag word, the type word, then the name of the data.
    // An empty name means that there is no data to load.
    autoSize = (file.NextUInt16() & autoSizeBit) != 0;
    scrollType = static_cast<QelScrollType>(file.NextUInt16() & typeBits);
    const OwnedText dataName = file.NextString();
    if (!IsEmpty(dataName))
        scrollData.Reset(new QelScrollData(dataName, persistence));
}

void QelScrollBar::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    WriteData(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file, persistence);
}

void QelScrollBar::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    file.WriteUInt16(autoSize ? autoSizeBit : 0);
    file.WriteUInt16(scrollType & typeBits);
    file.WriteString(scrollData ? scrollData->StringID() : nullptr);
    if (scrollData)
        scrollData->Write(persistence);
}

QelScrollBar* QelScrollBar::Of(const QelWindow& window, Axis axis)
{
    return axis == Axis::Horizontal ? window.HorizontalScrollBar() : window.VerticalScrollBar();
}

QelScrollStruct QelScrollBar::Scroll() const
{
    return scrollData ? scrollData->Scroll() : emptyRange;
}

int QelScrollBar::SetScrollData(QelScrollData* data)
{
    // Null is replaced by an empty range. On a bar that is not shown, the update does nothing, and
    // the thumb is placed when the buttons are.
    scrollData.Reset(data ? data : new QelScrollData(emptyRange));
    return ScrollDataUpdate();
}

Axis QelScrollBar::Direction() const
{
    // Types other than the two vertical ones count as horizontal, the corner and the size grip
    // included.
    return scrollType == QEL_VERTICAL_SCROLL || scrollType == QEL_VERTICAL_SLIDER ? Axis::Vertical : Axis::Horizontal;
}

bool QelScrollBar::SetAutoSize(bool on)
{
    return Set(option::autoSize, autoSize, on);
}

QelScrollType QelScrollBar::SetScrollType(QelScrollType type)
{
    if (Change(option::scrollType, scrollType, type) && IsSlider()) {
        // SetSupportObject refuses to act while the bar has a parent, so the region type and the
        // noncurrent flag are set on their own first. Changing a slider back to another type does
        // not restore them.
        SetRegionType(QEL_INSIDE_REGION);
        SetNoncurrent(false);
        SetSupportObject(false);
    }
    return scrollType;
}

bool QelScrollBar::SetSupportObject(bool on)
{
    if (parent || on == supportObject || (on && IsSlider()))
        return supportObject;

    // These fields change together: a support object takes its place from the space available in
    // its parent and does not become current.
    supportObject = noncurrent = on;
    regionType = on ? QEL_AVAILABLE_REGION : QEL_INSIDE_REGION;
    if (!on)
        IdentifyFramePart(*this, 0);
    else if (scrollType < std::size(framePartNumbers))
        IdentifyFramePart(*this, framePartNumbers[scrollType]);
    return supportObject;
}

const OptionRule* QelScrollBar::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::bordered, false),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::parentPalette, false),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

void QelScrollBar::BuildButtons()
{
    using Kind = QelScrollButton::Kind;
    // The new buttons keep the numbers of the old ones, so that showing the bar again uses up none of its window's.
    std::vector<QelNumberID> numbers;
    // The numbers must be collected before Destroy removes the buttons. They are handed out again
    // in list order, so creating arrows first and the thumb last gives each button its former
    // number as long as the type is the same.
    for (const QelWindowObject* button : *this)
        numbers.push_back(button->NumberID());
    std::size_t next = 0;
    const auto add = [&](Kind horizontal, Kind vertical, bool takesFocus) {
        auto* button = new QelScrollButton(Direction() == Axis::Horizontal ? horizontal : vertical);
        button->SetNoncurrent(!takesFocus);
        if (next < numbers.size())
            button->SetNumberID(numbers[next++]);
        Add(button);
        return button;
    };

    Destroy();
    if (HasArrows()) {
        decrementButton = add(Kind::LeftArrow, Kind::UpArrow, false);
        incrementButton = add(Kind::RightArrow, Kind::DownArrow, false);
    }
    // A bar with neither arrows nor a slider gets no thumb, which is why PlaceButtons and
    // ScrollDataUpdate test for one. The thumb can take the focus only when the bar is not a
    // support object.
    if (HasArrows() || IsSlider())
        thumb = add(Kind::HorizontalThumb, Kind::VerticalThumb, !supportObject);
    if (supportObject)
        SetBordered(false);
    dragOutline.reset();
}

QelEventType QelScrollBar::ComputeSize()
{
    const bool atFarEdge = regionType == QEL_AVAILABLE_REGION;
    QelRegion place = region;
    if (atFarEdge && parent) {
        const bool lowest = scrollType == QEL_HORIZONTAL_SCROLL;
        place = parent->MaxRegion(this, lowest ? VerticalPreference::Bottom : VerticalPreference::Top);
    }

    // The length of the bar is left as it is, and other axes are cut to the thickness; a corner
    // has no length, so both are. Ends are inclusive: with a thickness of 16, an end at 199 gives
    // a start at 184.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const bool isLength = axis == Direction() && (HasArrows() || IsSlider());
        if (isLength)
            continue;
        if (atFarEdge)
            place.Start(axis) = place.End(axis) - thickness + 1;
        else
            place.End(axis) = place.Start(axis) + thickness - 1;
    }
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

void QelScrollBar::UpdateScreenRegion()
{
    // The former setting is put back, rather than plain true, because a caller may have switched
    // updates off already.
    const bool wasUpdating = automaticUpdate;
    SetAutomaticUpdate(false);
    QelWindow::UpdateScreenRegion();
    SetAutomaticUpdate(wasUpdating);
}

QelEventType QelScrollBar::PlaceButtons()
{
    // The arrows need their sizes first, since the track for the thumb lies between them. Screen
    // regions follow last, when no button moves any more.
    for (QelWindowObject* button : *this)
        button->Send(S_COMPUTE_SIZE);
    if (thumb)
        Send(QelEvent(ScrollCodesAlong(Direction()).set, 0, Scroll()));
    for (QelWindowObject* button : *this)
        button->UpdateScreenRegion();
    return N_SIZE;
}

QelRegion QelScrollBar::Track() const
{
    QelRegion track = ClientArea();
    if (decrementButton && incrementButton) {
        const Axis axis = Direction();
        // With arrows at 0 to 15 and 184 to 199, the track is 16 to 183. Without them it is the
        // whole client area.
        track.Start(axis) = decrementButton->Region().End(axis) + 1;
        track.End(axis) = incrementButton->Region().Start(axis) - 1;
    }
    return track;
}

int QelScrollBar::ThumbTravel() const
{
    // The thumb must exist here. A track of 168 and a thumb of 40 leave 128 pixels to travel.
    return Track().Extent(Direction()) - thumb->Region().Extent(Direction());
}

int QelScrollBar::OffsetInTrack(const QelRegion& area) const
{
    // A vertical slider counts from the bottom, so its value grows upwards. PlaceThumb mirrors the
    // offset in the same way, and the two have to agree.
    if (scrollType == QEL_VERTICAL_SLIDER)
        return Track().bottom - area.bottom;
    return area.Start(Direction()) - Track().Start(Direction());
}

int QelScrollBar::ScrollDataUpdate()
{
    if (!Shown() || !scrollData || !thumb)
        return ERROR_NONE;

    scrollData->SetCurrentQuietly(scrollData->Current());
    const Axis axis = Direction();
    int length = thumb->Region().Extent(axis);
    if (supportObject && decrementButton && incrementButton) {
        // A length of 0 means that there is nothing to scroll, so both arrows are disabled. Bars
        // without arrows, and those that are no support object, keep the thumb's present length.
        length = ProportionalThumbLength(Scroll(), Track().Extent(axis), Track().Extent(Across(axis)));
        decrementButton->SetDisabled(length == 0);
        incrementButton->SetDisabled(length == 0);
    }
    PlaceThumb(length);
    return ERROR_NONE;
}

void QelScrollBar::PlaceThumb(int length)
{
    const Axis axis = Direction();
    QelRegion place = Track();
    // For a track of 16 to 183 and a length of 40, travel is 128. An offset of 32 puts the thumb
    // at 48 to 87, or on a vertical slider, 96 from the top, at 112 to 151.
    const int travel = place.Extent(axis) - length;
    const int offset = ThumbOffset(Scroll(), travel);
    place.Start(axis) += scrollType == QEL_VERTICAL_SLIDER ? travel - offset : offset;
    place.End(axis) = place.Start(axis) + length - 1;
    if (place == thumb->Region())
        return;

    thumb->SetRegion(place);
    // The whole track is repainted, because the place that the thumb has left must be cleared too.
    RedisplayRegion(Track(), Repair::Now, Origin::Client);
}

} // namespace qel
