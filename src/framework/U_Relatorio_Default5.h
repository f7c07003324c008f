#pragma once

#include "platform/report/banded/BandedReport.h"

namespace plant {

// The report base of the listings: the page header with the title on the right and the
// company's logo, and the page footer with the product's name, the printing date and time
// and the page number.
class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    platform::banded::BandedReport QuickRep;
    platform::banded::Band* QRBand2;
    platform::banded::Label* QRLabel1;
    platform::banded::Image* QRImage1;
    platform::banded::Shape* QRShape2;
    platform::banded::Band* QRBand4;
    platform::banded::Label* QRLabel4;
    platform::banded::Label* QRLabel5;
    platform::banded::SysData* QRSysData1;
    platform::banded::Label* QRLabel6;
    platform::banded::SysData* QRSysData2;
    platform::banded::Shape* ShapeRodape;

    // Both load the company's logo the first time (QRImage1's tag marks it done); any error
    // leaves the design picture.
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

    // Shows the report in the preview window.
    void Preview();

private:
    void loadLogo();
};

} // namespace plant
