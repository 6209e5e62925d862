#pragma once

#include "platform/render/GpuMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"

#include <string>
#include <unordered_map>

namespace dm {

/// The meshes and textures on the graphics card, made on first use and dropped when they are no longer used.
class GpuCache {
public:
    GpuCache();

    const GpuMesh& Load(const Model& model);
    void Load(const Texture& texture);
    /// Makes `texture` the one that shaders read; false if there is no such picture.
    bool Bind(const Texture& texture, Sampling sampling);
    /// Blending between mipmap levels hides their edges, but costs a software renderer dearly.
    void BlendMipmaps(bool blend);

    /// Ends a frame. After a scene's first frame everything that it did not load is dropped and the rest is
    /// kept for the scene; textures that come later, such as changing text, go once they lie idle.
    void EndFrame(bool firstOfScene);

    std::size_t Count() const { return meshes.size() + textures.size(); }

private:
    struct CachedMesh {
        GpuMesh mesh;
        long lastFrame = 0;
    };

    struct CachedTexture {
        GlTexture texture;
        std::size_t bytes = 0; ///< 0 for a picture that does not exist.
        bool hasMipmaps = false;
        bool keptForScene = false;
        long lastFrame = 0;
    };

    CachedTexture& Find(const Texture& texture);
    void DropIdleTextures();

    std::unordered_map<std::string, CachedMesh> meshes;
    std::unordered_map<std::string, CachedTexture> textures;
    GlSampler smooth;
    GlSampler sharp;
    long frame = 0;
};

} // namespace dm
