#pragma once
// Registers every component type of the localization library under its name, for scene and
// template files. Programs that load such files call it through ac_link_components
// (cmake/Components.cmake).

namespace Vesk::Helper {

void RegisterLocalizationComponents();

}  // namespace Vesk::Helper
