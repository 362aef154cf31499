#pragma once
// Sizes its element to what its layout group needs: a scroll view's content grows with its items.
#include "engine/core/Component.h"
#include "engine/json/EnumNames.h"

namespace engine {

template <class T> class FieldTable;

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    void Awake() override;
    void OnDestroy() override;
    static void Fields(FieldTable<ContentSizeFitter>& t);
};

template <> struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr std::pair<ContentSizeFitter::FitMode, const char*> entries[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};

}  // namespace engine
