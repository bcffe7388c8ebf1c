/*
 * Keeps one engine context per test binary in a function-local static, which googletest's global
 * environment hooks and the fixtures replace or empty.
 */
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineContext.h"

namespace Engine::Testing {
namespace {

std::unique_ptr<EngineContext>& Context() {
    static std::unique_ptr<EngineContext> context;
    return context;
}

class EngineEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { RestartEngine(); }
    void TearDown() override { StopEngine(); }
};

// Registered during static initialization, before RUN_ALL_TESTS; googletest takes ownership and
// deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment());

}  // namespace

void RestartEngine() {
    // Without this, make_unique would build the new context while the old one still lives.
    StopEngine();
    Context() = std::make_unique<EngineContext>();
}

// Does nothing when the context is already empty, as on the first RestartEngine.
void StopEngine() { Context().reset(); }

}  // namespace Engine::Testing
