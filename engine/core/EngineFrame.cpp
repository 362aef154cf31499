// The frame and the component lifecycle: activation, start, the per-frame lists.
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

// Works from the top down: a child's state is read from its parent's, which must be up to date by
// then. An object whose own flag is on is still inactive under an inactive parent.
void Engine::RefreshActivation(GameObject& object) {
    Transform* parent = object.transform_.parentTransform;
    bool wasActive = object.hierarchyActive;
    object.hierarchyActive = object.active && (!parent || parent->gameObject()->hierarchyActive);
    // Routines stop when the object turns inactive, before any OnDisable runs. Disabling a single
    // component does not come through here and leaves its routines running.
    if (wasActive && !object.hierarchyActive)
        for (auto& c : object.components) scheduler.StopOwner(c->id().Key());
    // Hooks may destroy this object, a component or a child on the spot: walk snapshots of ids.
    const ObjectId id = object.id();
    std::vector<ObjectId> parts;
    parts.reserve(object.components.size() + object.transform_.children.size());
    for (auto& c : object.components) parts.push_back(c->id());
    // Ids before this index are components and the rest are child objects, which is what makes the
    // static_casts below valid.
    const size_t componentCount = parts.size();
    for (Transform* child : object.transform_.children) parts.push_back(child->gameObject()->id());
    for (size_t i = 0; i < parts.size(); ++i) {
        // An earlier hook may have destroyed the object itself, after which neither it nor its
        // remaining parts may be touched.
        if (!registry.Resolve(id)) return;
        Object* part = registry.Resolve(parts[i]);
        if (!part) continue;
        if (i < componentCount) RefreshActivation(*static_cast<Component*>(part));
        else RefreshActivation(*static_cast<GameObject*>(part));
    }
}

void Engine::RefreshActivation(Component& c) {
    if (c.deferred || c.destroying) return;
    GameObject& go = *c.owner;
    // Awake runs once, when the object is first active, even if the component itself is disabled.
    if (go.hierarchyActive && !c.awoken) {
        c.awoken = true;
        ObjectId id = c.id();
        c.Awake();
        if (!registry.Resolve(id)) return;  // destroyed itself while waking
    }
    // Worked out after Awake, which may have changed the enabled flag or the object's activity.
    bool should = go.hierarchyActive && c.enabled_ && !c.destroying;
    if (should == c.activeAndEnabled) return;
    // Stored before the hook, so a SetEnabled call inside it sees the new state and can reverse
    // it.
    c.activeAndEnabled = should;
    if (should) {
        c.OnEnable();
        if (!c.started) pendingStart.push_back(c.id());
        else if (c.activeAndEnabled) AddToLists(c);
    } else {
        RemoveFromLists(c);
        c.OnDisable();
    }
}

void Engine::ActivateLoaded(GameObject& root) {
    root.VisitTree(true, [](const GameObject& go) {
        // The mark is cleared across the whole tree before the first hook runs, since
        // RefreshActivation skips any component that still has it.
        for (auto& c : go.components) c->deferred = false;
        return true;
    });
    RefreshActivation(root);
}

void Engine::AddToLists(Component& c) {
    for (int h = 0; h < int(Hook::Count); ++h) {
        // A component whose LateUpdate and FixedUpdate both reached the base versions has
        // skippedHooks 2 + 4 = 6 and joins only the Update list. The slot check keeps it from
        // being listed twice.
        if ((c.skippedHooks & (1u << h)) || c.listSlot[h] >= 0) continue;
        c.listSlot[h] = int(lists[h].size());
        lists[h].push_back(&c);
    }
}

void Engine::RemoveFromLists(Component& c) {
    for (int h = 0; h < int(Hook::Count); ++h) {
        if (c.listSlot[h] < 0) continue;
        // Leaves a hole instead of erasing, because RunList may be walking this list and the other
        // slots must not shift.
        lists[h][size_t(c.listSlot[h])] = nullptr;
        c.listSlot[h] = -1;
        listsHaveHoles = true;
    }
}

void Engine::SkipHook(Component& c, Hook hook) {
    int h = int(hook);
    // The bit outlasts disabling and enabling, so AddToLists will not put the component back on
    // this list.
    c.skippedHooks |= uint8_t(1u << h);
    if (c.listSlot[h] < 0) return;
    lists[h][size_t(c.listSlot[h])] = nullptr;
    c.listSlot[h] = -1;
    listsHaveHoles = true;
}

void Engine::CompactLists() {
    if (!listsHaveHoles) return;
    for (int h = 0; h < int(Hook::Count); ++h) {
        auto& list = lists[h];
        std::erase(list, nullptr);
        // Closing holes shifts later entries, so slots are renumbered: in [a, null, b], b goes
        // from slot 2 to 1. This must not happen while a list is being walked.
        for (size_t i = 0; i < list.size(); ++i) list[i]->listSlot[h] = int(i);
    }
    listsHaveHoles = false;
}

void Engine::RunStarts() {
    if (pendingStart.empty()) return;
    std::vector<ObjectId> due;
    // Components enabled by these Start calls land in the emptied list and wait for the next
    // frame.
    due.swap(pendingStart);
    for (ObjectId id : due) {
        auto* c = static_cast<Component*>(registry.Resolve(id));
        // An inactive component is dropped here, not lost: enabling it again queues it again. An
        // id queued twice is caught by `started`.
        if (!c || c->started || !c->activeAndEnabled) continue;
        c->started = true;
        c->Start();
        // Start may have destroyed or disabled the component, so both are checked before it joins
        // the lists.
        if (registry.Resolve(id) && c->activeAndEnabled) AddToLists(*c);
    }
}

void Engine::RunList(Hook hook) {
    auto& list = lists[int(hook)];
    const size_t count = list.size();  // components joining during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // Read through the index each time, since a hook may make the list grow and reallocate.
        Component* c = list[i];
        if (!c) continue;
        switch (hook) {
            case Hook::Update: c->Update(); break;
            case Hook::LateUpdate: c->LateUpdate(); break;
            case Hook::FixedUpdate: c->FixedUpdate(); break;
            case Hook::Count: break;
        }
    }
}

void Engine::FixedSteps() {
    fixedAccumulator += timeState.deltaTime;
    const float dt = timeState.fixedDeltaTime;
    const float frameDelta = timeState.deltaTime;
    // The small tolerance keeps rounding from putting off a step that is due. With steps of 0.02
    // and frames of 0.05, the first frame runs two steps and carries 0.01 over, and the next runs
    // three.
    while (fixedAccumulator >= dt - 1e-9) {
        timeState.inFixedStep = true;
        // Code run inside a step reads the step length as deltaTime; the frame's own value is put
        // back after the loop.
        timeState.deltaTime = dt;
        RunList(Hook::FixedUpdate);
        ForEachModule([&](EngineModule& m) { m.FixedStep(dt); });
        fixedAccumulator -= dt;
        timeState.fixedTime += dt;
    }
    timeState.inFixedStep = false;
    timeState.deltaTime = frameDelta;
}

void Engine::ProcessDestroyQueue() {
    // Destroying can queue more (OnDestroy hooks); those due now go in the same frame.
    for (int round = 0; round < 8 && !destroyQueue.empty(); ++round) {
        std::vector<DelayedDestroy> due;
        auto notDue = std::stable_partition(destroyQueue.begin(), destroyQueue.end(),
                                            [&](const DelayedDestroy& d) { return d.at <= timeState.time; });
        // Due entries are moved out first, because the hooks they trigger may append to
        // destroyQueue. The stable partition keeps them in the order they were queued.
        due.assign(destroyQueue.begin(), notDue);
        destroyQueue.erase(destroyQueue.begin(), notDue);
        if (due.empty()) break;
        for (const DelayedDestroy& d : due) DestroyImmediate(registry.Resolve(d.id));
    }
}

void Engine::Frame(double realDeltaSeconds) {
    if (frameClock) realDeltaSeconds = frameClock(realDeltaSeconds);
    TimeState& t = timeState;
    t.unscaledDeltaTime = float(realDeltaSeconds);
    t.unscaledTime += realDeltaSeconds;
    t.realtimeSinceStartup += realDeltaSeconds;
    // The cap comes before the scale: with a maximum of 0.1, a 0.5 second frame at scale 2 gives
    // 0.2. The unscaled times keep the full 0.5.
    t.deltaTime = std::min(float(realDeltaSeconds), t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;
    routineClock = {t.time, t.realtimeSinceStartup, t.frameCount};

    ForEachModule([&](EngineModule& m) { m.BeginFrame(); });
    // Runs ahead of the hook passes, so a component started now gets its first FixedUpdate or
    // Update in this same frame, after its Start.
    RunStarts();
    FixedSteps();
    RunList(Hook::Update);
    scheduler.RunDue();
    RunList(Hook::LateUpdate);
    ForEachModule([&](EngineModule& m) { m.AfterLateUpdate(); });
    ForEachModule([&](EngineModule& m) { m.BeforeRender(); });
    ForEachModule([&](EngineModule& m) { m.Render(); });
    scheduler.RunEndOfFrame();
    ProcessDestroyQueue();
    SwitchSceneIfRequested();
    // Comes after the destroy queue and the scene switch, so the holes they leave are closed too.
    CompactLists();
    ForEachModule([&](EngineModule& m) { m.EndFrame(); });
}

}  // namespace engine
