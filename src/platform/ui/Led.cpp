#include "platform/ui/Led.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace platform {

TLed::TLed(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setFixedSize(18, 18);
    Look(false);
}

void TLed::SetValue(bool on) {
    on_ = on;
    // The look is a style sheet, costly to apply: it follows once, before the next paint.
    if (on_ == looks_ || queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &TLed::Follow, Qt::QueuedConnection);
}

void TLed::Follow() {
    queued_ = false;
    if (on_ != looks_)
        Look(on_);
}

void TLed::Look(bool on) {
    looks_ = on;
    setStyleSheet(on ? QStringLiteral("border-radius: 9px; background: #20d020; border: 1px solid #106010;")
                     : QStringLiteral("border-radius: 9px; background: #304030; border: 1px solid #101810;"));
}

void TLed::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (window_ != window()) {
        if (window_)
            window_->removeEventFilter(this);
        window_ = window();
        window_->installEventFilter(this);
    }
}

bool TLed::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::UpdateRequest)
        Follow();
    return QLabel::eventFilter(watched, event);
}

void TLed::paintEvent(QPaintEvent* event) {
    // Painted before its window's repaint (a grab, say): the background already drawn is the
    // old look's; the new one is drawn over it.
    if (on_ != looks_) {
        Follow();
        QStyleOption opcao;
        opcao.initFrom(this);
        QPainter pintor(this);
        style()->drawPrimitive(QStyle::PE_Widget, &opcao, &pintor, this);
    }
    QLabel::paintEvent(event);
}

} // namespace platform
