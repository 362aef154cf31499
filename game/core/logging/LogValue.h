#pragma once
// One parameter of an analytics event: a text or a number.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace velmora {

class LogValue {
public:
    LogValue(std::string text) : value(std::move(text)) {}  // NOLINT: parameters read like literals
    LogValue(const char* text) : value(std::string(text)) {}  // NOLINT
    LogValue(int number) : value(int64_t(number)) {}          // NOLINT
    LogValue(int64_t number) : value(number) {}               // NOLINT
    LogValue(double number) : value(number) {}                // NOLINT

    bool IsText() const { return std::holds_alternative<std::string>(value); }
    std::string ToString() const;
    bool operator==(const LogValue&) const = default;

private:
    std::variant<std::string, int64_t, double> value;
};

using LogParameters = std::map<std::string, LogValue>;

}  // namespace velmora
