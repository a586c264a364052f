/*
 * Looks display texts up in a map and rewrites two markups: a leading "#" names a table entry, and
 * "/n" stands for a line feed.
 */
#include "system/base/StringBag.h"

#include "system/base/BaseSystem.h"

void StringBag::add(const std::string& key, const std::string& text) { m_texts[key] = text; }

std::string StringBag::get(const std::string& key) const {
    auto it = m_texts.find(key);
    if (it == m_texts.end()) return "!" + key;
    return it->second;
}

std::string StringBag::ConvertStringBagString(const std::string& text) {
    if (text.empty() || text[0] != '#') return text;
    return AEL::BaseSystem<StringBag>::inst().get(text.substr(1));
}

std::string StringBag::convertSpecialCharacter(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check keeps a "/" at the very end; "a/nb" becomes three characters.
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
