/*
 * Reads and writes shared asset pointers as strings, either a resource path or a token for an
 * asset held in the context's stash.
 */
#pragma once
// Asset fields in documents are resource paths: "sprite": "Sprites/Coin".
#include "engine/assets/Resources.h"
#include "engine/json/Codecs.h"

namespace engine {

template <class T> void ReadAssetField(const JsonIn& in, std::shared_ptr<T>& value) {
    if (in.IsNull()) return value.reset();
    if (!in.IsString()) return in.Error("expected a resource path");
    // The stash holds untyped pointers and this cast checks nothing, so a token must be read back
    // as the type it was written from.
    if (auto stashed = in.context().StashedAsset(in.String())) return void(value = std::static_pointer_cast<T>(stashed));
    value = Resources::Load<T>(in.String());
    if (!value) in.Error("resource '" + in.String() + "' could not be loaded");
}

template <class T> void WriteAssetField(JsonOut out, const std::shared_ptr<T>& value) {
    if (!value) return out.Null();
    std::string token = out.context().StashAsset(std::const_pointer_cast<std::remove_const_t<T>>(value));
    out.String(token.empty() ? value->path : token);
}

}  // namespace engine
