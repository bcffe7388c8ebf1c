/*
 * Reduces a folder tree to 16 hex digits: gathers the relative paths of its regular files, sorts
 * them, then feeds each path and that file's bytes through one running hash.
 */
#include "engine/app/BuildListHash.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

class Fnv1a {
public:
    void Add(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            // Taken as unsigned, so that a byte above 127 does not sign-extend into the upper
            // bits.
            hash_ = (hash_ ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ull;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }  // with its NUL, as a separator
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string BuildListHash::Compute(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(assetsRoot, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(std::filesystem::relative(it->path(), assetsRoot, error).generic_string());
        }
    }
    // Directory iteration has no specified order and the hash depends on order, so equal trees
    // need the sort to hash equal.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    std::array<char, 1 << 16> buffer{};
    for (const std::string& file : files) {
        hash.Add(file);
        std::ifstream in(assetsRoot / file, std::ios::binary);
        // The last, short read fails yet still delivers bytes: a 100000-byte file comes as 65536,
        // then as 34464 that gcount() alone reveals.
        while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
            hash.Add(buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
        hash.Add(std::string());
    }
    return fmt::format("{:016x}", hash.Value());
}

}  // namespace Engine
