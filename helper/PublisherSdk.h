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
};

}  // namespace Vesk::Helper
