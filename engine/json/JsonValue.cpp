/*
 * Carries out the JSON views' work against the full nlohmann header, which includers of the views
 * do not need. Text passes a nesting check and then the parser; the resulting tree is read through
 * JsonIn, a node pointer with its path and context, and built through JsonOut, which writes
 * straight into the node it points at. Neither view owns its node, so the tree must outlive both.
 * Parse failures are logged and answered with false, while errors found during reading are logged
 * with their path and counted in the context.
 */
#include "engine/json/JsonValue.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// The line of the first place where arrays and objects nest deeper than the limit, if any. Brackets
// inside strings do not count; the text need not be valid (the parser judges that).
std::optional<int> LineNestingTooDeep(std::string_view text, int limit) {
    // One pass without recursion, so the depth of the text cannot exhaust the stack here. With a
    // limit of 2, "[[[" returns at the third bracket.
    int depth = 0, line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // Steps over the escaped character, so \" does not end the string and brackets after
            // it are still ignored.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + int(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

// The parser names a number too large for a double ("number overflow parsing '1e400'") but not its place.
std::string WhereOverflow(std::string_view text, std::string_view message) {
    // Cuts out what stands between the first and last quote, 1e400 in the example, and looks for
    // it in the text. A message without a quoted part gives an empty string, so nothing is
    // appended to the log line.
    const size_t open = message.find('\''), close = message.rfind('\'');
    if (open == std::string_view::npos || close <= open + 1) return {};
    const size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string_view::npos ? std::string() : " at line " + std::to_string(LineAt(text, at));
}

}  // namespace

void ReadContext::Error(const JsonIn& at, std::string_view message) {
    ++errors;
    Log::Error("{} at {}: {}", source, at.path().empty() ? "/" : at.path(), message);
}

void ReadContext::OnReference(ObjectId* slot, std::string reference, const JsonIn& at, bool (*)(Object*)) {
    // Only the "#index:generation" form is taken, and the slot is filled at once. Any other text
    // is an error and leaves the slot unchanged.
    if (ObjectId id = ParseIdReference(reference)) {
        *slot = id;
        return;
    }
    Error(at, "references to objects ('" + reference + "') are not allowed here");
}

// A missing value has no node and answers false to all of these, IsNull included, so absent and
// explicit null remain distinguishable.
bool JsonIn::IsNull() const { return node && node->is_null(); }
bool JsonIn::IsBool() const { return node && node->is_boolean(); }
bool JsonIn::IsNumber() const { return node && node->is_number(); }
bool JsonIn::IsString() const { return node && node->is_string(); }
bool JsonIn::IsArray() const { return node && node->is_array(); }
bool JsonIn::IsObject() const { return node && node->is_object(); }
bool JsonIn::Bool() const { return IsBool() && node->get<bool>(); }
double JsonIn::Number() const { return IsNumber() ? node->get<double>() : 0.0; }
int64_t JsonIn::Integer() const {
    if (!IsNumber()) return 0;
    if (node->is_number_unsigned()) return int64_t(std::min<uint64_t>(node->get<uint64_t>(), INT64_MAX));
    if (node->is_number_integer()) return node->get<int64_t>();
    const double d = node->get<double>();
    // 2^63 is the first double above INT64_MAX, hence >= here, while -2^63 is exactly INT64_MIN
    // and still converts, hence < below.
    if (d >= 0x1p63) return INT64_MAX;  // converting a double beyond the range is undefined
    if (d < -0x1p63) return INT64_MIN;
    return int64_t(d);
}

bool JsonIn::IntegerWithin(int64_t lo, int64_t hi, int64_t& out) const {
    if (!IsNumber()) return false;
    // Too large values must be refused before Integer() clamps them: 2^63 would otherwise become
    // INT64_MAX and pass when hi is INT64_MAX.
    if (node->is_number_unsigned() && node->get<uint64_t>() > uint64_t(INT64_MAX)) return false;
    if (node->is_number_float()) {
        const double d = node->get<double>();
        if (!(d >= -0x1p63 && d < 0x1p63)) return false;
    }
    out = Integer();
    // The cut happens before the comparison, so 2.9 fits within [0, 2]. The output is written even
    // when the answer is false; use it only on true.
    return out >= lo && out <= hi;
}
std::string JsonIn::String() const { return IsString() ? node->get<std::string>() : std::string(); }
// The library reports size 1 for a plain number or string, so anything but arrays and objects is
// answered with 0.
size_t JsonIn::Size() const { return node && (node->is_array() || node->is_object()) ? node->size() : 0; }

JsonIn JsonIn::At(size_t index) const {
    // An index past the end gives a missing view that still carries its path, so an error on it
    // can name the place.
    const Json* child = IsArray() && index < node->size() ? &(*node)[index] : nullptr;
    return JsonIn(child, *ctx, path_ + "/" + std::to_string(index));
}

JsonIn JsonIn::Member(std::string_view key) const {
    const Json* child = nullptr;
    if (IsObject()) {
        auto it = node->find(key);
        if (it != node->end()) child = &*it;
    }
    return JsonIn(child, *ctx, path_ + "/" + std::string(key));
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
    if (!IsObject()) return;
    for (auto it = node->begin(); it != node->end(); ++it) visit(it.key(), JsonIn(&it.value(), *ctx, path_ + "/" + it.key()));
}

// ParseIdReference reads this form back, so the two must change together: index 12 with generation
// 3 is "#12:3".
std::string WriteContext::ReferenceText(ObjectId id) const {
    return "#" + std::to_string(id.index) + ":" + std::to_string(id.generation);
}

void JsonOut::Bool(bool v) { *node = v; }
void JsonOut::Number(double v) { *node = v; }
void JsonOut::Integer(int64_t v) { *node = v; }
void JsonOut::String(std::string_view v) { *node = std::string(v); }
void JsonOut::Null() { *node = nullptr; }
void JsonOut::MakeArray() { *node = Json::array(); }
void JsonOut::MakeObject() { *node = Json::object(); }
JsonOut JsonOut::Append() {
    if (!node->is_array()) *node = Json::array();
    // Adds a null placeholder for the returned view to fill. A later Append may move the array's
    // elements, so finish with one view before asking for the next.
    node->push_back(nullptr);
    return JsonOut(node->back(), ctx);
}
JsonOut JsonOut::Member(std::string_view key) {
    if (!node->is_object()) *node = Json::object();
    // Creates the member as null if it is absent; an existing one is returned and gets
    // overwritten.
    return JsonOut((*node)[std::string(key)], ctx);
}
const WriteContext& JsonOut::context() const {
    static const WriteContext plain;
    return ctx ? *ctx : plain;
}

bool ParseJson(std::string_view text, Json& out, const std::string& source) {
    // Runs before the parser so that a tree that is too deep is never built.
    if (auto line = LineNestingTooDeep(text, kMaxJsonDepth)) {
        Log::Error("{}: malformed JSON: arrays and objects nest deeper than {} levels at line {}", source,
                   kMaxJsonDepth, *line);
        return false;
    }
    try {
        // The assignment happens only after a successful parse, so on failure the previous content
        // of out survives.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("{}: malformed JSON: {}", source, e.what());
        return false;
    } catch (const nlohmann::json::exception& e) {  // a number too large for a double
        Log::Error("{}: malformed JSON: {}{}", source, e.what(), WhereOverflow(text, e.what()));
        return false;
    }
}

// Constructor and destructor are defined here because the unique_ptr needs the complete Json type,
// which the header only forward declares.
JsonDocument::JsonDocument() : json(std::make_unique<Json>()) {}
JsonDocument::~JsonDocument() = default;
bool JsonDocument::Parse(std::string_view text, const std::string& source) { return ParseJson(text, *json, source); }
std::string JsonDocument::Dump() const { return json->dump(); }

// A negative indent gives a single line. The library throws if a string is not valid UTF-8.
std::string DumpJson(const Json& value, int indent) { return value.dump(indent); }

ObjectId ParseIdReference(std::string_view text) {
    // The shortest valid form is four characters, such as "#1:2".
    if (text.size() < 4 || text[0] != '#') return {};
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {};
    ObjectId id;
    auto a = std::from_chars(text.data() + 1, text.data() + colon, id.index);
    auto b = std::from_chars(text.data() + colon + 1, text.data() + text.size(), id.generation);
    // Digits must follow both the # and the colon and fit their fields, and nothing may trail the
    // generation: "#:12" and "#1:2x" give an empty id.
    if (a.ec != std::errc() || b.ec != std::errc() || b.ptr != text.data() + text.size()) return {};
    return id;
}

}  // namespace engine
