#include <iostream>

#include "DemoScene.h"
#include "engine/core/Application.h"

int main(int argc, char* argv[]) {
    DemoScene::Register();
    return Engine::Application::Run(argc, argv, std::cout, std::cerr);
}
