#pragma once

#include "designer/protocol/names/image.hpp"
#include "foundation/images/image_records.hpp"
#include "windows/scroll/scrolled_window.hpp"

namespace qel {
class QelButton;
class QelPopUpItem;
class QelToolBar;
} // namespace qel

namespace qel::designer {

class ColorPalette;
class DesignerImageData;
class ImageObject;

/// How a picture is stored, by the numbers that the property sheet shows.
enum class ImageType : std::uint8_t { Bitmap = 1, Icon = 2 };

/// The window in which the user draws the bitmaps and icons of the open file. There is one at most, read from the
/// resource file; it owns its canvas and the data object that the property sheet shows for the picture. The picture
/// reaches the file only when the user saves it.
class ImageEditor : public QelScrolledWindow {
public:
    // `ClassCast` finds it by this ID, but it reports the class of a scrolled window.
    using IdentifiedClass = ImageEditor;
    static constexpr QelClassID classID = ID_IMAGE_EDITOR;
    bool IsAClassID(QelClassID other) const override
    {
        return other == classID || QelScrolledWindow::IsAClassID(other);
    }

    static constexpr int squareSize = 32;
    static constexpr int firstZoom = 10;

    ImageEditor();
    ~ImageEditor() override;

    /// The editor on the screen, or a new one there.
    static ImageEditor& Open();

    ImageObject& Canvas() { return *canvas; }
    const QelIChar* ImageName() const { return imageName.Get(); }
    void SetImageName(const QelIChar* name);
    ImageType Type() const { return imageType; }
    void SetType(ImageType type) { imageType = type; }
    DesignerImageData* Data() const { return data; }
    /// Takes the data object over, and deletes the one that it had.
    void SetData(DesignerImageData* newData);

    // The picture stays in the middle. A size that no picture may have is refused.
    void SetImageWidth(int width);
    void SetImageHeight(int height);

    /// Answers 0, or why the picture stays as it was.
    int ImportBmp(const QelIChar* path);
    int ExportBmp(const QelIChar* path);

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    QelEventType FitCanvas(const QelEvent& event);
    QelEventType BecomeCurrent(const QelEvent& event);
    void ChooseTool(const QelEvent& event);
    void SwitchGroupTool();
    void SwitchGrid(const QelEvent& event);
    void SwitchEraseMode(bool on);
    void CopySelection(bool cut);
    void Paste();
    void SetZoom(int magnification);
    void TakeImage(const QelImageRecord& image);
    void Resize(int width, int height);
    void EnableSelectionItems(bool enabled);
    void RefreshSheet() const;
    void Leave();
    void LetSheetGo();

    // Files: image_editor_files.cpp
    void New();
    void OpenStored();
    void Save();
    void SaveAs();
    void Delete();
    void Import();
    void Export();

    ImageObject* canvas = nullptr;
    OwnedText imageName;
    ImageType imageType = ImageType::Bitmap;
    int zoomLevel = firstZoom;
    DesignerImageData* data = nullptr;
    ColorPalette& palette;
    QelWindowObject& helpField;
    QelToolBar& toolBar;
    QelButton& eraseButton;
    QelButton& groupButton;
    QelButton& zoomButton;
    QelButton* previousToolButton = nullptr;
    QelPopUpItem& cutItem;
    QelPopUpItem& copyItem;
    QelPopUpItem& pasteItem;
};

} // namespace qel::designer
