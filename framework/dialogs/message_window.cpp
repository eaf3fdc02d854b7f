// The message window's options, contents and stored form.

#include "dialogs/message_window.hpp"

#include "controls/text/text.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

#include <limits>

namespace qel {
namespace {

constexpr int buttonBits = std::numeric_limits<QelMessageButtons>::digits;
constexpr QelEventType lastButtonEvent = S_DLG_OK + buttonBits - 1;
constexpr QelEventType firstCustomButtonEvent = S_DLG_OK + 8;

// In cells
constexpr int iconColumn = 2;
constexpr int iconLine = 1;

constexpr QelPaletteEntry messagePalette[] = {
    {PALETTE_ANY, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_DIALOG}},
    {},
};

// The field starts without a size and unable to take the focus. ComputeSize measures the text
// later, and MessageView::ShowIn lets the field take the focus if the text has to scroll.
QelText* NewMessageText(const QelIChar* message)
{
    auto* text = new QelText(0, 0, 0, 0, new QelStringData(message));
    text->SetBordered(false);
    text->SetNoncurrent(true);
    text->SetViewOnly(true);
    text->SetParentPalette(true);
    text->SetWordWrap(false);
    text->SetOSDraw(false);
    text->SetPaletteData(new QelPaletteData(messagePalette, true));
    return text;
}

// A parent shows that the object has been added to a window, so only one that never got that far
// is deleted here.
void DeleteUnlessAdded(QelWindowObject* object)
{
    if (object && !object->Parent())
        DeleteElement(object);
}

} // namespace

QelMessageWindow::QelMessageWindow(const QelIString& message, TextSource titleText, QelMessageIcon icon,
                                   QelMessageButtons buttons, QelMessageButtons defaultFlag)
    : QelDialogWindow(0, 0, 0, 0), buttonFlags(buttons), defaultButtonFlag(defaultFlag), icon(icon)
{
    TakeMessage(message);
    QelStringData* titleData = titleText.ToData();
    title = new QelTitle(titleData ? titleData : new QelStringData);
}

QelMessageWindow::QelMessageWindow(const QelMessageWindow& other)
    : QelDialogWindow(other), title(Title()), buttonFlags(other.buttonFlags),
      defaultButtonFlag(other.defaultButtonFlag), icon(other.icon)
{
    // The copied children are given up, since Initialize builds its own. The default button is
    // cleared first, so that it does not refer to a button that Destroy removes.
    SetDefaultButton(nullptr);
    QelWindow::Destroy();
    TakeMessage(QelIString(View(other.Message())));
    // The weak pointer is empty here if the copied title went with the other children or if there
    // was none. The other window's member then supplies a duplicate.
    if (!title && other.title)
        title = other.title->Duplicate();
}

QelMessageWindow::QelMessageWindow(const QelIChar* name, QelObjectPersistence& persistence)
    : QelDialogWindow(name, BeginLevel<QelMessageWindow>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadMessage(*file, persistence);
}

QelMessageWindow::~QelMessageWindow()
{
    DeleteUnlessAdded(title);
    DeleteUnlessAdded(textObject);
}

QelElement* QelMessageWindow::Read(const QelIChar* name, QelObjectPersistence& persistence)
{
    return new QelMessageWindow(name, persistence);
}

// The order of the reads is the stored format and mirrors WriteMessage: icon, buttons, default
// button, message, name of the title's string data. A field added to one needs the same position
// in the other.
void QelMessageWindow::ReadMessage(QelFile& file, QelObjectPersistence& persistence)
{
    icon = file.NextUInt16();
    buttonFlags = file.NextUInt16();
    defaultButtonFlag = file.NextUInt16();
    if (const OwnedText message = file.NextString(); !IsEmpty(message))
        TakeMessage(message.Get());
    if (const OwnedText titleName = file.NextString(); !IsEmpty(titleName))
        title = new QelTitle(new QelStringData(titleName, persistence));
}

void QelMessageWindow::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindowObject::Write(persistence); // NOLINT(bugprone-parent-virtual-call): the members are not stored
    if (persistence.Error() == ERROR_NONE)
        WriteData(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        WriteMessage(*file, persistence);
}

void QelMessageWindow::WriteMessage(QelFile& file, QelObjectPersistence& persistence)
{
    QelStringData* titleData = title ? title->StringData() : nullptr;
    file.WriteUInt16(icon);
    file.WriteUInt16(buttonFlags);
    file.WriteUInt16(defaultButtonFlag);
    file.WriteString(Message());
    // Only the name of the string data goes into this entry. The data is written separately
    // through the persistence, and ReadMessage asks for it by that name.
    file.WriteString(titleData ? titleData->StringID() : nullptr);
    if (titleData)
        titleData->Write(persistence);
}

// Only the flags change here. The buttons follow at the next S_INITIALIZE, which builds one for
// each set bit.
QelMessageButtons QelMessageWindow::AddButtons(QelMessageButtons flags)
{
    return Set(option::messageContents, buttonFlags, buttonFlags | flags);
}

QelMessageButtons QelMessageWindow::ClearButtons(QelMessageButtons flags)
{
    return Set(option::messageContents, buttonFlags, buttonFlags & ~flags);
}

// BuildButton compares this flag for equality, so it has to be a single bit that is also set in
// buttonFlags. QEL_BUTTON_YES | QEL_BUTTON_NO, for example, matches no button.
QelMessageButtons QelMessageWindow::SetDefaultButtonFlag(QelMessageButtons flag)
{
    return Set(option::messageContents, defaultButtonFlag, flag);
}

const QelIChar* QelMessageWindow::Message() const
{
    return textObject ? textObject->Text() : nullptr;
}

void QelMessageWindow::TakeMessage(const QelIString& message)
{
    // The field was sized for the old message, and ComputeSize does not measure again once the
    // window is placed, so a new message is ignored while the window is shown.
    if (Shown())
        return;
    if (textObject)
        textObject->SetText(message.c_str());
    else
        textObject = NewMessageText(message.c_str());
}

const OptionRule* QelMessageWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::automaticUpdate, true), Fixed(option::destroyable, false),
        Fixed(option::helpObjectTip),         Fixed(option::locked, false),
        Fixed(option::maximized, false),      Fixed(option::minimized, false),
        Fixed(option::moveable, true),        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
    };
    return FindRule(rules, option, QelDialogWindow::RuleFor(option));
}

QelEventType QelMessageWindow::Event(const QelEvent& event)
{
    // The button of bit 9 sends S_DLG_OK + 9, which is answered unchanged. The codes of bits 0 to
    // 7 go on to the dialog window.
    if (firstCustomButtonEvent <= event.type && event.type <= lastButtonEvent)
        return event.type;

    switch (event.type) {
    case S_INITIALIZE: return Initialize(event);
    case S_COMPUTE_SIZE: return ComputeSize(event);
    default: return OnText(event) && MapEvent(event) == L_SELECT ? AnswerDefault(event) : QelDialogWindow::Event(event);
    }
}

bool QelMessageWindow::OnText(const QelEvent& event) const
{
    return event.InputType() == E_KEY && textObject && Current() == textObject.Get();
}

/// The text only shows the message: Enter there answers as the default button does, as it does anywhere else.
QelEventType QelMessageWindow::AnswerDefault(const QelEvent& event)
{
    QelWindowObject* button = DefaultButton(false);
    // Without a default button, or with a disabled one, the key takes the dialog window's ordinary
    // path.
    return button && !button->Disabled(true) ? button->Send(L_SELECT) : QelDialogWindow::Event(event);
}

QelEventType QelMessageWindow::Initialize(const QelEvent& event)
{
    // The icon, the text and the buttons are built anew whenever the window is shown, and are not stored. They are
    // numbered in that order, not by the window's count, so that their names are the same at every showing: showing a
    // window again changes nothing in its stored form.
    memberCount = 0;
    DeleteButtons();
    BuildFrame();
    BuildIcon();
    if (textObject) {
        NumberMember(*textObject);
        // Unlike the icon and the buttons, the text field is kept between showings, so it is added
        // only once.
        if (!Contains(textObject))
            Add(textObject);
    }
    for (int bit = 0; bit < buttonBits; ++bit) {
        if (buttonFlags & 1 << bit)
            BuildButton(bit);
    }
    QelDialogWindow::Event(event);
    return S_INITIALIZE;
}

void QelMessageWindow::NumberMember(QelWindowObject& member)
{
    // With an icon, a text and two buttons the numbers are 1, 2, 3 and 4; without the icon the
    // text gets 1.
    member.SetNumberID(++memberCount);
}

void QelMessageWindow::DeleteButtons()
{
    if (!firstButton)
        return;
    SetDefaultButton(nullptr);
    // Children go from the end of the list until firstButton itself is deleted, which empties the
    // weak pointer and ends the loop. A child that was added after the buttons goes with them;
    // those before firstButton stay.
    while (firstButton)
        DeleteElement(Last());
}

void QelMessageWindow::BuildFrame()
{
    if (!Border())
        Add(new QelBorder);
    if (Title()) {
        title = Title();
    } else if (title) {
        if (!SystemButton())
            Add(new QelSystemButton(QEL_STANDARD_SYSTEM_MENU));
        Add(title);
    }
}

void QelMessageWindow::BuildIcon()
{
    // This also empties the weak pointer, so that MeasureIcon reserves no room when there is no
    // icon. A new icon has to be added before the buttons, because firstButton and everything
    // after it count as buttons.
    DeleteElement(iconObject);
    if (icon == QEL_NO_ICON)
        return;

    iconObject = new QelIcon(iconColumn, iconLine);
    iconObject->SetSystemIcon(static_cast<QelNumberID>(icon));
    iconObject->SetBordered(false);
    iconObject->SetNoncurrent(true);
    NumberMember(*iconObject);
    Add(iconObject);
}

void QelMessageWindow::BuildButton(int bit)
{
    const auto flag = static_cast<QelMessageButtons>(1 << bit);
    QelIChar hotKey = 0;
    int hotKeyIndex = noHotKey;
    // The flag itself is the number under which the label and its hot key are looked up.
    const QelIChar* label = languageData->GetMessage(static_cast<QelNumberID>(flag), false, &hotKey, &hotKeyIndex);

    auto* button = new QelButton(0, 0, 0, 0, label);
    button->SetAllowDefault(true);
    button->SetHotKey(hotKey, hotKeyIndex);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(flag == QEL_BUTTON_HELP ? S_HELP : S_DLG_OK + bit);
    NumberMember(*button);
    Add(button);

    if (flag == defaultButtonFlag) {
        SetDefaultButton(button);
        SetCurrent(button);
    }
    if (!firstButton)
        firstButton = button;
}

} // namespace qel
