/*
 * Turns a live object tree into a JSON document in two walks. The constructor first gives each
 * object and component a text path, keyed by id, so that a reference can point ahead to something
 * not yet written. Write then walks the tree again and passes this writer along as the context,
 * whose overrides answer from the path map and collect assets in the stash. The document's
 * "$stash:" texts mean something only together with that stash.
 */
#include "engine/assets/DocumentWriter.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/json/Codecs.h"

#include <nlohmann/json.hpp>

namespace engine {

DocumentWriter::DocumentWriter(GameObject& root) : root(root) { MapPaths(root, "@"); }

// The root is "@", its first child "@#0" and that child's second child "@#0/#1"; the second
// AudioSource on the first child is "@#0:AudioSource[1]". Child indexes rather than names keep
// siblings with equal names apart.
void DocumentWriter::MapPaths(GameObject& object, const std::string& path) {
    paths[object.id()] = path;
    std::unordered_map<std::string, int> seen;
    for (const auto& c : object.Components()) {
        const ComponentTypes::Info* info = ComponentTypes::Find(typeid(*c));
        std::string name = info ? info->name : c->TypeName();
        paths[c->id()] = path + ":" + name + "[" + std::to_string(seen[name]++) + "]";
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        MapPaths(*t.GetChild(i)->gameObject(), (path == "@" ? "@#" : path + "/#") + std::to_string(i));
}

std::string DocumentWriter::ReferenceText(ObjectId id) const {
    // An id outside the copied tree has no path here, so the base class decides its text.
    auto it = paths.find(id);
    return it != paths.end() ? it->second : WriteContext::ReferenceText(id);
}

std::string DocumentWriter::StashAsset(std::shared_ptr<void> asset) const {
    // The text holds the asset's index, so the first one gives "$stash:0". Entries must keep their
    // order.
    stash.push_back(std::move(asset));
    return "$stash:" + std::to_string(stash.size() - 1);
}

Json DocumentWriter::Write() {
    Json out;
    WriteObject(root, out);
    return out;
}

void DocumentWriter::WriteObject(GameObject& object, Json& out) {
    JsonOut o(out, this);
    o.Member("name").String(object.name);
    o.Member("tag").String(object.tag);
    o.Member("layer").Integer(object.layer);
    o.Member("active").Bool(object.activeSelf());
    const Transform& t = object.transform();
    FieldCodec<Vector3>::Write(o.Member("position"), t.localPosition(), {});
    o.Member("rotation").Number(t.localRotation());
    FieldCodec<Vector3>::Write(o.Member("scale"), t.localScale(), {});
    JsonOut components = o.Member("components");
    components.MakeArray();
    for (const auto& c : object.Components()) {
        const ComponentTypes::Info* info = ComponentTypes::Find(typeid(*c));
        if (!info) {
            Log::Error("Copy of '{}': component {} is not registered and is left out", object.name, c->TypeName());
            continue;
        }
        JsonOut entry = components.Append();
        info->write(entry, *c);
        entry.Member("type").String(info->name);
        entry.Member("enabled").Bool(c->enabled());
    }
    JsonOut children = o.Member("children");
    children.MakeArray();
    // Children go out in the index order MapPaths used, so "#1" matches position 1 in this array.
    for (int i = 0; i < t.childCount(); ++i) WriteObject(*t.GetChild(i)->gameObject(), children.Append().raw());
}

}  // namespace engine
