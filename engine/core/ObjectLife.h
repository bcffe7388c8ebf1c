#pragma once
// The shared "is it still there" flag of one engine object. Handles keep it alive after the
// object itself is gone, so that they can tell a destroyed object from a live one.

namespace Engine {

struct ObjectLife {
    bool alive = true;
};

}  // namespace Engine
