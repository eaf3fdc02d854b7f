/*
 * Turns raw reports of input into a queue of real changes. The last known pointer, modifiers and
 * buttons decide whether a report is news, and `Append` stamps that state on the records it adds.
 */
#include "host/console/input.hpp"

#include <utility>

namespace qel::host {

void InputQueue::Post(InputRecord record)
{
    switch (record.kind) {
    // A key bypasses `Append` and so keeps the shift flags it was posted with.
    case InputKind::Key: records.push_back(record); break;
    case InputKind::Motion: PostMotion(record); break;
    case InputKind::Press:
    case InputKind::Release: PostButton(record); break;
    case InputKind::Modifiers:
        if (std::exchange(shiftFlags, record.shiftFlags) != record.shiftFlags)
            Append(record);
        break;
    case InputKind::FocusLost:
        // The flags are cleared first so that the focus record and the releases after it already
        // carry none.
        shiftFlags = 0;
        Append(record);
        for (const Button button : {Button::Left, Button::Right})
            PostButton({.kind = InputKind::Release, .button = button, .time = record.time});
        break;
    case InputKind::UnknownKey:
    case InputKind::Close: Append(record); break;
    }
}

std::optional<InputRecord> InputQueue::Take()
{
    if (records.empty())
        return std::nullopt;
    const InputRecord first = records.front();
    records.pop_front();
    return first;
}

void InputQueue::PostMotion(const InputRecord& motion)
{
    if (std::exchange(pointer, motion.position) == motion.position)
        return;
    // Only a motion at the very end is replaced, so a press between two motions keeps its place.
    if (!records.empty() && records.back().kind == InputKind::Motion)
        records.pop_back();
    Append(motion);
}

void InputQueue::PostButton(const InputRecord& change)
{
    const bool down = change.kind == InputKind::Press;
    bool& held = change.button == Button::Left ? leftHeld : rightHeld;
    if (std::exchange(held, down) != down)
        Append(change);
}

void InputQueue::Append(InputRecord record)
{
    record.position = pointer;
    record.shiftFlags = shiftFlags;
    records.push_back(record);
}

} // namespace qel::host
