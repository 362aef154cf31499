#pragma once
// One declaration per type of its serialised fields, by member pointer. The same table reads documents
// and records, writes them, and clones live components.
//   static void Fields(engine::FieldTable<Coin>& t) { t.Add("itemValue", &Coin::itemValue); }
#include "engine/core/ObjectId.h"
#include "engine/json/JsonValue.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct FieldOptions {
    bool excluded = false;   // read, never written
    bool enumNames = false;  // enums written by name instead of number
    // The numbers a field accepts (each coordinate of a vector): a value outside is an error, like a wrong
    // type, and the field keeps its value.
    double min = -HUGE_VAL;
    double max = HUGE_VAL;
};

// True when every number in `in` lies within the field's range; otherwise reports the first one outside.
bool WithinRange(const JsonIn& in, const FieldOptions& options);

template <class M, class = void> struct FieldCodec;  // Read(const JsonIn&, M&) and Write(JsonOut, const M&, opts)
// Hands every object reference held in a field to a visitor, so a caller can rewrite the ids (pools).
using RefVisitor = std::function<void(ObjectId&)>;
template <class M, class = void> struct RefSlots {
    static void Visit(M&, const RefVisitor&) {}
};

template <class T> class FieldTable {
public:
    struct Field {
        std::string name;
        std::function<void(const JsonIn&, T&)> read;
        std::function<void(JsonOut, const T&)> write;
        FieldOptions options;
        std::function<void(T&, const RefVisitor&)> visitRefs;  // empty for properties
    };

    template <class M, class C> FieldTable& Add(std::string name, M C::*member, FieldOptions options = {}) {
        static_assert(std::is_base_of_v<C, T>);
        fields.push_back({std::move(name),
                          [member, options](const JsonIn& in, T& obj) {
                              if (WithinRange(in, options)) FieldCodec<M>::Read(in, obj.*member);
                          },
                          [member, options](JsonOut out, const T& obj) { FieldCodec<M>::Write(out, obj.*member, options); },
                          options,
                          [member](T& obj, const RefVisitor& visit) { RefSlots<M>::Visit(obj.*member, visit); }});
        return *this;
    }
    // A field behind accessors: the setter runs on load, so it can apply the value at once.
    template <class M> FieldTable& AddProperty(std::string name, std::function<M(const T&)> get,
                                               std::function<void(T&, M)> set, FieldOptions options = {}) {
        fields.push_back({std::move(name),
                          [get, set, options](const JsonIn& in, T& obj) {
                              if (!WithinRange(in, options)) return;
                              M value = get(obj);
                              FieldCodec<M>::Read(in, value);
                              set(obj, std::move(value));
                          },
                          [get, options](JsonOut out, const T& obj) { FieldCodec<M>::Write(out, get(obj), options); },
                          options});
        return *this;
    }
    // A rule the record as a whole must keep (a car needs wheels): broken, it is an error at the record.
    FieldTable& Require(std::function<bool(const T&)> holds, std::string message) {
        rules.push_back({std::move(holds), std::move(message)});
        return *this;
    }
    // A record that must be whole: one that does not read cleanly is left out of the list holding it (one bad
    // car does not become a car of defaults). Other records keep what could be read.
    FieldTable& Strict() {
        strict = true;
        return *this;
    }
    bool IsStrict() const { return strict; }
    // Takes in the fields of a base class.
    template <class Base> FieldTable& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        for (const auto& f : FieldTable<Base>::Of().All())
            fields.push_back({f.name, [r = f.read](const JsonIn& in, T& obj) { r(in, static_cast<Base&>(obj)); },
                              [w = f.write](JsonOut out, const T& obj) { w(out, static_cast<const Base&>(obj)); },
                              f.options,
                              [v = f.visitRefs](T& obj, const RefVisitor& visit) {
                                  if (v) v(static_cast<Base&>(obj), visit);
                              }});
        return *this;
    }

    const std::vector<Field>& All() const { return fields; }
    const Field* Find(std::string_view name) const {
        for (const auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }

    // Members of `in` set the matching fields; missing members keep their values.
    void Read(const JsonIn& in, T& obj) const {
        if (!in.IsObject()) {
            if (!in.IsMissing() && !in.IsNull()) in.Error("expected an object");
            return;
        }
        in.ForEachMember([&](const std::string& key, const JsonIn& value) {
            if (const Field* f = Find(key)) f->read(value, obj);
            else if (in.context().reportUnknownFields && !in.context().IsReservedKey(key))
                value.Error("unknown field '" + key + "'");
        });
        for (const Rule& rule : rules)
            if (!rule.holds(obj)) in.Error(rule.message);
    }
    void VisitRefs(T& obj, const RefVisitor& visit) const {
        for (const auto& f : fields)
            if (f.visitRefs) f.visitRefs(obj, visit);
    }
    void Write(JsonOut out, const T& obj) const {
        out.MakeObject();
        for (const auto& f : fields)
            if (!f.options.excluded) f.write(out.Member(f.name), obj);
    }

    static const FieldTable& Of() {
        static const FieldTable table = [] {
            FieldTable t;
            T::Fields(t);
            return t;
        }();
        return table;
    }

private:
    struct Rule {
        std::function<bool(const T&)> holds;
        std::string message;
    };
    std::vector<Field> fields;
    std::vector<Rule> rules;
    bool strict = false;
};

template <class T, class = void> struct HasFields : std::false_type {};
template <class T> struct HasFields<T, std::void_t<decltype(&T::Fields)>> : std::true_type {};

}  // namespace engine

#include "engine/json/Codecs.h"
