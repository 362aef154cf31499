/*
 * Ties the name of each interface component, as documents write it, to the class that implements
 * it. Each string here equals its class name, but the two are separate: renaming a class does not
 * change the string, and changing the string breaks documents that use the old one.
 */
#include "engine/assets/ComponentTypes.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiParticles.h"

namespace engine {

// A plain function, not a static initialiser: nothing is registered until it is called, so call it
// before loading documents that name these types.
void RegisterUiTypes() {
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<RectTransform>("RectTransform");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    // RectMask2D and LayoutElement have no include named after them above; they come in through
    // the other headers.
    ComponentTypes::Register<RectMask2D>("RectMask2D");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<UiParticles>("UiParticles");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<InputField>("InputField");
    ComponentTypes::Register<InputCaret>("InputCaret");
    ComponentTypes::Register<ScrollRect>("ScrollRect");
    ComponentTypes::Register<PageScroller>("PageScroller");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine
