/*
 * Keeps one process-wide flag so that the setup trace is written once until Reset clears it.
 */
#include "helper/PublisherSdk.h"

#include "engine/core/Trace.h"

namespace Vesk::Helper {
namespace {

bool setUp = false;

}  // namespace

void PublisherSdk::Setup() {
    if (setUp) {
        return;
    }
    setUp = true;
    Engine::Trace::Write("publisher_sdk_setup");
}

bool PublisherSdk::IsSetUp() { return setUp; }

void PublisherSdk::Reset() { setUp = false; }

}  // namespace Vesk::Helper
