/*
 * Paints the recorded operations of a prepared page on any QPainter. RenderPage walks them in
 * order, so later ones cover earlier ones, and scales each rectangle from report units to device
 * pixels. The painter's state is saved before and restored after, so callers get back their own
 * pen, brush and font.
 */
#include "platform/report/banded/BandedPage.h"

#include <QPainter>

namespace platform::banded {

namespace {

QRectF mapped(const QRectF& rect, double scale) {
    return {rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale};
}

void drawText(const PageOp& op, QPainter& painter, double scale, double zoom) {
    QFont font = op.font;
    // Only the zoom is applied: the device's resolution already turns points into pixels, so using
    // scale here would count the resolution twice.
    font.setPointSizeF(op.font.pointSizeF() * zoom);
    painter.setFont(font);
    painter.setPen(op.color);
    painter.drawText(mapped(op.rect, scale), op.flags, op.text);
}

void drawLine(const PageOp& op, QPainter& painter, double scale) {
    // A pen is at least one device pixel wide, so thin lines stay visible at small scales: 0.5
    // units at scale 1 is drawn as 1.
    painter.setPen(QPen(op.color, qMax(1.0, op.penWidth * scale), op.penStyle));
    const QRectF r = mapped(op.rect, scale);
    painter.drawLine(r.topLeft(), r.bottomRight());
}

void drawFrame(const PageOp& op, QPainter& painter, double scale) {
    painter.setPen(QPen(op.color, qMax(1.0, op.penWidth * scale), op.penStyle));
    // Without this, a brush left on the caller's painter would fill the frame and hide what lies
    // beneath it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mapped(op.rect, scale));
}

} // namespace

void RenderPage(const PreparedPage& page, QPainter& painter, double devicePixelsPerUnit, double zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PageOp& op : page.ops) {
        switch (op.kind) {
        case PageOp::Kind::Text:
            drawText(op, painter, devicePixelsPerUnit, zoom);
            break;
        case PageOp::Kind::Line:
            drawLine(op, painter, devicePixelsPerUnit);
            break;
        case PageOp::Kind::Frame:
            drawFrame(op, painter, devicePixelsPerUnit);
            break;
        case PageOp::Kind::Fill:
            painter.fillRect(mapped(op.rect, devicePixelsPerUnit), op.color);
            break;
        case PageOp::Kind::Image:
            painter.drawImage(mapped(op.rect, devicePixelsPerUnit), op.image);
            break;
        }
    }
    painter.restore();
}

} // namespace platform::banded
