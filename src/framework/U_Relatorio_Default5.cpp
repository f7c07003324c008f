/*
 * Builds a report frame with a logo and title in the page header, and application title, issue
 * time and page number in the footer, and shows it in the preview window. The constructor creates
 * the bands and connects two print hooks, both leading to loadLogo. The logo is therefore fetched
 * when printing starts, not when the object is built.
 */
#include "framework/U_Relatorio_Default5.h"

#include "core/U_VORKA.h"
#include "framework/U_Preview.h"
#include "platform/ui/Application.h"

#include <memory>

namespace plant {

using namespace platform::banded;

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    QuickRep.title = QStringLiteral("Visualização");
    QuickRep.firstPageHeader = true;
    QuickRep.lastPageFooter = true;
    // The two rules take the full band width, so they follow the page setup in force at
    // construction.
    const double width = QuickRep.BandWidth();

    // The logo is 50 high and the rule runs from 56 to 60, so both fit in the band's 64. A taller
    // logo needs the rule and band height moved too.
    QRBand2 = &QuickRep.AddBand(BandType::PageHeader, QStringLiteral("QRBand2"), 64);
    QRImage1 = &QRBand2->Add<Image>(QStringLiteral("QRImage1"));
    QRImage1->width = 150;
    QRImage1->height = 50;
    QRImage1->stretch = true;
    QRLabel1 = &QRBand2->Add<Label>(QStringLiteral("QRLabel1"));
    QRLabel1->caption = QStringLiteral("Título do Relatório");
    QRLabel1->alignment = ItemAlignment::Right;
    QRLabel1->alignToBand = true;
    QRLabel1->top = 16;
    QRLabel1->width = 450;
    QRLabel1->height = 24;
    QRLabel1->font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    QRShape2 = &QRBand2->Add<Shape>(QStringLiteral("QRShape2"));
    QRShape2->top = 56;
    QRShape2->width = width;
    QRShape2->height = 4;

    QRBand4 = &QuickRep.AddBand(BandType::PageFooter, QStringLiteral("QRBand4"), 24);
    ShapeRodape = &QRBand4->Add<Shape>(QStringLiteral("ShapeRodape"));
    ShapeRodape->width = width;
    ShapeRodape->height = 4;
    QRLabel4 = &QRBand4->Add<Label>(QStringLiteral("QRLabel4"));
    QRLabel4->caption = platform::Application::instance().Title();
    QRLabel4->alignToBand = true;
    QRLabel4->top = 6;
    QRLabel4->width = 300;
    QRLabel5 = &QRBand4->Add<Label>(QStringLiteral("QRLabel5"));
    QRLabel5->caption = QStringLiteral("Emissão:");
    // Each footer caption ends just before its value: 370+56 = 426, with the date and time
    // starting at 428.
    QRLabel5->left = 370;
    QRLabel5->top = 6;
    QRLabel5->width = 56;
    QRSysData1 = &QRBand4->Add<SysData>(QStringLiteral("QRSysData1"));
    QRSysData1->kind = SysData::Kind::DateTime;
    QRSysData1->left = 428;
    QRSysData1->top = 6;
    QRSysData1->width = 140;
    QRLabel6 = &QRBand4->Add<Label>(QStringLiteral("QRLabel6"));
    QRLabel6->caption = QStringLiteral("Página:");
    QRLabel6->left = 600;
    QRLabel6->top = 6;
    QRLabel6->width = 50;
    QRSysData2 = &QRBand4->Add<SysData>(QStringLiteral("QRSysData2"));
    QRSysData2->kind = SysData::Kind::PageNumber;
    QRSysData2->alignment = ItemAlignment::Right;
    QRSysData2->alignToBand = true;
    QRSysData2->top = 6;
    QRSysData2->width = 60;

    // Both hooks may ask for the logo; the tag in loadLogo makes the second request do nothing.
    QuickRep.beforePrint = [this](BandedReport&) { QuickRepBeforePrint(); };
    QRBand2->beforePrint = [this](Band&, bool&) { QRBand2BeforePrint(); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

// The image's tag records that loading was tried. A disabled image returns with the tag still 0,
// so it can be loaded later if it gets enabled.
void TF_Relatorio_Default5::loadLogo() {
    if (QRImage1->tag != 0 || !QRImage1->enabled)
        return;
    // Set before the attempt, so a missing or failing logo isn't requested again for each page
    // header.
    QRImage1->tag = 1;
    try {
        // A null pointer or an empty image also leaves the existing picture, and no error stops
        // the report.
        if (std::unique_ptr<QImage> logo = LogotipoEmpresa(); logo && !logo->isNull())
            QRImage1->picture = *logo;
    } catch (...) {
        // The design picture stays.
    }
}

void TF_Relatorio_Default5::QuickRepBeforePrint() {
    loadLogo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() {
    loadLogo();
}

void TF_Relatorio_Default5::Preview() {
    std::unique_ptr<TF_Preview> preview(new TF_Preview(platform::Application::instance().Window()));
    F_Preview = preview.get();
    // Destroyed before the window, so F_Preview never points to a deleted one, even if Execute
    // throws.
    struct Forget {
        ~Forget() { F_Preview = nullptr; }
    } forget;
    preview->Execute(QuickRep);
}

} // namespace plant
