/*
 * Makes a data object editable in the designer, through a table of property rows and answers to
 * the designer's events. `DesignEvent` passes property codes to the class's own property list and
 * answers the rest itself. The end of an apply and an undo both go through `CountChange`, which
 * sends a mark to the data object and then to the main window; the count moves only when the
 * object hands that mark back to `DesignEvent`.
 */
#include "designer/protocol/data_support.hpp"

#include "designer/protocol/host.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/protocol/requests.hpp"
#include "platform/devices/beep.hpp"
#include "windows/core/window_object.hpp"

namespace qel::designer {
namespace {

// A refused name leaves the data with the one it had, and the beep is the only sign of it given
// here.
void Rename(QelData& data, const QelIChar* name)
{
    if (IsValidName(View(name)))
        data.SetStringID(name);
    else
        Beep();
}

constexpr QelPropertyDescriptor dataPropertyTable[] = {
    Text<&QelData::StringID, Rename>(property::dataStringID, dataPage, "StringID", "String identifier for this data")
        .OnChoices(EditAsVariableName),
    Flag<&QelData::Destroyable, &QelData::SetDestroyable>(property::dataDestroyable, dataPage, "Destroyable",
                                                          "Data may be destroyed by library when appropriate"),
};

} // namespace

PropertyTable DataProperties()
{
    return dataPropertyTable;
}

void DesignerDataSupport::Select()
{
    SheetView* sheet = designerHost ? designerHost->Sheet() : nullptr;
    // `MayChangeObject` is asked last, so the user is not troubled when the sheet shows this
    // object already.
    if (!sheet || sheet->ShownObject() == &data || !sheet->MayChangeObject())
        return;

    // The object that was current may still want to read the sheet, or be deleted, as it is let go.
    designerHost->SetCurrentData(&data);
    sheet->SetProperties(Properties());
    sheet->ShowData(&data);
}

QelEventType DesignerDataSupport::DesignEvent(const QelEvent& event)
{
    if (IsPropertyCode(event.type))
        return Properties().ExchangeProperty(data, event);

    switch (event.type) {
    case D_SELECT: Select(); break;
    case D_CHECK_DESIGN_OBJECT: return 0;
    case D_GET_DIRECTORY: *ArgumentOf<StoragePath>(event) = Directory(); break;
    case D_GET_PATH: *ArgumentOf<StoragePath>(event) = Directory() / View(data.StringID()); break;

    case D_APPLY_END: return EndApply(event.type);
    case D_UNDO_CHANGES: return CountChange(event.type, D_UNMARK_CHANGED);
    case D_MARK_CHANGED: ++changeCount; break;
    case D_UNMARK_CHANGED: --changeCount; break;
    // Two applies and one undo leave 1, which is changed; a second undo leaves 0. A count set to 0
    // after an apply goes to -1 on undo, which is changed too.
    case D_CHECK_UNCHANGED: return changeCount == 0 ? event.type : 0;
    case D_GET_CHANGE_COUNT: *ArgumentOf<int>(event) = changeCount; break;
    case D_SET_CHANGE_COUNT: changeCount = *ArgumentOf<int>(event); break;
    default: break;
    }
    return event.type;
}

/// The rows show what the data has taken, which need not be what they held.
QelEventType DesignerDataSupport::EndApply(QelEventType code)
{
    if (SheetView* sheet = SheetShowing(data))
        sheet->ShowData(&data);
    return CountChange(code, D_MARK_CHANGED);
}

QelEventType DesignerDataSupport::CountChange(QelEventType code, QelEventType mark)
{
    data.Event(QelEvent(mark));
    if (designerHost)
        designerHost->MainWindow().Send(mark);
    return code;
}

} // namespace qel::designer
