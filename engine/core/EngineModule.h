#pragma once
// A subsystem that takes part in the frame (input, physics, tweens, rendering...). The core knows only
// this interface; each library adds its module to the engine when first used.
#include <cstddef>

namespace engine {

class GameObject;

// Each module type's own small number, handed out on first use.
size_t NextModuleSlot();
template <class M> size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
}

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}              // input is read
    virtual void FixedStep(float /*dt*/) {}   // after FixedUpdate: physics and its contact notices
    virtual void AfterLateUpdate() {}         // tweens
    virtual void BeforeRender() {}            // visibility notices
    virtual void Render() {}
    virtual void EndFrame() {}                // after end-of-frame routines and destruction
    virtual void SceneUnloaded() {}           // the non-persistent objects are gone
};

}  // namespace engine
