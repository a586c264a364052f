/*
 * Builds the row of links, mail and sound switches and ties each button to its action. Links
 * without a web address are hidden once, at creation, and the remaining slots are then spaced
 * anew. The sound buttons hold no state here: each handler changes the sound manager, and
 * refresh() reads it back to pick the visible button of each pair.
 */
#include "scenes/title/BottomMenu.h"

#include <new>
#include <vector>

#include "engine/platform/PlatformDialogs.h"
#include "system/AppUtil.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

namespace {

SoundManager& sound() { return AEL::BaseSystem<SoundManager>::inst(); }
std::string text(const char* key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

// The row from left to right; each slot holds the buttons at one place.
const std::vector<std::vector<const char*>> kRowSlots = {{"menu/btRecommand"},
                                                         {"menu/btFacebook"},
                                                         {"menu/btTwitter"},
                                                         {"menu/btMail"},
                                                         {"menu/btBGMOn", "menu/btBGMOff"},
                                                         {"menu/btSFXOn", "menu/btSFXOff"}};

}  // namespace

// Both hideEmptyLinks() and bindButtons() walk this table, so the address that is tested is looked
// up under the same key as the one that is opened.
const BottomMenu::Link BottomMenu::kLinks[3] = {{"menu/btRecommand", "linkStore_GooglePlay"},
                                                {"menu/btFacebook", "linkFB"},
                                                {"menu/btTwitter", "linkTW"}};

BottomMenu* BottomMenu::create() {
    auto* menu = new (std::nothrow) BottomMenu();
    if (!menu) return nullptr;
    menu->autorelease();
    menu->init();
    return menu;
}

bool BottomMenu::init() {
    loadFromFile(this, "ui/main/bottommenu.xml");
    refresh();
    hideEmptyLinks();
    // Must follow hideEmptyLinks(), because it reads which buttons are still visible.
    closeUpRow();
    bindButtons();
    return true;
}

void BottomMenu::bindButtons() {
    for (const Link& link : kLinks) {
        // The pointer outlives the handler because it points to a string literal. The text itself
        // is looked up at each press.
        const char* key = link.key;
        NodeUtil::ChildCallback(this, link.button,
                                [key](qv::MenuItem*) { AppUtil::OpenURL(text(key), true); });
    }
    NodeUtil::ChildCallback(this, "menu/btMail", [this](qv::MenuItem*) { sendMail(); });
    NodeUtil::ChildCallback(this, "menu/btBGMOn", [this](qv::MenuItem*) {
        sound().setBGMOn(true);
        sound().playBGM("bgm");
        refresh();
    });
    NodeUtil::ChildCallback(this, "menu/btBGMOff", [this](qv::MenuItem*) {
        sound().setBGMOn(false);
        // Comes after the change, since refresh() asks the sound manager for the new state.
        refresh();
    });
    // The effects switches click by themselves: on after switching on,
    // silent when switching off.
    NodeUtil::ChildCallback(
        this, "menu/btSFXOn",
        [this](qv::MenuItem*) {
            sound().setSFXOn(true);
            sound().playClick();
            refresh();
        },
        false);
    NodeUtil::ChildCallback(
        this, "menu/btSFXOff",
        [this](qv::MenuItem*) {
            sound().setSFXOn(false);
            refresh();
        },
        false);
}

void BottomMenu::refresh() {
    auto show = [this](const char* path, bool visible) {
        if (qv::Node* n = NodeUtil::FindChild(this, path)) n->setVisible(visible);
    };
    show("menu/btBGMOn", !sound().isBGMOn());
    show("menu/btBGMOff", sound().isBGMOn());
    show("menu/btSFXOn", !sound().isSFXOn());
    show("menu/btSFXOff", sound().isSFXOn());
}

void BottomMenu::sendMail() {
    // Failure can be reported in two ways: by the callback, or by a false return. The callback
    // captures nothing and calls a static method, so it does not depend on this menu still
    // existing.
    bool started = AppUtil::SendMail(text("stMailTo"), text("stMailSubject"), text("stMailBody"), "",
                                     [] { showMailFailed(); });
    if (!started) showMailFailed();
}

void BottomMenu::showMailFailed() {
    // The plain box: its answer means nothing, and it must not take the
    // place of a question that is waiting for one.
    qv::PlatformDialogs::showMessageBox(text("wdTitle"), text("stMailMessage"), [](int) {});
}

void BottomMenu::hideEmptyLinks() {
    for (const Link& link : kLinks) {
        qv::Node* button = NodeUtil::FindChild(this, link.button);
        if (button && !AppUtil::IsWebAddress(text(link.key))) button->setVisible(false);
    }
}

// Spaces the slots that still show a button evenly, keeping the row's
// spacing and its middle as the layout placed them.
void BottomMenu::closeUpRow() {
    // These three lists run in parallel: one index means the same slot in each.
    std::vector<std::vector<qv::Node*>> slots;
    std::vector<float> laidOutX;
    std::vector<bool> shown;
    for (const auto& paths : kRowSlots) {
        std::vector<qv::Node*> nodes;
        bool anyShown = false;
        for (const char* p : paths) {
            if (qv::Node* n = NodeUtil::FindChild(this, p)) {
                nodes.push_back(n);
                // A sound pair always shows one of its two.
                anyShown = anyShown || n->isVisible() || paths.size() > 1;
            }
        }
        // A slot with no node in the layout is dropped altogether and does not count towards the
        // spacing.
        if (nodes.empty()) continue;
        slots.push_back(nodes);
        // The first button's x stands for the whole slot.
        laidOutX.push_back(nodes.front()->getPosition().x);
        shown.push_back(anyShown);
    }
    // One slot has no spacing to measure, and the division below would be by zero.
    if (slots.size() < 2) return;
    // Six slots laid out from x 100 to 600 give a spacing of 500 / 5 = 100 and a middle of 350.
    const float spacing = (laidOutX.back() - laidOutX.front()) / static_cast<float>(slots.size() - 1);
    const float middle = (laidOutX.back() + laidOutX.front()) / 2;
    int count = 0;
    for (bool s : shown) count += s ? 1 : 0;
    // With one of those six hidden, five remain and the row starts at 350 - 100 * 4 / 2 = 150,
    // ending at 550.
    float x = middle - spacing * static_cast<float>(count - 1) / 2;
    for (size_t i = 0; i < slots.size(); ++i) {
        // A hidden slot does not advance x, so the next shown slot takes the place it would have
        // had.
        if (!shown[i]) continue;
        // Both buttons of a sound pair move, the hidden one too, so switching does not make the
        // button jump.
        for (qv::Node* n : slots[i]) n->setPosition(x, n->getPosition().y);
        x += spacing;
    }
}

int g_tempCreatorBottomMenu = registerNodeClass<BottomMenu>("BottomMenu");
