// Replay files as `velmora --replay` reads them; one that is accepted is also drawn by a line controller,
// every command at once, as a watched replay draws it.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: - fuzz/seeds/replay_file/* tests/app/replays/*
#include "engine/core/GameObject.h"
#include "fuzz/FuzzSupport.h"
#include "game/drawing/LineDrawController.h"
#include "game/drawing/ReplayFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora_fuzz::FuzzWorld world;
    velmora::ReplayRead read = velmora::ParseReplay(velmora_fuzz::Text(data, size), "fuzz replay");
    if (!read.replay) return 0;
    std::vector<velmora::LineCommandInfo> commands = read.replay->commands;
    commands.resize(std::min<size_t>(commands.size(), 2000));
    auto* lines = engine::GameObject::Create("LineDrawController")->AddComponent<velmora::LineDrawController>();
    lines->PlayCommands(std::move(commands));
    lines->driveStep = UINT32_MAX;
    lines->Update();
    return 0;
}
