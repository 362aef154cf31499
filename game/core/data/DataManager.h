#pragma once
// The player's records, each kept as JSON text under one key of the tamper-resistant store: all loaded
// when the manager starts, all written back on pause, quit or SaveImmediate.
#include "game/core/SingletonComponent.h"
#include "game/core/data/BaseData.h"

#include "engine/core/Object.h"
#include "engine/json/Record.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace velmora {

class DataManager : public SingletonComponent<DataManager> {
public:
    // An unreadable stored entry's text is kept under its key followed by this (then 2, 3, ...).
    static constexpr const char* UNREADABLE_SUFFIX = "_Unreadable";

    // Registers T under key; do it before the manager starts (a type registered later has no record).
    template <class T> void AddDataType(const std::string& key) {
        static_assert(std::is_base_of_v<BaseData, T>);
        RecordType type{typeid(T), key, engine::ShortTypeName(typeid(T)), [] { return std::make_shared<T>(); },
                        [](std::string_view text, BaseData& record, const std::string& source) {
                            return engine::FromJson(text, static_cast<T&>(record), source);
                        },
                        [](const BaseData& record) { return engine::ToJson(static_cast<const T&>(record)); }};
        AddRecordType(std::move(type));
    }

    // The live record of T (change it in place), or null when T is not registered.
    template <class T> std::shared_ptr<T> GetData() const {
        const RecordType* type = FindType(typeid(T));
        return type ? std::dynamic_pointer_cast<T>(FindRecord(type->key)) : nullptr;
    }

    // Replaces the record of T; nothing happens when T is not registered.
    template <class T> void SetData(std::shared_ptr<T> data) {
        if (const RecordType* type = FindType(typeid(T))) PutRecord(type->key, std::move(data));
    }

    void Start() override;
    void LoadData() override;
    void SaveData() override;  // nothing until the store is ready
    void SaveImmediate() { SaveData(); }
    void SendToPlayfab() {}  // the backend upload is not made

    // Key and JSON text pairs of the records marked for the backend, as of the last save.
    const std::vector<std::string>& PlayfabParameters() const { return playfabParameters; }

private:
    struct RecordType {
        std::type_index type;
        std::string key;
        std::string name;
        std::function<std::shared_ptr<BaseData>()> create;
        std::function<bool(std::string_view, BaseData&, const std::string&)> read;
        std::function<std::string(const BaseData&)> write;
    };

    void AddRecordType(RecordType type);
    const RecordType* FindType(std::type_index type) const;
    const RecordType* FindTypeByKey(const std::string& key) const;
    std::shared_ptr<BaseData> FindRecord(const std::string& key) const;
    void PutRecord(const std::string& key, std::shared_ptr<BaseData> record);
    std::shared_ptr<BaseData> LoadRecord(const RecordType& type) const;  // null: the stored text is unreadable
    std::shared_ptr<BaseData> ReplaceUnreadable(const RecordType& type);
    engine::Routine SendToPlayfabRepeatedly();

    std::vector<RecordType> dataTypeDict;  // in registration order
    std::vector<std::pair<std::string, std::shared_ptr<BaseData>>> dataDict;  // in registration order
    std::vector<std::string> playfabParameters;
    bool playfabParametersSized = false;
};

}  // namespace velmora
