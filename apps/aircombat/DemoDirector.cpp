#include "DemoDirector.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DemoDirector::Describe(Engine::FieldTable& fields) {
    fields.Add("mover", &DemoDirector::mover)
        .Add("spinner", &DemoDirector::spinner)
        .Add("missileTemplate", &DemoDirector::missileTemplate)
        .Add("speed", &DemoDirector::speed)
        .Add("turnDegreesPerSecond", &DemoDirector::turnDegreesPerSecond);
}

ENGINE_REGISTER_COMPONENT(DemoDirector)

void DemoDirector::Start() {
    StartRoutine(Drive());
    StartRoutine(LaunchMissile());
    StartRoutine(Report());
}

Engine::Routine DemoDirector::Drive() {
    for (;;) {
        co_await Engine::NextFrame{};
        const float step = Engine::Time::DeltaTime();
        if (mover) {
            mover->Transform().Translate(Engine::Vector3::Forward() * (speed * step));
        }
        if (spinner) {
            spinner->Transform().Rotate(Engine::Vector3(0.0f, turnDegreesPerSecond * step, 0.0f));
        }
    }
}

Engine::Routine DemoDirector::LaunchMissile() {
    co_await Engine::Seconds(0.5f);
    if (missileTemplate) {
        Engine::GameObject& missile =
            Instantiate(*missileTemplate, Engine::Vector3(0.0f, 1.0f, 0.0f), Engine::Quaternion::Identity());
        missile.SetActive(true);
        Destroy(missile, 1.0f);
    }
}

Engine::Routine DemoDirector::Report() {
    for (;;) {
        co_await Engine::Seconds(0.5f);
        if (mover) {
            const Engine::Vector3 at = mover->Transform().Position();
            Engine::Debug::Log(fmt::format("{} at ({:.3f}, {:.3f}, {:.3f})", mover->Name(), at.x, at.y, at.z));
        }
        if (spinner) {
            Engine::Debug::Log(
                fmt::format("{} turned to {:.1f} degrees", spinner->Name(), spinner->Transform().EulerAngles().y));
        }
    }
}
