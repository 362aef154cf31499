/*
 * Checks how JSON documents become live objects, through prefabs, copies of live objects and whole
 * scenes. The fixture registers two small components and writes a car prefab that nests a wheel
 * prefab twice. The tests then follow loading in its order: build the tree, fill the fields,
 * resolve the references, call Awake, and call Start a frame later. The rest covers faulty
 * documents, which must be reported while loading carries on.
 */
#include "tests/engine/assets/AssetsFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using velmora_test::AssetsTest;

namespace {

struct Wheel : Component {
    float radius = 0.5f;
    bool awakeSawJoint = false;
    static void Fields(FieldTable<Wheel>& t) { t.Add("radius", &Wheel::radius); }
};

enum class Kind { Coin = 0, Fuel = 1 };

// Has one field for each kind of value a document can fill. wheelKnownInAwake and starts are not
// in Fields; they only record when the engine called the component.
struct Car : Component {
    Ref<Wheel> frontWheel;
    Ref<GameObject> body;
    std::vector<Ref<Wheel>> wheels;
    Kind kind = Kind::Coin;
    std::vector<int> gears;
    Vector3 offset;
    Color paint;
    bool wheelKnownInAwake = false;
    int starts = 0;
    static void Fields(FieldTable<Car>& t) {
        t.Add("frontWheel", &Car::frontWheel).Add("body", &Car::body).Add("wheels", &Car::wheels).Add("kind", &Car::kind);
        t.Add("gears", &Car::gears).Add("offset", &Car::offset).Add("paint", &Car::paint);
    }
    // Notes whether the reference was already set at this moment, since later checks could not
    // tell.
    void Awake() override { wheelKnownInAwake = bool(frontWheel); }
    void Start() override { ++starts; }
};

}  // namespace

// These names let a document write "kind": "Fuel" in place of the number 1.
template <> struct engine::EnumNames<Kind> {
    static constexpr std::pair<Kind, const char*> entries[] = {{Kind::Coin, "Coin"}, {Kind::Fuel, "Fuel"}};
};

namespace {

class PrefabTest : public AssetsTest {
protected:
    PrefabTest() {
        // Types are registered before any test loads a document, because "type" entries are looked
        // up by these names.
        ComponentTypes::Register<Wheel>("Wheel");
        ComponentTypes::Register<Car>("Car");
        Write("Prefabs/Wheel.json", R"({ "name": "Wheel", "components": [ { "type": "Wheel", "radius": 0.4 } ] })");
        // A reference is a path to an object, with a component type after the colon:
        // "@Body/Front:Wheel" is the Wheel on Front, while "@Body" is the object itself. The
        // wheels are listed Back first, unlike the order of the children, so the test can tell
        // list order from tree order. Each nested prefab gets its own name and position here, but
        // keeps the radius of 0.4 from its own file.
        Write("Prefabs/Car.json", R"({
            "name": "Car", "tag": "Car", "layer": "Water", "position": [1, 2, 0],
            "components": [ { "type": "Car", "frontWheel": "@Body/Front:Wheel", "body": "@Body",
                              "wheels": ["@Body/Back:Wheel", "@Body/Front:Wheel"], "kind": "Fuel", "gears": [1, 2, 3], "offset": {"x": 1, "y": -1}, "paint": "#FF000080" } ],
            "children": [ { "name": "Body", "rotation": 10,
                            "children": [ { "prefab": "Prefabs/Wheel", "name": "Front", "position": [1, -0.5, 0] },
                                          { "prefab": "Prefabs/Wheel", "name": "Back", "position": [-1, -0.5, 0] } ] } ] })");
    }
};

TEST_F(PrefabTest, InstantiateBuildsTreeFieldsAndReferences) {
    GameObject* car = Instantiate("Prefabs/Car");
    ASSERT_NE(car, nullptr);
    auto* c = car->GetComponent<Car>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(car->tag, "Car");
    // The document gives the layer by its name, "Water", which stands for number 4.
    EXPECT_EQ(car->layer, 4);
    EXPECT_EQ(car->transform().position(), Vector3(1, 2, 0));
    EXPECT_TRUE(c->wheelKnownInAwake) << "references resolve before Awake";
    ASSERT_TRUE(c->frontWheel);
    EXPECT_EQ(c->frontWheel->gameObject()->name, "Front");
    EXPECT_FLOAT_EQ(c->frontWheel->radius, 0.4f);
    EXPECT_EQ(c->body->name, "Body");
    ASSERT_EQ(c->wheels.size(), 2u);
    EXPECT_EQ(c->wheels[0]->gameObject()->name, "Back") << "references inside lists resolve too";
    EXPECT_EQ(c->wheels[1].Get(), c->frontWheel.Get());
    EXPECT_EQ(c->kind, Kind::Fuel);
    EXPECT_THAT(c->gears, ::testing::ElementsAre(1, 2, 3));
    // The document leaves out z, which keeps its default of 0.
    EXPECT_EQ(c->offset, Vector3(1, -1, 0));
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(c->paint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(car->transform().Find("Body/Back")->gameObject()->name, "Back");
    EXPECT_EQ(c->starts, 0) << "a new object starts on the next frame";
    Step();
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefabTest, CopyOfLiveObjectPointsIntoItsOwnTree) {
    GameObject* original = Instantiate("Prefabs/Car");
    // The live values are changed first, so a copy wrongly rebuilt from the prefab file would show
    // gears 1, 2, 3 and radius 0.4.
    original->GetComponent<Car>()->gears = {7};
    original->transform().Find("Body/Front")->gameObject()->GetComponent<Wheel>()->radius = 0.9f;
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Car>();
    EXPECT_THAT(c->gears, ::testing::ElementsAre(7));
    ASSERT_TRUE(c->frontWheel);
    EXPECT_TRUE(c->frontWheel->gameObject()->transform().IsChildOf(copy->transform())) << "not the original's wheel";
    EXPECT_FLOAT_EQ(c->frontWheel->radius, 0.9f);
    // References to objects must move to the copy's tree just as references to components do.
    EXPECT_EQ(c->body.Get(), copy->transform().Find("Body")->gameObject());
    EXPECT_NEAR(copy->transform().Find("Body")->localRotation(), 10, 1e-5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefabTest, BadDocumentsAreReportedWithFileAndPathAndLoadingGoesOn) {
    // Holds one fault of each kind: an unknown type, a wrong value, an unknown field, a reference
    // to nothing and a missing nested prefab. The lone "@" is no fault; it means the object
    // itself.
    Write("Prefabs/Broken.json", R"({ "name": "Broken", "components": [
        { "type": "NoSuchThing" }, { "type": "Wheel", "radius": "big", "spokes": 3 },
        { "type": "Car", "frontWheel": "@Nowhere:Wheel", "body": "@" } ],
        "children": [ { "prefab": "Prefabs/Missing" } ] })");
    GameObject* broken = Instantiate("Prefabs/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("Broken.json at /components/0: unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(log.Contains("at /components/1/radius: expected a number"));
    EXPECT_TRUE(log.Contains("at /components/1/spokes: unknown field 'spokes'"));
    EXPECT_TRUE(log.Contains("at /components/2/frontWheel: reference '@Nowhere:Wheel' points to nothing"));
    EXPECT_TRUE(log.Contains("Resource not found: Prefabs/Missing"));
    EXPECT_EQ(broken->GetComponent<Wheel>()->radius, 0.5f) << "a bad value leaves the default";
    EXPECT_EQ(broken->GetComponent<Car>()->body.Get(), broken);

    // Text that cannot be parsed yields no object at all, unlike the faults above, which cost only
    // the part they are in.
    Write("Prefabs/Malformed.json", R"({ "name": "x", )");
    EXPECT_EQ(Instantiate("Prefabs/Malformed"), nullptr);
    EXPECT_TRUE(log.Contains("Malformed.json: malformed JSON"));
}

TEST_F(PrefabTest, SelfNestingPrefabStops) {
    // The prefab contains itself, so without a depth limit loading would never end. The object is
    // still returned, with the nesting cut off.
    Write("Prefabs/Loop.json", R"({ "name": "Loop", "children": [ { "prefab": "Prefabs/Loop" } ] })");
    EXPECT_NE(Instantiate("Prefabs/Loop"), nullptr);
    EXPECT_TRUE(log.Contains("nests too deeply"));
}

TEST_F(PrefabTest, SceneDocumentsReplaceTheSceneAndKeepPersistentObjects) {
    // Garage refers to Lift, which comes later in the list, so references can be resolved only
    // after the scene's objects exist.
    Write("Scenes/Garage.json", R"({ "objects": [
        { "name": "Garage", "components": [ { "type": "Car", "body": "@Lift" } ] },
        { "name": "Lift" } ] })");
    UseSceneDocuments(*engine);
    GameObject* manager = GameObject::Create("_DataManager");
    DontDestroyOnLoad(manager);
    engine->LoadScene("Garage");
    // The scene is looked at only after a step, here and after the second load.
    Step();
    GameObject* garage = engine->Find("Garage");
    ASSERT_NE(garage, nullptr);
    EXPECT_EQ(garage->GetComponent<Car>()->body.Get(), engine->Find("Lift"));
    // A scene that fails to load still ends the old one: Garage is gone, while the object marked
    // to persist stays.
    engine->LoadScene("Nowhere");
    Step();
    EXPECT_EQ(engine->Find("Garage"), nullptr);
    EXPECT_EQ(engine->Find("_DataManager"), manager);
    EXPECT_TRUE(log.Contains("Resource not found: Scenes/Nowhere"));
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' failed to load"));
}

}  // namespace
