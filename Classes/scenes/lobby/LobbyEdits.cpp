/*
 * Turns typed text into the name or reward to store. Both functions clean the text and trim it
 * before judging whether it is blank, and both return the old value when it is.
 */
#include "scenes/lobby/LobbyEdits.h"

#include "ael/AEConvert.h"
#include "engine/core/Utf8.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"

namespace LobbyEdits {
namespace {

// Removes leading and trailing ASCII white space and U+3000 (the space a
// Korean input method types).
std::string trimSpaces(const std::string& s) {
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    size_t begin = 0, end = s.size();
    // Each round strips one space of either kind, so mixed runs go too. The ideographic space is
    // three bytes long, hence the length check before the compare.
    for (;;) {
        if (begin < end && (s[begin] == ' ' || s[begin] == '\t')) {
            ++begin;
        } else if (end - begin >= 3 && s.compare(begin, 3, kIdeographicSpace) == 0) {
            begin += 3;
        } else {
            break;
        }
    }
    for (;;) {
        if (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) {
            --end;
        } else if (end - begin >= 3 && s.compare(end - 3, 3, kIdeographicSpace) == 0) {
            end -= 3;
        } else {
            break;
        }
    }
    return s.substr(begin, end - begin);
}

}  // namespace

std::string acceptName(const std::string& typed, const std::string& old) {
    std::string name = trimSpaces(qv::utf8::clean(typed));
    name.resize(qv::utf8::prefixBytes(name, kMaxNameChars));
    // "abcdefghi jkl" is cut to ten characters, "abcdefghi ", and this second trim leaves
    // "abcdefghi".
    name = trimSpaces(name);  // a cut may leave a space at the end
    return name.empty() ? old : name;
}

int acceptReward(const std::string& typed, int old) {
    const std::string text = trimSpaces(qv::utf8::clean(typed));
    if (text.empty()) return old;
    return AEL::fromString(text, 0);
}

void save() { AEL::BaseSystem<GameManager>::inst().saveData(); }

}  // namespace LobbyEdits
