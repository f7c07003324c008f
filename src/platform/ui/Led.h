#pragma once

#include <QLabel>
#include <QPointer>

namespace platform {

// A round lamp: green while on, dark while off; its hint says what it shows.
//
// Value answers the state last set at once. The look follows before the lamp is next painted
// (its window's next repaint, or any paint of the lamp itself): a lamp switched on and off again
// before the screen is painted keeps its look and costs nothing.
class TLed : public QLabel {
    Q_OBJECT
public:
    explicit TLed(QWidget* parent, const QString& name);
    bool Value() const { return on_; }
    void SetValue(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the lamp the look of its state, when it has not got it yet.
    void Follow();
    void Look(bool on);

    bool on_ = false;
    bool looks_ = false; // the state whose look the lamp has
    bool queued_ = false;
    QPointer<QWidget> window_;
};

} // namespace platform
