#include "ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace host {

namespace {

void Place(QWidget& window, int rightMargin, int bottomRoom) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    window.move(screen.right() - frame.width() - rightMargin + 1,
                screen.bottom() - frame.height() - bottomRoom + 1);
}

// Places its window again once the window manager has framed it (its frame is then larger than
// the window), then goes.
class PlaceWhenFramed : public QObject {
public:
    PlaceWhenFramed(QWidget& window, int rightMargin, int bottomRoom)
        : QObject(&window), window_(window), rightMargin_(rightMargin), bottomRoom_(bottomRoom) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool mayHaveFramed =
            event->type() == QEvent::Move || event->type() == QEvent::Expose || event->type() == QEvent::Show;
        if (watched == &window_ && mayHaveFramed && window_.frameGeometry() != window_.geometry()) {
            window_.removeEventFilter(this);
            Place(window_, rightMargin_, bottomRoom_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    int rightMargin_;
    int bottomRoom_;
};

} // namespace

void ShowAtBottomRight(QWidget& window, int rightMargin, int bottomRoom) {
    new PlaceWhenFramed(window, rightMargin, bottomRoom);
    window.show();
    // Placed once shown: a window not shown yet may not know its own size.
    Place(window, rightMargin, bottomRoom);
    window.raise();
}

} // namespace host
