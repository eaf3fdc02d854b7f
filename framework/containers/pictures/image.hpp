#pragma once

#include "foundation/images/image_records.hpp"
#include "windows/core/justification.hpp"
#include "windows/core/window_object.hpp"

namespace qel {

namespace option {
inline constexpr Option scaled = whileUnshown;
inline constexpr Option tiled = whileUnshown;
inline constexpr Option wallpaper = anyTime;
} // namespace option

/// Shows a PCX file of sixteen colours, in the display's nearest ones. Only the file's path is stored.
class QelImage : public QelWindowObject {
    QEL_STORED_CLASS(QelImage, QelWindowObject, ID_IMAGE)

    static constexpr int noPathID = -1;

    /// A picture that cannot be loaded leaves `ERROR_CONSTRUCTION` in `Error`.
    QelImage(int left, int top, int width, int height, const QelIChar* path = nullptr, int pathID = noPathID);
    QelImage(const QelImage& other);
    QelImage(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- The picture

    /// The name by which the file was found, which ends in ".pcx" or ".PCX" whatever was asked for.
    const QelIChar* PathName() const { return pathName; }
    /// Answers `ERROR_NOT_FOUND` when the picture cannot be loaded. No path is no error.
    virtual int SetPathName(const QelIChar* path);
    /// Only kept, from the constructor on.
    int PathID() const { return pathID; }
    virtual int SetPathID(int) { return 0; }

    // Both are 0 without a picture.
    int ImageWidth() const { return picture.Width(); }
    int ImageHeight() const { return picture.Height(); }

    // --- Options

    /// The region takes the picture's size.
    bool AutoSize() const { return autoSize; }
    /// The picture takes the region's size.
    bool Scaled() const { return scaled; }
    bool Tiled() const { return tiled; }
    /// The image is the background of its window.
    bool Wallpaper() const { return wallpaper; }

    virtual bool SetAutoSize(bool on) { return Set(option::autoSize, autoSize, on); }
    virtual bool SetScaled(bool on) { return Set(option::scaled, scaled, on); }
    virtual bool SetTiled(bool on) { return Set(option::tiled, tiled, on); }
    /// Refused once the image has a parent.
    virtual bool SetWallpaper(bool on);
    int SetFont(int) override { return STYLE_UNSET; }
    int SetTextColor(int, int = MONO_BLACK) override { return COLOR_UNSET; }
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events and drawing

    QelEventType Event(const QelEvent& event) override;
    void UpdateScreenRegion() override;
    void RedisplayRegion(std::optional<QelRegion> area = {}, Repair when = Repair::Later,
                         Origin origin = Origin::Object) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    /// False when there is a path but no picture comes of it.
    bool LoadImage();

    OwnedText pathName;
    int pathID = noPathID;
    bool autoSize = false;
    bool scaled = false;
    bool tiled = false;
    bool wallpaper = false;

private:
    static const OptionBit<QelImage> storedOptions[4];

    void FitPicture();
    void DrawTiles(const QelRegion& area);

    QelImageRecord picture;
};

} // namespace qel
