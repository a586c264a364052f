/*
 * Turns the words of the command line into a SelfPlayArgs, or into an error text with the command
 * left at None. Leading options are consumed first, then the remaining words go to one parser that
 * checks their number and each value. Failures go through one helper, so a caller needs to test
 * only the command.
 */
#include "SelfPlayArgs.h"

#include <cerrno>
#include <cstdlib>

const char* const kSelfPlayUsage =
    "usage: quorvel-selfplay [--seed N] [--quiet] COMMAND ARGS\n"
    "  match GAMES LEVEL0 LEVEL1   two-player games, seat 0 at LEVEL0 against seat 1 at LEVEL1;\n"
    "                              each game draws its own turn order; prints the wins\n"
    "  deadpos GAMES TYPE LEVEL    games of TYPE with every seat at LEVEL; prints the capture\n"
    "                              statistics as a line of game/deadpos.csv\n"
    "  throws COUNT on|off         COUNT throws with Nack on or off; prints how often each came up\n"
    "LEVEL: 0 Easy, 1 Normal, 2 Expert.  TYPE: 0 two players, 1 three, 2 four, 3 two teams.\n"
    "GAMES and COUNT: 1 to 100000000.\n";

namespace {

// Accepts digits only, since strtol by itself would also take leading spaces, a sign or trailing
// text. Thus "+5" and "5x" fail while "007" gives 7. out is written only on success.
bool readInt(const std::string& text, long lo, long hi, int& out) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure. Twelve digits can overflow where long has 32 bits.
    errno = 0;
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// Always returns false, so a parser can record the reason and leave in one statement.
bool fail(SelfPlayArgs& a, const std::string& why) {
    a.error = why;
    a.command = SelfPlayArgs::Command::None;
    return false;
}

// Expects at least one word, the command name. The command is set only after every argument has
// passed, though fields read before a failure keep their values.
bool parseCommand(SelfPlayArgs& a, const std::vector<std::string>& w) {
    const std::string& name = w[0];
    auto need = [&](size_t n) {
        // The name itself counts as a word: "match 10 2 0" has four words for three arguments.
        return w.size() == n + 1 ? true : fail(a, name + " takes " + std::to_string(n) + " arguments");
    };
    constexpr long kMaxCount = 100000000;
    if (name == "match") {
        if (!need(3)) return false;
        if (!readInt(w[1], 1, kMaxCount, a.count)) return fail(a, "GAMES must be 1 to 100000000: " + w[1]);
        if (!readInt(w[2], 0, 2, a.levels[0])) return fail(a, "LEVEL0 must be 0, 1 or 2: " + w[2]);
        if (!readInt(w[3], 0, 2, a.levels[1])) return fail(a, "LEVEL1 must be 0, 1 or 2: " + w[3]);
        a.command = SelfPlayArgs::Command::Match;
        return true;
    }
    if (name == "deadpos") {
        if (!need(3)) return false;
        if (!readInt(w[1], 1, kMaxCount, a.count)) return fail(a, "GAMES must be 1 to 100000000: " + w[1]);
        if (!readInt(w[2], 0, 3, a.gameType)) return fail(a, "TYPE must be 0 to 3: " + w[2]);
        if (!readInt(w[3], 0, 2, a.level)) return fail(a, "LEVEL must be 0, 1 or 2: " + w[3]);
        a.command = SelfPlayArgs::Command::DeadPos;
        return true;
    }
    if (name == "throws") {
        if (!need(2)) return false;
        if (!readInt(w[1], 1, kMaxCount, a.count)) return fail(a, "COUNT must be 1 to 100000000: " + w[1]);
        if (w[2] != "on" && w[2] != "off") return fail(a, "Nack must be on or off: " + w[2]);
        a.nack = (w[2] == "on");
        a.command = SelfPlayArgs::Command::Throws;
        return true;
    }
    return fail(a, "unknown command: " + name);
}

}  // namespace

SelfPlayArgs parseSelfPlayArgs(const std::vector<std::string>& args) {
    SelfPlayArgs a;
    size_t i = 0;
    // Options count only before the command. In "match 10 2 0 --quiet" the last word is taken as a
    // fourth argument and the line is refused.
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        if (args[i] == "--quiet") {
            a.quiet = true;
        } else if (args[i] == "--seed") {
            if (i + 1 == args.size()) {
                fail(a, "--seed needs a number");
                return a;
            }
            int seed = 0;
            // The increment steps onto the value, so the error text quotes the value and the loop
            // then moves past it.
            if (!readInt(args[++i], 0, 2147483647, seed)) {
                fail(a, "--seed must be 0 to 2147483647: " + args[i]);
                return a;
            }
            // Kept apart from the number because 0 is a valid seed and also the default.
            a.seeded = true;
            a.seed = static_cast<unsigned>(seed);
        } else {
            fail(a, "unknown option: " + args[i]);
            return a;
        }
    }
    // Also guarantees that parseCommand() gets a first word to read.
    if (i == args.size()) {
        fail(a, "no command");
        return a;
    }
    parseCommand(a, std::vector<std::string>(args.begin() + i, args.end()));
    return a;
}
