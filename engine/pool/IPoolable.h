#pragma once
namespace engine {

// Pooled objects' hooks. The code that spawns or returns an object calls them, so each happens once and
// at the moment that code chooses (after placing the object, before handing it back).
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void ResetInformation() = 0;
    virtual void PrepareForPool() = 0;
};

}  // namespace engine
