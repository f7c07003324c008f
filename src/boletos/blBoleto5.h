#pragma once

#include "boletos/blBoletoLayout.h"
#include "platform/report/banded/BandedItems.h"
#include "platform/report/banded/BandedReport.h"

#include <QHash>
#include <QString>

namespace plant::boletos {

// The standard slip form: a banded report laid out from LayoutBoletoPadrao, with its elements
// reached by their names. Sections: QRBandComprovanteEntrega (delivery receipt, title band),
// QRSubDetail1 (payer receipt), QRFichaRegistro (registration slip), bandDetalhe (compensation
// slip, summary band). No data source: each enabled section prints once.
class TBoleto {
public:
    TBoleto();
    virtual ~TBoleto();
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;

    platform::banded::BandedReport& Relatorio() { return relatorio_; }
    const LayoutBoleto& Layout() const { return layout_; }

    // The band of a section; raises EListError for an unknown name.
    platform::banded::Band& Banda(const QString& nome) const;
    // The element of that name and kind; raises EListError when there is none.
    platform::banded::Label& Rotulo(const QString& nome) const;
    platform::banded::Memo& Memo(const QString& nome) const;
    platform::banded::Image& Imagem(const QString& nome) const;
    BarrasBoleto& Barras(const QString& nome) const;
    // The element of that name, null when there is none.
    platform::banded::Printable* Elemento(const QString& nome) const;
    // Every logo picture element of the form.
    std::vector<platform::banded::Image*> Logos() const;

    QString& ReportTitle() { return relatorio_.title; }
    // The printer the form prints on: empty for the system's default printer.
    QString impressora;

    // Bound to bandDetalhe before it prints: the bar code is drawn anew from its pattern each
    // time; the band always prints.
    void bandDetalheBeforePrint(platform::banded::Band& Sender, bool& PrintBand);

protected:
    // A variant form built from its own layout.
    explicit TBoleto(LayoutBoleto layout);

private:
    void montar();

    LayoutBoleto layout_;
    platform::banded::BandedReport relatorio_;
    QHash<QString, platform::banded::Printable*> elementos_;
};

} // namespace plant::boletos
