/*
 * Reports a failed AC_VERIFY or AC_ASSERT on stderr and then aborts the process, so it never
 * returns.
 */
#include "base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Base {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: internal invariant broken: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace Base
