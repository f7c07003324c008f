// The information blocks of the transit guides that the inspection form prints for the guide
// layouts: one method with the Truvik and Pernoz position tables, one with the PernozFixo and
// Ostrevo tables.
#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

namespace plant {

namespace {

struct Pos {
    int linha;
    int coluna;
};

// Place and date: town, day, month and year.
struct LocalData {
    Pos cidade, dia, mes, ano;
};

const QString Diversos = QStringLiteral("DIVERSOS");

} // namespace

// The tables below fill this struct by position, and nearly all its fields have the same type. A
// field added or moved here shifts the values after it without a compile error, so both tables
// must change with it.
struct TF_CertificadoInspecao::BlocoGuia {
    Pos notas, serie, peso, quantidade, grau, pontoEmbarque, remetente, marca, consignatario, origem;
    // The label and listaSifMetodoC belong to METODO_C and listaSif to the other method, so the
    // label and listaSif may share a position.
    Pos rotuloSif, listaSif, listaSifMetodoC;
    Pos embarcador, meioTransporte, destino, numeroLacre, horaLacre;
    Pos vias, viasMetodoC;
    // Of observacao2 only the line is used; the column comes from observacao1.
    Pos observacao1, observacao2;
    LocalData localData, localDataMetodoC;
};

// Also filled by position. It has no METODO_C variants because the method that reads it does not
// ask for the method.
struct TF_CertificadoInspecao::BlocoGuiaFixo {
    Pos notas, serie, peso, quantidade, grau, pontoEmbarque, remetente, marca, consignatario, origem;
    Pos embarcador, meioTransporte, destino, horaLacreCarga, horaLacre, lacre, vias;
    LocalData localData;
    QString marcaFixa;     // empty: the brand under the transfer rule
    QString prefixoOrigem; // in front of " - S.I.F " when the origin is empty
};

// DeslocamentoColuna moves everything printed through here, which ImprimeListaSIF uses to step
// along a line. The page engine's ColunaBase plays no part.
void TF_CertificadoInspecao::ImprimeBloco(int linha, int coluna, const QString& texto, quint16 estilo) {
    RDprint1->ImpF(linha, coluna + DeslocamentoColuna, texto, estilo, platform::CorPadrao);
}

QString TF_CertificadoInspecao::ConsigneeOrDiversos(const QString& Held) const {
    // The text is tested and returned untrimmed, so an edit holding only blanks counts as filled.
    if (!edit_consignatario->text().isEmpty())
        return edit_consignatario->text();
    return ImprimeDiversos ? Diversos : Held;
}

// The last choice is DESTINO of the row current at the time of the call, while ConsigneeOrDiversos
// takes a value its caller has kept.
QString TF_CertificadoInspecao::DestinationOrDiversos() const {
    if (!edit_destino->text().isEmpty())
        return edit_destino->text();
    return ImprimeDiversos ? Diversos : Campo(QStringLiteral("DESTINO"));
}

// 0 stands for no seal time; it gives an empty text because formatting it would show midnight.
QString TF_CertificadoInspecao::HoraLacreTexto() const {
    const platform::TDateTime hora = HoraLacre();
    return hora != 0 ? platform::TimeToStr(hora) : QString();
}

// Entries stand 5 columns apart, whatever their length: "12" and "345" with a blank prefix at
// column 58 print " 12" at 58 and " 345" at 63. A one-character prefix thus leaves four for the
// registration. The query must be open, and its cursor ends past the last row.
void TF_CertificadoInspecao::ImprimeListaSIF(int linha, int coluna, const QString& prefixo) {
    if (Q_SIF.IsEmpty())
        return;
    const qint32 deslocamento = DeslocamentoColuna;
    Q_SIF.First();
    while (!Q_SIF.Eof()) {
        ImprimeBloco(linha, coluna, prefixo + Q_SIF.FieldByName(QStringLiteral("SIF")).AsString());
        DeslocamentoColuna += 5;
        Q_SIF.Next();
    }
    // Without this the rest of the block would print 5 columns further right for each entry of the
    // list.
    DeslocamentoColuna = deslocamento;
}

// The cut is made on the untrimmed text: 100 characters give 82 for the first line and 18 for the
// second. What lies past character 164 is not printed, and the second line is skipped when the
// rest is blank.
void TF_CertificadoInspecao::ImprimeObservacaoGuia(int linhaPrimeira, int linhaSegunda, int coluna) {
    QString texto = Campo(QStringLiteral("OBSERVACAO_CERTIFICADO"));
    if (platform::Trim(texto).isEmpty())
        return;
    ImprimeBloco(linhaPrimeira, coluna, RemoveQuebraLinha(platform::Trim(platform::Copy(texto, 1, 82))));
    platform::Delete(texto, 1, 82);
    // The first 82 characters are already deleted, so position 1 is now character 83 of the
    // column.
    if (!platform::Trim(texto).isEmpty())
        ImprimeBloco(linhaSegunda, coluna, RemoveQuebraLinha(platform::Trim(platform::Copy(texto, 1, 82))));
}

namespace {

// The place-and-date items of a guide block, in style 16, dated with the computer's clock.
void PrintLocalData(TF_CertificadoInspecao& form, const LocalData& pos, bool anoCurto,
                    const std::function<void(Pos, const QString&)>& print) {
    // Read once, so day, month and year belong to the same moment even around midnight.
    const platform::TDateTime hoje = platform::clock().Now();
    TDataHoraPartes partes;
    DecompoeDataHora(partes, hoje);
    // Right-aligned in 24 characters: from column 45 the town ends at column 68, however short it
    // is.
    print(pos.cidade, AlinhaDireita(form.Campo(QStringLiteral("CIDADE")), 24));
    print(pos.dia, platform::FormatDateTime(QStringLiteral("DD"), hoje));
    print(pos.mes, NomeMes(static_cast<std::uint8_t>(partes.Mes)));
    const QString ano = platform::FormatDateTime(QStringLiteral("YYYY"), hoje);
    // The short form keeps the last two digits, so "2031" becomes "31".
    print(pos.ano, anoCurto ? platform::RightStr(ano, 2) : ano);
}

} // namespace

// Serves both methods from one table: MetodoC() chooses the totals, list position, copies
// position, observation and date positions. The other fields have one position for both.
void TF_CertificadoInspecao::ImprimeDadosGuia(const BlocoGuia& p) {
    const auto at = [this](Pos pos, const QString& texto) { ImprimeBloco(pos.linha, pos.coluna, texto); };
    // Comes before the first print because weight and quantity below read these fields; the form
    // keeps the saved totals afterwards.
    if (MetodoC()) {
        TotalQuantidade = TotalQuantidadeSalvo;
        TotalPeso = TotalPesoSalvo;
    }
    at(p.notas, TextoOuCampo(edit_notas, QStringLiteral("NOTAS")));
    at(p.serie, edSerie->text());
    at(p.peso, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), TotalPeso), 15));
    at(p.quantidade, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), TotalQuantidade), 9));
    at(p.grau, edGrau1->text() + u' ' + edGrau2->text());
    at(p.pontoEmbarque, ValorDesdobramento(edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE")));
    at(p.remetente, ValorDesdobramento(edtRemetente, QStringLiteral("REMETENTE")));
    at(p.marca, ValorDesdobramento(edtMarca, QStringLiteral("MARCA")));
    at(p.consignatario, ConsigneeOrDiversos(ConsignatarioAnterior));
    // Under METODO_C with the box unchecked no origin is printed; the label and the registration
    // list go on that same line below.
    if (CheckBox2->isChecked()) {
        at(p.origem, edtEstabelecimentoOrigem->text());
    } else if (!MetodoC()) {
        const QString origem = Campo(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        at(p.origem, !origem.isEmpty() ? origem
                                       : Campo(QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ") +
                                             Campo(QStringLiteral("SIF")));
    }
    Q_SIF.Close();
    Q_SIF.Open();
    if (MetodoC()) {
        at(p.rotuloSif, QStringLiteral("S.I.F."));
        ImprimeListaSIF(p.listaSifMetodoC.linha, p.listaSifMetodoC.coluna, QStringLiteral(" "));
    } else {
        // The prefix goes in front of every entry, the first included, so this list begins with a
        // comma.
        ImprimeListaSIF(p.listaSif.linha, p.listaSif.coluna, QStringLiteral(","));
    }
    at(p.embarcador, ValorDesdobramento(edtEmbarcador, QStringLiteral("EMBARCADOR")));
    at(p.meioTransporte, Campo(QStringLiteral("MEIO_TRANSPORTE")));
    at(p.destino, DestinationOrDiversos());
    at(p.numeroLacre, Campo(QStringLiteral("NUMERO_LACRE")));
    at(p.horaLacre, HoraLacreTexto());
    // Two digits, so 3 prints as "03". There is no test for a number above 0 as in the
    // certificate's Vias rows: 0 prints as "00".
    at(MetodoC() ? p.viasMetodoC : p.vias, platform::FormatFloat(QStringLiteral("00"), edVias->Value()));
    if (MetodoC())
        ImprimeObservacaoGuia(p.observacao1.linha, p.observacao2.linha, p.observacao1.coluna);
    PrintLocalData(*this, MetodoC() ? p.localDataMetodoC : p.localData, false,
                   [this](Pos pos, const QString& texto) { ImprimeBloco(pos.linha, pos.coluna, texto, 16); });
}

// Prints the totals as they stand in TotalPeso and TotalQuantidade, without taking the saved ones,
// so they have to be right before the call.
void TF_CertificadoInspecao::ImprimeDadosGuiaFixo(const BlocoGuiaFixo& p) {
    const auto at = [this](Pos pos, const QString& texto) { ImprimeBloco(pos.linha, pos.coluna, texto); };
    // Read once for the two texts that end with it, the origin fallback and the seal.
    const QString sif = Campo(QStringLiteral("SIF"));
    at(p.notas, TextoOuCampo(edit_notas, QStringLiteral("NOTAS")));
    at(p.serie, edSerie->text());
    at(p.peso, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), TotalPeso), 15));
    at(p.quantidade, AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), TotalQuantidade), 9));
    at(p.grau, edGrau1->text() + u' ' + edGrau2->text());
    // This and the sender and shipper below come straight from the row; the matching edt fields
    // are not consulted, unlike in ImprimeDadosGuia.
    at(p.pontoEmbarque, Campo(QStringLiteral("PONTO_EMBARQUE")));
    at(p.remetente, Campo(QStringLiteral("REMETENTE")));
    // A fixed brand wins over both the typed one and the column.
    at(p.marca, !p.marcaFixa.isEmpty() ? p.marcaFixa : ValorDesdobramento(edtMarca, QStringLiteral("MARCA")));
    at(p.consignatario, ConsigneeOrDiversos(ConsignatarioAnterior));
    const QString origem = Campo(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
    at(p.origem, !origem.isEmpty() ? origem : p.prefixoOrigem + QStringLiteral(" - S.I.F ") + sif);
    at(p.embarcador, Campo(QStringLiteral("EMBARCADOR")));
    at(p.meioTransporte, Campo(QStringLiteral("MEIO_TRANSPORTE")));
    at(p.destino, DestinationOrDiversos());
    // Two separate sources: this one is the row's column, the next is the form's seal time, empty
    // when none is set.
    at(p.horaLacreCarga, Campo(QStringLiteral("HORA_LACRE")));
    at(p.horaLacre, HoraLacreTexto());
    // The label is part of the text, so it prints even when the row has no seal number.
    at(p.lacre, Campo(QStringLiteral("NUMERO_LACRE")) + QStringLiteral(" / S.I.F ") + sif);
    at(p.vias, platform::FormatFloat(QStringLiteral("00"), edVias->Value()));
    PrintLocalData(*this, p.localData, true,
                   [this](Pos pos, const QString& texto) { ImprimeBloco(pos.linha, pos.coluna, texto, 16); });
}

void TF_CertificadoInspecao::ImprimeDadosGuiaTruvik() {
    static const BlocoGuia truvik{
        {23, 25},
        {23, 55},
        {23, 71},
        {23, 92},
        {23, 107},
        {24, 31},
        {24, 95},
        {25, 28},
        {25, 98},
        {26, 39},
        {26, 45},
        {26, 52},
        {26, 50},
        {26, 97},
        {27, 30},
        {27, 92},
        {28, 96},
        {28, 40},
        {29, 75},
        {29, 80},
        {30, 15},
        {31, 15},
        {{33, 45}, {33, 86}, {33, 96}, {34, 125}},
        {{32, 25}, {32, 77}, {32, 95}, {32, 126}},
    };
    ImprimeDadosGuia(truvik);
}

void TF_CertificadoInspecao::ImprimeDadosGuiaPernoz() {
    // Under METODO_C the label at column 52 takes columns 52 to 57 and the list follows at 58. The
    // other method prints no label and starts its list at 52.
    static const BlocoGuia pernoz{
        {23, 25},
        {23, 49},
        {23, 71},
        {23, 92},
        {23, 107},
        {26, 31},
        {26, 95},
        {27, 28},
        {27, 98},
        {28, 39},
        {28, 52},
        {28, 52},
        {28, 58},
        {28, 97},
        {29, 30},
        {29, 92},
        {30, 96},
        {31, 40},
        {32, 75},
        {31, 80},
        {32, 15},
        {33, 15},
        {{33, 45}, {33, 86}, {33, 96}, {34, 125}},
        {{34, 45}, {34, 90}, {34, 100}, {34, 130}},
    };
    ImprimeDadosGuia(pernoz);
}

void TF_CertificadoInspecao::ImprimeDadosGuiaPernozFixo() {
    // The group of four is the town, day, month and year; the two texts after it are marcaFixa and
    // prefixoOrigem.
    static const BlocoGuiaFixo pernozFixo{
        {22, 25},
        {22, 49},
        {22, 71},
        {22, 92},
        {22, 107},
        {25, 31},
        {25, 95},
        {26, 31},
        {26, 95},
        {28, 31},
        {28, 95},
        {29, 30},
        {29, 95},
        {30, 40},
        {31, 40},
        {31, 96},
        {33, 71},
        {{36, 48}, {36, 92}, {36, 104}, {36, 134}},
        QStringLiteral("PERNOZ"),
        QStringLiteral("PERNOZ"),
    };
    ImprimeDadosGuiaFixo(pernozFixo);
}

void TF_CertificadoInspecao::ImprimeDadosGuiaOstrevo() {
    // Laid out six to a line, but still read in field order: the last single pair, 34 and 89, is
    // vias, and the group of four after it is localData.
    static const BlocoGuiaFixo ostrevo{
        {27, 26},  {27, 53},  {27, 80},  {27, 101}, {27, 116}, {29, 40},
        {29, 104}, {30, 40},  {30, 104}, {31, 40},  {31, 104}, {32, 39},
        {32, 104}, {33, 49},  {33, 49},  {33, 105}, {34, 89},  {{40, 49}, {40, 99}, {40, 113}, {40, 143}},
        QString(), QString(),
    };
    ImprimeDadosGuiaFixo(ostrevo);
}

} // namespace plant
