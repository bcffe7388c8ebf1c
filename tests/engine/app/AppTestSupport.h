#pragma once
// Shared by the application tests: a command line run in the test's process, and a temporary
// folder of the test's own, so that tests running side by side do not share files.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace Engine::Testing {

inline int RunApplication(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
    std::string program = "aircombat";
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return Application::Run(static_cast<int>(argv.size()), argv.data(), out, err);
}

inline std::filesystem::path TestFolder(const std::string& prefix) {
    return std::filesystem::temp_directory_path() /
           (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(::getpid()));
}

}  // namespace Engine::Testing
