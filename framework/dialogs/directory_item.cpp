/*
 * Draws one row of the file dialog's lists and turns the user's choice of it into a request to the
 * dialog. The constructor looks the kind up in a table that supplies both the picture and the
 * callback that answers a choice. The callbacks change no folder or drive themselves: they queue a
 * request through QelFileDialog::Request, and the dialog acts on it when the event comes round.
 */
#include "dialogs/directory_item.hpp"

#include "dialogs/file_dialog.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

constexpr int widthInCells = 22;

// clang-format off
constexpr Picture openFolderPicture{
    "................",
    "..DDDDD.........",
    ".DWWWWWD........",
    "DWYYYYYWDDDDDD..",
    "DWYYYYYYWWWWWDK.",
    "DWYDDDDDDDDDDDDD",
    "DWDWWWWWWWWWWWYK",
    "DWDWYYYYYYYYYYDK",
    "DDWYYYYYYYYYYYK.",
    "DDWYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYK..",
    "DDDDDDDDDDDDDK..",
    ".KKKKKKKKKKKKK..",
};

constexpr Picture closedFolderPicture{
    "................",
    "..DDDDD.........",
    ".DYYYYYD........",
    "DDDDDDDDDDDDDD..",
    "DWWWWWWWWWWWWDK.",
    "DWYYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYDK.",
    "DWYYYYYYYYYYYDK.",
    "DDDDDDDDDDDDDDK.",
    ".KKKKKKKKKKKKKK.",
};

constexpr Picture hardDiskPicture{
    "................",
    "................",
    "................",
    ".DDDDDDDDDDDDDD.",
    "DWWWWWWWWWWWWWDK",
    "DWLLLLLLLLLGGLDK",
    "DWLLLLLLLLLggLDK",
    "DWLDLDLDLLLLLLDK",
    "DWLLLLLLLLLLLLDK",
    "DDDDDDDDDDDDDDDK",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
};

constexpr Picture floppyDiskPicture{
    "................",
    "................",
    "................",
    ".DDDDDDDDDDDDDD.",
    "DWWWWWWWWWWWWWDK",
    "DWLLLLLLLLLRRLDK",
    "DWLKKKKKKKKKKLDK",
    "DWLLLWDDDDWLLLDK",
    "DWLLLLLLLLLLLLDK",
    "DDDDDDDDDDDDDDDK",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
};

constexpr Picture networkDiskPicture{
    "................",
    ".DDDDDDDDDDDDDD.",
    "DWWWWWWWWWWWWWDK",
    "DWLLLLLLLLLGGLDK",
    "DWLDDDDDDLLLLLDK",
    "DWLLLLLLLLLLLLDK",
    "DDDDDDDDDDDDDDDK",
    ".KKKKKKKKKKKKKK.",
    ".......DK.......",
    "......DYYK......",
    "DDDDDDYYYYDDDDDD",
    "KKKKKKKKKKKKKKKK",
    "................",
};
// clang-format on

struct Images {
    // One set of these bitmaps serves the items together; the constructor reaches it through
    // SharedStatic.
    SharedBitmap openFolder{openFolderPicture};
    SharedBitmap closedFolder{closedFolderPicture};
    SharedBitmap hardDisk{hardDiskPicture};
    SharedBitmap floppyDisk{floppyDiskPicture};
    SharedBitmap networkDisk{networkDiskPicture};
};

/// A list reports a click or an arrow key as a selection too, and neither opens a folder.
bool Opens(const QelEvent& event, QelEventType code)
{
    // The code alone cannot tell a selecting key from an arrow key, so the event is mapped again
    // to see what the user really did.
    return code == L_DOUBLE_CLICK || (QelWindowObject::MapEvent(event) == L_SELECT && event.rawDeviceType != E_MOUSE);
}

QelIString PathTo(QelWindowObject& entry)
{
    // Joins the texts of the entries from the first down to this one, so it gives a true path only
    // where the entries before it are its parent folders in order. For the third of "a", "b" and
    // "c" it recurses to "a", appends "b", then "c".
    return entry.Previous() ? AppendPath(PathTo(*entry.Previous()).c_str(), entry.Text()) : entry.Text();
}

QelEventType ParentChosen(QelWindowObject* entry, QelEvent& event, QelEventType code)
{
    if (Opens(event, code))
        QelFileDialog::Request(*entry, FD_CHANGE_FOLDER, PathTo(*entry).c_str());
    return 0;
}

QelEventType ChildChosen(QelWindowObject* entry, QelEvent& event, QelEventType code)
{
    // The name alone is enough, because the dialog changes folder relative to the current
    // directory, which is the parent of this entry.
    if (Opens(event, code))
        QelFileDialog::Request(*entry, FD_CHANGE_FOLDER, entry->Text());
    return 0;
}

QelEventType DriveChosen(QelWindowObject* entry, QelEvent&, QelEventType code)
{
    // A drive is entered on selection alone, without the test that Opens makes for folders.
    if (code == L_SELECT)
        QelFileDialog::Request(*entry, FD_CHANGE_DRIVE, entry->Text());
    return 0;
}

QelEventType FileChosen(QelWindowObject* entry, QelEvent&, QelEventType code)
{
    if (code == L_SELECT || code == L_DOUBLE_CLICK)
        QelFileDialog::Request(*entry, FD_CHOOSE_FILE, entry->Text());
    // The name must be queued before the OK. Both go to the end of the queue, and the dialog reads
    // its file field once it has ended, so the other order would end it with the old text.
    if (code == L_DOUBLE_CLICK)
        QelFileDialog::Request(*entry, S_DLG_OK);
    return 0;
}

struct Kind {
    const QelIChar* name;
    // A pointer to member lets the table be constant while the bitmaps themselves are made at run
    // time.
    SharedBitmap Images::*image;
    QelUserFunction chosen;
};

// The current directory has no callback because it is already open. Files have no row, which
// leaves them with the constructor's default.
constexpr Kind picturedKinds[] = {
    {QelDirectoryItem::parentDirectory, &Images::openFolder, ParentChosen},
    {QelDirectoryItem::childDirectory, &Images::closedFolder, ChildChosen},
    {QelDirectoryItem::currentDirectory, &Images::openFolder, nullptr},
    {QelDirectoryItem::hardDrive, &Images::hardDisk, DriveChosen},
    {QelDirectoryItem::networkDrive, &Images::networkDisk, DriveChosen},
    {QelDirectoryItem::floppyDrive, &Images::floppyDisk, DriveChosen},
};

} // namespace

QelDirectoryItem::QelDirectoryItem(const QelIChar* text, const QelIChar* kind, int level)
    : QelButton(0, 0, widthInCells, 1, text, nullptr, QEL_FLAT_BUTTON), level(level)
{
    autoSize = false;
    sendOnDoubleClick = true;
    hzJustify = HZ_LEFT;
    // The default for a file; a match in the table below replaces it, even with null.
    userFunction = FileChosen;
    for (const Kind& known : picturedKinds) {
        if (StringCompareNoCase(known.name, kind) == 0) {
            // Points at the shared bitmap, so items of one kind do not each make their own.
            bitmapData.Reset(&(SharedStatic<Images>::Get().*known.image));
            userFunction = known.chosen;
        }
    }
}

QelEventType QelDirectoryItem::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    DrawBackground(pass.region, code);

    UseTextPalette(PaletteState());
    QelRegion area = pass.region;
    // With cells 8 pixels wide, an entry at level 2 starts 16 pixels in.
    area.left += level * display->cellWidth;
    if (bitmapData) {
        // Centres the picture on the row: one 13 pixels high in a row of 20 starts at 20 / 2 - 13
        // / 2 = 4 pixels down.
        display->Bitmap(area.left, area.top + area.Height() / 2 - bitmapData->Height() / 2, bitmapData->Bitmap());
        area.left += bitmapData->Width() + display->cellWidth;
    }
    display->Text(area, Text(), wholeText, HZ_LEFT, VT_CENTER);
    // The focus is drawn last and over the whole region, not the indented area, so it covers the
    // full row at every level.
    if (focus)
        DrawFocus(pass.region, code);
    return code;
}

} // namespace qel
