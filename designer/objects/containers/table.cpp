// The table, its records and its headers. In the designer a table shows one row, on which the user lays out the
// fields; the template that the application's rows are made from follows that row.

#include "containers/table/table.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/containers/parts.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/switched_parts.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

// Lets the user design a table on a single live row. Presses on the table and objects added to it
// pass through TableEvent to that row; RecordEvent and HeaderEvent then select the entry under the
// pointer, or place a new one and put the table back into its window so that it lays itself out
// again. Row and template are matched by StringID when a field is taken off, and the whole row is
// duplicated into the template when the table is written, deinitialized or copied. While the row
// is shown, lastRecord is 0 and savedLastRecord holds the stored number, so Initialize and
// Deinitialize have to alternate. In test mode the table runs with the stored number instead.
constexpr PropertyPage tablePage{430, "Table"};
constexpr PropertyPage headerPage{440, "Table Header"};

// clang-format off
constexpr QelClassID headerEntryClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_TEXT, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_PROMPT, ID_ICON, ID_IMAGE, ID_WINDOW_OBJECT, ID_GEOMETRY_MANAGER,
};
constexpr QelClassID fieldClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_TEXT, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_SCROLL_BAR, ID_COMBO_BOX, ID_SPIN_CONTROL, ID_HZ_LIST, ID_VT_LIST, ID_PROMPT, ID_GROUP, ID_ICON, ID_NOTEBOOK,
    ID_PROGRESS_BAR, ID_IMAGE, ID_WINDOW_OBJECT,
};
// clang-format on

constexpr PropertyChoice headerTypeChoices[] = {
    {"Corner", QEL_CORNER_HEADER}, {"Column", QEL_COLUMN_HEADER}, {"Row", QEL_ROW_HEADER}};

std::optional<QelEventType> TableEvent(QelWindowObject& object, const QelEvent& event, QelEventType code);
std::optional<QelEventType> HeaderEvent(QelWindowObject& object, const QelEvent& event, QelEventType code);
std::optional<QelEventType> RecordEvent(QelWindowObject& object, const QelEvent& event, QelEventType code);

/// The width of an object, in another object's unit.
int WidthIn(const QelWindowObject& object, QelCoordinateType type)
{
    return qel::ConvertRegion(object.Region(), type).Width();
}

/// Gives the object a place that begins right of `reference`, or at the left edge without one.
void PlaceAfter(QelWindowObject& object, const QelWindowObject* reference, QelCoordinateType type)
{
    const int width = WidthIn(object, type);
    QelRegion place = qel::ConvertRegion(object.Region(), type);
    // Edges are inclusive, hence the 1 added here and taken off below. With a reference that ends
    // at 9 and an object 20 wide, the place runs from 10 to 29. Top and bottom are only converted,
    // not moved.
    place.left = reference ? qel::ConvertRegion(reference->Region(), type).right + 1 : 0;
    place.right = place.left + width - 1;
    object.SetRegion(place);
}

/// Whether the event is a press that selects rather than works, as every press does outside test mode.
bool PressesInDesign(QelWindowObject& object, const QelEvent& event)
{
    // The raw event is mapped to its logical code first, because the pointer handlers call this
    // before any code has been worked out.
    const QelEventType code = object.MapEvent(event);
    return !InTestMode() && (code == L_BEGIN_SELECT || code == L_BEGIN_RIGHT_SELECT);
}

// --- The header

struct HeaderDesign {
    using Base = QelTableHeader;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<headerEntryClasses>, .ownEvent = HeaderEvent};
    static QelPropertyList Properties();

    /// A row header, when the user places one.
    template <class Class>
    static Class* Make()
    {
        return new Class(5, 15, QEL_ROW_HEADER);
    }
};

/// A header is named after the part of the table that it is.
class DesignerTableHeader : public Design<HeaderDesign, DesignerTableHeader> {
    using Inherited = Design<HeaderDesign, DesignerTableHeader>;

public:
    using Inherited::Inherited;

    /// A press selects the header or one of its entries, instead of choosing a row.
    QelEventType PointerEvent(const QelEvent& event) override
    {
        return PressesInDesign(*this, event) ? QelWindowObject::PointerEvent(event) : Inherited::PointerEvent(event);
    }

    /// The field that a row header repeats for each row becomes a copy of this one.
    void RepeatField(const QelWindowObject& field)
    {
        // The header's child, which the user edits, and the field repeated for the rows stay two
        // separate objects. The copy gets this header as its parent explicitly, because it is not
        // added as a child.
        QelWindowObject* copy = field.Duplicate();
        ReplaceVirtualField(copy);
        copy->SetParent(this);
    }
};

void NameByType(QelTableHeader& header)
{
    // The type serves as the index, so the names have to stand in the order of the header type
    // values. A type above QEL_ROW_HEADER takes the first name.
    constexpr const QelIChar* names[] = {"QelCornerHeader", "QelColumnHeader", "QelRowHeader"};
    const int type = header.HeaderType();
    header.SetStringID((QelIString(names[type <= QEL_ROW_HEADER ? type : 0]) + UniqueObjectName()).c_str());
}

QelWindowObject* NewHeader(QelNumberID number)
{
    // Any number other than the column's or the row's yields a corner header. The caller has to
    // add the header to a table, as nothing here keeps it.
    auto* header = number == QEL_NUMID_COLUMN_HEADER ? new DesignerTableHeader(20, 1, QEL_COLUMN_HEADER)
                   : number == QEL_NUMID_ROW_HEADER  ? new DesignerTableHeader(5, 1, QEL_ROW_HEADER)
                                                     : new DesignerTableHeader(5, 1, QEL_CORNER_HEADER);
    NameByType(*header);
    return header;
}

// Each description names the part itself, the header on the other side and the corner between
// them, together with the function that makes a missing one. Both are template arguments by
// reference in SwitchHeader, so they must stay objects with static storage.
constexpr CorneredPart columnHeader{QEL_NUMID_COLUMN_HEADER, QEL_NUMID_ROW_HEADER, QEL_NUMID_CORNER_HEADER, NewHeader,
                                    true};
constexpr CorneredPart rowHeader{QEL_NUMID_ROW_HEADER, QEL_NUMID_COLUMN_HEADER, QEL_NUMID_CORNER_HEADER, NewHeader};

constexpr QelPropertyDescriptor headerPropertyTable[] = {
    Choice<&QelTableHeader::HeaderType, &QelTableHeader::SetHeaderType>(
        property::headerType, headerPage, "Header type", headerTypeChoices, "Header type (not modifiable)")
        .EditedAs(FieldKind::Removed),
};

QelPropertyList HeaderDesign::Properties()
{
    return InnerWindowProperties(headerPropertyTable, {property::acceptDrop, property::text, property::regionType,
                                                       property::bordered, property::disabled, property::noncurrent});
}

// --- The record

struct RecordDesign {
    using Base = QelTableRecord;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<fieldClasses>, .ownEvent = RecordEvent};
    static QelPropertyList Properties();

    template <class Class>
    static Class* Make()
    {
        return new Class(30, 1);
    }
};

/// A field taken off the table's row goes from its template as well.
class DesignerTableRecord : public Design<RecordDesign, DesignerTableRecord> {
    using Inherited = Design<RecordDesign, DesignerTableRecord>;

public:
    using Inherited::Inherited;

    /// A press selects the record or one of its fields, instead of editing that.
    QelEventType PointerEvent(const QelEvent& event) override
    {
        return PressesInDesign(*this, event) ? QelWindowObject::PointerEvent(event) : Inherited::PointerEvent(event);
    }

    QelWindowObject* Subtract(QelWindowObject* field) override
    {
        // The name is taken before the field leaves, since the twin is looked up by it afterwards
        // and the field may no longer be touched then. A field without a name leaves the template
        // as it is.
        const OwnedText name = field ? field->StringID() : nullptr;
        QelWindowObject* answer = Inherited::Subtract(field);
        QelTable* table = Table();
        QelTableRecord* templateRecord = table ? table->RecordTemplate() : nullptr;
        // The template may be a DesignerTableRecord too, so taking the twin off it comes back into
        // this method. There the template is this very record, and the test ends the recursion.
        if (templateRecord && templateRecord != this && name) {
            if (QelWindowObject* twin = templateRecord->GetObject(name.Get())) {
                templateRecord->Subtract(twin);
                // The twin belongs to nobody once the template has given it up, so it is deleted
                // here. The field itself goes back to the caller through the answer.
                DeleteElement(twin);
            }
        }
        return answer;
    }
};

constexpr QelPropertyDescriptor recordPropertyTable[] = {
    Row(property::userFunction, generalPage, "User function", "Name of EXTERN referenced global function"),
};

QelPropertyList RecordDesign::Properties()
{
    QelPropertyList properties = InnerWindowProperties(
        recordPropertyTable,
        {property::acceptDrop, property::text, property::bordered, property::disabled, property::noncurrent}, {},
        {property::userFunction});
    // A record's area is not edited on its own sheet; its height is set by the record height row
    // of the table.
    properties.Merge(RemovedRows(regionRows));
    return properties;
}

// --- The table

int GetRecordHeight(QelTable& table)
{
    // The height is read from the template and not from the row on show, so the table must have a
    // template. The region is a copy, and converting it leaves the template's own unit alone.
    QelRegion place = table.RecordTemplate()->Region();
    table.ConvertRegion(place, QEL_CELL);
    return place.Height();
}

void SetRecordHeight(QelTable& table, int height)
{
    // An unchanged value is not written back, so applying the sheet does not turn a height held in
    // a finer unit into whole cells. A height of 0 or less becomes 1.
    if (height != GetRecordHeight(table))
        table.SetRecordHeight(std::clamp(height, 1, maxCoordinate), QEL_CELL);
}

// The part is a template parameter so that each switch is a plain function of a table and a flag,
// the form in which the property table takes its setters. It serves the scroll bars as well as the
// headers.
template <const CorneredPart& part>
void SwitchHeader(QelTable& table, bool on)
{
    SwitchPart(table, part, on);
}

struct TableDesign {
    using Base = QelTable;
    static constexpr DesignRules rules{.staysInTestMode = true, .ownEvent = TableEvent};
    static QelPropertyList Properties();

    /// With a corner, a column and a row header, as the tool makes it.
    template <class Class>
    static Class* Make()
    {
        // The table starts with no room for headers and gets them as objects below. They are added
        // directly, because an S_ADD_OBJECT event would be passed on to the row.
        auto* table = new Class(0, 0, 25, 4, 0, 0);
        for (const QelNumberID number : {QEL_NUMID_CORNER_HEADER, QEL_NUMID_COLUMN_HEADER, QEL_NUMID_ROW_HEADER}) {
            QelWindowObject* header = NewHeader(number);
            QelRegion place = header->Region();
            // With inclusive edges this makes each header 5 wide, which also cuts the column
            // header down from the 20 that NewHeader gives it.
            place.right = place.left + 4;
            header->SetRegion(place);
            table->Add(header);
        }
        return table;
    }
};

/// Shows one row while it is designed, and keeps the number of records that it is stored with.
class DesignerTable : public Design<TableDesign, DesignerTable> {
    using Inherited = Design<TableDesign, DesignerTable>;

public:
    DesignerTable(int left, int top, int width, int height, int rowHeaderWidth, int columnHeaderHeight)
        : Inherited(left, top, width, height, rowHeaderWidth, columnHeaderHeight, 1), savedLastRecord(lastRecord)
    {
        // The base class has made a plain template by now, and savedLastRecord has been filled
        // from the count it set up.
        if (!InTestMode())
            UseDesignTemplate();
    }

    /// The source's template may lack what has been applied to its row since it was shown.
    DesignerTable(const DesignerTable& other) : Inherited(other), savedLastRecord(other.savedLastRecord)
    {
        // A source that is on show has a lastRecord of 0, so the copy takes the stored number
        // instead. Without a row in the source, the template copied by the base class stays.
        lastRecord = savedLastRecord;
        if (const QelTableRecord* row = other.Rows().begin() != other.Rows().end() ? *other.Rows().begin() : nullptr)
            ReplaceTemplate(static_cast<QelTableRecord*>(row->Duplicate()));
    }

    DesignerTable(const QelIChar* name, QelObjectPersistence& persistence)
        : Inherited(name, persistence), savedLastRecord(lastRecord)
    {}

    // A table in the designer has no records to load or store.
    int LoadRecord(QelTableRecord*, QelWindowObject*) override { return 0; }
    int StoreRecord(QelTableRecord*, QelWindowObject*) override { return 0; }

    void Write(QelObjectPersistence& persistence) override
    {
        // The stored number stands in only while the table is written. With 9 stored and 0 in use,
        // 9 goes to the file and 0 is back afterwards. The row has to reach the template before
        // the base class writes, or the latest layout would be missing.
        const ScopedValue count(lastRecord, savedLastRecord);
        TakeTemplateFromRow();
        Inherited::Write(persistence);
    }

    /// What the user has laid out on the row becomes the template.
    void TakeTemplateFromRow()
    {
        if (QelTableRecord* row = FirstRow())
            ReplaceTemplate(static_cast<QelTableRecord*>(row->Duplicate()));
    }

    // Null while the table has no row, as before it is initialized; callers test for that.
    QelTableRecord* FirstRow() const { return ClassCast<QelTableRecord>(First()); }

    QelEventType Initialize(const QelEvent& event)
    {
        if (InTestMode()) {
            lastRecord = savedLastRecord;
        } else {
            // The number is saved before it is overwritten, and both happen before the base class
            // handles the event with the new count. A stored 9 becomes savedLastRecord 9 and
            // lastRecord 0. A second call without Deinitialize in between would save the 0 and
            // lose the 9.
            savedLastRecord = lastRecord;
            lastRecord = 0;
        }
        return QelTable::Event(event);
    }

    QelEventType Deinitialize(const QelEvent& event)
    {
        // The stored number is back before the base class acts, so whatever happens to the table
        // until the next Initialize works with the real count. The row is then kept as the
        // template, so that the layout outlasts it.
        lastRecord = savedLastRecord;
        const QelEventType answer = QelTable::Event(event);
        TakeTemplateFromRow();
        return answer;
    }

    /// The number of the last record, as it is stored.
    int savedLastRecord;

private:
    void UseDesignTemplate()
    {
        QelTableRecord* old = RecordTemplate();
        // The size given here is provisional, as the old template's area and unit replace it.
        auto* record = new DesignerTableRecord(20, 1);
        record->SetStringID(old->StringID());
        record->SetRegion(old->Region());
        record->SetCoordinateType(old->CoordinateType());
        // Each field leaves the old template before it enters the new one, and this removal is
        // also what ends the loop. ReplaceTemplate comes last because the old template is read and
        // emptied until then.
        while (QelWindowObject* field = old->First()) {
            old->Subtract(field);
            record->Add(field);
        }
        ReplaceTemplate(record);
    }
};

int GetMaxRecords(DesignerTable& table)
{
    // The table's own count is 0 while its design row is shown, so the sheet reads the saved one.
    return table.savedLastRecord;
}

void SetMaxRecords(DesignerTable& table, int last)
{
    // Values below noRecord are raised to it. The number goes to the base class and not to
    // savedLastRecord, which Initialize fills from lastRecord.
    table.SetMaxRecords(std::max(last, QelTable::noRecord));
}

constexpr QelPropertyDescriptor tablePropertyTable[] = {
    Flag<HasPart<QEL_NUMID_COLUMN_HEADER>, SwitchHeader<columnHeader>>(
        property::columnHeader, tablePage, "Column Header", "Show top column header on table"),
    Flag<&QelTable::DrawGrid, &QelTable::SetDrawGrid>(property::drawGrid, tablePage, "Draw grid",
                                                      "Draw grid lines between cells, records"),
    Flag<HasPart<QEL_NUMID_HORIZONTAL_SCROLL>, SwitchHeader<horizontalScrollBar>>(
        property::tableHorizontalScroll, tablePage, "Horizontal scroll", "Use horizontal scrollbar"),
    Number<GetMaxRecords, SetMaxRecords>(property::maxRecords, tablePage, "Max records",
                                         "Number of records in table (computes scrollbar)"),
    Flag<HasPart<QEL_NUMID_ROW_HEADER>, SwitchHeader<rowHeader>>(property::rowHeader, tablePage, "Row Header",
                                                                 "Show left row header on table"),
    Flag<HasPart<QEL_NUMID_VERTICAL_SCROLL>, SwitchHeader<verticalScrollBar>>(
        property::tableVerticalScroll, tablePage, "Vertical scroll", "Use vertical scrollbar"),
    Number<GetRecordHeight, SetRecordHeight>(property::recordHeight, tablePage, "Record Height",
                                             "Height of each record in CoordinateType()")
        .EditedAs(FieldKind::Spin),
};

QelPropertyList TableDesign::Properties()
{
    return InnerWindowProperties(tablePropertyTable, {property::acceptDrop, property::text}, {property::selectionType});
}

// --- Events

/// A press on the design row goes to it, to select one of its fields.
std::optional<QelEventType> PressRow(DesignerTable& table, const QelEvent& event)
{
    // The qualified call reaches the application's behaviour directly, without passing through the
    // design handling again.
    if (InTestMode())
        return table.QelTable::Event(event);
    if (QelWindowObject* row = ChildAt(table, event))
        return row->Event(event);
    return std::nullopt;
}

std::optional<QelEventType> TableEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    auto& table = static_cast<DesignerTable&>(object);
    switch (code) {
    case S_INITIALIZE: return table.Initialize(event);
    case S_DEINITIALIZE: return table.Deinitialize(event);
    case S_REGISTER_OBJECT:
        if (InTestMode())
            return table.QelTable::Event(event);
        return std::nullopt;
    case S_ADD_OBJECT: {
        const auto* candidate = ClassCast<QelWindowObject>(event.object);
        // An object that the table already holds counts as added. Anything else is meant for the
        // row, which checks its class and places it; without a row there is nowhere to put it, and
        // the answer is an error.
        if (candidate && table.Contains(candidate))
            return code;
        QelTableRecord* row = table.FirstRow();
        return row ? row->Event(event) : S_ERROR;
    }
    case L_BEGIN_SELECT:
    case L_BEGIN_RIGHT_SELECT: return PressRow(table, event);
    default: return std::nullopt;
    }
}

/// A press on a field selects that field.
std::optional<QelEventType> PressField(QelWindow& window, const QelEvent& event, bool makeScreenObject)
{
    QelWindowObject* field = InTestMode() ? nullptr : ChildAt(window, event);
    if (!field)
        return std::nullopt;
    // The record asks for this and the header does not. It has to happen before the field handles
    // the press, and AddField does the same for a new field.
    if (makeScreenObject)
        field->SetScreenObject(true);
    return field->Event(event);
}

QelTable* TableOf(const QelWindowObject& object)
{
    return ClassCast<QelTable>(object.Parent());
}

QelEventType AddTitle(DesignerTableHeader& header, const QelEvent& event, QelWindowObject& title)
{
    QelTable* table = TableOf(header);
    QelTableRecord* columns = table ? table->RecordTemplate() : nullptr;
    const QelWindowObject* reference = nullptr;
    // A new title begins where the column under the last title ends. If the last title has index 1
    // and field 1 of the template ends at 24, the new title starts at 25, even if the last title
    // is narrower than its column. Without a matching field, the last title itself is the
    // reference.
    if (QelWindowObject* lastTitle = header.Last(); lastTitle && columns)
        reference = columns->Get(lastTitle->ListIndex());
    if (!reference)
        reference = header.Last() ? header.Last() : columns ? columns->Last() : nullptr;

    PlaceAfter(title, reference, header.CoordinateType());
    const QelEventType answer = header.QelTableHeader::Event(event);
    if (table)
        Reinsert(*table);
    return answer;
}

QelEventType RepeatField(DesignerTableHeader& header, const QelEvent& event, QelWindowObject& field)
{
    // The field moves to the header's origin: one placed at 12, 3 goes to 0, 0 and keeps its size.
    field.SetRegion(field.Region().Moved(-field.Region().left, -field.Region().top));
    if (QelWindowObject* present = header.First()) {
        // The header holds one field, so the present one is about to be destroyed. If the
        // designer's current object is that field or lies inside it, the selection and the sheet
        // are cleared first, or they would refer to an object that is gone.
        if (designerHost && designerHost->CurrentObject() && present->Holds(designerHost->CurrentObject())) {
            designerHost->SetCurrentObject(nullptr);
            if (SheetView* sheet = designerHost->Sheet())
                sheet->Clear();
        }
        header.Destroy();
    }
    header.QelTableHeader::Event(event);
    // The browser drops its entry for the repeated field before that field is replaced by a copy
    // of the new one, while its path can still be worked out.
    if (QelWindowObject* repeated = header.VirtualField(); repeated && OpenBrowser())
        OpenBrowser()->RemovePath(PathOf(*repeated));
    header.RepeatField(field);
    if (QelTable* table = TableOf(header))
        Reinsert(*table);
    return S_ADD_OBJECT;
}

std::optional<QelEventType> HeaderEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    auto& header = static_cast<DesignerTableHeader&>(object);
    if (code == L_BEGIN_SELECT || code == L_BEGIN_RIGHT_SELECT)
        return PressField(header, event, false);

    auto* candidate = code == S_ADD_OBJECT ? ClassCast<QelWindowObject>(event.object) : nullptr;
    if (!candidate)
        return std::nullopt;
    if (header.Contains(candidate))
        return code;
    // The class is checked before anything is changed, so a refused object leaves the header and
    // its present field as they were. The base class is asked for because the lists name the
    // application's classes.
    if (!HeaderDesign::rules.accepts(header, BaseClassOf(*candidate)))
        return S_ERROR;

    switch (header.HeaderType()) {
    case QEL_COLUMN_HEADER: return AddTitle(header, event, *candidate);
    case QEL_ROW_HEADER: return RepeatField(header, event, *candidate);
    default: return S_ERROR;
    }
}

QelEventType AddField(DesignerTableRecord& record, const QelEvent& event, QelWindowObject& field)
{
    PlaceAfter(field, record.Last(), record.CoordinateType());
    const QelEventType answer = record.QelTableRecord::Event(event);
    field.SetScreenObject(true);

    QelTable* table = record.Table();
    QelTableRecord* templateRecord = table ? table->RecordTemplate() : nullptr;
    // Only a successful addition to the row on show is repeated in the template, and never when
    // the record is the template itself. The template gets a duplicate, since the field belongs to
    // the row. Reinsert follows, so that the table lays itself out with both in place.
    if (templateRecord && templateRecord != &record && record.Shown() && answer == S_ADD_OBJECT)
        templateRecord->Add(field.Duplicate());
    if (table)
        Reinsert(*table);
    return answer;
}

std::optional<QelEventType> RecordEvent(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    auto& record = static_cast<DesignerTableRecord&>(object);
    switch (code) {
    // The event goes straight to the window's handling and passes over that of the table record.
    case S_CURRENT: return record.QelWindow::Event(event);
    case L_BEGIN_SELECT:
    case L_BEGIN_RIGHT_SELECT: return PressField(record, event, true);
    case S_ADD_OBJECT: {
        auto* candidate = ClassCast<QelWindowObject>(event.object);
        if (!candidate)
            return S_ERROR;
        if (record.Contains(candidate))
            return code;
        if (!RecordDesign::rules.accepts(record, BaseClassOf(*candidate)))
            return S_ERROR;
        return AddField(record, event, *candidate);
    }
    default: return std::nullopt;
    }
}

} // namespace

constinit const QelObjectConstructor NewDesignerTable = DesignerTable::New<>;

QelElement* NewDesignerTableHeader(const QelIChar* name, QelObjectPersistence& persistence)
{
    QelElement* made = DesignerTableHeader::New(name, persistence);
    // A null name means that the header is being made anew and not read from a file, so it is
    // named by its type; a stored header keeps its name. The cast is checked, and an object that
    // is not a design header is returned as it is.
    if (auto* header = name ? nullptr : dynamic_cast<DesignerTableHeader*>(made))
        NameByType(*header);
    return made;
}

constinit const QelObjectConstructor NewDesignerTableRecord = DesignerTableRecord::New<>;

} // namespace qel::designer
