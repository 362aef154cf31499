#pragma once
// Base of every manager: one instance per running engine, found or made on first use, kept across scenes.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace velmora {

// The running engine's managers by type; dies with the engine, so nothing leaks between engines.
class ManagerRegistry : public engine::EngineModule {
public:
    engine::ObjectId Get(std::type_index type) const {
        auto it = instances.find(type);
        return it == instances.end() ? engine::ObjectId{} : it->second;
    }
    void Set(std::type_index type, engine::ObjectId id) { instances[type] = id; }

private:
    std::unordered_map<std::type_index, engine::ObjectId> instances;
};

template <class T> class SingletonComponent : public engine::Component {
public:
    // The single T: an active one in the loaded scenes, else the one on "_<Type>", else a new "_<Type>".
    static T* Instance() {
        if (T* existing = Current()) return existing;
        engine::Engine& e = engine::Engine::Current();
        T* found = e.FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* holder = e.Find(ObjectName());
            if (!holder) holder = engine::GameObject::Create(ObjectName());
            found = holder->GetComponent<T>();
            if (!found) found = holder->AddComponent<T>();
        }
        Remember(found);
        return found;
    }
    // True while the instance is alive; never makes one.
    static bool IsManagerActive() { return Current() != nullptr; }
    // For a running routine: holds until the manager exists and is ready. Makes nothing.
    static engine::Wait::Awaiter WaitForActivation() {
        return engine::Wait::Until([] {
            T* t = Current();
            return t && t->IsReady();
        });
    }
    static std::string ObjectName() { return "_" + engine::ShortTypeName(typeid(T)); }

    virtual bool IsReady() const { return isReady; }
    virtual void SetManagerReady() { isReady = true; }
    virtual void SaveData() {}
    virtual void LoadData() {}

    void Awake() override {
        if (!Instance()) engine::Log::Error("Awake Error --> {}", ObjectName());
        engine::DontDestroyOnLoad(gameObject());
    }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
    void OnApplicationQuit() override { SaveData(); }
    void OnDestroy() override {
        if (Current() == this) Remember(nullptr);
    }

protected:
    bool isReady = false;

private:
    static ManagerRegistry* Registry() {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        return e ? &e->GetOrAddModule<ManagerRegistry>() : nullptr;
    }
    static T* Current() {
        ManagerRegistry* r = Registry();
        return r ? static_cast<T*>(engine::Engine::Current().Resolve(r->Get(typeid(T)))) : nullptr;
    }
    static void Remember(T* instance) {
        if (ManagerRegistry* r = Registry()) r->Set(typeid(T), instance ? instance->id() : engine::ObjectId{});
    }
};

}  // namespace velmora
