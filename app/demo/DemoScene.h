#pragma once
// The demo scene, shown by the program until the game's own screens exist: a
// title, a lacquered token on a card, and three buttons — "menu/btColor"
// re-colours the token and counts the taps, "menu/btMessage" opens a
// message box and "menu/btName" a text entry, whose answers show in the
// status line. The back key asks whether to quit; a shake spins the token.

#include <string>

#include "engine/core/Scene.h"

namespace qv {

class LabelTTF;
class Sprite;
class MenuItem;

class DemoScene : public Scene {
public:
    static DemoScene* create();

    // The token's tints, in the order btColor cycles through them.
    static constexpr int kColorCount = 5;
    int colorIndex() const { return m_color; }
    int taps() const { return m_taps; }
    const std::string& name() const { return m_name; }
    int shakes() const { return m_shakes; }

    void nextColor();
    void askMessage();
    void askName();
    void askQuit();
    void onShake();

private:
    DemoScene() = default;
    bool build();
    void addTitle();
    void addCard();
    void addButtons();
    void addListener();
    MenuItem* makeButton(const std::string& name, const std::string& caption, int style, float y);
    void setStatus(const std::string& text);

    Sprite* m_token = nullptr;
    LabelTTF* m_count = nullptr;
    LabelTTF* m_status = nullptr;
    LabelTTF* m_greeting = nullptr;
    int m_color = 0, m_taps = 0, m_shakes = 0;
    std::string m_name;
};

}  // namespace qv
