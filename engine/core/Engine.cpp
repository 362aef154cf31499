/*
 * Creates, finds and destroys game objects, switches scenes and passes application notices to
 * active components. Objects are held in `owned`, while `roots` lists the top-level transforms
 * from which searches walk the trees. The registry turns ids back into pointers, which lets queues
 * and loops outlast the objects they name. Destroy and LoadScene only record a request for the end
 * of the frame; DestroyImmediate and LoadSceneNow act at once. The free functions and Time reach
 * the engine through `current`, which the constructor sets.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

namespace engine {

size_t NextModuleSlot() {
    // Numbers count up from 0, and the atomic keeps two threads from getting the same one.
    static std::atomic<size_t> next{0};
    return next++;
}
namespace {
Engine* current = nullptr;
}

// Answers null when no engine runs, where Engine::Current would abort.
Object* ResolveObject(ObjectId id) { return current ? current->Resolve(id) : nullptr; }
ObjectId IdOf(const Object* object) { return object ? object->id() : ObjectId{}; }

const TimeState& Time::State() { return Engine::Current().time(); }
// A negative scale becomes 0, which holds scaled time still.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.0f, scale); }
void Time::SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }
void Time::SetFixedDeltaTime(float seconds) {
    // A step of zero or less would never use up the accumulator in FixedSteps and its loop would
    // not end, so such values are ignored.
    if (seconds > 0) Engine::Current().time().fixedDeltaTime = seconds;
}

Engine::Engine() {
    if (current) Log::Error("A second engine was made while one runs; the new one takes over");
    current = this;
    scheduler.SetErrorHandler([this](uint64_t owner, const std::source_location& where, std::string_view what) {
        // Splits the 64-bit owner key into the two halves of an ObjectId: 0x0000000200000005 gives
        // {5, 2}. If the component no longer resolves, the message shows "?" for its class and
        // name.
        Object* o = registry.Resolve({uint32_t(owner & 0xFFFFFFFFu), uint32_t(owner >> 32)});
        auto* c = dynamic_cast<Component*>(o);
        Log::Error("Routine of {} '{}' ({}:{}) stopped by an exception: {}", c ? c->TypeName() : "?",
                   c ? c->name() : "?", where.file_name(), where.line(), what);
    });
}

// Objects go while the modules still exist, because their OnDisable and OnDestroy hooks may use
// them.
Engine::~Engine() {
    std::vector<Transform*> snapshot = roots;
    for (Transform* t : snapshot) DestroyObjectNow(*t->gameObject());
    scheduler.StopAll();
    while (!modules.empty()) modules.pop_back();  // newest first: later modules may use earlier ones
    // A newer engine may have taken over, and its pointer must not be cleared.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    Register(raw);
    // The object remembers its slot so that Unregister can remove it without a search. Growth of
    // `owned` moves only the unique_ptrs, so raw pointers to objects and their transforms stay
    // valid.
    raw->ownedIndex = owned.size();
    owned.push_back(std::move(object));
    roots.push_back(&raw->transform());
    return raw;
}

// A pointer to an object already destroyed is ignored without being read.
void Engine::Destroy(Object* target, float delaySeconds) {
    if (!target || !registry.IsLive(target)) return;
    // Due times are in scaled time, so a delay does not run down while the time scale is 0. At
    // time 10 a delay of 2 falls due at the end of the first frame whose time reaches 12; a
    // negative delay counts as 0.
    destroyQueue.push_back({target->id(), timeState.time + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyImmediate(Object* target) {
    if (!target || !registry.IsLive(target)) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) DestroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponentNow(*c);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The flag goes on the root because LoadSceneNow looks at roots only, so marking a child keeps
    // its whole tree.
    object->transform().root()->gameObject()->persistent = true;
}

void Engine::MoveToActiveScene(GameObject* root) {
    if (root && !root->transform().parent()) root->persistent = false;
}

std::unordered_map<ObjectId, ObjectId> Engine::Reissue(GameObject& object) {
    std::unordered_map<ObjectId, ObjectId> renamed;
    object.VisitTree(true, [&](const GameObject& node) {
        auto& go = const_cast<GameObject&>(node);
        ObjectId oldObject = go.id_;
        go.id_ = registry.Reissue(oldObject);
        renamed[oldObject] = go.id_;
        for (auto& c : go.components) {
            ObjectId old = c->id_;
            c->id_ = registry.Reissue(old);
            renamed[old] = c->id_;
            // RunStarts looks components up by id; left under the old one, a component still
            // waiting would never get its Start.
            std::replace(pendingStart.begin(), pendingStart.end(), old, c->id_);
        }
        return true;
    });
    return renamed;
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroying) return;
    // Set before the hooks run, so a hook that destroys the component again returns at once and
    // RefreshActivation leaves it alone.
    c.destroying = true;
    if (c.activeAndEnabled) {
        c.activeAndEnabled = false;
        RemoveFromLists(c);
        c.OnDisable();
    }
    scheduler.StopOwner(c.id().Key());
    // OnDestroy is owed only to a component whose Awake has run, just as OnDisable above is owed
    // only to an active one.
    if (c.awoken) c.OnDestroy();
    registry.Unregister(c.id());
    // Taken before the erase, since c and its owner pointer are gone when the edit count is
    // raised.
    GameObject& owner = *c.owner;
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    list.erase(it);  // frees c
    ++owner.componentEdits;
}

// Works in passes over the whole tree: mark, disable, notify, unlink, unregister, free. No
// OnDestroy runs before the OnDisable pass is over, and no object of the tree is freed by this
// method until its hooks have finished.
void Engine::DestroyObjectNow(GameObject& root) {
    if (root.destroying) return;
    std::vector<GameObject*> tree;
    root.VisitTree(true, [&](const GameObject& go) {
        tree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    // Marking every object first makes the Find methods pass over them, and makes a hook's attempt
    // to destroy one of them return at once.
    for (GameObject* go : tree) go->destroying = true;
    // Walks by index and reads the size afresh, because a hook may add a component and make the
    // vector reallocate.
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            if (!c.activeAndEnabled) continue;
            c.activeAndEnabled = false;
            RemoveFromLists(c);
            c.OnDisable();
        }
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            c.destroying = true;
            scheduler.StopOwner(c.id().Key());
            if (c.awoken) c.OnDestroy();
        }
    // Children made during the hooks above go too.
    tree.clear();
    root.VisitTree(true, [&](const GameObject& go) {
        tree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    // A child is listed in its parent's children and a top-level object in `roots`; the
    // conditional picks whichever list holds this one.
    std::erase(root.transform_.parentTransform ? root.transform_.parentTransform->children : roots, &root.transform_);
    root.transform_.parentTransform = nullptr;
    root.transform_.Touch();  // kept world poses below it are stale
    for (GameObject* go : tree) {
        for (auto& c : go->components) {
            // The frame lists hold raw pointers, so each slot must be emptied before the component
            // is freed.
            RemoveFromLists(*c);
            registry.Unregister(c->id());
        }
        registry.Unregister(go->id());
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) Unregister(**it);
}

// Fills the gap with the last element instead of shifting the rest. With five objects and slot 1
// removed, the object from slot 4 moves to slot 1 and its ownedIndex becomes 1.
void Engine::Unregister(GameObject& object) {
    size_t slot = object.ownedIndex;
    if (slot != owned.size() - 1) {
        std::swap(owned[slot], owned.back());
        owned[slot]->ownedIndex = slot;
    }
    owned.pop_back();  // frees the object and its components
}

GameObject* Engine::Find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        // "A/B/C" looks up "A" among all active objects, not just roots, and then "B/C" beneath
        // it. Only the first "A" met is tried, even if another one has the path.
        size_t slash = name.find('/');
        GameObject* root = Find(name.substr(0, slash));
        Transform* t = root ? root->transform().Find(name.substr(slash + 1)) : nullptr;
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    }
    GameObject* found = nullptr;
    VisitAll(false, [&](const GameObject& go) {
        if (go.name == name && !go.destroying) found = const_cast<GameObject*>(&go);
        // Answering false ends the walk, so the first match wins.
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitAll(false, [&](const GameObject& go) {
        if (go.tag == tag && !go.destroying) found = const_cast<GameObject*>(&go);
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitAll(false, [&](const GameObject& go) {
        if (go.tag == tag && !go.destroying) found.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    return found;
}

// ---------------------------------------------------------------- scenes and notices

void Engine::LoadScene(std::string name) {
    // A second request in the same frame replaces the first.
    pendingScene = std::move(name);
    sceneRequested = true;
}

void Engine::SwitchSceneIfRequested() {
    if (!sceneRequested) return;
    // Cleared before the load, so a request made during it stays set for the next frame.
    sceneRequested = false;
    LoadSceneNow(pendingScene);
}

void Engine::LoadSceneNow(const std::string& name) {
    std::vector<Transform*> snapshot = roots;
    for (Transform* t : snapshot)
        if (!t->gameObject()->persistent) DestroyObjectNow(*t->gameObject());
    // Modules hear of the unload after the old objects are gone and before the loader makes new
    // ones. ActiveSceneName already gives the new name while the loader runs, and keeps it if the
    // load fails.
    ForEachModule([&](EngineModule& m) { m.SceneUnloaded(); });
    activeScene = name;
    if (!sceneLoader) Log::Error("Scene '{}' cannot load: no scene loader is set", activeScene);
    else if (!sceneLoader(activeScene)) Log::Error("Scene '{}' failed to load", activeScene);
}

template <class F> void Engine::ForEachActiveComponent(F&& f) {
    // Hooks may create or destroy objects, so ids are gathered first and each is resolved just
    // before its call. Components made meanwhile are left out, while one disabled meanwhile still
    // gets the notice.
    std::vector<ObjectId> ids;
    VisitAll(false, [&](const GameObject& go) {
        for (auto& c : go.components)
            if (c->activeAndEnabled) ids.push_back(c->id());
        return true;
    });
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(registry.Resolve(id))) f(*c);
}

void Engine::NotifyApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::NotifyApplicationFocus(bool focused) {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}
void Engine::NotifyApplicationLowMemory() {
    ForEachActiveComponent([&](Component& c) { c.OnApplicationLowMemory(); });
}

void Engine::NotifyApplicationQuit() {
    if (quitNotified) return;  // the window's close and the end of the run may both report it
    // Set before the hooks, so one that reports the quit again does not start a second round.
    quitNotified = true;
    ForEachActiveComponent([&](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
