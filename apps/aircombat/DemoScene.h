#pragma once
// The engine demo's build list: one scene with a moving cube, a spinning object, an object that
// is destroyed after a second and a director that clones a missile template.
namespace DemoScene {

void Register();

}  // namespace DemoScene
