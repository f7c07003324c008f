/*
 * Prints a certificate from what was typed on the stand-alone form. The rows of
 * Q_Certificado_Avulsa go one to a line through a FixedColumnPage, while a PaginaB built on the
 * same page takes care of page changes, separator, observation and information block. Both work
 * from the line counter p.Linha, so the loop has to keep it and b.ItemNaPagina current before the
 * next CheckPage. Valor reads the edits and page totals when it is called, not in advance.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Avulso_Hovacre.h"

#include "platform/base/Text.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Moskel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Certificado_Sanitario_Avulso_Hovacre {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Moskel;

constexpr quint16 Normal = 64;
constexpr quint16 EstiloData = 16;

constexpr CampoBloco Bloco[] = {
    {24, 22, Normal, Dado::Notas},         {24, 52, Normal, Dado::Serie},
    {24, 76, Normal, Dado::Peso},          {24, 97, Normal, Dado::Quantidade},
    {24, 116, Normal, Dado::Graus},        {26, 86, Normal, Dado::Remetente},
    {27, 86, Normal, Dado::Consignatario}, {28, 86, Normal, Dado::Embarcador},
    {28, 36, Normal, Dado::Origem},        {29, 29, Normal, Dado::MeioTransporte},
    {29, 86, Normal, Dado::Destino},       {30, 30, Normal, Dado::HoraLacre},
    {30, 86, Normal, Dado::Lacre},         {31, 61, Normal, Dado::Vias},
    {34, 76, EstiloData, Dado::Dia},       {34, 86, EstiloData, Dado::Mes},
    {34, 126, EstiloData, Dado::Ano},
};

// The block's texts: the form's edits as typed, and the page totals.
QString Valor(const TF_CertificadoInspecaoAvulsa& form, const PaginaB& b, Dado O) {
    switch (O) {
    case Dado::Notas:
        return form.Edit8->text();
    case Dado::Serie:
        return form.Edit9->text();
    case Dado::Peso:
        return b.p.WeightTotal();
    case Dado::Quantidade:
        return b.p.QuantityTotal(QStringLiteral(",0.00"), 10);
    case Dado::Graus:
        return form.Edit10->text() + u' ' + form.Edit11->text();
    case Dado::Remetente:
        return form.Edit13->text();
    case Dado::Consignatario:
        return form.Edit2->text();
    case Dado::Embarcador:
        return form.Edit15->text();
    case Dado::Origem:
        return form.Edit14->text();
    case Dado::MeioTransporte:
        return form.Edit3->text();
    case Dado::Destino:
        return form.Edit4->text();
    case Dado::HoraLacre:
        return form.Edit5->text();
    case Dado::Lacre:
        return form.Edit6->text() + QStringLiteral(" / ") + form.Edit14->text();
    case Dado::Vias:
        return form.Edit7->text();
    default:
        return {};
    }
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecaoAvulsa*& Form) {
    const QString observacao = platform::Trim(TF_CertificadoInspecao::TextoMemo(Form->Memo1));
    FixedColumnPage p(*Form->RDprint1);
    // Form is captured by reference and dereferenced on each call, so the host's variable must
    // keep pointing to the form until the last block is printed.
    PaginaB b(p, Bloco, [&Form](const PaginaB& pagina, Dado O) { return Valor(*Form, pagina, O); });
    platform::Query& itens = Form->Q_Certificado_Avulsa;
    itens.First();
    while (!itens.Eof()) {
        b.CheckPage(Continua::Nenhum);
        p.ImprimeItem(PaginaB::Colunas, itens, QStringLiteral("VOLUME"), QStringLiteral("NATUREZA"));
        b.ItemNaPagina = p.Linha;
        itens.Next();
        // Taken before the increment, so it holds the line just printed and not the next free one.
        p.UltimaLinhaItem = p.Linha;
        ++p.Linha;
    }
    b.Separador(!Form->Memo1->toPlainText().isEmpty(), Continua::UltimaLinhaItem);
    if (!p.PaginaCheia())
        b.LinhasAnuladas(observacao, Continua::UltimaLinhaItem,
                         TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha);
    // Runs outside the loop, so a query without rows still gets this step.
    b.ImprimeDadosCertificadoMoskel();
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Avulso_Hovacre
