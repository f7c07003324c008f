#pragma once

#include "Z41907_QX55210/platform/base/Export.h"

#include <QLineEdit>
#include <functional>

namespace platform {

// The numeric edit of every number typed or shown on the screens. Keys are filtered so that
// only a well-formed number can be typed; the value keeps Decimals places; without the focus
// it shows the value with thousands separators; with a range set (MinValue or MaxValue not 0)
// the focus cannot leave while the value is outside it.
class Z41907_QX55210_EXPORT TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(TNumEdit* sender)>;

    explicit TNumEdit(QWidget* parent = nullptr, const QString& name = {});

    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool on);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }
    double MinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }

    // The number in the text: digits and the first decimal separator, other characters
    // skipped, negative when the text begins with "-".
    double Value() const;
    void SetValue(double value);

    // Called when the focus would leave with a value out of range (a beep without one).
    NotifyEvent OnOutOfRange;
    // Called when the focus leaves with a value in range.
    NotifyEvent OnExit;

    // The text as the control shows it: the raw text while focused, else the value with its
    // decimals and, with ShowSeparator, thousands separators.
    QString DisplayText() const;
    // True when the value satisfies the range (always without one).
    bool InRange() const;

    // Parses a text by the control's rule.
    static double ParseValue(const QString& text);

protected:
    // The refusal sound; tests count it.
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString fixedText(double value) const;
    bool allSelected() const;
    // Each returns true when the key was handled (typed, moved or refused).
    bool toggleSign();
    bool typeSeparator(QChar separator);
    bool typeDecimalDigit(QChar digit);

    // The edit taking the focus back after a failed range check, while it does so (UI thread).
    static inline TNumEdit* reclaiming_ = nullptr;

    Qt::Alignment alignment_ = Qt::AlignRight;
    int decimals_ = 2;
    bool showSeparator_ = true;
    double maxValue_ = 0;
    double minValue_ = 0;
};

} // namespace platform
