#pragma once
// The engine demo's build list: one scene, read from assets/scenes/Demo.json (sky, sea, clouds,
// sun, enemy jet, missile, explosion, sounds and the lock-on HUD), with fog and a director that
// plays it.
namespace DemoScene {

void Register();

}  // namespace DemoScene
