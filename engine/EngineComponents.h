#pragma once
// Registers every component type the engine provides under its name, for scene and template
// files. Programs that load such files call it through ac_link_components (cmake/Components.cmake).

namespace Engine {

void RegisterComponents();

}  // namespace Engine
