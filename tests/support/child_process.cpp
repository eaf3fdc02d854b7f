/*
 * Runs a program with its standard output on a pipe and hands that output on by the line or to its
 * end. `ReadMore` adds each chunk to `unread`, so that what arrives behind a newline waits for the
 * next call. A positive `id` marks a child that has still to be waited for; when the pipe or the
 * fork fails, `id` is negative, and `Signal` and `Finish` then do nothing.
 */
#include "support/child_process.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel::test {

namespace {

// The words are copies of its own, since putenv keeps a pointer into each setting and execvp wants
// writable strings.
[[noreturn]] void Become(Words command, Words environment, const std::string& directory, int output)
{
    // A test that crashes or is timed out must leave nothing running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output, STDOUT_FILENO);
    for (std::string& setting : environment)
        putenv(setting.data());

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (directory.empty() || chdir(directory.c_str()) == 0)
        execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    _exit(EXIT_FAILURE);
}

} // namespace

ChildProcess::ChildProcess(const Words& command, const Words& environment, const std::string& directory)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    id = fork();
    if (id == 0)
        Become(command, environment, directory, ends[1]);
    // Were the write end left open here too, the reads would never meet the end of the output.
    close(ends[1]);
    output = ends[0];
}

ChildProcess::~ChildProcess()
{
    // Without the signal, `Finish` would wait out its patience for a program that does not end by
    // itself.
    Signal(SIGTERM);
    Finish();
    close(output);
}

std::optional<std::string> ChildProcess::ReadLine()
{
    while (unread.find('\n') == std::string::npos) {
        if (!ReadMore())
            return std::nullopt;
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadToEnd()
{
    while (ReadMore()) {
    }
    return std::exchange(unread, {});
}

void ChildProcess::Signal(int number) const
{
    if (id > 0)
        kill(id, number);
}

int ChildProcess::Finish()
{
    if (id <= 0)
        return -1;
    int status = 0;
    if (!Eventually([&] { return waitpid(id, &status, WNOHANG) != 0; })) {
        Signal(SIGKILL);
        waitpid(id, &status, 0);
    }
    // The system may now give this number to another process, so `Signal` must not use it again.
    id = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::ReadMore()
{
    pollfd readable = {output, POLLIN, 0};
    char buffer[65536];
    const ssize_t count = poll(&readable, 1, patienceSeconds * 1000) > 0 ? read(output, buffer, sizeof buffer) : 0;
    if (count > 0)
        unread.append(buffer, count);
    return count > 0;
}

bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(patienceSeconds);
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

} // namespace qel::test
