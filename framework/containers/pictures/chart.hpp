/*
 * Declares the data of a chart and the access to it, for derived classes that do the drawing. The
 * setters change the fields directly and send no event, so a caller who wants a shown chart to
 * follow has to ask for the repaint. The tick marks, colours, texts and type declared here are
 * also what the object stores.
 */
#pragma once

#include "windows/core/window_object.hpp"

namespace qel {

// The values are written to stored objects as 32-bit integers, so an existing one must keep its
// number.
enum QelChartType : std::int32_t {
    QEL_CHART_PIE = 2110,
    QEL_CHART_BAR = 3110,
    QEL_CHART_COLUMN = 3210,
    QEL_CHART_STACK = 3310,
    QEL_CHART_POINTS = 3410,
    QEL_CHART_LINE = 3510,
    QEL_CHART_AREA = 3610,
};

/// Keeps and stores the description of a chart. All that it draws is a labelled box: a derived class draws the chart.
class QelChart : public QelWindowObject {
    QEL_STORED_CLASS(QelChart, QelWindowObject, ID_CHART)

    QelChart(int left, int top, int width, int height, QelChartType chartType, int indexMethod);
    // Memberwise copying is enough, since the class adds only plain values and OwnedText members.
    QelChart(const QelChart& other) = default;
    QelChart(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const OptionRule* RuleFor(const Option& option) const override;

    int AxisColor(int* secondColor = nullptr) const;
    QelChartType ChartType() const { return chartType; }
    /// The kind of index on both axes, a value of the application's own.
    int IndexMethod() const { return indexMethod; }
    bool XTickMarks() const { return xTickMarks; }
    bool YTickMarks() const { return yTickMarks; }
    const QelIChar* Title() const { return title; }
    const QelIChar* XAxisLabel() const { return xAxisLabel; }
    const QelIChar* YAxisLabel() const { return yAxisLabel; }

    // Leaving out the second colour does not keep the old one but sets it to BLACK.
    virtual int SetAxisColor(int color, int secondColor = BLACK);
    virtual QelChartType SetChartType(QelChartType type) { return chartType = type; }
    virtual int SetIndexMethod(int method) { return indexMethod = method; }
    virtual bool SetXTickMarks(bool on) { return xTickMarks = on; }
    virtual bool SetYTickMarks(bool on) { return yTickMarks = on; }
    virtual const QelIChar* SetTitle(const QelIChar* text) { return title = text; }
    virtual const QelIChar* SetXAxisLabel(const QelIChar* text) { return xAxisLabel = text; }
    virtual const QelIChar* SetYAxisLabel(const QelIChar* text) { return yAxisLabel = text; }

protected:
    // The initial values also serve the reading constructor, which sets none of these fields
    // itself before ReadFields runs.
    QelColor axisColor = BLACK;
    QelColor axisColor2 = BLACK;
    QelChartType chartType = QEL_CHART_POINTS;
    int indexMethod = 0;
    bool xTickMarks = true;
    bool yTickMarks = true;
    OwnedText title;
    OwnedText xAxisLabel;
    OwnedText yAxisLabel;

private:
    static const OptionBit<QelChart> storedOptions[2];

    // The two have to treat the same fields in the same order.
    void ReadFields(QelFile& file);
    void WriteFields(QelFile& file) const;
};

} // namespace qel
