/*
 * Keeps an image as one row-major pixel array and a version number that tells the GL copy when it
 * is stale. Pixel writers change only the array, so a series of edits ends with one Apply(); the
 * filter and wrap setters raise the version themselves. Writers here force alpha to 255 for RGB24,
 * while EditPixels32 leaves that to its caller.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

// Maps any coordinate into 0..size-1. With size 4, -1 becomes 3 under Repeat and 0 when clamped;
// the correction is needed because C++ gives -1 % 4 as -1.
int WrapCoordinate(int value, int size, TextureWrapMode wrap) {
    if (wrap == TextureWrapMode::Repeat) {
        const int wrapped = value % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    return std::clamp(value, 0, size - 1);
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) {
        throw Base::ArgumentOutOfRangeException("A texture's width and height must be positive.", "width");
    }
    const std::uint8_t alpha = format == TextureFormat::RGB24 ? 255 : 0;
    // Widened before multiplying, so large dimensions do not overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, alpha));
}

Texture::~Texture() = default;

void Texture::SetFilter(FilterMode filter) {
    filter_ = filter;
    ++version_;
}

void Texture::SetWrap(TextureWrapMode wrap) {
    wrap_ = wrap;
    ++version_;
}

std::size_t Texture::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color32 Texture::GetPixel32(int x, int y) const {
    return pixels_[Index(WrapCoordinate(x, width_, wrap_), WrapCoordinate(y, height_, wrap_))];
}

// Unlike GetPixel32, the wrap mode plays no part: a write outside the image is dropped instead of
// landing on another pixel.
void Texture::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    if (format_ == TextureFormat::RGB24) {
        color.a = 255;
    }
    pixels_[Index(x, y)] = color;
}

void Texture::Fill(Color32 color) {
    if (format_ == TextureFormat::RGB24) {
        color.a = 255;
    }
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void Texture::SetPixels32(std::span<const Color32> pixels) {
    // Checked before anything is copied, so a wrong count leaves the image untouched.
    if (pixels.size() != pixels_.size()) {
        throw Base::ArgumentException("The pixel count must be width x height.", "pixels");
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    if (format_ == TextureFormat::RGB24) {
        for (Color32& pixel : pixels_) {
            pixel.a = 255;
        }
    }
}

void Texture::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* active = RenderTexture::Active();
    if (active == nullptr) {
        throw Base::InvalidOperationException("ReadPixels needs an active render texture.");
    }
    // The source is the render texture's CPU image, so pixels drawn by the GPU appear here only
    // once they have been read back into it.
    const Texture& from = active->Pixels();
    const int sourceX = static_cast<int>(std::lround(source.xMin()));
    const int sourceY = static_cast<int>(std::lround(source.yMin()));
    // Each edge is rounded by itself, so touching rectangles neither overlap nor leave a gap:
    // 0..2.5 and 2.5..5 become 0..3 and 3..5. A rectangle that rounds to nothing, or is inverted,
    // copies nothing.
    const int width = static_cast<int>(std::lround(source.xMax())) - sourceX;
    const int height = static_cast<int>(std::lround(source.yMax())) - sourceY;
    for (int row = 0; row < height; ++row) {
        const int fromY = sourceY + row;
        const int toY = destY + row;
        if (fromY < 0 || fromY >= from.height_ || toY < 0 || toY >= height_) {
            continue;
        }
        for (int column = 0; column < width; ++column) {
            const int fromX = sourceX + column;
            const int toX = destX + column;
            if (fromX >= 0 && fromX < from.width_ && toX >= 0 && toX < width_) {
                // Goes through SetPixel32 so an RGB24 destination keeps its alpha at 255.
                SetPixel32(toX, toY, from.pixels_[from.Index(fromX, fromY)]);
            }
        }
    }
}

void Texture::Apply() { ++version_; }

}  // namespace Engine
