/*
 * Checks how shared data tells its observers about changes and how long it lives. A `DataHandle`
 * both holds the data and, in `Viewer`, passes on its notices; data marked as destroyable goes
 * with its last handle, unless a manager keeps it.
 */
#include "foundation/data/data_handle.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/values/scroll_data.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace qel {
namespace {

QelScrollData* NewRange()
{
    return new QelScrollData(0, 100, 0, 1, 10);
}

struct Viewer : QelElement {
    // The range is set in the body, when the counter and the reaction already exist.
    explicit Viewer(QelScrollData* range) { data.Reset(range); }

    void Updated()
    {
        ++updates;
        if (reaction)
            reaction();
    }

    DataHandle<QelScrollData> data{this, &Viewer::Updated};
    int updates = 0;
    std::function<void()> reaction;
};

TEST(Data, ObserversHearOnceOfRealChanges)
{
    Viewer viewer(NewRange());
    // The value is held at the minimum of 0, where it already stood, so there is nothing to tell.
    EXPECT_EQ(viewer.data->SetCurrent(-5), 0);
    EXPECT_EQ(viewer.updates, 0);
    {
        const UpdateScope update(*viewer.data);
        EXPECT_EQ(viewer.data->SetCurrent(150), 100);
        // Lowering the maximum pulls the current value from 100 down to 50. Both changes fall
        // within the scope and make one notice, at its end.
        viewer.data->SetMaximum(50);
    }
    EXPECT_EQ(viewer.data->Current(), 50);
    EXPECT_EQ(viewer.updates, 1);

    // The change made inside the reaction counts, as the 7 returned below shows, but does not call
    // the observer again.
    viewer.reaction = [&] { viewer.data->SetCurrent(7); };
    EXPECT_EQ(viewer.data->SetCurrent(1), 7);
    EXPECT_EQ(viewer.updates, 2);
}

TEST(Data, TheLastHolderDeletesWhatIsDestroyable)
{
    const WeakPointer<QelScrollData> range = NewRange();
    DataHandle<QelScrollData> first(range);
    DataHandle<QelScrollData> second(range);
    first.Reset();
    // Taking the same data again must not delete it, although this handle is its last holder.
    second.Reset(range);
    ASSERT_NE(range.Get(), nullptr);
    second.Reset();
    EXPECT_EQ(range.Get(), nullptr);

    {
        QelScrollData local(0, 1, 0, 1, 1);
        // It lives on the stack, so no handle may delete it; when it goes, the handles are emptied
        // instead.
        local.SetDestroyable(false);
        first.Reset(&local);
        EXPECT_EQ(second.CopyOrShare(first), &local);
    }
    EXPECT_EQ(first.Get(), nullptr);
}

TEST(Data, AnObserverMayDropTheOthersAndTheData)
{
    Viewer first(NewRange());
    Viewer second(first.data);
    first.reaction = [&] {
        second.data.Reset();
        // This drops the last holder while `SetCurrent` is still at work on the data.
        first.data.Reset();
    };
    first.data->SetCurrent(5);
    EXPECT_EQ(second.updates, 0);
}

TEST(Data, TheManagerMatchesTheClassAndKeepsWhatItHandsOut)
{
    QelDataManager manager;
    manager.Add(new QelDataRecord)->SetStringID(QEL_ITEXT("Shared"));
    QelData* range = manager.Add(NewRange());
    range->SetStringID(QEL_ITEXT("Shared"));

    // Two entries share the name, and the class picks the second. The temporary handle goes at
    // once, and the manager must still have both.
    EXPECT_EQ(DataHandle<QelScrollData>(manager.GetData<QelScrollData>(QEL_ITEXT("Shared"))).Get(), range);
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.GetData<QelScrollData>(QEL_ITEXT("Other")), nullptr);
}

} // namespace
} // namespace qel
