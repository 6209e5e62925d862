#pragma once

#include "platform/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace dm {

/// A cheap handle to a picture, named by a resource path such as "Textures/StadiumA". Nothing is read or
/// generated until it is drawn, and handles with the same path share one copy on the graphics card.
class Texture {
public:
    using Generator = std::function<Bitmap()>;

    /// No picture: a material without one is plain white.
    Texture() = default;
    /// The picture registered for `path`, or else the file assets/`path`.svg or .png.
    explicit Texture(std::string path);
    /// A picture that brings its own generator; `path` must say everything that the generator depends on.
    Texture(std::string path, Generator generate);

    /// Makes `generate` the source of `path` for the rest of the process.
    static void Register(const std::string& path, Generator generate);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Texture& other) const { return Path() == other.Path(); }
    const std::string& Path() const;
    /// Whether there is a generator or a file behind the path.
    bool Exists() const;
    /// Reads or generates the picture afresh; empty if it does not exist.
    Bitmap Load() const;

private:
    struct Source {
        std::string path;
        Generator generate;
    };

    std::shared_ptr<const Source> source;
};

} // namespace dm
