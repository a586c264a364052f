// XML reading throughput on a ~1 MB layout-like document, AEXml next to
// pugixml on the same text in the same run; prints the ratio at the end.
//
// The two loops are kept symmetric: both read the same text from memory
// (neither touches a file), both build their whole tree (pugixml copies the
// text into its own buffer, as AEXml copies names and values into its
// nodes), and in both the tree is destroyed inside the timed loop, at the
// end of each iteration. pugixml runs with its default options, which drop
// white-space-only text; AEXml keeps it, as its callers expect.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ael/AEXml.h"

namespace {

// Nested layers of sprites, buttons and labels with the attributes a screen
// layout carries, indented, with comments and some entity references.
std::string makeLayout(size_t targetBytes) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- generated layout -->\n<scene name=\"root\" size=\"640,960\">\n";
    unsigned seed = 7;
    auto rnd = [&](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536u % n; };
    int id = 0;
    while (s.size() < targetBytes) {
        s += "  <layer name=\"ly" + std::to_string(id) + "\" pos=\"" + std::to_string(rnd(640)) + "," +
             std::to_string(rnd(960)) + "\" zorder=\"" + std::to_string(rnd(10)) + "\">\n";
        for (int i = 0; i < 8; ++i, ++id) {
            std::string n = std::to_string(id);
            switch (rnd(3)) {
                case 0:
                    s += "    <sprite name=\"sp" + n + "\" file=\"sprites/board/piece_" + n + ".png\" pos=\"" +
                         std::to_string(rnd(640)) + "," + std::to_string(rnd(960)) +
                         "\" anchor=\"0.5,0.5\" scale=\"1.25\" color=\"255,255,255,255\" visible=\"true\"/>\n";
                    break;
                case 1:
                    s += "    <menu name=\"menu\">\n      <button name=\"bt" + n +
                         "\" normal=\"ui/bt_n.png\" selected=\"ui/bt_s.png\" disabled=\"ui/bt_d.png\" pos=\"" +
                         std::to_string(rnd(640)) + ",120\" text=\"#wdStart\" sound=\"sound/click\"/>\n    </menu>\n";
                    break;
                default:
                    s += "    <label name=\"lb" + n +
                         "\" font=\"fonts/Daum_SemiBold.ttf\" size=\"28\" color=\"255,128,0,255\" align=\"center\" "
                         "outline=\"2\">Score &amp; rank " + n + "</label>\n";
                    break;
            }
        }
        s += "    <!-- actions -->\n    <action type=\"sequence\"><move time=\"0.3\" to=\"10,20\"/><fade time=\"0.2\" "
             "to=\"0\"/></action>\n  </layer>\n";
    }
    return s + "</scene>\n";
}

const std::string& layout() {
    static const std::string text = makeLayout(1 << 20);
    return text;
}

std::map<std::string, double> g_bytesPerSecond;

void BM_AEXmlRead(benchmark::State& state) {
    const std::string& text = layout();
    for (auto _ : state) {
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(text);
        if (!root) state.SkipWithError("layout refused");
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_AEXmlRead)->Unit(benchmark::kMillisecond);

void BM_PugixmlRead(benchmark::State& state) {
    const std::string& text = layout();
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
        if (!r) state.SkipWithError("pugixml refused");
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PugixmlRead)->Unit(benchmark::kMillisecond);

// Console output as usual, and a note of each run's throughput.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            auto it = r.counters.find("bytes_per_second");
            if (it == r.counters.end()) continue;
            // The median of the repetitions when there are several.
            if (r.run_type == Run::RT_Iteration ? !g_bytesPerSecond.count(r.run_name.function_name)
                                                : r.aggregate_name == "median")
                g_bytesPerSecond[r.run_name.function_name] = it->second;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Large blocks come from the heap, not from fresh mappings: otherwise a
    // reader that copies the text (pugixml does) pays page faults for a new
    // 1 MB mapping on every parse, which measures the allocator, not parsing.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // By default both readers run in randomly interleaved repetitions, so
    // that a busy machine slows both alike; the ratio uses the medians.
    std::vector<char*> args(argv, argv + argc);
    char reps[] = "--benchmark_repetitions=9", mix[] = "--benchmark_enable_random_interleaving=true",
         agg[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1) args.insert(args.end(), {reps, mix, agg});
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double ours = g_bytesPerSecond["BM_AEXmlRead"], pugi = g_bytesPerSecond["BM_PugixmlRead"];
    if (ours > 0 && pugi > 0)
        std::printf("document %zu bytes: AEXml %.0f MB/s, pugixml %.0f MB/s, ratio %.2f (target >= 0.40)\n",
                    layout().size(), ours / 1e6, pugi / 1e6, ours / pugi);
    return 0;
}
