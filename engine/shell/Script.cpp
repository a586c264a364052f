/*
 * Turns script text into a list of steps, one command per line. Script::parse() trims each line,
 * skips blank ones and comments, and hands the rest to parseStep(), which picks the step's kind by
 * the first word and checks the argument, leaving wait and tap to their own parsers. The first bad
 * line ends the parse: its reason comes back through why and gets the line number in front.
 */
#include "engine/shell/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/shell/ShellKeys.h"

namespace qv {

namespace {

// The carriage return counts as a blank because getline leaves it at the end of lines in CRLF
// text.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Succeeds only if the whole string is a number that fits: "10x", " 10", "+10" and an empty string
// fail.
bool toInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool toFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also accepts "inf" and "nan", which are no use as coordinates.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Splits "word rest of line" at the first run of blanks.
void splitHead(const std::string& line, std::string& head, std::string& rest) {
    size_t sp = line.find_first_of(" \t");
    head = line.substr(0, sp);
    rest = sp == std::string::npos ? "" : trim(line.substr(sp));
}

// Maximum wait: one hour of frames or milliseconds; longer is a typo.
constexpr int kMaxWait = 60 * 60 * 1000;

bool parseWait(const std::string& arg, ScriptStep& st, std::string& why) {
    std::string n = arg;
    st.kind = ScriptStep::Kind::WaitFrames;
    // The size check leaves a bare "ms" whole, to fail as a number. "500ms" becomes 500 with
    // WaitMs, while "500 ms" fails on the blank left behind.
    if (n.size() > 2 && n.compare(n.size() - 2, 2, "ms") == 0) {
        n.resize(n.size() - 2);
        st.kind = ScriptStep::Kind::WaitMs;
    }
    if (!toInt(n, st.amount) || st.amount < 0 || st.amount > kMaxWait) {
        why = "wait wants a number of frames or milliseconds (\"wait 10\", \"wait 500ms\"), not '" + arg + "'";
        return false;
    }
    return true;
}

bool parseTap(const std::string& arg, ScriptStep& st, std::string& why) {
    std::istringstream in(arg);
    // The third word is read only to reject it after a point. A single word is taken as a path
    // even if it is a number: "tap 320" gives TapNode with the text 320.
    std::string a, b, extra;
    in >> a >> b >> extra;
    if (a.empty()) {
        why = "tap wants a point (\"tap 320 480\") or a node path (\"tap menu/btPlay\")";
        return false;
    }
    if (!b.empty()) {
        if (!extra.empty() || !toFloat(a, st.x) || !toFloat(b, st.y)) {
            why = "tap wants two numbers X Y, not '" + arg + "'";
            return false;
        }
        st.kind = ScriptStep::Kind::TapPoint;
        return true;
    }
    st.kind = ScriptStep::Kind::TapNode;
    st.text = a;
    return true;
}

bool parseStep(const std::string& line, ScriptStep& st, std::string& why) {
    std::string cmd, arg;
    splitHead(line, cmd, arg);
    auto noArg = [&](ScriptStep::Kind k) {
        st.kind = k;
        if (arg.empty()) return true;
        why = cmd + " takes no argument";
        return false;
    };
    if (cmd == "wait") return parseWait(arg, st, why);
    if (cmd == "tap") return parseTap(arg, st, why);
    if (cmd == "key") {
        st.kind = ScriptStep::Kind::Key;
        st.amount = scriptKeyCode(arg);
        if (st.amount >= 0) return true;
        why = "unknown key '" + arg + "'";
        return false;
    }
    if (cmd == "type") {
        st.kind = ScriptStep::Kind::Type;
        // Blanks inside the text are kept; those around it were trimmed away.
        st.text = arg;
        if (!arg.empty()) return true;
        why = "type wants the text to type";
        return false;
    }
    if (cmd == "screenshot") {
        st.kind = ScriptStep::Kind::Screenshot;
        st.text = arg;
        if (!arg.empty()) return true;
        why = "screenshot wants a file name";
        return false;
    }
    if (cmd == "shake") return noArg(ScriptStep::Kind::Shake);
    if (cmd == "background") return noArg(ScriptStep::Kind::Background);
    if (cmd == "foreground") return noArg(ScriptStep::Kind::Foreground);
    if (cmd == "quit") return noArg(ScriptStep::Kind::Quit);
    why = "unknown step '" + cmd + "'";
    return false;
}

}  // namespace

bool Script::parse(const std::string& text, std::string& error) {
    // After a failure, steps still holds the steps read before the bad line.
    steps.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // A # counts only at the start of a line, so "wait 10 # pause" is an error.
        if (line.empty() || line[0] == '#') continue;
        ScriptStep st;
        st.line = lineNo;
        std::string why;
        if (!parseStep(line, st, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        steps.push_back(std::move(st));
    }
    return true;
}

int scriptKeyCode(const std::string& name) {
    int code = 0;
    // A number that fits an int is not tried as a name: 99999 is kept, 100000 and -5 give -1.
    if (toInt(name, code)) return code >= 0 && code < 100000 ? code : -1;
    return shellKeyForName(name);
}

}  // namespace qv
