// How a message window measures and places its contents, in pixels.

#include "dialogs/message_window.hpp"

#include "dialogs/message_view.hpp"

#include "controls/text/text.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/title.hpp"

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
    const ButtonRows rows = ArrangeButtons(event);

    // A message larger than the screen scrolls, or it would push the buttons out of reach.
    const int beside = 2 * sideMargin * cellWidth + iconRoom.Width();
    const MessageView view = MessageView::Fit(
        text, display->width - beside - frameRoom * cellWidth,
        display->height - (linesAroundText + frameRoom) * cellHeight - rows.ExtraHeight(), MessageLineHeight());
    const int textLeft = sideMargin * cellWidth + iconRoom.Width();
    const QelRegion textRegion = view.Region(textLeft, cellHeight);
    const int titleWidth = std::min(MeasureTitle(), display->width - frameRoom * cellWidth);
    const int width = std::max({beside + textRegion.Width(), buttonRowMargins * cellWidth + rows.Width(), titleWidth});
    const int height = textRegion.Height() + linesAroundText * cellHeight + rows.ExtraHeight();

    if (textObject)
        ShowMessage(view, textLeft, cellHeight);
    const int rowEnd = std::max(iconRoom.Height(), textRegion.Height()) + linesToButtonBottom * cellHeight;
    PlaceButtons(event, rows, width, rowEnd - display->postSpace - 1);

    normalRegion = QelRegion::Sized(0, 0, width, height);
    region = QelRegion::Sized(0, 0, width + frameRoom * cellWidth, height + frameRoom * cellHeight);
    sizeFromClient = true;
    QelWindowManager::Center(this);
    return S_COMPUTE_SIZE;
}

void QelMessageWindow::ShowMessage(const MessageView& view, int left, int top)
{
    view.ShowIn(*textObject, left, top);
    // Without a button to start on, the keys that scroll the text reach it only as the current child.
    if (!Current() && !textObject->Noncurrent())
        SetCurrent(textObject);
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

/// As many buttons go in a row as the screen has room for; the rest go in rows below.
QelMessageWindow::ButtonRows QelMessageWindow::ArrangeButtons(const QelEvent& event) const
{
    ButtonRows rows{.count = ButtonCount(), .buttonWidth = MeasureButtonWidth(), .gap = display->cellWidth};
    if (rows.count == 0)
        return rows;
    firstButton->Send(event);
    rows.buttonHeight = firstButton->OwnArea().Height();
    const int room = display->width - (frameRoom + buttonRowMargins) * display->cellWidth;
    rows.perRow = std::clamp(room / rows.Pitch(), 1, rows.count);
    return rows;
}

void QelMessageWindow::PlaceButtons(const QelEvent& event, const ButtonRows& rows, int windowWidth, int bottom)
{
    int index = 0;
    for (QelWindowObject* button = firstButton; button; button = button->Next(), ++index) {
        const int row = index / rows.perRow;
        const int column = index % rows.perRow;
        const int inRow = std::min(rows.perRow, rows.count - row * rows.perRow);
        const int left = (windowWidth - inRow * rows.Pitch() + rows.gap) / 2 + column * rows.Pitch();
        const int rowBottom = bottom + row * (rows.buttonHeight + rows.gap);
        button->Send(event);
        const int height = button->OwnArea().Height();
        button->SetRegion(QelRegion::Sized(left, rowBottom - height + 1, rows.buttonWidth, height));
    }
}

} // namespace qel
