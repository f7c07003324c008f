// The information block of the Pernoz certificate, a method of the inspection form: one table of
// rows, each with its position in the METODO_C layout and in the other one.
#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <span>

namespace plant {

namespace {

using Form = TF_CertificadoInspecao;

// A position of a row; line 0: the layout prints nothing there.
struct Pos {
    int linha;
    // Taken before DeslocamentoColuna, which ImprimeBloco adds.
    int coluna;
};
constexpr Pos Nada{0, 0};

// When a row prints; the company's print parameter is read anew at each test.
enum class Quando { Sempre, DadosCertificado, SemDadosCertificado, HoraLacre, Vias };

// One condition serves both layouts. A field that needs different conditions per layout is split
// into two rows, each with Nada on the other side.
struct Linha {
    Pos metodoC;
    Pos padrao;
    Quando quando;
    quint16 estilo;
    // A plain function pointer, so the lambdas in the tables cannot capture; the form and the
    // layout flag reach them as arguments.
    QString (*texto)(Form& f, bool metodoC);
};

// Exactly 1 means yes; other numbers count as no.
bool ImprimeDadosCertificado(const Form& f) {
    return f.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsFloat() == 1;
}

QString Coluna(const Form& f, const char* coluna) {
    return f.Campo(QString::fromLatin1(coluna));
}

QString Empresa(const Form& f, const char* coluna) {
    return f.Q_Empresa.FieldByName(QString::fromLatin1(coluna)).AsString();
}

// The date of issue: the typed one, else DATA_EMISSAO of the current row.
platform::TDateTime DataEmissao(const Form& f) {
    const platform::TDateTime digitada = f.DataEmissao();
    // A typed date of 0 or below counts as not typed. The fallback is the row's date, not today's
    // as in FixedColumnPage::IssueDate.
    return digitada > 0 ? digitada : f.Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
}

// The unused flag is there so that the function fits Linha::texto and can stand in the table by
// name.
QString Dia(Form& f, bool) {
    return platform::FormatDateTime(QStringLiteral("DD"), DataEmissao(f));
}

QString Mes(Form& f, bool) {
    TDataHoraPartes partes;
    DecompoeDataHora(partes, DataEmissao(f));
    return NomeMes(static_cast<std::uint8_t>(partes.Mes));
}

QString Ano(Form& f, bool) {
    return platform::FormatDateTime(QStringLiteral("YYYY"), DataEmissao(f));
}

// Rows before the registration list, in the order they print.
const Linha Antes[] = {
    {{22, 80}, Nada, Quando::Sempre, 64, [](Form&, bool) { return QStringLiteral("Totais"); }},
    {{22, 88},
     {23, 77},
     Quando::Sempre,
     64,
     [](Form& f, bool) {
         // The 15 characters end at column 102 in the METODO_C layout (88 + 15 - 1) and at column
         // 91 in the other (77 + 15 - 1).
         return AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), f.TotalPeso), 15);
     }},
    {{22, 107},
     {23, 97},
     Quando::Sempre,
     64,
     [](Form& f, bool metodoC) {
         // The width follows the layout: 12 characters from column 107 end at 118, and 10 from
         // column 97 end at 106.
         return AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), f.TotalQuantidade),
                              metodoC ? 12 : 10);
     }},
    {{23, 25},
     {23, 30},
     Quando::Sempre,
     64,
     [](Form& f, bool) { return f.TextoOuCampo(f.edit_notas, QStringLiteral("NOTAS")); }},
    {{23, 75}, {23, 60}, Quando::Sempre, 64, [](Form& f, bool) { return f.edSerie->text(); }},
    {{23, 129},
     {23, 113},
     Quando::Sempre,
     64,
     [](Form& f, bool) { return f.edGrau1->text() + u' ' + f.edGrau2->text(); }},
    {{24, 5}, {25, 15}, Quando::Sempre, 8, [](Form& f, bool) { return f.edObsGeral->text(); }},
    {{25, 28},
     Nada,
     Quando::Sempre,
     64,
     [](Form& f, bool) {
         return f.ValorDesdobramento(f.edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
     }},
    {{25, 92},
     Nada,
     Quando::Sempre,
     64,
     [](Form& f, bool) {
         // Two different edits are involved: with the box checked edtRemetente is printed even
         // when empty, otherwise edit_remetente is handed to TextoOuCampo with the REMETENTE
         // column.
         return f.CheckBox2->isChecked() ? f.edtRemetente->text()
                                         : f.TextoOuCampo(f.edit_remetente, QStringLiteral("REMETENTE"));
     }},
    {{26, 37}, {26, 37}, Quando::DadosCertificado, 64, [](Form& f, bool) { return Empresa(f, "CIDADE"); }},
    {Nada, {26, 103}, Quando::DadosCertificado, 64, [](Form& f, bool) { return Empresa(f, "NOME_EMPRESA"); }},
    {{26, 27},
     {27, 33},
     Quando::Sempre,
     64,
     [](Form& f, bool metodoC) {
         if (!metodoC)
             return f.ValorDesdobramento(f.edtMarca, QStringLiteral("MARCA"));
         // The METODO_C layout does not read the MARCA column: it prints the typed brand when the
         // box is checked and the fixed text otherwise.
         return f.CheckBox2->isChecked() ? f.edtMarca->text() : QStringLiteral("PERNOZ");
     }},
    {{26, 96},
     {27, 103},
     Quando::Sempre,
     64,
     [](Form& f, bool) { return f.ConsigneeOrDiversos(f.ConsignatarioAnterior); }},
    {{27, 36},
     Nada,
     Quando::Sempre,
     64,
     [](Form& f, bool) {
         return f.ValorDesdobramento(f.edtEstabelecimentoOrigem, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
     }},
    {{27, 93},
     Nada,
     Quando::Sempre,
     64,
     [](Form& f, bool) { return f.ValorDesdobramento(f.edtEmbarcador, QStringLiteral("EMBARCADOR")); }},
    {{28, 47},
     {28, 47},
     Quando::DadosCertificado,
     64,
     [](Form& f, bool) { return QStringLiteral("S.I.F. ") + Coluna(f, "SIF"); }},
    {Nada, {28, 103}, Quando::DadosCertificado, 64, [](Form& f, bool) { return Empresa(f, "NOME_EMPRESA"); }},
    {{27, 52}, Nada, Quando::Sempre, 64, [](Form&, bool) { return QStringLiteral("S.I.F."); }},
};
// The registration list.
constexpr Pos ListaSif{27, 58};
// The leftmost start of the list in this layout; the print method moves it right when the
// registration printed before it needs the room.
constexpr Pos ListaSifPadrao{28, 52};
// Has to match the padrao position of the "S.I.F. " row in Antes, because the start of the list is
// computed from it. Move both together.
constexpr Pos RegistroPadrao{28, 47}; // where the other layout's own "S.I.F. " line starts
// Rows between the list and the certificate observation.
const Linha Meio[] = {
    {{28, 27}, Nada, Quando::Sempre, 64, [](Form& f, bool) { return Coluna(f, "MEIO_TRANSPORTE"); }},
    {Nada,
     {29, 39},
     Quando::DadosCertificado,
     64,
     [](Form& f, bool) { return QString::fromUtf8("Rodoviário - ") + Coluna(f, "MEIO_TRANSPORTE"); }},
    {Nada,
     {29, 35},
     Quando::SemDadosCertificado,
     64,
     [](Form& f, bool) { return Coluna(f, "MEIO_TRANSPORTE"); }},
    {{28, 88}, {29, 96}, Quando::Sempre, 64, [](Form& f, bool) { return f.DestinationOrDiversos(); }},
};
// The two lines of the order's certificate observation.
constexpr Pos ObservacaoPrimeira{29, 74};
// Only the line is used; both observation lines start at the column of ObservacaoPrimeira.
constexpr Pos ObservacaoSegunda{30, 74};
// Rows after it.
const Linha Depois[] = {
    {{29, 39},
     {30, 47},
     Quando::HoraLacre,
     64,
     [](Form& f, bool) { return platform::TimeToStr(f.HoraLacre()); }},
    {{30, 20}, {30, 100}, Quando::Sempre, 64, [](Form& f, bool) { return Coluna(f, "NUMERO_LACRE"); }},
    {{31, 93},
     {31, 87},
     Quando::Vias,
     64,
     [](Form& f, bool) { return platform::FormatFloat(QStringLiteral("00"), f.edVias->Value()); }},
    {{33, 71}, {34, 55}, Quando::SemDadosCertificado, 16, [](Form& f, bool) { return Empresa(f, "CIDADE"); }},
    {{33, 109}, {34, 94}, Quando::SemDadosCertificado, 16, Dia},
    {{33, 121}, {34, 106}, Quando::SemDadosCertificado, 16, Mes},
    {{33, 150}, {34, 135}, Quando::SemDadosCertificado, 16, Ano},
    {{34, 84}, {34, 94}, Quando::DadosCertificado, 16, Dia},
    {{34, 96}, {34, 106}, Quando::DadosCertificado, 16, Mes},
    {{34, 125}, {34, 135}, Quando::DadosCertificado, 16, Ano},
};

// DadosCertificado and SemDadosCertificado are opposites, so of two rows paired under them one
// prints and the other does not. The place and date in Depois rely on this to change position.
bool Imprime(Form& f, Quando quando) {
    switch (quando) {
    case Quando::Sempre:
        return true;
    case Quando::DadosCertificado:
        return ImprimeDadosCertificado(f);
    case Quando::SemDadosCertificado:
        return !ImprimeDadosCertificado(f);
    case Quando::HoraLacre:
        return f.HoraLacre() != 0;
    case Quando::Vias:
        return f.edVias->Value() > 0;
    }
    // Reached only by a value outside the enumerators; such a row is left out.
    return false;
}

} // namespace

// Prints the block in a set order: the rows of Antes, the registration list, the rows of Meio, the
// observation for METODO_C, then the rows of Depois. The list and the observation stand outside
// the tables because their number of pieces depends on the data.
void TF_CertificadoInspecao::ImprimeDadosCertificadoPernoz() {
    const bool metodoC = MetodoC();
    if (metodoC) {
        // Has to happen before rows(Antes), whose weight and quantity rows read these two fields.
        // The saved values are the ones FixedColumnPage::SalvaDadosImpressao stores after each
        // item, and they stay in the totals after this method returns.
        TotalQuantidade = TotalQuantidadeSalvo;
        TotalPeso = TotalPesoSalvo;
    }
    const auto rows = [this, metodoC](std::span<const Linha> linhas) {
        for (const Linha& linha : linhas) {
            // A row whose line is 0 in the chosen layout is dropped before its condition is tested
            // or its text is built.
            const Pos pos = metodoC ? linha.metodoC : linha.padrao;
            if (pos.linha != 0 && Imprime(*this, linha.quando))
                ImprimeBloco(pos.linha, pos.coluna, linha.texto(*this, metodoC), linha.estilo);
        }
    };
    rows(Antes);

    // Opened anew for each block, so the list does not depend on an earlier opening or on where
    // the cursor was left.
    Q_SIF.Close();
    Q_SIF.Open();
    if (metodoC) {
        // The "S.I.F." label from Antes takes columns 52 to 57 of this line. The list begins at 58
        // with its blank, so the first registration stands at 59.
        ImprimeListaSIF(ListaSif.linha, ListaSif.coluna, QStringLiteral(" "));
    } else {
        // The list starts after the company's own "S.I.F. " registration where that stands on
        // the same line, instead of over its last characters.
        int coluna = ListaSifPadrao.coluna;
        // With SIF "123" the printed text has 7 + 3 = 10 characters from column 47, so the list
        // starts at max(52, 57) = 57 and its first registration, after the blank, at 58. The text
        // measured here must stay the same as the one that row prints.
        if (ImprimeDadosCertificado(*this))
            coluna = std::max(
                coluna,
                RegistroPadrao.coluna +
                    static_cast<int>((QStringLiteral("S.I.F. ") + Campo(QStringLiteral("SIF"))).size()));
        ImprimeListaSIF(ListaSifPadrao.linha, coluna, QStringLiteral(" "));
    }

    rows(Meio);
    // Only METODO_C prints the order's observation; the other layout has no position for it.
    if (metodoC)
        ImprimeObservacaoGuia(ObservacaoPrimeira.linha, ObservacaoSegunda.linha, ObservacaoPrimeira.coluna);
    rows(Depois);
}

} // namespace plant
