#include "gallery/pages.hpp"
#include "gallery/start_window.hpp"
#include "host/system/directory_fence.hpp"
#include "support/application_test.hpp"
#include "support/random_user.hpp"
#include "support/temporary_directory.hpp"

#include <cstdlib>

namespace qel::test {
namespace {

constexpr int gestures = 4000;
constexpr int gesturesPerPage = 150;
constexpr int maxWindows = 4;

/// Each seed with a still clock, in an empty directory of its own that the file dialog cannot leave: so that neither
/// the time, nor what lies around it, nor where an earlier seed went changes what the gallery shows.
struct RandomUse : ApplicationTest, testing::WithParamInterface<unsigned> {
    RandomUse()
    {
        if (GetParam() % 2 != 0)
            arguments.push_back("-ve:31");
    }

    StillWallClock clock;
    TemporaryDirectory directory;
    /// Screenshots may go where they are asked for.
    host::DirectoryFence fence{{directory.Path(), std::getenv("ORVO_SCREENSHOTS") ?: directory.Path()}};
};

TEST_P(RandomUse, DoesNoHarmToTheGallery)
{
    const QelWindow* start = gallery::ShowStartWindow();
    // It refuses, so that the start window stays.
    windowManager->SetExitFunction([](QelDisplay*, QelEventManager*, QelWindowManager*) { return 1; });
    std::size_t nextPage = GetParam();
    int sinceOpened = 0;

    UseAtRandom(GetParam(), gestures, [&](bool modal) {
        if (modal || (windowManager->Count() > 1 && ++sinceOpened < gesturesPerPage))
            return;
        sinceOpened = 0;
        if (QelWindowObject* last = windowManager->Last(); windowManager->Count() >= maxWindows)
            (last == start ? last->Previous() : last)->Send(S_CLOSE);
        gallery::Open(gallery::Pages()[nextPage++ % gallery::Pages().size()]);
        Settle();
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::ValuesIn(RandomSeeds({1, 2, 3, 4})),
                         testing::PrintToStringParamName());

} // namespace
} // namespace qel::test
