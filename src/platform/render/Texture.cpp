/*
 * Finds the picture behind a path. The handle's own generator comes first, then one registered for
 * the path in a table shared by the whole process, then a file, with .svg before .png. Exists and
 * Load follow the same order, and Load keeps nothing.
 */
#include "platform/render/Texture.h"

#include "platform/device/Assets.h"

#include <unordered_map>

namespace dm {
namespace {

std::unordered_map<std::string, Texture::Generator>& Generators() {
    // Built on first use, so that Register also works while other static objects are being set up.
    static std::unordered_map<std::string, Texture::Generator> generators;
    return generators;
}

/// Empty if there is no such file.
std::string FileFor(const std::string& path) {
    for (const char* extension : {".svg", ".png"})
        if (AssetExists(path + extension)) return AssetPath(path + extension);
    return {};
}

} // namespace

Texture::Texture(std::string path) : Texture(std::move(path), nullptr) {}

Texture::Texture(std::string path, Generator generate)
    : source(std::make_shared<const Source>(Source{std::move(path), std::move(generate)})) {}

void Texture::Register(const std::string& path, Generator generate) {
    // A later registration for the same path replaces the earlier one.
    Generators()[path] = std::move(generate);
}

const std::string& Texture::Path() const {
    static const std::string none;
    return source ? source->path : none;
}

bool Texture::Exists() const {
    return source && (source->generate || Generators().contains(Path()) || !FileFor(Path()).empty());
}

Bitmap Texture::Load() const {
    if (!Exists()) return {};
    if (source->generate) return source->generate();
    const auto registered = Generators().find(Path());
    return registered != Generators().end() ? registered->second() : Bitmap::FromFile(FileFor(Path()));
}

} // namespace dm
