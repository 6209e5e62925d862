/*
 * Finds the game's read-only files from where the program stands and reads them. The folders are
 * worked out once, on first use, and every path to an asset or font is built on them.
 */
#include "platform/device/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace dm {
namespace {

namespace fs = std::filesystem;

/// Holds the assets and the fonts: the program's own folder in a build, or else the installed one.
const fs::path& ResourceFolder() {
    static const fs::path folder = [] {
        const fs::path program = ProgramFolder();
        std::error_code ignored;
        // Without an `assets` folder beside it, a program in /usr/bin looks under /usr, in the
        // data folder set at build time.
        return fs::is_directory(program / "assets", ignored) ? program
                                                             : program.parent_path() / DUNMARROW_DATADIR;
    }();
    return folder;
}

fs::path AssetFolder() {
    return ResourceFolder() / "assets";
}

} // namespace

const std::string& ProgramFolder() {
    static const std::string folder = [] {
        const std::unique_ptr<char, void (*)(void*)> base{SDL_GetBasePath(), SDL_free};
        // SDL's path ends in a separator, so `parent_path` only strips that: "/opt/game/" becomes
        // "/opt/game".
        return base ? fs::path(base.get()).parent_path().string() : ".";
    }();
    return folder;
}

std::string FontPath(std::string_view file) {
    return (ResourceFolder() / "fonts" / file).string();
}

std::string AssetPath(std::string_view path) {
    return (AssetFolder() / path).string();
}

bool AssetExists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(AssetFolder() / path, ignored);
}

std::string ReadAsset(std::string_view path) {
    const std::ifstream file(AssetPath(path), std::ios::binary);
    // On some systems a folder opens as a stream without an error, so the path must also be a
    // regular file.
    if (!file || !AssetExists(path)) throw AssetError("cannot read the asset " + AssetPath(path));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::error_code error;
    const fs::recursive_directory_iterator entries(AssetFolder() / folder, error);
    if (error) throw AssetError("cannot read the asset folder " + AssetPath(folder));

    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : entries)
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(AssetFolder()).string());
    // Directory iteration has no set order; sorting gives the same list on every machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace dm
