#include "designer/objects/windows/object_container.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "foundation/text/text.hpp"
#include "platform/display/display.hpp"
#include "windows/frame/frame_part.hpp"

namespace qel::designer {
namespace {

constexpr DesignRules containerRules{.isWindow = true};

/// The names of a path before those within its top-level window: the class directory's and the window's.
constexpr std::size_t topLevelDepth = 2;

StoragePath TopLevelPath(StoragePath path)
{
    while (path.Names().size() > topLevelDepth)
        path = path.Directory();
    return path;
}

std::unique_ptr<QelWindowObject> ReadTopLevel(const StoragePath& topLevelPath)
{
    QelDesignerPersistence* file = OpenFilePersistence();
    return file ? file->ReadObject(topLevelPath) : nullptr;
}

/// The top-level window's default button, when it lies within the object: the one with its number and name.
QelWindowObject* StoredDefaultIn(QelWindowObject& object, QelWindowObject* topLevel)
{
    auto* window = ClassCast<QelWindow>(topLevel);
    const QelWindowObject* stored = window ? window->DefaultButton() : nullptr;
    QelWindowObject* held = stored ? object.GetObject(stored->NumberID()) : nullptr;
    return held && StringCompare(held->StringID(), stored->StringID()) == 0 ? held : nullptr;
}

/// Pixels that the title bar needs for the whole title: its text with its margins, the border, and the system menu,
/// minimize, maximize and close buttons, each a little wider than the bar is high.
int TitleBarWidth(const QelIChar* title)
{
    constexpr int frameButtons = 4;
    constexpr int buttonEdges = 2;
    constexpr int cellsOfMargin = 5;
    const QelDisplay& display = *QelGlobals::display;
    return display.TextSize(title).Width() + frameButtons * (TitleBarHeight() + buttonEdges) +
           cellsOfMargin * display.cellWidth;
}

} // namespace

ObjectContainer::ObjectContainer(int left, int top, int width, int height, QelWindowObject* object,
                                 const StoragePath& directory)
    : QelWindow(left, top, width, height), DesignerObjectSupport(*this, containerRules), containedObject(object),
      storedRegion(object->Region()), directory(directory)
{
    SetStringID(TopLevelPath(directory).Name());
    const std::unique_ptr<QelWindowObject> topLevel = ReadTopLevel(TopLevelPath(directory));
    // A top-level window's own number is the next one that it gives to a member.
    SetNumberID(topLevel ? topLevel->NumberID() : QelNumberID{0});
    const QelIString title(View(object->StringID()));
    AddStandardFrame(title.c_str());

    // The sizes are in the object's units. Whatever they are, a cell is left free beside it and above it, and the title
    // shows whole.
    const QelCoordinateType type = object->CoordinateType();
    const QelPosition cell = ConvertPosition({1, 1, QEL_CELL}, type);
    const int titleBarWidth = ConvertPosition({TitleBarWidth(title.c_str()), 0, QEL_PIXEL}, type).column;
    QelWindow::SetCoordinateType(type);
    normalRegion = QelRegion::Sized(0, 0, std::max({width, storedRegion.Width() + 2 * cell.column, titleBarWidth}),
                                    std::max(height, storedRegion.Height() + cell.line), type);
    SetRegion(normalRegion.Moved(left, top));
    KeepClientSize();

    object->SetRegion(storedRegion.Moved(cell.column - storedRegion.left, cell.line - storedRegion.top));
    QelWindow::Add(object);
    // The default button is the top-level window's, which the container stands in for.
    if (QelWindowObject* button = StoredDefaultIn(*object, topLevel.get()))
        SetDefaultButton(button);
}

const QelPropertyList& ObjectContainer::Properties() const
{
    static const QelPropertyList none;
    return none;
}

QelEventType ObjectContainer::Event(const QelEvent& event)
{
    const QelEventType code = MapDesignEvent(event, event.type);
    if (code == D_SET_CONTAINED_OBJECT)
        containedObject = ClassCast<QelWindowObject>(event.object);

    const bool concernsDesign = (PROTOCOL_FIRST <= code && code <= PROTOCOL_LAST) || code == N_CLOSE;
    return concernsDesign ? DesignEvent(event, code) : QelWindow::Event(event);
}

QelWindowObject* ObjectContainer::GetObject(const QelIChar* name)
{
    // The separator in front of the first inner name goes, and one comes after the last.
    const QelIString innerPath = (directory.Text() + '~').substr(TopLevelPath(directory).Text().size() + 1);
    if (innerPath.empty() || View(name).starts_with('~'))
        return QelWindow::GetObject(name);
    return View(name).starts_with(innerPath) ? FindMember(name + innerPath.size()) : nullptr;
}

void ObjectContainer::NoteKeptInFile()
{
    if (DesignerObjectSupport* contained = SupportOf(containedObject))
        contained->NoteKeptInFile();
}

void ObjectContainer::ForgetFile()
{
    if (DesignerObjectSupport* contained = SupportOf(containedObject))
        contained->ForgetFile();
}

QelRegion* ObjectContainer::StoredRegionOf(const QelWindowObject& child)
{
    return containedObject == &child ? &storedRegion : nullptr;
}

bool ObjectContainer::Store(QelDesignerPersistence& file)
{
    if (!containedObject)
        return true;

    const QelRegion shownRegion = containedObject->Region();
    containedObject->SetRegion(storedRegion);
    const bool written = file.WriteObject(*containedObject, directory);
    containedObject->SetRegion(shownRegion);
    return written && StoreDefaultButton(file);
}

/// The top-level window keeps the default button, and is written again when the one chosen here is not the one that
/// it has. A default button outside the object stays unless one inside is chosen.
bool ObjectContainer::StoreDefaultButton(QelDesignerPersistence& file)
{
    const StoragePath topLevelPath = TopLevelPath(directory);
    const std::unique_ptr<QelWindowObject> topLevel = file.ReadObject(topLevelPath);
    auto* window = ClassCast<QelWindow>(topLevel.get());
    const QelWindowObject* chosen = DefaultButton();
    if (!window || chosen == StoredDefaultIn(*containedObject, window))
        return true;
    window->SetDefaultButton(chosen ? window->GetObject(chosen->NumberID()) : nullptr);
    return file.WriteObject(*window, topLevelPath.Directory());
}

void ObjectContainer::Discard(QelDesignerPersistence& file)
{
    if (containedObject)
        RestoreBackup(*containedObject, file);
}

ObjectContainer* AsContainer(QelWindowObject* object)
{
    DesignerObjectSupport* support = SupportOf(object);
    return support && support->StandsInFor() ? static_cast<ObjectContainer*>(support) : nullptr;
}

} // namespace qel::designer
