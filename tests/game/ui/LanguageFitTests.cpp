// Every text of every screen and pop-up, in every offered language, on a phone, a tall phone and in a
// landscape window: measured with the fonts the game draws with, each fits its box (no line cut off, none
// running out of it).
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "game/core/popups/PopUpManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "tests/game/level/LevelSceneTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Measures the drawn texts of whatever is on show against their boxes, in three window shapes and
// in each language of the manager's list. The tests bring up a screen or pop-up, let it settle,
// and pass its root objects to CheckEveryShapeAndLanguage, which resizes, switches language,
// steps, and reports what Misfits finds as non-fatal failures, so one run can list many. Window
// size and language are shared state, put back to 720x1280 and English after each check so that
// the next screen opens from the same start.
struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"9:16", 720, 1280}, {"9:20", 1080, 2400}, {"16:9", 1280, 720}};

// Climbs to the topmost parent first, so the names read from the root down, as in
// "Canvas/Panel/Title".
std::string PathOf(const engine::Transform& t) {
    return t.parent() ? PathOf(*t.parent()) + "/" + t.gameObject()->name : t.gameObject()->name;
}

class LanguageFitTest : public velmora_test::LevelSceneTest {
protected:
    void SetUp() override {
        engine::InstallSdlCodecs();
        // Sizes measured with another font would say nothing about the game, so the test is
        // skipped, not failed. The skip leaves languages null; TearDown still runs and must not
        // use it.
        if (!engine::Font::Default(true)) GTEST_SKIP() << "DejaVu fonts are not installed";
        StartLevelManagers();
        DailyBonusManager::Instance();
        languages = LocalizationManager::Instance();
        ASSERT_TRUE(StepUntil([&] { return languages->IsReady(); }));
        ASSERT_TRUE(StepUntil([&] { return CharacterManager::Instance()->IsReady(); }));
        // With an empty list the language loop would never run and the tests would pass without
        // measuring a text.
        ASSERT_FALSE(languages->languageList.empty());
    }
    void TearDown() override { engine::Screen::SetSize(720, 1280); }

    // Checks what is shown now under `roots` in every shape and language; `document` names it in failures.
    void CheckEveryShapeAndLanguage(const std::string& document, const std::vector<engine::GameObject*>& roots) {
        for (const Shape& shape : kShapes) {
            engine::Screen::SetSize(shape.width, shape.height);
            for (const Language& language : languages->languageList) {
                languages->ChangeLanguage(language.Name, false);
                // The new size and language get one update before the texts are measured; without
                // it the old layout could be judged.
                Step();
                for (engine::GameObject* root : roots)
                    for (const std::string& misfit : Misfits(*root))
                        ADD_FAILURE() << document << "/" << misfit << " in " << language.Name << " at " << shape.name;
            }
        }
        languages->ChangeLanguage("English", false);
        engine::Screen::SetSize(720, 1280);
        Step();
    }

    // "Path/To/Text: what" for each drawn text under `root` that does not fit; placeholders the code fills
    // count as five digits.
    static std::vector<std::string> Misfits(engine::GameObject& root) {
        static const std::regex placeholder(R"(\[\[[^\]]*\]\])");
        std::vector<std::string> found;
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            if (!text->enabled() || text->text.find_first_not_of(" \n") == std::string::npos) continue;
            engine::UiTextRun run = text->Run(text->CurrentPlacement());
            // Only the local run is changed, so the Text on screen keeps its placeholder: "[[n]]
            // m" is measured as "88888 m".
            run.text = std::regex_replace(run.text, placeholder, "88888");
            if (run.pixelSize < 0.5f || engine::RunFits(run)) continue;
            engine::Vector2 size = engine::MeasureRun(run);
            // The root's own path and the slash after it are cut off: under "Canvas",
            // "Canvas/Panel/Title" is reported as "Panel/Title". This needs the text to lie below
            // root, not on it.
            found.push_back(fmt::format("{}: \"{}\" is {:.0f}x{:.0f} px in {:.0f}x{:.0f}",
                                        PathOf(text->transform()).substr(PathOf(root.transform()).size() + 1), run.text,
                                        size.x, size.y, run.rect.width, run.rect.height));
        }
        return found;
    }

    // The scene's interface: each canvas that is not inside another.
    std::vector<engine::GameObject*> SceneCanvases() const {
        std::vector<engine::GameObject*> roots;
        // A nested canvas is reached through its root canvas; listing it as well would report its
        // misfits twice.
        for (engine::Canvas* canvas : engine->FindObjectsOfType<engine::Canvas>())
            if (canvas->isRootCanvas()) roots.push_back(canvas->gameObject());
        EXPECT_FALSE(roots.empty()) << "no canvas";
        return roots;
    }

    LocalizationManager* languages = nullptr;
};

TEST_F(LanguageFitTest, TheGarageTheDriverEditorAndEveryPopUp) {
    engine->LoadSceneNow(VelmoraConstants::SCENE_CAR_SELECTION);
    auto* garage = engine->FindObjectOfType<CarSelectionController>();
    ASSERT_NE(garage, nullptr);
    ASSERT_TRUE(StepUntil([&] { return garage->isReady; }));
    CheckEveryShapeAndLanguage("CarSelection", SceneCanvases());

    auto* editor = engine->FindObjectOfType<CharacterCustomizationMainUI>();
    ASSERT_NE(editor, nullptr);
    editor->OpenCustomizationPanel();
    Step(30);
    CheckEveryShapeAndLanguage("CarSelection (driver)", SceneCanvases());
    editor->CloseCustomizationPanel();
    Step(30);

    for (const auto& file : std::filesystem::directory_iterator(ResourceDir() / "PopUps")) {
        // Each pop-up document in the folder is taken, so a new one is covered without a change
        // here. The path drops the extension: "X.json" is created as "PopUps/X".
        if (file.path().extension() != ".json") continue;
        const std::string path = "PopUps/" + file.path().stem().string();
        SCOPED_TRACE(path);
        engine::GameObject* popUp = PopUpManager::Instance()->CreatePopUp(path);
        ASSERT_NE(popUp, nullptr);
        Step(30);  // opened: the scale animation has ended
        engine::Ref<engine::GameObject> alive(popUp);
        if (alive) CheckEveryShapeAndLanguage(path, {popUp});
        // The check above runs many steps, in which a pop-up may go away by itself, so the Ref is
        // asked again before destroying.
        if (alive) engine::DestroyImmediate(popUp);
    }
}

TEST_F(LanguageFitTest, TheMapSelectionTheGameAndTheLoadingScreen) {
    engine->LoadSceneNow(VelmoraConstants::SCENE_MAP_SELECTION);
    Step(3);
    CheckEveryShapeAndLanguage("MapSelection", SceneCanvases());

    OpenLevel(Level(1, {}));
    CheckEveryShapeAndLanguage("GameScene", SceneCanvases());

    engine->LoadSceneNow("Loading");
    Step();
    CheckEveryShapeAndLanguage("Loading", SceneCanvases());
}

}  // namespace
