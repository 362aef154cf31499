// The language list and a translation, read as the localisation manager reads them. The first byte picks.
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 01 resources/Localization/Languages.json
// seeds: 00 resources/Localization/Translation-*.json
#include "engine/json/Codecs.h"
#include "engine/json/Record.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/localization/Translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::LogCapture quiet;
    const std::string_view text = velmora_fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        engine::JsonDocument doc;
        if (!doc.Parse(text, "Localization/Languages")) return 0;
        engine::ReadContext context("Localization/Languages");
        std::vector<velmora::Language> languages;
        engine::FieldCodec<std::vector<velmora::Language>>::Read(engine::JsonIn(&doc.value(), context, ""), languages);
    } else {
        velmora::Translation translation;
        engine::FromJson(text, translation, "Localization/Translation-English");
        translation.LoadDict("Localization/Translation-English");
        if (const std::string* value = translation.Find("Title")) translation.FillLocalizationParameters(*value, {"a", "b"});
    }
    return 0;
}
