#pragma once
// Shared by the input tests: a clean world and the default screen size for every test.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
    void TearDown() override {
        Engine::Testing::RestartEngine();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
};

}  // namespace Engine::Testing
