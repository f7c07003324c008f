/*
 * Converts the items of a report band into the drawing operations of a page. Place computes an
 * item's rectangle from the band's position and appends one or more PageOps, whose order decides
 * what lies on top. Text items share one Place and differ in the Text and textFlags they override;
 * a stretching memo also measures its wrapped text. All measures are report units of 1/96 inch,
 * and nothing is painted here.
 */
#include "platform/report/banded/BandedItems.h"

#include "platform/base/Format.h"

#include <QFontMetricsF>

namespace platform::banded {

namespace {

// Text is measured as it appears at 96 dots per inch, the report's unit.
double textHeight(const QFont& font, double width, int flags, const QString& text) {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 3780 dots per metre are about 96 per inch (3780 * 0.0254 = 96.01), so heights come out
        // in report units whatever the screen's resolution.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    const QFontMetricsF metrics(font, &device);
    // The width makes the text wrap, while the huge height leaves room for any number of lines.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
}

} // namespace

// Counted from the band's top edge, not from the item's, so the results of different items can be
// compared directly.
double Printable::NeededHeight(const PlaceContext&) const {
    return top + height;
}

// With alignToBand the item's left is ignored: an item 100 wide centred in a band of 700 starts at
// 300. The vertical position comes from top in either case.
QRectF Printable::area(const PlaceContext& context, double bandLeft, double bandTop) const {
    double x = left;
    if (alignToBand) {
        switch (alignment) {
        case ItemAlignment::Left:
            x = 0;
            break;
        case ItemAlignment::Right:
            x = context.bandWidth - width;
            break;
        case ItemAlignment::Center:
            x = (context.bandWidth - width) / 2;
            break;
        }
    }
    return {bandLeft + x, bandTop + top, width, height};
}

int TextPrintable::textFlags() const {
    int flags = Qt::AlignTop;
    switch (alignment) {
    case ItemAlignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case ItemAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    case ItemAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void TextPrintable::Place(const PlaceContext& context, double bandLeft, double bandTop,
                          std::vector<PageOp>& ops) const {
    const QRectF rect = area(context, bandLeft, bandTop);
    // The background goes in before the text, since operations are painted in order and it would
    // otherwise cover the text.
    if (!transparent) {
        PageOp fill;
        fill.kind = PageOp::Kind::Fill;
        fill.rect = rect;
        fill.color = background;
        ops.push_back(fill);
    }
    PageOp text;
    text.rect = rect;
    text.text = Text(context);
    text.font = font;
    text.color = color;
    text.flags = textFlags();
    ops.push_back(text);
}

// Without a data source the text is empty, but onPrint still runs and can supply one. It runs on
// each call, so the handler should give the same result when repeated.
QString DataText::Text(const PlaceContext& context) const {
    QString text = context.data ? context.data->DisplayText(fieldName) : QString();
    if (onPrint)
        onPrint(text);
    return text;
}

int Memo::textFlags() const {
    const int flags = TextPrintable::textFlags();
    // The horizontal alignment bits are cleared first, because justification replaces left, right
    // or centre rather than adding to them.
    return justified ? (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignJustify : flags;
}

double Memo::NeededHeight(const PlaceContext& context) const {
    if (!autoStretch)
        return Printable::NeededHeight(context);
    // A memo only grows: text shorter than the item keeps the item's own height.
    return top + qMax(height, textHeight(font, width, textFlags(), Text(context)));
}

void Memo::Place(const PlaceContext& context, double bandLeft, double bandTop,
                 std::vector<PageOp>& ops) const {
    // Marks where this item's operations begin, so that only its background and text are stretched
    // and not those of items placed earlier.
    const size_t first = ops.size();
    TextPrintable::Place(context, bandLeft, bandTop, ops);
    // NeededHeight counts from the band's top, so top is taken off again to get the height of the
    // rectangle itself.
    const double stretched = NeededHeight(context) - top;
    for (size_t i = first; i < ops.size(); ++i)
        ops[i].rect.setHeight(stretched);
}

QString SysData::Text(const PlaceContext& context) const {
    switch (kind) {
    case Kind::PageNumber:
        return prefix + QString::number(context.pageNumber);
    case Kind::DateTime:
        return prefix + DateToStr(context.printed) + u' ' + TimeToStr(context.printed);
    case Kind::Date:
        return prefix + DateToStr(context.printed);
    case Kind::Time:
        return prefix + TimeToStr(context.printed);
    case Kind::ReportTitle:
        return prefix + context.reportTitle;
    }
    return prefix;
}

void Image::Place(const PlaceContext& context, double bandLeft, double bandTop,
                  std::vector<PageOp>& ops) const {
    if (picture.isNull())
        return;
    QRectF rect = area(context, bandLeft, bandTop);
    if (!stretch) {
        // The picture's resolution gives its natural size: 600 pixels at 300 dpi become 600 * 96 /
        // 300 = 192 units. A picture without a resolution counts one pixel as one unit. Width and
        // height are then capped at the item's box.
        const double dpi = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : kUnitsPerInch;
        const double scale = kUnitsPerInch / dpi;
        rect.setSize(QSizeF(qMin(rect.width(), picture.width() * scale),
                            qMin(rect.height(), picture.height() * scale)));
    }
    PageOp op;
    op.kind = PageOp::Kind::Image;
    op.rect = rect;
    op.image = picture;
    ops.push_back(op);
}

void Shape::Place(const PlaceContext& context, double bandLeft, double bandTop,
                  std::vector<PageOp>& ops) const {
    const QRectF rect = area(context, bandLeft, bandTop);
    PageOp op;
    op.kind = PageOp::Kind::Line;
    op.color = color;
    op.penWidth = penWidth;
    op.penStyle = penStyle;
    switch (kind) {
    // A line travels as a rectangle without height or width whose top-left and bottom-right
    // corners are its end points; the page renderer draws between those corners.
    case Kind::HorizontalLine:
        op.rect = QRectF(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
        break;
    case Kind::VerticalLine:
        op.rect = QRectF(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
        break;
    case Kind::Rectangle:
        op.kind = PageOp::Kind::Frame;
        op.rect = rect;
        break;
    }
    ops.push_back(op);
}

} // namespace platform::banded
