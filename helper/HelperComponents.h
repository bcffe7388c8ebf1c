#pragma once
// Registers every component type Vesk Helper provides under its name, for scene and template
// files. Programs that load such files call it through ac_link_components (cmake/Components.cmake).

namespace Vesk::Helper {

void RegisterComponents();

}  // namespace Vesk::Helper
