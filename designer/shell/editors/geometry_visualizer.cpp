/*
 * Draws a small diagram of how an object is held and turns clicks on it into requests to a
 * listener. Layout works out the regions relative to the visualizer, and drawing and clicking both
 * start from it, so they agree on where each handle lies. What holds a side is asked of the
 * manager at each drawing and is not kept here. A click changes nothing in the visualizer itself:
 * it goes to the listener, and the new state comes back through SetObject, SetSelectedHandle or
 * DrawHandles.
 */
#include "designer/shell/editors/geometry_visualizer.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

constexpr std::size_t handleCount = 6;

// `None` must not come here: it would wrap round to a huge index. Left, with the value 1, gives 0
// and Height, with 6, gives 5.
constexpr std::size_t IndexOf(Handle handle)
{
    return static_cast<std::size_t>(handle) - 1;
}

constexpr bool IsHorizontal(Handle handle)
{
    return handle == Handle::Left || handle == Handle::Right || handle == Handle::Width;
}

// In the order of the enum, so that a position here equals IndexOf. HandleAt searches and
// DrawHandles paints in this order.
constexpr Handle allHandles[handleCount] = {Handle::Left,   Handle::Top,   Handle::Right,
                                            Handle::Bottom, Handle::Width, Handle::Height};

QelRegion Box(int left, int top, int width, int height)
{
    return {left, top, left + width - 1, top + height - 1, QEL_PIXEL};
}

QelRegion Moved(const QelRegion& region, const QelRegion& origin)
{
    return region.Moved(origin.left, origin.top);
}

} // namespace

// The order must match HandleImage. The names are also the keys in the file, used by both Write
// and the reading constructor, so a changed name no longer finds a picture stored under the old
// one.
const QelIChar* const handleImageNames[handleImageCount] = {
    "AttachVertNone",  "AttachVertNoneEdit",  "AttachVertHard",  "AttachVertHardEdit",
    "AttachVertSoft",  "AttachVertSoftEdit",  "AttachHorizNone", "AttachHorizNoneEdit",
    "AttachHorizHard", "AttachHorizHardEdit", "AttachHorizSoft", "AttachHorizSoftEdit",
};

GeometryVisualizer::GeometryVisualizer(int left, int top, int width, int height,
                                       std::array<QelBitmapData*, handleImageCount> pictures)
    : QelWindowObject(left, top, width, height)
{
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index].reset(pictures[index]);
}

// The pictures are copied one by one, as each visualizer owns its own. The manager, object,
// listener and selection are not taken over and must be set on the copy.
GeometryVisualizer::GeometryVisualizer(const GeometryVisualizer& other) : QelWindowObject(other)
{
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index].reset(other.images[index] ? other.images[index]->Duplicate() : nullptr);
}

// The level is opened in the argument to the base class, so that it is there before the base part
// is read.
GeometryVisualizer::GeometryVisualizer(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<GeometryVisualizer>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    for (std::size_t index = 0; index < handleImageCount; ++index)
        images[index] = std::make_unique<QelBitmapData>(handleImageNames[index], persistence);
}

GeometryVisualizer::~GeometryVisualizer() = default;

QelElement* GeometryVisualizer::Read(const QelIChar* name, QelObjectPersistence& persistence)
{
    return new GeometryVisualizer(name, persistence);
}

void GeometryVisualizer::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    for (std::size_t index = 0; index < handleImageCount; ++index) {
        if (images[index]) {
            // The picture may have come in under another name. It needs the fixed one here, or the
            // reading constructor would not find it.
            images[index]->SetStringID(handleImageNames[index]);
            images[index]->Write(persistence);
        }
    }
}

// Draws even when the object is the same as before, so a call also shows constraints that have
// changed since.
void GeometryVisualizer::SetObject(QelWindowObject* shown)
{
    object = shown;
    DrawHandles();
}

void GeometryVisualizer::SetSelectedHandle(Handle handle)
{
    if (handle == selected)
        return;
    selected = handle;
    DrawHandles();
}

QelRegion GeometryVisualizer::HandleRegion(Handle handle) const
{
    return handle == Handle::None ? QelRegion{0, 0, -1, -1, QEL_PIXEL} : handles[IndexOf(handle)];
}

Handle GeometryVisualizer::HandleAt(QelPosition place) const
{
    for (const Handle handle : allHandles) {
        const QelRegion area = HandleRegion(handle);
        if (place.column >= area.left && place.column <= area.right && place.line >= area.top &&
            place.line <= area.bottom)
            return handle;
    }
    return Handle::None;
}

// The pictures for "none" set the measure for all. With pictures 20 long and 8 thick in an area of
// 100 by 100, the frame is 3 * 20 + 8 = 68 wide and covers 16 to 83, and the inner box covers 38
// to 61. Left then lies at 18 to 37, Width at 40 to 59 and Right at 62 to 81, which leaves two
// pixels for each shadow. In a smaller area only the frame shrinks.
void GeometryVisualizer::Layout()
{
    if (!images[std::size_t(HandleImage::HorizontalNone)] || !images[std::size_t(HandleImage::VerticalNone)])
        return;
    const QelBitmapData& across = *images[std::size_t(HandleImage::HorizontalNone)];
    const QelBitmapData& down = *images[std::size_t(HandleImage::VerticalNone)];
    const int hw = across.Width();
    const int hh = across.Height();
    const int vw = down.Width();
    const int vh = down.Height();
    const QelRegion area = ScreenRegion();
    const int width = area.Width();
    const int height = area.Height();

    const int frameWidth = std::min(3 * hw + 8, width);
    const int frameHeight = std::min(3 * vh + 8, height);
    outer = Box((width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight);
    inner = Box(outer.left + (frameWidth - (hw + 4)) / 2, outer.top + (frameHeight - (vh + 4)) / 2, hw + 4, vh + 4);

    const int acrossTop = outer.top + frameHeight / 2 - hh / 2;
    handles[IndexOf(Handle::Left)] = Box(outer.left + 2, acrossTop, hw, hh);
    handles[IndexOf(Handle::Right)] = Box(inner.right + 1, acrossTop, hw, hh);
    handles[IndexOf(Handle::Width)] = Box(inner.left + 2, acrossTop, hw, hh);

    const int downLeft = outer.left + frameWidth / 2 - vw / 2;
    handles[IndexOf(Handle::Top)] = Box(downLeft, outer.top + 2, vw, vh);
    handles[IndexOf(Handle::Bottom)] = Box(downLeft, inner.bottom + 1, vw, vh);
    handles[IndexOf(Handle::Height)] = Box(downLeft, inner.top + 2, vw, vh);
}

// Relies on HandleImage listing none, hard and soft in the order of Hold, each followed by its
// selected form. A selected Left that is held hard gives 6 + 2 * 1 + 1 = 9,
// HorizontalHardSelected. Without a manager each handle counts as free.
QelBitmapData& GeometryVisualizer::ImageOf(Handle handle) const
{
    const QelConstraint* constraint = manager ? FirstConstraint(*manager, object, handle) : nullptr;
    const Hold hold = constraint ? HoldOf(*constraint) : Hold::None;
    const auto first = IsHorizontal(handle) ? HandleImage::HorizontalNone : HandleImage::VerticalNone;
    const std::size_t index = std::size_t(first) + 2 * std::size_t(hold) + (handle == selected ? 1 : 0);
    return *images[index];
}

QelEventType GeometryVisualizer::Draw(const QelEvent& event, QelEventType code)
{
    Layout();
    {
        // The block ends this pass before DrawHandles opens its own.
        DrawingPass pass(BeginDraw());
        DrawingPass::NarrowClip(event.region);
        DrawBackground(pass.region, code);
        QelRegion frame = Moved(outer, pass.region);
        DrawShadow(frame, -2, code);
        QelRegion box = Moved(inner, pass.region);
        DrawShadow(box, 2, code);
    }
    DrawHandles();
    return code;
}

void GeometryVisualizer::DrawHandles()
{
    // The setters may be called before the visualizer is on the screen; nothing is drawn then.
    if (!ScreenID() || !images[0])
        return;
    // The width and height handles cross: the selected one goes on top.
    std::array<Handle, handleCount> order = std::to_array(allHandles);
    if (selected == Handle::Width)
        std::swap(order[4], order[5]);
    DrawingPass pass(BeginDraw());
    for (const Handle handle : order) {
        const QelRegion area = Moved(HandleRegion(handle), pass.region);
        DrawBackground(area, S_REDISPLAY);
        display->Bitmap(area.left, area.top, ImageOf(handle).Bitmap());
    }
}

QelEventType GeometryVisualizer::Click(const QelEvent& event)
{
    Layout();
    const QelRegion area = ScreenRegion();
    // The event counts from the screen's corner, the handles from the visualizer's.
    const Handle handle = HandleAt({event.rawColumn - area.left, event.rawLine - area.top});
    if (handle == Handle::None || !listener)
        return event.type;
    // The listener's selection decides, not the one kept here for drawing. A double click on a
    // free-standing handle therefore selects it with the first press and changes its constraint
    // with the second.
    if (handle == listener->SelectedHandle())
        listener->CycleConstraint();
    else
        listener->SelectHandle(handle);
    return event.type;
}

QelEventType GeometryVisualizer::Event(const QelEvent& event)
{
    switch (MapEvent(event)) {
    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: QelWindowObject::Event(event); return Click(event);
    case N_SIZE: {
        // The base class deals with the new size first, and the layout is then made from the
        // resulting screen region.
        const QelEventType answer = QelWindowObject::Event(event);
        Layout();
        return answer;
    }
    default: return QelWindowObject::Event(event);
    }
}

} // namespace qel::designer
