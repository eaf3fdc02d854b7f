/*
 * Lists stored images as buttons and yields the name of one. FillList makes a button for each
 * entry of the chosen type, PickEntry turns clicks on it into queued events, and Event copies the
 * picked button's text into the name field. SelectedImage then searches the list for that text, so
 * a typed name and a clicked one are treated alike. Changing the type sends a list code, which
 * fills the list again.
 */
#include "designer/shell/image/image_dialog.hpp"

#include "containers/lists/combo_box.hpp"
#include "controls/string/string.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/designer_storage.hpp"
#include "designer/shell/control/globals.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/button/button.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

/// A click on an entry names it; a double click also ends the dialog.
QelEventType PickEntry(QelWindowObject* entry, QelEvent&, QelEventType code)
{
    // Both events go to the end of the queue, so a pick that was queued earlier is handled before
    // the OK that ends the dialog.
    if (code == L_SELECT)
        QelGlobals::eventManager->Put(QelEvent::About(D_IMAGE_PICK, entry), Q_END);
    else if (code == L_DOUBLE_CLICK)
        QelGlobals::eventManager->Put(QelEvent(S_DLG_OK), Q_END);
    return 0;
}

/// The entry's picture, as a bitmap whatever it is stored as; null when it cannot be read.
QelBitmapData* ReadPicture(QelDesignerPersistence& file, const QelIChar* name, bool icon)
{
    std::unique_ptr<QelImageData> stored;
    if (icon)
        stored = std::make_unique<QelIconData>(name, file);
    else
        stored = std::make_unique<QelBitmapData>(name, file);
    if (stored->Error() != ERROR_NONE)
        return nullptr;
    const QelImageRecord& image = stored->Image();
    // The image is rebuilt from its size and pixel array, which gives icons and bitmaps the same
    // class. The caller takes over the new object, while the stored one is freed on return.
    return new QelBitmapData(QelBitmapRecord(image.Width(), image.Height(), image.Array()));
}

} // namespace

ImageDialog::ImageDialog(const QelIChar* title, QelDesignerPersistence& file)
    : QelDialogWindow(names::imageDialog, *resourcePersistence), file(file),
      typeCombo(ChildOf<QelComboBox>(*this, names::imageTypeCombo)),
      nameField(ChildOf<QelString>(*this, names::imageNameField)),
      imageList(ChildOf<QelWindow>(*this, names::imageList))
{
    if (Error() != ERROR_NONE)
        MissingResource(names::imageDialog);
    SetText(title);
    // Type also answers Bitmap while no item is selected, in step with this first list.
    FillList(D_IMAGE_LIST_BITMAPS);
}

bool ImageDialog::Run()
{
    QelWindowManager::Center(this);
    return Control() == S_DLG_OK;
}

const QelIChar* ImageDialog::ImageName()
{
    return nameField.Text();
}

void ImageDialog::SetImageName(const QelIChar* name)
{
    nameField.SetText(name ? name : "");
}

ImageType ImageDialog::Type()
{
    // Positions count from 1. With the second item selected, the first pass raises position to 2
    // and the second returns Icon. SetType relies on the same order of items.
    int position = 1;
    for (const QelWindowObject* item : typeCombo.Items()) {
        if (item->Selected())
            return position == 2 ? ImageType::Icon : ImageType::Bitmap;
        ++position;
    }
    return ImageType::Bitmap;
}

void ImageDialog::SetType(ImageType type)
{
    int position = 1;
    for (QelWindowObject* item : typeCombo.Items()) {
        // The increment stands inside the comparison so that skipped items are counted too: for a
        // type of value 2, the first item compares 1 and is skipped, and the second matches.
        if (position++ != static_cast<int>(type))
            continue;
        item->SetSelected(true);
        // The item's message value is itself a list code, so the list is filled from it at once,
        // without waiting for an event.
        if (const auto* button = ClassCast<QelButton>(item))
            FillList(button->SendMessageValue());
    }
}

const QelBitmapRecord* ImageDialog::SelectedImage()
{
    const QelIStringView wanted = View(nameField.Text());
    for (QelWindowObject* entry : imageList) {
        auto* button = ClassCast<QelButton>(entry);
        // The first entry with the name decides. One listed without a picture gives null, as an
        // unknown name does. The record belongs to the button's bitmap, so do not keep the pointer
        // while the list is filled again.
        if (button && View(button->Text()) == wanted)
            return button->BitmapData() ? &button->BitmapData()->Bitmap() : nullptr;
    }
    return nullptr;
}

QelEventType ImageDialog::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_IMAGE_PICK:
        if (auto* entry = ClassCast<QelWindowObject>(event.object))
            nameField.SetText(entry->Text());
        return event.type;
    case D_IMAGE_LIST_BITMAPS:
    case D_IMAGE_LIST_ICONS:
    // FillList takes each code other than D_IMAGE_LIST_BITMAPS for icons, so both of these codes
    // list icons.
    case D_IMAGE_LIST_ICONS - 1: FillList(event.type); return event.type;
    default: return QelDialogWindow::Event(event);
    }
}

void ImageDialog::FillList(QelEventType code)
{
    imageList.Destroy();
    const bool icons = code != D_IMAGE_LIST_BITMAPS;
    const QelIChar* directory = icons ? QelIconData::className : QelBitmapData::className;
    for (const StoredEntry& stored : file.Storage().Entries({directory})) {
        // A stored image is a directory under its class name, so other entries are passed over.
        if (!stored.isDirectory)
            continue;
        // The zero size is a placeholder, as SetAutoSize is turned on below. An unreadable picture
        // comes as null, and the entry is still listed by name.
        auto* entry = new QelButton(0, 0, 0, 0, stored.name.c_str(), ReadPicture(file, stored.name.c_str(), icons));
        entry->SetButtonType(QEL_FLAT_BUTTON);
        entry->SetHzJustify(HZ_LEFT);
        entry->SetUserFunction(PickEntry);
        entry->SetSendOnDoubleClick(true);
        entry->SetAutoSize(true);
        imageList.Add(entry);
    }
    imageList.RedisplayRegion();
}

} // namespace qel::designer
