#pragma once
// Shared by buttons and toggles: the interactable switch, the state a pointer puts the element in, and
// the colour tint that shows it (normal, highlighted under the mouse, pressed, disabled).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

template <class T> class FieldTable;
class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    bool operator==(const ColorBlock&) const = default;
    static void Fields(FieldTable<ColorBlock>& t);
};

enum class SelectionState { Normal = 0, Highlighted, Pressed, Disabled };
enum class SelectableTransition { None = 0, ColorTint = 1 };

template <> struct EnumNames<SelectableTransition> {
    static constexpr std::pair<SelectableTransition, const char*> entries[] = {
        {SelectableTransition::None, "None"}, {SelectableTransition::ColorTint, "ColorTint"}};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // none: the element's own graphic

    // Its own switch and every enclosing canvas group's.
    bool IsInteractable() const;
    SelectionState currentState() const;
    bool isPointerInside() const { return pointerInside; }
    bool isPointerDown() const { return pointerDown; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // `interactable` is a plain field: keep the tint in step with it
    static void Fields(FieldTable<Selectable>& t);

protected:
    void RefreshTint();

private:
    bool pointerInside = false;
    bool pointerDown = false;
};

}  // namespace engine
