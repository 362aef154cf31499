/*
 * Builds game objects from JSON documents in three passes: create the tree and read its fields,
 * resolve the references between objects, then activate the result. Build does the first pass and
 * queues references in the shared Context; Finish completes a single tree, while BuildScene does
 * all three for a list of roots. References wait because they may point to objects that come later
 * in the document. A nested prefab gets its own reader and Context, and is resolved before the
 * instance's overrides are applied.
 */
#include "engine/assets/DocumentReader.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/json/Codecs.h"

#include <charconv>

namespace engine {

// Collects references while fields are being read and fills them in once the objects they name
// exist.
class DocumentReader::Context : public ReadContext {
public:
    Context(std::string source, const Stash* stash) : ReadContext(std::move(source), true), stash(stash) {}

    // One reference waiting for Resolve. The slot is the address of the field itself, so the
    // object holding it must stay alive and in place until then; path is kept so that a late error
    // still names the spot in the document.
    struct Pending {
        ObjectId* slot;
        std::string reference;
        std::string path;
        bool (*isType)(Object*);
    };

    void OnReference(ObjectId* slot, std::string reference, const JsonIn& at, bool (*isType)(Object*)) override {
        *slot = {};
        if (ObjectId id = ParseIdReference(reference)) {
            *slot = id;  // an object outside the copied tree keeps being referenced
            return;
        }
        if (reference.empty() || reference[0] != '@') {
            return Error(at, "a reference starts with '@' (got '" + reference + "')");
        }
        pending.push_back({slot, std::move(reference), at.path(), isType});
    }

    // ReadComponents handles these two keys itself; they are not fields of the component.
    bool IsReservedKey(std::string_view key) const override { return key == "type" || key == "enabled"; }

    // "$stash:3" answers the fourth stashed asset. Null, for a missing stash, another prefix or an
    // index past the end, makes ReadAssetField treat the string as a resource path.
    std::shared_ptr<void> StashedAsset(std::string_view token) const override {
        constexpr std::string_view prefix = "$stash:";
        if (!stash || token.substr(0, prefix.size()) != prefix) return nullptr;
        size_t index = 0;
        std::from_chars(token.data() + prefix.size(), token.data() + token.size(), index);
        return index < stash->size() ? (*stash)[index] : nullptr;
    }

    // Call this only when the whole tree, or every root of a scene, has been built. A reference
    // that finds nothing or the wrong type is reported and its slot stays empty; the others are
    // still resolved.
    void Resolve(const std::vector<GameObject*>& roots, bool scene) {
        for (const Pending& p : pending) {
            Object* target = Find(p.reference, roots, scene);
            JsonIn at(nullptr, *this, p.path);
            if (!target) Error(at, "reference '" + p.reference + "' points to nothing");
            else if (!p.isType(target)) Error(at, "reference '" + p.reference + "' is of the wrong type");
            else *p.slot = target->id();
        }
        pending.clear();
    }

private:
    // Takes one path part down the tree: "#2" is the third child, anything else is the first child
    // of that name.
    static Transform* Step(Transform* from, std::string_view part) {
        if (!part.empty() && part[0] == '#') {
            int index = -1;
            std::from_chars(part.data() + 1, part.data() + part.size(), index);
            return from->GetChild(index);
        }
        for (int i = 0; i < from->childCount(); ++i)
            if (from->GetChild(i)->gameObject()->name == part) return from->GetChild(i);
        return nullptr;
    }

    // In a scene the first path part names a root: "@Car/#1:Wheel[1]" goes to the root Car, to its
    // second child, then to that child's second Wheel. In a single tree the path starts below the
    // root, so "@" alone means the root object and "@Body" its child.
    static Object* Find(std::string_view reference, const std::vector<GameObject*>& roots, bool scene) {
        reference.remove_prefix(1);  // '@'
        size_t colon = reference.find(':');
        std::string_view objectPath = reference.substr(0, colon);
        Transform* at = nullptr;
        if (scene) {
            size_t slash = objectPath.find('/');
            std::string_view first = objectPath.substr(0, slash);
            for (GameObject* r : roots)
                if (r->name == first) at = &r->transform();
            objectPath = slash == std::string_view::npos ? std::string_view{} : objectPath.substr(slash + 1);
        } else if (!roots.empty()) {
            at = &roots.front()->transform();
        }
        while (at && !objectPath.empty()) {
            size_t slash = objectPath.find('/');
            at = Step(at, objectPath.substr(0, slash));
            objectPath = slash == std::string_view::npos ? std::string_view{} : objectPath.substr(slash + 1);
        }
        if (!at) return nullptr;
        if (colon == std::string_view::npos) return at->gameObject();
        return FindComponent(*at->gameObject(), reference.substr(colon + 1));
    }

    static Object* FindComponent(GameObject& object, std::string_view typeSpecifier) {
        int wanted = 0;
        size_t bracket = typeSpecifier.find('[');
        if (bracket != std::string_view::npos) {
            // Parsing stops at the closing bracket, so "Wheel[1]" gives 1; without a bracket
            // wanted stays 0, the first match.
            std::from_chars(typeSpecifier.data() + bracket + 1, typeSpecifier.data() + typeSpecifier.size(), wanted);
            typeSpecifier = typeSpecifier.substr(0, bracket);
        }
        for (const auto& c : object.Components()) {
            const ComponentTypes::Info* info = ComponentTypes::Find(typeid(*c));
            std::string name = info ? info->name : c->TypeName();
            // The count goes down only when the name matches, so the index counts components of
            // this type alone, from zero.
            if (name == typeSpecifier && wanted-- == 0) return c.get();
        }
        return nullptr;
    }

    // Borrowed, and null when the document was not written with a stash; it must outlive the
    // reading.
    const Stash* stash;
    std::vector<Pending> pending;
};

DocumentReader::DocumentReader(std::string source, const Stash* stash)
    : ctx(std::make_shared<Context>(std::move(source), stash)) {}

ReadContext& DocumentReader::context() { return *ctx; }

// Answers null, after reporting, when the node gives no object. References are still unresolved
// and nothing is activated on return: that is left to the caller.
GameObject* DocumentReader::Build(const JsonIn& node, Transform* parent) {
    if (!node.IsObject()) {
        node.Error("expected an object");
        return nullptr;
    }
    if (!node.Member("prefab").IsMissing()) return BuildNested(node, parent);
    GameObject* object = GameObject::Create("GameObject");
    // Parented before the fields are read, because ReadTransform sets the pose relative to the
    // parent.
    if (parent) object->transform().SetParent(parent, false);
    ReadObject(node, *object);
    JsonIn children = node.Member("children");
    if (!children.IsMissing() && !children.IsArray()) children.Error("expected a list of objects");
    for (size_t i = 0; i < children.Size(); ++i) Build(children.At(i), &object->transform());
    return object;
}

GameObject* DocumentReader::BuildNested(const JsonIn& node, Transform* parent) {
    std::string path = node.Member("prefab").String();
    // The outermost reader has depth 0 and each nested prefab adds one, so a reader at depth 16
    // refuses to go further. This ends the recursion of a prefab that contains itself.
    if (depth >= 16) {
        node.Error("prefab '" + path + "' nests too deeply (does it contain itself?)");
        return nullptr;
    }
    auto prefab = Resources::Load<Prefab>(path);
    if (!prefab) {
        node.Member("prefab").Error("prefab '" + path + "' could not be loaded");
        return nullptr;
    }
    // The nested document resolves its own references against its own root.
    DocumentReader nested(prefab->source(), nullptr);
    nested.depth = depth + 1;
    GameObject* object = nested.Build(JsonIn(&prefab->json(), nested.context(), ""), parent);
    if (!object) return nullptr;
    // Must come before nested goes out of scope with its queue. References in the overrides below
    // are queued in this reader's context instead, and resolve against the outer document.
    nested.ctx->Resolve({object}, false);
    ReadObject(node, *object);  // the instance's overrides: name, tag, layer, active, pose
    return object;
}

// Sets only what the node mentions, so on a prefab instance the other values stay as the prefab
// made them.
void DocumentReader::ReadObject(const JsonIn& node, GameObject& object) {
    node.ForEachMember([&](const std::string& key, const JsonIn& value) {
        if (key == "name") FieldCodec<std::string>::Read(value, object.name);
        else if (key == "tag") FieldCodec<std::string>::Read(value, object.tag);
        else if (key == "layer") {
            int64_t number = 0;
            // A layer may be given by number or by name; a number out of range or an unknown name
            // is reported and leaves the layer unchanged.
            if (value.IsNumber() && value.IntegerWithin(0, Layers::Count - 1, number)) object.layer = int(number);
            else if (value.IsNumber())
                value.Error(fmt::format("layer {} is out of range (allowed: 0 to {})", value.Number(), Layers::Count - 1));
            else if (int layer = Layers::NameToLayer(value.String()); layer >= 0) object.layer = layer;
            else value.Error("unknown layer '" + value.String() + "'");
        } else if (key == "active") {
            bool active = true;
            FieldCodec<bool>::Read(value, active);
            object.SetActive(active);
        } else if (key == "components") ReadComponents(value, object);
        else if (key != "children" && key != "prefab" && key != "position" && key != "rotation" && key != "scale")
            value.Error("unknown field '" + key + "'");
    });
    ReadTransform(node, object);
}

void DocumentReader::ReadTransform(const JsonIn& node, GameObject& object) {
    Transform& t = object.transform();
    if (JsonIn p = node.Member("position"); !p.IsMissing()) {
        // Each part of the pose starts from the current value and is set only when present, which
        // keeps a prefab's own pose where an instance gives none.
        Vector3 v = t.localPosition();
        FieldCodec<Vector3>::Read(p, v);
        t.SetLocalPosition(v);
    }
    if (JsonIn r = node.Member("rotation"); !r.IsMissing()) {
        float degrees = t.localRotation();
        FieldCodec<float>::Read(r, degrees);
        t.SetLocalRotation(degrees);
    }
    if (JsonIn s = node.Member("scale"); !s.IsMissing()) {
        Vector3 v = t.localScale();
        // A single number scales x and y alike and leaves z at 1: 2 becomes (2, 2, 1).
        if (s.IsNumber()) v = {float(s.Number()), float(s.Number()), 1};
        else FieldCodec<Vector3>::Read(s, v);
        t.SetLocalScale(v);
    }
}

void DocumentReader::ReadComponents(const JsonIn& list, GameObject& object) {
    if (!list.IsArray()) return list.Error("expected a list of components");
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonIn entry = list.At(i);
        std::string type = entry.Member("type").String();
        const ComponentTypes::Info* info = ComponentTypes::Find(type);
        if (!info) {
            entry.Error(type.empty() ? "a component needs a \"type\"" : "unknown component type '" + type + "'");
            // Only this entry is dropped; the components after it are still read.
            continue;
        }
        Component* component = object.Attach(info->make(), false);
        if (JsonIn enabled = entry.Member("enabled"); !enabled.IsMissing()) component->SetEnabled(enabled.Bool());
        info->read(entry, *component);
    }
}

// References are resolved before activation, so components that wake up here already find their
// fields filled in.
GameObject* DocumentReader::Finish(GameObject* root) {
    if (!root) return nullptr;
    ctx->Resolve({root}, false);
    root->engine().ActivateLoaded(*root);
    return root;
}

// True means that the list of objects was there, not that each one could be built: failed roots
// are reported and left out.
bool DocumentReader::BuildScene(const JsonIn& scene) {
    JsonIn objects = scene.Member("objects");
    if (!objects.IsArray()) {
        objects.Error("a scene needs \"objects\": [ ... ]");
        return false;
    }
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < objects.Size(); ++i)
        if (GameObject* root = Build(objects.At(i), nullptr)) roots.push_back(root);
    // All roots exist by now, so references may cross from one to another in either direction.
    // Activation waits for a second loop, after every reference has been handled.
    ctx->Resolve(roots, true);
    for (GameObject* root : roots) root->engine().ActivateLoaded(*root);
    return true;
}

}  // namespace engine
