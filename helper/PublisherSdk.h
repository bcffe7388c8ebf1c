#pragma once
// The publisher's SDK as the game sees it: one setup call at start-up, which records in the
// trace ("publisher_sdk_setup") that it ran. Nothing waits for a result.
namespace Vesk::Helper {

class PublisherSdk {
public:
    PublisherSdk() = delete;

    // Once per run; later calls do nothing.
    static void Setup();
    static bool IsSetUp();
    // Forgets the setup, as a new run starts (tests that play several runs in one process).
    static void Reset();
};

}  // namespace Vesk::Helper
