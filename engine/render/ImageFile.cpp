/*
 * Copies pixels between a Texture and an image file, reversing the row order in both directions so
 * that a written picture reads back the same way up. Writing packs the pixels into one unpadded
 * byte buffer for stb_image_write. Reading lets stb_image decode to four bytes per pixel, then
 * fills a new Texture from that.
 */
#include "engine/render/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "base/Exceptions.h"

namespace Engine {

void ImageFile::WritePng(const Texture& texture, const std::filesystem::path& path) {
    const int channels = texture.Format() == TextureFormat::RGB24 ? 3 : 4;
    const auto width = static_cast<std::size_t>(texture.Width());
    const auto height = static_cast<std::size_t>(texture.Height());
    std::vector<std::uint8_t> rows(width * height * static_cast<std::size_t>(channels));
    const auto pixels = texture.Pixels32();
    for (std::size_t y = 0; y < height; ++y) {
        // With a height of 4, texture row 0 goes to file row 3 and texture row 3 to file row 0.
        const std::size_t fileRow = height - 1 - y;
        for (std::size_t x = 0; x < width; ++x) {
            const Color32 pixel = pixels[y * width + x];
            std::uint8_t* out = &rows[(fileRow * width + x) * static_cast<std::size_t>(channels)];
            out[0] = pixel.r;
            out[1] = pixel.g;
            out[2] = pixel.b;
            if (channels == 4) {
                out[3] = pixel.a;
            }
        }
    }
    // The last argument is the length of a row in bytes; it matches the buffer because rows follow
    // each other without padding.
    if (stbi_write_png(path.string().c_str(), texture.Width(), texture.Height(), channels, rows.data(),
                       texture.Width() * channels) == 0) {
        throw Base::InvalidOperationException("Could not write the image " + path.string() + ".");
    }
}

std::unique_ptr<Texture> ImageFile::Read(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image expand every image to RGBA, which the fixed step of 4 below
    // relies on; channels only receives the file's own count.
    std::uint8_t* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        throw Base::InvalidOperationException("Could not read the image " + path.string() + ": " +
                                              stbi_failure_reason());
    }
    auto texture = std::make_unique<Texture>(width, height);
    auto pixels = texture->EditPixels32();
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* row = data + (h - 1 - y) * w * 4;
        for (std::size_t x = 0; x < w; ++x) {
            pixels[y * w + x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
        }
    }
    // The decoded buffer is the caller's to free, and only once the last row has been copied.
    stbi_image_free(data);
    texture->Apply();
    texture->SetName(path.stem().string());
    return texture;
}

}  // namespace Engine
