#pragma once
// The shape of a punch: an oscillation about the start that dies away linearly.

namespace Engine {

class Punch {
public:
    Punch() = delete;

    // Offset from the start, as a fraction of the punch strength, at eased time t in [0, 1]:
    // `vibrato` swings, alternately towards the strength and away from it, whose amplitude falls
    // linearly from 1 to 0. Swings away from the strength reach `elasticity` (0..1) of their
    // amplitude: 1 swings fully past the start, 0 only back to it. 0 at t = 0 and t = 1.
    static float Offset(float t, int vibrato, float elasticity);
};

}  // namespace Engine
