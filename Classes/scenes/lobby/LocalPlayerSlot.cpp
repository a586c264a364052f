/*
 * Links one seat of the current game to the controls that show and edit it. The slot stores only
 * the seat's index and fetches the game afresh for each action, so update() can redraw everything
 * from the game at any time. Edits made here go into the seat, are saved and are followed by
 * update(); the two dialogs apply their own choice. setPlayerIDX() must run before the slot shows
 * anything, because it picks the button and colours that depend on the seat.
 */
#include "scenes/lobby/LocalPlayerSlot.h"

#include <new>
#include <string>

#include "Game/GOPlayer.h"
#include "Game/Game.h"
#include "Game/YutRule.h"
#include "engine/core/MenuItem.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "scenes/lobby/LobbyEdits.h"
#include "scenes/lobby/SelectCharacterDlg.h"
#include "scenes/lobby/SelectMalDlg.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/EditBox.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"
#include "uikit/TextureManager.h"

namespace {

constexpr int kHuman = 1;
constexpr int kComputer = 2;
constexpr int kTopLevel = 2;

Game* currentGame() { return AEL::BaseSystem<GameManager>::inst().getCurGame(); }

std::string kindButton(int k) { return "menu/btType" + std::to_string(k); }

// The picture of "spKind": 0 human, 1…3 computer Easy…Expert.
int kindPicture(const GOPlayer& seat) {
    // Picture 0 is the human, so computer levels 0 to 2 shift up by one: Expert, level 2, shows
    // picture 3.
    return seat.getPlayerType() == kComputer ? 1 + seat.getAILevel() : 0;
}

void showPicture(qv::Node* root, const std::string& path, int index) {
    if (auto* slot = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(root, path))) slot->setTextureIDX(index);
}

void setText(qv::Node* root, const std::string& path, const std::string& text) {
    NodeUtil::ChildString(root, path, text);
}

// Seat colours in the order of the kind buttons "menu/btType0"…"3".
const char* const kSeatColours[4] = {"red", "blue", "yellow", "black"};

// Team games colour a team as the table's team badges do: team A (seats 0
// and 1) blue, team B (seats 2 and 3) red. Indices into kSeatColours.
constexpr int kTeamColour[2] = {1, 0};

qv::Sprite* atlasSprite(const std::string& name) {
    qv::Rect rect;
    // getTexture() also fills rect with the image's place in the texture, which the sprite needs
    // to show that image alone.
    qv::Texture* texture = TextureManager::inst().getTexture(name, rect);
    return texture ? qv::Sprite::createWithTexture(texture, rect) : nullptr;
}

// Gives a kind button the images of colour `colour` (normal, pressed, fixed).
void dressKindButton(qv::MenuItem* item, int colour) {
    auto* button = dynamic_cast<qv::MenuItemSprite*>(item);
    if (!button) return;
    const std::string base = std::string("lobby/kind_") + kSeatColours[colour];
    qv::Sprite* normal = atlasSprite(base + ".png");
    qv::Sprite* pressed = atlasSprite(base + "_dn.png");
    qv::Sprite* fixed = atlasSprite(base + "_fixed.png");
    // All three images or none: if one is not found, the button keeps its present look instead of
    // mixing two colours.
    if (!normal || !pressed || !fixed) return;
    button->setNormalImage(normal);
    button->setSelectedImage(pressed);
    button->setDisabledImage(fixed);
}

// Inset of the name inside its box on each side, in points.
constexpr float kNameInset = 12;

// Shows the seat's name in its box, shrunk to fit when it is wider than the
// box (ten wide letters are; ten Korean syllables nearly are).
void showName(qv::Node* root, const std::string& name) {
    auto* box = dynamic_cast<EditBox*>(NodeUtil::FindChild(root, "ebName"));
    if (!box) return;
    box->setString(name);
    qv::Node* label = box->getLabel();
    if (!label) return;
    // The label may still carry the scale of an earlier, longer name, so a short name must start
    // from full size again.
    label->setScale(1);
    const float room = box->getContentSize().width - 2 * kNameInset;
    const float width = label->getContentSize().width;
    // A box 200 wide leaves 200 - 24 = 176 for the text, so a label 220 wide is scaled to 0.8. The
    // check on room keeps a very narrow box from giving a zero or negative scale.
    if (width > room && room > 0) label->setScale(room / width);
}

}  // namespace

LocalPlayerSlot* LocalPlayerSlot::create() {
    auto* slot = new (std::nothrow) LocalPlayerSlot();
    if (!slot) return nullptr;
    slot->init();
    slot->autorelease();
    return slot;
}

// The setting handler captures this slot, so it is dropped before the slot goes away.
LocalPlayerSlot::~LocalPlayerSlot() { m_helper.clear(); }

bool LocalPlayerSlot::init() {
    m_index = -1;
    loadFromFile(this, "ui/lobby/localplayerslot.xml");
    // All four kind buttons get the callback because the seat, and with it the button in use, is
    // not known until setPlayerIDX().
    for (int k = 0; k < 4; ++k)
        NodeUtil::ChildCallback(this, kindButton(k), [this](qv::MenuItem*) { cycleKind(); });
    if (auto* box = dynamic_cast<EditBox*>(NodeUtil::FindChild(this, "ebName"))) {
        box->setMaxChars(LobbyEdits::kMaxNameChars);
        box->onTextChanged = [this](const std::string& text) { rename(text); };
    }
    NodeUtil::ChildCallback(this, "menu/btCharacter", [this](qv::MenuItem*) { openCharacters(); });
    NodeUtil::ChildCallback(this, "menu/btMal", [this](qv::MenuItem*) { openPieces(); });
    m_helper.add(Game::kEventSetting, [this](int) { update(); });
    return true;
}

// Integer division pairs the seats: in a team game seat 3 gives (3 / 2) * 2 = 2 and seat 1 gives
// 0. In a solo game each seat has its own button.
int LocalPlayerSlot::kindButtonOf(int index, bool team) { return team ? (index / 2) * 2 : index; }

// Changes both arguments in place. From a human, presses give computer level 0, 1, 2 and then
// human again; a computer level outside 0 and 1 also leads back to human.
void LocalPlayerSlot::nextKind(int& playerType, int& aiLevel) {
    if (playerType != kComputer) {
        playerType = kComputer;
        aiLevel = 0;
    } else if (aiLevel == 0 || aiLevel == 1) {
        ++aiLevel;
    } else {
        playerType = kHuman;  // the level stays for the next round
    }
    // Brings a level above Expert, such as one stored in the seat, back to 2.
    if (aiLevel > kTopLevel) aiLevel = kTopLevel;
}

void LocalPlayerSlot::setPlayerIDX(int index) {
    m_index = index;
    Game* game = currentGame();
    const bool team = game && game->isTeam();
    // In a team game seat 2 gives (2 / 2) % 2 = 1, and kTeamColour[1] = 0 is red; seat 0 gives
    // entry 0, which is 1, blue. In a solo game the seat's index is its colour.
    const int colour = team ? kTeamColour[(index / 2) % 2] : index;
    if (auto* item =
            dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(this, kindButton(kindButtonOf(index, team))))) {
        // Solo buttons keep the layout's images; in a team game button 0 would otherwise not show
        // blue, nor button 2 red.
        if (team) dressKindButton(item, colour);
        item->setVisible(true);
        // Seat 0's button is disabled and so shows its fixed image; cycleKind() refuses that seat
        // as well.
        item->setEnabled(index != 0);
    }
    if (qv::Node* badge = NodeUtil::FindChild(this, "team")) badge->setVisible(team);
    showPicture(this, "team/spTeam", index / 2);
    showPicture(this, "spSeat", colour);
    setText(this, "lbSeat", std::to_string(index + 1));
    if (team)
        setText(this, "team/lbTeam", NodeUtil::ConvertString(index < 2 ? "#wdLobbyTeamA" : "#wdLobbyTeamB"));
    update();
}

void LocalPlayerSlot::update() {
    Game* game = currentGame();
    // Covers a slot not yet given a seat (-1) and a seat the present game does not have. The slot
    // comes back by itself when a later update finds the seat.
    if (!game || m_index < 0 || m_index >= game->getPlayerCount()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const GOPlayer& seat = *game->getPlayer(m_index);
    setText(this, "lbType", getSlotName(seat.getPlayerType(), seat.getAILevel()));
    showName(this, seat.getName());
    showPicture(this, "spCharacter", seat.getCharacterType());
    showPicture(this, "spMal", seat.getMalType());
    showPicture(this, "spKind", kindPicture(seat));
    setText(this, "lbScore", std::to_string(game->getScore(m_index)));
}

void LocalPlayerSlot::cycleKind() {
    Game* game = currentGame();
    // The test for 0 or less shuts out both the unset index -1 and seat 0, whose kind is fixed.
    if (!game || m_index <= 0 || m_index >= game->getPlayerCount()) return;
    GOPlayer& seat = *game->getPlayer(m_index);
    int type = seat.getPlayerType(), level = seat.getAILevel();
    nextKind(type, level);
    seat.setPlayerType(type);
    seat.setAILevel(level);
    LobbyEdits::save();
    update();
}

void LocalPlayerSlot::rename(const std::string& typed) {
    Game* game = currentGame();
    if (game && m_index >= 0 && m_index < game->getPlayerCount()) {
        GOPlayer& seat = *game->getPlayer(m_index);
        const std::string name = LobbyEdits::acceptName(typed, seat.getName());
        // Blank text returns the old name from acceptName(), so neither it nor an unchanged name
        // causes a save.
        if (name != seat.getName()) {
            seat.setName(name);
            LobbyEdits::save();
        }
    }
    update();  // the box shows the name kept, not what was typed
}

void LocalPlayerSlot::openCharacters() {
    SelectCharacterDlg* dlg = SelectCharacterDlg::create();
    if (!dlg) return;
    // The seat is bound before the dialog opens, so its current choice is already grey when it
    // appears.
    dlg->setPlayerIDX(m_index);
    ChoiceDlg::open(dlg);
}

void LocalPlayerSlot::openPieces() {
    SelectMalDlg* dlg = SelectMalDlg::create();
    if (!dlg) return;
    dlg->setPlayerIDX(m_index);
    ChoiceDlg::open(dlg);
}

qv::Node* LocalPlayerSlotFromXml(AEL::AEXml* element) {
    LocalPlayerSlot* slot = LocalPlayerSlot::create();
    // The seat is set here because create() leaves the index at -1; without an element or the
    // attribute the slot takes seat 0.
    if (slot) slot->setPlayerIDX(element ? element->getAttrValue<int>("playerIDX", 0) : 0);
    return slot;
}

// Registers the function above under the layout element's name during static initialisation, so
// that the attribute is read for each slot built from a layout.
int g_tempCreatorLocalPlayerSlot = registerNodeCreator("LocalPlayerSlot", LocalPlayerSlotFromXml);
