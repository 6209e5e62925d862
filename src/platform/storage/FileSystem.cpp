/*
 * Passes each file operation straight to one POSIX or C library call, keeping no state of its own.
 * Retrying interrupted calls and finishing short writes is left to the caller.
 */
#include "platform/storage/FileSystem.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

FileSystem& FileSystem::Native() {
    static FileSystem native;
    return native;
}

int FileSystem::Open(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// `O_CLOEXEC` keeps the descriptor out of programs that the process starts, and a new file can be
// read and written by its owner only.
int FileSystem::Create(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

std::ptrdiff_t FileSystem::Read(int file, std::span<std::uint8_t> buffer) {
    return ::read(file, buffer.data(), buffer.size());
}

std::ptrdiff_t FileSystem::Write(int file, std::span<const std::uint8_t> bytes) {
    return ::write(file, bytes.data(), bytes.size());
}

int FileSystem::Sync(int file) {
    return ::fsync(file);
}

int FileSystem::Close(int file) {
    return ::close(file);
}

int FileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str());
}

} // namespace dm
