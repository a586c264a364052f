// quorvel-selfplay: the computer player's self-play diagnostics.
//
//   quorvel-selfplay match 2000 2 0       Expert against Easy
//   quorvel-selfplay deadpos 20000 2 0    a line of game/deadpos.csv
//   quorvel-selfplay throws 100000 on     throw statistics with Nack
//
// The diagnostics' own log lines go to standard output; the progress line
// of a long run goes to standard error.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Game/GameAI.h"
#include "Game/YutRule.h"
#include "SelfPlayArgs.h"
#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"

namespace {

// At most about one line a second, overwritten in place.
class ProgressLine {
public:
    ProgressLine(const char* what, bool on)
        : m_what(what), m_on(on), m_start(Clock::now()), m_last(m_start) {}
    void operator()(int done, int total) {
        if (!m_on) return;
        auto now = Clock::now();
        if (done < total && now - m_last < std::chrono::seconds(1)) return;
        m_last = now;
        double secs = std::chrono::duration<double>(now - m_start).count();
        std::fprintf(stderr, "\r%s %d/%d games, %.0f s", m_what, done, total, secs);
        if (done == total) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    using Clock = std::chrono::steady_clock;
    const char* m_what;
    bool m_on;
    Clock::time_point m_start, m_last;
};

}  // namespace

int main(int argc, char** argv) {
    SelfPlayArgs args = parseSelfPlayArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (args.command == SelfPlayArgs::Command::None) {
        std::fprintf(stderr, "quorvel-selfplay: %s\n%s", args.error.c_str(), kSelfPlayUsage);
        return 2;
    }
    qv::setLogSink([](qv::LogLevel, const std::string& line) { std::printf("%s\n", line.c_str()); });
    std::srand(args.seeded ? args.seed : static_cast<unsigned>(std::time(nullptr)));
    AEL::BaseSystem<StringBag>::inst().initialize();  // throw names and default seat names

    switch (args.command) {
        case SelfPlayArgs::Command::Match: {
            ProgressLine progress("match", !args.quiet);
            GameAI::TestMatch(args.count, args.levels[0], args.levels[1], nullptr, std::ref(progress));
            break;
        }
        case SelfPlayArgs::Command::DeadPos: {
            ProgressLine progress("deadpos", !args.quiet);
            GameAI::TestDeadPos(args.count, args.gameType, args.level, std::ref(progress));
            break;
        }
        case SelfPlayArgs::Command::Throws: {
            // One call of the diagnostic gives one table, so a long run
            // reports only its start and its end.
            const bool report = !args.quiet && args.count >= 10000000;
            const auto start = std::chrono::steady_clock::now();
            if (report) std::fprintf(stderr, "throws %d, Nack %s...\n", args.count, args.nack ? "on" : "off");
            TestThrowYut(args.count, args.nack);
            const double secs =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (report) std::fprintf(stderr, "throws done in %.1f s\n", secs);
            break;
        }
        case SelfPlayArgs::Command::None:
            break;
    }
    return 0;
}
