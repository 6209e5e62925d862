#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dm {

/// The operating system's file calls, one for one: each returns a negative number and sets `errno` when it
/// fails. They are virtual so that a test can make any one of them fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The real one.
    static FileSystem& Native();

    virtual int Open(const std::string& path);
    /// Opens a new or emptied file for writing.
    virtual int Create(const std::string& path);
    virtual std::ptrdiff_t Read(int file, std::span<std::uint8_t> buffer);
    virtual std::ptrdiff_t Write(int file, std::span<const std::uint8_t> bytes);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
};

} // namespace dm
