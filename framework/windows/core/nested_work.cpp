#include "windows/core/nested_work.hpp"

#include "foundation/core/scoped_value.hpp"
#include "windows/core/window.hpp"

#include <vector>

namespace qel::nested_work {
namespace {

/// How deep windows hand the same work down inside one another before the deeper ones wait. Every window that the
/// nesting limit lets in, and the frame of the innermost, has its work done on the stack, before the window that
/// began it goes on, as windows rely on; only what may lie deeper, such as the items of a tree, waits.
constexpr int levelsOnTheStack = QelWindow::maxNestedWindows + 1;

struct Waiting {
    WeakPointer<QelWindow> window;
    std::function<void(QelWindow&)> work;
};

struct InProgress {
    Kind kind;
    int levels = 0;
    std::vector<Waiting> waiting;
};

/// The innermost kind of work in progress.
InProgress* inProgress = nullptr;

} // namespace

void Run(Kind kind, QelWindow& window, std::function<void(QelWindow&)> work)
{
    if (inProgress && inProgress->kind == kind) {
        if (inProgress->levels >= levelsOnTheStack) {
            inProgress->waiting.push_back({&window, std::move(work)});
            return;
        }
        const ScopedValue deeper(inProgress->levels, inProgress->levels + 1);
        work(window);
        return;
    }

    InProgress outermost{kind, 0, {}};
    const ScopedValue current(inProgress, &outermost);
    {
        const ScopedValue deeper(outermost.levels, 1);
        work(window);
    }
    // What waits may make more wait, behind it.
    for (std::size_t next = 0; next < outermost.waiting.size(); ++next) {
        Waiting each = std::move(outermost.waiting[next]);
        if (QelWindow* later = each.window.Get()) {
            const ScopedValue deeper(outermost.levels, 1);
            each.work(*later);
        }
    }
}

} // namespace qel::nested_work
