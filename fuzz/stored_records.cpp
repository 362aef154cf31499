// The records the game keeps in its stores (JSON text in secure preferences), read back as the data
// manager reads them. The first byte picks the record.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: - fuzz/seeds/stored_records/*
#include "engine/json/Record.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/data/AdData.h"
#include "game/core/data/CharacterData.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"

namespace {
template <class R> void ReadBack(std::string_view text) {
    R record;
    if (engine::FromJson(text, record, "stored record")) engine::ToJson(record);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::LogCapture quiet;
    const std::string_view text = velmora_fuzz::Text(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0: ReadBack<velmora::CommonData>(text); break;
        case 1: ReadBack<velmora::ScoreData>(text); break;
        case 2: ReadBack<velmora::LevelData>(text); break;
        case 3: ReadBack<velmora::CharacterData>(text); break;
        default: ReadBack<velmora::AdData>(text); break;
    }
    return 0;
}
