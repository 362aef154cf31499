// The drive's drawing as commands: each stroke step is recorded with the fixed step it happened after, and
// a recorded list is played back by the same steps at the same fixed steps, so the road comes out exactly
// as it was drawn.
#include "engine/core/Time.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {

void LineDrawController::Record(LineCommandType command, engine::Vector3 position) {
    if (isApplyingCommand || isRecordingCut) return;
    if (lineCommandList.size() >= MAX_RECORDED_COMMANDS) {
        isRecordingCut = true;
        return;
    }
    float since = float(engine::Time::time() - driveStartTime);
    lineCommandList.push_back({command, position.x, position.y, position.z, since, driveStep});
}

void LineDrawController::ForgetCommands() {
    lineCommandList.clear();
    playback.clear();
    playbackNext = 0;
    isPlayingBack = false;
    isRecordingCut = false;
    driveStep = 0;
    driveStartTime = engine::Time::time();
}

void LineDrawController::PlayCommands(std::vector<LineCommandInfo> commands) {
    playback = std::move(commands);
    playbackNext = 0;
    isPlayingBack = true;
}

// Commands recorded during a frame carry the step count of that frame: they run once as many steps have.
void LineDrawController::PlayDueCommands() {
    while (playbackNext < playback.size() && playback[playbackNext].step <= driveStep) {
        const LineCommandInfo& command = playback[playbackNext++];
        isApplyingCommand = true;
        switch (command.command) {
            case LineCommandType::Begin: BeginLine(); break;
            case LineCommandType::Move: DrawingLine({command.posX, command.posY, command.posZ}, false); break;
            case LineCommandType::End: EndLine(); break;
            case LineCommandType::Clear: ClearAllLines("Replay"); break;
        }
        isApplyingCommand = false;
        lineCommandList.push_back(command);
    }
}

}  // namespace velmora
