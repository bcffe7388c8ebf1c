/*
 * Sets the process-wide engine state before each test and replaces it afterwards, so that no test
 * inherits another's preferences, asset root or language.
 */
#include "tests/localization/LocalizationTestSupport.h"

#include <cstdlib>
#include <memory>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemLanguage.h"
#include "tests/support/TestEngine.h"

namespace Vesk::Helper::Testing {

void LocalizationTest::SetUp() {
    Engine::Runtime::Reset();
    auto store = std::make_unique<Engine::MemoryPrefsStore>();
    // The pointer is taken before the store is moved away. It doesn't own the store and must not
    // be used once another store is installed.
    prefs_ = store.get();
    Engine::PlayerPrefs::UseStore(std::move(store));
    Engine::Resources::SetRoot(AC_TEST_DATA_DIR);
    Engine::SystemLanguage::SetOverride("");
}

void LocalizationTest::TearDown() {
    Engine::Testing::RestartEngine();
    Engine::Resources::SetRoot(AC_ASSETS_DIR);
    Engine::PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>());
    Engine::SystemLanguage::SetOverride("");
}

ScopedDeviceLanguage::ScopedDeviceLanguage(const char* locale) {
    // The value is copied, as setenv may invalidate getenv's pointer. An empty optional means the
    // variable was unset, so the destructor removes it again.
    if (const char* value = std::getenv("LC_ALL")) previous_ = value;
    ::setenv("LC_ALL", locale, 1);
}

ScopedDeviceLanguage::~ScopedDeviceLanguage() {
    if (previous_) {
        ::setenv("LC_ALL", previous_->c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

}  // namespace Vesk::Helper::Testing
