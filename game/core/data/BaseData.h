#pragma once
// Base of every record the data store keeps as JSON text under one stored key.
namespace velmora {

class BaseData {
public:
    virtual ~BaseData() = default;
    // Runs just before the record is written.
    virtual void PreSave() {}

    bool sendToPlayfab = false;  // also listed for the backend upload; never written into the JSON
};

}  // namespace velmora
