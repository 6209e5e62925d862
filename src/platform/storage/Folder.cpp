/*
 * Reads, replaces, renames and removes whole files by way of a `FileSystem`, turning failed calls
 * into `Failure` texts. `OpenFile` holds the descriptors and closes them on return, so a
 * `LastError` in a return statement takes `errno` before that close can change it. Replacing goes
 * through a draft: write, sync, close, rename, then sync the folder. The order matters, because
 * the rename must not expose contents that have not reached the disk.
 */
#include "platform/storage/Folder.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace dm {
namespace {

// Must come directly after the failed call, since a later one may overwrite `errno`.
Failure LastError(std::string_view action, const std::string& path) {
    return {fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno))};
}

/// Closes a file on every way out of a function.
class OpenFile {
public:
    OpenFile(FileSystem& fileSystem, int descriptor) : fileSystem(fileSystem), descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) Close();
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Sync() { return fileSystem.Sync(descriptor) >= 0; }
    // Gives up the descriptor before closing, so that the destructor does not close it again even
    // when this close fails.
    bool Close() { return fileSystem.Close(std::exchange(descriptor, -1)) >= 0; }

    /// Reads to the end, or until more than `limit` bytes have come.
    bool ReadAll(Bytes& bytes, std::size_t limit) {
        std::array<std::uint8_t, 8192> buffer{};
        // A file of exactly `limit` bytes needs one more read to show that it ends: with 1048576,
        // 128 full buffers reach the limit, and the next read yields 0 or goes past it.
        while (bytes.size() <= limit) {
            const auto count = fileSystem.Read(descriptor, buffer);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
        }
        return true;
    }

    bool WriteAll(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const auto count = fileSystem.Write(descriptor, bytes);
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the bytes; the rest goes into the next round, as does
            // everything when a signal interrupted the call.
            if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    FileSystem& fileSystem;
    int descriptor;
};

Status WriteDurably(FileSystem& fileSystem, const std::string& path, std::span<const std::uint8_t> bytes) {
    OpenFile file(fileSystem, fileSystem.Create(path));
    if (!file.IsOpen()) return LastError("create", path);
    // Closing is checked too, since some file systems report a failed write only then.
    if (!file.WriteAll(bytes) || !file.Sync() || !file.Close()) return LastError("write", path);
    return kDone;
}

/// Makes a rename survive a power cut. Some file systems cannot; the file is whole either way.
void SyncFolder(FileSystem& fileSystem, const std::string& path) {
    OpenFile folder(fileSystem, fileSystem.Open(path));
    if (folder.IsOpen()) folder.Sync();
}

} // namespace

Folder::Folder(std::string path, FileSystem& fileSystem) : path(std::move(path)), fileSystem(&fileSystem) {}

bool Folder::Exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::exists(path + name, ignored);
}

Result<Bytes> Folder::Read(const std::string& name) const {
    const std::string source = path + name;
    OpenFile file(*fileSystem, fileSystem->Open(source));
    Bytes bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes, kMaxFileSize)) return LastError("read", source);
    if (bytes.size() > kMaxFileSize) return Failure{source + " is too large"};
    return bytes;
}

Status Folder::Replace(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::error_code ignored; // Creating the file will tell.
    std::filesystem::create_directories(path, ignored);

    const std::string target = path + name;
    const std::string draft = target + ".new";
    Status status = WriteDurably(*fileSystem, draft, bytes);
    if (status && fileSystem->Rename(draft, target) < 0) status = LastError("replace", target);
    if (status) {
        SyncFolder(*fileSystem, path);
    } else {
        // `status` already holds its reason, so it does not matter if this fails, as it does when
        // the draft was never created.
        fileSystem->Remove(draft);
    }
    return status;
}

Result<std::string> Folder::MoveAside(const std::string& name) const {
    std::string aside = name + ".damaged";
    // For "/a" the names tried are "/a.damaged", "/a.damaged2", "/a.damaged3" and so on.
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
    if (fileSystem->Rename(path + name, path + aside) < 0) return LastError("move aside", path + name);
    return aside;
}

Status Folder::Remove(const std::string& name) const {
    const std::string target = path + name;
    if (fileSystem->Remove(target) < 0 && errno != ENOENT) return LastError("remove", target);
    return kDone;
}

} // namespace dm
