#pragma once
// The moving parts of a tutorial overlay: a hand that slides to the right as a finger would draw, and a
// line that grows along with it; both start over and over.
#include "engine/core/Component.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class TutorialHandUI : public engine::Component {
public:
    static constexpr float kScreenShare = 0.17f, kSeconds = 2;
    static void Fields(engine::FieldTable<TutorialHandUI>&) {}
    void Start() override;
};

class TutorialLineUI : public engine::Component {
public:
    static constexpr float kScreenShare = 0.35f, kSeconds = 3;
    static void Fields(engine::FieldTable<TutorialLineUI>&) {}
    void Start() override;
};

}  // namespace velmora
