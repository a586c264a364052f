#pragma once
// A plain-text script of player steps for `quorvel --script FILE`.
//
// One step a line; blank lines and lines starting with '#' are skipped.
//   wait N            N frames
//   wait Nms          N milliseconds of the frame clock
//   tap X Y           a touch (down and up) at design point X,Y (origin bottom-left, y up)
//   tap PATH          a touch on the middle of the node at PATH ("menu/btPlay") in the running scene
//   key NAME          press and release a key: back (= escape), enter, tab, left, right, up,
//                     down, backspace, delete, home, end, space, menu, or a key code number
//   shake             a burst of accelerometer samples strong enough to count as a shake
//   type TEXT         TEXT (the rest of the line, UTF-8) typed into the open text entry
//   screenshot FILE   the next drawn frame as a PNG
//   background        the app goes to the background (as when minimised)
//   foreground        and comes back
//   quit              end the program (the end of the script does too)

#include <string>
#include <vector>

namespace qv {

struct ScriptStep {
    enum class Kind { WaitFrames, WaitMs, TapPoint, TapNode, Key, Shake, Type, Screenshot, Background, Foreground, Quit };
    Kind kind = Kind::Quit;
    int line = 0;       // 1-based line in the file
    int amount = 0;     // frames, milliseconds or key code
    float x = 0, y = 0;
    std::string text;   // node path, typed text or file name
};

struct Script {
    std::vector<ScriptStep> steps;

    // Parses the whole text. On the first bad line returns false with error
    // "line N: what is wrong" and leaves steps holding the lines before it.
    bool parse(const std::string& text, std::string& error);
};

// The key code of a script key name or decimal number; -1 when unknown.
int scriptKeyCode(const std::string& name);

}  // namespace qv
