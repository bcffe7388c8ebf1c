#pragma once
// A clean world and a known screen size for every render test.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Runtime.h"
#include "engine/math/Color32.h"
#include "engine/platform/Screen.h"
#include "tests/support/TestEngine.h"

namespace Engine {

inline void PrintTo(Color32 c, std::ostream* out) {
    *out << "RGBA32(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace Engine

namespace Engine::Testing {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(100, 100);
    }
    void TearDown() override {
        Engine::Testing::RestartEngine();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    }
};

}  // namespace Engine::Testing
