#include "engine/render/SvgSize.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The value of `name="..."` inside the root tag, if present.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (!starts || eq >= tag.size() || tag[eq] != '=') continue;
        size_t open = eq + 1;
        while (open < tag.size() && tag[open] == ' ') ++open;
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(open + 1, close - open - 1));
    }
    return std::nullopt;
}

// A length in pixels; percentages and font-relative units are not sizes of their own.
std::optional<double> Pixels(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    const std::string_view unit(end);
    if (unit.empty() || unit == "px") return value;
    if (unit == "pt") return value * 96 / 72;
    if (unit == "pc") return value * 16;
    if (unit == "in") return value * 96;
    if (unit == "cm") return value * 96 / 2.54;
    if (unit == "mm") return value * 96 / 25.4;
    return std::nullopt;
}

}  // namespace

std::optional<SvgSize> DeclaredSvgSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    const std::string_view tag = svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    const double w = width ? Pixels(*width).value_or(-1) : -1, h = height ? Pixels(*height).value_or(-1) : -1;
    if (w >= 0 && h >= 0) return SvgSize{w, h};
    if (auto box = Attribute(tag, "viewBox")) {
        double v[4] = {};
        const char* p = box->c_str();
        for (double& x : v) {
            char* next = nullptr;
            x = std::strtod(p, &next);
            if (next == p) return std::nullopt;
            p = next;
            while (*p == ',' || *p == ' ') ++p;
        }
        return SvgSize{w >= 0 ? w : v[2], h >= 0 ? h : v[3]};
    }
    return std::nullopt;
}

}  // namespace engine
