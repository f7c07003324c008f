/*
 * Drives fixed-column printing one line at a time: a layout sets its geometry, item columns and
 * block printer, then runs the shared steps while the page state moves with them. Linha is the
 * cursor they share; the loops test for a full page before they print and advance it afterwards. A
 * page break prints the information block from the totals gathered so far, and only then resets
 * the cursor and the totals. The geometry and BlocoPagina therefore have to be set before the
 * first item. Text leaves through Print or PrintImp, which add ColunaBase and blank control
 * characters.
 */
#include "printing/FixedColumnPage.h"

#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant {

// Keeps the address of the caller's pointer variable, not the pointer, so Form() follows whatever
// the variable holds at each call.
FixedColumnPage::FixedColumnPage(TF_CertificadoInspecao*& Form, Componente Componente)
    : form_(&Form), componente_(Componente) {}

// form_ and componente_ stay null here; the null componente_ is what makes Target choose alone_.
FixedColumnPage::FixedColumnPage(platform::TRDprint& Componente) : alone_(&Componente) {}

void FixedColumnPage::SetGeometry(const Geometry& Geometria) {
    PrimeiraLinha = Geometria.PrimeiraLinha;
    LinhasPorPagina = Geometria.LinhasPorPagina;
    ColunaBase = Geometria.ColunaBase;
    DeslocamentoItem = Geometria.DeslocamentoItem;
    Linha = PrimeiraLinha;
}

void FixedColumnPage::Print(int Linha, int Coluna, const QString& Texto, quint16 Estilo) {
    Print(componente_, Linha, Coluna, Texto, Estilo);
}

// ColunaBase is added here, so callers pass columns without it. DeslocamentoItem is not added
// here: a caller that wants the shift adds it first.
void FixedColumnPage::Print(Componente Outro, int Linha, int Coluna, const QString& Texto, quint16 Estilo) {
    Target(Outro).ImpF(Linha, ColunaBase + Coluna, Printable(Texto), Estilo, platform::CorPadrao);
}

void FixedColumnPage::PrintImp(int Linha, int Coluna, const QString& Texto) {
    PrintImp(componente_, Linha, Coluna, Texto);
}

void FixedColumnPage::PrintImp(Componente Outro, int Linha, int Coluna, const QString& Texto) {
    Target(Outro).Imp(Linha, ColunaBase + Coluna, Printable(Texto), platform::CorPadrao);
}

platform::TRDprint& FixedColumnPage::Target(Componente Outro) const {
    return Outro == nullptr ? *alone_ : *((*form_)->*Outro);
}

// Each control character becomes one blank instead of being removed, so the length is kept and the
// characters after it stay in their columns.
QString FixedColumnPage::Printable(const QString& Texto) {
    QString result = Texto;
    for (QChar& c : result) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return result;
}

bool FixedColumnPage::PaginaCheia() const {
    if (LinhasPorPagina == 0)
        return false;
    return RegraPaginaCheia == PageFull::Exact ? Linha - PrimeiraLinha == LinhasPorPagina
                                               : Linha - PrimeiraLinha >= LinhasPorPagina;
}

// Runs before a line is printed, so a page filled by the very last line is not broken until
// another line needs room.
void FixedColumnPage::CheckPage() {
    if (PaginaCheia())
        QuebraPagina();
}

// The block runs first because it may read Linha and the page totals, which are cleared below.
// BlocoPagina must be set by then: calling an empty std::function throws.
void FixedColumnPage::QuebraPagina() {
    BlocoPagina();
    switch (PosicaoContinua) {
    case LinhaContinua::Nenhuma:
        break;
    case LinhaContinua::Atual:
        Print(Linha, ColunaContinua, QStringLiteral("CONTINUA..."));
        break;
    case LinhaContinua::UltimaLinhaItem:
        // PrintItems does not record UltimaLinhaItem; a layout using this position has to set it
        // in its own item step.
        Print(UltimaLinhaItem, ColunaContinua, QStringLiteral("CONTINUA..."));
        break;
    case LinhaContinua::FimDaPagina:
        Print(PrimeiraLinha + LinhasPorPagina, ColunaContinua, QStringLiteral("CONTINUA..."));
        break;
    }
    Linha = PrimeiraLinha;
    RDprint().NovaPagina();
    QuantidadePagina = 0;
    PesoPagina = 0;
}

void FixedColumnPage::PrimeiraLinhaRelatorio() {
    Form().Q_Relatorio.First();
    ConsignatarioInicial = Form().Campo(QStringLiteral("CONSIGNATARIO"));
    DestinoInicial = Form().Campo(QStringLiteral("DESTINO"));
}

// Blank input falls back to the column under both rules; the rule matters only for filled text. "
// AB " comes back unchanged as typed, or as "AB" when trimmed.
QString FixedColumnPage::TypedOrColumn(const QLineEdit* Edit, const QString& Coluna, Typed Rule) const {
    const QString digitado = Edit->text();
    if (platform::Trim(digitado).isEmpty())
        return Form().Campo(Coluna);
    return Rule == Typed::Trimmed ? platform::Trim(digitado) : digitado;
}

platform::TDateTime FixedColumnPage::IssueDate() const {
    const platform::TDateTime digitada = Form().DataEmissao();
    // DateOf drops the time of day from the clock value; a typed date is returned as it stands.
    return digitada > 0 ? digitada : platform::DateOf(platform::clock().Now());
}

void FixedColumnPage::ImprimeItem(const ItemColumns& Colunas) {
    ImprimeItem(Colunas, Form().Q_Relatorio, QStringLiteral("QUANTIDADE"), QStringLiteral("NATUREZA_VOLUME"));
}

// Print adds ColunaBase on top of the shift: with base 2, shift 3 and weight column 60, the weight
// starts at column 65. The totals add the values as read, not the formatted texts.
void FixedColumnPage::ImprimeItem(const ItemColumns& Colunas, const platform::Query& Itens,
                                  const QString& Quantidade, const QString& Natureza) {
    const double peso = Itens.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double quantidade = Itens.FieldByName(Quantidade).AsFloat();
    Print(Linha, Colunas.Descricao, Itens.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    Print(Linha, DeslocamentoItem + Colunas.Peso,
          AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), peso), 15));
    Print(
        Linha, DeslocamentoItem + Colunas.Quantidade,
        AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), quantidade), Colunas.LarguraQuantidade));
    Print(Linha, DeslocamentoItem + Colunas.Natureza, Itens.FieldByName(Natureza).AsString());
    QuantidadePagina += quantidade;
    PesoPagina += peso;
}

// The check comes before the item so that a break prints totals without it. The item runs while
// the cursor is on its row; the save follows Next, so the form receives totals that include the
// item just printed, for the current page only.
void FixedColumnPage::PrintItems(const std::function<void()>& Item) {
    while (!Form().Q_Relatorio.Eof()) {
        CheckPage();
        Item();
        Form().Q_Relatorio.Next();
        ++Linha;
        SalvaDadosImpressao();
    }
}

void FixedColumnPage::SalvaDadosImpressao() {
    TF_CertificadoInspecao& form = Form();
    form.ConsignatarioSalvo = ConsignatarioInicial;
    form.DestinoSalvo = DestinoInicial;
    form.TotalQuantidadeSalvo = QuantidadePagina;
    form.TotalPesoSalvo = PesoPagina;
    // Called last, when the four saved fields already hold the new values.
    form.VerificaDiversos();
}

// A blank source keeps its place in the join, so its separators remain. The final Trim only
// decides on the prefix; the text itself is returned without that trim.
QString FixedColumnPage::MontaObservacao(const QStringList& Fontes, const QString& Separador) {
    QStringList partes;
    for (const QString& fonte : Fontes)
        partes.append(platform::Trim(fonte));
    const QString texto = JuntaLinhas(partes.join(Separador));
    return platform::Trim(texto).isEmpty() ? texto : QStringLiteral("OBS: ") + texto;
}

// Consumes TextoObservacao from the front, so it is empty afterwards and a page break in between
// loses nothing. 100 characters with Largura 45 give lines of 45, 45 and 10 plus 35 '*'. Largura
// must be above 0, or the text would not shrink and the loop would not end.
void FixedColumnPage::ImprimeObservacao(int Largura, int Coluna) {
    while (!TextoObservacao.isEmpty()) {
        CheckPage();
        QString pedaco = platform::Copy(TextoObservacao, 1, Largura);
        pedaco += ReplicaCaracter(u'*', Largura - static_cast<int>(pedaco.size()));
        platform::Delete(TextoObservacao, 1, Largura);
        Print(Linha, Coluna, pedaco);
        ++Linha;
    }
}

void FixedColumnPage::CompletaPagina(int Largura, int Coluna, QChar Filler) {
    while (Linha - PrimeiraLinha < LinhasPorPagina) {
        Print(Linha, Coluna, ReplicaCaracter(Filler, Largura));
        ++Linha;
    }
}

QStringList FixedColumnPage::MemoLines() const {
    QString texto = Form().Memo1->toPlainText();
    if (texto.endsWith(u'\n'))
        texto.chop(1); // a last line break closes the last line; it starts none
    // The memo is read again to tell an empty one, which gives no lines, from one holding a single
    // line break, which gives one empty line.
    return texto.isEmpty() && Form().Memo1->toPlainText().isEmpty() ? QStringList() : texto.split(u'\n');
}

// With PrimeiraLinha 10, Capacidade 18 and an empty memo, Linha 25 gets the separator (15 lines
// used) but Linha 28 does not (18 used). Memo lines lift that limit.
void FixedColumnPage::PrintSeparator(int Coluna, int Largura, int Capacidade) {
    // A full page has no line left for the separator, and a new page would hold no item.
    if ((!MemoLines().isEmpty() || Linha - PrimeiraLinha < Capacidade) && Linha != PrimeiraLinha &&
        !PaginaCheia()) {
        Print(Linha, Coluna, ReplicaCaracter(u'*', Largura), 16);
        ++Linha;
    }
}

void FixedColumnPage::PrintMemoObservations(int Coluna) {
    const QStringList linhas = MemoLines();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        CheckPage();
        // Linha equals PrimeiraLinha right after a break, so the label is repeated there. Label
        // and text start at the same column; the six blanks of the text match the six characters
        // of the label.
        if (i == 0 || Linha == PrimeiraLinha)
            Print(Linha, Coluna, QStringLiteral("OBS : "), 16);
        Print(Linha, Coluna, QStringLiteral("      ") + linhas.at(i), 16);
        ++Linha;
    }
}

void FixedColumnPage::ImprimeLocalData(const LocalData& Posicoes, platform::TDateTime Data) {
    TDataHoraPartes partes;
    DecompoeDataHora(partes, Data);
    if (Posicoes.ColCidade != 0)
        Print(Posicoes.Linha, Posicoes.ColCidade, Posicoes.Cidade, Posicoes.EstiloCidade);
    Print(Posicoes.Linha, Posicoes.ColDia, platform::FormatDateTime(QStringLiteral("DD"), Data),
          Posicoes.EstiloData);
    Print(Posicoes.Linha, Posicoes.ColMes, NomeMes(static_cast<std::uint8_t>(partes.Mes)),
          Posicoes.EstiloData);
    Print(Posicoes.Linha, Posicoes.ColAno,
          platform::FormatDateTime(Posicoes.AnoQuatroDigitos ? QStringLiteral("YYYY") : QStringLiteral("YY"),
                                   Data),
          Posicoes.EstiloData);
}

void FixedColumnPage::PrintBlock(std::span<const BlockField> Campos, int Base) {
    for (const BlockField& campo : Campos) {
        if (campo.Quando == nullptr || campo.Quando(*this))
            Print(Base + campo.Linha, campo.Coluna + (campo.Deslocado ? DeslocamentoItem : 0),
                  campo.Texto(*this), campo.Estilo);
    }
}

// Uses the item line's format and width, so a total printed at the weight column lines up under
// the weights. It has to be read before QuebraPagina clears PesoPagina.
QString FixedColumnPage::WeightTotal() const {
    return AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), PesoPagina), 15);
}

QString FixedColumnPage::QuantityTotal(const QString& Formato, int Largura) const {
    return AlinhaDireita(platform::FormatFloat(Formato, QuantidadePagina), Largura);
}

QString FixedColumnPage::Consignee() const {
    return Form().ConsigneeOrDiversos(ConsignatarioInicial);
}

// Reads the row the cursor stands on when the block prints, whereas Consignee uses the value kept
// from the first row.
QString FixedColumnPage::Destination() const {
    return Form().DestinationOrDiversos();
}

// The check box decides first, even when the typed origin is empty. Otherwise an empty column with
// MARCA "X" and SIF "123" gives "X - S.I.F 123".
QString FixedColumnPage::Origin() const {
    const TF_CertificadoInspecao& form = Form();
    if (form.CheckBox2->isChecked())
        return form.edtEstabelecimentoOrigem->text();
    const QString origem = form.Campo(QStringLiteral("ESTABELECIMENTO_ORIGEM"));
    return !origem.isEmpty() ? origem
                             : form.Campo(QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ") +
                                   form.Campo(QStringLiteral("SIF"));
}

QString FixedColumnPage::Degrees() const {
    return Form().edGrau1->text() + u' ' + Form().edGrau2->text();
}

// Formats the value even when it is 0; a block row that should stay blank without a seal time
// needs SealTimeSet as its condition.
QString FixedColumnPage::SealTime() const {
    return platform::TimeToStr(Form().HoraLacre());
}

bool FixedColumnPage::Edible(const FixedColumnPage& Pagina) {
    return Pagina.Comestivel == 1;
}

bool FixedColumnPage::SealTimeSet(const FixedColumnPage& Pagina) {
    return Pagina.Form().HoraLacre() != 0;
}

} // namespace plant
