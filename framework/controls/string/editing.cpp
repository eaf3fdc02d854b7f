#include "controls/string/editing.hpp"

#include "platform/events/input_codes.hpp"
#include "windows/core/window_object.hpp"

namespace qel {
namespace {

constexpr QelEventMapEntry editingKeys[] = {
    OnKey(L_CUT, KEY_CTRL_X, M_CTRL),
    OnKey(L_CUT, KEY_F6, M_CTRL),
    OnKey(L_CUT, KEY_DELETE, M_SHIFT),
    OnKey(L_CUT, KEY_PAD_DELETE, M_SHIFT),
    OnKey(L_COPY, KEY_CTRL_C, M_CTRL),
    OnKey(L_COPY, KEY_INSERT, M_CTRL),
    OnKey(L_COPY, KEY_PAD_INSERT, M_CTRL),
    OnKey(L_PASTE, KEY_CTRL_V, M_CTRL),
    OnKey(L_PASTE, KEY_F8, M_CTRL),
    OnKey(L_PASTE, KEY_INSERT, M_SHIFT),
    OnKey(L_PASTE, KEY_PAD_INSERT, M_SHIFT),

    OnKey(L_BACKSPACE, KEY_BACKSPACE),
    OnKey(L_DELETE, KEY_DELETE),
    OnKey(L_DELETE, KEY_PAD_DELETE),
    OnKey(L_DELETE_EOL, KEY_DELETE, M_CTRL),
    OnKey(L_DELETE_EOL, KEY_PAD_DELETE, M_CTRL),
    OnKey(L_INSERT_TOGGLE, KEY_INSERT),
    OnKey(L_INSERT_TOGGLE, KEY_PAD_INSERT),

    OnKey(L_WORD_LEFT, KEY_LEFT, M_CTRL),
    OnKey(L_WORD_LEFT, KEY_PAD_LEFT, M_CTRL),
    OnKey(L_WORD_LEFT, KEY_LEFT, M_ALT),
    OnKey(L_WORD_RIGHT, KEY_RIGHT, M_CTRL),
    OnKey(L_WORD_RIGHT, KEY_PAD_RIGHT, M_CTRL),
    OnKey(L_WORD_RIGHT, KEY_RIGHT, M_ALT),
    OnKey(L_BOL, KEY_HOME),
    OnKey(L_BOL, KEY_PAD_HOME),
    OnKey(L_BOL, KEY_HOME, M_CTRL),
    OnKey(L_BOL, KEY_PAD_HOME, M_CTRL),
    OnKey(L_EOL, KEY_END),
    OnKey(L_EOL, KEY_PAD_END),
    OnKey(L_EOL, KEY_END, M_CTRL),
    OnKey(L_EOL, KEY_PAD_END, M_CTRL),
    OnKey(L_PGUP, KEY_PAGE_UP),
    OnKey(L_PGUP, KEY_PAD_PAGE_UP),
    OnKey(L_PGDN, KEY_PAGE_DOWN),
    OnKey(L_PGDN, KEY_PAD_PAGE_DOWN),

    OnKey(L_MARK_UP, KEY_UP, M_SHIFT),
    OnKey(L_MARK_UP, KEY_PAD_UP, M_SHIFT),
    OnKey(L_MARK_DOWN, KEY_DOWN, M_SHIFT),
    OnKey(L_MARK_DOWN, KEY_PAD_DOWN, M_SHIFT),
    OnKey(L_MARK_LEFT, KEY_LEFT, M_SHIFT),
    OnKey(L_MARK_LEFT, KEY_PAD_LEFT, M_SHIFT),
    OnKey(L_MARK_RIGHT, KEY_RIGHT, M_SHIFT),
    OnKey(L_MARK_RIGHT, KEY_PAD_RIGHT, M_SHIFT),
    OnKey(L_MARK_BOL, KEY_HOME, M_SHIFT),
    OnKey(L_MARK_BOL, KEY_PAD_HOME, M_SHIFT),
    OnKey(L_MARK_EOL, KEY_END, M_SHIFT),
    OnKey(L_MARK_EOL, KEY_PAD_END, M_SHIFT),
    OnKey(L_MARK_PGUP, KEY_PAGE_UP, M_SHIFT),
    OnKey(L_MARK_PGUP, KEY_PAD_PAGE_UP, M_SHIFT),
    OnKey(L_MARK_PGDN, KEY_PAGE_DOWN, M_SHIFT),
    OnKey(L_MARK_PGDN, KEY_PAD_PAGE_DOWN, M_SHIFT),
    OnKey(L_MARK_WORD_LEFT, KEY_LEFT, M_CTRL | M_SHIFT),
    OnKey(L_MARK_WORD_LEFT, KEY_PAD_LEFT, M_CTRL | M_SHIFT),
    OnKey(L_MARK_WORD_RIGHT, KEY_RIGHT, M_CTRL | M_SHIFT),
    OnKey(L_MARK_WORD_RIGHT, KEY_PAD_RIGHT, M_CTRL | M_SHIFT),
};

} // namespace

QelEventType MapEditingEvent(const QelEvent& event)
{
    return LookupEvent(editingKeys, event, QelWindowObject::MapEvent(event));
}

} // namespace qel
