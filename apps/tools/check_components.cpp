// check_components PROGRAM DIR...: fails when a component class under the DIRs (the sources of
// the component libraries) is not among those PROGRAM lists with --list-components, i.e. when a
// scene file could not place it. Exit status 0 when every one is known, 1 otherwise, 2 for a bad
// command line or a program that cannot be run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/tools/ComponentScanner.h"

namespace {

// The C++ class of every line "Name  Class" the program prints.
bool ReadRegistered(const std::string& program, std::set<std::string>& classes) {
    FILE* output = popen(("\"" + program + "\" --list-components").c_str(), "r");
    if (output == nullptr) return false;
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        text.append(buffer, read);
    }
    if (pclose(output) != 0) return false;
    std::istringstream lines(text);
    for (std::string name, type; lines >> name >> type;) {
        classes.insert(type);
    }
    return true;
}

void ScanFolder(const std::filesystem::path& folder, Tools::ComponentScanner& scanner) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        scanner.Scan(text.str(), path.string());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: check_components PROGRAM DIR...\n  Fails when a component class under the "
                     "DIRs is not among those PROGRAM --list-components prints.\n");
        return 2;
    }
    std::set<std::string> registered;
    if (!ReadRegistered(argv[1], registered)) {
        std::fprintf(stderr, "check_components: cannot run %s --list-components\n", argv[1]);
        return 2;
    }
    Tools::ComponentScanner scanner;
    for (int i = 2; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            std::fprintf(stderr, "check_components: %s is not a folder\n", argv[i]);
            return 2;
        }
        ScanFolder(argv[i], scanner);
    }
    int placeable = 0;
    int unknown = 0;
    for (const Tools::ComponentClass& component : scanner.Components()) {
        if (!component.placeable) continue;
        ++placeable;
        if (!registered.contains(component.name)) {
            ++unknown;
            std::printf("%s:%d: %s is a component %s does not know: name it in its library's registration list\n",
                        component.file.c_str(), component.line, component.name.c_str(),
                        std::filesystem::path(argv[1]).filename().string().c_str());
        }
    }
    std::printf("%d component classes found, %d unknown\n", placeable, unknown);
    return unknown == 0 ? 0 : 1;
}
