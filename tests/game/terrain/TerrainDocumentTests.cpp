/*
 * Checks how terrain assets written as JSON become objects, from a complete demonstration scene
 * down to damaged single files. The good document is loaded once for its parts and once to be
 * walked along, so that its actions show up in the built blocks. The damaged ones are written into
 * a temporary resource root, loaded by name, and must log the fault while keeping whatever else
 * could be read. Records filled in code are also written out and read back, which keeps writing
 * and reading in agreement.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/json/Record.h"
#include "engine/render/Material.h"
#include "tests/game/terrain/DemoTerrainSupport.h"

namespace terrain_test {
namespace {

class DemoDocument : public DemoTerrainTest {};

TEST_F(DemoDocument, TheDemonstrationTerrainLoadsEveryPart) {
    Hillforge& h = load_demo();
    // Checked before the parts, so that a fault in the document shows as a log message and not
    // just as a null further down.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
    EXPECT_EQ(h.master_seed.value, 20240611);
    EXPECT_EQ(h.master_seed.type, Seed::Type::constant);
    ASSERT_NE(h.noise_list, nullptr);
    ASSERT_EQ(h.noise_list->samples.size(), 3u);
    EXPECT_FLOAT_EQ(h.noise_list->samples[1]->length(), 9);
    EXPECT_EQ(h.noise_list->samples[2]->seed->type, Seed::Type::constant);
    ASSERT_NE(h.mesh_structure, nullptr);
    ASSERT_EQ(h.mesh_structure->meshes.size(), 2u);
    const MeshGenerator& ground = h.mesh_structure->meshes[0];
    EXPECT_EQ(ground.collider_type, ColliderType::edge_top);
    EXPECT_NE(ground.material, nullptr);
    ASSERT_NE(ground.collider_material, nullptr);
    EXPECT_FLOAT_EQ(ground.collider_material->friction, 0.9f);
    EXPECT_EQ(h.mesh_structure->meshes[1].type, MeshType::top);
    ASSERT_EQ(h.item_generators.size(), 1u);
    EXPECT_EQ(h.item_generators[0]->itemset.name, "DemoRocks") << "a rule is named after its asset";
    EXPECT_EQ(h.item_generators[0]->itemset.items.size(), 2u);
    ASSERT_EQ(h.actions.size(), 2u);
    ASSERT_EQ(h.actions[0].actions.size(), 1u);
    auto* insert = dynamic_cast<InsertBlockAction*>(h.actions[0].actions[0].get());
    ASSERT_NE(insert, nullptr);
    ASSERT_NE(insert->block, nullptr);
    EXPECT_EQ(insert->block->calculate_vertices().size(), 25u);
    EXPECT_EQ(insert->block->tag, "Ramp");
    EXPECT_NE(dynamic_cast<ChangeNoiseAction*>(h.actions[1].actions[0].get()), nullptr);
}

TEST_F(DemoDocument, RampsEveryFiveBlocksAndRidgesFromBlockTwelve) {
    load_demo();
    Step(1);
    // Sixty-five stops five units apart, with a frame at each, extend the strip gradually; the
    // steps are exact in float, so 320 itself is reached.
    for (float x = 0; x <= 320; x += 5) move_agent_to(x);
    // Every fifth block, counted from zero: 4, 9 and 14 are the fifth, tenth and fifteenth.
    for (int32_t i : {4, 9, 14}) {
        Block* b = block_at(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(b->custom) << i;
        EXPECT_EQ(b->gameObject()->tag, "Ramp");
        EXPECT_NE(b->transform().Find("Tree"), nullptr) << "the ramp's decoration";
    }
    // Index 14 is left out because it is a ramp, checked above. Blocks 12 to 15 are still blending
    // and so hold a second noise; 16 is past the blend and has none.
    for (int32_t i : {12, 13, 15}) EXPECT_NE(block_at(i)->secondary_noise, nullptr) << i;
    EXPECT_EQ(block_at(16)->secondary_noise, nullptr);
    const Noise& ridges = *block_at(16)->noise;
    ASSERT_EQ(ridges.samples.size(), 3u) << "the blend keeps the longer list of layers";
    EXPECT_FLOAT_EQ(ridges.samples[0]->amplitude(), 3.5f);
    EXPECT_FLOAT_EQ(ridges.samples[2]->amplitude(), 0) << "a layer the ridges lack has faded out";
    EXPECT_FALSE(block_at(11)->custom);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class BadDocuments : public TerrainTest {
protected:
    velmora_test::TempDir root;
    // Resource names resolve under this temporary folder from here on. Tests write
    // "Noise/Bent.json" but load "Noise/Bent", without the extension.
    BadDocuments() { engine::Resources::SetRoot(root.path()); }
    void write(const std::string& path, const std::string& text) {
        // An ofstream does not create folders; without this the write would fail silently and the
        // test would see a missing resource.
        std::filesystem::create_directories((root.path() / path).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is written
        // out before a Load follows.
        std::ofstream(root.path() / path) << text;
    }
};

TEST_F(BadDocuments, FaultsAreReportedWithFileAndPlaceAndTheRestLoads) {
    // Well-formed JSON with two faulty fields: a word where a number belongs and a misspelt name.
    // Both are only reported, so the list still arrives with amplitude 2 and length 5 read.
    write("Noise/Bent.json", R"({"slope": "steep", "samples": [{"amplitude": 2, "lenght": 3}, {"length": 5}]})");
    write("Noise/Broken.json", R"({"slope": 0.1, "samples": [)");
    // Two different faults: segments 0 is a number below the minimum and is raised to 2, while the
    // unknown type is logged and ends up as insert.
    write("Blocks/Odd.json", R"({"vs": [[0,0],[1,0],[2,0],[3,0]], "segments": 0, "type": "sideways"})");
    auto bent = engine::Resources::Load<NoiseList>("Noise/Bent");
    ASSERT_NE(bent, nullptr);
    EXPECT_EQ(bent->samples.size(), 2u);
    EXPECT_FLOAT_EQ(bent->samples[0]->amplitude(), 2);
    EXPECT_FLOAT_EQ(bent->samples[1]->length(), 5);
    EXPECT_TRUE(log.Contains("Bent.json at /slope: expected a number", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Bent.json at /samples/0/lenght: unknown field 'lenght'", engine::LogLevel::Error));
    // The text stops inside an array, so there is nothing to build from: the load gives null, as
    // it does for a file that does not exist.
    EXPECT_EQ(engine::Resources::Load<NoiseList>("Noise/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json", engine::LogLevel::Error));
    EXPECT_EQ(engine::Resources::Load<NoiseList>("Noise/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Noise/Missing", engine::LogLevel::Error));
    auto odd = engine::Resources::Load<CustomBlock>("Blocks/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->segments, 2) << "raised as the editor would";
    EXPECT_EQ(odd->type, InsertType::insert);
    EXPECT_TRUE(log.Contains("unknown value 'sideways'", engine::LogLevel::Error));
}

// Each of these hung the first frame, cutting one triangle into billions of texture tiles.
TEST_F(BadDocuments, SizesBeyondAnyLevelAreRefusedWithTheirPlace) {
    // At a tile size of 2 this thickness would need 2147483648 tiles from top to bottom. The value
    // is refused while reading, so the field keeps its default of 1 instead of being clamped to
    // 10000.
    write("Meshes/Thick.json", R"({"meshes": [{"name": "Ground", "thickness": 4294967296, "tile_size": 2}]})");
    write("Blocks/Far.json", R"({"vs": [[0, 0, 0], [9.2e18, 0, 0], [15, 3, 0], [24, 3, 0]], "segments": 8})");
    auto thick = engine::Resources::Load<MeshStructure>("Meshes/Thick");
    ASSERT_NE(thick, nullptr);
    ASSERT_EQ(thick->meshes.size(), 1u);
    EXPECT_FLOAT_EQ(thick->meshes[0].thickness, 1) << "the default stays";
    EXPECT_TRUE(log.Contains("Thick.json at /meshes/0/thickness: 4294967296 is out of range (allowed: 0 to 10000)",
                             engine::LogLevel::Error));
    auto far = engine::Resources::Load<CustomBlock>("Blocks/Far");
    ASSERT_NE(far, nullptr);
    // The place reads as point 1, coordinate 0: the x of the second control point.
    EXPECT_TRUE(log.Contains("Far.json at /vs/1/0: 9.2e+18 is out of range (allowed: -100000 to 100000)",
                             engine::LogLevel::Error));
}

TEST_F(BadDocuments, ATerrainWithMissingPartsLoadsAndSaysWhat) {
    // The numbers are too small rather than malformed and are raised to a minimum: 1 block to 2,
    // -3 segments to 1, size 0 to 0.1. The missing assets leave a null noise list and an action
    // that still stands, but do not stop the load.
    write("Prefabs/T.json", R"({"components": [{"type": "Hillforge", "blocks_total": 1, "segments": -3,
        "block_size": 0, "master_seed": {"value": 5}, "noise_list": "Noise/None",
        "actions": [{"type": "repeat", "step": 2, "serialization_data": {"add_item": [{"item": "Items/None"}]}}]}]})");
    // Must come before Instantiate, which has to turn the type name in the prefab into a
    // component.
    RegisterTerrainComponents();
    engine::GameObject* object = engine::Instantiate("Prefabs/T");
    ASSERT_NE(object, nullptr);
    Hillforge* h = object->GetComponent<Hillforge>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->blocks_total, 2);
    EXPECT_EQ(h->segments, 1);
    EXPECT_FLOAT_EQ(h->block_size, 0.1f);
    // The document gives only a value. A seed made in code defaults to master, so the constant
    // type has to come from reading the terrain.
    EXPECT_EQ(h->master_seed.type, Seed::Type::constant) << "a terrain's own seed follows no master";
    EXPECT_EQ(h->noise_list, nullptr);
    ASSERT_EQ(h->actions.size(), 1u);
    EXPECT_EQ(h->actions[0].actions.size(), 1u);
    EXPECT_TRUE(log.Contains("resource 'Noise/None' could not be loaded", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("resource 'Items/None' could not be loaded", engine::LogLevel::Error));
    // The null list is accepted at load; the first frame, which builds the strip, is what needs it
    // and reports it in its own words.
    Step(1);
    EXPECT_TRUE(log.Contains("Noise list is required", engine::LogLevel::Error));
}

TEST(TerrainRecords, DesignerRecordsWriteAndReadBack) {
    ItemSet rule;
    rule.name = "bushes";
    rule.masking = true;
    rule.white_bounds = {1, 2, 0};
    rule.tags = {"Ramp", "Pit"};
    rule.seed->type = Seed::Type::random;
    rule.scale = {0.5f, 2};
    ItemSet back;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(rule), back));
    EXPECT_EQ(back.name, "bushes");
    EXPECT_TRUE(back.masking);
    EXPECT_EQ(back.white_bounds, rule.white_bounds);
    EXPECT_EQ(back.tags, rule.tags);
    EXPECT_EQ(back.seed->type, Seed::Type::random);
    // The pointers themselves must differ: a shared seed would let a change to one rule alter the
    // other.
    EXPECT_NE(back.seed, rule.seed);
    EXPECT_EQ(back.scale, rule.scale);

    // Taken as a copy, since the shared pointer returned by shape ends with this statement.
    CustomBlock block = *shape(12, 2, InsertType::blend);
    // Run before writing, so that what it leaves in states has to survive the round trip too.
    block.fix_state(0);
    block.blend_curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    CustomBlock shape_back;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(block), shape_back));
    EXPECT_EQ(shape_back.vs, block.vs);
    // After reading, vs0 holds the same points as vs.
    EXPECT_EQ(shape_back.vs0, block.vs);
    EXPECT_EQ(shape_back.states, block.states);
    EXPECT_EQ(shape_back.type, InsertType::blend);
    EXPECT_FLOAT_EQ(shape_back.blend_curve.Evaluate(0.25f), block.blend_curve.Evaluate(0.25f));
}

}  // namespace
}  // namespace terrain_test
