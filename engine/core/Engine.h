#pragma once
// The running engine: owns the objects, the frame lists, time, routines and modules. One exists at a time;
// a test makes a fresh one so nothing leaks between tests.
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Fills a freshly emptied scene with the objects of the named scene document; answers false on failure.
using SceneLoader = std::function<bool(const std::string& sceneName)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- objects ---
    GameObject* CreateObject(std::string name);
    void Destroy(Object* target, float delaySeconds = 0);  // at the end of the frame; twice is harmless
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    void MoveToActiveScene(GameObject* root);  // undoes DontDestroyOnLoad for a root object
    Object* Resolve(ObjectId id) const { return registry.Resolve(id); }
    ObjectId Register(Object* object) { return object->id_ = registry.Register(object); }
    // A recycled object is a new one to every old reference (pools). Answers each old id with its new one.
    std::unordered_map<ObjectId, ObjectId> Reissue(GameObject& object);
    std::vector<Transform*>& RootTransforms() { return roots; }

    GameObject* Find(std::string_view name) const;                 // active only
    GameObject* FindWithTag(std::string_view tag) const;           // active only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        if (!LiveComponents::MayHold<T>()) return nullptr;
        T* found = nullptr;
        VisitAll(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            if (found && !includeInactive && !static_cast<Component*>(found)->enabled()) found = nullptr;
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        if (!LiveComponents::MayHold<T>()) return found;
        VisitAll(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>())
                if (includeInactive || static_cast<Component*>(t)->enabled()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class F> void VisitAll(bool includeInactive, F&& visit) const {
        for (size_t i = 0; i < roots.size(); ++i)
            if (!roots[i]->gameObject()->VisitTree(includeInactive, visit)) return;
    }

    // --- lifecycle (called by GameObject and Component) ---
    void RefreshActivation(GameObject& object);
    void RefreshActivation(Component& component);
    void SkipHook(Component& component, Hook hook);
    // Wakes the components of a tree made inactive-to-hooks by a document loader (see GameObject::Attach).
    void ActivateLoaded(GameObject& root);

    // --- the frame ---
    void Frame(double realDeltaSeconds);  // one whole frame, in the engine's fixed order
    // Has the say over each frame's length when set (a recorder keeping a drive's frames, a replay giving
    // them back): it gets the real length and answers the one to run.
    std::function<double(double)> frameClock;
    // Drops the part of a fixed step owed: the steps start afresh from the next frame on.
    void RestartFixedSteps() { fixedAccumulator = 0; }
    TimeState& time() { return timeState; }
    RoutineScheduler& routines() { return scheduler; }

    // --- application notices ---
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();  // once per engine
    void NotifyApplicationLowMemory();
    bool QuitRequested() const { return quitRequested; }
    void Quit() { quitRequested = true; }

    // --- scenes ---
    void LoadScene(std::string name);  // replaces the scene at the end of the frame
    void LoadSceneNow(const std::string& name);  // at once: for start-up, outside any frame
    const std::string& ActiveSceneName() const { return activeScene; }
    void SetSceneLoader(SceneLoader loader) { sceneLoader = std::move(loader); }

    // --- modules ---
    template <class M, class... Args> M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *module;
        size_t slot = ModuleSlot<M>();
        if (moduleBySlot.size() <= slot) moduleBySlot.resize(slot + 1, nullptr);
        moduleBySlot[slot] = module.get();
        modules.push_back(std::move(module));
        return ref;
    }
    // Looked up many times a frame (every physics query, every camera): an index, not a hash.
    template <class M> M* GetModule() const {
        size_t slot = ModuleSlot<M>();
        return slot < moduleBySlot.size() ? static_cast<M*>(moduleBySlot[slot]) : nullptr;
    }
    template <class M> M& GetOrAddModule() {
        if (M* m = GetModule<M>()) return *m;
        return AddModule<M>();
    }

    // --- data ---
    std::filesystem::path dataDirectory;

private:
    friend class Component;
    struct DelayedDestroy {
        ObjectId id;
        double at;
    };

    void Unregister(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DestroyObjectNow(GameObject& object);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void RunStarts();
    void RunList(Hook hook);
    void CompactLists();
    void FixedSteps();
    void ProcessDestroyQueue();
    void SwitchSceneIfRequested();
    template <class F> void ForEachActiveComponent(F&& f);
    // By index: a hook may add a module (made on first use), which must not upset the loop.
    template <class F> void ForEachModule(F&& f) {
        for (size_t i = 0; i < modules.size(); ++i) f(*modules[i]);
    }

    ObjectRegistry registry;
    std::vector<std::unique_ptr<GameObject>> owned;  // every object, in no particular order
    std::vector<Transform*> roots;
    std::vector<Component*> lists[int(Hook::Count)];
    bool listsHaveHoles = false;
    std::vector<ObjectId> pendingStart;
    std::vector<DelayedDestroy> destroyQueue;
    TimeState timeState;
    RoutineClock routineClock;
    RoutineScheduler scheduler{routineClock};
    double fixedAccumulator = 0;
    std::vector<std::unique_ptr<EngineModule>> modules;
    std::vector<EngineModule*> moduleBySlot;
    std::string activeScene;
    std::string pendingScene;
    bool sceneRequested = false;
    SceneLoader sceneLoader;
    bool quitRequested = false;
    bool quitNotified = false;
};

// Short forms the game reads like its engine's: Destroy(gameObject), Instantiate lives in assets.
inline void Destroy(Object* target, float delaySeconds = 0) { Engine::Current().Destroy(target, delaySeconds); }
inline void DestroyImmediate(Object* target) { Engine::Current().DestroyImmediate(target); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace engine
