/*
 * Ends the process with a message on stderr when ContextSlot has no system to return, or already
 * holds one as another is bound.
 */
#include "engine/core/ContextSlot.h"

#include <cstdio>
#include <cstdlib>

namespace Engine::Detail {

void NoEngineContext(std::string_view system) {
    // A string_view need not end in a null character, so "%.*s" takes its length.
    std::fprintf(stderr,
                 "error: the engine's %.*s was used without an engine context (an EngineContext owns the "
                 "engine's systems: Application builds one for a run, tests and tools build their own)\n",
                 static_cast<int>(system.size()), system.data());
    std::fflush(stderr);
    std::abort();
}

void SecondEngineContext(std::string_view system) {
    std::fprintf(stderr, "error: a second engine context was built while one owns the %.*s (one at a time)\n",
                 static_cast<int>(system.size()), system.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace Engine::Detail
