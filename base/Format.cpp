/*
 * Fills numbered placeholders with ready-made argument texts through fmt, turning its format
 * errors into FormatException.
 */
#include "base/Format.h"

#include <fmt/args.h>

#include "base/Exceptions.h"

namespace Base {

std::string FormatList(std::string_view composite, std::span<const std::string> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // std::cref stores references, not copies; args outlives the store.
    for (const std::string& arg : args) store.push_back(std::cref(arg));
    try {
        return fmt::vformat(composite, store);
    } catch (const fmt::format_error& error) {
        throw FormatException(fmt::format("Input string was not in a correct format: {}", error.what()));
    }
}

}  // namespace Base
