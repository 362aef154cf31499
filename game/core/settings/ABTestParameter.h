#pragma once
// A named test value of the settings, kept as text.
#include "engine/json/FieldTable.h"

#include <optional>
#include <string>

namespace velmora {

struct ABTestParameter {
    std::string Key;
    std::string Value;

    // The value as a decimal integer; none (and an error in the log) when it is not one.
    std::optional<int> GetValueInt() const;
    const std::string& GetValueString() const { return Value; }

    static void Fields(engine::FieldTable<ABTestParameter>& t) {
        t.Add("Key", &ABTestParameter::Key).Add("Value", &ABTestParameter::Value);
    }
};

}  // namespace velmora
