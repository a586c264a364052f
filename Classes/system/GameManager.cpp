/*
 * Builds a game for each of the four types, fills the board tables from resources and keeps the
 * games in step with the save file. The games have to exist before loading, which writes into them
 * and skips empty slots. What is read then passes through a repair step that puts damaged values
 * back in range. The current game is the same object as one of the four slots, so changes made
 * through it are part of the next save.
 */
#include "system/GameManager.h"

#include <algorithm>

#include "Game/GameAI.h"
#include "ael/FileUtil.h"

namespace {

const char kSaveRoot[] = "GameConfig";

// A record read from a damaged file may hold values that no screen can show
// or that would overflow a score; those fall back to safe ones.
void repairRecord(Game& game) {
    // Two scores at this limit add up to 2000000000, which still fits a 32-bit int.
    constexpr int kMaxScore = 1000000000;
    for (int r = 0; r < 4; ++r) {
        if (game.getRank(r) < -1 || game.getRank(r) > 3) game.setRank(r, -1);
        game.setScore(r, std::clamp(game.getScore(r), -kMaxScore, kMaxScore));
        game.setPrize(r, game.getPrize(r));  // clamps the prizes in use to -100…100
    }
    for (int s = 0; s < 4; ++s) {
        GOPlayer& p = *game.getPlayer(s);
        if (p.getPlayerType() < 1 || p.getPlayerType() > 3) p.setPlayerType(2);
        if (p.getAILevel() < 0 || p.getAILevel() > 2) p.setAILevel(0);
        // Falling back to the seat number gives four damaged seats the characters 0 to 3 instead
        // of one shared by all; the next check does the same.
        if (p.getCharacterType() < 0 || p.getCharacterType() > 5) p.setCharacterType(s);
        if (p.getMalType() < 0 || p.getMalType() > 4) p.setMalType(s);
    }
}

}  // namespace

void GameManager::initialize() {
    TestThrowYut(10000, false);
    TestThrowYut(10000, true);
    loadMalPos();
    loadDeadPos();
    for (int type = 0; type < 4; ++type) {
        m_games[type] = new Game();
        m_games[type]->setup(type);
    }
    m_curGame = m_games[0];
    m_enableNack = true;
    loadData();
}

void GameManager::setGameType(int type) {
    if (type >= 0 && type < 4) m_curGame = m_games[type];
}

void GameManager::startGame() {
    if (!m_curGame) return;
    m_curGame->setEnableNack(m_enableNack);
    saveData();
}

void GameManager::finishGame() {
    if (!m_curGame) return;
    // Runs before the save so that the file holds the updated scores.
    m_curGame->finishTheGame();
    saveData();
}

void GameManager::loadMalPos() {
    AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml(kMalPosName);
    if (!root) return;
    const auto& children = root->getChildren();
    // Children beyond the table are ignored; with fewer, the remaining positions keep their
    // values.
    for (size_t k = 0; k < children.size() && k < static_cast<size_t>(kMalPosCount); ++k) {
        const int x = children[k]->getAttrValue<int>("x", 0);
        const int y = children[k]->getAttrValue<int>("y", 0);
        // Doubles the scale and turns y upward: (0, 0) becomes (-320, 524) and (160, 262) becomes
        // (0, 0).
        m_malPos[k] = AEL::Vector2{static_cast<float>(2 * x - 320), static_cast<float>(524 - 2 * y)};
    }
}

void GameManager::loadDeadPos() {
    AEL::AECsvPtr csv = AEL::FileUtil::LoadResCsv(kDeadPosName);
    for (int line = 0; line < 4; ++line) {
        int32_t* table = GameAI::RecordedDeadPos(line);
        for (int i = 0; i < kMalPosCount; ++i) table[i] = AEL::fromString(csv->getItem(line, i), 0);
    }
    GameAI::DebugPrintDeadPos();
}

void GameManager::loadData() {
    AEL::AEXmlPtr root = AEL::FileUtil::LoadSavedXml(kSaveName);
    if (!root || root->name != kSaveRoot) return;
    m_enableNack = root->getAttrValue<bool>("enableNack", true);
    const auto& children = root->getChildren();
    for (size_t k = 0; k < children.size() && k < 4; ++k) {
        if (!m_games[k]) continue;
        // Records are matched by position: child k goes to type k, the order in which saveData
        // writes them.
        m_games[k]->readFromXml(children[k]);
        repairRecord(*m_games[k]);
    }
}

void GameManager::saveData() {
    AEL::AEXmlPtr root(new AEL::AEXml(kSaveRoot));
    root->addAttr("enableNack", AEL::toString(m_enableNack));
    for (const auto& game : m_games)
        if (game) root->addChild(game->writeToXml());
    AEL::FileUtil::SaveFile(root, kSaveName);
}
