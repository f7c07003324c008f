#pragma once

#include "platform/base/DateTime.h"
#include "platform/report/banded/BandedPage.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <functional>

namespace platform::banded {

// The rows a report prints: its detail band runs once per row, from the first.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // Goes to the first row; false when there is none.
    virtual bool First() = 0;
    // Goes to the next row; false past the last.
    virtual bool Next() = 0;
    // The display text of a field of the current row.
    virtual QString DisplayText(const QString& fieldName) const = 0;
};

// What a printable knows while it is placed on a page.
struct PlaceContext {
    int pageNumber = 1;
    double bandWidth = 0;
    QString reportTitle;
    TDateTime printed = 0;
    const ReportDataSource* data = nullptr;
};

enum class ItemAlignment { Left, Right, Center };

// Anything placed on a band. Positions are units from the band's top-left corner.
class Printable {
public:
    explicit Printable(QString name) : name_(std::move(name)) {}
    virtual ~Printable() = default;
    Printable(const Printable&) = delete;
    Printable& operator=(const Printable&) = delete;

    const QString& Name() const { return name_; }
    double left = 0;
    double top = 0;
    double width = 65;
    double height = 17;
    bool enabled = true;
    // Placed at the band's edge (left, right or centred by the alignment) rather than at left.
    bool alignToBand = false;
    ItemAlignment alignment = ItemAlignment::Left;

    double Right() const { return left + width; }
    // The height the item needs on its band (more than its own for a stretching memo).
    virtual double NeededHeight(const PlaceContext& context) const;
    // Adds the item's drawings for a band placed at BandTop.
    virtual void Place(const PlaceContext& context, double bandLeft, double bandTop,
                       std::vector<PageOp>& ops) const = 0;

protected:
    QRectF area(const PlaceContext& context, double bandLeft, double bandTop) const;

private:
    QString name_;
};

// A printable that shows one text in its font.
class TextPrintable : public Printable {
public:
    using Printable::Printable;
    QFont font = QFont(QStringLiteral("Arial"), 8);
    QColor color = Qt::black;
    bool transparent = true;
    QColor background = Qt::white;
    bool wordWrap = false;

    virtual QString Text(const PlaceContext& context) const = 0;
    void Place(const PlaceContext& context, double bandLeft, double bandTop,
               std::vector<PageOp>& ops) const override;

protected:
    virtual int textFlags() const;
};

class Label : public TextPrintable {
public:
    using TextPrintable::TextPrintable;
    QString caption;
    QString Text(const PlaceContext&) const override { return caption; }
};

// The value of a field of the report's current row.
class DataText : public TextPrintable {
public:
    using TextPrintable::TextPrintable;
    QString fieldName;
    // May change the text before it prints.
    std::function<void(QString& text)> onPrint;
    QString Text(const PlaceContext& context) const override;
};

// Lines of text, wrapped at the item's width; with autoStretch the band grows to hold them.
class Memo : public TextPrintable {
public:
    explicit Memo(QString name) : TextPrintable(std::move(name)) { wordWrap = true; }
    QStringList lines;
    bool autoStretch = false;
    // Spreads the words of every wrapped line over the whole width (the last line of each
    // entry stays flush left).
    bool justified = false;
    QString Text(const PlaceContext&) const override { return lines.join(u'\n'); }
    double NeededHeight(const PlaceContext& context) const override;
    void Place(const PlaceContext& context, double bandLeft, double bandTop,
               std::vector<PageOp>& ops) const override;

protected:
    int textFlags() const override;
};

// Data of the print run: page number, date and time of printing, report title.
class SysData : public TextPrintable {
public:
    enum class Kind { PageNumber, DateTime, Date, Time, ReportTitle };
    using TextPrintable::TextPrintable;
    Kind kind = Kind::PageNumber;
    QString prefix; // text printed before the data
    QString Text(const PlaceContext& context) const override;
};

class Image : public Printable {
public:
    using Printable::Printable;
    QImage picture;
    bool stretch = false; // fill the item; otherwise drawn at its own size from the top-left
    // Free for the report's code (the logo is loaded once and marks it here).
    int tag = 0;
    void Place(const PlaceContext& context, double bandLeft, double bandTop,
               std::vector<PageOp>& ops) const override;
};

// A line across the item's middle, a vertical line or a frame.
class Shape : public Printable {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };
    using Printable::Printable;
    Kind kind = Kind::HorizontalLine;
    double penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor color = Qt::black;
    void Place(const PlaceContext& context, double bandLeft, double bandTop,
               std::vector<PageOp>& ops) const override;
};

} // namespace platform::banded
