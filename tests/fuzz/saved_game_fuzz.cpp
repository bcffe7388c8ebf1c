// libFuzzer target: SerializationManager::DeserializeObject of the idle economy's types on
// arbitrary text; the first byte picks the type. Reading either raises JsonSerializationException
// or gives an object whose JSON text reads back and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "helper/SerializationManager.h"
#include "helper/idle/CurrencyData.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/idle/PaidValueData.h"
#include "helper/idle/RewardValueData.h"
#include "helper/idle/ValueData.h"
#include "helper/serialization/JsonSerializationException.h"

namespace {

using Vesk::Helper::JsonSerializationException;
using Vesk::Helper::SerializationManager;
namespace Idle = Vesk::Helper::Idle;

void Check(bool condition) {
    if (!condition) std::abort();
}

template <class T>
void ReadAndWriteBack(std::string_view text) {
    T object;
    try {
        object = SerializationManager::DeserializeObject<T>(text);
    } catch (const JsonSerializationException&) {
        return;
    }
    // The first writing may cut amounts to their stored three decimals; from then on it is stable.
    const std::string written = SerializationManager::SerializeObject(object);
    const std::string rewritten =
        SerializationManager::SerializeObject(SerializationManager::DeserializeObject<T>(written));
    Check(rewritten == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 8192) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
        case 0: ReadAndWriteBack<Idle::CurrencyData>(text); break;
        case 1: ReadAndWriteBack<Idle::GrowingCurrencyData>(text); break;
        case 2: ReadAndWriteBack<Idle::ValueData>(text); break;
        case 3: ReadAndWriteBack<Idle::PaidValueData>(text); break;
        case 4: ReadAndWriteBack<Idle::RewardValueData>(text); break;
        case 5: ReadAndWriteBack<std::unique_ptr<Idle::CurrencyData>>(text); break;
        default: ReadAndWriteBack<std::unique_ptr<Idle::ValueData>>(text); break;
    }
    return 0;
}
