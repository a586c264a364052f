#pragma once
// Golden screenshots: a captured frame is compared, RGB only, with a PNG
// kept in the repository. A channel may differ by `tolerance` and a small
// share of pixels may differ more (font smoothing varies between library
// builds). On a mismatch the frame is written beside the test's working
// folder as "<golden name>.actual.png". With QV_UPDATE_GOLDENS=1 in the
// environment the golden file is rewritten instead and the check passes;
// look at the new files before committing them.
//
//   EXPECT_TRUE(qvtest::matchesGolden(drv.capture(), QV_GOLDEN_DIR "/menu_640x960.png"));

#include <gtest/gtest.h>

#include <string>

namespace qv {
class Image;
}

namespace qvtest {

struct GoldenTolerance {
    int channel = 8;             // largest allowed difference of R, G or B
    double pixelShare = 0.001;   // share of pixels allowed to differ more
};

// True when QV_UPDATE_GOLDENS=1: goldens are rewritten, not compared.
bool updatingGoldens();

// Compares `shot` with the PNG at `goldenPath` (or rewrites it, see above).
::testing::AssertionResult matchesGolden(const qv::Image* shot, const std::string& goldenPath,
                                         GoldenTolerance tolerance = {});

// Share of pixels of `a` and `b` (same size) whose R, G or B differ by more
// than `channel`; 1 when the sizes differ.
double differingShare(const qv::Image& a, const qv::Image& b, int channel);

}  // namespace qvtest
