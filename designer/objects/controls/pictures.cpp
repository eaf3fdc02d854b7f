// The chart, the icon and the image.

#include "designer/objects/controls/pictures.hpp"

#include "containers/pictures/chart.hpp"
#include "containers/pictures/image.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/design.hpp"
#include "dialogs/file_dialog.hpp"
#include "foundation/files/paths.hpp"
#include "windows/button/icon.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

// --- The chart

constexpr PropertyPage chartPage{740, "Chart"};

/// Not drawn by the chart itself, which leaves that to a derived class.
constexpr int naturalIndex = 2001;
constexpr int integerIndex = 2002;

constexpr PropertyChoice chartTypeChoices[] = {
    {"2D Pie", QEL_CHART_PIE},     {"2D Bar", QEL_CHART_BAR},       {"2D Column", QEL_CHART_COLUMN},
    {"2D Stack", QEL_CHART_STACK}, {"2D Points", QEL_CHART_POINTS}, {"2D Line", QEL_CHART_LINE},
    {"2D Area", QEL_CHART_AREA},
};
constexpr PropertyChoice indexMethodChoices[] = {{"Natural", naturalIndex}, {"Integer", integerIndex}};

int GetAxisColor(QelChart& chart)
{
    return SignedByte(chart.AxisColor());
}

void SetAxisColor(QelChart& chart, int color)
{
    if (color != GetAxisColor(chart))
        chart.SetAxisColor(color & 0xFF, COLOR_UNSET);
}

constexpr QelPropertyDescriptor chartPropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::helpContext),
    Removed(property::disabled),
    Removed(property::noncurrent),

    Choice<&QelChart::ChartType, &QelChart::SetChartType>(property::chartType, chartPage, "Type", chartTypeChoices,
                                                          "Presentation type for chart data"),
    Choice<GetAxisColor, SetAxisColor>(property::axisColor, chartPage, "Axis Color", colorChoices,
                                       "Color to use for both axis (colorTable[] index)"),
    Choice<&QelChart::IndexMethod, &QelChart::SetIndexMethod>(property::indexMethod, chartPage, "Index Method",
                                                              indexMethodChoices, "Type of index for both axis"),
    Text<&QelChart::Title, &QelChart::SetTitle>(property::chartTitle, chartPage, "Title", "Main title text"),
    Text<&QelChart::XAxisLabel, &QelChart::SetXAxisLabel>(property::xAxisLabel, chartPage, "X-Axis Label",
                                                          "X axis label"),
    Flag<&QelChart::XTickMarks, &QelChart::SetXTickMarks>(property::xTickMarks, chartPage, "X-Axis Tick Marks",
                                                          "Show tick marks on X axis"),
    Text<&QelChart::YAxisLabel, &QelChart::SetYAxisLabel>(property::yAxisLabel, chartPage, "Y-Axis Label",
                                                          "Y axis label"),
    Flag<&QelChart::YTickMarks, &QelChart::SetYTickMarks>(property::yTickMarks, chartPage, "Y-Axis Tick Marks",
                                                          "Show tick marks on Y axis"),
};

struct ChartDesign {
    using Base = QelChart;
    static constexpr DesignRules rules{.withholdsKeys = true};
    static QelPropertyList Properties() { return {WindowObjectProperties(), chartPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4, QEL_CHART_POINTS, naturalIndex);
    }
};

// --- The icon

constexpr PropertyPage iconPage{250, "Icon"};

const QelIChar* GetIconName(QelIcon& icon)
{
    return NameOf(icon.IconData());
}

void SetIconName(QelIcon& icon, const QelIChar* name)
{
    if (View(name) != View(GetIconName(icon)))
        icon.SetIconData(StoredData<QelIconData>(name));
}

/// A copy shares the pictures of its source.
void SharePictures(QelWindowObject& copy, const QelWindowObject& source)
{
    ShareBitmap<QelIcon>(copy, source);
    static_cast<QelIcon&>(copy).SetIconData(static_cast<const QelIcon&>(source).IconData());
}

constexpr QelPropertyDescriptor iconPropertyTable[] = {
    Removed(property::allowToggling),
    Removed(property::autoRepeat),
    Removed(property::buttonBitmap),
    Removed(property::buttonType),
    Removed(property::allowDefault),
    Removed(property::depth),
    Removed(property::hotKeyChar),
    Removed(property::hotKeyIndex),
    Removed(property::regionType),

    Row(property::text, iconPage, "Text", "Icon text"),
    Name<GetIconName, SetIconName>(property::iconBitmap, iconPage, "Bitmap name", OfferStored<QelIconData>,
                                   "StringID of QelIconData image"),
};

struct IconDesign {
    using Base = QelIcon;
    static constexpr DesignRules rules{.afterCopy = SharePictures};
    static QelPropertyList Properties() { return {WindowObjectProperties(), ButtonProperties(), iconPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, new QelStringData("icon"));
    }
};

// --- The image

constexpr PropertyPage imagePage{540, "Image"};

void ChoosePath(const PropertyExchange& exchange)
{
    QelFileDialog dialog(5, 5);
    QelWindowManager::Center(&dialog);
    dialog.SetFilter("*.*");
    if (dialog.Run(QEL_FILE_OPEN) != S_DLG_OK)
        return;

    // The image finds its file by itself, whatever the extension.
    const QelIString path = dialog.FullPath();
    if (SheetView* sheet = SheetShowing(exchange.object); sheet && !path.empty())
        sheet->SetPropertyValue(exchange.id, {ChangeExtension(path.c_str(), nullptr).c_str(), 0});
}

/// An image is either scaled or tiled; the sheet turns the other off as soon as one is turned on.
template <PropertyID other>
void TurnOff(const PropertyExchange& exchange)
{
    SheetView* sheet = SheetShowing(exchange.object);
    const QelPropertyValue* now = sheet ? sheet->PropertyValue(exchange.id) : nullptr;
    if (now && now->value != 0)
        sheet->SetPropertyValue(other, {flagChoices[0].name, 0});
}

constexpr QelPropertyDescriptor imagePropertyTable[] = {
    Removed(property::acceptDrop),
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::supportObject),
    Removed(property::noncurrent),

    Flag<&QelImage::AutoSize, &QelImage::SetAutoSize>(property::imageAutoSize, imagePage, "Auto size",
                                                      "Adjust region size to exactly encompass image"),
    Text<&QelImage::PathName, &QelImage::SetPathName>(property::imagePath, imagePage, "Path",
                                                      "Full path and filename of image (non portable)")
        .EditedAs(FieldKind::Button)
        .OnEdit(ChoosePath),
    Number<&QelImage::PathID, &QelImage::SetPathID>(property::imagePathID, imagePage, "PathID",
                                                    "Full path and filename of image (non portable)"),
    Flag<&QelImage::Scaled, &QelImage::SetScaled>(property::imageScaled, imagePage, "Scaled",
                                                  "Scale image to specified region")
        .OnChanged(TurnOff<property::imageTiled>),
    Flag<&QelImage::Tiled, &QelImage::SetTiled>(property::imageTiled, imagePage, "Tiled",
                                                "Replicate image (tile) to fill region")
        .OnChanged(TurnOff<property::imageScaled>),
    Flag<&QelImage::Wallpaper, &QelImage::SetWallpaper>(property::imageWallpaper, imagePage, "Wallpaper",
                                                        "Use image as window background"),
};

struct ImageDesign {
    using Base = QelImage;
    static constexpr DesignRules rules{};
    static QelPropertyList Properties() { return {WindowObjectProperties(), imagePropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4);
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerChart = Design<ChartDesign>::New<>;
constinit const QelObjectConstructor NewDesignerIcon = Design<IconDesign>::New<>;
constinit const QelObjectConstructor NewDesignerImage = Design<ImageDesign>::New<>;

} // namespace qel::designer
