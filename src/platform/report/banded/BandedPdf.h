#pragma once

#include "platform/report/banded/BandedPage.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <optional>

namespace platform::banded {

// Writes prepared pages as a PDF whose texts use the standard Helvetica faces (regular, bold,
// oblique, bold oblique; WinAnsiEncoding) instead of embedded fonts, so that no font file is
// subset into every document. The pages are drawn by RenderPage at 600 dots per inch with the
// metrics of the report's own fonts, so lines, wrapping and justification come out where a
// printer puts them. Only Arial, Helvetica and Liberation Sans texts qualify (their metrics are
// Helvetica's); returns nothing, and writes nothing, when a page holds anything the writer does
// not draw itself (another font family, a character outside WinAnsiEncoding, underlined text,
// a non-solid brush, a rotated or sheared drawing): the caller then uses Qt's own PDF writer.
std::optional<QByteArray> StandardFontPdf(const std::vector<PreparedPage>& pages, const QString& title,
                                          const QPageSize& pageSize, QPageLayout::Orientation orientation);

} // namespace platform::banded
