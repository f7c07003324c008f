/*
 * Prints a whole certificate from one Member row, and the family's plants reuse this flow with
 * rows of their own. ImprimeCertificado picks the layout, sets the page geometry and then runs
 * three steps that must keep their order: TakeFirstRowValues, ItemPass and ClosingPass. They share
 * the ZentorPage, above all the current line, the observation text still to print and the lines
 * reserved for it. The block is printed through one table of field functions, and Onde tells it
 * which occurrence it is printing, so Onde is set before each page break and before the closing
 * block.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/ProdutosLotes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <optional>

namespace plant::U_Impressao_Certificado_Sanitario_Zentor {

namespace {

// This width cuts the observation, sizes its reserve and fills the void lines; the three agree
// only while they share it.
constexpr int LarguraLinhaObservacao = 120;
constexpr int LinhasReservaMaximo = 8;
constexpr int LarguraQuantidade = 10;
const QString Diversos = QStringLiteral("DIVERSOS");

using Texto = std::optional<QString>;
using P = const ZentorPage&;

QString Campo(P p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

// The date the place-and-date line of this block shows.
platform::TDateTime DataLocal(P p) {
    // The hook gets the current occurrence, so one certificate can show different dates on its
    // page breaks and its closing block. Without a hook the issue date stands.
    const bool hoje = p.Membro.DataDeHoje != nullptr && p.Membro.DataDeHoje(p, p.Onde);
    return hoje ? platform::DateOf(platform::clock().Now()) : p.DataEmissao;
}

// Consignee: the typed one or the saved one cut to the member's width; "DIVERSOS" whole.
Texto ConsigneeText(P p) {
    const TF_CertificadoInspecao& form = p.Form();
    if (form.edit_consignatario->text().isEmpty() && form.ImprimeDiversos)
        return Diversos;
    const QString texto = p.FixedColumnPage::Consignee();
    return p.Membro.LarguraConsignatario > 0 ? texto.left(p.Membro.LarguraConsignatario) : texto;
}

// Origin in order of preference. With CheckBox2 checked the typed establishment is used even when
// it is empty; after that come the row's establishment, the typed registration if the member
// allows it, and the row's registration.
Texto OriginText(P p) {
    const TF_CertificadoInspecao& form = p.Form();
    if (form.CheckBox2->isChecked())
        return form.edtEstabelecimentoOrigem->text();
    const QString origem = Campo(p, "ESTABELECIMENTO_ORIGEM");
    if (!origem.isEmpty())
        return origem;
    // Blanks alone do not count as typed, but a registration that passes is printed untrimmed.
    if (p.Membro.OrigemComSIFDigitado && !platform::Trim(form.EdtSIF->text()).isEmpty())
        return QStringLiteral("SIF - ") + form.EdtSIF->text();
    return QStringLiteral("SIF - ") + Campo(p, "SIF");
}

// A seal time of zero counts as not set. The result is then the member's placeholder, or nothing,
// which leaves the position untouched.
Texto SealTimeText(P p) {
    if (p.Form().HoraLacre() != 0)
        return p.FixedColumnPage::SealTime();
    if (p.Membro.HoraLacreVazia != nullptr)
        return QString::fromLatin1(p.Membro.HoraLacreVazia);
    return std::nullopt;
}

// What each field of the block prints (nothing: the field is left out), in field order.
using FieldText = Texto (*)(P);
// The index here is also the Field value and the index into a layout's Bloco, so a new field needs
// its place in the enum, in this table and in every PageLayout. An empty string is still passed to
// Print; only nullopt skips the field.
constexpr FieldText FieldTexts[FieldCount] = {
    [](P p) -> Texto { return p.Form().TextoOuCampo(p.Form().edit_notas, QStringLiteral("NOTAS")); },
    [](P p) -> Texto { return p.Form().edSerie->text(); },
    [](P p) -> Texto { return p.WeightTotal(); },
    [](P p) -> Texto { return p.QuantityTotal(QStringLiteral(",0.00"), LarguraQuantidade); },
    [](P p) -> Texto {
        // Only the exact text "0" drops the degrees; an empty first degree still goes through
        // Degrees.
        if (p.Form().edGrau1->text() == QStringLiteral("0"))
            return std::nullopt;
        return p.Degrees();
    },
    [](P p) -> Texto {
        return p.Form().ValorDesdobramento(p.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
    },
    [](P p) -> Texto {
        // The typed sender of the split comes before the member's fixed name, which in turn comes
        // before the saved sender.
        if (p.Form().CheckBox2->isChecked())
            return p.Form().edtRemetente->text();
        return p.Membro.RemetenteFixo ? QString::fromLatin1(p.Membro.RemetenteFixo) : p.RemetenteInicial;
    },
    [](P p) -> Texto { return p.Form().ValorDesdobramento(p.Form().edtMarca, QStringLiteral("MARCA")); },
    ConsigneeText,
    OriginText,
    [](P p) -> Texto {
        return p.Form().CheckBox2->isChecked() ? p.Form().edtEmbarcador->text() : p.EmbarcadorInicial;
    },
    [](P p) -> Texto { return QStringLiteral("ROD: ") + Campo(p, p.Membro.ColunaVeiculo); },
    [](P p) -> Texto { return p.Destination(); },
    SealTimeText,
    [](P p) -> Texto { return Campo(p, "NUMERO_LACRE"); },
    [](P p) -> Texto {
        // Zero or fewer copies leave the field out; 3 copies print as "03".
        const double vias = p.Form().edVias->Value();
        if (vias <= 0)
            return std::nullopt;
        return platform::FormatFloat(QStringLiteral("00"), vias);
    },
    [](P p) -> Texto {
        return AlinhaDireita(p.Form().Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(), 30);
    },
    [](P p) -> Texto { return platform::FormatDateTime(QStringLiteral("DD"), DataLocal(p)); },
    [](P p) -> Texto {
        TDataHoraPartes partes;
        DecompoeDataHora(partes, DataLocal(p));
        return NomeMes(static_cast<std::uint8_t>(partes.Mes));
    },
    [](P p) -> Texto {
        return platform::FormatDateTime(
            p.Membro.AnoQuatroDigitos ? QStringLiteral("YYYY") : QStringLiteral("YY"), DataLocal(p));
    },
};

// The operator typed the text this field prints.
bool Typed(P p, Field campo) {
    // Only these two fields are checked for typed text. For any other field the answer is false,
    // so WhenNotTyped does not hold an exception back there.
    switch (campo) {
    case Consignee:
        return !p.Form().edit_consignatario->text().isEmpty();
    case Destination:
        return !p.Form().edit_destino->text().isEmpty();
    default:
        return false;
    }
}

void PrintBlock(ZentorPage& p) {
    const bool comestivel = p.Comestivel == 1;
    for (int campo = 0; campo < FieldCount; ++campo) {
        const Texto texto = FieldTexts[campo](p);
        if (!texto)
            continue;
        // A copy, so an exception moves the column for this print alone and the shared layout
        // stays as it is.
        Position posicao = p.Layout->Bloco[static_cast<size_t>(campo)];
        // The search does not stop at a match: if two exceptions fit the same field and
        // occurrence, the later one decides the column.
        for (const ColumnException& excecao : p.Membro.Excecoes) {
            if (excecao.Edible == comestivel && excecao.Onde == p.Onde && excecao.Campo == campo &&
                !(excecao.WhenNotTyped && Typed(p, excecao.Campo)))
                posicao.Coluna = excecao.Coluna;
        }
        p.Print(posicao.Linha, posicao.Coluna, *texto);
    }
}

void WriteSettings(platform::TRDprint& Componente, const ComponentSettings& Ajustes) {
    Componente.TamanhoQteLinhas = Ajustes.TamanhoQteLinhas;
    Componente.TamanhoQteColunas = Ajustes.TamanhoQteColunas;
    Componente.SetTamanhoQteLPP(Ajustes.TamanhoQteLPP);
    Componente.SetFonteTamanhoPadrao(Ajustes.FonteTamanhoPadrao);
}

// The memo, one blank and the current row's certificate observation, trimmed.
QString Observation(P p) {
    // The outer trim removes blanks at both ends anyway, so the member's choice shows only between
    // the two texts: a memo "A" with two trailing blanks and an observation "B" are joined by
    // three blanks as typed, by one when trimmed. With both empty the result is empty and reserves
    // no lines.
    const QString memo = TF_CertificadoInspecao::TextoMemo(p.Form().Memo1);
    return platform::Trim((p.Membro.MemoComoDigitado ? memo : platform::Trim(memo)) + u' ' +
                          Campo(p, "OBSERVACAO_CERTIFICADO"));
}

void SetReserve(ZentorPage& p) {
    p.Reserva = ReserveLines(p.TextoObservacao.size());
    p.FimAreaItens = p.PrimeiraLinha + p.LinhasPorPagina - 1 - p.Reserva;
}

// The next 120 characters of the observation, trimmed, their line breaks as blanks.
void PrintObservationLine(ZentorPage& p) {
    // The cut is made before trimming, so exactly 120 characters leave the text each time and the
    // count agrees with ReserveLines. With no text left it prints an empty line and still
    // advances, which lets ClosingPass run to the foot of the page.
    const QString pedaco = platform::Copy(p.TextoObservacao, 1, LarguraLinhaObservacao);
    platform::Delete(p.TextoObservacao, 1, LarguraLinhaObservacao);
    p.Print(p.Linha, p.Layout->ColunaLinhaAnulada,
            TF_CertificadoInspecao::RemoveQuebraLinha(platform::Trim(pedaco)));
    ++p.Linha;
}

void PrintVoidLine(ZentorPage& p) {
    p.Print(p.Linha, p.Layout->ColunaLinhaAnulada, ReplicaCaracter(u'x', LarguraLinhaObservacao));
    ++p.Linha;
}

bool LinesLeft(P p) {
    return p.Linha - p.PrimeiraLinha < p.LinhasPorPagina;
}

void TakeFirstRowValues(ZentorPage& p) {
    TF_CertificadoInspecao& form = p.Form();
    const Member& membro = p.Membro;
    // The rewind comes before the header values are read, and it also places the dataset for
    // ItemPass, which does not rewind.
    form.Q_Relatorio.First();
    p.ConsignatarioInicial = p.TypedOrColumn(form.edit_consignatario, QStringLiteral("CONSIGNATARIO"),
                                             FixedColumnPage::Typed::AsTyped);
    p.EmbarcadorInicial =
        p.TypedOrColumn(form.edit_embarcador, QStringLiteral("EMBARCADOR"), FixedColumnPage::Typed::AsTyped);
    // On the inedible layout a matching company code replaces the shipper even when one was typed.
    // A null code matches nothing.
    if (p.Comestivel != 1 && !membro.EmbarcadoresNaoComestivel.empty()) {
        const platform::Field& codigo = form.Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
        for (const FixedShipper& fixo : membro.EmbarcadoresNaoComestivel) {
            if (!codigo.IsNull() && codigo.AsInteger() == fixo.CodigoEmpresa)
                p.EmbarcadorInicial = QString::fromLatin1(fixo.Nome);
        }
    }
    // With a fixed sender the saved one is not needed, so it is not read.
    if (membro.RemetenteFixo == nullptr)
        p.RemetenteInicial = p.TypedOrColumn(form.edit_remetente, QStringLiteral("REMETENTE"),
                                             FixedColumnPage::Typed::AsTyped);
    if (membro.DataSemDigitar == UntypedDate::Today)
        p.DataEmissao = p.IssueDate();
    else
        p.DataEmissao = form.DataEmissao() > 0
                            ? form.DataEmissao()
                            : form.Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The reserve is worked out from this text, so the text must be set first.
    p.TextoObservacao = Observation(p);
    SetReserve(p);
}

void ItemPass(ZentorPage& p) {
    TF_CertificadoInspecao& form = p.Form();
    const QString tagCursor = QString::fromLatin1(p.Membro.TagCursor);
    const QString tagUpdate = p.Membro.TagUpdate ? QString::fromLatin1(p.Membro.TagUpdate) : QString();
    while (!form.Q_Relatorio.Eof()) {
        ++p.ContadorItens;
        // Stamps the lots for this row while the dataset still stands on it, before Next moves on.
        MarcaLotesEntradaItem(form, tagCursor, tagUpdate, TipoDocumento(form),
                              form.Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(),
                              form.Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger());
        // Tested before printing, so a page that the last row fills is not broken here;
        // ClosingPass decides what follows.
        if (p.PaginaCheia()) {
            p.Onde = Occurrence::ItemBreak;
            p.QuebraPagina();
        }
        p.ImprimeItem(p.Layout->Colunas);
        form.Q_Relatorio.Next();
        ++p.Linha;
        form.VerificaDiversos();
        // The observation under the first page's items; a text longer than the reserve stops
        // at the foot of the page and goes on after the last item.
        if (p.ContadorItens == p.LinhasPorPagina - p.Reserva) {
            while (!p.TextoObservacao.isEmpty() && LinesLeft(p))
                PrintObservationLine(p);
        }
    }
}

void ClosingPass(ZentorPage& p) {
    const int primeira = p.PrimeiraLinha;
    const int porPagina = p.LinhasPorPagina;
    // When the rows end exactly where ItemPass started the observation, what is left of it is kept
    // and goes on from there. With any other count the text is built afresh, so after a longer run
    // of items it is printed again on the last page.
    if (p.ContadorItens != porPagina - p.Reserva) {
        p.TextoObservacao = Observation(p);
        // An observation the first row did not have gets its lines too: without them the
        // pass would void page after page and never print it.
        if (p.Reserva == 0)
            SetReserve(p);
    }
    // Runs until the text is used up and the page is filled, so the closing block comes below a
    // full item area.
    while (!p.TextoObservacao.isEmpty() || LinesLeft(p)) {
        if (!LinesLeft(p) && !p.TextoObservacao.isEmpty()) {
            p.Onde = Occurrence::ClosingBreak;
            p.QuebraPagina();
            if (p.Reserva > 0)
                p.FimAreaItens = primeira + porPagina - 1 - p.Reserva;
        }
        if (LinesLeft(p) && p.Linha <= p.FimAreaItens)
            PrintVoidLine(p);
        if (p.Linha > p.FimAreaItens && LinesLeft(p))
            PrintObservationLine(p);
    }
    p.Onde = Occurrence::Closing;
    PrintBlock(p);
}

// The template's own row. Columns are those printed at.
constexpr PageLayout TemplateEdible{
    {16, 18, 0, 0},
    {8, 80, 103, 122, LarguraQuantidade},
    8,
    {{{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
      {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
      {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}}},
};
// The positions follow the order of Field, here as in the edible layout.
constexpr PageLayout TemplateInedible{
    {19, 14, 0, 0},
    {8, 78, 100, 119, LarguraQuantidade},
    8,
    {{{34, 30},  {34, 60},  {34, 78}, {34, 100}, {34, 120}, {36, 37},  {36, 106},
      {38, 37},  {38, 106}, {40, 49}, {40, 106}, {42, 36},  {42, 106}, {45, 49},
      {45, 106}, {47, 95},  {49, 62}, {49, 101}, {49, 115}, {49, 150}}},
};

} // namespace

// The page keeps a reference to the member row, so the row must outlive it; the family's rows are
// function statics and do.
ZentorPage::ZentorPage(TF_CertificadoInspecao*& Form, const Member& Layout)
    : FixedColumnPage(Form, &TF_CertificadoInspecao::RDprint1), Membro(Layout) {}

bool ZentorPage::ImprimeDadosCertificado() const {
    return Form()
               .Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))
               .AsInteger() == 1;
}

// Rounds up: 0 characters give 0 lines, 120 give 1, 121 give 2, and from 841 on the result stays
// at 8.
int ReserveLines(qsizetype Length) {
    const qsizetype linhas = (Length + LarguraLinhaObservacao - 1) / LarguraLinhaObservacao;
    return static_cast<int>(std::min<qsizetype>(linhas, LinhasReservaMaximo));
}

void ImprimeCertificado(TF_CertificadoInspecao*& Form, const Member& Layout) {
    ZentorPage p(Form, Layout);
    // The order the report dataset stands on decides for the whole certificate.
    p.Comestivel = VerificaComestivelPedido(
        Form->Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    if (Layout.Configuracao != nullptr)
        WriteSettings(*Form->RDprint1, *Layout.Configuracao);
    // Any answer other than 1 selects the inedible layout.
    p.Layout = p.Comestivel == 1 ? &Layout.Comestivel : &Layout.NaoComestivel;
    p.SetGeometry(p.Layout->Geometria);
    // The callback holds the page by reference, which works because both passes end before the
    // page goes out of scope.
    p.BlocoPagina = [&p] { PrintBlock(p); };
    p.PosicaoContinua = FixedColumnPage::LinhaContinua::Nenhuma;
    // Rewinds the dataset and uses Comestivel and the geometry, so the product check and
    // SetGeometry must come before it.
    TakeFirstRowValues(p);
    ItemPass(p);
    ClosingPass(p);
}

// Built once on first use. Members copy this row and change the copy, so a new default here
// reaches every member that does not override it.
const Member& Zentor() {
    static const Member membro{
        .Comestivel = TemplateEdible,
        .NaoComestivel = TemplateInedible,
        .TagCursor = " /*PRG# 6111*/ ",
        .TagUpdate = nullptr,
        .DataSemDigitar = UntypedDate::DataEmissao,
        .DataDeHoje = nullptr,
        .ColunaVeiculo = "PLACAS",
        .RemetenteFixo = nullptr,
        .OrigemComSIFDigitado = true,
        .LarguraConsignatario = 0,
        .HoraLacreVazia = nullptr,
        .AnoQuatroDigitos = true,
        .MemoComoDigitado = false,
        .EmbarcadoresNaoComestivel = {},
        .Excecoes = {},
        .Configuracao = nullptr,
    };
    return membro;
}

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Zentor());
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Zentor
