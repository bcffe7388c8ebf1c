/*
 * Runs start-up as a routine, so that the wait before the scene load does not block the frame.
 */
#include "helper/HCStarter.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SceneManager.h"
#include "helper/PublisherSdk.h"

void HCStarter::Start() { StartRoutine(StartUp()); }

Engine::Routine HCStarter::StartUp() {
    Vesk::Helper::PublisherSdk::Setup();
    co_await Engine::Seconds(LoadDelay);
    Engine::SceneManager::LoadScene(GameSceneIndex);
}
