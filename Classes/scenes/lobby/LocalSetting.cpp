/*
 * Shows the current game's settings and writes the player's edits back to it. refresh() reads the
 * game and the manager and fills in the nodes. Each edit changes one of those two, saves through
 * LobbyEdits and ends in a refresh, so the panel shows stored values and not typed ones. Play and
 * Main share m_leaving, which blocks a second press while a screen change is under way.
 */
#include "scenes/lobby/LocalSetting.h"

#include <new>
#include <string>

#include "Game/Game.h"
#include "engine/core/MenuItem.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/lobby/LobbyEdits.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/AEMessageBox.h"
#include "uikit/EditBox.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

namespace {

GameManager& manager() { return AEL::BaseSystem<GameManager>::inst(); }
Game* currentGame() { return manager().getCurGame(); }

// The message box's affirmative button.
constexpr int kResetAnswer = 0;

// `place` counts from zero, so the row of the third place is "rewards/2".
std::string rowPath(int place) { return "rewards/" + std::to_string(place); }

EditBox* rewardBox(qv::Node* panel, int place) {
    // The cast gives null when the child is missing or is not an EditBox, so every caller tests
    // the result.
    return dynamic_cast<EditBox*>(NodeUtil::FindChild(panel, rowPath(place) + "/eb"));
}

// The caption of a reward row: the place, or in team games the winning and
// the losing team.
std::string placeName(int place, bool team) {
    // Only places 0 and 1 have team captions; in a team game places 2 and 3 still get the ordinary
    // caption below.
    if (team && place < 2)
        return NodeUtil::ConvertString(place == 0 ? "#wdLobbyTeamWin" : "#wdLobbyTeamLose");
    // The text key takes the zero-based place: place 2 looks up "#wdLobbyPlace2".
    return NodeUtil::ConvertString("#wdLobbyPlace" + std::to_string(place));
}

// The reward entry's title, naming the place ("Reward for 2nd").
std::string rewardTitle(const std::string& place) {
    std::string title = NodeUtil::ConvertString("#stLobbyRewardFor");
    const size_t at = title.find("%s");
    // A translation without "%s" is shown as it stands; otherwise the first "%s", two characters
    // long, gives way to the place name.
    if (at != std::string::npos) title.replace(at, 2, place);
    return title;
}

// Scores and rewards are wiped only after the player says yes. The answer
// reads the current game, not the panel, which may be gone by then.
void askReset() {
    AEMessageBox::Show(NodeUtil::ConvertString("#wdLobbyResetTitle"), NodeUtil::ConvertString("#stLobbyResetAsk"),
                       [](int result) {
                           if (result != kResetAnswer) return;
                           if (Game* game = currentGame()) {
                               game->reset();  // posts the setting message, which refreshes
                               LobbyEdits::save();
                           }
                       });
}

void show(qv::Node* root, const std::string& path, bool visible) {
    // A node that the layout lacks is skipped, so the callers need no check of their own.
    if (qv::Node* n = NodeUtil::FindChild(root, path)) n->setVisible(visible);
}

}  // namespace

LocalSetting* LocalSetting::create() {
    auto* panel = new (std::nothrow) LocalSetting();
    if (!panel) return nullptr;
    panel->init();
    panel->autorelease();
    return panel;
}

// The helper's callbacks capture this panel, so they are cleared when it goes.
LocalSetting::~LocalSetting() { m_helper.clear(); }

bool LocalSetting::init() {
    loadFromFile(this, "ui/lobby/localsetting.xml");
    // This first fill happens before the boxes get their onTextChanged handlers below.
    refresh();
    NodeUtil::ChildCallback(this, "menu/btPlay", [this](qv::MenuItem*) { play(); });
    NodeUtil::ChildCallback(this, "menu/btMain", [this](qv::MenuItem*) { goMain(); });
    NodeUtil::ChildCallback(this, "menu/btReset", [](qv::MenuItem*) { askReset(); });
    // Two lines where the words do not fit one ("/n" in the table).
    NodeUtil::ChildString(this, "menu/btReset/lbReset",
                          StringBag::convertSpecialCharacter(NodeUtil::ConvertString("#wdLobbyReset")));
    NodeUtil::ChildCallback(this, "common/menu/btUse", [this](qv::MenuItem*) { setNack(true); });
    NodeUtil::ChildCallback(this, "common/menu/btNotUse", [this](qv::MenuItem*) { setNack(false); });
    for (int place = 0; place < kPlaces; ++place)
        if (EditBox* box = rewardBox(this, place)) {
            box->setMaxChars(LobbyEdits::kMaxRewardChars);
            // `place` is captured by value, so each box keeps reporting its own row after the loop
            // has moved on.
            box->onTextChanged = [this, place](const std::string& text) { setReward(place, text); };
        }
    Game* game = currentGame();
    // This is settled once, at creation; refresh() does not touch this node.
    if (!game || !game->isTeam()) show(this, "players/team", false);
    NodeUtil::ChildCallback(this, "rewards/menu/btSetup", [this](qv::MenuItem*) { setEditing(true); });
    NodeUtil::ChildCallback(this, "rewards/menu/btDone", [this](qv::MenuItem*) { setEditing(false); });
    m_helper.add(Game::kEventSetting, [this](int) { refresh(); });
    return true;
}

void LocalSetting::refresh() {
    Game* game = currentGame();
    // Without a current game the nodes stay as they were last filled, or as the layout built them.
    if (!game) return;
    const bool team = game->isTeam();
    show(this, "common/lbSolo", !team);
    show(this, "common/lbTeam", team);
    const bool nack = manager().isEnableNack();
    // Only the button that would change the present state is shown: btUse while nack is off,
    // btNotUse while it is on.
    show(this, "common/menu/btUse", !nack);
    show(this, "common/menu/btNotUse", nack);
    for (int place = 0; place < kPlaces; ++place) {
        // With a team count of 2, rows 0 and 1 show and rows 2 and 3 are hidden. Hidden rows are
        // still filled in.
        show(this, rowPath(place), place < game->getTeamCount());
        const std::string name = placeName(place, team);
        NodeUtil::ChildString(this, rowPath(place) + "/lb", name);
        if (EditBox* box = rewardBox(this, place)) {
            box->setString(std::to_string(game->getPrize(place)));
            box->setTitle(rewardTitle(name));
        }
    }
}

void LocalSetting::play() {
    if (m_leaving) return;
    // Set before the change is booked, so another press in the meantime finds it already true. The
    // booked step then stores what Go() returned, and a false there makes the buttons work again.
    m_leaving = true;
    // The change happens on a later frame, outside the button's callback.
    m_helper.addUpdator(1, [this](int) { m_leaving = ScreenRoutes::Go(ScreenRoutes::kGame); });
}

void LocalSetting::goMain() {
    if (m_leaving) return;
    // Unlike play(), this changes screen at once; a false from Go() leaves the panel ready for
    // another press.
    m_leaving = ScreenRoutes::Go(ScreenRoutes::kMain);
}

void LocalSetting::setNack(bool on) {
    manager().setEnableNack(on);
    LobbyEdits::save();
    refresh();
}

void LocalSetting::setReward(int place, const std::string& typed) {
    if (Game* game = currentGame()) {
        const int old = game->getPrize(place);
        // The old reward is passed along with the text. A result equal to it means that there is
        // nothing to store, so both the write and the save are skipped.
        const int reward = LobbyEdits::acceptReward(typed, old);
        if (reward != old) {
            game->setPrize(place, reward);
            LobbyEdits::save();
        }
    }
    // Runs even when nothing changed, so that the box goes back to the stored reward in place of
    // whatever was typed.
    refresh();
}

void LocalSetting::setEditing(bool on) {
    m_editing = on;
    show(this, "rewards/menu/btSetup", !on);
    show(this, "rewards/menu/btDone", on);
    // Boxes in hidden rows are switched as well, so a row that a later refresh() reveals already
    // matches the editing state.
    for (int place = 0; place < kPlaces; ++place)
        if (EditBox* box = rewardBox(this, place)) box->setEnable(on);
    refresh();
}

int g_tempCreatorLocalSetting = registerNodeClass<LocalSetting>("LocalSetting");
