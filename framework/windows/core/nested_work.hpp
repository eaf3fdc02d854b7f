#pragma once

#include <functional>

namespace qel {

class QelWindow;

/// Work that a window does for the windows inside it in the course of doing it for itself, such as handing on a
/// broadcast, laying out its children or copying them. The items of a tree, and the frame parts of the innermost
/// window, can lie deeper than windows may nest and than the stack would allow, so past that depth the work of a
/// window waits for the outermost window that does the same work, which does it once its own has come back. Nesting
/// of any depth then keeps to a bounded stack, and every window is reached; windows within the nesting limit have
/// their work done at once, as they rely on.
namespace nested_work {

enum class Family { Broadcast, Layout, Copy };

/// Tells one kind of work from another: work of another kind begun inside is nested on its own.
struct Kind {
    Family family;
    int code = 0;
    friend bool operator==(const Kind&, const Kind&) = default;
};

/// Does the work for the window now, or later if it is nested too deep; a window gone by then is left out.
void Run(Kind kind, QelWindow& window, std::function<void(QelWindow&)> work);

} // namespace nested_work
} // namespace qel
