#pragma once
// How screens listen to managers: a listener subscribes itself while its manager is active, and the
// manager calls every live listener in the order they came.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum class InventoryItemType : int;
enum class MapType : int;
class LevelInfo;
class ActiveTask;

class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    virtual void Subscribe() = 0;
    virtual void CancelSubscribe() = 0;
};

class IInventorySubscriber : public virtual ISubscriber {
public:
    virtual void InventoryRefreshed(InventoryItemType type, int value, int oldValue) = 0;
};
class ILocalizationSubscriber : public virtual ISubscriber {
public:
    virtual void LanguageChanged(const std::string& language) = 0;
};
class ILevelSubscriber : public virtual ISubscriber {
public:
    virtual void LevelFinished(LevelInfo* level) = 0;
};
class IScoreSubscriber : public virtual ISubscriber {
public:
    virtual void MaxDistanceRefreshed(int maxDistance) = 0;
};
class IAchievementSubscriber : public virtual ISubscriber {
public:
    virtual void AchievementChanged(ActiveTask* activeTask) = 0;
};

// A component that subscribes when it starts and cancels when it is destroyed.
class SubscriberBase : public engine::Component, public virtual ISubscriber {
public:
    virtual void Init() {
        if (auto* s = GetComponent<ISubscriber>()) s->Subscribe();
    }
    void Start() override { Init(); }
    void OnDestroy() override {
        if (auto* s = GetComponent<ISubscriber>()) s->CancelSubscribe();
    }
};

// A manager's event: listeners held by id, so one destroyed without unsubscribing is skipped and dropped.
template <class Listener> class ListenerList {
public:
    void Add(Listener* listener) {
        if (!listener) return;
        engine::ObjectId id = IdOf(listener);
        if (std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.listener == listener && e.id == id; }) ==
            entries.end())
            entries.push_back({listener, id});
    }
    void Remove(Listener* listener) {
        std::erase_if(entries, [&](const Entry& e) { return e.listener == listener; });
    }
    template <class F> void Raise(F&& call) {
        std::vector<Entry> snapshot = entries;  // listeners may come and go while being told
        for (const Entry& e : snapshot)
            if (Alive(e)) call(*e.listener);
        std::erase_if(entries, [](const Entry& e) { return !Alive(e); });
    }
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Listener* listener;
        engine::ObjectId id;  // empty for listeners that are not engine objects
    };
    static engine::ObjectId IdOf(Listener* listener) {
        auto* object = dynamic_cast<engine::Object*>(listener);
        return object ? object->id() : engine::ObjectId{};
    }
    static bool Alive(const Entry& e) {
        if (!e.id) return true;
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        return engine && engine->Resolve(e.id) != nullptr;
    }
    std::vector<Entry> entries;
};

}  // namespace velmora
