/*
 * Plugs terrain types into the engine's JSON field tables by specialising its codec and enum-name
 * templates. The two shared_ptr codecs inherit Read and Write from InlineRecordCodec, which passes
 * the pointed-to record on to that record's own FieldTable. The enum tables are plain constant
 * pairs of enumerator and text. The specialisations have to be visible before code first uses
 * these templates with the same types, as C++ requires.
 */
#pragma once
// How terrain records read and write in documents: enum names, and records shared by pointer (noise
// samples, seeds) stored inline rather than as resource paths. Include before any terrain field table.
#include <memory>

#include "engine/json/FieldTable.h"
#include "game/terrain/blocks/CustomBlock.h"
#include "game/terrain/events/EventAction.h"
#include "game/terrain/events/IndexEvent.h"
#include "game/terrain/mesh/MeshGenerator.h"
#include "game/terrain/noise/NoiseSample.h"
#include "game/terrain/noise/Seed.h"

namespace Hillforge2D {

// A fresh record per read: a shared seed or sample is never changed behind its other holders' backs.
template <class R>
struct InlineRecordCodec {
    // Leaves v non-null whatever the input: a JSON null yields a default-constructed record.
    // Nothing carries over from the old record, so a field that the table does not set has its
    // default, not its former value.
    static void Read(const engine::JsonIn& in, std::shared_ptr<R>& v) {
        auto fresh = std::make_shared<R>();
        if (!in.IsNull()) engine::FieldTable<R>::Of().Read(in, *fresh);
        v = std::move(fresh);
    }
    static void Write(engine::JsonOut out, const std::shared_ptr<R>& v, engine::FieldOptions) {
        // A null pointer is written as null, which Read turns into a default record, so a round
        // trip does not bring the null pointer back.
        if (!v) return out.Null();
        engine::FieldTable<R>::Of().Write(out, *v);
    }
};

}  // namespace Hillforge2D

// Stands outside Hillforge2D because a specialisation must be declared in a namespace that
// encloses the engine's template.
template <>
struct engine::FieldCodec<std::shared_ptr<Hillforge2D::NoiseSample>> : Hillforge2D::InlineRecordCodec<Hillforge2D::NoiseSample> {};
template <>
struct engine::FieldCodec<std::shared_ptr<Hillforge2D::Seed>> : Hillforge2D::InlineRecordCodec<Hillforge2D::Seed> {};

template <>
struct engine::EnumNames<Hillforge2D::Seed::Type> {
    using E = Hillforge2D::Seed::Type;
    static constexpr std::pair<E, const char*> entries[] = {{E::master, "master"}, {E::constant, "constant"}, {E::random, "random"}};
};
template <>
struct engine::EnumNames<Hillforge2D::MeshType> {
    using E = Hillforge2D::MeshType;
    static constexpr std::pair<E, const char*> entries[] = {{E::basic, "basic"}, {E::top, "top"}, {E::road, "road"}};
};
template <>
struct engine::EnumNames<Hillforge2D::Mapping> {
    using E = Hillforge2D::Mapping;
    static constexpr std::pair<E, const char*> entries[] = {{E::projection, "projection"}, {E::path, "path"}};
};
template <>
struct engine::EnumNames<Hillforge2D::ColliderType> {
    using E = Hillforge2D::ColliderType;
    // Names all six ColliderType values. A value added to that enum needs a pair here too, as the
    // compiler will not notice its absence.
    static constexpr std::pair<E, const char*> entries[] = {
        {E::none, "none"},           {E::edge_top, "edge_top"},
        {E::edge_center, "edge_center"}, {E::edge_bottom, "edge_bottom"},
        {E::edge_perimeter, "edge_perimeter"}, {E::polygon, "polygon"}};
};
template <>
struct engine::EnumNames<Hillforge2D::InsertType> {
    using E = Hillforge2D::InsertType;
    static constexpr std::pair<E, const char*> entries[] = {{E::insert, "insert"}, {E::addition, "addition"}, {E::blend, "blend"}};
};
template <>
struct engine::EnumNames<Hillforge2D::InsertLayer> {
    using E = Hillforge2D::InsertLayer;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::both, "both"}, {E::basic_only, "basic_only"}, {E::top_only, "top_only"}};
};
template <>
struct engine::EnumNames<Hillforge2D::ControlPointMode> {
    using E = Hillforge2D::ControlPointMode;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::broken, "broken"}, {E::aligned, "aligned"}, {E::mirrored, "mirrored"}};
};
template <>
struct engine::EnumNames<Hillforge2D::IndexEvent::EType> {
    using E = Hillforge2D::IndexEvent::EType;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::single, "single"}, {E::repeat, "repeat"}, {E::range, "range"}, {E::ray, "ray"}};
};
