#pragma once
// Registers the idle economy's serialisable types with their full names.
namespace Vesk::Helper::Idle {

void RegisterSerializableTypes();

}  // namespace Vesk::Helper::Idle
