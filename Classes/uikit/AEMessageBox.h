#pragma once
// The platform's message dialog. One callback is pending for the whole
// process: each Show replaces the one before, and the dialog's answer (the
// pressed button's result code, passed on unchanged) goes to whichever is
// pending when it arrives, on the frame thread during the next frame.
// When the platform cannot show the dialog, nothing is shown and the
// callback stays pending. Show runs on the frame thread only.

#include <functional>
#include <string>

class AEMessageBox {
public:
    using Callback = std::function<void(int result)>;

    static void Show(const std::string& title, const std::string& message, Callback callback);

    // Queues a call of the pending callback with `result` for the frame
    // thread; any thread may call it (the platform's entry point does).
    static void PostResult(int result);
    // Frame thread: calls the pending callback, if any.
    static void DeliverResult(int result);
};
