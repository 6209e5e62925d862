/*
 * Makes a uniquely named folder under the system's temporary path and deletes it, contents
 * included, at the end of the object's life.
 */
#include "platform/device/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace dm {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "dunmarrow-XXXXXX") {
    // `mkdtemp` overwrites the six X's in place, so from here on `path` is the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace dm
