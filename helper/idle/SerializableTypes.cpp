/*
 * Links the economy classes to the names stored under "$type". It has to run before such objects
 * are read, because NamedType refuses an unregistered name.
 */
#include "helper/idle/SerializableTypes.h"

#include "helper/idle/CurrencyData.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/idle/PaidValueData.h"
#include "helper/idle/RewardValueData.h"
#include "helper/idle/ValueData.h"
#include "helper/serialization/TypeRegistry.h"

namespace Vesk::Helper::Idle {

void RegisterSerializableTypes() {
    // These strings are part of the stored data: JSON written under one name cannot be read once
    // the name changes.
    TypeRegistry::Register<CurrencyData>("Vesk.Helper.Idle.CurrencyData");
    TypeRegistry::Register<GrowingCurrencyData>("Vesk.Helper.Idle.GrowingCurrencyData");
    TypeRegistry::Register<ValueData>("Vesk.Helper.Idle.ValueData");
    TypeRegistry::Register<PaidValueData>("Vesk.Helper.Idle.PaidValueData");
    TypeRegistry::Register<RewardValueData>("Vesk.Helper.Idle.RewardValueData");
}

}  // namespace Vesk::Helper::Idle
