// How a message window measures and places its contents, in pixels.

#include "dialogs/message_window.hpp"

#include "controls/text/text.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/title.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {
namespace {

/// What the text field needs beyond its text, each way.
constexpr int textPadding = 10;

// In cells
constexpr int sideMargin = 2;
constexpr int iconGap = 2;
constexpr int buttonRowMargins = 3;
constexpr int buttonPadding = 2;
constexpr int narrowestButton = 10;
constexpr int linesToButtonBottom = 3; ///< beside the text's own
constexpr int linesAroundText = 4;
constexpr int frameRoom = 2;
/// The title's indent, beside its system button and close button; in cell heights.
constexpr int titleButtonRoom = 3;

/// Takes the first line off the text. A line ends at CR, at LF or at the two in that order; the last one leaves none.
QelIStringView TakeLine(std::optional<QelIStringView>& text)
{
    const QelIStringView whole = *text;
    const std::size_t end = whole.find_first_of("\r\n");
    if (end == QelIStringView::npos)
        text.reset();
    else
        text = whole.substr(end + (whole.substr(end).starts_with("\r\n") ? 2 : 1));
    return whole.substr(0, end);
}

/// The room that a text field needs for the text, in the display's present font.
QelRegion MeasureLines(const QelDisplay& display, QelIStringView text)
{
    const int lineHeight = display.TextSize(" ").Height();
    int width = 0;
    int lines = 0;
    for (std::optional<QelIStringView> rest = text; rest; ++lines) {
        const QelIStringView line = TakeLine(rest);
        width = std::max(width, display.TextSize(line.data(), static_cast<int>(line.size())).Width());
    }
    // The padding takes up the space between a few lines, but not between many.
    const int spare = std::max(textPadding, lines * QelText::lineSpacing);
    return QelRegion::Sized(0, 0, width + textPadding, lines * lineHeight + spare);
}

/// How much of the message the screen shows: the size of the text's client area, and the scroll bars that reach the
/// rest. What does not fit is shown in whole lines.
struct MessageView {
    int width;
    int height;
    bool across;
    bool down;

    QelRegion Region(int left, int top) const
    {
        const int bar = QelScrollBar::thickness;
        return QelRegion::Sized(left, top, width + (down ? bar : 0), height + (across ? bar : 0));
    }
};

MessageView FitMessage(const QelRegion& text, int roomWidth, int roomHeight, int lineHeight)
{
    const int bar = QelScrollBar::thickness;
    const bool tall = text.Height() > roomHeight;
    const bool across = text.Width() > roomWidth - (tall ? bar : 0);
    const bool down = tall || text.Height() > roomHeight - (across ? bar : 0);
    const int shownHeight = roomHeight - (across ? bar : 0);
    return {
        across ? roomWidth - (down ? bar : 0) : text.Width(),
        down ? std::max(shownHeight / lineHeight, 1) * lineHeight : text.Height(),
        across,
        down,
    };
}

void ShowScrollBar(QelText& text, QelScrollType type, bool wanted)
{
    QelScrollBar* bar = QelScrollBar::Of(text, type == QEL_VERTICAL_SCROLL ? Axis::Vertical : Axis::Horizontal);
    if (wanted && !bar) {
        text.Add(new QelScrollBar(type));
    } else if (!wanted && bar) {
        text.Subtract(bar);
        DeleteElement(bar);
    }
}

} // namespace

QelEventType QelMessageWindow::ComputeSize(const QelEvent& event)
{
    // Once placed, it stays where the user drags it.
    if (Shown() && displayedRegion != neverPlaced)
        return S_COMPUTE_SIZE;

    const int cellWidth = display->cellWidth;
    const int cellHeight = display->cellHeight;
    const QelRegion iconRoom = MeasureIcon(event);
    const QelRegion text = MeasureMessage();
    const int buttonWidth = MeasureButtonWidth();
    const int rowWidth = ButtonCount() * (cellWidth + buttonWidth);

    // A message larger than the screen scrolls, or it would push the buttons out of reach.
    const int beside = 2 * sideMargin * cellWidth + iconRoom.Width();
    const MessageView view =
        FitMessage(text, display->width - beside - frameRoom * cellWidth,
                   display->height - (linesAroundText + frameRoom) * cellHeight, MessageLineHeight());
    const QelRegion textRegion = view.Region(sideMargin * cellWidth + iconRoom.Width(), cellHeight);
    const int titleWidth = std::min(MeasureTitle(), display->width - frameRoom * cellWidth);
    const int width = std::max({beside + textRegion.Width(), buttonRowMargins * cellWidth + rowWidth, titleWidth});
    const int height = textRegion.Height() + linesAroundText * cellHeight;

    if (textObject) {
        textObject->SetRegion(textRegion);
        ShowScrollBar(*textObject, QEL_VERTICAL_SCROLL, view.down);
        ShowScrollBar(*textObject, QEL_HORIZONTAL_SCROLL, view.across);
        // The keys that move through the text reach it only if it can take the focus.
        textObject->SetNoncurrent(!view.down && !view.across);
    }
    const int rowEnd = std::max(iconRoom.Height(), textRegion.Height()) + linesToButtonBottom * cellHeight;
    PlaceButtons(event, (width - rowWidth + cellWidth) / 2, buttonWidth, rowEnd - display->postSpace - 1);

    normalRegion = QelRegion::Sized(0, 0, width, height);
    region = QelRegion::Sized(0, 0, width + frameRoom * cellWidth, height + frameRoom * cellHeight);
    sizeFromClient = true;
    QelWindowManager::Center(this);
    return S_COMPUTE_SIZE;
}

int QelMessageWindow::MeasureTitle() const
{
    const QelIChar* text = title ? title->Text() : nullptr;
    if (!text)
        return 0;
    display->SetAttributes(title->LogicalPalette(PALETTE_TEXT, PaletteState()));
    return display->TextSize(text).Width() + display->cellWidth + titleButtonRoom * display->cellHeight;
}

QelRegion QelMessageWindow::MeasureMessage() const
{
    if (!textObject)
        return QelRegion::Sized(0, 0, textPadding, textPadding);
    display->SetAttributes(textObject->LogicalPalette(PALETTE_TEXT, PaletteState()));
    return MeasureLines(*display, View(Message()));
}

QelRegion QelMessageWindow::MeasureIcon(const QelEvent& event)
{
    if (!iconObject)
        return QelRegion::Sized(0, 0, 0, 0);
    iconObject->Send(event);
    const QelRegion area = iconObject->OwnArea();
    return QelRegion::Sized(0, 0, area.Width() + iconGap * display->cellWidth, area.Height());
}

int QelMessageWindow::MessageLineHeight() const
{
    if (textObject)
        display->SetAttributes(textObject->LogicalPalette(PALETTE_TEXT, PaletteState()));
    return display->TextSize(" ").Height() + QelText::lineSpacing;
}

int QelMessageWindow::MeasureButtonWidth() const
{
    int width = narrowestButton * display->cellWidth;
    if (firstButton)
        display->SetFont(firstButton->LogicalPalette(PALETTE_TEXT, STATE_ANY).font);
    for (QelWindowObject* button = firstButton; button; button = button->Next())
        width = std::max(width, display->TextSize(button->Text()).Width() + buttonPadding * display->cellWidth);
    return width;
}

int QelMessageWindow::ButtonCount() const
{
    return firstButton ? Count() - firstButton->ListIndex() : 0;
}

void QelMessageWindow::PlaceButtons(const QelEvent& event, int left, int width, int bottom)
{
    for (QelWindowObject* button = firstButton; button; button = button->Next()) {
        button->Send(event);
        const int height = button->OwnArea().Height();
        button->SetRegion(QelRegion::Sized(left, bottom - height + 1, width, height));
        left += display->cellWidth + width;
    }
}

} // namespace qel
