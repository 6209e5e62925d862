/*
 * Uploads meshes and textures on first use and finds them again by name or path. Each lookup
 * stamps its entry with the current frame number, and EndFrame compares those stamps to decide
 * what is unused. EndFrame must therefore follow all of a frame's loads and draws.
 */
#include "platform/render/GpuCache.h"

#include "platform/device/Log.h"

#include <algorithm>

namespace dm {
namespace {

constexpr std::size_t kIdleTextureBytes = std::size_t{8} << 20;
// Charged on top of the pixels so that tiny textures count too: a single pixel costs 16388 bytes,
// and about 511 of those fill the idle budget.
constexpr std::size_t kTextureOverheadBytes = std::size_t{16} << 10;

/// Filtering premultiplied pixels leaves no dark fringe round a cut-out.
void Premultiply(Bitmap& bitmap) {
    std::uint8_t* pixel = bitmap.Bytes();
    for (int left = bitmap.Width() * bitmap.Height(); left > 0; --left, pixel += 4) {
        // Adding 127 rounds to the nearest value. Colour 200 at alpha 128 becomes 25727 / 255 =
        // 100, and alpha 255 leaves the colour as it was.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

/// Returns the bytes that it takes up.
std::size_t Upload(const GlTexture& texture, Bitmap bitmap) {
    Premultiply(bitmap);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Bytes());
    return static_cast<std::size_t>(bitmap.Width() * bitmap.Height() * 4) + kTextureOverheadBytes;
}

} // namespace

GpuCache::GpuCache() {
    // The default filter reads mipmaps, and a texture without them would count as incomplete.
    glSamplerParameteri(sharp.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sharp.Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sharp.Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuCache::BlendMipmaps(bool blend) {
    glSamplerParameteri(smooth.Id(), GL_TEXTURE_MIN_FILTER,
                        blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

const GpuMesh& GpuCache::Load(const Model& model) {
    auto found = meshes.find(model.Name());
    if (found == meshes.end()) {
        // Made only on a miss, so models of the same name share the first one's mesh. If making it
        // throws, no entry is left behind.
        const Mesh mesh = model.Make();
        found = meshes.try_emplace(model.Name()).first;
        found->second.mesh.Upload(mesh, GL_STATIC_DRAW);
    }
    found->second.lastFrame = frame;
    return found->second.mesh;
}

void GpuCache::Load(const Texture& texture) {
    if (texture) Find(texture);
}

GpuCache::CachedTexture& GpuCache::Find(const Texture& texture) {
    auto found = textures.find(texture.Path());
    if (found == textures.end()) {
        Bitmap bitmap = texture.Load();
        found = textures.try_emplace(texture.Path()).first;
        // The entry stays with 0 bytes, so a missing picture is not looked for and logged again
        // while it is cached.
        if (bitmap.Empty()) {
            Log("No picture for the texture {}", texture.Path());
        } else {
            found->second.bytes = Upload(found->second.texture, std::move(bitmap));
        }
    }
    found->second.lastFrame = frame;
    return found->second;
}

bool GpuCache::Bind(const Texture& texture, Sampling sampling) {
    CachedTexture* cached = texture ? &Find(texture) : nullptr;
    if (cached == nullptr || cached->bytes == 0) return false;
    glBindTexture(GL_TEXTURE_2D, cached->texture.Id());
    // The sampler goes to unit 0 but the texture to the active unit, so unit 0 must be active.
    glBindSampler(0, sampling == Sampling::Smooth ? smooth.Id() : sharp.Id());
    // Mipmaps are generated for the bound texture, hence after binding, and only once for each
    // entry.
    if (sampling == Sampling::Smooth && !std::exchange(cached->hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

void GpuCache::EndFrame(bool firstOfScene) {
    if (firstOfScene) {
        const auto isUnused = [this](const auto& entry) { return entry.second.lastFrame != frame; };
        std::erase_if(meshes, isUnused);
        std::erase_if(textures, isUnused);
        for (auto& [path, cached] : textures) cached.keptForScene = true;
    }
    // Must come before the frame number advances, or textures used in this frame would look idle.
    DropIdleTextures();
    ++frame;
}

void GpuCache::DropIdleTextures() {
    std::vector<decltype(textures)::iterator> idle;
    std::size_t bytes = 0;
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
        if (!entry->second.keptForScene && entry->second.lastFrame != frame) {
            idle.push_back(entry);
            bytes += entry->second.bytes;
        }
    }
    // Newest first, so that pop_back takes the longest idle. With 3, 4 and 5 MB in that order, the
    // 5 MB texture goes and the remaining 7 MB fit. Erasing from an unordered_map leaves the other
    // iterators valid.
    std::sort(idle.begin(), idle.end(),
              [](auto a, auto b) { return a->second.lastFrame > b->second.lastFrame; });
    for (; bytes > kIdleTextureBytes; idle.pop_back()) {
        bytes -= idle.back()->second.bytes;
        textures.erase(idle.back());
    }
}

} // namespace dm
