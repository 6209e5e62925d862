#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

namespace dm {

/// A cheap handle to a mesh that is built only if it is ever drawn. Handles with the same name share one
/// copy on the graphics card, so the name must say everything that `make` depends on.
class Model {
public:
    Model() = default;
    Model(std::string name, std::function<Mesh()> make)
        : source(std::make_shared<const Source>(Source{std::move(name), std::move(make)})) {}

    explicit operator bool() const { return source != nullptr; }
    const std::string& Name() const { return source->name; }
    Mesh Make() const { return source->make(); }

private:
    struct Source {
        std::string name;
        std::function<Mesh()> make;
    };

    std::shared_ptr<const Source> source;
};

} // namespace dm
