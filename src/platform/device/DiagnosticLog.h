#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace dm {

/// Keeps the latest lines in memory, and copies each to a bounded file and to stderr if asked.
class DiagnosticLog {
public:
    /// Appends to that file from now on; a full one is moved to "<path>.old". False, with `errno` set, if it
    /// cannot be opened: no log is no reason to stop a game, but its owner may say so elsewhere.
    bool OpenFile(std::string filePath);
    void Write(double time, std::string_view text);

    const std::deque<std::string>& RecentLines() const { return recent; }
    /// Whether one of the recent lines contains the text.
    bool Mentions(std::string_view text) const;

    bool echo = false;

private:
    void WriteToFile(const std::string& line);

    std::deque<std::string> recent;
    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

} // namespace dm
