// The stored form of a window: its own stream, and a level for each of its members.

#include "windows/core/window.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/stored_members.hpp"

#include <algorithm>
#include <unordered_set>

namespace qel {
namespace {

constexpr std::uint16_t selectionTypeMask = 0x0F;

/// While a window is written, the windows inside it that it has named already.
const std::unordered_set<const QelWindowObject*>* namedWindows = nullptr;

QelCompareFunction ReadCompareFunction(QelObjectPersistence& persistence)
{
    QelFileSystem& fileSystem = *persistence.CurrentFileSystem();
    std::unique_ptr<QelFile> file = fileSystem.Open(compareFunctionEntry, FILE_READ);
    const OwnedText name = file && file->Error() == ERROR_NONE ? file->NextString() : nullptr;
    fileSystem.Close(std::move(file));
    return name ? persistence.GetCompareFunction(name) : nullptr;
}

} // namespace

const OptionBit<QelWindow> QelWindow::storedOptions[] = {
    {0x0001, &QelWindow::destroyable}, {0x0002, &QelWindow::locked},   {0x0004, &QelWindow::maximized},
    {0x0008, &QelWindow::minimized},   {0x0010, &QelWindow::moveable}, {0x0020, &QelWindow::sizeable},
    {0x0040, &QelWindow::temporary},   {0x0080, &QelWindow::modal},    {0x0100, &QelWindow::hotKeysWithoutAlt},
};

QelWindow::QelWindow(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelWindow>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadData(*file, persistence);
}

void QelWindow::ReadData(QelFile& file, QelObjectPersistence& persistence)
{
    const int width = file.NextInt32();
    const int height = file.NextInt32();
    normalRegion = QelRegion::Sized(0, 0, std::max(width, 0), std::max(height, 0), coordinateType);
    storedClientSize = normalRegion;
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    selectionType = static_cast<QelSelectionType>(file.NextUInt16() & selectionTypeMask);
    const OwnedText defaultButtonName = file.NextString();
    // The compare function's name follows, but the one that counts is in an entry of its own.
    file.NextString();
    if (file.Error() != ERROR_NONE)
        return;

    QelList::SetCompareFunction(ReadCompareFunction(persistence));
    ReadChildren(persistence);
    DesignateButtonNamed(defaultButtonName);
}

void QelWindow::ReadChildren(QelObjectPersistence& persistence)
{
    for (QelElement* member : ReadMembers(persistence, LevelType::Child)) {
        auto* object = ClassCast<QelWindowObject>(member);
        if (!object || !QelWindow::Add(object))
            DeleteElement(member);
    }
}

void QelWindow::Write(QelObjectPersistence& persistence)
{
    // The outermost window names the whole tree once; naming it again for each window inside would cost the square.
    // A window that it holds but does not list, as a menu item holds its menu, names its own.
    std::unordered_set<const QelWindowObject*> named;
    if (!namedWindows || !namedWindows->contains(this))
        named = NameMembers();
    const ScopedValue naming(namedWindows, named.empty() ? namedWindows : &named);

    // A maximized or minimized window stores the place that it would go back to.
    const ScopedValue normalPlace(region, restoreClientArea ? restoreRegion : region);
    const ScopedValue normalClientArea(normalRegion, restoreClientArea.value_or(normalRegion));

    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindowObject::Write(persistence);
    const auto sound = [&] { return level.File() && persistence.Error() == ERROR_NONE; };
    if (sound())
        WriteData(persistence);
    if (sound())
        WriteSupportObjects(persistence);
    if (sound())
        WriteChildren(persistence);
}

void QelWindow::WriteData(QelObjectPersistence& persistence)
{
    QelFile& file = *persistence.CurrentFile();
    QelRegion clientSize = normalRegion;
    ConvertRegion(clientSize, coordinateType);
    file.WriteInt32(clientSize.Width());
    file.WriteInt32(clientSize.Height());
    file.WriteUInt16(PackOptions(*this, storedOptions));
    file.WriteUInt16(selectionType & selectionTypeMask);

    const QelIChar* compareName = CompareFunctionName(CompareFunction(), persistence);
    file.WriteString(defaultButton ? defaultButton->StringID() : nullptr);
    file.WriteString(compareName);
    WriteHookName(persistence, compareFunctionEntry, compareName, ID_COMPARE_FUNCTION);
}

void QelWindow::WriteSupportObjects(QelObjectPersistence& persistence)
{
    // A window makes its own close button whenever it is shown.
    for (QelWindowObject* part : supportList) {
        if (!part->IsAClassID(ID_CLOSE_BUTTON) && !WriteMember(*part, persistence))
            return;
    }
}

void QelWindow::WriteChildren(QelObjectPersistence& persistence)
{
    for (QelWindowObject* child : *this) {
        if (!WriteMember(*child, persistence))
            return;
    }
}

bool QelWindow::WriteMember(QelWindowObject& object, QelObjectPersistence& persistence)
{
    persistence.PushLevel(object.ClassName(), object.ClassID(), LevelType::Child);
    object.Write(persistence);
    return persistence.PopLevel().Error() == ERROR_NONE;
}

const QelIChar* QelWindow::CompareFunctionName(QelCompareFunction function, QelObjectPersistence& persistence)
{
    return persistence.CompareFunctionName(function);
}

void QelWindow::CollectMembers(std::vector<QelWindowObject*>& members) const
{
    // Each member comes before those inside it, as a walk down the tree meets them; windows may nest deeper than the
    // stack would allow a walk to go.
    std::vector<QelWindowObject*> waiting;
    const auto await = [&](const QelWindow& window) {
        const std::size_t first = waiting.size();
        window.AnyMember([&](QelWindowObject& member) {
            waiting.push_back(&member);
            return false;
        });
        std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(first), waiting.end());
    };
    await(*this);
    while (!waiting.empty()) {
        QelWindowObject* member = waiting.back();
        waiting.pop_back();
        members.push_back(member);
        if (const auto* window = ClassCast<QelWindow>(member))
            await(*window);
    }
}

// The whole tree is named before anything is written, because the root stores the counter of the numbers and the name
// of the default button.
std::unordered_set<const QelWindowObject*> QelWindow::NameMembers()
{
    std::vector<QelWindowObject*> members;
    CollectMembers(members);

    const auto unnamed = [](const QelWindowObject* member) { return IsEmpty(member->StringID()); };
    // A splitter stores its panes by their numbers.
    const bool numberAll = std::ranges::any_of(members, [](auto* member) { return member->IsAClassID(ID_SPLITTER); });
    if (numberAll || std::ranges::any_of(members, unnamed)) {
        // Those that have a number go first, and move the counter past it.
        for (QelWindowObject* member : members) {
            if (unnamed(member))
                member->SetStringID(nullptr);
            if (member->NumberID() != 0)
                member->AssignDefaultIdentifiers();
        }
        for (QelWindowObject* member : members) {
            if (numberAll || unnamed(member))
                member->AssignDefaultIdentifiers();
        }
    }

    MakeNamesUnique();
    std::unordered_set<const QelWindowObject*> windows;
    for (QelWindowObject* member : members) {
        if (auto* window = ClassCast<QelWindow>(member)) {
            window->MakeNamesUnique();
            windows.insert(window);
        }
    }
    return windows;
}

void QelWindow::MakeNamesUnique()
{
    std::vector<QelElement*> members;
    AnyMember([&](QelWindowObject& member) {
        members.push_back(&member);
        return false;
    });
    qel::MakeNamesUnique(members);
}

} // namespace qel
