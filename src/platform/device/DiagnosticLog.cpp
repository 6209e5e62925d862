/*
 * Formats each line once, keeps it in a bounded queue, and copies it to stderr and a file where
 * those are wanted. `Log` stamps lines with the engine's unscaled time, and drops them while no
 * engine exists.
 */
#include "platform/device/DiagnosticLog.h"

#include "platform/Engine.h"
#include "platform/device/Log.h"

namespace dm {
namespace {

constexpr std::size_t kRecentLines = 400;
constexpr long kMaxFileBytes = 512L * 1024;

} // namespace

bool DiagnosticLog::OpenFile(std::string filePath) {
    path = std::move(filePath);
    file.reset(std::fopen(path.c_str(), "a"));
    return file != nullptr;
}

void DiagnosticLog::Write(double time, std::string_view text) {
    if (recent.size() == kRecentLines) recent.pop_front();
    const std::string& line = recent.emplace_back(fmt::format("{:9.3f} {}", time, text));
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (file) WriteToFile(line);
}

void DiagnosticLog::WriteToFile(const std::string& line) {
    std::fprintf(file.get(), "%s\n", line.c_str());
    // Flushed line by line, so that the last ones before a crash are not lost in the buffer.
    std::fflush(file.get());
    if (std::ftell(file.get()) < kMaxFileBytes) return;
    // Moved before reopening, as "w" empties whatever stands at the path.
    std::rename(path.c_str(), (path + ".old").c_str());
    file.reset(std::fopen(path.c_str(), "w"));
}

bool DiagnosticLog::Mentions(std::string_view text) const {
    return std::any_of(recent.begin(), recent.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Log(std::string_view line) {
    if (Engine::Exists()) Engine::Current().log.Write(UnscaledTime(), line);
}

} // namespace dm
