#pragma once
// The engine context of a test binary that runs the engine: built before the first test,
// destroyed after the last. Fixtures restart it when a test ends, so every test starts on a fresh
// world, scheduler, tween pool, physics, input and UI that nothing carried over to.
namespace Engine::Testing {

// Destroys the engine context (its world torn down with every OnDisable and OnDestroy) and builds
// a new one.
void RestartEngine();
// Destroys the engine context without building another (for a test of the engine without one);
// RestartEngine builds the next.
void StopEngine();

}  // namespace Engine::Testing
