#pragma once
// Shared by the director and HUD tests: a clean world stepped at 60 frames per second with a
// fixed seed, preferences in memory, the trace captured and read back, and designer-set fields
// set through their registered names (so a misspelt name fails the test).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace GameTesting {

// Sets the component's registered field `name`; throws when there is none of type V.
template <class V>
void SetField(Engine::Component& component, std::string_view name, V value) {
    const Engine::FieldAccessor<Engine::Component>* field = component.Type().Fields().Find(name);
    if (field == nullptr || field->ValueType() != typeid(V)) {
        throw std::logic_error("no field " + std::string(name) + " of that type on " + component.Type().Name());
    }
    *static_cast<V*>(field->Address(component)) = std::move(value);
}

// The object behind a pointer the test relies on; throws when it is null.
template <class T>
T& Require(T* object) {
    if (object == nullptr) {
        throw std::logic_error(std::string("missing ") + typeid(T).name());
    }
    return *object;
}

class HudTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void RunFrames(int frames);
    static void RunSeconds(double seconds);
    // The frame being run (1 in the first frame).
    static std::int64_t Frame();

    // The trace lines of one event, in order.
    std::vector<nlohmann::json> Events(std::string_view event) const;
    // Every event name written, in order.
    std::vector<std::string> EventNames() const;
    // The frame of the first such event; -1 when there is none.
    std::int64_t FrameOf(std::string_view event) const;

private:
    std::ostringstream trace_;
};

}  // namespace GameTesting
