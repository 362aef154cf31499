#include "engine/render/SvgSize.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The root element's attribute text, read the way the rasteriser reads it: the tag ends at the first '>'
// (quotes or not), and a value whose closing quote is missing runs to the end of the tag.
std::optional<std::string> Attribute(std::string_view tag, std::string_view wanted) {
    size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        const size_t nameStart = at;
        while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=') ++at;
        const std::string_view name = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && tag[at] != '"' && tag[at] != '\'') ++at;
        if (at >= tag.size()) return std::nullopt;
        const char quote = tag[at++];
        const size_t valueStart = at;
        while (at < tag.size() && tag[at] != quote) ++at;
        if (name == wanted) return std::string(tag.substr(valueStart, at - valueStart));
        ++at;
    }
    return std::nullopt;
}

// A length in pixels at 96 dpi. Unknown units count as pixels, as the rasteriser counts them; a percentage
// of the root is no size of its own.
std::optional<double> Pixels(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    const std::string_view unit(end, 2 < std::string_view(end).size() ? 2 : std::string_view(end).size());
    if (unit.starts_with("%")) return std::nullopt;
    if (unit == "pt") return value * 96 / 72;
    if (unit == "pc") return value * 16;
    if (unit == "in") return value * 96;
    if (unit == "cm") return value * 96 / 2.54;
    if (unit == "mm") return value * 96 / 25.4;
    if (unit == "em" || unit == "ex") return value * 16;
    return value;
}

}  // namespace

std::optional<SvgSize> DeclaredSvgSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    const std::string_view tag = svg.substr(start + 4, end == std::string_view::npos ? std::string_view::npos : end - start - 4);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    const double w = width ? Pixels(*width).value_or(-1) : -1, h = height ? Pixels(*height).value_or(-1) : -1;
    if (w >= 0 && h >= 0) return SvgSize{w, h};
    if (auto box = Attribute(tag, "viewBox")) {
        double v[4] = {};
        const char* p = box->c_str();
        for (double& x : v) {
            while (*p == ',' || IsSpace(*p)) ++p;
            char* next = nullptr;
            x = std::strtod(p, &next);
            if (next == p) return std::nullopt;
            p = next;
        }
        return SvgSize{w >= 0 ? w : v[2], h >= 0 ? h : v[3]};
    }
    return std::nullopt;
}

}  // namespace engine
