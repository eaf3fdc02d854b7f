#pragma once

#include "host/console/console.hpp"

#include <future>
#include <memory>

namespace qel::host {

/// The console of a desktop: one window, which shows the frame at the largest whole-number zoom that fits.
class SdlConsole final : public Console {
public:
    SdlConsole();
    ~SdlConsole() override;

    void SetPointerImage(const Sprite& image, Point hotSpot) override;
    void ShowPointer(bool visible) override;
    void CatchInterrupts() override;
    Milliseconds Now() const override;
    void Beep(int hertz, Milliseconds duration) override;

private:
    struct Window;

    bool OpenWindow(const char* title, int width, int height) override;
    void CloseWindow() override;
    void Show(std::span<const Rect> areas) override;
    void WarpPointer(Point position) override;
    void GatherInput() override;
    void WaitForInput(Milliseconds limit) override;

    Milliseconds startTime;
    std::unique_ptr<Window> window; ///< Null while the console is closed.
    std::future<void> tone;         ///< The last beep, which may still sound.
};

} // namespace qel::host
