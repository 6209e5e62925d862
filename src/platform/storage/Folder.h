#pragma once

#include "platform/storage/Bytes.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Result.h"

#include <string>

namespace dm {

/// A folder of small files that are read and replaced whole. File names begin with "/".
class Folder {
public:
    /// Nothing that belongs here comes near this; a larger file is refused rather than read.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    explicit Folder(std::string path, FileSystem& fileSystem = FileSystem::Native());

    const std::string& Path() const { return path; }

    bool Exists(const std::string& name) const;
    Result<Bytes> Read(const std::string& name) const;

    /// Writes beside the file, syncs and renames, so that after any failure or crash the file is the old one
    /// or the new one. Makes the folder if it is missing.
    Status Replace(const std::string& name, std::span<const std::uint8_t> bytes) const;

    /// Renames a damaged file to a name that is not in use, and returns that name.
    Result<std::string> MoveAside(const std::string& name) const;

    /// A file that is not there counts as removed.
    Status Remove(const std::string& name) const;

private:
    std::string path;
    FileSystem* fileSystem;
};

} // namespace dm
