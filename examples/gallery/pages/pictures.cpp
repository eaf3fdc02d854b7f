// A picture from a file in its three forms, progress bars that follow a slider, and a chart's box.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

/// The file lies beside the program.
QelImage* AddBoat(QelWindow& page, int left, const char* caption)
{
    auto* image = new QelImage(left, 1, 12, 3, "gallery_boat");
    image->SetBordered(true);
    page.Add(new QelPrompt(left, 0, 12, caption));
    page.Add(image);
    return image;
}

QelProgressBar* AddBar(QelWindow& page, int top, QelScrollData* data, QelProgressBarStyle style)
{
    auto* bar = new QelProgressBar(2, top, 40, 1, data);
    bar->SetBarStyle(style);
    page.Add(bar);
    return bar;
}

/// The bars share one data object, so setting it moves them all.
QelEventType FollowSlider(QelWindowObject* slider, QelEvent& event, QelEventType code)
{
    if (code == L_SELECT)
        static_cast<QelScrollData*>(slider->userObject)->SetCurrent(event.scroll.current);
    return 0;
}

void AddProgressBars(QelWindow& page)
{
    auto* progress = new QelScrollData(0, 200, 130, 5, 20);
    AddBar(page, 5, progress, QEL_PROGRESS_INDENTED)->SetTextStyle(QEL_PROGRESS_PERCENT);
    AddBar(page, 6, progress, QEL_PROGRESS_RAISED)->SetTextColor(GREEN);
    AddBar(page, 7, progress, QEL_PROGRESS_FLAT)->SetBordered(true);

    auto* slider = new QelScrollBar(2, 8, 40, 1, new QelScrollData(*progress), QEL_HORIZONTAL_SLIDER);
    slider->userObject = progress;
    slider->SetUserFunction(FollowSlider);
    page.Add(slider);

    auto* column = new QelProgressBar(47, 5, 6, 4, progress);
    column->SetVertical(true);
    column->SetTextStyle(QEL_PROGRESS_PERCENT);
    column->SetTextColor(RED);
    page.Add(column);
}

} // namespace

QelWindow* PicturesPage()
{
    auto* page = new QelWindow(0, 0, 58, 10);
    page->AddStandardFrame("Pictures");

    AddBoat(*page, 2, "Own size")->SetAutoSize(true);
    AddBoat(*page, 16, "Scaled")->SetScaled(true);
    AddBoat(*page, 30, "Tiled")->SetTiled(true);
    page->Add(new QelPrompt(44, 0, 12, "Chart"));
    page->Add(new QelChart(44, 1, 12, 3, QEL_CHART_LINE, 0));
    AddProgressBars(*page);
    return page;
}

} // namespace gallery
