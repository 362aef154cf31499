/*
 * Writes prefab and material documents into a temporary resource folder, instantiates them and
 * checks that the physics components carry the documents' values. The fixture's constructor does
 * the setup: it registers the physics types, points Resources at the folder and writes the Cart
 * prefab. One test loads Cart as it stands and lets it drive; the other edits Cart's text into a
 * second prefab with absurd numbers and checks the reported errors. That edit searches for exact
 * substrings, so the spacing and number spelling in the fixture's JSON are part of the contract
 * between the two.
 */
#include "engine/assets/Prefab.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <fstream>

namespace physics_test {
namespace {

class PhysicsDocumentTest : public velmora_test::EngineTest {
protected:
    // The constructor runs before each test body, so every test finds the types registered and the
    // documents on disk. The wheels name their material by path without ".json", and the joints
    // name their wheels by child name, so renaming either means changing the references too.
    PhysicsDocumentTest() {
        RegisterPhysicsTypes();
        Resources::SetRoot(resources.path());
        Write("PhysicsMaterials/Rubber.json", R"({ "friction": 0.9, "bounciness": 0.1 })");
        // As a car is built: the body holds one wheel joint per wheel.
        Write("Prefabs/Cart.json", R"({ "name": "Cart", "position": [0, 3, 0], "components": [
              { "type": "Rigidbody2D", "mass": 4 },
              { "type": "BoxCollider2D", "size": [2, 0.5] },
              { "type": "WheelJoint2D", "connectedBody": "@Back:Rigidbody2D", "anchor": [-0.8, -0.4], "useMotor": true,
                "motor": { "motorSpeed": -300, "maxMotorTorque": 50 }, "suspension": { "frequency": 4 } },
              { "type": "WheelJoint2D", "connectedBody": "@Front:Rigidbody2D", "anchor": [0.8, -0.4], "useMotor": true,
                "motor": { "motorSpeed": -300, "maxMotorTorque": 50 }, "suspension": { "frequency": 4 } } ],
            "children": [
              { "name": "Back", "position": [-0.8, -0.4, 0], "components": [ { "type": "Rigidbody2D", "mass": 1 },
                { "type": "CircleCollider2D", "radius": 0.3, "sharedMaterial": "PhysicsMaterials/Rubber" } ] },
              { "name": "Front", "position": [0.8, -0.4, 0], "components": [ { "type": "Rigidbody2D", "mass": 1 },
                { "type": "CircleCollider2D", "radius": 0.3, "sharedMaterial": "PhysicsMaterials/Rubber" } ] } ] })");
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = resources.path() / path;
        // An ofstream does not create folders, so the parent is made first; a folder that already
        // exists is no error.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the text is on disk before a load can ask for it.
        std::ofstream(file) << text;
    }
    velmora_test::TempDir resources;
};

TEST_F(PhysicsDocumentTest, APrefabBuildsBodiesCollidersMaterialsAndJoints) {
    GameObject* ground = GameObject::Create("ground");
    const std::vector<Vector2> flat{{-20, 0}, {20, 0}};
    ground->AddComponent<EdgeCollider2D>()->SetPoints(flat);
    // The cart starts at y = 3, so its wheel centres are at 2.6 and their undersides at 2.3: it
    // drops onto the line before it can drive.
    GameObject* cart = Instantiate("Prefabs/Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto* body = cart->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->mass, 4);
    GameObject* front = cart->transform().Find("Front")->gameObject();
    auto* circle = front->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(circle->sharedMaterial);
    EXPECT_FLOAT_EQ(circle->sharedMaterial->friction, 0.9f);
    auto joints = cart->GetComponents<WheelJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    // Joints are expected in document order, so index 1 is the one whose connectedBody names
    // "Front".
    EXPECT_EQ(joints[1]->connectedBody.Get(), front->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(joints[1]->motor.motorSpeed, -300);
    EXPECT_FLOAT_EQ(joints[1]->suspension.dampingRatio, 0.7f) << "a nested record keeps what it does not name";
    StepSeconds(3);
    EXPECT_GT(cart->transform().position().x, 1.0f) << "the motors drove the cart right";
    // At rest the body sits near 0.4 + 0.3 = 0.7, less the sag of the springs; a cart that fell
    // through the line would be far below 0.2.
    EXPECT_GT(cart->transform().position().y, 0.2f) << "it rests on the ground";
}

// A wheel of radius 3e38 aborted Box2D (no finite inertia); a 1e30 Hz spring made the pose non-finite.
// Both are refused where they are written, the cart keeps its defaults there, and it still drives.
TEST_F(PhysicsDocumentTest, NumbersBeyondWhatThePhysicsCanTakeAreRefusedWithTheirPlace) {
    std::ifstream in(resources.path() / "Prefabs/Cart.json");
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // find gives the first match, so just the back wheel changes and the front one stays valid.
    // The count is the length of the text replaced: "radius" with its quotes is 8, then colon,
    // space and 0.3 make 13. If the fixture's JSON is respelled, find returns npos and replace
    // throws.
    text.replace(text.find("\"radius\": 0.3"), 13, "\"radius\": 3e38");
    text.replace(text.find("\"frequency\": 4"), 14, "\"frequency\": 1e30");
    text.replace(text.find("\"mass\": 4"), 9, "\"mass\": -5");
    Write("Prefabs/Wild.json", text);
    GameObject* ground = GameObject::Create("ground");
    const std::vector<Vector2> flat{{-20, 0}, {20, 0}};
    ground->AddComponent<EdgeCollider2D>()->SetPoints(flat);
    GameObject* cart = Instantiate("Prefabs/Wild");
    ASSERT_NE(cart, nullptr);
    // The place is a path with indices from zero: child 0 is Back, and its component 1 is the
    // circle collider after the Rigidbody2D. In the next check component 2 is the first wheel
    // joint, after the body and the box.
    EXPECT_TRUE(log.Contains("Wild.json at /children/0/components/1/radius: 3e+38 is out of range", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Wild.json at /components/2/suspension/frequency: 1e+30 is out of range", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Wild.json at /components/0/mass: -5 is out of range", LogLevel::Error));
    Step(120);
    const Vector3 p = cart->transform().position();
    // Checked apart from the height below, because a y of plus infinity would pass a plain
    // "greater than -1".
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(p.y, -1) << "still standing on the ground";
}

}  // namespace
}  // namespace physics_test
