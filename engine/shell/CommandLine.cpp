/*
 * Walks the arguments from left to right, filling in the options and stopping at the first one
 * that is wrong. On an error the options hold whatever was parsed before it, so the caller has to
 * check ok() first. A repeated flag takes its last value, and --help is only recorded, so the
 * arguments after it are still checked.
 */
#include "engine/shell/CommandLine.h"

#include <charconv>

namespace qv {

namespace {

bool parseUnsigned(const std::string& s, unsigned long long max, unsigned long long& out) {
    if (s.empty()) return false;
    // For an unsigned type from_chars accepts no sign and no leading space. Overflow comes back in
    // ec, and the end check refuses trailing text such as "12x".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out <= max;
}

// "640x960": both sides 1…8192.
bool parseSize(const std::string& s, int& w, int& h) {
    // "640x960" splits at index 3 into "640" and "960". A second x stays in the height part and
    // fails there as a non-digit.
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long a = 0, b = 0;
    if (!parseUnsigned(s.substr(0, x), 8192, a) || !parseUnsigned(s.substr(x + 1), 8192, b)) return false;
    if (a == 0 || b == 0) return false;
    // Written only after both sides have passed, so a bad size leaves the caller's values alone.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Language codes are short lowercase words ("kr", "zz"); anything else is a typo.
bool validLanguage(const std::string& s) {
    if (s.empty() || s.size() > 8) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    ShellOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--script --fast" reads "--fast" as
        // the path. Advancing i here keeps the loop from parsing the value as a flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return r;
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, o.width, o.height)) {
                r.error = "--size wants WIDTHxHEIGHT (1-8192 each), not '" + v + "'";
                return r;
            }
        } else if (a == "--lang") {
            if (!value(v)) return r;
            if (!validLanguage(v)) {
                r.error = "--lang wants a language code such as kr or zz, not '" + v + "'";
                return r;
            }
            o.language = v;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // An empty dataDir stands for the default folder, so an explicit empty value is
            // refused rather than read as that.
            if (o.dataDir.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            unsigned long long n = 0;
            // The bound keeps the cast below lossless where unsigned has 32 bits.
            if (!parseUnsigned(v, 0xFFFFFFFFull, n)) {
                r.error = "--seed wants a whole number 0-4294967295, not '" + v + "'";
                return r;
            }
            o.seed = static_cast<unsigned>(n);
        } else {
            r.error = "unknown argument '" + a + "'";
            return r;
        }
    }
    return r;
}

// The 640x960 in this text repeats the defaults in ShellOptions, so change both together.
std::string commandLineUsage() {
    return "usage: quorvel [options]\n"
           "  --headless        draw offscreen: no window, no audio device\n"
           "  --fast            advance virtual time one frame at a time, without sleeping\n"
           "  --script FILE     run the steps in FILE (see README), then quit\n"
           "  --size WxH        window size in pixels (default 640x960)\n"
           "  --lang CODE       language of the texts (kr, jp, cn, zz); default from LANG\n"
           "  --data-dir DIR    folder for saved files (default ~/.local/share/quorvel/)\n"
           "  --seed N          fixed random seed instead of the wall clock\n"
           "  --help            this text\n";
}

}  // namespace qv
