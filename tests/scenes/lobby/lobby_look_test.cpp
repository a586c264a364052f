// The lobby's look, offscreen at the design size and on a 1080 x 1920
// phone: the lobby of every game type, both choice dialogs and the
// settings panel while rewards are edited. QV_UPDATE_GOLDENS=1 rewrites
// the goldens; look at the full-size frames (QV_LOBBY_SHOTS=DIR writes
// them there) before keeping them.
//
// The goldens hold each frame at half its size (2 x 2 pixels averaged):
// enough to catch a moved, missing or recoloured part, at a quarter of the
// repository space the painted paper and lacquer would take at full size.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Game/GOPlayer.h"
#include "LobbyFixture.h"
#include "engine/render/Image.h"
#include "tests/support/GoldenImage.h"

namespace {

// The frame at half its width and height, each pixel the mean of 2 x 2.
qv::Image* halved(const qv::Image* full) {
    if (!full) return nullptr;
    const int w = full->width() / 2, h = full->height() / 2;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = full->pixelAt(2 * x, 2 * y)[c] + full->pixelAt(2 * x + 1, 2 * y)[c] +
                                full->pixelAt(2 * x, 2 * y + 1)[c] + full->pixelAt(2 * x + 1, 2 * y + 1)[c];
                px[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return qv::Image::createWithRGBA(w, h, px.data());
}

struct Screen {
    int w, h;
};

qv::DriverOptions offscreen(Screen s) {
    qv::DriverOptions o;
    o.size = qv::Size(static_cast<float>(s.w), static_cast<float>(s.h));
    o.offscreen = true;
    return o;
}

class LobbyLook : public LobbyFixture, public ::testing::WithParamInterface<Screen> {
protected:
    LobbyLook() : LobbyFixture(offscreen(GetParam())) {}

    void SetUp() override {
        if (!drv.isOffscreen()) GTEST_SKIP() << "no offscreen backend in this build";
        LobbyFixture::SetUp();
        // Seats as players leave them: kinds, names, characters, pieces, scores.
        for (int type = 0; type < 4; ++type) {
            Game* g = manager().getGame(type);
            const int kinds[4][2] = {{1, 0}, {2, 2}, {2, 1}, {1, 0}};
            const char* names[4] = {"김하늘", "WWWWWWWWWW", "한가람누리별빛하늘솔", "Mina"};
            for (int seat = 0; seat < g->getPlayerCount(); ++seat) {
                GOPlayer* p = g->getPlayer(seat);
                p->setPlayerType(kinds[seat][0]);
                p->setAILevel(kinds[seat][1]);
                p->setName(names[seat]);
                g->setScore(seat, 15 - 10 * seat);
            }
        }
    }

    void shoot(const std::string& what) {
        frames(2);
        const Screen s = GetParam();
        const std::string name = what + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
        if (const char* dir = std::getenv("QV_LOBBY_SHOTS")) drv.screenshot(std::string(dir) + "/" + name);
        const std::string golden = std::string(QV_GOLDEN_DIR) + "/" + name;
        EXPECT_TRUE(qvtest::matchesGolden(halved(drv.capture()), golden));
    }
};

TEST_P(LobbyLook, EveryGameType) {
    const char* names[] = {"lobby_2players", "lobby_3players", "lobby_4players", "lobby_team"};
    for (int type = 0; type < 4; ++type) {
        openLobby(type);
        shoot(names[type]);
    }
}

TEST_P(LobbyLook, CharacterDialog) {
    openLobby(Solo1111);
    press("slot1/menu/btCharacter");
    shoot("lobby_character_dialog");
}

TEST_P(LobbyLook, PieceStyleDialog) {
    openLobby(Solo1111);
    press("slot2/menu/btMal");
    shoot("lobby_piece_dialog");
    press("choiceDlg/menu/bt4");  // the scaled dialog takes taps where it is drawn
    EXPECT_EQ(game()->getPlayer(2)->getMalType(), 4);
}

TEST_P(LobbyLook, EditingRewards) {
    openLobby(Solo1111);
    press("setting/rewards/menu/btSetup");
    type("setting/rewards/1/eb", "40");
    shoot("lobby_rewards_editing");
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyLook, ::testing::Values(Screen{640, 960}, Screen{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
