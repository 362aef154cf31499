#pragma once
// Records to and from JSON text with the game's rules: field names as keys in declaration order, missing
// members keep constructor values, unknown members ignored, enums as numbers unless a field asks for names.
#include "engine/json/FieldTable.h"

#include <string>
#include <string_view>

namespace engine {

template <class T> std::string ToJson(const T& record) {
    JsonDocument doc;
    FieldTable<T>::Of().Write(JsonOut(doc.value()), record);
    return doc.Dump();
}

// Answers false (and logs what and where) on malformed text; the record keeps what could be read.
template <class T> bool FromJson(std::string_view text, T& record, const std::string& source = "record") {
    JsonDocument doc;
    if (!doc.Parse(text, source)) return false;
    ReadContext ctx(source);
    FieldTable<T>::Of().Read(JsonIn(&doc.value(), ctx, ""), record);
    return ctx.ErrorCount() == 0;
}

}  // namespace engine
