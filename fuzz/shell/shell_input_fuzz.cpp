// Any bytes as a script, as command-line words and as typing into the text
// entry: parsing never crashes, and the entry's text stays valid UTF-8 with
// the cursor on a character boundary, however the input is edited.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/shell/CommandLine.h"
#include "engine/shell/Script.h"
#include "engine/shell/TextEditBuffer.h"

namespace {

void checkBuffer(const qv::TextEditBuffer& b) {
    const std::string& t = b.text();
    if (qv::TextEditBuffer::clean(t) != t) std::abort();
    if (b.cursor() > t.size()) std::abort();
    if (b.cursor() < t.size() && (static_cast<unsigned char>(t[b.cursor()]) & 0xC0) == 0x80) std::abort();
    if (b.charCount() > qv::TextEditBuffer::kMaxChars) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    qv::Script script;
    std::string error;
    script.parse(text, error);

    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    qv::parseCommandLine(words);

    // Bytes below 8 are edit commands, runs of the rest are typed text.
    qv::TextEditBuffer b;
    std::string run;
    for (unsigned char c : text) {
        if (c >= 8) {
            run += static_cast<char>(c);
            continue;
        }
        b.insert(run);
        run.clear();
        switch (c) {
            case 0: b.backspace(); break;
            case 1: b.deleteForward(); break;
            case 2: b.moveLeft(); break;
            case 3: b.moveRight(); break;
            case 4: b.moveHome(); break;
            case 5: b.moveEnd(); break;
            case 6: b.setComposition(text.substr(0, 8)); break;
            default: b.setText(b.displayText()); break;
        }
        checkBuffer(b);
    }
    b.insert(run);
    checkBuffer(b);
    return 0;
}
