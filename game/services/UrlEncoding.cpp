/*
 * Works byte by byte, so a UTF-8 character of several bytes becomes several %XX groups.
 */
#include "game/services/UrlEncoding.h"

namespace velmora {

std::string EncodeUrlComponent(const std::string& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes from 0x80 up still give table indices of 0 to 15. A space, 0x20, becomes
    // %20.
    for (unsigned char c : value) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace velmora
