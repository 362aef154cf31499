#pragma once
// Narrow, non-template views of JSON values. Field tables and codecs read and write through these, so
// headers never expand the JSON library's templates (they are expensive to compile).
#include "engine/core/ObjectId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
using Json = nlohmann::ordered_json;  // keeps members in declaration order when written
class JsonIn;

// Where a document is being read from; collects errors with their JSON path.
class ReadContext {
public:
    explicit ReadContext(std::string source, bool reportUnknownFields = false)
        : source(std::move(source)), reportUnknownFields(reportUnknownFields) {}
    virtual ~ReadContext() = default;

    void Error(const JsonIn& at, std::string_view message);
    int ErrorCount() const { return errors; }
    // A reference inside a document ("@Body/Wheel:WheelJoint2D[0]") is filled in once the whole tree exists.
    // Plain records have no objects: the base refuses.
    void DeferReference(ObjectId* slot, std::string reference, const JsonIn& at, bool (*isType)(Object*)) {
        ++references;
        OnReference(slot, std::move(reference), at, isType);
    }
    // How many reference slots were handed out: a container that did may no longer move its elements.
    int ReferenceCount() const { return references; }
    // Keys a document uses for itself beside a record's fields ("type" of a component entry).
    virtual bool IsReservedKey(std::string_view /*key*/) const { return false; }
    // Assets handed over as they are when live objects are cloned (see WriteContext::StashAsset).
    virtual std::shared_ptr<void> StashedAsset(std::string_view /*token*/) const { return nullptr; }

    const std::string source;
    const bool reportUnknownFields;

protected:
    virtual void OnReference(ObjectId* slot, std::string reference, const JsonIn& at, bool (*isType)(Object*));

private:
    int errors = 0;
    int references = 0;
};

class JsonIn {
public:
    JsonIn(const Json* node, ReadContext& context, std::string path) : node(node), ctx(&context), path_(std::move(path)) {}

    bool IsMissing() const { return node == nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    int64_t Integer() const;  // a number beyond the 64-bit range reads as the nearest end of it
    // The number as an integer when it lies within [lo, hi] (fractions are cut towards zero).
    bool IntegerWithin(int64_t lo, int64_t hi, int64_t& out) const;
    std::string String() const;
    size_t Size() const;                     // array elements or object members
    JsonIn At(size_t index) const;           // array element
    JsonIn Member(std::string_view key) const;  // missing member: IsMissing()
    void ForEachMember(const std::function<void(const std::string& key, const JsonIn& value)>& visit) const;

    const std::string& path() const { return path_; }
    ReadContext& context() const { return *ctx; }
    void Error(std::string_view message) const { ctx->Error(*this, message); }
    const Json* raw() const { return node; }

private:
    const Json* node;
    ReadContext* ctx;
    std::string path_;
};

// How references are written when objects are serialised (cloning live objects).
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual std::string ReferenceText(ObjectId id) const;  // default: the id itself, "#index:generation"
    // Answers a token standing for the asset, or "" to write the asset's path instead.
    virtual std::string StashAsset(std::shared_ptr<void> /*asset*/) const { return {}; }
};

class JsonOut {
public:
    explicit JsonOut(Json& node, const WriteContext* context = nullptr) : node(&node), ctx(context) {}
    void Bool(bool v);
    void Number(double v);
    void Integer(int64_t v);
    void String(std::string_view v);
    void Null();
    void MakeArray();
    void MakeObject();
    JsonOut Append();
    JsonOut Member(std::string_view key);
    const WriteContext& context() const;
    Json& raw() { return *node; }

private:
    Json* node;
    const WriteContext* ctx;
};

// Owns a JSON value without exposing its type's templates to the includer.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    Json& value() { return *json; }
    bool Parse(std::string_view text, const std::string& source);
    std::string Dump() const;

private:
    std::unique_ptr<Json> json;
};

// Arrays and objects deeper than this are refused when a document is parsed: real documents stay far
// below, and a deep value would be copied and destroyed recursively.
constexpr int kMaxJsonDepth = 200;

// Parses text, reporting a syntax error, a number out of range or too deep a nesting with its place;
// answers false on failure.
bool ParseJson(std::string_view text, Json& out, const std::string& source);
std::string DumpJson(const Json& value, int indent = -1);
ObjectId ParseIdReference(std::string_view text);  // "#index:generation", or an empty id

}  // namespace engine
