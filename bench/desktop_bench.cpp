// The designer as a whole program on an X server of its own, against a bare SDL window of the same size: the time
// from start to the first frame, the resident memory with a file open, and the processor time while left alone.

#include "bench/headless_program.hpp"
#include "host/system/environment.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace qel::bench {
namespace {

using Words = std::vector<std::string>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Longer than anything here takes, unless it has gone wrong.
constexpr auto patience = 60s;

/// The programs that are running, which must not outlive the benchmark when it gives up.
std::vector<pid_t> running;

[[noreturn]] void GiveUp(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    for (const pid_t id : running)
        kill(id, SIGKILL);
    std::exit(1);
}

/// Another program, ended with this object. Its standard output comes to `output` if asked for.
class Child {
public:
    Child(const Words& command, const Words& environment, bool readOutput = false)
    {
        int ends[2] = {-1, -1};
        if (readOutput && pipe(ends) != 0)
            GiveUp("no pipe");
        id = fork();
        if (id == 0) {
            if (readOutput)
                dup2(ends[1], STDOUT_FILENO);
            for (const std::string& setting : environment)
                putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> words;
            for (const std::string& word : command)
                words.push_back(const_cast<char*>(word.c_str()));
            words.push_back(nullptr);
            execvp(words[0], words.data());
            _exit(127);
        }
        running.push_back(id);
        if (readOutput) {
            close(ends[1]);
            output = ends[0];
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (id > 0) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
        std::erase(running, id);
        if (output >= 0)
            close(output);
    }

    pid_t Id() const { return id; }

    std::string ReadLine() const
    {
        std::string line;
        char letter = 0;
        while (read(output, &letter, 1) == 1 && letter != '\n')
            line += letter;
        return line;
    }

    /// Waits for the end; the exit code.
    int Finish()
    {
        int status = 0;
        waitpid(id, &status, 0);
        std::erase(running, id);
        id = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = -1;
    int output = -1;
};

/// The processor time of every thread of a process so far, in seconds.
double ProcessorSeconds(pid_t id)
{
    const std::string tasks = "/proc/" + std::to_string(id) + "/task";
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream stats(task.path() / "schedstat");
        double nanoseconds = 0;
        stats >> nanoseconds;
        seconds += nanoseconds / 1e9;
    }
    return seconds;
}

/// The resident memory of a process, in megabytes.
double ResidentMegabytes(pid_t id)
{
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A window that goes while it is looked at makes a request fail; the next look goes without it.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

/// An X server of its own, and a connection to it through which the benchmark watches the windows.
class Desktop {
public:
    Desktop()
        : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}, {}, true)
    {
        name = ":" + server.ReadLine();
        XSetErrorHandler(IgnoreError);
        connection = XOpenDisplay(name.c_str());
        if (!connection)
            GiveUp("Xvfb did not start");
        environment = {"DISPLAY=" + name,
                       "SDL_VIDEODRIVER=x11",
                       "SDL_AUDIODRIVER=dummy",
                       "XMODIFIERS=@im=none",
                       "DBUS_SESSION_BUS_ADDRESS=disabled:",
                       "LC_ALL=C.UTF-8"};
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { XCloseDisplay(connection); }

    /// A program that was started, with the time to its first frame.
    struct Started {
        std::unique_ptr<Child> process;
        Window window = 0;
        double seconds = 0;
        int width = 0;
        int height = 0;
    };

    /// Starts the program, and waits until its window shows anything but black.
    Started Start(const Words& command)
    {
        WaitForNoWindow();
        Started started;
        const auto start = Clock::now();
        started.process = std::make_unique<Child>(command, environment);
        while (!started.window) {
            if (Clock::now() - start > patience)
                GiveUp("No frame came from " + command[0]);
            started.window = PaintedWindow(started.width, started.height);
        }
        started.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return started;
    }

    /// Strikes keys, named as xdotool names them, in the window.
    void Keys(Window window, const Words& keys)
    {
        Words command = {"xdotool", "windowfocus", "--sync", std::to_string(window), "key", "--delay", "100"};
        command.insert(command.end(), keys.begin(), keys.end());
        Child(command, environment).Finish();
    }

private:
    /// The shown top-level window that has a pixel that is not black, if there is one.
    Window PaintedWindow(int& width, int& height)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
        for (unsigned int index = 0; index < count && !found; ++index) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(connection, children[index], &attributes) || attributes.map_state != IsViewable)
                continue;
            XImage* image =
                XGetImage(connection, children[index], 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
            if (!image)
                continue;
            const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
            if (std::any_of(image->data, image->data + bytes, [](char byte) { return byte != 0; })) {
                found = children[index];
                width = attributes.width;
                height = attributes.height;
            }
            XDestroyImage(image);
        }
        if (children)
            XFree(children);
        return found;
    }

    /// What the last program left must be gone before the next starts.
    void WaitForNoWindow()
    {
        const auto start = Clock::now();
        int width = 0;
        int height = 0;
        while (PaintedWindow(width, height)) {
            if (Clock::now() - start > patience)
                GiveUp("A window stays after its program ended");
            std::this_thread::sleep_for(1ms);
        }
    }

    Child server;
    std::string name;
    Display* connection = nullptr;
    Words environment;
};

/// A designer file with something in it: the designer's own windows.
class OpenFile {
public:
    OpenFile() { std::filesystem::copy_file(host::ProgramDirectory() + "/velform.vdf", directory.Path("forms.vdf")); }

    Words Designer() const { return {host::ProgramDirectory() + "/lumo32", directory.Path("forms.vdf")}; }

private:
    test::TemporaryDirectory directory;
};

Words BareWindow(const Desktop::Started& designer)
{
    return {host::ProgramDirectory() + "/bare_window", std::to_string(designer.width), std::to_string(designer.height)};
}

/// Long enough for a program that has shown its first frame to have come to rest.
constexpr auto settling = 1s;

void StartToFirstFrame(benchmark::State& state)
{
    Desktop desktop;
    const OpenFile file;
    const Words bare = BareWindow(desktop.Start(file.Designer()));
    desktop.Start(bare);
    // What the designer does beyond the bare window, reading its resources and building its windows, takes some
    // 12 ms of its own, so the ratio follows how fast the machine starts a bare window: 1.2 beside one of 50 ms,
    // 1.35 beside one of 34 ms.
    Ratio ratio(state, 1.5);
    for (auto _ : state) {
        const double designer = desktop.Start(file.Designer()).seconds;
        ratio.Add(designer, desktop.Start(bare).seconds);
    }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void ResidentMemoryWithAFileOpen(benchmark::State& state)
{
    Desktop desktop;
    const OpenFile file;
    double designer = 0;
    double bare = 0;
    for (auto _ : state) {
        Desktop::Started started = desktop.Start(file.Designer());
        std::this_thread::sleep_for(settling);
        designer = ResidentMegabytes(started.process->Id());
        started.process.reset();
        const Desktop::Started yardstick = desktop.Start(BareWindow(started));
        std::this_thread::sleep_for(settling);
        bare = ResidentMegabytes(yardstick.process->Id());
        state.SetIterationTime(started.seconds);
    }
    state.counters["work_MB"] = designer;
    state.counters["yardstick_MB"] = bare;
    state.counters["above_MB"] = designer - bare;
    state.counters["target_MB"] = 8;
}
BENCHMARK(ResidentMemoryWithAFileOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The file dialog's name field holds the caret, which blinks while nobody touches anything.
void LeftAloneWithACaretBlinking(benchmark::State& state)
{
    constexpr auto watch = 3s;
    Desktop desktop;
    const OpenFile file;
    const Desktop::Started started = desktop.Start(file.Designer());
    desktop.Keys(started.window, {"alt+f", "o", "End"});
    std::this_thread::sleep_for(settling);
    double busy = 0;
    double watched = 0;
    for (auto _ : state) {
        const double before = ProcessorSeconds(started.process->Id());
        std::this_thread::sleep_for(watch);
        busy += ProcessorSeconds(started.process->Id()) - before;
        watched += std::chrono::duration<double>(watch).count();
        state.SetIterationTime(std::chrono::duration<double>(watch).count());
    }
    state.counters["core_percent"] = busy / watched * 100;
    state.counters["target_percent"] = 0.1;
}
BENCHMARK(LeftAloneWithACaretBlinking)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel::bench
