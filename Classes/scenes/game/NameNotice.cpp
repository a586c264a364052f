/*
 * Makes a single pass over the format and never rescans the inserted name, so a name that itself
 * contains "%s" or "%%" comes out unchanged.
 */
#include "scenes/game/NameNotice.h"

std::string formatNameNotice(const std::string& format, const std::string& name) {
    std::string out;
    out.reserve(format.size() + name.size());
    bool nameUsed = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // At the last character this is '\0', so a trailing "%" is copied as it stands.
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && next == 's' && !nameUsed) {
            out += name;
            nameUsed = true;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
