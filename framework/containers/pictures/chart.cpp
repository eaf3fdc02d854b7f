/*
 * Stores and reloads the settings of a chart and paints a placeholder for it. ReadFields and
 * WriteFields are mirror images, each called inside a persistence level that the constructor or
 * Write has opened, after the base class has handled its own part. Draw uses only the first axis
 * colour and the class name; the titles, tick marks and chart type do not affect it.
 */
#include "containers/pictures/chart.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

namespace qel {

// These bits are part of the stored form: a chart with only the y tick marks on is written as
// 0x0002.
const OptionBit<QelChart> QelChart::storedOptions[] = {
    {0x0001, &QelChart::xTickMarks},
    {0x0002, &QelChart::yTickMarks},
};

QelChart::QelChart(int left, int top, int width, int height, QelChartType chartType, int indexMethod)
    : QelWindowObject(left, top, width, height), chartType(chartType), indexMethod(indexMethod)
{
    noncurrent = true;
    osDraw = false;
}

QelChart::QelChart(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelChart>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // After an earlier error nothing is read, and the fields keep the defaults that the class
    // declares for them.
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file);
}

void QelChart::ReadFields(QelFile& file)
{
    // The fields carry no tags, so order and width alone tell them apart. A change here needs the
    // same change in WriteFields, and makes objects stored before it unreadable.
    axisColor = file.NextUInt8();
    axisColor2 = file.NextUInt8();
    chartType = static_cast<QelChartType>(file.NextInt32());
    indexMethod = file.NextInt32();
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    title = file.NextString();
    xAxisLabel = file.NextString();
    yAxisLabel = file.NextString();
}

void QelChart::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File())
        WriteFields(*file);
}

void QelChart::WriteFields(QelFile& file) const
{
    file.WriteUInt8(axisColor);
    file.WriteUInt8(axisColor2);
    file.WriteInt32(chartType);
    file.WriteInt32(indexMethod);
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteString(title);
    file.WriteString(xAxisLabel);
    file.WriteString(yAxisLabel);
}

int QelChart::AxisColor(int* secondColor) const
{
    // The second colour is optional for the caller, so a null pointer just leaves it out.
    if (secondColor)
        *secondColor = axisColor2;
    return axisColor;
}

int QelChart::SetAxisColor(int color, int secondColor)
{
    axisColor2 = static_cast<QelColor>(secondColor);
    // The answer is the colour after the cast to QelColor, which is what AxisColor gives later.
    return axisColor = static_cast<QelColor>(color);
}

const OptionRule* QelChart::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::copyDraggable, false), Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false), Fixed(option::focus, false),         Fixed(option::noncurrent, true),
        Fixed(option::changed, false),       Fixed(option::disabled, false),      Fixed(option::helpContext),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

QelEventType QelChart::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    DrawBackground(pass.region, code);

    display->SetLineStyle(LINE_DOTTED);
    display->SetForeground(axisColor);
    display->Rectangle(pass.region);
    display->SetFont(FONT_DIALOG);
    // The label is className, centred in the box, and not the chart's title.
    display->Text(pass.region, className, wholeText, HZ_CENTER, VT_CENTER);
    return code;
}

} // namespace qel
