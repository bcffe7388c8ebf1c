/*
 * Forwards a component's requests to its object, the World or the routine scheduler. The accessors
 * dereference gameObject_, which starts out null, so they may be called only after the component
 * has been attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

Engine::Transform& Component::Transform() const { return gameObject_->Transform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Instance().SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Instance().Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::Instance().StopAll(*this); }

}  // namespace Engine
