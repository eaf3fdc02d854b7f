#include "designer/shell/editors/editor_support.hpp"

#include "designer/protocol/codes.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"

namespace qel::designer {
namespace {

/// The palette's own colour, the parent's, and the one for monochrome screens.
constexpr int fieldColor = -2;
constexpr int parentColor = -4;
constexpr int monoColor = -2;

} // namespace

QelButton* NewListEntry(const QelIChar* text, void* userObject, QelEventType command)
{
    auto* button = new QelButton(0, 0, 0, 1, text, nullptr, QEL_FLAT_BUTTON);
    button->SetStringID(text);
    button->SetHzJustify(HZ_LEFT);
    button->userObject = userObject;
    if (command) {
        // A click chooses, and so does a double click.
        button->SetSendMessageWhenSelected(true);
        button->SetSendMessageValue(command);
    }
    return button;
}

void Choose(QelWindow& list, QelWindowObject* entry)
{
    if (!entry)
        return;
    entry->SetSelected(true);
    list.SetCurrent(entry);
}

void EnableField(QelWindowObject& field, bool enabled)
{
    field.SetDisabled(!enabled);
    field.SetBackgroundColor(enabled ? fieldColor : parentColor, monoColor);
}

QelEventType FileDataObject::Event(const QelEvent& event)
{
    if (event.type == D_APPLY_BEGIN)
        return event.type;
    const QelEventType answer = DesignEvent(event);
    // Deleted as it stops being current, and read from the file anew when it is chosen again.
    return event.type == D_DESELECT ? D_DESTROY_OBJECT : answer;
}

bool FileDataObject::RenameEntry(const QelIChar* name, std::size_t maxLength)
{
    if (View(name) == View(StringID()))
        return true;
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!IsValidName(View(name), maxLength) || !file)
        return false;
    QelDesignerStorage& storage = file->Storage();
    const StoragePath oldPath = Directory() / View(StringID());
    const StoragePath newPath = Directory() / View(name);
    if (storage.Exists(newPath) || (storage.Exists(oldPath) && !storage.MoveEntry(oldPath, newPath)))
        return false;
    if (BrowserView* browser = OpenBrowser())
        browser->RenamePath(oldPath, name, ClassName());
    SetStringID(name);
    return true;
}

} // namespace qel::designer
