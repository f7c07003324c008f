/*
 * Prints the comparison of an entry invoice with what was physically received, from a form made
 * for a single preview. The constructor lays out the bands once, with empty labels named after
 * query columns, and the print events fill them from the current row of Q_Relatorio.
 * ExibeDivergenciaRecepcaoFisica drives it: fill the companies, set RecepcaoFisica, open the
 * query, run the preview, close the query. That order matters, because the query takes its company
 * from the box, and the header reads the query, the box and RecepcaoFisica while the pages are
 * made.
 */
#include "receiving/list/U_RDivergenciaRecepcaoFisica.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "framework/QueryReportSource.h"
#include "framework/U_Preview.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace plant {

TF_RDivergenciaRecepcaoFisica* F_RDivergenciaRecepcaoFisica = nullptr;

namespace {

namespace banded = platform::banded;

// The database function does the comparison and is read here as a table. The period text is built
// from the same two date parameters the function gets, so header and data cannot differ. The order
// by invoice and series must stay: the detail band starts a new invoice header whenever these two
// change between rows, so unsorted rows would repeat headers.
const char* const kRelatorioSql[] = {
    "SELECT D.*,",
    "       TO_CHAR(:P_DATA_INICIAL, 'DD/MM/YYYY') || ' à ' || TO_CHAR(:P_DATA_FINAL, 'DD/MM/YYYY') "
    "P_PERIODO",
    "  FROM TABLE(VORKA_VEN.PKG_RECEPCAO_PRODUTO.PPL_DIVERGENCIA_RECEPCAO(:P_CODIGO_EMPRESA, "
    ":P_ID_RECEPCAO_PRODUTO,",
    "                                                                     :P_DATA_INICIAL, :P_DATA_FINAL)) D",
    " ORDER BY NOTA_ENTRADA, SERIE, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL",
};

// How a column's value prints.
enum class Formato { Texto, Codigo, Percentual, Quantidade, Quilos };

// A null prints as blank, which keeps it apart from a real zero. Quantities show up to three
// decimals and drop trailing zeros, while weights keep four: 12.5 has one decimal as Quantidade
// and reads 12.5000 as Quilos.
QString formata(const platform::Field& campo, Formato formato) {
    if (campo.IsNull())
        return {};
    switch (formato) {
    case Formato::Texto:
        return campo.AsString();
    case Formato::Codigo:
        return platform::FormatFloat(QStringLiteral("0"), campo.AsFloat());
    case Formato::Percentual:
        return platform::FormatFloat(QStringLiteral("0.00"), campo.AsFloat());
    case Formato::Quantidade:
        return platform::FormatFloat(QStringLiteral("#,0.###;-#,0.###"), campo.AsFloat());
    case Formato::Quilos:
        return platform::FormatFloat(QStringLiteral("#,0.0000;-#,0.0000"), campo.AsFloat());
    }
    return {};
}

// One line per material: the field, the captions above it (the pair's over the first of a
// pair, then its own), its width and how it prints.
struct Coluna {
    // Serves both as the query column to read and as the name of the detail label, which is how
    // the print event finds the label again.
    const char* campo;
    const char* titulo;
    const char* subtitulo;
    // Zero means the rest of the band. It suits the last column alone, since no room would be left
    // for one after it.
    double largura;
    Formato formato;
};
// The fixed widths add up to 831, so COMO_RESOLVER starts there and takes the band's width minus
// 831. Widening another column narrows it by the same amount.
constexpr Coluna kColunas[] = {
    {"CODIGO_PRODUTO", "Produto", "", 50, Formato::Codigo},
    {"DESCRICAO_MATERIAL", "Descrição", "", 130, Formato::Texto},
    {"TOLERANCIA", "Tol. %", "", 35, Formato::Percentual},
    {"QTDE_NOTA", "Nota Fiscal", "Qtde", 38, Formato::Quantidade},
    {"PESO_NOTA", "", "Kg", 62, Formato::Quilos},
    {"QTDE_RECEPCAO", "Recepção", "Qtde", 38, Formato::Quantidade},
    {"PESO_RECEPCAO", "", "Kg", 62, Formato::Quilos},
    {"AJUSTE_ENTRADA", "Ajus. Entr.", "( - )", 58, Formato::Quilos},
    {"AJUSTE_SAIDA", "Ajus. Sai.", "( + )", 58, Formato::Quilos},
    {"QTDE_NF_COMPLEMENTO", "NF Compl.", "Qtde", 38, Formato::Quantidade},
    {"PESO_NF_COMPLEMENTO", "", "Kg", 62, Formato::Quilos},
    {"QTDE_NF_DEVOLUCAO", "NF Dev.", "Qtde", 38, Formato::Quantidade},
    {"PESO_NF_DEVOLUCAO", "", "Kg", 62, Formato::Quilos},
    {"DIFERENCA_QTDE", "Diferença", "Qtde", 38, Formato::Quantidade},
    {"DIFERENCA_PESO", "", "Kg", 62, Formato::Quilos},
    {"COMO_RESOLVER", "Resolução", "", 0, Formato::Texto}, // the rest of the line
};
constexpr double kAlturaLinha = 15;

// Returns the label so that callers can set what the arguments leave out, such as the alignment.
// An empty name marks a fixed caption that no print event looks up.
banded::Label& rotulo(banded::Band& band, const QString& nome, const QString& texto, double left, double top,
                      double width, int pontos = 8, bool negrito = false) {
    auto& l = band.Add<banded::Label>(nome);
    l.caption = texto;
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = kAlturaLinha;
    l.font = QFont(QStringLiteral("Arial"), pontos, negrito ? QFont::Bold : QFont::Normal);
    return l;
}

} // namespace

TF_RDivergenciaRecepcaoFisica::TF_RDivergenciaRecepcaoFisica(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_RDivergenciaRecepcaoFisica")),
      Q_Empresa(std::make_unique<platform::Query>(kDataBase)),
      Q_Relatorio(std::make_unique<platform::Query>(kDataBase)),
      ppReport1(std::make_unique<banded::BandedReport>()) {
    SetCaption(QStringLiteral("EST11 - Divergências da Recepção Física"));
    criaFiltros();
    montaConsultas();
    banded::BandedReport& r = *ppReport1;
    // Title and orientation come before the bands: montaCabecalho copies the title into a label,
    // and the three band methods work out their positions from BandWidth() once, at construction.
    r.title = QStringLiteral("Relatório de Divergências da Recepção Física");
    r.orientation = QPageLayout::Landscape;
    // The report receives a plain pointer, so fonte_ has to hold the source for as long as pages
    // may be made.
    fonte_ = std::make_unique<QueryReportSource>(*Q_Relatorio);
    r.dataSource = fonte_.get();
    montaCabecalho(r);
    montaLinhas(r);
    montaRodape(r);
}

void TF_RDivergenciaRecepcaoFisica::criaFiltros() {
    auto* filtros = new QWidget(ClientArea());
    auto* grade = new QGridLayout(filtros);
    grade->addWidget(new QLabel(QStringLiteral("Empresa"), filtros), 0, 0);
    cbEmpresa = new QComboBox(filtros);
    cbEmpresa->setObjectName(QStringLiteral("cbEmpresa"));
    cbEmpresa->setMinimumWidth(280);
    grade->addWidget(cbEmpresa, 0, 1);
    grade->setColumnStretch(2, 1);
    ClientLayout()->addWidget(filtros);
    ClientLayout()->addStretch(1);
}

void TF_RDivergenciaRecepcaoFisica::montaConsultas() {
    Q_Empresa->SetName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SQL().Add(QStringLiteral("SELECT codigo_empresa,"));
    Q_Empresa->SQL().Add(QStringLiteral("       codigo_empresa || ' - ' || razao_social razao_social"));
    Q_Empresa->SQL().Add(QStringLiteral("  FROM vorka_fis.empresa"));
    Q_Empresa->SQL().Add(QStringLiteral(" WHERE vorka.permissao_empresa(codigo_empresa) = 1"));
    Q_Empresa->SQL().Add(QStringLiteral(" ORDER BY codigo_empresa"));
    Q_Relatorio->SetName(QStringLiteral("Q_Relatorio"));
    for (const char* linha : kRelatorioSql)
        Q_Relatorio->SQL().Add(QString::fromUtf8(linha));
    // Plain pointers for the base form; ownership stays with Q_Relatorio and ppReport1.
    MainTable = Q_Relatorio.get();
    ppRelatorio = ppReport1.get();
}

void TF_RDivergenciaRecepcaoFisica::montaCabecalho(banded::BandedReport& r) {
    const double largura = r.BandWidth();
    // Header: logo, title and code, period, company, receiving, user.
    banded::Band& cabecalho = r.AddBand(banded::BandType::Title, QStringLiteral("ppTitleBand1"), 110);
    auto& logo = cabecalho.Add<banded::Image>(QStringLiteral("imgLogotipo"));
    logo.width = 110;
    logo.height = 55;
    logo.stretch = true;
    // The title starts at 120 and ends 100 short of the right edge, which leaves 10 free before
    // the code label, 90 wide and flush with that edge.
    rotulo(cabecalho, QStringLiteral("lblTitulo"), r.title, 120, 4, largura - 220, 14, true);
    rotulo(cabecalho, QStringLiteral("lblCodigo"), QStringLiteral("EST11"), largura - 90, 4, 90, 10, true)
        .alignment = banded::ItemAlignment::Right;
    struct Linha {
        const char* rotulo;
        const char* nome;
        double top;
    };
    const Linha dados[] = {{"Período:", "lblPeriodo", 30},
                           {"Empresa:", "lblEmpresa", 48},
                           {"Recepção Física:", "lblRecepcao", 66}};
    for (const Linha& l : dados) {
        rotulo(cabecalho, QString(), QString::fromUtf8(l.rotulo), 120, l.top, 95, 8, true);
        rotulo(cabecalho, QString::fromLatin1(l.nome), QString(), 217, l.top, 500);
    }
    auto& usuario = rotulo(cabecalho, QStringLiteral("lblUsuario"), QString(), largura - 250, 30, 250);
    usuario.alignment = banded::ItemAlignment::Right;
    // Runs while the pages are made, so the labels show what the box, RecepcaoFisica and the query
    // hold at that moment, not what they held at construction.
    cabecalho.beforePrint = [this, &logo](banded::Band& band, bool&) {
        // The logo is read the first time the report prints and kept for later prints.
        if (logo.picture.isNull())
            if (std::unique_ptr<QImage> imagem = LogotipoEmpresa())
                logo.picture = *imagem;
        // The cast is unchecked: a name passed here must be that of a Label added to this band
        // above.
        const auto texto = [&band](const char* nome, const QString& valor) {
            static_cast<banded::Label*>(band.Find(QString::fromLatin1(nome)))->caption = valor;
        };
        // P_PERIODO is a column of the rows, so with no rows there is no value to read and the
        // period prints blank.
        texto("lblPeriodo", Q_Relatorio->IsEmpty()
                                ? QString()
                                : Q_Relatorio->FieldByName(QStringLiteral("P_PERIODO")).AsString());
        texto("lblEmpresa", EmpresaSelecionada());
        texto("lblRecepcao", RecepcaoFisica);
        texto("lblUsuario", QStringLiteral("Usuário: ") + UsuarioBanco());
    };
}

void TF_RDivergenciaRecepcaoFisica::montaLinhas(banded::BandedReport& r) {
    const double largura = r.BandWidth();
    // Column captions, then one line per material under the header of its invoice.
    banded::Band& colunas = r.AddBand(banded::BandType::ColumnHeader, QStringLiteral("ppHeaderBand1"), 34);
    banded::Band& detalhe = r.AddBand(banded::BandType::Detail, QStringLiteral("ppDetailBand1"), 0);
    // The invoice header is a label inside the detail band, not a band of its own; beforePrint
    // switches it on or off for the row being printed.
    auto& nota = rotulo(detalhe, QStringLiteral("lblNotaEntrada"), QString(), 0, 2, largura, 8, true);
    double esquerda = 0;
    for (const Coluna& c : kColunas) {
        const double w = c.largura > 0 ? c.largura : largura - esquerda;
        const auto alinhamento =
            c.formato == Formato::Texto ? banded::ItemAlignment::Left : banded::ItemAlignment::Right;
        rotulo(colunas, QString(), QString::fromUtf8(c.titulo), esquerda, 2, w, 7, true).alignment =
            alinhamento;
        rotulo(colunas, QString(), QString::fromUtf8(c.subtitulo), esquerda, 17, w, 7, true).alignment =
            alinhamento;
        rotulo(detalhe, QString::fromLatin1(c.campo), QString(), esquerda, 0, w, 7).alignment = alinhamento;
        esquerda += w;
    }
    detalhe.beforePrint = [this, &nota](banded::Band& band, bool&) {
        // A new invoice prints its header above its first line.
        const QString chave = Q_Relatorio->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + u'\n' +
                              Q_Relatorio->FieldByName(QStringLiteral("SERIE")).AsString();
        // The key has a line break between number and series, so that invoice 12 series 3 and
        // invoice 1 series 23 do not both become 123.
        nota.enabled = chave != notaAnterior_;
        notaAnterior_ = chave;
        nota.caption = QStringLiteral("Nota Entrada: %1   Série: %2")
                           .arg(Q_Relatorio->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(),
                                Q_Relatorio->FieldByName(QStringLiteral("SERIE")).AsString());
        // With the invoice header on, the columns start at 2 + 15 + 2 = 19, just below it;
        // otherwise at the top of the band. The same labels serve all rows, so their position is
        // set again for each one.
        const double topo = nota.enabled ? nota.top + kAlturaLinha + 2 : 0;
        for (const Coluna& c : kColunas) {
            auto* l = static_cast<banded::Label*>(band.Find(QString::fromLatin1(c.campo)));
            l->top = topo;
            l->caption = formata(Q_Relatorio->FieldByName(QString::fromLatin1(c.campo)), c.formato);
        }
    };
}

void TF_RDivergenciaRecepcaoFisica::montaRodape(banded::BandedReport& r) {
    const double largura = r.BandWidth();
    banded::Band& rodape = r.AddBand(banded::BandType::PageFooter, QStringLiteral("ppFooterBand1"), 22);
    auto& emissao = rodape.Add<banded::SysData>(QStringLiteral("sysEmissao"));
    emissao.kind = banded::SysData::Kind::DateTime;
    emissao.prefix = QStringLiteral("Emissão: ");
    emissao.width = 200;
    emissao.top = 4;
    auto& pagina = rodape.Add<banded::SysData>(QStringLiteral("sysPagina"));
    pagina.kind = banded::SysData::Kind::PageNumber;
    pagina.prefix = QStringLiteral("Pag.: ");
    pagina.left = largura - 80;
    pagina.width = 80;
    pagina.top = 4;
    // The remembered invoice is forgotten when a print starts. Otherwise printing a report with a
    // single invoice twice would leave the second print without its invoice header.
    r.beforePrint = [this](banded::BandedReport&) { notaAnterior_.clear(); };
}

TF_RDivergenciaRecepcaoFisica::~TF_RDivergenciaRecepcaoFisica() {
    // Another form may have taken the global since, so it is cleared only while it still points
    // here.
    if (F_RDivergenciaRecepcaoFisica == this)
        F_RDivergenciaRecepcaoFisica = nullptr;
}

// The codes are compared as numbers, since the two variants may hold different types. Without a
// match the box stays on its first company, which Qt selects when items are added to an empty box.
void TF_RDivergenciaRecepcaoFisica::AbreEmpresas(const QVariant& empresa) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    cbEmpresa->clear();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
        cbEmpresa->addItem(Q_Empresa->FieldByName(QStringLiteral("razao_social")).AsString(),
                           Q_Empresa->FieldByName(QStringLiteral("codigo_empresa")).Value());
    for (int i = 0; i < cbEmpresa->count(); ++i)
        if (cbEmpresa->itemData(i).toDouble() == empresa.toDouble())
            cbEmpresa->setCurrentIndex(i);
}

QString TF_RDivergenciaRecepcaoFisica::EmpresaSelecionada() const {
    return cbEmpresa->currentText();
}

// Call it after AbreEmpresas, because the company is the box's current item. The parameters are
// set while the query is closed and take effect when it opens.
void TF_RDivergenciaRecepcaoFisica::AbreRelatorio(const QVariant& idRecepcao, double dataInicial,
                                                  double dataFinal) {
    platform::Query& q = *Q_Relatorio;
    q.Close();
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).SetValue(cbEmpresa->currentData());
    q.ParamByName(QStringLiteral("P_ID_RECEPCAO_PRODUTO")).SetValue(idRecepcao);
    q.ParamByName(QStringLiteral("P_DATA_INICIAL")).SetAsDateTime(dataInicial);
    q.ParamByName(QStringLiteral("P_DATA_FINAL")).SetAsDateTime(dataFinal);
    q.Open();
}

// Reads the current row of the list, so the list must be open and not empty;
// B_RelDivergenciasClick checks this before calling.
void ExibeDivergenciaRecepcaoFisica(TF_Recepcao_Produto& lista) {
    platform::Query& linha = *lista.MainTable;
    auto relatorio = std::make_unique<TF_RDivergenciaRecepcaoFisica>(&lista);
    F_RDivergenciaRecepcaoFisica = relatorio.get();
    relatorio->AbreEmpresas(linha.FieldByName(QStringLiteral("Código Empresa")).Value());
    relatorio->RecepcaoFisica = linha.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsString() +
                                QStringLiteral(" - ") +
                                linha.FieldByName(QStringLiteral("Nome Entidade")).AsString();
    const double data = linha.FieldByName(QStringLiteral("Data Recepção")).AsDateTime();
    relatorio->AbreRelatorio(linha.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value(), data, data);
    {
        auto preview = std::make_unique<TF_Preview>(&lista);
        F_Preview = preview.get();
        // Declared after the preview, so F_Preview is cleared before the preview is destroyed,
        // also when Execute throws.
        struct Esquece {
            ~Esquece() { F_Preview = nullptr; }
        } esquece;
        preview->Execute(*relatorio->ppReport1);
    }
    // Closed after the inner block, once the preview fed by these rows is gone.
    relatorio->Q_Relatorio->Close();
}

} // namespace plant
