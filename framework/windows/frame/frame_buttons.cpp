/*
 * Places and draws the maximize, minimize and close buttons, and limits which commands they may
 * send. FrameButton does the common work: it takes the right end of the title bar band on layout,
 * and on drawing asks the derived class for its picture through Face. The pictures live in one
 * shared Faces object, and the buttons only borrow references to them. Face looks at the window's
 * state on each drawing, so a button changes to the restore picture without storing any state of
 * its own.
 */
#include "windows/frame/frame_buttons.hpp"

#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"
#include "windows/core/window.hpp"
#include "windows/frame/frame_part.hpp"
#include "windows/frame/frame_pictures.hpp"

namespace qel {
namespace {

struct FacePair {
    FacePair(PictureView up, PictureView down) : up(up), down(down) {}
    // The reference points into the shared pair, so the caller neither owns the picture nor may
    // keep it beyond the life of Faces.
    QelBitmapData& For(const QelButton& button) { return button.Depressed() ? down : up; }

    SharedBitmap up;
    SharedBitmap down;
};

struct Faces {
    FacePair maximize{frame_pictures::maximize, frame_pictures::maximizePressed};
    FacePair minimize{frame_pictures::minimize, frame_pictures::minimizePressed};
    FacePair restore{frame_pictures::restore, frame_pictures::restorePressed};
    FacePair close{frame_pictures::close, frame_pictures::closePressed};
    SharedBitmap closeDisabled{frame_pictures::closeDisabled};
};

Faces& SharedFaces()
{
    return SharedStatic<Faces>::Get();
}

} // namespace

FrameButton::FrameButton(QelNumberID number, QelEventType command) : QelButton(0, 0, 0, 0)
{
    IdentifyFramePart(*this, number);
    supportObject = true;
    noncurrent = true;
    regionType = QEL_AVAILABLE_REGION;
    depth = 1;
    value = command;
    sendMessageWhenSelected = true;
    // Comes after the command and the flag have been set, so that both are in place when the
    // sending is installed.
    InstallSendMessage();
}

QelEventType FrameButton::Event(const QelEvent& event)
{
    if (event.type != S_COMPUTE_SIZE)
        return QelButton::Event(event);

    QelRegion place = TitleBarBand(*this);
    // Regions include their last pixel, so the button is one pixel wider than high: with a right
    // edge of 199 and a height of 18, left is 181 and the width is 19. S_COMPUTE_SIZE does not
    // reach QelButton, whose own layout would compete with this one.
    place.left = place.right - place.Height();
    SetRegion(place);
    return S_COMPUTE_SIZE;
}

QelEventType FrameButton::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    ClipToFrame(*this);
    // Only a partial redisplay limits drawing to the event's region; for other codes the whole
    // button is painted.
    if (code == S_REDISPLAY_REGION)
        DrawingPass::NarrowClip(event.region);
    display->SetAttributes(TitleBarPalette(*this));

    QelBitmapData& face = Face();
    const auto place = QelRegion::Sized(0, (pass.region.Height() - face.Height()) / 2, face.Width(), face.Height());
    display->Bitmap(place.left, place.top, face.Bitmap());
    FillAround(place, pass.region);
    return code;
}

WindowStateButton::WindowStateButton(QelNumberID number, QelEventType command, QelButtonType type)
    : FrameButton(number, command)
{
    screenObject = false;
    bordered = false;
    buttonType = type;
}

const QelPaletteEntry* WindowStateButton::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return TitleBarButtonPalette(type, state);
}

const OptionRule* WindowStateButton::RuleFor(const Option& option) const
{
    // The title bar's rules are searched first, and the button's inherited rule serves only for
    // options that they do not name.
    return TitleBarRule(option, FrameButton::RuleFor(option));
}

QelMaximizeButton::QelMaximizeButton() : WindowStateButton(QEL_NUMID_MAXIMIZE, S_MAXIMIZE, QEL_3D_BUTTON) {}

QelMaximizeButton::QelMaximizeButton(const QelIChar*, QelObjectPersistence&)
    : WindowStateButton(QEL_NUMID_MAXIMIZE, S_MAXIMIZE, QEL_NATIVE_BUTTON)
{}

void QelMaximizeButton::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    WriteEmptyEntry(*this, persistence);
}

QelEventType QelMaximizeButton::SetSendMessageValue(QelEventType code)
{
    // A refused code changes nothing, and the answer is the command already in force. The caller
    // can tell a refusal by comparing the two.
    return IsMaximizeCommand(code) ? WindowStateButton::SetSendMessageValue(code) : value;
}

QelBitmapData& QelMaximizeButton::Face() const
{
    const auto* window = ClassCast<QelWindow>(parent);
    // Without a window as parent, the button shows the ordinary maximize picture.
    return (window && window->Maximized() ? SharedFaces().restore : SharedFaces().maximize).For(*this);
}

QelMinimizeButton::QelMinimizeButton() : WindowStateButton(QEL_NUMID_MINIMIZE, S_MINIMIZE, QEL_3D_BUTTON) {}

QelMinimizeButton::QelMinimizeButton(const QelIChar*, QelObjectPersistence&)
    : WindowStateButton(QEL_NUMID_MINIMIZE, S_MINIMIZE, QEL_NATIVE_BUTTON)
{}

void QelMinimizeButton::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    WriteEmptyEntry(*this, persistence);
}

QelEventType QelMinimizeButton::SetSendMessageValue(QelEventType code)
{
    const bool accepted = code == S_MINIMIZE || code == S_RESTORE || code == S_MDI_MINIMIZE || code == S_MDI_RESTORE;
    return accepted ? WindowStateButton::SetSendMessageValue(code) : value;
}

QelBitmapData& QelMinimizeButton::Face() const
{
    const auto* window = ClassCast<QelWindow>(parent);
    return (window && window->Minimized() ? SharedFaces().restore : SharedFaces().minimize).For(*this);
}

QelCloseButton::QelCloseButton(QelEventType command) : FrameButton(QEL_NUMID_CLOSE, command)
{
    bordered = true;
}

const OptionRule* QelCloseButton::RuleFor(const Option& option) const
{
    // Found before the inherited rule, so supportObject can be changed on this button, whereas
    // FramePartRule fixes it for the two state buttons.
    static constexpr OptionRule rules[] = {Free(option::supportObject)};
    return FindRule(rules, option, FrameButton::RuleFor(option));
}

QelBitmapData& QelCloseButton::Face() const
{
    // The disabled picture has no pressed form, so this test comes before the choice between up
    // and down.
    return Disabled(true) ? SharedFaces().closeDisabled : SharedFaces().close.For(*this);
}

} // namespace qel
