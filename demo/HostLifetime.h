#pragma once

#include <QObject>

class QEvent;

namespace host {

// The property that marks a window of the host's own (a device panel) rather than a screen of
// the station: the host does not stay up for it alone.
inline constexpr const char* HostToolProperty = "plantHostTool";

// While it lives, the application's event loop ends as soon as no screen of the station is
// shown any more: when the last one is closed or hidden (the receiving list's "Sair" only hides
// it), and at once when none is shown when the loop starts. Message boxes that close do not end
// it while a screen is still up, even when the screens hang off a hidden window.
class LastScreenWatch : public QObject {
public:
    LastScreenWatch();
    ~LastScreenWatch() override;
    LastScreenWatch(const LastScreenWatch&) = delete;
    LastScreenWatch& operator=(const LastScreenWatch&) = delete;

    // True when a screen of the station is shown.
    static bool ScreenShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    bool pending_ = false;
};

// Drops the offscreen platform's notes that it cannot size or raise windows ("This plugin does
// not support ..."), which say nothing about the run; every other message goes on as before.
void DropOffscreenPlatformNotes();

} // namespace host
