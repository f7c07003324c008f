// How long the demo host's event loop lives: until the last screen of the station is closed or
// hidden, whatever message boxes open and close meanwhile, on widgets offscreen.
#include "HostLifetime.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The exit code of the application's loop when a step did not end it in time.
constexpr int kStillRunning = 2;

// Runs the application's event loop with the watch, after Steps, each 60 ms after the last; the
// loop's exit code and how many steps had run when it ended.
std::pair<int, int> runLoop(const std::vector<std::function<void()>>& steps) {
    int ran = 0;
    QObject run; // the steps' timers end with the run
    QTimer::singleShot(60 * int(steps.size() + 3), &run, [] { QCoreApplication::exit(kStillRunning); });
    for (std::size_t i = 0; i < steps.size(); ++i)
        QTimer::singleShot(60 * int(i + 1), &run, [&, i] {
            ++ran;
            steps[i]();
        });
    const host::LastScreenWatch watch;
    const int code = QApplication::exec();
    return {code, ran};
}

TEST(LastScreenWatch, TheLoopEndsWhenTheLastScreenCloses) {
    // The library's screens hang off a hidden application window, as in the ERP.
    QWidget applicationWindow;
    struct Case {
        const char* name;
        std::function<std::vector<std::function<void()>>(QWidget& list, QDialog& box, QWidget& panel)> steps;
        int endsAfter; // steps run when the loop ended; 0: it did not end
    };
    const Case cases[] = {
        {"a message box closes over the list, then the list is hidden by Sair",
         [](QWidget& list, QDialog& box, QWidget&) {
             return std::vector<std::function<void()>>{[&] { box.show(); }, [&] { box.close(); },
                                                       [&] { list.hide(); }};
         },
         3},
        {"the list's close button",
         [](QWidget& list, QDialog&, QWidget&) {
             return std::vector<std::function<void()>>{[&] { list.close(); }};
         },
         1},
        {"a second screen stays up",
         [](QWidget& list, QDialog& box, QWidget&) {
             return std::vector<std::function<void()>>{[&] { box.show(); }, [&] { list.hide(); }};
         },
         0},
        {"only the host's device panel is left",
         [](QWidget& list, QDialog&, QWidget& panel) {
             return std::vector<std::function<void()>>{[&] { panel.show(); }, [&] { list.hide(); }};
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = std::make_unique<QWidget>(&applicationWindow, Qt::Window);
        auto box = std::make_unique<QDialog>(list.get());
        auto panel = std::make_unique<QWidget>(nullptr, Qt::Window);
        panel->setProperty(host::HostToolProperty, true);
        list->show();
        const auto [code, ran] = runLoop(c.steps(*list, *box, *panel));
        if (c.endsAfter == 0) {
            EXPECT_EQ(code, kStillRunning);
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(ran, c.endsAfter);
        }
        EXPECT_TRUE(applicationWindow.isHidden());
    }
}

// A loop that starts with no screen shown ends at once.
TEST(LastScreenWatch, NoScreenShownEndsTheLoopAtOnce) {
    const auto [code, ran] = runLoop({[] {}});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ran, 0);
}

} // namespace
