/*
 * Finds a PCX file, decodes it, turns its palette into display colours and paints the result at
 * its own size, stretched or tiled. LoadImage is the one way to a picture: the constructors and
 * SetPathName set the path first and then call it, and it rewrites the path to the name that
 * opened. The decoded picture is never stored or copied, so reading or copying an image opens the
 * file again. A wallpaper leaves its placing and repainting to the window it belongs to.
 */
#include "containers/pictures/image.hpp"

#include "containers/pictures/pcx.hpp"
#include "foundation/files/disk_file.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"

#include <algorithm>

namespace qel {
namespace {

// Counted once for each side in FitPicture.
constexpr int borderWidth = 2;
/// More than the largest picture can take, however badly it is coded.
constexpr int longestFile = 2 * PcxPicture::mostPixels;

/// The bytes of the file that is meant. The path becomes the name that opened.
std::vector<std::uint8_t> ReadPictureFile(OwnedText& path)
{
    const QelIString given(View(path));
    // For "logo.bmp" the names tried are "logo.bmp.pcx" and "logo.bmp.PCX", then "logo.pcx" and
    // "logo.PCX". The first that opens settles the search, even if nothing can be read from it.
    for (const QelIString& name :
         {given + ".pcx", given + ".PCX", ChangeExtension(path, ".pcx"), ChangeExtension(path, ".PCX")}) {
        QelDiskFile file(name.c_str(), FILE_READ | FILE_BINARY);
        if (!file.IsOpen())
            continue;
        path = name;
        // The clamp turns a negative length into an empty buffer and limits the allocation to
        // longestFile.
        std::vector<std::uint8_t> bytes(std::clamp(file.Length(), 0, longestFile));
        if (!bytes.empty())
            bytes.resize(std::max(file.ReadBytes(bytes.data(), static_cast<int>(bytes.size())), 0));
        return bytes;
    }
    return {};
}

/// Rows that the file lacks are black.
QelImageRecord InDisplayColors(const PcxPicture& source, const QelDisplay& display)
{
    // Each of the 16 palette entries is matched once, so the pixels need only a table lookup. The
    // decoder builds its indexes from four bits, which keeps them within the table.
    std::array<QelColor, std::tuple_size_v<decltype(source.palette)>> colors{};
    std::ranges::transform(source.palette, colors.begin(), [&](PcxPicture::Color color) {
        return static_cast<QelColor>(display.NearestColor(color.red, color.green, color.blue));
    });

    QelImageRecord result(source.width, source.height);
    const std::span<QelColor> pixels = result.EditPixels();
    // A file that is cut short gives fewer pixels than the picture has, and the copy below would
    // leave the rest unset.
    std::ranges::fill(pixels, BLACK);
    std::ranges::transform(source.pixels, pixels.begin(), [&](std::uint8_t index) { return colors[index]; });
    return result;
}

} // namespace

const OptionBit<QelImage> QelImage::storedOptions[] = {
    {0x0001, &QelImage::autoSize},
    {0x0002, &QelImage::scaled},
    {0x0004, &QelImage::tiled},
    {0x0008, &QelImage::wallpaper},
};

QelImage::QelImage(int left, int top, int width, int height, const QelIChar* path, int pathID)
    : QelWindowObject(left, top, width, height), pathName(path), pathID(pathID)
{
    noncurrent = true;
    osDraw = false;
    if (!LoadImage())
        error = ERROR_CONSTRUCTION;
}

QelImage::QelImage(const QelImage& other)
    : QelWindowObject(other), pathName(other.pathName), pathID(other.pathID), autoSize(other.autoSize),
      scaled(other.scaled), tiled(other.tiled), wallpaper(other.wallpaper)
{
    // The path copied above is loaded afresh, so a copy can fail although its source has a
    // picture.
    if (!LoadImage())
        error = ERROR_CONSTRUCTION;
}

QelImage::QelImage(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelImage>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE) {
        pathName = file->NextString();
        pathID = file->NextInt32();
        UnpackOptions(*this, storedOptions, file->NextUInt16());
    }
    // The screenObject flag is derived again from the option just read, as SetWallpaper would have
    // set it.
    if (wallpaper)
        screenObject = false;
    if (!LoadImage())
        error = ERROR_CONSTRUCTION;
}

void QelImage::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteString(pathName);
        file->WriteInt32(pathID);
        file->WriteUInt16(PackOptions(*this, storedOptions));
    }
}

bool QelImage::LoadImage()
{
    // The old picture goes first, so a failed load leaves none instead of one that does not match
    // the path.
    picture = {};
    if (IsEmpty(pathName))
        return true;

    const std::optional<PcxPicture> decoded = DecodePcx(ReadPictureFile(pathName));
    if (!decoded || !display)
        return false;
    picture = InDisplayColors(*decoded, *display);
    return true;
}

int QelImage::SetPathName(const QelIChar* path)
{
    pathName = OwnedText(path);
    // Success also clears an error that an earlier load left behind. Nothing is repainted here.
    return error = LoadImage() ? ERROR_NONE : ERROR_NOT_FOUND;
}

bool QelImage::SetWallpaper(bool on)
{
    // The two flags follow the option only when Change accepts it. The answer is the value in
    // force, which may differ from the one asked for.
    if (!parent && Change(option::wallpaper, wallpaper, on)) {
        supportObject = on;
        screenObject = !on;
    }
    return wallpaper;
}

const OptionRule* QelImage::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::copyDraggable, false), Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false), Fixed(option::focus, false),         Fixed(option::noncurrent, true),
        Fixed(option::helpContext),          Fixed(option::helpObjectTip),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

QelEventType QelImage::Event(const QelEvent& event)
{
    // The base class goes first, so that the picture's size has the last word on the region.
    const QelEventType answer = QelWindowObject::Event(event);
    if (event.type == S_COMPUTE_SIZE && autoSize)
        FitPicture();
    return answer;
}

void QelImage::FitPicture()
{
    // The picture is measured in pixels, so a region in other units is left as it is.
    if (region.coordinateType != QEL_PIXEL)
        return;
    // A bordered picture of 100 by 50 gets a region of 104 by 54.
    const int margins = bordered ? 2 * borderWidth : 0;
    region = QelRegion::Sized(region.left, region.top, ImageWidth() + margins, ImageHeight() + margins);
}

void QelImage::UpdateScreenRegion()
{
    // The window places its wallpaper while it is painting.
    if (wallpaper)
        displayedRegion = region;
    else
        QelWindowObject::UpdateScreenRegion();
}

void QelImage::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin origin)
{
    // Painted alone, a wallpaper would cover the window's children.
    if (wallpaper && parent)
        parent->RedisplayRegion(area, when, Origin::Client);
    else
        QelWindowObject::RedisplayRegion(area, when, origin);
}

QelEventType QelImage::Draw(const QelEvent& event, QelEventType code)
{
    if (event.type == S_NON_CURRENT)
        return DISPLAY_NOTHING_DONE;

    DrawingPass pass(BeginDraw());
    QelRegion& area = pass.region;
    DrawingPass::NarrowClip(event.region);
    if (bordered)
        DrawBorder(area, code);
    // Besides guarding the border, this clip is what DrawTiles starts from: it must not begin left
    // of or above the area.
    DrawingPass::NarrowClip(area);
    DrawBackground(area, code);

    // Without a picture only the border and background appear. DrawTiles relies on this return,
    // because it divides by the picture's width and height.
    if (!picture.Array())
        return code;
    // Scaling wins when both options are on.
    if (scaled)
        display->StretchImage(area, picture);
    else if (tiled)
        DrawTiles(area);
    else
        display->StretchImage(QelRegion::Sized(area.left, area.top, ImageWidth(), ImageHeight()), picture);
    return code;
}

void QelImage::DrawTiles(const QelRegion& area)
{
    const QelRegion clip = display->Clip();
    // Starts at the last tile edge at or before the clip, so only tiles that can show are drawn
    // and the pattern stays aligned to the area. With area.left 10, tiles 16 wide and clip.left
    // 50, firstX is 50 - 40 % 16 = 42, two tiles in.
    const int firstX = clip.left - (clip.left - area.left) % ImageWidth();
    const int firstY = clip.top - (clip.top - area.top) % ImageHeight();
    for (int y = firstY; y <= clip.bottom; y += ImageHeight()) {
        for (int x = firstX; x <= clip.right; x += ImageWidth())
            display->StretchImage(QelRegion::Sized(x, y, ImageWidth(), ImageHeight()), picture);
    }
}

} // namespace qel
