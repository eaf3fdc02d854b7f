// The pictures by which the browser and the hierarchy editor show an object's class.

#include "designer/protocol/names/shell.hpp"
#include "designer/resources/pictures/classes.hpp"
#include "designer/resources/subjects.hpp"

namespace qel::designer::resources {
namespace {

// One row of the table: a class and the picture that stands for it. The view does not own its
// pixels, which stay in the picture headers.
struct ClassPicture {
    // Must be spelt exactly as the class name of the objects, since the name of the stored bitmap
    // is made from it.
    const QelIChar* className;
    PictureView picture;
};

// To give a class a picture, add a row here. The order of the rows has no effect beyond the order
// in which the bitmaps are stored, but a class name must occur once only, or two bitmaps would go
// into the file under the same name. Rows may share a picture: QelInteger and QelIntegerData both
// show integerField, yet each gets a bitmap of its own, so a lookup needs nothing but the class
// name.
constexpr ClassPicture classPictures[] = {
    // Controls
    {"QelBignum", picture::bignumField},
    {"QelButton", picture::button},
    {"QelDate", picture::dateField},
    {"QelFormattedString", picture::formattedString},
    {"QelInteger", picture::integerField},
    {"QelProgressBar", picture::progressBar},
    {"QelPrompt", picture::prompt},
    {"QelReal", picture::realField},
    {"QelScrollBar", picture::slider},
    {"QelSpinControl", picture::spinControl},
    {"QelString", picture::stringField},
    {"QelText", picture::textField},
    {"QelTime", picture::timeField},
    {"QelUTime", picture::utimeField},
    {"QelWindowObject", picture::plainObject},

    // Lists and tables
    {"QelComboBox", picture::comboBox},
    {"QelHzList", picture::horizontalList},
    {"QelTable", picture::table},
    {"QelTableHeader", picture::tableHeader},
    {"QelTableRecord", picture::tableRecord},
    {"QelTreeItem", picture::treeItem},
    {"QelTreeList", picture::treeList},
    {"QelVtList", picture::verticalList},

    // Menus and bars
    {"QelPopUpItem", picture::menuItem},
    {"QelPopUpMenu", picture::popUpMenu},
    {"QelPullDownItem", picture::menuTitle},
    {"QelPullDownMenu", picture::menuBar},
    {"QelStatusBar", picture::statusBar},
    {"QelToolBar", picture::toolBar},

    // Windows and panes
    {"QelDialogWindow", picture::dialogWindow},
    {"QelGroup", picture::group},
    {"QelMDIWindow", picture::mdiWindow},
    {"QelMessageWindow", picture::messageWindow},
    {"QelNotebook", picture::notebook},
    {"QelScrolledWindow", picture::scrolledWindow},
    {"QelSplitter", picture::horizontalSplitter},
    {"QelWindow", picture::window},

    // Pictures
    {"QelBitmap", picture::bitmap},
    {"QelChart", picture::chart},
    {"QelIcon", picture::icon},
    {"QelImage", picture::image},

    // Frames and constraints
    {"QelAttachment", picture::geometry},
    {"QelBorder", picture::framePart},
    {"QelDimensionConstraint", picture::geometry},
    {"QelGeometryManager", picture::geometry},
    {"QelMaximizeButton", picture::framePart},
    {"QelMinimizeButton", picture::framePart},
    {"QelRelativeConstraint", picture::geometry},
    {"QelSystemButton", picture::framePart},
    {"QelTitle", picture::framePart},

    // Data
    {"QelBignumData", picture::bignumField},
    {"QelBitmapData", picture::bitmap},
    {"QelCodeSetData", picture::prompt},
    {"QelDateData", picture::dateField},
    {"QelHelpData", picture::help},
    {"QelIconData", picture::icon},
    {"QelIntegerData", picture::integerField},
    {"QelLanguageData", picture::language},
    {"QelLocaleData", picture::locale},
    {"QelMouseData", picture::pointer},
    {"QelPaletteData", picture::bitmap},
    {"QelRealData", picture::realField},
    {"QelScrollData", picture::slider},
    {"QelStringData", picture::stringField},
    {"QelTimeData", picture::timeField},
    {"QelUTimeData", picture::utimeField},
    {"ApplicationData", picture::code},
};

} // namespace

// Stores one bitmap for each row of the table, then the two folders. A class without a row gets no
// bitmap here, so whoever looks one up has to cope with finding none.
void AddClassPictures(ResourceFile& file)
{
    // The bitmap's name is the class name followed by names::classPictureSuffix, so code that
    // looks a picture up must join the same two parts. The joined string is a temporary that lives
    // until the whole statement ends, long enough for the call that reads its c_str.
    for (const auto& [className, picture] : classPictures)
        file.Add(NewBitmap((QelIString(className) + names::classPictureSuffix).c_str(), picture));
    // The folders stand for no class, so they have fixed names without the suffix.
    file.Add(NewBitmap(names::closedFolder, picture::closedFolder));
    file.Add(NewBitmap(names::openFolder, picture::openFolder));
}

} // namespace qel::designer::resources
