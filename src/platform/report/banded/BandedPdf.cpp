/*
 * Writes prepared pages as a PDF that names the standard Helvetica faces instead of embedding
 * fonts. RenderPage paints each page on a PdfDevice, whose PdfContentEngine translates the
 * painter's calls into PDF operators and collects the faces and pictures used. StandardFontPdf
 * then assembles fonts, images, page contents and page tree through PdfObjects. Whatever the
 * engine cannot express sets its unsupported flag, and the function returns nothing rather than an
 * incomplete document. Content is kept in dots of 1/600 inch with y downwards; a matrix at the
 * start of each page converts it to PDF points.
 */
#include "platform/report/banded/BandedPdf.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace platform::banded {

namespace {

constexpr double kDotsPerInch = 600;
// One dot is 0.12 points.
constexpr double kPointsPerDot = 72.0 / kDotsPerInch;

// The characters of WinAnsiEncoding between 0x80 and 0x9F; the printable ASCII and Latin-1
// ranges are their own codes.
struct WinAnsiExtra {
    char16_t unicode;
    unsigned char code;
};
constexpr std::array<WinAnsiExtra, 27> kWinAnsiExtras = {{
    {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0192', 0x83}, {u'\u201E', 0x84}, {u'\u2026', 0x85},
    {u'\u2020', 0x86}, {u'\u2021', 0x87}, {u'\u02C6', 0x88}, {u'\u2030', 0x89}, {u'\u0160', 0x8A},
    {u'\u2039', 0x8B}, {u'\u0152', 0x8C}, {u'\u017D', 0x8E}, {u'\u2018', 0x91}, {u'\u2019', 0x92},
    {u'\u201C', 0x93}, {u'\u201D', 0x94}, {u'\u2022', 0x95}, {u'\u2013', 0x96}, {u'\u2014', 0x97},
    {u'\u02DC', 0x98}, {u'\u2122', 0x99}, {u'\u0161', 0x9A}, {u'\u203A', 0x9B}, {u'\u0153', 0x9C},
    {u'\u017E', 0x9E}, {u'\u0178', 0x9F},
}};

// A letter such as ç (0xE7) is its own code, the euro sign is found in the table as 0x80, and a
// tab, a line break or half of a surrogate pair has no code.
std::optional<unsigned char> winAnsi(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (const WinAnsiExtra& extra : kWinAnsiExtras)
        if (extra.unicode == u)
            return extra.code;
    return std::nullopt;
}

// A PDF literal string of the text in WinAnsiEncoding; nothing when a character has no code.
std::optional<QByteArray> pdfString(const QString& text) {
    QByteArray out = "(";
    for (const QChar c : text) {
        const auto code = winAnsi(c);
        if (!code)
            return std::nullopt;
        // Parentheses delimit the string and the backslash escapes, so each of them needs a
        // backslash: a(b is written as (a\(b).
        if (*code == '(' || *code == ')' || *code == '\\')
            out += '\\';
        out += static_cast<char>(*code);
    }
    return out + ')';
}

// PDF numbers have no exponent form, hence the fixed notation with three decimals. 12.500 becomes
// 12.5 and 100.000 becomes 100: the loop stops at the point, so zeros of the whole part survive. A
// tiny negative value ends as -0 and is written as 0.
QByteArray num(double value) {
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// The four standard faces, by bold and italic (index = bold * 2 + italic).
constexpr std::array<const char*, 4> kStandardFaces = {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
                                                       "Helvetica-BoldOblique"};
constexpr int kFaceResourceBase = 1; // resources /F1 .. /F4

// Arial and Liberation Sans share Helvetica's character widths, so text laid out with them keeps
// its line breaks and positions. Underlined, overlined and struck-out fonts are refused because
// drawTextItem writes characters only and no decoration lines.
bool metricCompatible(const QFont& font) {
    static const QStringList families = {QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                                         QStringLiteral("Liberation Sans")};
    return families.contains(font.family(), Qt::CaseInsensitive) && !font.underline() && !font.strikeOut() &&
           !font.overline();
}

class PdfDevice;

// Turns what QPainter draws into PDF content, in device dots with the y axis downwards.
class PdfContentEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass transforms, clips and brushes on instead of
    // emulating them, so this class must apply or refuse each of them itself.
    PdfContentEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override {
        // Only the content is reset for a new page. Pictures, used faces and the unsupported flag
        // last for the whole document, because all pages share one set of resources.
        content.clear();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Copies just the parts marked as changed; the rest keeps its value from earlier calls. Opaque
    // text backgrounds, partial opacity, other composition modes and rotated or sheared transforms
    // have no translation here and raise the flag.
    void updateState(const QPaintEngineState& state) override {
        const auto dirty = state.state();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if ((dirty & DirtyBackgroundMode) && state.backgroundMode() == Qt::OpaqueMode)
            unsupported = true;
        if ((dirty & DirtyOpacity) && state.opacity() < 1)
            unsupported = true;
        if ((dirty & DirtyCompositionMode) && state.compositionMode() != QPainter::CompositionMode_SourceOver)
            unsupported = true;
        if (transform_.type() > QTransform::TxScale)
            unsupported = true;
    }

    void drawRects(const QRectF* rects, int count) override {
        QByteArray path;
        for (int i = 0; i < count; ++i) {
            const QRectF r = transform_.mapRect(rects[i]);
            path += num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height()) + " re\n";
        }
        // A rectangle may be filled as well as outlined, while drawLines passes false so that the
        // current brush has no effect on lines.
        paint(path, true);
    }

    void drawLines(const QLineF* lines, int count) override {
        QByteArray path;
        for (int i = 0; i < count; ++i) {
            const QLineF line = transform_.map(lines[i]);
            path += num(line.x1()) + ' ' + num(line.y1()) + " m " + num(line.x2()) + ' ' + num(line.y2()) +
                    " l\n";
        }
        paint(path, false);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open and is not filled; the other modes are closed so that the outline
        // includes the last edge.
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        paint(pathOps(transform_.map(path)), mode != PolylineMode, path.fillRule() == Qt::OddEvenFill);
    }

    void drawPath(const QPainterPath& path) override {
        paint(pathOps(transform_.map(path)), true, path.fillRule() == Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        // copy() makes a new image with its own cache key, so only pictures drawn whole are
        // recognised when they are drawn again.
        const QImage part = source == QRectF(image.rect()) ? image : image.copy(source.toAlignedRect());
        int& index = imageIndex[part.cacheKey()];
        // The hash creates a missing entry as 0, which therefore means not stored yet. Real
        // numbers start at 1 and serve as the names /Im1, /Im2 and so on.
        if (index == 0) {
            images.push_back(part);
            index = static_cast<int>(images.size());
        }
        const QRectF r = transform_.mapRect(rect);
        // PDF draws an image into a unit square with y upwards, so the height is negated and the
        // origin put at the bottom edge. A rectangle at 100, 200 of size 300 by 50 gives the
        // matrix 300 0 0 -50 100 250.
        content += "q\n" + clipOps() + num(r.width()) + " 0 0 " + num(-r.height()) + ' ' + num(r.x()) + ' ' +
                   num(r.bottom()) + " cm /Im" + QByteArray::number(index) + " Do\nQ\n";
    }

    void drawTextItem(const QPointF& point, const QTextItem& item) override {
        const QFont font = item.font();
        const auto text = pdfString(item.text());
        // Text may only be moved, not scaled, because the font size written below does not take
        // the transform into account. Render flags stand for decorations or right-to-left text,
        // which are not written either.
        if (!text || !metricCompatible(font) || item.renderFlags() != QTextItem::RenderFlags() ||
            transform_.type() > QTransform::TxTranslate) {
            unsupported = true;
            return;
        }
        // Sizes are in dots like all coordinates: a font of 8 points is 8 * 600 / 72 = 66.67. A
        // font set in points reports a pixel size of -1, hence the test.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDotsPerInch / 72.0;
        // Matches the order of kStandardFaces: bold italic gives 2 + 1 = 3, which is the resource
        // /F4.
        const int face = (font.weight() >= QFont::DemiBold ? 2 : 0) + (font.italic() ? 1 : 0);
        const QPointF at = transform_.map(point);
        // Justified lines are wider than their words: the difference goes into the spaces.
        const qsizetype spaces = item.text().count(u' ');
        double wordSpacing = 0;
        if (spaces > 0) {
            // The font has to be measured on this device, as item.width() is in its dots too. A
            // width of 1000 against a natural 940 with 3 spaces adds 20 to each space.
            const double natural = QFontMetricsF(font, device).horizontalAdvance(item.text());
            wordSpacing = (item.width() - natural) / static_cast<double>(spaces);
            // Differences this small are rounding noise and not justification, so no spacing
            // operator is written for them.
            if (std::abs(wordSpacing) < 0.01)
                wordSpacing = 0;
        }
        content += "q\n" + clipOps() + fillColor(pen_.color()) + "BT /F" +
                   QByteArray::number(kFaceResourceBase + face) + ' ' + num(size) + " Tf ";
        if (wordSpacing != 0)
            content += num(wordSpacing) + " Tw ";
        // The page's matrix turns the y axis over, so the text matrix turns it back; without the
        // -1 the letters would stand upside down.
        content += "1 0 0 -1 " + num(at.x()) + ' ' + num(at.y()) + " Tm " + *text + " Tj ET\nQ\n";
        facesUsed[static_cast<size_t>(face)] = true;
    }

    // Set by the PdfDevice that contains this engine, and used only to measure fonts at its
    // resolution.
    QPaintDevice* device = nullptr;
    // The operators of the page being painted; they must be copied out before the next page
    // begins.
    QByteArray content;
    // Once set it stays set, so a single drawing that cannot be expressed rules out the whole
    // document.
    bool unsupported = false;
    // The picture at position i is the resource named /Im followed by i + 1.
    std::vector<QImage> images;
    // From an image's cache key to its number in images, counted from 1.
    QHash<qint64, int> imageIndex;
    std::array<bool, 4> facesUsed{};

private:
    static QByteArray pathOps(const QPainterPath& path) {
        QByteArray ops;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                ops += num(e.x) + ' ' + num(e.y) + " m\n";
            } else if (e.isLineTo()) {
                ops += num(e.x) + ' ' + num(e.y) + " l\n";
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                ops += num(e.x) + ' ' + num(e.y) + ' ' + num(c2.x) + ' ' + num(c2.y) + ' ' + num(end.x) +
                       ' ' + num(end.y) + " c\n";
                // Qt stores a curve as three consecutive elements, two control points and the end
                // point. The two already written are skipped here.
                i += 2;
            }
        }
        return ops;
    }

    // Must be written between q and Q: a PDF clip can only be narrowed, and restoring the saved
    // state is what removes it. The painter reports the clip in its logical coordinates, so it is
    // mapped to dots like the shapes.
    QByteArray clipOps() {
        if (!painter()->hasClipping())
            return {};
        const QPainterPath clip = transform_.map(painter()->clipPath());
        return pathOps(clip) + (clip.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n");
    }

    QByteArray fillColor(const QColor& color) {
        // Transparent colours would need an extra graphics state object, which is not produced, so
        // they raise the flag.
        if (color.alpha() != 255)
            unsupported = true;
        return num(color.redF()) + ' ' + num(color.greenF()) + ' ' + num(color.blueF()) + " rg ";
    }

    QByteArray strokeState() {
        const QColor color = pen_.color();
        if (color.alpha() != 255 || pen_.brush().style() != Qt::SolidPattern)
            unsupported = true;
        // A pen of width 0 means the thinnest line in Qt and becomes one dot. Other widths follow
        // the horizontal scale of the transform.
        const double width = pen_.widthF() > 0 ? pen_.widthF() * std::abs(transform_.m11()) : 1;
        QByteArray ops = num(color.redF()) + ' ' + num(color.greenF()) + ' ' + num(color.blueF()) + " RG " +
                         num(width) + " w ";
        ops += pen_.capStyle() == Qt::FlatCap ? "0 J " : pen_.capStyle() == Qt::RoundCap ? "1 J " : "2 J ";
        ops += pen_.joinStyle() == Qt::RoundJoin   ? "1 j "
               : pen_.joinStyle() == Qt::MiterJoin ? "0 j "
                                                   : "2 j ";
        if (pen_.style() != Qt::SolidLine) {
            ops += '[';
            // Qt gives dash lengths in multiples of the pen width and PDF wants them as lengths: a
            // dash of 4 with a pen of 6.25 dots is 25.
            for (const double dash : pen_.dashPattern())
                ops += num(std::max(dash * width, 0.0001)) + ' ';
            ops += "] " + num(pen_.dashOffset() * width) + " d";
        }
        return ops + '\n';
    }

    // Fills and/or strokes a path by the current brush and pen.
    void paint(const QByteArray& path, bool fillable, bool evenOdd = false) {
        const bool fill = fillable && brush_.style() != Qt::NoBrush;
        const bool stroke = pen_.style() != Qt::NoPen;
        if (!fill && !stroke)
            return;
        if (fill && brush_.style() != Qt::SolidPattern)
            unsupported = true;
        // Each shape is wrapped in its own q and Q, so its clip, colours and line settings do not
        // leak into the next one.
        QByteArray ops = "q\n" + clipOps();
        if (fill)
            ops += fillColor(brush_.color()) + '\n';
        if (stroke)
            ops += strokeState();
        // The path comes after the colours and line settings because PDF allows no state operators
        // between building a path and painting it.
        ops += path;
        // B fills and strokes, f only fills and S only strokes; the star selects the even-odd rule
        // instead of the winding rule.
        ops += fill && stroke ? (evenOdd ? "B*" : "B") : fill ? (evenOdd ? "f*" : "f") : "S";
        content += ops + "\nQ\n";
    }

    // The painter's state as last reported to updateState; the drawing methods read it from here.
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

// A page at 600 dots per inch that records what is drawn on it as PDF content.
class PdfDevice : public QPaintDevice {
public:
    // The engine keeps a pointer to this device, so the device has to stay in place while the
    // engine is used.
    explicit PdfDevice(QSizeF points) : points_(points) { engine_.device = this; }
    QPaintEngine* paintEngine() const override { return &engine_; }
    PdfContentEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            // A page 595 points wide measures 595 / 0.12 = 4958 dots after rounding.
            return qRound(points_.width() / kPointsPerDot);
        case PdmHeight:
            return qRound(points_.height() / kPointsPerDot);
        case PdmWidthMM:
            return qRound(points_.width() * 25.4 / 72);
        case PdmHeightMM:
            return qRound(points_.height() * 25.4 / 72);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // QPainter converts point sizes with this resolution, so it must agree with the factor
            // that StandardFontPdf passes to RenderPage.
            return static_cast<int>(kDotsPerInch);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    QSizeF points_;
    // Mutable because paintEngine() is const but has to return a pointer through which painting
    // changes the engine.
    mutable PdfContentEngine engine_;
};

QByteArray compressed(const QByteArray& data) {
    return qCompress(data).mid(4); // a zlib stream, without Qt's length prefix
}

// The objects of the file, numbered from 1 in the order they are added.
class PdfObjects {
public:
    // Hands out a number before the object's text is known, so that others can refer to it. The
    // body must be filled in with Set before File is called.
    int Reserve() {
        bodies_.emplace_back();
        return static_cast<int>(bodies_.size());
    }
    int Add(QByteArray body) {
        bodies_.push_back(std::move(body));
        return static_cast<int>(bodies_.size());
    }
    void Set(int number, QByteArray body) { bodies_[static_cast<size_t>(number - 1)] = std::move(body); }
    static QByteArray Stream(const QByteArray& dictionary, const QByteArray& data) {
        // The length counts only the data; the line breaks around it belong to the stream and
        // endstream keywords.
        return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
               "\nendstream";
    }
    static QByteArray Ref(int number) { return QByteArray::number(number) + " 0 R"; }

    QByteArray File(int catalog, int info) const {
        // The second line is a comment made of bytes above 127, the customary sign for transfer
        // tools that the file is binary.
        QByteArray file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<qsizetype> offsets;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            // The cross-reference table needs the byte position at which each object starts, so it
            // is noted before the object is appended.
            offsets.push_back(file.size());
            file +=
                QByteArray::number(static_cast<qsizetype>(i + 1)) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
        }
        const qsizetype xref = file.size();
        // The table has one entry more than there are objects, since entry 0 is the reserved head
        // of the free list. Each entry must be exactly 20 bytes, which is why there is a blank
        // before the line break and offsets are padded to 10 digits.
        file += "xref\n0 " + QByteArray::number(static_cast<qsizetype>(bodies_.size() + 1)) +
                "\n0000000000 65535 f \n";
        for (const qsizetype offset : offsets)
            file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        file += "trailer\n<< /Size " + QByteArray::number(static_cast<qsizetype>(bodies_.size() + 1)) +
                " /Root " + Ref(catalog) + " /Info " + Ref(info) + " >>\nstartxref\n" +
                QByteArray::number(xref) + "\n%%EOF\n";
        return file;
    }

private:
    std::vector<QByteArray> bodies_;
};

// A picture's samples as compressed streams: colour, and opacity when it has any.
struct ImageStreams {
    QByteArray colour;
    // Stays null for a picture without an alpha channel; imageObject tests this to decide on a
    // mask.
    QByteArray alpha;
};

ImageStreams imageStreams(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(rgb.width()) * rgb.height() * 3);
    // Rows are copied one by one because QImage pads them to multiples of 4 bytes: a row 5 pixels
    // wide holds 15 bytes of samples in 16, and PDF expects no such padding.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                      static_cast<qsizetype>(rgb.width()) * 3);
    ImageStreams streams{compressed(pixels), {}};
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        QByteArray mask;
        for (int y = 0; y < alpha.height(); ++y)
            mask.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        streams.alpha = compressed(mask);
    }
    return streams;
}

// Reports draw the same pictures (logos) into one file after another: their compressed samples
// are kept by the picture's cache key, which changes whenever the picture does.
ImageStreams cachedImageStreams(const QImage& image) {
    constexpr qsizetype kCachedImages = 32;
    static QMutex mutex;
    static QHash<qint64, ImageStreams> cache;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = cache.constFind(image.cacheKey()); found != cache.constEnd())
            return *found;
    }
    // Compression runs outside the lock, so other threads are not held up. Two threads may then
    // encode the same picture, and the later insert simply replaces an equal entry.
    ImageStreams streams = imageStreams(image);
    const QMutexLocker lock(&mutex);
    // A full cache is emptied as a whole, which bounds the memory without tracking which entries
    // are in use.
    if (cache.size() >= kCachedImages)
        cache.clear();
    cache.insert(image.cacheKey(), streams);
    return streams;
}

// Returns the body of the colour image for the caller to add. An opacity mask is added here first,
// since the dictionary needs its object number.
QByteArray imageObject(PdfObjects& objects, const QImage& image) {
    const ImageStreams streams = cachedImageStreams(image);
    const QByteArray size = "/Width " + QByteArray::number(image.width()) + " /Height " +
                            QByteArray::number(image.height()) + " /BitsPerComponent 8";
    QByteArray dictionary =
        "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB /Filter /FlateDecode";
    if (!streams.alpha.isNull()) {
        const int maskObject = objects.Add(PdfObjects::Stream(
            "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray /Filter /FlateDecode",
            streams.alpha));
        dictionary += " /SMask " + PdfObjects::Ref(maskObject);
    }
    return PdfObjects::Stream(dictionary, streams.colour);
}

// Writes UTF-16 code units as hexadecimal after the byte order mark, so a title may hold
// characters outside WinAnsi: Aç becomes <FEFF004100E7>.
QByteArray textString(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

} // namespace

std::optional<QByteArray> StandardFontPdf(const std::vector<PreparedPage>& pages, const QString& title,
                                          const QPageSize& pageSize, QPageLayout::Orientation orientation) {
    // Checking the fonts first avoids painting pages for a document that would be refused anyway.
    for (const PreparedPage& page : pages)
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text && !metricCompatible(op.font))
                return std::nullopt;

    const QSizeF points = QPageLayout(pageSize, orientation, QMarginsF()).fullRect(QPageLayout::Point).size();
    PdfDevice device(points);
    PdfContentEngine& engine = device.engine();
    std::vector<QByteArray> contents;
    for (const PreparedPage& page : pages) {
        QPainter painter;
        if (!painter.begin(&device))
            return std::nullopt;
        // 600 / 96 = 6.25 dots per report unit. The zoom is 1 because the device's resolution
        // already scales the fonts.
        RenderPage(page, painter, kDotsPerInch / kUnitsPerInch, 1.0);
        painter.end();
        if (engine.unsupported)
            return std::nullopt;
        // Taken now, because beginning the next page clears the engine's content.
        contents.push_back(engine.content);
    }

    PdfObjects objects;
    // Pages name the page tree as their parent and the tree lists the pages, so its number must
    // exist before either is written.
    const int catalog = objects.Reserve();
    const int pageTree = objects.Reserve();
    const int info = objects.Add("<< /Title " + textString(title) + " >>");
    // Built after all pages are painted, when the used faces and pictures are known. All pages
    // share this one dictionary, so a name such as /F1 or /Im1 means the same in each content
    // stream.
    QByteArray resources = "<< /Font <<";
    for (size_t face = 0; face < kStandardFaces.size(); ++face)
        if (engine.facesUsed[face])
            resources +=
                " /F" + QByteArray::number(kFaceResourceBase + static_cast<int>(face)) + ' ' +
                PdfObjects::Ref(objects.Add(QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /") +
                                            kStandardFaces[face] + " /Encoding /WinAnsiEncoding >>"));
    resources += " >> /XObject <<";
    for (size_t i = 0; i < engine.images.size(); ++i) {
        const QByteArray image = imageObject(objects, engine.images[i]);
        resources += " /Im" + QByteArray::number(static_cast<qsizetype>(i + 1)) + ' ' +
                     PdfObjects::Ref(objects.Add(image));
    }
    const int resourceObject = objects.Add(resources + " >> >>");

    // Converts dots with y downwards to points with y upwards. On a page 842 points high, dot row
    // 0 lands at 842 and dot row 600, one inch down, at 842 - 72 = 770.
    const QByteArray toDots =
        num(kPointsPerDot) + " 0 0 " + num(-kPointsPerDot) + " 0 " + num(points.height()) + " cm\n";
    QByteArray kids;
    for (const QByteArray& content : contents) {
        const int stream =
            objects.Add(PdfObjects::Stream("/Filter /FlateDecode", compressed(toDots + content)));
        const int page =
            objects.Add("<< /Type /Page /Parent " + PdfObjects::Ref(pageTree) + " /MediaBox [0 0 " +
                        num(points.width()) + ' ' + num(points.height()) + "] /Resources " +
                        PdfObjects::Ref(resourceObject) + " /Contents " + PdfObjects::Ref(stream) + " >>");
        kids += PdfObjects::Ref(page) + ' ';
    }
    // The two reserved objects are filled in last, when the list of pages is complete.
    objects.Set(catalog, "<< /Type /Catalog /Pages " + PdfObjects::Ref(pageTree) + " >>");
    objects.Set(pageTree, "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " +
                              QByteArray::number(static_cast<qsizetype>(contents.size())) + " >>");
    return objects.File(catalog, info);
}

} // namespace platform::banded
