// The editor's File menu: pictures in the open file, and BMP files.

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/designer_storage.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/files/file_windows.hpp"
#include "designer/shell/image/image_canvas.hpp"
#include "designer/shell/image/image_data.hpp"
#include "designer/shell/image/image_dialog.hpp"
#include "dialogs/message_window.hpp"
#include "platform/devices/beep.hpp"

namespace qel::designer {
namespace {

// Save and Delete both build their storage path from this directory, so a picture is removed from
// the place it was written to. Every type other than Icon falls to the bitmap directory.
const QelIChar* DirectoryOf(ImageType type)
{
    return type == ImageType::Icon ? QelIconData::className : QelBitmapData::className;
}

void MarkFileChanged()
{
    // With no designer control there is nothing to tell, and the call does nothing.
    if (designerControl)
        designerControl->Send(D_MARK_CHANGED);
}

/// Writes the picture in the form that brings it back to the editor when it is read in the designer.
template <class Stored>
bool WritePicture(QelDesignerPersistence& file, const QelImageRecord& image, const QelIChar* name)
{
    // Save chooses `Stored` by the picture's type. The string ID is set before Write so that it
    // goes out with the picture. Success is read from the file's error state afterwards.
    Stored picture({image.Width(), image.Height(), image.Array()});
    picture.SetStringID(name);
    picture.Write(file);
    return file.Error() == ERROR_NONE;
}

} // namespace

void ImageEditor::New()
{
    TakeImage(QelImageRecord(squareSize, squareSize));
    // Without a name, the next Save turns to SaveAs instead of overwriting the picture edited
    // before.
    SetImageName(nullptr);
}

void ImageEditor::OpenStored()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file)
        return;
    ImageDialog dialog("Open...", *file);
    if (!dialog.Run() || !dialog.SelectedImage())
        return;

    // The picture is copied out of the dialog before the editor changes its own type, image and
    // name. A cancelled dialog, or one with nothing selected, has already returned and left all
    // three alone.
    const QelImageRecord image = *dialog.SelectedImage();
    imageType = dialog.Type();
    TakeImage(image);
    SetImageName(dialog.ImageName());
}

void ImageEditor::Save()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    // SaveAs calls back into Save once it has set a name, so both commands end in the write below.
    if (!imageName.Get()) {
        SaveAs();
        return;
    }
    if (!file)
        return;

    const StoragePath path{DirectoryOf(imageType), imageName.Get()};
    const bool written = imageType == ImageType::Icon
                             ? WritePicture<DesignerIconData>(*file, canvas->Image(), imageName.Get())
                             : WritePicture<DesignerBitmapData>(*file, canvas->Image(), imageName.Get());
    // An open browser gets the entry only after a write without errors.
    if (!written)
        ReportWriteFailure();
    else if (BrowserView* browser = OpenBrowser())
        browser->AddPath(path, path.Names().front().c_str(), true);
    MarkFileChanged();
}

/// Any name that may be stored, or one that is stored already: an existing picture is replaced without a question.
void ImageEditor::SaveAs()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file)
        return;
    ImageDialog dialog("Save As...", *file);
    dialog.SetImageName(imageName.Get());
    dialog.SetType(imageType);
    if (!dialog.Run())
        return;
    // Only a name that is neither valid nor listed is refused. The editor's type and name are
    // assigned after this test, so a refusal or a cancelled dialog leaves them as they were.
    if (!IsValidName(View(dialog.ImageName())) && !dialog.NamesListedImage()) {
        Beep();
        return;
    }
    imageType = dialog.Type();
    SetImageName(dialog.ImageName());
    Save();
}

void ImageEditor::Delete()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file)
        return;
    ImageDialog dialog("Delete...", *file);
    // Only what the list shows can be deleted, and nothing that the name would match as a pattern.
    if (!dialog.Run() || !dialog.NamesListedImage())
        return;

    // Type and name come from the dialog, not from the editor, so the picture to delete need not
    // be the one on the canvas.
    const ImageType type = dialog.Type();
    const QelIString name(View(dialog.ImageName()));
    QelMessageWindow question("Delete?", QEL_HAND_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO, QEL_BUTTON_NO,
                              "Delete %s:  \"%s\"?", type == ImageType::Icon ? "icon" : "bitmap", name.c_str());
    if (question.Control() != S_DLG_YES)
        return;

    const StoragePath path{DirectoryOf(type), name};
    if (file->Storage().RemoveEntry(path)) {
        if (BrowserView* browser = OpenBrowser())
            browser->RemovePath(path);
    }
    MarkFileChanged();
}

void ImageEditor::Import()
{
    if (const QelIString path = ChooseFile(QEL_FILE_OPEN, "bmp"); !path.empty())
        ImportBmp(path.c_str());
    MarkFileChanged();
}

void ImageEditor::Export()
{
    // An empty path skips ExportBmp, so leaving the file chooser without a choice is not reported
    // as a failed write.
    if (const QelIString path = ChooseFile(QEL_FILE_SAVE, "bmp"); !path.empty() && ExportBmp(path.c_str()) != 0)
        ReportWriteFailure();
}

} // namespace qel::designer
