#pragma once
// AC_ASSERT(condition, message): an internal invariant of the code, not a check of its input
// (bad input gets an exception). A broken invariant prints the message with the condition, file
// and line to stderr and aborts. Assertions are on unless NDEBUG is defined, and the build turns
// them on (AC_ASSERTS=1) wherever it builds the tests, so every test run checks them; a release
// build without tests compiles them out without evaluating the condition. Each check is O(1).
//
// AC_VERIFY(condition, message) is the same check in every build, for walks that were asked for
// (the engine's validate mode).
#if !defined(AC_ASSERTS)
#if defined(NDEBUG)
#define AC_ASSERTS 0
#else
#define AC_ASSERTS 1
#endif
#endif

namespace Base {

[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace Base

#define AC_VERIFY(condition, message)                                         \
    do {                                                                      \
        if (!(condition)) {                                                   \
            ::Base::AssertionFailed(#condition, message, __FILE__, __LINE__); \
        }                                                                     \
    } while (false)

#if AC_ASSERTS
#define AC_ASSERT(condition, message) AC_VERIFY(condition, message)
#else
#define AC_ASSERT(condition, message) \
    do {                              \
    } while (false)
#endif
