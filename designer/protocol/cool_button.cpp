#include "designer/protocol/cool_button.hpp"

#include "foundation/storage/persistence_level.hpp"

namespace qel::designer {

CoolButton::CoolButton(int left, int top, int width, int height, TextSource text, QelBitmapData* bitmap)
    : QelButton(left, top, width, height, text, bitmap)
{
    depth = 1;
    osDraw = false;
}

CoolButton::CoolButton(const QelIChar* name, QelObjectPersistence& persistence)
    : QelButton(name, BeginLevel<CoolButton>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
}

void CoolButton::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelButton::Write(persistence);
}

QelEventType CoolButton::Event(const QelEvent& event)
{
    switch (event.type) {
    case N_MOUSE_ENTER:
        Highlight(true);
        QelButton::Event(event);
        return event.type;
    case N_MOUSE_LEAVE:
        // The button lets go of a press first, so that the flat edge is drawn for the state it is left in.
        QelButton::Event(event);
        Highlight(false);
        return event.type;
    case S_DEINITIALIZE: highlighted = false; return QelButton::Event(event);
    default: return QelButton::Event(event);
    }
}

void CoolButton::Highlight(bool on)
{
    highlighted = on;
    Send(S_REDISPLAY);
}

QelEventType CoolButton::DrawShadow(QelRegion& area, int shadowDepth, QelEventType code)
{
    // A button that stays down shows that it is.
    if (highlighted || (allowToggling && selected))
        return QelButton::DrawShadow(area, shadowDepth, code);

    display->SetAttributes(LogicalPalette(PALETTE_BACKGROUND, STATE_ANY));
    display->Rectangle(area);
    --area;
    return 0;
}

} // namespace qel::designer
