#pragma once

#include "printing/FixedColumnPage.h"
#include "printing/guides/BlockGuide.h"

namespace plant {

class TF_CertificadoInspecao;

// The transit guides printed through RDprint2 without products check or lot stamping: item
// lines from the first item line, the information block under them on every page, then a
// separator and the memo's observation lines (the certificate observation joined to the memo for
// the print), the last page's block. Each member is one row of what differs; its block is a
// function of its own.
struct BillingDateGuideLayout {
    // RDprint2's page length and line spacing (ordinal) set before printing (0 and -1: left
    // alone); its pitch is always set to 17 characters per inch.
    int LinhasPagina = 0;
    int LPP = -1;
    FixedColumnPage::Geometry Geometria;
    FixedColumnPage::ItemColumns Colunas;
    const char* ColunaQuantidade = "QUANTIDADE"; // added to the page's quantity total
    const char* ColunaNatureza = "NATUREZA_VOLUME";
    int LarguraSeparador = 0;
    int ColunaSeparador = 0;
    // "OBS:" at ColunaRotulo, then " " and the memo line fitted to LarguraTexto (justified, or
    // cut) at ColunaTexto, both in Estilo.
    int ColunaRotulo = 0;
    int ColunaTexto = 0;
    int LarguraTexto = 0;
    bool Justifica = true;
    quint16 Estilo = 64;
    // Where the date of the place-and-date line comes from.
    enum class Data {
        DigitadaFaturamentoHoje, // the typed issue date, else the billing date, else today
        FaturamentoEmissao,      // the first row's issue date when the billing-date query gives a row
                                 // (its date null or not), else today
        DigitadaEmissao,         // the typed issue date, else the first row's
    };
    Data OrigemData = Data::DigitadaEmissao;
    // Consignee, sender and shipper typed on the form (when not blank) in place of the first
    // row's; else the first row's consignee alone.
    bool ValoresDigitados = true;
    // The memo trimmed before the certificate observation is joined to it; the memo's text put
    // back trimmed after the print.
    bool MemoAparado = true;
    bool RestauraAparado = false;
    // The form's mixed-destination decision cleared after a completed print.
    bool LimpaDiversos = false;
    // The information block of a page; FechadaPorObservacao: the page was closed by the
    // observation lines.
    void (*Bloco)(FixedColumnPage& Pagina, bool FechadaPorObservacao) = nullptr;
};

// Prints the guide of Layout into RDprint2 of the form held in the host's variable. The memo's
// text is put back whether the print completes or not; errors propagate.
void PrintBillingDateGuide(TF_CertificadoInspecao*& Form, const BillingDateGuideLayout& Layout);

// Texts the members' blocks share, read when the block prints.
namespace billingblock {
using guideblock::Coluna;
using guideblock::Fixo;
using guideblock::Normal;
using guideblock::P;
using guideblock::Sempre;
using guideblock::Serie;
using Pagina = FixedColumnPage;
// "Temp.: ", edGrau1, a blank and edGrau2.
QString Temperatura(P p);
// NUMERO_LACRE, " / S.I.F " and SIF.
QString LacreSif(P p);
// "DIVERSOS" under the form's ImprimeDiversos, else the run's consignee; else DESTINO.
QString Consignatario(P p);
QString Destino(P p);
// Under the transfer split (CheckBox2) the edit's text, even empty; else Outro.
QString Desdobramento(P p, const QLineEdit* Edit, const QString& Outro);
} // namespace billingblock

} // namespace plant
