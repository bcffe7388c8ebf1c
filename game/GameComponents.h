#pragma once
// Registers every component type of the air-combat game under its name, for scene and template
// files. Programs that load such files call it through ac_link_components (cmake/Components.cmake).

void RegisterGameComponents();
