/*
 * Checks how Paths::UserDataFolder picks a folder from three environment variables. Each case sets
 * all three through ScopedEnv objects, asks for the folder and lets the scope put the old values
 * back. The candidate folders lie inside a TempFolder, so nothing is written to the real home.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets (or, for nullopt, clears) an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string before the change, because the pointer from getenv may not survive
        // setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PathsTest, UserDataFolderFollowsTheEnvironment) {
    Testing::TempFolder temp;
    const std::string own = (temp.Path() / "own").string();
    const std::string xdg = (temp.Path() / "xdg").string();
    const std::string home = (temp.Path() / "home").string();
    struct Case {
        std::optional<std::string> ownDir;
        std::optional<std::string> xdgHome;
        fs::path expected;
    };
    // An empty first variable counts as unset, and a relative XDG path is passed over in favour of
    // the home folder.
    for (const Case& c : {Case{own, xdg, own}, Case{std::string(), xdg, fs::path(xdg) / "aircombat"},
                          Case{std::nullopt, xdg, fs::path(xdg) / "aircombat"},
                          Case{std::nullopt, std::string("relative/xdg"), fs::path(home) / ".local/share/aircombat"},
                          Case{std::nullopt, std::nullopt, fs::path(home) / ".local/share/aircombat"}}) {
        SCOPED_TRACE(c.expected.string());
        ScopedEnv ownEnv("AIRCOMBAT_DATA_DIR", c.ownDir);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgHome);
        ScopedEnv homeEnv("HOME", home);
        EXPECT_EQ(Paths::UserDataFolder(), c.expected);
        // TempFolder starts empty, so the lookup itself must have created the folder.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

}  // namespace
}  // namespace Engine
