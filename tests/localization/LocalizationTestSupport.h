#pragma once
// Shared by the localization tests: a fixture with a clean world, an empty preference store in
// memory, the test tables of tests/localization/data as the assets and no language given for the
// run; and a scoped value of the LC_ALL environment variable (the device language).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/MemoryPrefsStore.h"

namespace Vesk::Helper::Testing {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine::MemoryPrefsStore* prefs_ = nullptr;
};

class ScopedDeviceLanguage {
public:
    explicit ScopedDeviceLanguage(const char* locale);
    ~ScopedDeviceLanguage();
    ScopedDeviceLanguage(const ScopedDeviceLanguage&) = delete;
    ScopedDeviceLanguage& operator=(const ScopedDeviceLanguage&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace Vesk::Helper::Testing
