#pragma once

#include <QLabel>

namespace platform {

// A round lamp: green while on, dark while off; its hint says what it shows.
class TLed : public QLabel {
    Q_OBJECT
public:
    explicit TLed(QWidget* parent, const QString& name);
    bool Value() const { return on_; }
    void SetValue(bool on);

private:
    void Paint(bool on);
    bool on_ = false;
};

} // namespace platform
