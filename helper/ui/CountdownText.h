#pragma once
// A count on a UI text: _startNumber, ..., 1, then _goText, one step per second of game time,
// then OnCountdownReached and the text hides.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI {

class CountdownText : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Starts the count unless one is running (a count stopped by deactivating its object is not).
    void StartCountdown();
    bool IsRunning() const { return running_; }

    Engine::Event<> OnCountdownReached;

protected:
    void Awake() override;

private:
    Engine::Routine Countdown();

    int startNumber_ = 3;
    std::string goText_ = "GO!";
    Engine::Ref<Engine::Text> textComponent_;
    int counter_ = 0;
    bool running_ = false;
    Engine::RoutineHandle countdownCo_;
};

}  // namespace Vesk::Helper::UI
