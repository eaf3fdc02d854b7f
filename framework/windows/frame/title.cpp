/*
 * Draws a window's caption on a flat button and turns pointer input into window commands. Event()
 * sorts the mapped events: a layout pass places the bar in its band and stores in `value` the
 * command that suits the window's state, and a later double click queues that stored command for
 * the parent. The start of a selection asks the parent to move instead. Both constructors end in
 * BecomeTitle(), so a title read from storage is set up like a new one.
 */
#include "windows/frame/title.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window.hpp"
#include "windows/frame/frame_part.hpp"

namespace qel {
namespace {

constexpr int textMargin = 2;
constexpr QelIStringView leftOut = QEL_ITEXT("...");

/// The text, or as much of it as fits in the width followed by dots, so that no letter is cut in half.
QelIString Shortened(const QelIChar* text, int width)
{
    QelIString shown(View(text));
    const auto fits = [&] { return QelGlobals::display->TextSize(shown.c_str()).Width() <= width; };
    if (fits())
        return shown;
    // Each round drops one more letter and measures again with the dots on. If "Report" fits with
    // three letters kept, the tries are "Repor...", "Repo..." and "Rep...". The last try is the
    // dots alone, and when even they are too wide the result is empty.
    for (std::size_t kept = shown.size(); kept > 0;) {
        shown = QelIString(View(text)).substr(0, --kept).append(leftOut);
        if (fits())
            return shown;
    }
    return {};
}

constexpr QelPaletteStruct BarPalette(QelColor text, QelColor bar)
{
    return {LINE_SOLID, PATTERN_SOLID, text, bar, MONO_WHITE, MONO_BLACK, FONT_SYSTEM};
}

constexpr QelPaletteEntry paletteTable[] = {
    {PALETTE_TEXT, STATE_ACTIVE, BarPalette(WHITE, BLUE)},
    {PALETTE_ANY, STATE_ANY, BarPalette(LIGHT_GRAY, DARK_GRAY)},
};

QelEventType DoubleClickCommand(const QelWindow& window)
{
    // A minimized window counts here too, so a double click on its title restores it and does not
    // maximize it.
    const bool restores = window.Maximized() || window.Minimized();
    if (window.Parent())
        return restores ? S_MDI_RESTORE : S_MDI_MAXIMIZE;
    return restores ? S_RESTORE : S_MAXIMIZE;
}

} // namespace

QelTitle::QelTitle(TextSource text) : QelButton(0, 0, 0, 0, text, nullptr, QEL_FLAT_BUTTON)
{
    BecomeTitle();
}

QelTitle::QelTitle(const QelIChar* name, QelObjectPersistence& persistence)
    : QelButton(name, BeginLevel<QelTitle>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // Comes after the button has read its stored fields, so that these settings replace whatever
    // was stored.
    BecomeTitle();
}

void QelTitle::BecomeTitle()
{
    MakeFramePart(*this, QEL_NUMID_TITLE, QEL_AVAILABLE_REGION);
    buttonType = QEL_FLAT_BUTTON;
    depth = 0;
    allowToggling = false;
    sendOnDoubleClick = true;
    sendOnDownClick = true;
    sendMessageWhenSelected = true;
    InstallSendMessage();
}

void QelTitle::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelButton::Write(persistence);
}

QelEventType QelTitle::Event(const QelEvent& event)
{
    switch (MapEvent(event)) {
    case S_INITIALIZE:
    case S_REGISTER_OBJECT:
    case S_DEINITIALIZE: return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)
    case S_COMPUTE_SIZE: return ComputeSize();
    // The button gets a new event, so the region of the original one is not passed on.
    case S_REDISPLAY_REGION: return QelButton::Event(QelEvent(S_REDISPLAY));
    case L_BEGIN_SELECT: return StartMove(event);
    case L_DOUBLE_CLICK: return ToggleMaximized();
    default: return QelButton::Event(event);
    }
}

QelEventType QelTitle::ComputeSize()
{
    SetRegion(TitleBarBand(*this));
    // The window may have been maximized or restored since the last layout, so the command is
    // chosen anew on each one.
    if (const auto* window = ClassCast<QelWindow>(parent))
        SetSendMessageValue(DoubleClickCommand(*window));
    return S_COMPUTE_SIZE;
}

QelEventType QelTitle::StartMove(const QelEvent& event)
{
    constexpr int byPointer = 1;
    QelEvent request = Retyped(event, S_MOVE_MODE);
    request.data = byPointer;
    if (parent)
        parent->Send(request);
    return L_BEGIN_SELECT;
}

QelEventType QelTitle::ToggleMaximized()
{
    // Goes to the end of the queue, behind the events already waiting, instead of being sent to
    // the parent from here.
    eventManager->Put(QelEvent::About(value, parent), Q_END);
    return L_DOUBLE_CLICK;
}

bool QelTitle::DataChanged()
{
    if (Shown())
        Send(S_REDISPLAY);
    return false;
}

QelEventType QelTitle::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    ClipToFrame(*this);
    DrawingPass::NarrowClip(event.region);
    UseTextPalette(PaletteState());
    display->Rectangle(pass.region, noOutline, true);

    QelRegion box = pass.region;
    // The margin comes off before the text is shortened, because Shortened() must get the width
    // that is left. With cells 8 wide, the text starts 10 to the right of the bar's edge.
    box.left += display->cellWidth + textMargin;
    box.top += textMargin;
    display->Text(box, Shortened(Text(), box.Width()).c_str(), wholeText, HZ_LEFT, vtJustify, HotKeyIndex());
    return code;
}

const QelPaletteEntry* QelTitle::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(paletteTable, type, state, QelButton::MapPalette(type, state));
}

const OptionRule* QelTitle::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::bitmapData), Fixed(option::buttonType, QEL_FLAT_BUTTON), Fixed(option::depressed, false),
        Fixed(option::depth, 0),   Fixed(option::sendOnDoubleClick, true),     Fixed(option::sendOnDownClick, true),
    };
    return FindRule(rules, option, TitleBarRule(option, QelButton::RuleFor(option)));
}

QelEventType QelTitle::SetSendMessageValue(QelEventType code)
{
    // A refused code leaves `value` as it was, and the answer is then the value still in force.
    return IsMaximizeCommand(code) ? QelButton::SetSendMessageValue(code) : value;
}

} // namespace qel
