#include "host/console/sdl_console.hpp"

#include "host/console/pc_keyboard.hpp"
#include "host/console/sdl_input.hpp"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>

namespace qel::host {

namespace {

/// Owns something that SDL made.
template <typename T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* object) const { Free(object); }
};
template <typename T, void (*Free)(T*)>
using SdlOwner = std::unique_ptr<T, SdlDeleter<T, Free>>;

using Argb = std::uint32_t;

std::atomic<bool> interruptPending = false;

void NoteInterrupt(int)
{
    interruptPending = true;
}

Milliseconds SteadyTime()
{
    const auto time = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

Argb Opaque(Rgb color)
{
    return Argb{SDL_ALPHA_OPAQUE} << 24 | color.red << 16 | color.green << 8 | color.blue;
}

/// The palette as the window's pixels hold it.
using ColorTable = std::array<Argb, paletteSize>;

ColorTable OpaqueColors(const Palette& palette)
{
    ColorTable colors;
    std::ranges::transform(palette, colors.begin(), Opaque);
    return colors;
}

using XErrorHandler = int (*)(Display*, XErrorEvent*);
XErrorHandler defaultXErrorHandler = nullptr;

/// While the window's thread waits for input, SDL wakes it by sending the window an event over a second connection
/// to the X server. One such wake-up can reach the server after the window has gone, and the error comes back when
/// SDL closes that connection at the end, where Xlib's default answer would end the program with 1. A lost wake-up
/// costs nothing; every other error keeps its default answer.
int IgnoreLateWakeUps(Display* display, XErrorEvent* error)
{
    if (error->request_code == X_SendEvent && error->error_code == BadWindow)
        return 0;
    return defaultXErrorHandler(display, error);
}

bool StartVideo()
{
    // Left to search for a display, SDL's drivers complain on standard error.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Before SDL starts, which keeps the handler that it finds and puts it back as it ends.
    if (!defaultXErrorHandler)
        defaultXErrorHandler = XSetErrorHandler(IgnoreLateWakeUps);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // Acceleration loads a graphics driver, which is most of a small program's time and memory. Only on Wayland is
    // there no window surface without it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, driver == "wayland" ? "1" : "0");

    // SDL falls back on these where there is no display; nobody would ever see their windows.
    return driver != "offscreen" && driver != "dummy";
}

int LargestZoom(int width, int height)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    return std::max(1, std::min(desktop.w / width, desktop.h / height));
}

/// Whether the window's contents have to be shown afresh.
bool Exposes(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

std::vector<SDL_Event> TakeSdlEvents()
{
    std::vector<SDL_Event> events;
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;)
        events.push_back(event);
    return events;
}

/// Plays a square wave, on a thread of its own. The sound system is let go afterwards, as it never rests.
void PlayTone(int hertz, Milliseconds duration)
{
    constexpr int sampleRate = 44100;
    constexpr Sint16 loudness = 2500;
    constexpr Milliseconds latency = 100;

    std::vector<Sint16> samples(sampleRate * duration / 1000);
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = 2 * index * hertz / sampleRate % 2 == 0 ? loudness : -loudness;

    SDL_AudioSpec format = {};
    format.freq = sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    if (SDL_AudioInit(nullptr) == 0 && SDL_GetNumAudioDevices(SDL_FALSE) > 0) {
        if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0)) {
            SDL_QueueAudio(device, samples.data(), samples.size() * sizeof(Sint16));
            SDL_PauseAudioDevice(device, SDL_FALSE);
            SDL_Delay(duration + latency);
        }
    }
    SDL_AudioQuit();
    SDL_TLSCleanup();
}

} // namespace

struct SdlConsole::Window {
    SdlOwner<SDL_Window, SDL_DestroyWindow> handle;
    SdlOwner<SDL_Cursor, SDL_FreeCursor> cursor;
    int zoom = 1;

    /// Copies one row of the frame, enlarged, into the part of `target` that exists.
    void PaintRow(SDL_Surface& target, Point start, std::span<const ColorIndex> row, const ColorTable& colors);

private:
    std::vector<Argb> zoomedRow;
};

void SdlConsole::Window::PaintRow(SDL_Surface& target, Point start, std::span<const ColorIndex> row,
                                  const ColorTable& colors)
{
    zoomedRow.resize(row.size() * zoom);
    Argb* next = zoomedRow.data();
    for (const ColorIndex pixel : row)
        next = std::fill_n(next, zoom, colors[pixel]);

    // A tiling window manager may have given the window another size than was asked for.
    const int length = static_cast<int>(zoomedRow.size());
    const Rect area =
        Rect::At({start.x * zoom, start.y * zoom}, length, zoom).Intersection(Rect::At({}, target.w, target.h));
    if (area.Empty())
        return;
    // Most windows keep their pixels as the row has them, and take the row as it stands.
    const bool asTheRowIs =
        target.format->format == SDL_PIXELFORMAT_XRGB8888 || target.format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = area.top; y <= area.bottom; ++y) {
        auto* pixels = static_cast<Uint8*>(target.pixels) + y * target.pitch + area.left * target.format->BytesPerPixel;
        if (asTheRowIs)
            std::memcpy(pixels, zoomedRow.data(), area.Width() * sizeof(Argb));
        else
            SDL_ConvertPixels(area.Width(), 1, SDL_PIXELFORMAT_XRGB8888, zoomedRow.data(), length * int{sizeof(Argb)},
                              target.format->format, pixels, target.pitch);
    }
}

SdlConsole::SdlConsole() : startTime(SteadyTime()) {}

SdlConsole::~SdlConsole()
{
    CloseWindow();
}

bool SdlConsole::OpenWindow(const char* title, int width, int height)
{
    window = std::make_unique<Window>();
    if (StartVideo()) {
        window->zoom = LargestZoom(width, height);
        window->handle.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width * window->zoom, height * window->zoom, 0));
    }
    if (!window->handle || !SDL_GetWindowSurface(window->handle.get())) {
        CloseWindow();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

void SdlConsole::CloseWindow()
{
    if (tone.valid())
        tone.get();
    if (window) {
        window.reset();
        SDL_Quit();
    }
}

void SdlConsole::Show(std::span<const Rect> areas)
{
    SDL_Surface* target = SDL_GetWindowSurface(window->handle.get());
    if (!target)
        return;

    const int zoom = window->zoom;
    const ColorTable colors = OpaqueColors(Frame().Colors());
    std::vector<SDL_Rect> changed;
    std::vector<ColorIndex> row;
    for (const Rect& area : areas) {
        row.resize(area.Width());
        for (Point start = area.TopLeft(); start.y <= area.bottom; ++start.y) {
            ComposeRow(start, row);
            window->PaintRow(*target, start, row, colors);
        }
        changed.push_back({area.left * zoom, area.top * zoom, area.Width() * zoom, area.Height() * zoom});
    }
    SDL_UpdateWindowSurfaceRects(window->handle.get(), changed.data(), static_cast<int>(changed.size()));
}

void SdlConsole::SetPointerImage(const Sprite& image, Point hotSpot)
{
    if (!window)
        return;

    const int zoom = window->zoom;
    const int width = image.width * zoom;
    const int height = image.height * zoom;
    std::vector<Argb> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const ColorIndex pixel = image.At(x / zoom, y / zoom);
            pixels.push_back(pixel == Sprite::transparent ? 0 : Opaque(Frame().Colors()[pixel]));
        }
    }

    const SdlOwner<SDL_Surface, SDL_FreeSurface> picture(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, 32, width * int{sizeof(Argb)}, SDL_PIXELFORMAT_ARGB8888));
    if (SDL_Cursor* cursor = SDL_CreateColorCursor(picture.get(), hotSpot.x * zoom, hotSpot.y * zoom)) {
        SDL_SetCursor(cursor);
        window->cursor.reset(cursor);
    }
}

void SdlConsole::ShowPointer(bool visible)
{
    if (window)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlConsole::WarpPointer(Point position)
{
    if (window)
        SDL_WarpMouseInWindow(window->handle.get(), position.x * window->zoom, position.y * window->zoom);
}

void SdlConsole::GatherInput()
{
    if (window) {
        const std::vector<SDL_Event> events = TakeSdlEvents();
        for (const InputRecord& record : TranslateSdlEvents(events, window->zoom))
            Post(record);
        if (std::ranges::any_of(events, Exposes)) {
            Frame().MarkDirty(Frame().Bounds());
            Present();
        }
    }
    if (interruptPending.exchange(false))
        Post({.kind = InputKind::Key, .code = interruptKeyCode});
}

void SdlConsole::WaitForInput(Milliseconds limit)
{
    if (limit <= 0 || interruptPending)
        return;
    if (window)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(limit));
    else
        SDL_Delay(limit);
}

void SdlConsole::CatchInterrupts()
{
    std::signal(SIGINT, NoteInterrupt);
}

Milliseconds SdlConsole::Now() const
{
    return SteadyTime() - startTime;
}

void SdlConsole::Beep(int hertz, Milliseconds duration)
{
    const bool sounding = tone.valid() && tone.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!sounding)
        tone = std::async(std::launch::async, PlayTone, hertz, duration);
}

} // namespace qel::host
