#pragma once
// A 2D image: RGBA8 pixels in CPU memory, rows from the bottom up (as GL and screen points are),
// plus a GL texture made lazily by the renderer from the pixels. Usable without GL: headless
// runs create, fill and read textures the same way. Change pixels with SetPixel(s), then
// Apply() so the GL copy is refreshed at its next use.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/SharedAssetField.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuResource.h"

namespace Engine {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
public:
    // Throws Base::ArgumentOutOfRangeException unless both sizes are positive. Pixels start
    // transparent black (opaque black for RGB24).
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    TextureWrapMode Wrap() const { return wrap_; }
    void SetWrap(TextureWrapMode wrap);

    // Outside the image, x and y are clamped (or wrapped, with TextureWrapMode::Repeat).
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    // Outside the image, nothing happens. RGB24 textures keep alpha 255.
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32(color)); }
    void SetPixel32(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Row by row from the bottom; throws Base::ArgumentException unless the count is
    // Width() * Height().
    void SetPixels32(std::span<const Color32> pixels);
    std::span<const Color32> Pixels32() const { return pixels_; }
    // For bulk writers (GL read-back, rasterisers): the caller keeps RGB24 alpha at 255 and
    // calls Apply() afterwards.
    std::span<Color32> EditPixels32() { return pixels_; }

    // Copies the rectangle `source` of the active render texture (RenderTexture::Active()) to
    // (destX, destY) of this texture; the parts falling outside either image are skipped.
    // Throws Base::InvalidOperationException when no render texture is active.
    void ReadPixels(const Rect& source, int destX, int destY);

    // Marks the pixels changed: the GL copy is rebuilt at its next use.
    void Apply();
    // Grows with every Apply() (and filter or wrap change), so the GL copy knows it is stale.
    std::uint64_t Version() const { return version_; }

    // The renderer's GL copy; null until first drawn.
    GpuResource* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    std::size_t Index(int x, int y) const;

    int width_;
    int height_;
    TextureFormat format_;
    std::string name_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Clamp;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
};

// A texture field of a component: clones share the texture.
template <>
struct FieldTraits<std::shared_ptr<Texture>> : SharedAssetFieldTraits<Texture> {};

}  // namespace Engine
