/*
 * Builds the printed report of one receiving and shows it in the preview. One query gives a row
 * per product or material with the receiving's header repeated on each, and those rows drive the
 * detail band; a second query reads the boxes of the current row and a third the grand total. The
 * constructor only lays out the bands and sets the SQL, and the data is read by beforePrint
 * handlers, so each print reads the database again. Those handlers keep references to the queries
 * and to the band elements, which live together in Dados. ImprimeRecepcao runs the preview and
 * then marks the receiving as printed.
 */
#include "receiving/list/RelatorioRecepcao.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "framework/QueryReportSource.h"
#include "framework/U_Preview.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <utility>

namespace plant {

namespace {

namespace banded = platform::banded;

// One row per product of the receiving's boxes and per material of its material rows: the
// header columns, then the item's own, from the header joins and the item's.
const char* const kCabecalhoColunas[] = {
    "SELECT DISTINCT '(' || EM.CODIGO_EMPRESA || ') ' || EM.RAZAO_SOCIAL EMPRESA,",
    "       DECODE(R.TIPO_RECEPCAO, 'E', 'Entrada Produtos', 'D', 'Devolução', 'M', 'Entrada Materiais') "
    "TIPO,",
    "       E.CODIGO_ENTIDADE || ' - ' || E.NOME ENTIDADE, PE.NUMERO_PEDIDO, R.PLACA_VEICULO,",
    "       T.RAZAO_SOCIAL TRANSPORTADORA, SUBSTR(vorka.retira_enter_final(R.OBSERVACAO), 1, 500) "
    "OBSERVACAO,",
    "       R.NUMERO_NOTA_ENTRADA, R.SERIE,",
    "       DECODE(R.ANO_ORDEM_COMPRA, NULL, NULL, R.ANO_ORDEM_COMPRA || '-' || R.NUMERO_ORDEM_COMPRA) "
    "ORDEM_COMPRA,",
    "       R.DATA_RECEPCAO, MD.DESCRICAO MOTIVO_DEVOLUCAO,",
    "       DECODE(R.CODIGO_ALMOXARIFADO, NULL, NULL, R.CODIGO_ALMOXARIFADO || ' - ' || SUBSTR(A.DESCRICAO, "
    "1, 40)) "
    "ALMOXARIFADO,",
};
// The left joins keep a receiving that has no order, carrier, return reason or warehouse. The last
// entry is the WHERE clause, so this list must come after all other joins of the branch.
const char* const kCabecalhoJuncoes[] = {
    "  LEFT JOIN VORKA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO",
    "  LEFT JOIN VORKA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA",
    ("  LEFT JOIN VORKA_VEN.MOTIVO_DEVOLUCAO_VENDA MD ON MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
     "R.CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    "  LEFT JOIN VORKA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = R.CODIGO_ALMOXARIFADO",
    " WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO",
};
// Each branch: its item columns and the joins to its items.
struct RamoItem {
    // Ends the select list, so its last column takes no comma. Both branches must give the same
    // number of columns, in the same order and with matching types, because they are joined by
    // UNION.
    const char* colunas;
    const char* juncoes;
};
// ORIGEM_ITEM and CHAVE_MATERIA are not only for display: linhasProduto passes them to the item
// query, where 'P' or 'M' turns on one half of the UNION ALL and the key picks the product or
// material. NATUREZA_VOLUME is NULL for materials just to fill the column.
constexpr RamoItem kRamos[] = {
    {"       P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO, P.SEQUENCIAL_PRODUTO CHAVE_MATERIA, 'P' "
     "ORIGEM_ITEM,\n"
     "       P.NATUREZA_VOLUME, P.UNIDADE, USER USUARIO",
     "  JOIN VORKA_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
     "  JOIN VORKA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"},
    {"       M.CODIGO_MATERIAL || ' - ' || M.DESCRICAO PRODUTO, M.CODIGO_MATERIAL CHAVE_MATERIA, 'M' "
     "ORIGEM_ITEM,\n"
     "       NULL NATUREZA_VOLUME, M.UNIDADE, USER USUARIO",
     "  JOIN VORKA_VEN.ITEM_RECEPCAO_MATERIAL IM ON IM.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
     "  JOIN VORKA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IM.CODIGO_MATERIAL"},
};

// The boxes (or material rows) of one product, with the weight and pieces below and at or
// above the product's net weight.
const char* const kItemSql[] = {
    "SELECT /*PRG #314*/ I.NUMERO_CAIXA, I.PESO, NVL(I.QUANTIDADE, 0) PECAS,",
    "       CASE WHEN I.PESO < NVL(P.PESO_LIQUIDO, 0) THEN I.PESO ELSE 0 END PESO_ABAIXO,",
    "       CASE WHEN I.PESO < NVL(P.PESO_LIQUIDO, 0) THEN NVL(I.QUANTIDADE, 0) ELSE 0 END "
    "PECAS_ABAIXO,",
    "       CASE WHEN I.PESO >= NVL(P.PESO_LIQUIDO, 0) THEN I.PESO ELSE 0 END PESO_ACIMA,",
    "       CASE WHEN I.PESO >= NVL(P.PESO_LIQUIDO, 0) THEN NVL(I.QUANTIDADE, 0) ELSE 0 END "
    "PECAS_ACIMA",
    "  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I",
    "  JOIN VORKA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
    " WHERE I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO",
    "   AND :ORIGEM_ITEM = 'P'",
    "   AND I.SEQUENCIAL_PRODUTO = :CHAVE_MATERIA",
    "UNION ALL",
    "SELECT NULL, IM.PESO, NVL(IM.QUANTIDADE, 0), 0, 0, IM.PESO, NVL(IM.QUANTIDADE, 0)",
    "  FROM VORKA_VEN.ITEM_RECEPCAO_MATERIAL IM",
    " WHERE IM.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO",
    "   AND :ORIGEM_ITEM = 'M'",
    "   AND IM.CODIGO_MATERIAL = :CHAVE_MATERIA",
};

// An aggregate without GROUP BY returns exactly one row, and NVL turns the empty sums into 0, so
// the fields can be read even for a receiving with no items. A material row counts as one box: 3
// boxes and 2 material rows give CAIXAS 5. UNION ALL is needed because UNION would merge boxes of
// equal weight and pieces.
const char* const kTotalSql[] = {
    "SELECT /*PRG #314*/ COUNT(*) CAIXAS, NVL(SUM(PESO), 0) PESO, NVL(SUM(PECAS), 0) PECAS FROM (",
    "SELECT I.PESO, NVL(I.QUANTIDADE, 0) PECAS FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I",
    " WHERE I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO",
    "UNION ALL",
    "SELECT IM.PESO, NVL(IM.QUANTIDADE, 0) FROM VORKA_VEN.ITEM_RECEPCAO_MATERIAL IM",
    " WHERE IM.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO)",
};

// The array's size is deduced, so lines can be added to the SQL without changing a count.
template <size_t N>
void texto(platform::Query& q, const char* const (&linhas)[N]) {
    for (const char* linha : linhas)
        q.SQL().Add(QString::fromUtf8(linha));
}

QString peso(double valor) {
    return platform::FormatFloat(QStringLiteral(",0.000"), valor);
}

// Returns the label itself so that callers can change it later: the plate label, the user and the
// grand total are updated by handlers when the report prints.
banded::Label& rotulo(banded::Band& band, const QString& nome, const QString& texto, double left, double top,
                      double width, int pontos = 8, bool negrito = false) {
    auto& l = band.Add<banded::Label>(nome);
    l.caption = texto;
    l.left = left;
    l.top = top;
    l.width = width;
    l.font = QFont(QStringLiteral("Arial"), pontos, negrito ? QFont::Bold : QFont::Normal);
    return l;
}

// The text of one product's block: its name, a line per box, its totals and its weights
// below and at or above the product's net weight.
QStringList linhasProduto(platform::Query& produto, platform::Query& itens, double id) {
    // The same query serves every product in turn, so it is closed before its parameters change.
    itens.Close();
    itens.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(id);
    itens.ParamByName(QStringLiteral("ORIGEM_ITEM"))
        .SetAsString(produto.FieldByName(QStringLiteral("ORIGEM_ITEM")).AsString());
    itens.ParamByName(QStringLiteral("CHAVE_MATERIA"))
        .SetAsFloat(produto.FieldByName(QStringLiteral("CHAVE_MATERIA")).AsFloat());
    itens.Open();
    // The widths match those of the box lines below: the box number is left-aligned in 12
    // characters, weight and pieces right-aligned in 14 and 8. The columns line up only in a
    // fixed-pitch font, which the memo sets.
    QStringList linhas{produto.FieldByName(QStringLiteral("PRODUTO")).AsString(),
                       QStringLiteral("  %1 %2 %3")
                           .arg(QStringLiteral("Caixa"), -12)
                           .arg(QStringLiteral("Peso"), 14)
                           .arg(QStringLiteral("Peças"), 8)};
    double total = 0, acima = 0, abaixo = 0;
    qint64 pecas = 0, pecasAcima = 0, pecasAbaixo = 0;
    int caixas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const auto valor = [&itens](const char* nome) {
            return itens.FieldByName(QString::fromLatin1(nome));
        };
        linhas << QStringLiteral("  %1 %2 %3")
                      .arg(valor("NUMERO_CAIXA").AsString(), -12)
                      .arg(peso(valor("PESO").AsFloat()), 14)
                      .arg(valor("PECAS").AsInteger(), 8);
        ++caixas;
        total += valor("PESO").AsFloat();
        pecas += valor("PECAS").AsInteger();
        // The SQL has already put each weight on one side and 0 on the other. With a net weight of
        // 20, boxes of 19.5, 20 and 21 add 19.5 to abaixo and 41 to acima. A product without a net
        // weight is compared with 0, and material rows go to acima in full.
        acima += valor("PESO_ACIMA").AsFloat();
        abaixo += valor("PESO_ABAIXO").AsFloat();
        pecasAcima += valor("PECAS_ACIMA").AsInteger();
        pecasAbaixo += valor("PECAS_ABAIXO").AsInteger();
    }
    itens.Close();
    // The average is guarded against a product with no boxes. Three boxes weighing 60.5 in total
    // give 20.167.
    linhas << QStringLiteral("  Total do Produto: %1 cx %2 kg %3 Peças  Média Cx: %4")
                  .arg(caixas)
                  .arg(peso(total))
                  .arg(pecas)
                  .arg(peso(caixas ? total / caixas : 0));
    linhas << QStringLiteral("  Acima Peso Líquido: %1 kg %2 Peças   Abaixo Peso Líquido: %3 kg %4 Peças")
                  .arg(peso(acima))
                  .arg(pecasAcima)
                  .arg(peso(abaixo))
                  .arg(pecasAbaixo);
    return linhas;
}

// The header: title, logo, the receiving's data and its plate (shown only when there is one).
void montaCabecalho(banded::BandedReport& r, platform::Query& recepcao) {
    const double largura = r.BandWidth();
    banded::Band& cabecalho = r.AddBand(banded::BandType::Title, QStringLiteral("ppTitleBand1"), 190);
    auto& logo = cabecalho.Add<banded::Image>(QStringLiteral("imgLogotipo"));
    logo.left = 0;
    logo.top = 0;
    logo.width = 110;
    logo.height = 55;
    logo.stretch = true;
    // Copies r.title now, so the title must be set before this function is called.
    rotulo(cabecalho, QStringLiteral("lblTitulo"), r.title, 120, 10, largura - 120, 14, true);
    struct Linha {
        const char* rotulo;
        const char* campo;
        double left, top;
    };
    const Linha linhas[] = {
        {"Empresa:", "EMPRESA", 0, 65},
        {"Tipo:", "TIPO", 380, 65},
        {"Entidade:", "ENTIDADE", 0, 82},
        {"Pedido:", "NUMERO_PEDIDO", 380, 82},
        {"Nota Entrada:", "NUMERO_NOTA_ENTRADA", 0, 99},
        {"Série:", "SERIE", 190, 99},
        {"Ordem Compra:", "ORDEM_COMPRA", 380, 99},
        {"Data Recepção:", "DATA_RECEPCAO", 0, 116},
        {"Transportadora:", "TRANSPORTADORA", 190, 116},
        {"Almoxarifado:", "ALMOXARIFADO", 0, 133},
        {"Motivo Devolução:", "MOTIVO_DEVOLUCAO", 380, 133},
        {"Observação:", "OBSERVACAO", 0, 150},
    };
    // Each value starts 92 to the right of its label's left edge, so "Tipo:" at 380 has its value
    // at 472. The label's own width is 90.
    for (const Linha& l : linhas) {
        rotulo(cabecalho, QString(), QString::fromUtf8(l.rotulo), l.left, l.top, 90, 8, true);
        auto& valor = cabecalho.Add<banded::DataText>(QString::fromLatin1(l.campo));
        valor.fieldName = QString::fromLatin1(l.campo);
        valor.left = l.left + 92;
        valor.top = l.top;
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address. The remarks get the rest of the band's width.
        valor.width = l.campo == std::string_view("OBSERVACAO") ? largura - 92 : 280;
    }
    auto& placaRotulo = rotulo(cabecalho, QStringLiteral("lblPlaca"), QStringLiteral("Placa Veículo :"), 570,
                               10, largura - 570, 10, true);
    auto& placa = cabecalho.Add<banded::DataText>(QStringLiteral("PLACA_VEICULO"));
    placa.fieldName = QStringLiteral("PLACA_VEICULO");
    placa.left = 570;
    placa.top = 30;
    placa.width = largura - 570;
    placa.font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
    // The plate is tested at print time because the query is not open yet while the bands are
    // being built. The captured references must stay valid as long as the report can print.
    cabecalho.beforePrint = [&recepcao, &logo, &placaRotulo, &placa](banded::Band&, bool&) {
        // The logo is read the first time the report prints and kept for later prints.
        if (logo.picture.isNull())
            if (std::unique_ptr<QImage> imagem = LogotipoEmpresa())
                logo.picture = *imagem;
        // The header columns are the same on every row of the receiving, so the current row is
        // enough.
        const bool temPlaca = !recepcao.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString().isEmpty();
        placaRotulo.enabled = temPlaca;
        placa.enabled = temPlaca;
    };
}

// One block per product: its title, its boxes and its totals, read when the block prints.
void montaBlocoProduto(banded::BandedReport& r, platform::Query& produto, platform::Query& itens, double id) {
    const double largura = r.BandWidth();
    banded::Band& detalhe = r.AddBand(banded::BandType::Detail, QStringLiteral("ppDetailBand1"), 20);
    auto& bloco = detalhe.Add<banded::Memo>(QStringLiteral("mmoProduto"));
    bloco.left = 0;
    bloco.top = 0;
    bloco.width = largura;
    bloco.height = 18;
    // The height of 18 is only a start, as the text grows with the boxes: 5 boxes make 9 lines,
    // with the name, the column headings and two total lines.
    bloco.autoStretch = true;
    bloco.font = QFont(QStringLiteral("Courier New"), 8);
    // Works on the product row that is current in the report's data source when the band prints.
    // The id is captured by value because the parameter is gone by then.
    detalhe.beforePrint = [&produto, &itens, id, &bloco](banded::Band&, bool&) {
        bloco.lines = linhasProduto(produto, itens, id);
    };
}

// The receiving's grand total, read when the summary prints.
void montaTotalGeral(banded::BandedReport& r, platform::Query& t, double id) {
    const double largura = r.BandWidth();
    banded::Band& resumo = r.AddBand(banded::BandType::Summary, QStringLiteral("ppSummaryBand1"), 24);
    auto& total = rotulo(resumo, QStringLiteral("lblTotalGeral"), QString(), 0, 4, largura, 9, true);
    // The caption is left empty at layout and filled here, so a later print shows the totals of
    // that moment.
    resumo.beforePrint = [&t, id, &total](banded::Band&, bool&) {
        t.Close();
        t.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(id);
        t.Open();
        const double caixas = t.FieldByName(QStringLiteral("CAIXAS")).AsFloat();
        const double pesoTotal = t.FieldByName(QStringLiteral("PESO")).AsFloat();
        // A receiving with no items shows an average of 0 instead of dividing by zero.
        total.caption = QStringLiteral("Total Geral: %1 cx  %2 kg  Peças %3  Média Cx: %4")
                            .arg(caixas)
                            .arg(peso(pesoTotal))
                            .arg(t.FieldByName(QStringLiteral("PECAS")).AsInteger())
                            .arg(peso(caixas > 0 ? pesoTotal / caixas : 0));
        t.Close();
    };
}

// The page footer (issue time, user, page) and the opening of the receiving's products
// each time the report prints.
void montaRodape(banded::BandedReport& r, platform::Query& recepcao, double id) {
    const double largura = r.BandWidth();
    banded::Band& rodape = r.AddBand(banded::BandType::PageFooter, QStringLiteral("ppFooterBand1"), 22);
    auto& emissao = rodape.Add<banded::SysData>(QStringLiteral("sysEmissao"));
    emissao.kind = banded::SysData::Kind::DateTime;
    emissao.prefix = QStringLiteral("Emissão: ");
    emissao.width = 200;
    emissao.top = 4;
    auto& usuario = rotulo(rodape, QStringLiteral("lblUsuario"), QString(), 220, 4, 250);
    auto& pagina = rodape.Add<banded::SysData>(QStringLiteral("sysPagina"));
    pagina.kind = banded::SysData::Kind::PageNumber;
    pagina.prefix = QStringLiteral("Pag.: ");
    pagina.left = largura - 80;
    pagina.width = 80;
    pagina.top = 4;
    // This handler belongs to the report and not to the footer band, because the query has to be
    // open before the header and detail handlers read its fields. Closing it first makes a
    // repeated print fetch the rows again.
    r.beforePrint = [&recepcao, id, &usuario](banded::BandedReport&) {
        recepcao.Close();
        recepcao.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(id);
        recepcao.Open();
        usuario.caption = QStringLiteral("Usuário: ") + UsuarioBanco();
    };
}

} // namespace

// DISTINCT in each branch reduces the boxes to one row per product, so 40 boxes of 2 products give
// 2 rows. The item joins are inner joins, so a receiving with neither boxes nor materials gives no
// row at all.
QString TextoRelatorioRecepcao() {
    QStringList ramos;
    for (const RamoItem& ramo : kRamos) {
        QStringList linhas;
        for (const char* linha : kCabecalhoColunas)
            linhas << QString::fromUtf8(linha);
        // The item's columns complete the select list opened by the header columns, whose last
        // line ends in a comma.
        linhas << QString::fromUtf8(ramo.colunas) << QStringLiteral("  FROM VORKA_VEN.RECEPCAO_PRODUTO R")
               << QStringLiteral("  JOIN VORKA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA")
               << QStringLiteral("  JOIN VORKA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE")
               << QString::fromUtf8(ramo.juncoes);
        for (const char* linha : kCabecalhoJuncoes)
            linhas << QString::fromUtf8(linha);
        ramos << linhas.join(u'\n');
    }
    // The outer SELECT lets one ORDER BY sort products and materials together by the PRODUTO text,
    // which begins with the code. Sorting is therefore by text, with 10 before 9.
    return QStringLiteral("SELECT /*PRG #314*/ * FROM (\n") + ramos.join(QStringLiteral("\nUNION\n")) +
           QStringLiteral("\n)\nORDER BY PRODUTO");
}

// The order of the members matters. They are destroyed from last to first, so the report goes
// before the data source and the queries it refers to, and produtos must be declared after
// Q_RRecepcao, which it is built from.
struct RelatorioRecepcao::Dados {
    double id = 0;
    platform::Query Q_RRecepcao{kDataBase};
    platform::Query Q_RItemRecepcao{kDataBase};
    platform::Query Q_TotalRecepcao{kDataBase};
    QueryReportSource produtos{Q_RRecepcao};
    banded::BandedReport ppReport;
};

// Opens no query. The bands' handlers hold references into Dados, which stays at one heap address
// until this object is destroyed.
RelatorioRecepcao::RelatorioRecepcao(double idRecepcao) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.id = idRecepcao;
    d.Q_RRecepcao.SQL().SetText(TextoRelatorioRecepcao());
    texto(d.Q_RItemRecepcao, kItemSql);
    texto(d.Q_TotalRecepcao, kTotalSql);
    banded::BandedReport& r = d.ppReport;
    // Set before montaCabecalho, which copies the title into its label. The "0" format writes the
    // id without decimals, as in "Recepção de Produtos - 1234".
    r.title =
        QStringLiteral("Recepção de Produtos - ") + platform::FormatFloat(QStringLiteral("0"), idRecepcao);
    // The data source wraps the same query that the handlers read, so moving to the next row
    // changes what the detail block shows.
    r.dataSource = &d.produtos;
    montaCabecalho(r, d.Q_RRecepcao);
    montaBlocoProduto(r, d.Q_RRecepcao, d.Q_RItemRecepcao, idRecepcao);
    montaTotalGeral(r, d.Q_TotalRecepcao, idRecepcao);
    montaRodape(r, d.Q_RRecepcao, idRecepcao);
}

// Defined here because unique_ptr needs the complete Dados to delete it, and Dados is declared
// only in this source file.
RelatorioRecepcao::~RelatorioRecepcao() = default;

// The reference is valid only while this RelatorioRecepcao lives.
banded::BandedReport& RelatorioRecepcao::Report() {
    return dados_->ppReport;
}

QString RelatorioRecepcao::Texto() {
    banded::BandedReport& r = dados_->ppReport;
    // A report already prepared is not prepared again, so repeated calls return the text of the
    // same pages.
    if (!r.Prepared())
        r.Prepare();
    QStringList paginas;
    for (const banded::PreparedPage& page : r.Pages()) {
        QStringList linhas;
        // Keeps only the drawing operations that carry text, in the page's order, so pictures and
        // empty labels leave no blank lines.
        for (const banded::PageOp& op : page.ops)
            if (op.kind == banded::PageOp::Kind::Text && !op.text.isEmpty())
                linhas << op.text;
        paginas << linhas.join(u'\n');
    }
    // A form feed on its own line separates the pages; a single page has none.
    return paginas.join(QStringLiteral("\n\f\n"));
}

void ImprimeRecepcao(TF_Recepcao_Produto& lista, double idRecepcao) {
    // Declared outside the inner block so that the report outlives the preview that shows it.
    RelatorioRecepcao relatorio(idRecepcao);
    {
        auto preview = std::make_unique<TF_Preview>(&lista);
        F_Preview = preview.get();
        struct Esquece {
            // Clears the global pointer on every way out of the block, including an exception from
            // Execute. Since esquece is declared after preview, it is destroyed first, so
            // F_Preview does not point to a deleted form.
            ~Esquece() { F_Preview = nullptr; }
        } esquece;
        preview->Execute(relatorio.Report());
    }
    platform::Query marca(kDataBase);
    // Reached only after Execute has returned; an exception there leaves IMPRESSO as it was.
    marca.SQL().SetText(QStringLiteral(R"(UPDATE /*PRG #314*/ vorka_ven.recepcao_produto
   SET impresso = 1
 WHERE id_recepcao_produto = :id_recepcao_produto)"));
    marca.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(idRecepcao);
    marca.ExecSQL();
}

} // namespace plant
