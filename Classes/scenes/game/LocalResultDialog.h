#pragma once
// The result dialog, opened on the table when a game is over: the winner
// line "dialog/lbWinner" ("stWinner" with the first place's name, or its
// team's), one row per place (LocalResultPlayerSlot) and two buttons, "dialog/menu/btBack" (to
// the lobby) and "dialog/menu/btRetry" (a new game, same seats). The first
// press wins; it shows a full-screen advertisement and the screen changes
// when the platform reports it done (ADManager::kEventDoneInterstitial).
//
// A "done" report that comes while nothing was pressed is not a choice and
// is ignored. If no report comes, the dialog leaves by itself kLeaveMs after
// the press. It leaves once, whichever comes first. Keys: Enter plays
// again, Escape (back) goes to the lobby. Layout
// "ui/game/localresultdialog.xml".

#include "engine/core/Node.h"
#include "system/base/EventSystem.h"

class LocalResultDialog : public qv::Node {
public:
    enum Choice { kNone = 0, kBack = 1, kRetry = 2 };
    static constexpr int kLeaveMs = 5000;
    // Design pixels, dialog space (y up): the layout's first row, the step
    // between rows, the panel's top edge; the buttons' centre under the last
    // row's, the panel's bottom under the buttons' centre, the hanji inset.
    static constexpr float kFirstRowY = 140.0f;
    static constexpr float kRowStep = 88.0f;
    static constexpr float kPanelTop = 320.0f;
    static constexpr float kButtonGap = 116.0f;
    static constexpr float kBottomMargin = 80.0f;
    static constexpr float kPaperInset = 30.0f;

    static LocalResultDialog* create();

    int getChoice() const { return m_choice; }
    bool hasLeft() const { return m_left; }
    // What the buttons do: the first choice is kept, later ones ignored.
    void choose(int choice);

private:
    LocalResultDialog() = default;
    bool init();
    void leave();
    void showWinner();
    // Buttons under the last shown row, the panel cut to fit and centred.
    void fitToRows();

    int m_choice = kNone;
    bool m_left = false;
    EventSystem::Helper m_helper;
};
