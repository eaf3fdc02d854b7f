#include "designer/shell/browser/browse_item.hpp"

#include "designer/protocol/names/shell.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/browser/loading.hpp"
#include "foundation/data/data_manager.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

constexpr int derivedLabelColumn = 30;

QelEventType LoadOnDoubleClick(QelWindowObject* item, QelEvent&, QelEventType code)
{
    if (code == L_DOUBLE_CLICK)
        LoadForEditing(static_cast<QelBrowseItem&>(*item));
    return 0;
}

} // namespace

QelBrowseItem::QelBrowseItem(QelBrowser& browser, const QelIChar* name, const QelIChar* storedClass, bool isDirectory,
                             bool holdsEntries)
    : QelTreeItem(nullptr, nullptr, name), browser(browser), directory(isDirectory)
{
    SetStringID(name);
    expandable = directory && holdsEntries;
    userFunction = LoadOnDoubleClick;
    if (!IsEmpty(storedClass)) {
        SetClassName(storedClass);
    } else if (directory) {
        QelTreeItem::SetAutoSort(true);
        SetPictures(names::closedFolder, names::openFolder);
    }
}

StoragePath QelBrowseItem::Path() const
{
    return (Above() ? Above()->Path() : StoragePath()) / View(StringID());
}

QelIString QelBrowseItem::BaseClass() const
{
    return browser.File() ? browser.File()->BaseClassName(storedClass.c_str()) : storedClass;
}

void QelBrowseItem::SetName(const QelIChar* name)
{
    SetStringID(name);
    SetText(name);
}

void QelBrowseItem::SetClassName(const QelIChar* name)
{
    storedClass = View(name);
    const QelIString baseClass = BaseClass();
    derivedLabel = directory && baseClass != storedClass ? '<' + storedClass + '>' : "";
    SetPictures(baseClass + names::classPictureSuffix, baseClass + names::classPictureSuffix);
}

void QelBrowseItem::SetPictures(const QelIString& normal, const QelIString& whileExpanded)
{
    normalBitmap.Reset(dataManager->GetData<QelBitmapData>(normal.c_str()));
    selectedBitmap.Reset(dataManager->GetData<QelBitmapData>(whileExpanded.c_str()));
    LayOutAgain();
}

void QelBrowseItem::ExpectEntries()
{
    if (directory && !expandable) {
        expandable = true;
        LayOutAgain();
    }
}

void QelBrowseItem::LayOutAgain()
{
    if (Shown()) {
        Send(N_SIZE);
        RedisplayRegion();
    }
}

bool QelBrowseItem::SetExpanded(bool value)
{
    if (expandable && value != expanded) {
        const ScopedValue silently(automaticUpdate, false);
        if (value)
            browser.Refill(this);
        else
            Destroy();
    }
    return QelTreeItem::SetExpanded(value);
}

QelEventType QelBrowseItem::Draw(const QelEvent& event, QelEventType code)
{
    QelTreeItem::Draw(event, code);
    if (derivedLabel.empty())
        return code;

    const DrawingPass pass(BeginDraw());
    display->SetAttributes(LogicalPalette(PALETTE_TEXT, STATE_ANY));
    QelRegion label = pass.region;
    const int nameEnd = textRegion.left + display->TextSize(Text()).Width() + display->cellWidth;
    label.left = std::max(label.left + derivedLabelColumn * display->cellWidth, nameEnd);
    display->Text(label, derivedLabel.c_str(), wholeText, HZ_LEFT, VT_CENTER);
    return code;
}

} // namespace qel::designer
