#pragma once
// The platform's native dialogs as the game reaches them on the desktop.
//
// On a phone the game calls static methods of platform-side dialog classes
// and the platform calls a native entry point back when the dialog closes.
// On the desktop the engine draws the dialogs itself; whoever draws them
// (the app shell) installs a presenter here at start-up. Without a presenter
// (unit tests, a build with no screen) a request shows nothing and reports
// false, which the caller treats like "the platform class is missing".
//
// Result handlers may be called from any thread; callers hand the result on
// to the main-thread queue, exactly as the phone's native entry points do.

#include <cstddef>
#include <functional>
#include <string>

namespace qv {

struct PlatformDialogPresenter {
    virtual ~PlatformDialogPresenter() = default;
    // A message box with an affirmative and a negative button. onResult gets
    // 0 for the affirmative button, 1 for the negative one (or Escape).
    virtual void showMessageBox(const std::string& title, const std::string& message,
                                std::function<void(int result)> onResult) = 0;
    // A one-line text entry prefilled with text, which is selected so that
    // typing replaces it. onResult gets 0 and the new text when accepted, 1
    // and the old text when cancelled.
    virtual void showTextEntry(const std::string& title, const std::string& text,
                               std::function<void(int result, const std::string& text)> onResult) = 0;
    // The same entry taking at most maxChars characters while typing (0: the
    // entry's own limit). A presenter that cannot limit the typing shows the
    // plain entry, and the caller checks what comes back.
    virtual void showLimitedTextEntry(const std::string& title, const std::string& text, size_t maxChars,
                                      std::function<void(int result, const std::string& text)> onResult) {
        (void)maxChars;
        showTextEntry(title, text, std::move(onResult));
    }
};

class PlatformDialogs {
public:
    // Not owned; pass nullptr to remove. Frame thread only.
    static void setPresenter(PlatformDialogPresenter* presenter);
    static PlatformDialogPresenter* presenter();

    // False when no presenter is installed (nothing is shown).
    static bool showMessageBox(const std::string& title, const std::string& message,
                               std::function<void(int)> onResult);
    static bool showTextEntry(const std::string& title, const std::string& text,
                              std::function<void(int, const std::string&)> onResult, size_t maxChars = 0);
};

}  // namespace qv
