/*
 * Prints a certificate at fixed lines and columns, with the differences between plants held in a
 * MembroBastem row instead of in code. Imprime prepares the component and header values, walks
 * Q_Relatorio one item to a line, then writes separator, observation, temperature and the last
 * block. These steps share p_, which carries the current line and the page totals. Item adds to
 * the totals, Bloco prints them and QuebraPagina clears them, so that order must hold on every
 * page change.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Bastem.h"

#include "core/Rotinas.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace plant::U_Impressao_Certificado_Sanitario_Bastem {

namespace {

using Pagina = FixedColumnPage;
constexpr auto F64 = Operacao::ImpF64;
constexpr auto F16 = Operacao::ImpF16;
constexpr auto I = Operacao::Imp;
constexpr auto P = Para::Principal;
// At one column a character, a city starting at column 54 of BlocoBastem ends at column 74, ahead
// of the day at column 92.
constexpr int CaracteresCidade = 21;

constexpr CampoBloco BlocoBastem[] = {
    {ItemBloco::Notas, 25, 22, F64, P},
    {ItemBloco::Serie, 25, 52, F64, P},
    {ItemBloco::PesoUltimo, 25, 68, F64, P},
    {ItemBloco::QuantidadeUltimo, 25, 92, F64, P},
    {ItemBloco::RemetenteDesdobramento, 27, 90, F64, P},
    {ItemBloco::Consignatario, 28, 90, F64, P},
    {ItemBloco::Marca, 28, 28, F64, P},
    {ItemBloco::OrigemDesdobramento, 29, 35, F64, P},
    {ItemBloco::EmbarcadorDesdobramento, 29, 90, F64, Para::OutroNoDesdobramento},
    {ItemBloco::Placa, 30, 52, F64, P},
    {ItemBloco::Destino, 30, 90, F64, P},
    {ItemBloco::HoraLacre, 31, 35, F64, P},
    {ItemBloco::Lacre, 31, 90, F64, P},
    {ItemBloco::ViasFormatadas, 33, 71, I, P},
    {ItemBloco::CidadeDesdobramento, 35, 54, F16, P},
    {ItemBloco::Dia, 35, 92, F16, P},
    {ItemBloco::Mes, 35, 102, F16, P},
    {ItemBloco::Ano2, 35, 132, F16, P},
};

// The item columns must not overlap: the weight takes 15 columns from 68 and ends at 82, the
// quantity takes 10 from 92 and ends at 101, and the package kind starts at 110. Changing a width
// means checking the next column.
constexpr MembroBastem Bastem{
    .Ajustes = &TF_CertificadoInspecao::RDprint2,
    .TamanhoQteLinhas = 0,
    .TamanhoQteColunas = 0,
    .FonteTamanhoPadrao = 3,
    .Principal = &TF_CertificadoInspecao::RDprint1,
    .Outro = &TF_CertificadoInspecao::RDprint2,
    .PrimeiraLinha = 15,
    .LinhasPorPagina = 10,
    .ColDescricao = 6,
    .CaracteresDescricao = 0,
    .ColPeso = 68,
    .LarguraPeso = 15,
    .ColQuantidade = 92,
    .LarguraQuantidade = 10,
    .ColNatureza = 110,
    .ItensComImp = false,
    .ContinuaAbaixo = 0,
    .ColContinua = 124,
    .LarguraSeparador = 73,
    .ColSeparador = 6,
    .Separador = Separa::MemoComLinhas,
    .LarguraObservacao = 126,
    .MaxLinhasObservacao = 0,
    .ColObservacao = 6,
    .GrausAposTerceira = false,
    .ColTemperatura = 6,
    .ConsignatarioAparado = true,
    .PrefixoSif = true,
    .DataSemEmissao = DataEmissaoRelatorio,
    .Bloco = BlocoBastem,
};

QString Campo(const Pagina& p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

// One call of the flow: the member's row and the engine on its component.
class Certificado {
public:
    Certificado(TF_CertificadoInspecao*& Form, const MembroBastem& Membro)
        : m_(Membro), p_(Form, Membro.Principal) {}

    void Imprime();

private:
    void Texto(Operacao Op, FixedColumnPage::Componente Componente, int Linha, int Coluna,
               const QString& Texto);
    void Texto(int Linha, int Coluna, const QString& Texto);
    void Item();
    void Bloco(bool Ultimo);
    void QuebraPagina();
    void CheckPage();
    void Observacao();
    QString Valor(ItemBloco O, bool Ultimo, bool& Imprime) const;

    // Held by reference, so the row must outlive this object.
    const MembroBastem& m_;
    Pagina p_;
    // The line of the last item printed on the current page (0: none on it).
    int itemNaPagina_ = 0;
};

// An operation other than Imp and ImpF16 is printed in style 64, so a new enumerator would need
// its own branch here.
void Certificado::Texto(Operacao Op, FixedColumnPage::Componente Componente, int Linha, int Coluna,
                        const QString& Texto) {
    if (Op == Operacao::Imp)
        p_.PrintImp(Componente, Linha, Coluna, Texto);
    else
        p_.Print(Componente, Linha, Coluna, Texto, Op == Operacao::ImpF16 ? 16 : 64);
}

// A text of the item, separator or observation lines in the member's operation.
void Certificado::Texto(int Linha, int Coluna, const QString& Texto) {
    // The parameter hides the member functions of the same name; without this-> the call would be
    // applied to the QString and would not compile.
    this->Texto(m_.ItensComImp ? Operacao::Imp : Operacao::ImpF64, m_.Principal, Linha, Coluna, Texto);
}

// Prints the current row on p_.Linha without advancing it or checking for room; Imprime does both
// around the call.
void Certificado::Item() {
    const platform::Query& relatorio = p_.Form().Q_Relatorio;
    const double peso = relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double quantidade = relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    QString descricao = Campo(p_, "DESCRICAO");
    if (m_.CaracteresDescricao > 0)
        descricao = platform::Copy(descricao, 1, m_.CaracteresDescricao);
    p_.Print(p_.Linha, m_.ColDescricao, descricao);
    Texto(p_.Linha, m_.ColPeso,
          AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), peso), m_.LarguraPeso));
    Texto(p_.Linha, m_.ColQuantidade,
          AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.00"), quantidade), m_.LarguraQuantidade));
    Texto(p_.Linha, m_.ColNatureza, Campo(p_, "NATUREZA_VOLUME"));
    // The unrounded values are summed, so the page totals do not pick up the rounding of the
    // printed texts.
    p_.QuantidadePagina += quantidade;
    p_.PesoPagina += peso;
    itemNaPagina_ = p_.Linha;
}

// Gives the text of one block row. Imprime is written only by the cases that can suppress a row,
// so the caller must set it to true first. Columns come from the query's current row, which on a
// page change in the item loop is the row still to be printed.
QString Certificado::Valor(ItemBloco O, bool Ultimo, bool& Imprime) const {
    const TF_CertificadoInspecao& form = p_.Form();
    const bool desdobramento = form.CheckBox2->isChecked();
    TDataHoraPartes partes;
    switch (O) {
    case ItemBloco::Notas:
        return Campo(p_, "NOTAS");
    case ItemBloco::Serie:
        return form.edSerie->text();
    case ItemBloco::PesoUltimo:
        // Only the decision to print differs from Peso, so the text comes from the shared case
        // below.
        Imprime = Ultimo;
        [[fallthrough]];
    case ItemBloco::Peso:
        return p_.WeightTotal();
    case ItemBloco::QuantidadeUltimo:
        Imprime = Ultimo;
        [[fallthrough]];
    case ItemBloco::Quantidade:
        return p_.QuantityTotal(QStringLiteral(",0.00"), 10);
    case ItemBloco::Graus:
        return p_.Degrees();
    case ItemBloco::RemetenteDesdobramento:
        return desdobramento ? form.edtRemetente->text() : p_.RemetenteInicial;
    case ItemBloco::RemetenteInicial:
        return p_.RemetenteInicial;
    case ItemBloco::Consignatario:
        return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : p_.ConsignatarioInicial;
    case ItemBloco::Marca:
        return desdobramento
                   ? form.edtMarca->text()
                   : Campo(p_, "NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + Campo(p_, "SIF_EMPRESA");
    case ItemBloco::OrigemDesdobramento:
        return form.ValorDesdobramento(form.edtEstabelecimentoOrigem,
                                       QStringLiteral("ESTABELECIMENTO_ORIGEM"));
    case ItemBloco::OrigemSif:
        return QStringLiteral("VARMOND - SIF ") + Campo(p_, "SIF");
    case ItemBloco::Firma:
        return QStringLiteral("VARMOND");
    case ItemBloco::EmbarcadorDesdobramento:
        return desdobramento ? form.edtEmbarcador->text() : p_.EmbarcadorInicial;
    case ItemBloco::EmbarcadorEmpresa:
        return form.Q_Empresa.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
    case ItemBloco::Placa:
        return Campo(p_, "PLACA_VEICULO");
    case ItemBloco::Destino:
        return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : Campo(p_, "DESTINO");
    case ItemBloco::HoraLacre:
        Imprime = Pagina::SealTimeSet(p_);
        return p_.SealTime();
    case ItemBloco::Lacre:
        return Campo(p_, "NUMERO_LACRE");
    case ItemBloco::ViasFormatadas:
        // With 2 typed the text is "02"; with 0 the row is skipped instead of printing "00".
        Imprime = form.edVias->Value() > 0;
        return platform::FormatFloat(QStringLiteral("00"), form.edVias->Value());
    case ItemBloco::ViasDigitadas:
        Imprime = form.edVias->Value() > 0;
        return form.edVias->text();
    case ItemBloco::CidadeDesdobramento:
        return platform::Copy(
            form.ValorDesdobramento(form.edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE")), 1,
            CaracteresCidade);
    case ItemBloco::Cidade:
        return platform::Copy(Campo(p_, "PONTO_EMBARQUE"), 1, CaracteresCidade);
    case ItemBloco::Dia:
        return platform::FormatDateTime(QStringLiteral("DD"), p_.DataEmissao);
    case ItemBloco::Mes:
        DecompoeDataHora(partes, p_.DataEmissao);
        return NomeMes(static_cast<std::uint8_t>(partes.Mes));
    case ItemBloco::Ano2:
        return platform::FormatDateTime(QStringLiteral("YY"), p_.DataEmissao);
    case ItemBloco::Ano4:
        return platform::FormatDateTime(QStringLiteral("YYYY"), p_.DataEmissao);
    }
    // Each enumerator returns above, so this serves only a value outside the enumeration. Leaving
    // out a default label lets the compiler warn when a new enumerator has no case.
    return {};
}

void Certificado::Bloco(bool Ultimo) {
    const bool desdobramento = p_.Form().CheckBox2->isChecked();
    for (const CampoBloco& campo : m_.Bloco) {
        // Reset for each row, otherwise one suppressed row would suppress those after it.
        bool imprime = true;
        const QString texto = Valor(campo.O, Ultimo, imprime);
        if (!imprime)
            continue;
        const bool outro = campo.Componente == Para::Outro ||
                           (campo.Componente == Para::OutroNoDesdobramento && desdobramento);
        Texto(campo.Op, outro ? m_.Outro : m_.Principal, campo.Linha, campo.Coluna, texto);
    }
}

// Closes the current page and starts the next. The block goes first because it prints the totals
// that are cleared below and belongs on the page being left.
void Certificado::QuebraPagina() {
    Bloco(false);
    p_.Linha = p_.PrimeiraLinha;
    // On a page that holds no item line "CONTINUA..." goes under the item lines, not onto a
    // line of an earlier page's last item.
    const int linha =
        itemNaPagina_ != 0 ? itemNaPagina_ + m_.ContinuaAbaixo : m_.PrimeiraLinha + m_.LinhasPorPagina;
    Texto(linha, m_.ColContinua, QStringLiteral("CONTINUA..."));
    p_.RDprint().NovaPagina();
    p_.QuantidadePagina = 0;
    p_.PesoPagina = 0;
    // Without this, a page with observation lines only would place its mark by an item of the page
    // before.
    itemNaPagina_ = 0;
}

// Must run before a line is written, not after: a page that is exactly full then stays open, and
// no empty page follows when nothing more is to come.
void Certificado::CheckPage() {
    if (p_.PaginaCheia())
        QuebraPagina();
}

void Certificado::Observacao() {
    // Every character is printed: a text of one character too.
    const QString& texto = p_.TextoObservacao;
    // With a width of 126, a text of 300 characters gives pieces starting at 1, 127 and 253, so
    // three lines, the last with 48 characters. Exactly 126 characters give one line and an empty
    // text none. The + 1 is there because Copy counts from 1.
    for (int linha = 0; (m_.MaxLinhasObservacao == 0 || linha < m_.MaxLinhasObservacao) &&
                        texto.size() > linha * m_.LarguraObservacao;
         ++linha) {
        CheckPage();
        const QString pedaco =
            platform::Trim(platform::Copy(texto, linha * m_.LarguraObservacao + 1, m_.LarguraObservacao));
        // RemoveQuebraLinha works on the piece already cut, so the characters it handles have
        // counted towards the width.
        Texto(p_.Linha, m_.ColObservacao, TF_CertificadoInspecao::RemoveQuebraLinha(pedaco));
        ++p_.Linha;
        // The index starts at 0, so 2 is the third line; a shorter observation never reaches this.
        if (m_.GrausAposTerceira && linha == 2) {
            Texto(p_.Linha, m_.ColObservacao, p_.Degrees());
            ++p_.Linha;
        }
    }
}

void Certificado::Imprime() {
    TF_CertificadoInspecao& form = p_.Form();
    platform::TRDprint& ajustes = *(form.*m_.Ajustes);
    if (m_.TamanhoQteLinhas != 0)
        ajustes.TamanhoQteLinhas = m_.TamanhoQteLinhas;
    if (m_.TamanhoQteColunas != 0)
        ajustes.TamanhoQteColunas = m_.TamanhoQteColunas;
    // A finer pitch puts more columns on the same paper: the page is widened to them, so that
    // the positions of the layout are not refused.
    const int cpiAntes = platform::CharactersPerInch(ajustes.FonteTamanhoPadrao);
    ajustes.SetFonteTamanhoPadrao(m_.FonteTamanhoPadrao);
    const int cpiDepois = platform::CharactersPerInch(ajustes.FonteTamanhoPadrao);
    // Multiplying before dividing keeps the integer ratio: 80 columns going from 10 to 12
    // characters an inch become 80 * 12 / 10 = 96, while 12 / 10 first would give 1. A coarser
    // pitch gives a smaller number, and max then keeps the present width.
    ajustes.TamanhoQteColunas =
        std::max(ajustes.TamanhoQteColunas, ajustes.TamanhoQteColunas * cpiDepois / cpiAntes);

    p_.SetGeometry({m_.PrimeiraLinha, m_.LinhasPorPagina, 0, 0});
    p_.QuantidadePagina = 0;
    p_.PesoPagina = 0;
    // The header values below can come from columns, so the query must stand on its first row
    // before they are read.
    form.Q_Relatorio.First();
    p_.ConsignatarioInicial =
        p_.TypedOrColumn(form.edit_consignatario, QStringLiteral("CONSIGNATARIO"),
                         m_.ConsignatarioAparado ? Pagina::Typed::Trimmed : Pagina::Typed::AsTyped);
    // The prefix goes before a typed name as well as one from the query, giving for example "123 -
    // NAME".
    const QString sif = m_.PrefixoSif ? Campo(p_, "SIF_EMPRESA") + QStringLiteral(" - ") : QString();
    p_.RemetenteInicial =
        sif + p_.TypedOrColumn(form.edit_remetente, QStringLiteral("REMETENTE"), Pagina::Typed::AsTyped);
    p_.EmbarcadorInicial =
        sif + p_.TypedOrColumn(form.edit_embarcador, QStringLiteral("REMETENTE"), Pagina::Typed::AsTyped);
    const platform::TDateTime digitada = form.DataEmissao();
    p_.DataEmissao = digitada > 0 ? digitada : m_.DataSemEmissao(p_);
    // The joining space is left at one end when either part is empty, and Trim removes it. With
    // both empty the result is empty, which Observacao and the separator test rely on.
    p_.TextoObservacao =
        platform::Trim(TF_CertificadoInspecao::TextoMemo(form.Memo1) + u' ' +
                       form.Q_Pedidos.FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).AsString());

    while (!form.Q_Relatorio.Eof()) {
        CheckPage();
        Item();
        form.Q_Relatorio.Next();
        p_.UltimaLinhaItem = p_.Linha;
        ++p_.Linha;
        form.VerificaDiversos();
    }
    // MemoComLinhas looks at the memo alone, so an observation coming only from the order does not
    // count there; ComObservacao looks at the joined text.
    const bool separa =
        m_.Separador == Separa::MemoComLinhas ? !p_.MemoLines().isEmpty() : !p_.TextoObservacao.isEmpty();
    // Four items leave the line at 19: the asterisks go there and the observation starts at 20.
    // Ten items fill the page: with text to follow, CheckPage opens a new page, and no separator
    // is put at its top; without text no page is opened and the block closes the full one.
    if (separa || !p_.PaginaCheia()) {
        CheckPage();
        if (p_.Linha != p_.PrimeiraLinha) {
            Texto(m_.ItensComImp ? Operacao::Imp : Operacao::ImpF16, m_.Principal, p_.Linha, m_.ColSeparador,
                  ReplicaCaracter(u'*', m_.LarguraSeparador));
            ++p_.Linha;
        }
    }
    Observacao();
    if (m_.ColTemperatura != 0)
        p_.Print(p_.Linha, m_.ColTemperatura, QStringLiteral("Temp.: ") + p_.Degrees());
    // Passing true lets the Ultimo rows print. The totals are those of the last page, since each
    // page change cleared them.
    Bloco(true);
}

} // namespace

platform::TDateTime DataEmissaoRelatorio(FixedColumnPage& Pagina) {
    return Pagina.Form().Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
}

// The Certificado lives for this call only, so no line count or total carries over from one
// certificate to the next.
void ImprimeCertificado(TF_CertificadoInspecao*& Form, const MembroBastem& Membro) {
    Certificado(Form, Membro).Imprime();
}

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Bastem);
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Bastem
