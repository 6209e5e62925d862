#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

/// An asset is missing or malformed. The message is one line that names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder in which the running program stands.
const std::string& ProgramFolder();
/// Where one of the font files that come with the game is.
std::string FontPath(std::string_view file);

// Paths are relative to the assets folder, which is found from where the program stands.

std::string AssetPath(std::string_view path);
bool AssetExists(std::string_view path);
/// The whole file. Throws `AssetError` when it cannot be read.
std::string ReadAsset(std::string_view path);
/// The files in a folder of assets and below it, sorted, as paths for `ReadAsset`.
std::vector<std::string> ListAssets(std::string_view folder);

} // namespace dm
