/*
 * Puts the designer's questions to an object as events and hands the answers back as plain values.
 * Each request goes through Tell, which picks the way of delivery. Requests for a value pass the
 * address of a local variable in the event and read it once the event has returned, while the
 * checks and SetDerivedName look at the event's own result, where 0 has a meaning.
 */
#include "designer/protocol/requests.hpp"

#include "designer/protocol/host.hpp"
#include "foundation/format/format.hpp"
#include "foundation/values/utime_data.hpp"
#include "windows/core/window_object.hpp"

#include <set>

namespace qel::designer {
namespace {

template <class Answer>
Answer Ask(QelEventTarget& object, QelEventType code)
{
    // An object that does not know the code leaves this untouched, so it must start out defined:
    // the caller then gets 0, a null pointer, or an empty path or name.
    Answer answer{};
    Tell(object, Request(code, answer));
    return answer;
}

} // namespace

QelEventType Tell(QelEventTarget& object, const QelEvent& event)
{
    if (auto* windowObject = ClassCast<QelWindowObject>(&object))
        return windowObject->Send(event);
    // The pin spans the whole call, because the object may delete itself while it handles the
    // event.
    const Pin pin(&object);
    return object.Event(event);
}

bool IsDesignObject(QelEventTarget& object)
{
    return Tell(object, QelEvent(D_CHECK_DESIGN_OBJECT)) == 0;
}

bool HasChanges(QelEventTarget& object)
{
    // Here 0 stands for changes, although the code's name asks for the opposite; another result
    // counts as unchanged.
    return Tell(object, QelEvent(D_CHECK_UNCHANGED)) == 0;
}

int ChangeCount(QelEventTarget& object)
{
    return Ask<int>(object, D_GET_CHANGE_COUNT);
}

void SetChangeCount(QelEventTarget& object, int count)
{
    // The receiver gets the address of this function's own copy, valid only until Tell returns.
    Tell(object, Request(D_SET_CHANGE_COUNT, count));
}

StoragePath PathOf(QelEventTarget& object)
{
    return Ask<StoragePath>(object, D_GET_PATH);
}

StoragePath DirectoryOf(QelEventTarget& object)
{
    return Ask<StoragePath>(object, D_GET_DIRECTORY);
}

void BrowserView::AddWindowObject(QelWindowObject& object, bool expandable)
{
    AddStoredObject(object, expandable);
}

void BrowserView::AddDataObject(QelData& data, bool expandable)
{
    AddStoredObject(data, expandable);
}

void BrowserView::AddStoredObject(QelEventTarget& object, bool expandable)
{
    AddPath(PathOf(object), object.ClassName(), expandable);
}

QelIString DerivedName(QelEventTarget& object)
{
    return Ask<QelIString>(object, D_GET_DERIVED_NAME);
}

bool SetDerivedName(QelEventTarget& object, QelIString name)
{
    return Tell(object, Request(D_SET_DERIVED_NAME, name)) == 0;
}

QelWindowObject* UndoChanges(QelEventTarget& object)
{
    return Ask<QelWindowObject*>(object, D_UNDO_CHANGES);
}

QelIString UniqueObjectName()
{
    // Remembers the names given since the program started. The numbers are not padded, so
    // different times can give the same digits; the set catches that as well as two calls within
    // one millisecond.
    static std::set<QelIString> given;
    const QelUTimeData now;
    // On a clash only the last number grows, past 999 if need be. On 3 May at 14:07:09 and 250 ms
    // the name is 531479250, and a second call in that millisecond gives 531479251.
    for (int millisecond = now.Millisecond();; ++millisecond) {
        QelIString name =
            Sprintf("%d%d%d%d%d%d", now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(), millisecond);
        if (given.insert(name).second)
            return name;
    }
}

} // namespace qel::designer
