#pragma once
// The game's sounds, synthesised at start-up and registered as clips by name:
//   "lock_beep"       a short high beep when the lock completes
//   "locking_tone"    a pulsing tone that loops while the lock fills
//   "missile_launch"  a rushing whoosh with a falling whine
//   "explosion"       a low rumble with a thump
//   "alarm_loop"      a two-tone siren that loops seamlessly
//   "fly_away"        a jet roar that fades into the distance
//   "radar_blip"      a soft falling ping when something new shows on the radar
#include <array>
#include <string_view>

namespace Engine {

class GameSounds {
public:
    GameSounds() = delete;

    static constexpr std::array<std::string_view, 7> Names = {
        "lock_beep", "locking_tone", "missile_launch", "explosion", "alarm_loop", "fly_away", "radar_blip"};

    // Makes and registers every clip (again, replacing earlier ones).
    static void RegisterAll();
};

}  // namespace Engine
