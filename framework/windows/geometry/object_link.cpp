#include "windows/geometry/object_link.hpp"

#include "windows/core/window.hpp"

namespace qel {

QelWindowObject* ObjectIndex::Find(QelNumberID number)
{
    if (!window)
        return nullptr;
    if (objects.empty())
        EnterMembers(*window);
    if (const auto entry = objects.find(number); entry != objects.end())
        return entry->second;

    // Some controls have parts that only they can find. A root's own number is its counter, and names nothing.
    QelWindowObject* found = window->GetObject(number);
    return found && found->Parent() ? found : nullptr;
}

void ObjectIndex::EnterMembers(QelWindowObject& object)
{
    auto* holder = ClassCast<QelWindow>(&object);
    if (!holder)
        return;
    for (QelWindowObject* child : *holder) {
        objects.emplace(child->NumberID(), child);
        EnterMembers(*child);
    }
}

QelNumberID ObjectLink::NumberToStore() const
{
    if (object && object->NumberID() == 0 && object->Parent())
        object->AssignDefaultIdentifiers();
    return Number();
}

void ObjectLink::SetObject(QelWindowObject* target)
{
    object = target;
    number = target ? target->NumberID() : noNumber;
}

void ObjectLink::SetNumber(QelNumberID value)
{
    object = nullptr;
    number = value;
}

void ObjectLink::Bind(ObjectIndex& index)
{
    if (!object && number > 0)
        object = index.Find(number);
    NoteNumber();
}

} // namespace qel
