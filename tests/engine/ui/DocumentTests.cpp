/*
 * Loads a dialog from a JSON document and checks that it comes to life as a working interface:
 * rectangles, image fill, button, label and paged scroll view. The fixture writes the document
 * into a temporary folder and makes that folder the resource root, so the tests load it by path as
 * a game would. After instantiating, a frame has to run before positions are read. The second test
 * copies the live dialog and checks that references between components lead into the copy.
 */
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTest.h"

#include <fstream>

using namespace engine;
using velmora_test::TempDir;
using velmora_test::UiTest;

namespace {

// Values starting with @ refer to another component by object path and component type, so
// "@Pages/Content:RectTransform" is the rectangle of Content below Pages. The label sets
// raycastTarget to false and so leaves presses to the button it covers.
constexpr const char* kDialog = R"({ "name": "Dialog",
  "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100] },
                  { "type": "Image", "color": "#00000080" } ],
  "children": [
    { "name": "Bar", "components": [
        { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
          "anchoredPosition": [10, -10], "sizeDelta": [200, 20] },
        { "type": "Image", "imageType": "Filled", "fillAmount": 0.25, "color": [1, 0, 0, 1] } ] },
    { "name": "Ok", "components": [
        { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
          "anchoredPosition": [0, 20], "sizeDelta": [100, 40] },
        { "type": "Image" },
        { "type": "Button", "targetGraphic": "@Ok:Image", "colors": { "pressedColor": "#808080" } } ],
      "children": [ { "name": "Label", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Text", "text": "OK", "fontSize": 24, "alignment": "MiddleCenter", "raycastTarget": false } ] } ] },
    { "name": "Pages", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 100] },
        { "type": "RectMask2D" },
        { "type": "ScrollRect", "content": "@Pages/Content:RectTransform", "vertical": false },
        { "type": "PageScroller", "startingPage": 1 } ],
      "children": [ { "name": "Content", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0] },
        { "type": "HorizontalLayoutGroup", "childForceExpandWidth": false },
        { "type": "ContentSizeFitter", "horizontalFit": "PreferredSize" } ],
        "children": [
          { "name": "A", "components": [ { "type": "RectTransform", "sizeDelta": [300, 100] }, { "type": "Image" } ] },
          { "name": "B", "components": [ { "type": "RectTransform", "sizeDelta": [300, 100] }, { "type": "Image" } ] }
        ] } ] } ] })";

class DocumentTest : public UiTest {
protected:
    // The component types are registered before a test can load the document, which names them as
    // text. The folder is created first because opening an output file does not create missing
    // folders. The stream is a temporary, so the file is written and closed by the end of its
    // statement.
    DocumentTest() {
        RegisterUiTypes();
        Resources::SetRoot(resources.path());
        std::filesystem::create_directories(resources.path() / "PopUps");
        std::ofstream(resources.path() / "PopUps" / "Dialog.json") << kDialog;
    }
    // As a member it is ready before the constructor body uses its path, and it lasts as long as
    // the test that loads from it.
    TempDir resources;
};

TEST_F(DocumentTest, APopUpDocumentLaysOutUnderTheCanvasAndWorks) {
    // The path is relative to the resource root and leaves out the .json extension.
    GameObject* dialog = Instantiate("PopUps/Dialog", &root().transform());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Step();

    // The canvas measures 800 by 600. Stretched anchors with a sizeDelta of -100 leave 700 by 500,
    // centred, hence the margin of 50 on each side.
    EXPECT_EQ(dialog->GetComponent<RectTransform>()->WorldBounds(), (Rect{50, 50, 700, 500}));
    auto* bar = dialog->transform().Find("Bar")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(bar->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
    // The bar hangs from the dialog's top left corner at (50, 550). The offset (10, -10) puts its
    // own top left at (60, 540), and a height of 20 puts its bottom at 520.
    EXPECT_EQ(bar->rectTransform().WorldBounds(), (Rect{60, 520, 200, 20}));

    auto* ok = dialog->transform().Find("Ok")->gameObject()->GetComponent<Button>();
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    // Anchored to the middle of the dialog's bottom edge at (400, 50) and raised by 20. A width of
    // 100 around x = 400 starts at 350.
    EXPECT_EQ(ok->GetComponent<RectTransform>()->WorldBounds(), (Rect{350, 70, 100, 40}));
    // The centre of the button, which the label covers as well.
    finger->Press({400, 90});
    Step();
    // The pressedColor #808080 from the document; hexadecimal 80 is 128 of 255.
    EXPECT_EQ(ok->GetComponent<Image>()->tint(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    finger->Release();
    Step();
    EXPECT_EQ(clicks, 1);

    auto* pages = dialog->transform().Find("Pages")->gameObject()->GetComponent<PageScroller>();
    EXPECT_EQ(pages->pageCount(), 2);
    EXPECT_EQ(pages->currentPage(), 1);
    // Two pages of 300 in a view 300 wide leave 300 to scroll. Pages count from 0, so starting on
    // page 1 means scrolled all the way, which is 1.
    EXPECT_FLOAT_EQ(pages->GetComponent<ScrollRect>()->horizontalNormalizedPosition(), 1);
}

TEST_F(DocumentTest, ACopyOfALiveInterfaceKeepsItsLayoutAndWiring) {
    GameObject* dialog = Instantiate("PopUps/Dialog", &root().transform());
    Step();
    // Takes the live object instead of a resource path, after a frame has already laid it out.
    GameObject* copy = Instantiate(*dialog, &root().transform());
    ASSERT_NE(copy, nullptr);
    Step();
    EXPECT_EQ(copy->GetComponent<RectTransform>()->WorldBounds(), (Rect{50, 50, 700, 500}));
    auto* ok = copy->transform().Find("Ok")->gameObject()->GetComponent<Button>();
    // The reference has to lead to the copy's own image. Still pointing at the original, pressing
    // the copied button would tint the wrong dialog.
    EXPECT_EQ(ok->targetGraphic.Get(), ok->GetComponent<Image>());
    auto* scroll = copy->transform().Find("Pages")->gameObject()->GetComponent<ScrollRect>();
    // The same for a reference that reaches down to a grandchild of the dialog.
    EXPECT_EQ(scroll->content.Get(), copy->transform().Find("Pages/Content")->gameObject()->GetComponent<RectTransform>());
}

}  // namespace
