#pragma once
// A fresh engine set up as the game runs it: stored preferences in the test's data directory, the
// repository's resources, scene documents, the interface on a 720x1280 screen, scripted platform facts
// and a scripted finger and keyboard, with every analytics event recorded.
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiModule.h"
#include "game/core/settings/GameLayers.h"
#include "game/startup/GameSetup.h"
#include "game/core/logging/LogManager.h"
#include "game/platform/Platform.h"
#include "game/platform/ScriptedPlatformInfo.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora_test {

class RecordingLogger : public velmora::LoggerBase {
public:
    struct Event {
        std::string name;
        velmora::LogParameters parameters;
    };
    explicit RecordingLogger(std::string name = "Recorder") : LoggerBase(std::move(name)) {}
    void LogCustom(const std::string& eventName, const velmora::LogParameters& parameters) override {
        events.push_back({eventName, parameters});
    }
    void LogUnlockAchievement(const std::string& achievement, const velmora::LogParameters&) override {
        events.push_back({"unlock:" + achievement, {}});
    }
    int Count(const std::string& name) const {
        return int(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
    }
    const Event* Find(const std::string& name) const {
        for (const Event& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<Event> events;
};

class GameTest : public EngineTest {
protected:
    GameTest() {
        engine::Prefs::Open(dataDir.path());
        velmora::RegisterAllComponentTypes();  // as the executable does: the garage shows a car
        velmora::DefineGameLayers();
        engine::Screen::SetSize(720, 1280);
        SetUpEngine();
    }
    ~GameTest() override {
        engine.reset();
        engine::Prefs::Close();
    }

    // What one launch of the game gets: resources, documents, platform facts, input, a recorder.
    void SetUpEngine() {
        engine::Resources::SetRoot(ResourceDir());
        engine::UseSceneDocuments(*engine);
        velmora::Platform::SetInfo(platform);
        input = engine::ScriptedInput::Install();
        recorder = std::make_shared<RecordingLogger>();
        velmora::LogManager::AddLogger(recorder);
    }

    // Ends this run the way the application does and starts the next one on the same stored data.
    void Relaunch() {
        engine->NotifyApplicationQuit();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine->dataDirectory = dataDir.path();
        SetUpEngine();
    }

    // Steps until the condition holds, at most `seconds`; answers whether it held.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (int frames = int(seconds * 60); frames > 0; --frames) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    void PressKey(engine::KeyCode key) {
        input->KeyPress(key);
        Step(2);
    }

    std::shared_ptr<velmora::ScriptedPlatformInfo> platform = std::make_shared<velmora::ScriptedPlatformInfo>();
    std::shared_ptr<engine::ScriptedInput> input;
    std::shared_ptr<RecordingLogger> recorder;
};

}  // namespace velmora_test
