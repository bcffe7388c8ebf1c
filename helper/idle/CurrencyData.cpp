/*
 * Sets up, copies and serialises a balance. Clone gets its object from the virtual
 * CreateInstanceForClone, so a subclass decides the clone's type, and both JSON directions run
 * through one Fields list, which keeps their member names alike.
 */
#include "helper/idle/CurrencyData.h"

#include "helper/serialization/JsonCodec.h"

namespace Vesk::Helper::Idle {

void CurrencyData::Init() { amount = HugeNumber(initialAmount); }

std::unique_ptr<CurrencyData> CurrencyData::Clone() const {
    std::unique_ptr<CurrencyData> clone = CreateInstanceForClone();
    clone->initialAmount = initialAmount;
    clone->currencyType = currencyType;
    clone->amount = amount;
    return clone;
}

std::unique_ptr<CurrencyData> CurrencyData::CreateInstanceForClone() const { return std::make_unique<CurrencyData>(); }

void CurrencyData::WriteFields(JsonWriter& writer) const { Fields(*this, writer); }

void CurrencyData::ReadFields(JsonReader& reader) { Fields(*this, reader); }

}  // namespace Vesk::Helper::Idle
