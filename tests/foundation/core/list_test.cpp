/*
 * Checks the element list against plain vectors that are changed in the same way, and counts the
 * questions that the list puts to its compare function. Elements carry a number as their ID, and
 * the compare function looks at the tens alone, so equal elements can still be told apart and
 * their order seen. The counts hold the list to its speed: a long sorted list must find a place in
 * few questions, also after it was changed by position. The last tests cover deletion during a
 * walk, blocks of reused elements, and pins that put off the freeing of an element.
 */
#include "foundation/core/list.hpp"

#include "foundation/core/lifetime.hpp"
#include "foundation/core/list_block.hpp"

#include <functional>
#include <gmock/gmock.h>

/// What the program holds on the heap now; the tests run under the address sanitizer, which keeps the count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace qel {
namespace {

using testing::ElementsAre;

QelElement* Numbered(int number)
{
    auto* element = new QelElement;
    element->SetNumberID(static_cast<QelNumberID>(number));
    return element;
}

// Leaves the last digit out, so 10 and 11 are equal but distinct. Division rounds toward zero,
// which makes -5 equal to 3 as well: both have 0 tens.
int ByTens(QelElement* a, QelElement* b)
{
    return a->NumberID() / 10 - b->NumberID() / 10;
}

void Fill(QelList& list, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        list.Add(Numbered(number));
}

std::vector<int> Numbers(const QelList& list)
{
    std::vector<int> numbers;
    for (const QelElement* element : list.Elements())
        numbers.push_back(element->NumberID());
    return numbers;
}

TEST(List, AddPutsEqualsLastExceptAtTheFront)
{
    QelList list(ByTens);
    Fill(list, {10, 30, 20, 31, 21, 11});
    // The 11 equals the first element, 10, and goes in front of it, while 21 and 31 equal elements
    // further on and go behind them.
    EXPECT_THAT(Numbers(list), ElementsAre(11, 10, 20, 21, 30, 31));
}

TEST(List, ALongSortedListIsFilledInFewComparisonsAndInTheSameOrder)
{
    // Static, because a lambda that becomes a plain function pointer cannot capture a local
    // variable.
    static long comparisons = 0;
    const QelCompareFunction counted = [](QelElement* a, QelElement* b) {
        ++comparisons;
        return ByTens(a, b);
    };
    // Shuffled, with many equals, among them some equal to the first element and the last.
    constexpr int count = 4'000;
    std::vector<int> shuffled;
    shuffled.reserve(count);
    // 7'919 and 4'000 have no common factor, so the steps give each number from 0 to 3'999 exactly
    // once, in 400 groups of ten equals.
    for (int step = 0; step < count; ++step)
        shuffled.push_back(step * 7'919 % count);

    // The order that walking back from the end gives, one element after another.
    std::vector<int> walked;
    for (const int number : shuffled) {
        auto place = walked.end();
        if (!walked.empty() && walked.back() / 10 > number / 10) {
            // An element that is not above the first goes to the very front, before its equals;
            // the loop below then has nothing to do.
            place = walked.front() / 10 >= number / 10 ? walked.begin() : place;
            while (place != walked.begin() && *(place - 1) / 10 > number / 10)
                --place;
        }
        walked.insert(place, number);
    }

    QelList list(counted);
    for (const int number : shuffled)
        list.Add(Numbered(number));
    EXPECT_EQ(Numbers(list), walked);
    // A walk back from the end would pass about half the list for each addition, some four million
    // questions in all; the bound here is 160'000.
    EXPECT_LT(comparisons, 40L * count);

    // Elements put in by position, out of order, still leave the walk to place what comes next.
    list.Insert(Numbered(5), list.Last());
    list.Add(Numbered(4'005));
    EXPECT_EQ(Numbers(list).back(), 4'005);
}

/// Counts the questions to `ByTens`.
long comparisons = 0;
int CountedByTens(QelElement* a, QelElement* b)
{
    ++comparisons;
    return ByTens(a, b);
}

TEST(List, ARollingSortedLogAsksOneComparisonAnAdd)
{
    constexpr int length = 2'000;
    QelList list(CountedByTens);
    for (int number = 0; number < length; ++number)
        list.Add(Numbered(number));

    // The oldest goes and a newest comes, here and there through the middle too.
    constexpr int rounds = 500;
    comparisons = 0;
    for (int round = 0; round < rounds; ++round) {
        DeleteElement(list.First());
        if (round % 50 == 0)
            DeleteElement(list.Get(length / 2));
        list.Add(Numbered(length + round));
    }
    // Taking elements out costs no question, and each new number is above the last element, which
    // one question settles.
    EXPECT_EQ(comparisons, rounds);
    EXPECT_EQ(Numbers(list).back(), length + rounds - 1);

    // One put in at its place in order is looked at once beside its neighbours, and the index goes on.
    list.Insert(Numbered(length + rounds), nullptr);
    comparisons = 0;
    list.Add(Numbered(length + rounds + 1));
    list.Add(Numbered(length + rounds + 2));
    // One question places the element that was put in by position against the one before it, and
    // each of the two additions asks one more.
    EXPECT_EQ(comparisons, 3);
}

TEST(List, ElementsPutInAndTakenOutAgainLeaveNothingBesideALongSortedList)
{
    constexpr int length = 200;
    QelList list(CountedByTens);
    for (int number = 0; number < length; ++number)
        list.Add(Numbered(number * 10));

    // One element that comes and goes at its place in the middle, as a list of pending work holds it.
    const std::unique_ptr<QelElement> passing(Numbered(length / 2 * 10 + 5));
    QelElement* const middle = list.Get(length / 2 + 1);
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int round = 0; round < 200'000; ++round) {
        list.Insert(passing.get(), middle);
        list.Subtract(passing.get());
    }
    // The bound is far below one byte for each of the 200'000 rounds, so a list that kept even a
    // small note of every coming and going would exceed it.
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, 16'384U);

    comparisons = 0;
    list.Add(Numbered(length * 10));
    EXPECT_EQ(comparisons, 1);
    EXPECT_EQ(list.Count(), length + 1);
}

/// What the walk back from the end gives, on plain numbers: where `Add` must put `number`.
std::size_t WalkedPlace(const std::vector<int>& numbers, int number)
{
    const auto after = [&](int node) { return node / 10 > number / 10; };
    if (numbers.empty() || !after(numbers.back()))
        return numbers.size();
    // Reached when the last number sorts after the new one. If the first one is not below it, the
    // new one goes to the front, even before its equals.
    if (!(numbers.front() / 10 < number / 10))
        return 0;
    std::size_t place = numbers.size() - 1;
    while (place > 0 && after(numbers[place - 1]))
        --place;
    return place;
}

TEST(List, ALongSortedListPlacesLikeTheWalkWhateverElseChangesIt)
{
    QelList list(ByTens);
    std::vector<int> expected;
    unsigned seed = 12'345;
    // A generator with a fixed seed gives the same steps on each run, so a failure can be
    // repeated. `below` is a divisor and must not be zero.
    const auto random = [&](unsigned below) {
        seed = seed * 1'103'515'245U + 12'345U;
        return (seed >> 8) % below;
    };
    const auto add = [&](int number) {
        list.Add(Numbered(number));
        // The place is worked out from the numbers as they stand before the insertion, just as the
        // list sees them.
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(WalkedPlace(expected, number)), number);
    };

    for (int step = 0; step < 3'000; ++step)
        add(static_cast<int>(random(20'000)));
    // Out-of-order places come only late, since from then on the list is walked.
    for (int step = 0; step < 6'000; ++step) {
        const unsigned what = random(10);
        const auto at = static_cast<int>(random(static_cast<unsigned>(expected.size())));
        if (what < 4) {
            add(static_cast<int>(random(20'000)));
        } else if (what < 7) {
            DeleteElement(list.Get(at));
            expected.erase(expected.begin() + at);
        } else {
            // At a given place, between neighbours that it sorts between, or anywhere at all near the end.
            const int number = step < 5'000 ? expected[static_cast<std::size_t>(at)] : static_cast<int>(random(20'000));
            list.Insert(Numbered(number), list.Get(at));
            expected.insert(expected.begin() + at, number);
        }
    }
    EXPECT_EQ(Numbers(list), expected);

    list.Sort();
    std::ranges::stable_sort(expected, [](int a, int b) { return a / 10 < b / 10; });
    // Sorting has to bring the list back to a state where additions find their place by order
    // again.
    add(7'777);
    add(3);
    EXPECT_EQ(Numbers(list), expected);
}

/// A long sorted list beside plain numbers that it must hold in the same order.
struct Mirrored {
    // The two members must be changed together, at the same index, or the comparison at the end of
    // a test says nothing about the list.
    QelList list{CountedByTens};
    std::vector<int> numbers;

    void Add(int number)
    {
        list.Add(Numbered(number));
        // `WalkedPlace` follows the walk even where the numbers are out of order, so it also tells
        // where the list must put an element then.
        numbers.insert(numbers.begin() + static_cast<std::ptrdiff_t>(WalkedPlace(numbers, number)), number);
    }
    /// Before the element at `at`, or at the end for -1.
    void Insert(int number, int at)
    {
        list.Insert(Numbered(number), at < 0 ? nullptr : list.Get(at));
        numbers.insert(at < 0 ? numbers.end() : numbers.begin() + at, number);
    }
    void Delete(int at)
    {
        DeleteElement(list.Get(at));
        numbers.erase(numbers.begin() + at);
    }
};

TEST(List, ALongSortedListAsksAndAnswersAsBeforeWhateverChangedIt)
{
    // Gives the same order as `CountedByTens` but is another function, so the list cannot take its
    // order as known. The row that uses it expects 112 questions: the usual 13 and one for each of
    // the 99 pairs of neighbours among 100 elements.
    const QelCompareFunction alsoByTens = [](QelElement* a, QelElement* b) { return CountedByTens(a, b); };
    struct Row {
        const char* change;
        std::function<void(Mirrored&)> make;
        /// The questions to the compare function of three additions after the change: at the end, in the middle and
        /// at the front.
        long comparisons;
    };
    // The start is 0, 10, 20 and so on to 990. In an untouched list 5'000 goes to the end, 505 to
    // index 51 behind 500, and -5 to the front before its equal 0. With a 5 put in at index 60,
    // the walk for 505 passes 5'000 and the forty elements from 990 down to 600, then stops behind
    // that 5, which is why such rows cost 47.
    const Row rows[] = {
        {"nothing", [](Mirrored&) {}, 13},
        {"one put in at its place", [](Mirrored& m) { m.Insert(505, 51); }, 15},
        {"one put in at its place, then taken out",
         [](Mirrored& m) {
             m.Insert(505, 51);
             DeleteElement(m.list.Get(51));
             m.numbers.erase(m.numbers.begin() + 51);
         },
         13},
        {"one put in out of order", [](Mirrored& m) { m.Insert(5, 60); }, 47},
        {"one put in out of order at the end", [](Mirrored& m) { m.Insert(3, -1); }, 7},
        {"one put in out of order and taken out, a thousand times",
         [](Mirrored& m) {
             const std::unique_ptr<QelElement> passing(Numbered(5));
             for (int round = 0; round < 1'000; ++round) {
                 // It leaves again in the same round, so the list is in order when the additions
                 // come, and the plain numbers need no change.
                 m.list.Insert(passing.get(), m.list.Get(60));
                 m.list.Subtract(passing.get());
             }
         },
         13},
        {"one put in out of order, another taken out",
         [](Mirrored& m) {
             m.Insert(5, 60);
             m.Delete(10);
         },
         47},
        {"three put in, the first in order taken out, the last out of order",
         [](Mirrored& m) {
             // The 305 at index 31 moves the 505 from 51 to 52, which is the index deleted below.
             // The 5 stays before 780, so the walk for 505 ends there, sooner than with a 5 at
             // index 60.
             m.Insert(505, 51);
             m.Insert(305, 31);
             m.Insert(5, 80);
             m.Delete(52);
         },
         29},
        {"one taken out of the middle", [](Mirrored& m) { m.Delete(50); }, 12},
        {"one taken out and put back",
         [](Mirrored& m) {
             // Subtracting does not free the element, so the same one can go back. By then index
             // 50 holds the 510 that followed it, and the old order returns.
             QelElement* element = m.list.Get(50);
             m.list.Subtract(element);
             m.list.Insert(element, m.list.Get(50));
         },
         15},
        {"out of order, then sorted",
         [](Mirrored& m) {
             m.Insert(5, 60);
             m.list.Sort();
             std::ranges::stable_sort(m.numbers, [](int a, int b) { return a / 10 < b / 10; });
         },
         13},
        {"another compare function", [&](Mirrored& m) { m.list.SetCompareFunction(alsoByTens); }, 112},
        {"emptied and filled again",
         [](Mirrored& m) {
             m.list.Destroy();
             m.numbers.clear();
             for (int number = 0; number < 100; ++number)
                 m.Add(number * 10);
         },
         13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        Mirrored mirrored;
        for (int number = 0; number < 100; ++number)
            mirrored.Add(number * 10);
        row.make(mirrored);
        // Set to zero after the change and not before it, so questions that the list puts off
        // until the next addition are counted, and those asked during the change are not.
        comparisons = 0;
        for (const int number : {5'000, 505, -5})
            mirrored.Add(number);
        EXPECT_EQ(comparisons, row.comparisons);
        EXPECT_EQ(Numbers(mirrored.list), mirrored.numbers);
    }
}

TEST(List, SortIsStableAndKeepsTheCurrentElement)
{
    QelList list;
    Fill(list, {10, 30, 20, 31, 21, 11});
    // Without a compare function the elements stand in the order in which they were added, so this
    // is the 30. Sorting moves it to index 4, and it must still be the current one.
    list.SetCurrent(list.Get(1));
    list.SetCompareFunction(ByTens);
    list.Sort();
    EXPECT_THAT(Numbers(list), ElementsAre(10, 11, 20, 21, 30, 31));
    EXPECT_EQ(list.Index(list.Current()), 4);
}

TEST(List, SubtractLeavesAStrangerAlone)
{
    QelList list;
    QelList other;
    Fill(list, {1});
    Fill(other, {2, 3});
    // The stranger comes back as the result although nothing was taken out, and the list that does
    // hold it keeps both of its elements.
    EXPECT_EQ(list.Subtract(other.First()), other.First());
    EXPECT_THAT(Numbers(other), ElementsAre(2, 3));
    EXPECT_EQ(list.Index(other.First()), -1);
    EXPECT_EQ(list.Get(1), nullptr);
}

TEST(List, AWalkSurvivesTheLossOfElementsAndOfTheList)
{
    auto list = std::make_unique<QelList>();
    Fill(*list, {1, 2, 3, 4, 5});
    std::vector<int> visited;
    for (QelElement* element : list->Elements()) {
        visited.push_back(element->NumberID());
        if (visited.size() == 2) {
            list.reset();
        } else {
            // The next element has to be asked for before this one is deleted. The first pass
            // deletes 2 and 1, so the walk goes on at 3, where the whole list goes and the walk
            // must end.
            delete element->Next();
            delete element;
        }
    }
    EXPECT_THAT(visited, ElementsAre(1, 3));
}

TEST(List, ABlockReusesItsElements)
{
    QelListBlock<QelElement> block(2);
    QelElement* first = block.Add();
    QelElement* second = block.Add();
    // Both elements of the block are in use, and it does not grow. Subtracting the first returns
    // the one after it and frees a place, and the insertion before `second` then hands out that
    // same element again.
    EXPECT_EQ(block.Add(), nullptr);
    EXPECT_EQ(block.Subtract(first), second);
    EXPECT_EQ(block.Insert(second), first);
    EXPECT_EQ(block.First(), first);
}

TEST(Lifetime, APinnedElementVanishesAtOnceAndIsFreedLater)
{
    struct Mortal : QelElement {
        explicit Mortal(int& deaths) : deaths(deaths) {}
        ~Mortal() override
        {
            // A pin taken and released while the element is being destroyed must not start a
            // second destruction; the count of one at the end shows that.
            const Pin pinsItself(this);
            ++deaths;
        }
        int& deaths;
    };

    int deaths = 0;
    QelList list;
    const WeakPointer<QelElement> watcher = list.Add(new Mortal(deaths));
    {
        const Pin outer(watcher);
        {
            const Pin inner(watcher);
            // The element leaves the list and the weak pointer goes null at once. The end of the
            // inner pin does not free it yet, since the outer one still holds it.
            DeleteElement(watcher);
        }
        EXPECT_EQ(watcher.Get(), nullptr);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

} // namespace
} // namespace qel
