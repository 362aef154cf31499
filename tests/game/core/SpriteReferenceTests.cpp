// Every picture the game names is among the resources: a sprite path in any document (scenes, prefabs,
// pop-ups, settings), and the pictures whose paths the code builds from a list (a flag per language, a map's
// art per map). A missing one would only show as an empty image on the screen that needs it.
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/localization/FlagSprite.h"
#include "game/core/settings/MapType.h"
#include "game/ui/results/CategoryCompletePopUp.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

const std::filesystem::path kResources = VELMORA_RESOURCE_DIR;
const std::filesystem::path kRepository = kResources.parent_path();

using velmora_test::ReadFile;

struct Reference {
    std::string path;
    std::string where;  // the file naming it
    bool operator<(const Reference& o) const { return std::tie(path, where) < std::tie(o.path, o.where); }
};

// The captured paths of the patterns in every file under `root` with one of the endings.
std::set<Reference> Find(const std::filesystem::path& root, const std::vector<std::regex>& patterns,
                         const std::set<std::string>& endings) {
    std::set<Reference> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !endings.count(entry.path().extension().string())) continue;
        const std::string text = ReadFile(entry.path());
        for (const std::regex& pattern : patterns)
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
                found.insert({(*it)[1], std::filesystem::relative(entry.path(), kRepository).string()});
    }
    return found;
}

bool Resolves(const std::string& path) { return engine::Resources::Locate(path, engine::Sprite::Extensions()).has_value(); }

class SpriteReferenceTest : public ::testing::Test {
protected:
    SpriteReferenceTest() { engine::Resources::SetRoot(kResources); }
};

TEST_F(SpriteReferenceTest, EverySpriteADocumentNamesIsAFile) {
    // A "sprite" field names a path of any folder; elsewhere (icons, settings' pictures) they start "Sprites/".
    const std::set<Reference> documents = Find(kResources,
                                               {std::regex(R"re("sprite"\s*:\s*"([^"]+)")re"),
                                                std::regex(R"re("(Sprites/[^"]*[^"/])")re")},
                                               {".json"});
    ASSERT_GT(documents.size(), 50u) << "the documents' sprites were not found at all";
    for (const Reference& r : documents) EXPECT_TRUE(Resolves(r.path)) << r.path << " (named in " << r.where << ")";
}

TEST_F(SpriteReferenceTest, EveryLanguageHasItsFlagAndEveryMapItsArt) {
    const std::regex name(R"re("Name"\s*:\s*"([^"]+)")re");
    const std::string languages = ReadFile(kResources / "Localization" / "Languages.json");
    int count = 0;
    for (std::sregex_iterator it(languages.begin(), languages.end(), name), end; it != end; ++it, ++count)
        EXPECT_TRUE(Resolves(velmora::FlagSpritePath((*it)[1]))) << (*it)[1] << " has no flag";
    EXPECT_GT(count, 0) << "no language found in Languages.json";
    for (velmora::MapType map : velmora::kAllMapTypes) {
        const std::string art = std::string(velmora::CategoryCompletePopUp::kMapSpritePrefix) + std::string(*engine::EnumToName(map));
        EXPECT_TRUE(Resolves(art)) << art;
    }
}

}  // namespace
