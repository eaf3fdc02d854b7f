#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace qel {

/// Elements with a gap at the place of the last change, so that a change moves only the elements between it and the
/// change before, however many there are. `Storage` is a contiguous container, such as a string or a vector.
template <class Storage>
class GapBuffer {
public:
    using Element = typename Storage::value_type;

    explicit GapBuffer(Storage elements = {}) : storage(std::move(elements)), gapStart(static_cast<int>(storage.size()))
    {}

    int Size() const { return static_cast<int>(storage.size()) - gapLength; }
    const Element& operator[](int index) const { return storage[Place(index)]; }
    Element& operator[](int index) { return storage[Place(index)]; }

    /// The elements from one index to another, side by side: the gap moves out of their way, which costs little near
    /// it. The pointer is good until the next call.
    const Element* Run(int from, int to) const
    {
        if (from < gapStart && gapStart < to)
            MoveGap(gapStart - from < to - gapStart ? from : to);
        return storage.data() + Place(from);
    }

    /// Puts the elements of `inserted` where those from one index to another were.
    template <class Range>
    void Replace(int from, int to, const Range& inserted)
    {
        MoveGap(from);
        gapLength += to - from;
        const int size = static_cast<int>(std::size(inserted));
        if (size > gapLength) {
            const int growth = size - gapLength + leastGap + Size() / gapPartOfSize;
            storage.insert(storage.begin() + gapStart, static_cast<std::size_t>(growth), Element{});
            gapLength += growth;
        }
        std::copy(std::begin(inserted), std::end(inserted), storage.begin() + gapStart);
        gapStart += size;
        gapLength -= size;
    }

private:
    /// Room for this many more elements is made whenever the gap is used up, besides a part of the size.
    static constexpr int leastGap = 64;
    static constexpr int gapPartOfSize = 4;

    int Place(int index) const { return index < gapStart ? index : index + gapLength; }

    void MoveGap(int index) const
    {
        const auto begin = storage.begin();
        if (index < gapStart)
            std::copy_backward(begin + index, begin + gapStart, begin + gapStart + gapLength);
        else
            std::copy(begin + gapStart + gapLength, begin + index + gapLength, begin + gapStart);
        gapStart = index;
    }

    // Moving the gap changes no element, so a look at them may move it.
    mutable Storage storage;
    mutable int gapStart;
    int gapLength = 0;
};

} // namespace qel
