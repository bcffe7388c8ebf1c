#pragma once
// A multicast event with typed arguments (OnLockCompleted, OnClick, OnTimerReached, ...).
// Listeners run in the order they were added. Raising without listeners does nothing. A listener
// added or removed while the event is being raised takes effect from the next raise. A listener
// added for a component (or any engine object) is never called once that object is destroyed,
// and is dropped at the next change of the list. An exception from a listener is logged; the
// remaining listeners still run.
//
// Raising allocates nothing: it holds the current listener list (shared, copy-on-write) while
// it runs, so changes made meanwhile build a new list.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    // Returns a token for Remove.
    Token Add(Listener listener) { return Insert(nullptr, std::move(listener)); }
    // A listener owned by an object: skipped once the object is destroyed, removed by RemoveAll.
    Token Add(const Object& owner, Listener listener) { return Insert(owner.Life(), std::move(listener)); }
    // owner.method(args...) while owner lives.
    template <class C>
    requires std::is_base_of_v<Object, C> Token Add(C& owner, void (C::*method)(Args...)) {
        C* target = &owner;
        return Insert(owner.Life(), [target, method](Args... args) { (target->*method)(args...); });
    }

    // False when no listener has the token (already removed).
    bool Remove(Token token) {
        return Rebuild([token](const Entry& entry) { return entry.token == token; });
    }
    // Removes every listener owned by owner.
    void RemoveAll(const Object& owner) {
        const ObjectLife* life = owner.Life().get();
        Rebuild([life](const Entry& entry) { return entry.owner.get() == life; });
    }
    void Clear() { entries_.reset(); }

    // Listeners whose owner (if any) still lives.
    std::size_t Count() const {
        std::size_t count = 0;
        if (entries_) {
            for (const Entry& entry : *entries_) {
                count += entry.Live() ? 1 : 0;
            }
        }
        return count;
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> entries = entries_;
        if (!entries) {
            return;
        }
        for (const Entry& entry : *entries) {
            if (!entry.Live()) {
                continue;
            }
            try {
                entry.call(args...);
            } catch (const std::exception& exception) {
                Debug::LogException(exception, "event listener");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        std::shared_ptr<ObjectLife> owner;  // null: not owned
        Listener call;

        bool Live() const { return !owner || owner->alive; }
    };

    Token Insert(std::shared_ptr<ObjectLife> owner, Listener listener) {
        const Token token = nextToken_++;
        auto next = std::make_shared<std::vector<Entry>>();
        if (entries_) {
            next->reserve(entries_->size() + 1);
            for (const Entry& entry : *entries_) {
                if (entry.Live()) {
                    next->push_back(entry);
                }
            }
        }
        next->push_back(Entry{token, std::move(owner), std::move(listener)});
        entries_ = std::move(next);
        return token;
    }

    // Drops the entries that match (and those of dead owners); true when one matched.
    template <class Match>
    bool Rebuild(Match match) {
        if (!entries_) {
            return false;
        }
        auto next = std::make_shared<std::vector<Entry>>();
        bool matched = false;
        for (const Entry& entry : *entries_) {
            if (match(entry)) {
                matched = true;
            } else if (entry.Live()) {
                next->push_back(entry);
            }
        }
        entries_ = next->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(next));
        return matched;
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
    Token nextToken_ = 1;
};

}  // namespace Engine
