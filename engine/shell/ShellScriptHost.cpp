/*
 * Carries out script steps by feeding the runner's input router, life cycle and renderer. Taps,
 * keys, shakes and text take effect through the router at once, within the call. A screenshot
 * takes two stages: screenshot() notes the path and asks for a capture, and afterFrame() writes
 * the file when the runner hands over the drawn frame. Node paths are looked up either in the open
 * dialog or in the running scene.
 */
#include "engine/shell/ShellScriptHost.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/shell/OverlayRenderer.h"
#include "engine/core/NodePath.h"
#include "engine/shell/ShellRunner.h"

namespace qv {

namespace {
// Script taps use a touch id of their own, apart from the mouse (0) and fingers.
constexpr int kScriptTouchId = 7001;
}  // namespace

long long ShellScriptHost::nowMs() const { return m_runner.nowMs(); }

void ShellScriptHost::tap(Vec2 p) {
    // Both phases go out between the same two frames, with one id so that the end matches its
    // beginning.
    m_runner.input().touch(InputEvent::Type::TouchBegan, kScriptTouchId, p);
    m_runner.input().touch(InputEvent::Type::TouchEnded, kScriptTouchId, p);
}

bool ShellScriptHost::tapPoint(float x, float y, std::string&) {
    tap(Vec2(x, y));
    return true;
}

bool ShellScriptHost::tapNode(const std::string& path, std::string& error) {
    Node* n = nullptr;
    const std::string dialogPrefix = "dialog/";
    // "dialog/a/b" is looked up as "a/b" under the dialogs' root; other paths start from the
    // running scene. A path shorter than the prefix simply compares unequal.
    if (path.compare(0, dialogPrefix.size(), dialogPrefix) == 0) {
        if (!m_runner.dialogs().isModalOpen()) {
            error = "no dialog is open for '" + path + "'";
            return false;
        }
        n = nodeAtPath(m_runner.dialogs().root(), path.substr(dialogPrefix.size()));
    } else {
        n = nodeAtPathInScene(Director::inst().getRunningScene(), path);
    }
    if (!n) {
        error = "no node '" + path + "' on the screen";
        return false;
    }
    const Size& cs = n->getContentSize();
    // The middle is taken in the node's own space, (50, 20) for a 100 by 40 node, then converted
    // to world space. The touch is sent to that point, not to the node itself.
    tap(n->convertToWorldSpace(Vec2(cs.width / 2, cs.height / 2)));
    return true;
}

void ShellScriptHost::pressKey(int keyCode) {
    KeyCode k = static_cast<KeyCode>(keyCode);
    m_runner.input().key(k, true);
    m_runner.input().key(k, false);
}

void ShellScriptHost::shake() { m_runner.input().shakeGesture(); }

bool ShellScriptHost::typeText(const std::string& utf8, std::string& error) {
    const DialogModel& m = m_runner.dialogs().model();
    // Checked first so that the step fails with a reason when there is no entry to receive the
    // text.
    if (!m.isOpen() || m.kind() != DialogModel::Kind::TextEntry) {
        error = "no text entry is open to type into";
        return false;
    }
    m_runner.input().textInput(utf8);
    return true;
}

bool ShellScriptHost::screenshot(const std::string& path, std::string&) {
    m_pendingShot = path;
    m_renderer.requestCapture();
    return true;
}

bool ShellScriptHost::afterFrame(Image* img, std::string& error) {
    // A capture made for the screenshot key alone ends here, as no script path is waiting.
    if (m_pendingShot.empty()) return true;
    std::string path;
    // Empties the pending path before anything can fail, so one request is reported or written
    // once and not again after the next frame.
    path.swap(m_pendingShot);
    if (!img) {
        error = "this renderer keeps no pixels for a screenshot";
        return false;
    }
    if (!img->savePng(path)) {
        error = "cannot write screenshot " + path;
        return false;
    }
    return true;
}

void ShellScriptHost::goBackground() { m_runner.lifecycle().setBackground(true); }
void ShellScriptHost::goForeground() { m_runner.lifecycle().setBackground(false); }

}  // namespace qv
