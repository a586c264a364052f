/*
 * Decides whether a captured frame matches its stored PNG, or replaces that PNG when updating is
 * asked for. The checks run from cheap to costly: a frame exists, the golden loads, the sizes
 * agree, and only then are pixels counted. Each failed comparison first saves the frame, so the
 * message can name a file to look at.
 */
#include "tests/support/GoldenImage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/Image.h"

namespace qvtest {

bool updatingGoldens() {
    const char* v = std::getenv("QV_UPDATE_GOLDENS");
    // Only the exact text "1" counts; unset or other values mean compare.
    return v && std::string(v) == "1";
}

double differingShare(const qv::Image& a, const qv::Image& b, int channel) {
    // Images that cannot be compared count as wholly different.
    if (a.width() != b.width() || a.height() != b.height() || !a.hasPixels() || !b.hasPixels()) return 1.0;
    const size_t n = static_cast<size_t>(a.width()) * a.height();
    size_t bad = 0;
    // Pixels are four bytes apart and the fourth is skipped. With channel 8, a difference of 8
    // passes and 9 counts.
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.pixels()[i * 4 + c] - b.pixels()[i * 4 + c]) > channel) {
                // A pixel counts once, however many of its channels differ.
                ++bad;
                break;
            }
    return static_cast<double>(bad) / static_cast<double>(n);
}

::testing::AssertionResult matchesGolden(const qv::Image* shot, const std::string& goldenPath,
                                         GoldenTolerance tolerance) {
    if (!shot || !shot->hasPixels()) return ::testing::AssertionFailure() << "no frame was captured";
    // Comes before loading, so a golden that does not exist yet can be created.
    if (updatingGoldens()) {
        std::error_code ec;
        // The error code is not examined; if the folder is unusable, savePng fails and reports it.
        std::filesystem::create_directories(std::filesystem::path(goldenPath).parent_path(), ec);
        if (!shot->savePng(goldenPath)) return ::testing::AssertionFailure() << "could not write " << goldenPath;
        return ::testing::AssertionSuccess() << "rewrote " << goldenPath;
    }
    const std::string actual =
        (std::filesystem::current_path() / (std::filesystem::path(goldenPath).stem().string() + ".actual.png"))
            .string();
    qv::Image* golden = qv::Image::createWithFile(goldenPath);
    if (!golden) {
        shot->savePng(actual);
        return ::testing::AssertionFailure() << "missing " << goldenPath
                                             << " (QV_UPDATE_GOLDENS=1 writes it); this run's frame: " << actual;
    }
    if (golden->width() != shot->width() || golden->height() != shot->height()) {
        shot->savePng(actual);
        return ::testing::AssertionFailure() << goldenPath << " is " << golden->width() << "x" << golden->height()
                                             << ", the frame " << shot->width() << "x" << shot->height()
                                             << "; this run's frame: " << actual;
    }
    const double share = differingShare(*shot, *golden, tolerance.channel);
    // At 640x960 the default share of 0.001 allows 614 of the 614400 pixels; 615 fail.
    if (share > tolerance.pixelShare) {
        shot->savePng(actual);
        return ::testing::AssertionFailure() << share * 100 << "% of the pixels differ from " << goldenPath
                                             << "; this run's frame: " << actual;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qvtest
