#pragma once

#include "foundation/images/colors.hpp"

#include <array>
#include <cstddef>
#include <deque>
#include <iterator>

namespace qel::designer {

/// One pixel of an image: where it is and its colour.
struct Pixel {
    int x = 0;
    int y = 0;
    QelColor value = TRANSPARENT;
};

/// Pixels in the order of appending: a selection, the clipboard, what a stroke has overwritten. It grows by blocks of
/// 64 pixels, and a pixel stays where it is while more are appended.
class PixelList {
public:
    /// Up to 64 pixels; only the last block of a list is ever partly filled.
    struct PixelBlock {
        static constexpr int capacity = 64;

        int count = 0;
        std::array<Pixel, capacity> entries{};
    };

    /// Walks the pixels in the order of appending.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pixel;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pixel*;
        using reference = const Pixel&;

        Iterator() = default;
        Iterator(const std::deque<PixelBlock>* blocks, std::size_t block) : blocks(blocks), block(block) {}

        const Pixel& operator*() const { return (*blocks)[block].entries[index]; }
        const Pixel* operator->() const { return &**this; }
        Iterator& operator++()
        {
            if (++index == (*blocks)[block].count) {
                ++block;
                index = 0;
            }
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return block == other.block && index == other.index; }

    private:
        const std::deque<PixelBlock>* blocks = nullptr;
        std::size_t block = 0;
        int index = 0;
    };

    void Append(int x, int y, QelColor value)
    {
        if (blocks.empty() || blocks.back().count == PixelBlock::capacity)
            blocks.emplace_back();
        PixelBlock& last = blocks.back();
        last.entries[last.count++] = {x, y, value};
    }
    void Clear() { *this = {}; }
    void CopyFrom(const PixelList& other)
    {
        blocks = other.blocks;
        cursorBlock = 0;
        cursorIndex = 0;
    }

    // A walk that also meets what is appended on the way, a new block included. Both answer null at the end.
    const Pixel* First()
    {
        cursorBlock = 0;
        cursorIndex = 0;
        return Next();
    }
    const Pixel* Next()
    {
        if (cursorBlock < blocks.size() && cursorIndex == PixelBlock::capacity) {
            ++cursorBlock;
            cursorIndex = 0;
        }
        if (cursorBlock >= blocks.size() || cursorIndex >= blocks[cursorBlock].count)
            return nullptr;
        return &blocks[cursorBlock].entries[cursorIndex++];
    }

    Iterator begin() const { return {&blocks, 0}; }
    Iterator end() const { return {&blocks, blocks.size()}; }

private:
    // Appending leaves every block where it is, so a pixel that the walk has answered stays valid.
    std::deque<PixelBlock> blocks;
    std::size_t cursorBlock = 0; ///< the block that the walk stands in
    int cursorIndex = 0;         ///< the next pixel in that block
};

} // namespace qel::designer
