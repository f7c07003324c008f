/*
 * Prints a sanitary certificate at fixed lines and columns: item rows, a separator, observation
 * lines and the information block that closes a page. PaginaB runs these steps and asks a value
 * function for the block texts other than the date, so certificates sharing it differ in their
 * table, their function and the steps they call. The print line and the page totals live in the
 * FixedColumnPage it refers to. A page break prints the block of the page it leaves, so the last
 * page's block is left to the caller. Q_Relatorio has to be open beforehand, since nothing here
 * opens it.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Moskel.h"

#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace plant::U_Impressao_Certificado_Sanitario_Moskel {

namespace {

constexpr quint16 Normal = 64;
// The style of the date row; Separador prints its asterisks in it too.
constexpr quint16 EstiloData = 16;
constexpr int LinhaAbaixoDosItens = PaginaB::PrimeiraLinha + PaginaB::LinhasPorPagina;
constexpr int LarguraSeparador = 73;
// The observation lines of the template.
constexpr int PedacosObservacao = 3;

constexpr CampoBloco Bloco[] = {
    {24, 22, Normal, Dado::Notas},          {24, 52, Normal, Dado::Serie},
    {24, 76, Normal, Dado::Peso},           {24, 97, Normal, Dado::Quantidade},
    {24, 116, Normal, Dado::Graus},         {26, 86, Normal, Dado::Remetente},
    {27, 86, Normal, Dado::Consignatario},  {28, 86, Normal, Dado::Embarcador},
    {29, 29, Normal, Dado::MeioTransporte}, {29, 86, Normal, Dado::Destino},
    {30, 30, Normal, Dado::HoraLacre},      {30, 86, Normal, Dado::Lacre},
    {31, 61, Normal, Dado::Vias},           {34, 76, EstiloData, Dado::Dia},
    {34, 86, EstiloData, Dado::Mes},        {34, 126, EstiloData, Dado::Ano},
};

QString Campo(const FixedColumnPage& p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

// Sender and shipper: the transfer split's typed texts, else those kept before the items.
QString ValorMoskel(const PaginaB& b, Dado O) {
    const TF_CertificadoInspecao& form = b.p.Form();
    switch (O) {
    case Dado::Remetente:
        return form.CheckBox2->isChecked() ? form.edtRemetente->text() : b.p.RemetenteInicial;
    case Dado::Embarcador:
        return form.CheckBox2->isChecked() ? form.edtEmbarcador->text() : b.p.EmbarcadorInicial;
    default:
        return ValorInspecao(b, O);
    }
}

} // namespace

// The table has static storage, so a PaginaB can hold this span for as long as it lives.
std::span<const CampoBloco> BlocoMoskel() {
    return Bloco;
}

bool RemetenteVelmora(FixedColumnPage& p) {
    // Looks at the current row only, so the caller goes to the first row before the call.
    if (Campo(p, "REMETENTE") != QStringLiteral("VELMORA"))
        return false;
    platform::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("Select Razao_Social"));
    q.SQL().Add(QStringLiteral("  from vorka_fis.empresa"));
    q.SQL().Add(QStringLiteral(" where codigo_empresa = 3"));
    q.Open();
    // Without a row for company 3 the sender is left empty, yet the answer is still true and the
    // caller does not fall back on REMETENTE.
    p.RemetenteInicial = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Razao_Social")).AsString();
    p.EmbarcadorInicial = QStringLiteral("FRIGORIFICO MOSKEL LTDA");
    return true;
}

// Keeps a reference to the page and a span over the table, not copies, so both must outlive this
// object. The date is taken once here, so a run that passes midnight has the same date on its
// pages.
PaginaB::PaginaB(FixedColumnPage& Pagina, std::span<const CampoBloco> Bloco, Valores Valor)
    : p(Pagina), Data(platform::DateOf(platform::clock().Now())), bloco_(Bloco), valor_(std::move(Valor)) {
    p.SetGeometry({PrimeiraLinha, LinhasPorPagina, 0, 0});
    p.QuantidadePagina = 0;
    p.PesoPagina = 0;
    p.UltimaLinhaItem = 0;
}

void PaginaB::ImprimeDadosCertificadoMoskel() {
    TDataHoraPartes partes;
    DecompoeDataHora(partes, Data);
    for (const CampoBloco& campo : bloco_) {
        QString texto;
        switch (campo.O) {
        case Dado::Dia:
            texto = platform::FormatDateTime(QStringLiteral("DD"), Data);
            break;
        case Dado::Mes:
            texto = NomeMes(static_cast<std::uint8_t>(partes.Mes));
            break;
        case Dado::Ano:
            texto = platform::FormatDateTime(QStringLiteral("YY"), Data);
            break;
        // Skipped with continue rather than given an empty text, so that nothing at all goes to
        // Print for this row on other pages.
        case Dado::EmbarcadorQuebraSeparador:
            if (!QuebraSeparador)
                continue;
            texto = valor_(*this, campo.O);
            break;
        default:
            texto = valor_(*this, campo.O);
        }
        p.Print(campo.Linha, campo.Coluna, texto, campo.Estilo);
    }
}

void PaginaB::QuebraPagina(Continua Posicao) {
    // The block goes first: it belongs to the page being left and needs that page's totals, which
    // are cleared below.
    ImprimeDadosCertificadoMoskel();
    p.Linha = PrimeiraLinha;
    if (Posicao != Continua::Nenhum) {
        const int linha =
            Posicao == Continua::AbaixoDosItens || ItemNaPagina == 0 ? LinhaAbaixoDosItens : ItemNaPagina;
        p.Print(linha, ColunaContinua, QStringLiteral("CONTINUA..."));
    }
    p.RDprint().NovaPagina();
    p.QuantidadePagina = 0;
    p.PesoPagina = 0;
    ItemNaPagina = 0;
}

void PaginaB::CheckPage(Continua Posicao) {
    if (p.PaginaCheia())
        QuebraPagina(Posicao);
}

// Relies on rows sorted by NOTAS and on NotaAtual being set from the first row before the loop.
// Were it left at 0, a nonzero first invoice would count as a change, and a block and a new page
// would come out before any item.
bool PaginaB::FechaNota() {
    platform::Query& relatorio = p.Form().Q_Relatorio;
    const double nota = relatorio.FieldByName(QStringLiteral("NOTAS")).AsFloat();
    if (nota == NotaAtual)
        return false;
    // The block closes the invoice that ends: its transport, destination and seal come from
    // that invoice's last row, not from the first row of the next one.
    relatorio.Prior();
    BlocoDaNota = true;
    ImprimeDadosCertificadoMoskel();
    BlocoDaNota = false;
    // Back to the row that showed the change, the new invoice's first, which the item loop prints
    // next.
    relatorio.Next();
    p.Linha = PrimeiraLinha;
    p.RDprint().NovaPagina();
    p.QuantidadePagina = 0;
    p.PesoPagina = 0;
    ItemNaPagina = 0;
    // Changed only now, because the block above prints NotaAtual as the number of the invoice that
    // ends.
    NotaAtual = nota;
    return true;
}

void PaginaB::ImprimeItem() {
    p.ImprimeItem(Colunas);
    ItemNaPagina = p.Linha;
}

void PaginaB::Itens(const std::function<void()>& AntesDoItem) {
    TF_CertificadoInspecao& form = p.Form();
    while (!form.Q_Relatorio.Eof()) {
        // Runs before the page check: if this step has just opened a page for a new invoice, the
        // check finds room and makes no second break.
        if (AntesDoItem)
            AntesDoItem();
        // Checked before an item rather than after it, so items that exactly fill the last page do
        // not open an empty one.
        CheckPage(Continua::UltimaLinhaItem);
        ImprimeItem();
        form.Q_Relatorio.Next();
        p.UltimaLinhaItem = p.Linha;
        ++p.Linha;
        form.VerificaDiversos();
    }
}

void PaginaB::Separador(bool MemoComLinhas, Continua Posicao) {
    // With no memo to follow, a full page is left as it is instead of opening another for the
    // asterisks alone.
    if (!MemoComLinhas && p.PaginaCheia())
        return;
    if (p.PaginaCheia()) {
        QuebraSeparador = true;
        QuebraPagina(Posicao);
        QuebraSeparador = false;
    }
    // A break above puts Linha back to 11, so the asterisks are then dropped and the observation
    // begins at the top of the new page.
    if (p.Linha != PrimeiraLinha) {
        p.Print(p.Linha, ColunaTexto, ReplicaCaracter(u'*', LarguraSeparador), EstiloData);
        ++p.Linha;
    }
}

void PaginaB::Observacao(const QString& Texto) {
    // Cut from the trimmed text, so that blanks in front of the memo cost no character at its
    // end, and a text of one character is printed too.
    const QString texto = platform::Trim(Texto);
    // A text of 300 characters gives pieces from positions 1, 127 and 253, the last of 48
    // characters; from the 379th character on, the text is not printed.
    for (int pedaco = 0; pedaco < PedacosObservacao && texto.size() > pedaco * LarguraObservacao; ++pedaco) {
        CheckPage(Continua::UltimaLinhaItem);
        const QString linha =
            platform::Trim(platform::Copy(texto, pedaco * LarguraObservacao + 1, LarguraObservacao));
        p.Print(p.Linha, ColunaTexto, TF_CertificadoInspecao::RemoveQuebraLinha(linha));
        ++p.Linha;
    }
}

void PaginaB::LinhasAnuladas(QString Texto, Continua Posicao, QString (*RemoveQuebraLinha)(const QString&)) {
    // Every character is printed: the last one too, also when it is left alone at a page end.
    while (!Texto.isEmpty() || !p.PaginaCheia()) {
        CheckPage(Posicao);
        // Only the last piece can be short: 130 characters print as 126, then 4 followed by 122
        // "X". Once the text is used up, each further pass builds a whole line of "X" until the
        // page is full, which ends the loop.
        if (Texto.size() < LarguraObservacao)
            Texto += ReplicaTexto(QStringLiteral("X"), LarguraObservacao - static_cast<int>(Texto.size()));
        p.Print(p.Linha, ColunaTexto,
                RemoveQuebraLinha(platform::Trim(platform::Copy(Texto, 1, LarguraObservacao))));
        platform::Delete(Texto, 1, LarguraObservacao);
        ++p.Linha;
    }
}

QString ValorInspecao(const PaginaB& b, Dado O) {
    const FixedColumnPage& p = b.p;
    const TF_CertificadoInspecao& form = p.Form();
    switch (O) {
    case Dado::Notas:
        return b.BlocoDaNota ? platform::FloatToStr(b.NotaAtual) : Campo(p, "NOTAS");
    case Dado::Serie:
        return form.edSerie->text();
    case Dado::Peso:
        return p.WeightTotal();
    case Dado::Quantidade:
        return p.QuantityTotal(QStringLiteral(",0.00"), 10);
    case Dado::Graus:
        return p.Degrees();
    case Dado::Remetente:
        return p.RemetenteInicial;
    case Dado::Consignatario:
        return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : p.ConsignatarioInicial;
    case Dado::Embarcador:
        return p.EmbarcadorInicial;
    case Dado::MeioTransporte:
        return Campo(p, "MEIO_TRANSPORTE");
    case Dado::Destino:
        return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : Campo(p, "DESTINO");
    case Dado::HoraLacre:
        return p.SealTime();
    case Dado::Lacre:
        return Campo(p, "NUMERO_LACRE");
    case Dado::Vias:
        return platform::FormatFloat(QStringLiteral("00"), form.edVias->Value());
    // Kinds without a shared source, such as Origem, come out empty unless the member's own
    // function answers them before calling this one.
    default:
        return {};
    }
}

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    PaginaB b(p, BlocoMoskel(), ValorMoskel);
    Form->Q_Relatorio.First();
    p.ConsignatarioInicial = Campo(p, "CONSIGNATARIO");
    // Both ways fill the sender and shipper from the first row, before the item loop moves the
    // cursor.
    if (!RemetenteVelmora(p)) {
        p.RemetenteInicial = Campo(p, "REMETENTE");
        p.EmbarcadorInicial = Campo(p, "EMBARCADOR");
    }
    b.Itens();
    b.Separador(!p.MemoLines().isEmpty(), Continua::UltimaLinhaItem);
    b.Observacao(TF_CertificadoInspecao::TextoMemo(Form->Memo1));
    // No break follows the last page, so its block is printed here.
    b.ImprimeDadosCertificadoMoskel();
}

} // namespace plant::U_Impressao_Certificado_Sanitario_Moskel
