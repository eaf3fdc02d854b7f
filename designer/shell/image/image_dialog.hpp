#pragma once

#include "designer/protocol/names/image.hpp"
#include "designer/shell/image/image_editor.hpp"
#include "windows/core/dialog_window.hpp"

namespace qel {
class QelComboBox;
class QelString;
} // namespace qel

namespace qel::designer {

class QelDesignerPersistence;

/// Lists the open file's bitmaps or icons, each with its picture, and takes the name of one: for opening, saving and
/// deleting. It is read from the resource file; the caller runs it.
class ImageDialog : public QelDialogWindow {
public:
    ImageDialog(const QelIChar* title, QelDesignerPersistence& file);

    /// Centres it, and runs it; true when the user ends it with OK.
    bool Run();

    const QelIChar* ImageName();
    void SetImageName(const QelIChar* name);
    ImageType Type();
    void SetType(ImageType type);
    /// The picture of the listed entry whose name is the one typed; null when none is.
    const QelBitmapRecord* SelectedImage();
    /// Whether the typed name is that of a listed entry.
    bool NamesListedImage() { return SelectedImage() != nullptr; }

    QelEventType Event(const QelEvent& event) override;

private:
    void FillList(QelEventType code);

    QelDesignerPersistence& file;
    QelComboBox& typeCombo;
    QelString& nameField;
    QelWindow& imageList;
};

} // namespace qel::designer
