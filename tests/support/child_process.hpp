#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qel::test {

using Words = std::vector<std::string>;

/// How long a test waits for another process before it gives up. Only a failing test ever waits this long.
inline constexpr int patienceSeconds = 60;

/// A program that a test runs, and whose standard output it reads. It is ended with this object.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" settings; `directory` is where it runs, when not here.
    explicit ChildProcess(const Words& command, const Words& environment = {}, const std::string& directory = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line without its end; none when the output ended or patience ran out.
    std::optional<std::string> ReadLine();

    /// All that is still written.
    std::string ReadToEnd();

    void Signal(int number) const;

    /// The process's number while it runs.
    int Id() const { return id; }

    /// Waits for the end and answers the exit code; -1 after a fatal signal or when patience ran out.
    int Finish();

private:
    bool ReadMore();

    int id = -1;
    int output = -1;
    std::string unread;
};

/// Tries `condition` again and again; false when patience ran out before it held.
bool Eventually(const std::function<bool()>& condition);

} // namespace qel::test
