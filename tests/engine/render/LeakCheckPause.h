#pragma once
// GL drivers (Mesa) and X libraries keep small allocations for the life of the process, which
// LeakSanitizer would report. While a LeakCheckPause lives, new allocations are not checked; the
// rest of the test binary keeps its leak checks.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine::Testing {

class LeakCheckPause {
public:
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#else
    LeakCheckPause() {}
    ~LeakCheckPause() {}
#endif
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace Engine::Testing
