/*
 * Links design objects to their items in a hierarchy, and keeps the item's text in line with the
 * object's name or text. D_SET_HIERARCHY_ITEM makes, replaces or removes a link in one shared
 * list; a later D_PROPERTY_STORE of a followed property is carried out here and then passed on to
 * the item. For other events, or without a live item, the result is empty.
 */
#include "designer/objects/family/hierarchy_link.hpp"

#include "designer/objects/family/common_properties.hpp"

#include <vector>

namespace qel::designer {
namespace {

/// Either end of a link may go first, and the link goes with it.
struct Link {
    WeakPointer<QelWindowObject> object;
    WeakPointer<QelWindowObject> item;
};

std::vector<Link>& Links()
{
    static std::vector<Link> links;
    return links;
}

void LinkItem(QelWindowObject& object, QelWindowObject* item)
{
    std::vector<Link>& links = Links();
    // Dead links are swept out along with the object's old one, so an object has at most one link,
    // and a null item just unlinks it.
    std::erase_if(links, [&](const Link& link) { return !link.object || !link.item || link.object == &object; });
    if (item)
        links.push_back({&object, item});
}

enum class Shown { Name, Text };

std::optional<QelEventType> FollowInHierarchy(QelWindowObject& object, const QelEvent& event, QelEventType code,
                                              Shown shown)
{
    if (code == D_SET_HIERARCHY_ITEM) {
        LinkItem(object, ClassCast<QelWindowObject>(event.object));
        return code;
    }

    const auto* request = code == D_PROPERTY_STORE ? ArgumentOf<PropertyRequest>(event) : nullptr;
    const bool follows =
        request && (shown == Shown::Text ? request->id == property::text
                                         : request->id == property::stringID || request->id == property::derivedName);
    QelWindowObject* item = follows ? HierarchyItemOf(object) : nullptr;
    if (!item)
        return std::nullopt;

    // The store has to come first, because the item's new text is read back from the object.
    SupportOf(&object)->Properties().ExchangeProperty(object, event);
    if (request->id == property::derivedName) {
        // A derived name is shown on the item's root instead. When the name is cleared, a Design's
        // ClassName falls back to that of its framework class.
        if (QelWindowObject* root = item->RootObject())
            root->SetText(object.ClassName());
    } else {
        item->SetText(request->id == property::text ? object.Text() : object.StringID());
    }
    return code;
}

} // namespace

std::optional<QelEventType> ShowNameInHierarchy(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    return FollowInHierarchy(object, event, code, Shown::Name);
}

std::optional<QelEventType> ShowTextInHierarchy(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    return FollowInHierarchy(object, event, code, Shown::Text);
}

QelWindowObject* HierarchyItemOf(const QelWindowObject& object)
{
    for (const Link& link : Links()) {
        if (link.object == &object && link.item)
            return link.item;
    }
    return nullptr;
}

} // namespace qel::designer
