#include "designer/objects/windows/object_container.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"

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

/// A top-level window's own number is the next one that it gives to a member.
QelNumberID NextNumberIn(const StoragePath& topLevelPath)
{
    QelDesignerPersistence* file = OpenFilePersistence();
    const std::unique_ptr<QelWindowObject> window = file ? file->ReadObject(topLevelPath) : nullptr;
    return window ? window->NumberID() : QelNumberID{0};
}

} // namespace

ObjectContainer::ObjectContainer(int left, int top, int width, int height, QelWindowObject* object,
                                 const StoragePath& directory)
    : QelWindow(left, top, width, height), DesignerObjectSupport(*this, containerRules), containedObject(object),
      storedRegion(object->Region()), directory(directory)
{
    SetStringID(TopLevelPath(directory).Name());
    SetNumberID(NextNumberIn(TopLevelPath(directory)));
    QelWindow::SetCoordinateType(object->CoordinateType());
    AddStandardFrame(QelIString(View(object->StringID())).c_str());

    object->SetRegion(storedRegion.Moved(1 - storedRegion.left, 1 - storedRegion.top));
    QelWindow::Add(object);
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
    return written;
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
