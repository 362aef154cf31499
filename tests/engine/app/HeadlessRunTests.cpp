// A headless run simulates: it draws only the frames it saves. The scene tints the background with the
// frame's number, so the saved picture tells which frame was drawn.
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDisplay.h"

#include <optional>

using namespace engine;

namespace {

// The two quitting moments lie on either side of the frame's drawing slot, which decides whether
// the last frame can still be drawn in its normal place.
enum class QuitWhen { Never, DuringUpdate, AtEndOfFrame };

// Sets the camera's background to red = frame number / 255, and quits at a chosen frame.
class FrameTint : public Component {
public:
    Ref<Camera> camera;
    uint64_t quitFrame = 0;
    QuitWhen quitWhen = QuitWhen::Never;

    // The routine is needed only for a quit after drawing; the quit during a frame is made
    // straight from Update.
    void Start() override {
        if (quitWhen == QuitWhen::AtEndOfFrame) quitRoutine = StartRoutine(QuitAtEndOfFrame());
    }
    void Update() override {
        uint64_t frame = Time::frameCount();
        // An 8-bit red channel gives the number back exactly, since frame 12 is stored as 12/255
        // and read as 12. This holds up to frame 255, so keep the cases below that.
        if (Camera* c = camera.Get()) c->backgroundColor = {float(frame) / 255.0f, 0, 0, 1};
        if (quitWhen == QuitWhen::DuringUpdate && frame == quitFrame) Engine::Current().Quit();
    }

private:
    Routine QuitAtEndOfFrame() {
        // Waits for the chosen frame first; the end-of-frame wait that follows then falls in that
        // same frame.
        co_await Wait::Until([this] { return Time::frameCount() >= quitFrame; });
        co_await Wait::EndOfFrame();  // after this frame's drawing slot
        Engine::Current().Quit();
    }
    RoutineHandle quitRoutine;
};

// One run and what it must leave behind. quitFrame is read only when quitWhen is not Never.
struct RunCase {
    const char* name;
    bool headless;
    bool screenshot;
    int64_t frames;
    QuitWhen quitWhen;
    uint64_t quitFrame;
    int64_t framesRun;
    int64_t framesDrawn;
    int savedFrame;  // the frame number the picture shows; -1: no picture
};

class HeadlessRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(HeadlessRun, DrawsOnlyTheFramesItSaves) {
    const RunCase& c = GetParam();
    velmora_test::UseDummySdlDrivers();
    velmora_test::TempDir data;
    LogCapture log;
    ApplicationOptions options;
    options.headless = c.headless;
    options.frames = c.frames;
    options.dataDir = data.path();
    options.resourceDir = data.path();  // no documents: the scene is built below
    options.firstScene = "Tinted";
    if (c.screenshot) options.screenshot = data.path() / "last.png";
    Application app(options);
    // Stands in for a scene document: the loader builds a camera with its tint by hand and returns
    // true to report that the scene loaded.
    app.engine().SetSceneLoader([&c](const std::string&) {
        GameObject* view = GameObject::Create("Camera");
        auto* tint = view->AddComponent<FrameTint>();
        tint->camera = view->AddComponent<Camera>();
        tint->quitWhen = c.quitWhen;
        tint->quitFrame = c.quitFrame;
        return true;
    });
    DisplayOptions display;
    // The display is off-screen in every case, even where options.headless is false. Only the
    // application's own drawing rule differs between the cases.
    display.headless = true;
    display.width = 32;
    display.height = 24;
    auto host = DisplayHost::Open(display);
    ASSERT_TRUE(host) << "no off-screen surface";

    EXPECT_EQ(app.Run(*host), c.framesRun);
    EXPECT_EQ(app.engine().GetOrAddModule<RenderModule>().framesDrawn(), c.framesDrawn);
    // This is an ASSERT because the picture is opened next. Where none is expected, its absence is
    // the whole check.
    ASSERT_EQ(std::filesystem::exists(data.path() / "last.png"), c.savedFrame >= 0);
    if (c.savedFrame < 0) return;
    auto shot = Texture::LoadFile(data.path() / "last.png");
    ASSERT_TRUE(shot);
    Bitmap pixels = shot->PixelsAt(0);
    ASSERT_FALSE(pixels.empty());
    // The pixel is the centre of the 32 by 24 picture, and channel 0 is the red that carries the
    // frame number.
    EXPECT_EQ(int(pixels.At(16, 12)[0]), c.savedFrame) << "the picture is of another frame";
}

// Frames count from 1, so a run of 30 saves frame 30. Quitting in frame 12 of 100 still completes
// that frame, giving 12 run and 1 drawn. In the end-of-frame case the drawing slot has already
// passed when the quit arrives, yet the final state must still be drawn, and only once.
INSTANTIATE_TEST_SUITE_P(
    Frames, HeadlessRun,
    ::testing::Values(
        RunCase{"WithoutAScreenshotNothingIsDrawn", true, false, 30, QuitWhen::Never, 0, 30, 0, -1},
        RunCase{"AScreenshotDrawsOnlyTheLastFrame", true, true, 30, QuitWhen::Never, 0, 30, 1, 30},
        RunCase{"AQuitDuringAFrameMakesItTheOneDrawn", true, true, 100, QuitWhen::DuringUpdate, 12, 12, 1, 12},
        RunCase{"AQuitAfterTheDrawingSlotDrawsTheFinalStateOnce", true, true, 100, QuitWhen::AtEndOfFrame, 12, 12, 1, 12},
        RunCase{"ARunThatIsNotHeadlessDrawsEveryFrame", false, false, 20, QuitWhen::Never, 0, 20, 20, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
