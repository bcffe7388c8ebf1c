#pragma once
// Finds the component classes in C++ sources: every class deriving from Engine::Component,
// directly or through classes found in the scanned sources (a template base such as a singleton
// counts). A class files can place is one to register; templates, abstract classes (with a pure
// virtual member) and classes whose comment above says "Not registered: <why>" are not.
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

struct ComponentClass {
    std::string name;  // qualified, as the compiler spells it ("Engine::Camera")
    std::string file;
    int line = 0;
    bool placeable = false;
};

class ComponentScanner {
public:
    // Reads one source text; file and the line numbers locate what it finds.
    void Scan(std::string_view text, const std::string& file);
    // Every component class of the texts read, by name.
    std::vector<ComponentClass> Components() const;

private:
    struct ClassDefinition {
        std::string name;
        std::string scope;  // the namespaces and classes around it
        std::vector<std::string> bases;
        std::string file;
        int line = 0;
        bool isTemplate = false;
        bool isAbstract = false;
        bool notRegistered = false;
    };

    std::string ResolveBase(const ClassDefinition& definition, std::string_view base) const;

    std::vector<ClassDefinition> classes_;
};

}  // namespace Tools
