#pragma once
// PNG files to and from Textures (stb_image / stb_image_write). The file's top row is the
// texture's highest row, since textures keep their rows bottom-up.
#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

class ImageFile {
public:
    ImageFile() = delete;

    // Writes RGBA (or RGB for an RGB24 texture). Throws Base::InvalidOperationException when the
    // file cannot be written.
    static void WritePng(const Texture& texture, const std::filesystem::path& path);
    // Reads a PNG (or any image stb_image knows) as RGBA32. Throws Base::InvalidOperationException
    // when it cannot be read.
    static std::unique_ptr<Texture> Read(const std::filesystem::path& path);
};

}  // namespace Engine
