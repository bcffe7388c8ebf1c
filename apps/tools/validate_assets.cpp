// validate_assets [DIR]: checks the build list, every scene and every template under DIR (by
// default the project's assets folder) and prints each error with its location. Exit status 0
// when all is well, 1 on any error, 2 for a bad command line.
// validate_assets --list-components: prints every component type files may name, one per line
// with its C++ class ("Camera  Engine::Camera").
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/EngineContext.h"
#include "engine/app/EngineServices.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/scene/AssetValidator.h"

namespace {

std::string ClassName(const Engine::ComponentType& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.Id().name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled != nullptr ? demangled : type.Id().name();
    std::free(demangled);
    return name;
}

void ListComponents() {
    for (const Engine::ComponentType* type : Engine::ComponentRegistry::All()) {
        std::printf("%-24s %s\n", type->Name().c_str(), ClassName(*type).c_str());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string_view(argv[1]) == "--list-components") {
        ListComponents();
        return 0;
    }
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))) {
        std::fprintf(stderr,
                     "usage: validate_assets [DIR]\n       validate_assets --list-components\n"
                     "  Checks build.json, scenes/ and templates/ under DIR (default: the project's assets "
                     "folder),\n  or lists every component type files may name, with its C++ class.\n");
        return argc > 2 ? 2 : 0;
    }
    const std::filesystem::path root =
        argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::path(AC_ASSETS_DIR);
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "validate_assets: %s is not a folder\n", root.string().c_str());
        return 2;
    }
    const Engine::EngineContext context;
    Engine::EngineServices::Install();  // the built-in meshes, sprites, clips and layer names
    const Engine::AssetValidator::Report report = Engine::AssetValidator::Validate(root);
    for (const std::string& error : report.errors) {
        std::printf("%s\n", error.c_str());
    }
    std::printf("%d files checked under %s: %zu with errors\n", report.filesChecked, root.string().c_str(),
                report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
