// The look of the game table's widgets, rendered offscreen at the design
// size and at a 1080 x 1920 phone and compared with tests/golden/scenes/game
// (RGB): the board offering a stack of two its destinations, the throw pad
// showing a result, and the top row of player tags with pending throws.
// QV_UPDATE_GOLDENS=1 rewrites the files; look at them full size first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Game/YutRule.h"
#include "WidgetStage.h"
#include "ael/AEXml.h"
#include "engine/render/Image.h"
#include "scenes/game/PlayerTagControl.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutPan.h"
#include "tests/support/GoldenImage.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeFactory.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

namespace {

struct Screen {
    int w, h;
};

class WidgetLook : public WidgetStage, public ::testing::WithParamInterface<Screen> {
protected:
    qv::DriverOptions driverOptions() const override {
        qv::DriverOptions o;
        o.size = qv::Size(static_cast<float>(GetParam().w), static_cast<float>(GetParam().h));
        o.offscreen = true;
        return o;
    }
    void SetUp() override {
        WidgetStage::SetUp();
        if (!drv().isOffscreen()) GTEST_SKIP() << "no offscreen backend in this build";
        ScaleManager::inst().calcScale(GetParam().w, GetParam().h);
        TextureManager::inst().initialize();
        // The table as the game screen lays it out: the design square
        // centred and scaled uniformly, on the table colour.
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(
            "<Node><LayerColor color=\"233,214,176,255\"/>"
            "<Node name=\"head\" pos=\"320,480\" posType=\"adj\" scale=\"1\" scaleType=\"s\"/></Node>");
        qv::Node* table = NodeFromXml(root.get());
        screen->addChild(table);
        head = NodeUtil::FindChild(table, "head");
        game = playGame(GameType::Solo1111, {1, 2, 2, 1});
        const char* names[] = {"Hana", "Tiger", "Dal", "Minsu"};
        for (int s = 0; s < 4; ++s) game->getPlayer(s)->setName(names[s]);
        game->setScore(0, 25);
        game->setScore(1, -5);
    }
    void TearDown() override {
        WidgetStage::TearDown();
        ScaleManager::inst().calcScale(640, 960);
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
    }

    // The part of the frame around design point (x, y) of "head", w x h
    // design px, in screen pixels.
    qv::Image* crop(float x, float y, float w, float h) {
        qv::Image* shot = drv().capture();
        if (!shot) return nullptr;
        const float s = head->getScale();
        const float cx = GetParam().w / 2.0f + x * s, cy = GetParam().h / 2.0f - y * s;
        const int left = std::max(0, static_cast<int>(cx - w * s / 2)), top = std::max(0, static_cast<int>(cy - h * s / 2));
        const int right = std::min(shot->width(), static_cast<int>(cx + w * s / 2));
        const int bottom = std::min(shot->height(), static_cast<int>(cy + h * s / 2));
        std::vector<uint8_t> px;
        for (int r = top; r < bottom; ++r)
            px.insert(px.end(), shot->pixelAt(left, r), shot->pixelAt(left, r) + (right - left) * 4);
        return qv::Image::createWithRGBA(right - left, bottom - top, px.data());
    }

    std::string golden(const std::string& what) const {
        return std::string(QV_GOLDEN_DIR) + "/" + what + "_" + std::to_string(GetParam().w) + "x" +
               std::to_string(GetParam().h) + ".png";
    }

    // Compares the crop with its golden; a golden not made yet skips.
    void expectLooksLike(qv::Image* shot, const std::string& what) {
        const std::string path = golden(what);
        if (!qvtest::updatingGoldens() && !std::filesystem::exists(path)) GTEST_SKIP() << "no golden yet: " << path;
        EXPECT_TRUE(qvtest::matchesGolden(shot, path));
    }

    YutBoard* addBoard() {
        YutBoard* board = YutBoard::create();
        board->setPosition(0, 10);
        head->addChild(board);
        return board;
    }

    qv::Node* head = nullptr;
    Game* game = nullptr;
};

}  // namespace

TEST_P(WidgetLook, BoardOffersTheDestinationsOfAStackOfTwo) {
    YutBoard* board = addBoard();
    GOPlayer* me = game->getPlayer(0);
    me->setMalRoute(0, 3);
    me->setMalRoute(1, 3);
    game->getPlayer(1)->setMalRoute(0, 7);
    game->getPlayer(2)->setMalRoute(0, 11);
    game->getPlayer(2)->setMalRoute(1, 25);
    game->getPlayer(3)->setMalRoute(0, 8);
    game->getPlayer(3)->setMalRoute(1, 8);
    game->getPlayer(3)->setMalRoute(2, 8);
    board->updateMals();
    board->updateMals_InitPos();
    me->incYutCount(YutType::Do);
    me->incYutCount(YutType::Gae);
    me->incYutCount(YutType::Yut);
    board->selectMal(3);
    advance(0.5);
    // The upper half of the board, where everything happens.
    expectLooksLike(crop(0, 146, 600, 312), "board_destinations");
}

TEST_P(WidgetLook, BoardOffersHomeBesideTheChairClearOfTheTagsAndOfBack) {
    YutBoard* board = addBoard();
    PlayerTagControl* tags = PlayerTagControl::create();
    head->addChild(tags);
    GOPlayer* me = game->getPlayer(0);
    me->setMalRoute(0, 20);
    me->setMalRoute(1, 17);
    game->getPlayer(3)->setMalRoute(0, 19);
    board->updateMals();
    board->updateMals_InitPos();
    me->incYutCount(YutType::Do);
    me->incYutCount(YutType::Gae);
    board->selectMal(20);
    advance(0.5);
    // The start / goal corner and the lower tags under it.
    expectLooksLike(crop(160, -260, 320, 260), "board_goal");
}

TEST_P(WidgetLook, BoardOffersANewPieceBesideTheChair) {
    YutBoard* board = addBoard();
    GOPlayer* me = game->getPlayer(0);
    me->setMalRoute(0, 4);
    board->updateMals();
    board->updateMals_InitPos();
    me->incYutCount(YutType::Gul);
    board->showMals();
    advance(0.5);
    expectLooksLike(crop(160, -220, 320, 260), "board_new");
}

TEST_P(WidgetLook, PadShowsTheSticksOfAYut) {
    addBoard();
    YutPan* pan = YutPan::create();
    head->addChild(pan);
    pan->setInside();
    pan->play(YutType::Yut);
    NodeUtil::FindChild(pan, "menu")->setVisible(false);  // as after a throw
    advance(1.2);
    pan->setState(YutPan::kStateResult);
    advance(0.1);
    // The sticks and the result's name.
    expectLooksLike(crop(-40, 20, 360, 330), "pad_result");
}

TEST_P(WidgetLook, TagsShowWhoseTurnItIsAndThePendingThrows) {
    PlayerTagControl* tags = PlayerTagControl::create();
    head->addChild(tags);
    GOPlayer* me = game->getPlayer(0);
    me->setMalRoute(0, kMalRouteHome);
    me->setMalRoute(1, 6);
    me->incYutCount(YutType::Yut);
    me->incYutCount(YutType::Yut);
    me->incYutCount(YutType::Do);
    tags->selectPlayer(0);
    advance(1.5);
    expectLooksLike(crop(10, 344, 640, 140), "tags_row");
}

INSTANTIATE_TEST_SUITE_P(Golden, WidgetLook, ::testing::Values(Screen{640, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
