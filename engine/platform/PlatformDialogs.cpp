/*
 * Forwards dialog requests to the installed presenter, and reports false when there is none.
 */
#include "PlatformDialogs.h"

namespace qv {

namespace {
// Not owned, so the presenter must be removed with setPresenter(nullptr) before it is destroyed.
PlatformDialogPresenter* g_presenter = nullptr;
}

void PlatformDialogs::setPresenter(PlatformDialogPresenter* presenter) { g_presenter = presenter; }
PlatformDialogPresenter* PlatformDialogs::presenter() { return g_presenter; }

bool PlatformDialogs::showMessageBox(const std::string& title, const std::string& message,
                                     std::function<void(int)> onResult) {
    // onResult is dropped uncalled here, so the caller must act on the false itself.
    if (!g_presenter) return false;
    g_presenter->showMessageBox(title, message, std::move(onResult));
    return true;
}

bool PlatformDialogs::showTextEntry(const std::string& title, const std::string& text,
                                    std::function<void(int, const std::string&)> onResult, size_t maxChars) {
    if (!g_presenter) return false;
    // 0 means no limit from the caller, so the plain entry is used.
    if (maxChars == 0) g_presenter->showTextEntry(title, text, std::move(onResult));
    else g_presenter->showLimitedTextEntry(title, text, maxChars, std::move(onResult));
    return true;
}

}  // namespace qv
