#pragma once

namespace Engine {

// How a force or torque given to a rigid body is applied.
enum class ForceMode {
    Force,           // over the next physics step, scaled by the mass
    Acceleration,    // over the next physics step, regardless of the mass
    Impulse,         // at once: velocity changes by the value ÷ mass
    VelocityChange,  // at once: velocity changes by the value
};

}  // namespace Engine
