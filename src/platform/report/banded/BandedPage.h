#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace platform::banded {

// Report coordinates are units of 1/96 inch from the page's top-left corner.
inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double MillimetresToUnits(double mm) {
    return mm * kUnitsPerInch / 25.4;
}

// One drawing on a prepared page.
struct PageOp {
    enum class Kind { Text, Line, Frame, Fill, Image };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font; // the point size as printed
    QColor color = Qt::black;
    int flags = 0; // Qt alignment and word-wrap flags of a text
    QImage image;
    double penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine; // of a line or frame
};

// A page made by the report, ready to be drawn on any device.
struct PreparedPage {
    QSizeF size; // in units
    std::vector<PageOp> ops;
};

// Draws a page. DevicePixelsPerUnit maps units to the device (its resolution / 96, times
// the zoom); Zoom scales the fonts (1 on printers and PDF files).
void RenderPage(const PreparedPage& page, QPainter& painter, double devicePixelsPerUnit, double zoom);

} // namespace platform::banded
