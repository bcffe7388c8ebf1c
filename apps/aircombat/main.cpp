#include <iostream>

#include "DemoScene.h"
#include "engine/app/Application.h"

int main(int argc, char* argv[]) {
    DemoScene::Register();
    return Engine::Application::Run(argc, argv, std::cout, std::cerr);
}
