#pragma once

namespace Engine {

// How a rotation tween reaches its end Euler angles.
enum class RotateMode {
    Shortest,  // each angle turns the short way round, by at most 180 degrees
    AsGiven,   // each angle runs from its current reading (0..360) to the end value as given
};

}  // namespace Engine
