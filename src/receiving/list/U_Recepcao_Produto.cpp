/*
 * Lists the receivings of a company and lets the user open, print, delete, close and reopen them.
 * The filter widgets become query parameters in MainTableBeforeOpen, the rows reach the grid
 * through a colouring proxy, and MainTableAfterScroll sets the buttons for the current row. A
 * header row that is posted, from the detail forms or from a close, first runs through the ordered
 * rules of RegrasCabecalho, and a refusal aborts the post. Closing and undoing post their stamps
 * to the cached row first; gravaEncerramento then informs the outside systems and writes the row
 * in a single transaction.
 */
#include "receiving/list/U_Recepcao_Produto.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_Login.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Dialogs.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/list/RelatorioRecepcao.h"
#include "receiving/list/U_RDivergenciaRecepcaoFisica.h"
#include "receiving/list/U_Recepcao_Produto_Inconsistencias.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "receiving/webhook/EnviaWebhookRecepcao.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

namespace plant {

TF_Recepcao_Produto* F_Recepcao_Produto = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kCaptionEncerrar = QStringLiteral("En&cerrar");
const QString kCaptionDesfaz = QStringLiteral("Desfaz En&cerrar");

// The position in this table is also the id of the radio button made in criaFiltros, and the
// letter is what the list's query receives as TIPO_RECEPCAO. TipoSelecionado and
// CaptionTipoSelecionado turn the checked id back into the letter and the caption.
constexpr TipoRecepcaoOferecido kTipos[] = {
    {"Transferência Produto", "E"},    {"Retorno Estoque (NFe Cancelada)", "N"},
    {"Transferência Triangular", "X"}, {"Compra de Produtos", "C"},
    {"Produto Rastreado", "R"},        {"Retorno de Armazenagem", "A"},
};
// Position of the "N" entry in kTipos. B_NovoClick and B_AlteraClick compare the checked button
// with it to choose the stock return form over the general detail, so it has to move along when
// kTipos is reordered.
constexpr int kIndiceRetornoEstoque = 1;
// The rows the grid's columns are sized by (besides those on the screen).
constexpr int kLinhasMedidas = 50;

// Names of the type and entry-form letters, as the header rules complete them.
struct NomeLetra {
    const char* letra;
    const char* nome;
};
// Includes "D" and "M", which the type filter does not offer, because a row can still carry them.
constexpr NomeLetra kNomesTipoNoPost[] = {
    {"A", "Retorno de Armazenagem"}, {"C", "Compra de Produtos"}, {"D", "Devolução"},
    {"E", "Transferência Produto"},  {"M", "Entrada Material"},   {"N", "Retorno Estoque (NFe Cancelada)"},
    {"R", "Produto Rastreado"},      {"X", "Exportação"},
};
constexpr NomeLetra kNomesFormaNoPost[] = {{"B", "Balança"}, {"L", "Leitor"}, {"M", "Manual"}};

// Returns null for a letter that is not in the table, and the callers then leave the description
// field as it was. The array size is part of the parameter type, so the loop covers a table of
// whatever length.
template <size_t N>
const char* nomeDe(const NomeLetra (&tabela)[N], const QString& letra) {
    for (const NomeLetra& n : tabela)
        if (letra == QLatin1String(n.letra))
            return n.nome;
    return nullptr;
}

// The grid: column field and title, in order.
struct ColunaGrid {
    const char* campo;
    const char* titulo;
};
// The field names must match the aliases in kListaSql exactly, since MainTableAfterOpen looks them
// up by name. That method sets just visibility and title, not a position, so the first sixteen
// columns of the SELECT are kept in this same order.
constexpr ColunaGrid kColunas[] = {
    {"ID_RECEPCAO_PRODUTO", "Código"},
    {"DESC_ORIGEM", "Origem"},
    {"DOCUMENTO", "Documento"},
    {"Série", "Série"},
    {"Código Entidade", "Entidade"},
    {"Nome Entidade", "Nome Entidade"},
    {"Data Recepção", "Data"},
    {"Descrição Tipo Recepção", "Tipo Recepção"},
    {"Descrição Forma Entrada", "Forma Entrada"},
    {"Ordem Compra", "Ordem Compra"},
    {"Número Pedido", "Pedido"},
    {"Código Empresa", "Empresa"},
    {"Data Encerramento", "Data Encerramento"},
    {"Usuário Encerramento", "Usuário Encerramento"},
    {"RAZAO_SOCIAL_TRANSPORTADORA", "Transportadora"},
    {"PLACA_VEICULO", "Placa Veículo"},
};

// The outer SELECT lets conditions and orderings use aliases such as "Data Recepção". The three
// state flags split the rows: no close date is open, a close date without DATA_FIM_PROCESSO is
// closed, both dates are finished; with all three flags at 0 no row comes back. PERIODO = 0 and
// CHAVE = 0 switch their conditions off. The entity is an inner join, the other tables are left
// joins, so a receiving without order, carrier or store is still listed.
const char* const kListaSql[] = {
    "SELECT /*PRG #314*/ * FROM (",
    "SELECT R.ID_RECEPCAO_PRODUTO, DECODE(R.ORIGEM, 'A', 'Automático', 'M', 'Manual') DESC_ORIGEM,",
    "       NVL(R.NUMERO_NOTA_ENTRADA, R.NUMERO_ROMANEIO) DOCUMENTO, R.SERIE \"Série\",",
    "       E.CODIGO_ENTIDADE \"Código Entidade\", E.NOME \"Nome Entidade\", R.DATA_RECEPCAO \"Data "
    "Recepção\",",
    "       DECODE(R.TIPO_RECEPCAO, 'E', 'Transferência Produto', 'D', 'Devolução', 'M', 'Entrada Material',",
    "              'X', 'Transferência Triangular', 'C', 'Compra de Produtos', 'R', 'Produto Rastreado',",
    "              'N', 'Retorno Estoque (NFe Cancelada)', 'A', 'Retorno de Armazenagem') \"Descrição Tipo "
    "Recepção\",",
    "       DECODE(R.FORMA_ENTRADA, 'L', 'Leitor', 'B', 'Balança', 'M', 'Manual', 'P', 'Peso Padrão',",
    "              'A', 'Arquivo') \"Descrição Forma Entrada\",",
    "       DECODE(R.ANO_ORDEM_COMPRA, NULL, NULL, R.ANO_ORDEM_COMPRA || '-' || R.NUMERO_ORDEM_COMPRA) "
    "\"Ordem Compra\",",
    "       PE.NUMERO_PEDIDO \"Número Pedido\", R.CODIGO_EMPRESA \"Código Empresa\",",
    "       R.DATA_ENCERRAMENTO \"Data Encerramento\", R.USUARIO_ENCERRAMENTO \"Usuário Encerramento\",",
    "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, R.PLACA_VEICULO,",
    "       R.ID_ENTIDADE, R.TIPO_RECEPCAO \"Tipo Recepção\", R.FORMA_ENTRADA \"Forma Entrada\", R.ORIGEM,",
    "       R.CODIGO_MOTIVO_DEVOLUCAO_VENDA \"Código Motivo Devolução\", R.SEQUENCIAL_PEDIDO,",
    "       R.SEQUENCIAL_PEDIDO_EXPORTACAO, R.SEQUENCIAL_PEDIDO_EXPORT_LOCAL, R.SEQUENCIAL_PEDIDO_VENDA,",
    "       R.ID_ORDEM_VENDA, R.ANO_ORDEM_COMPRA \"Ano Ordem Compra\", R.NUMERO_ORDEM_COMPRA \"Número Ordem "
    "Compra\",",
    "       R.NUMERO_NOTA_ENTRADA \"Número Nota Entrada\", R.SEQUENCIAL_NOTA_ENTRADA, R.TIPO_DOCUMENTO, "
    "R.NUMERO_ROMANEIO,",
    "       R.DATA_DESFAZ_ENCERRAMENTO \"Data Desfaz Encerramento\",",
    "       R.USUARIO_DESFAZ_ENCERRAMENTO \"Usuario Desfaz Encerramento\",",
    "       R.DATA_FIM_PROCESSO, R.IMPRESSO, R.USUARIO_INICIO, R.HORA_INICIO DATA_HORA_INICIO,",
    "       R.SEQUENCIAL_TRANSPORTADORA, R.ID_PESAGEM,",
    "       R.CODIGO_ALMOXARIFADO \"Código Almoxarifado\", A.DESCRICAO \"Descrição Almoxarifado\",",
    "       R.ID_DESTINO_RECEPCAO_PRODUTO, D.CODIGO_DESTINO, D.DESCRICAO DESCRICAO_DESTINO_RECEPCAO,",
    "       R.OBSERVACAO, R.SEQUENCIAL_NOTA_SAIDA, NS.SERIE SERIE_NOTA_SAIDA, NS.NOTA_SAIDA,",
    "       R.ID_PECUARISTA, PC.CODIGO_ENTIDADE CODIGO_PECUARISTA, PC.NOME \"Nome Pecuarista\",",
    "       R.ID_DESTINO_ABATE, DA.PROCEDENCIA, R.CERTIFICADO_SANITARIO,",
    "       R.ID_CATEGORIA_RECEPCAO_PRODUTO, CA.CODIGO_CATEGORIA, CA.DESCRICAO DESCRICAO_CATEGORIA,",
    "       MD.DESCRICAO DESCRICAO_MOTIVO_DEVOLUCAO, EV.NOME DESCRICAO_PEDIDO_VENDA",
    "  FROM VORKA_VEN.RECEPCAO_PRODUTO R",
    "  JOIN VORKA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE",
    "  LEFT JOIN VORKA_VEN.ENTIDADE PC ON PC.ID_ENTIDADE = R.ID_PECUARISTA",
    "  LEFT JOIN VORKA_VEN.MOTIVO_DEVOLUCAO_VENDA MD ON MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
    "R.CODIGO_MOTIVO_DEVOLUCAO_VENDA",
    "  LEFT JOIN VORKA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO",
    "  LEFT JOIN VORKA_VEN.PEDIDO PV ON PV.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO_VENDA",
    "  LEFT JOIN VORKA_FIN.CLIENTE CV ON CV.CODIGO_CLIENTE = PV.CODIGO_CLIENTE",
    "  LEFT JOIN VORKA_VEN.ENTIDADE EV ON EV.ID_ENTIDADE = CV.ID_ENTIDADE",
    "  LEFT JOIN VORKA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA",
    "  LEFT JOIN VORKA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = R.CODIGO_ALMOXARIFADO",
    "  LEFT JOIN VORKA_VEN.DESTINO_RECEPCAO_PRODUTO D ON D.ID_DESTINO_RECEPCAO_PRODUTO = "
    "R.ID_DESTINO_RECEPCAO_PRODUTO",
    "  LEFT JOIN VORKA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
    "  LEFT JOIN VORKA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = R.ID_DESTINO_ABATE",
    "  LEFT JOIN VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO CA ON CA.ID_CATEGORIA_RECEPCAO_PRODUTO = "
    "R.ID_CATEGORIA_RECEPCAO_PRODUTO",
    " WHERE R.CODIGO_EMPRESA = :codigo_empresa",
    "   AND R.TIPO_RECEPCAO = :TIPO_RECEPCAO",
    "   AND ((:abertos = 1 AND R.DATA_ENCERRAMENTO IS NULL)",
    "     OR (:encerrados = 1 AND R.DATA_ENCERRAMENTO IS NOT NULL AND R.DATA_FIM_PROCESSO IS NULL)",
    "     OR (:finalizados = 1 AND R.DATA_ENCERRAMENTO IS NOT NULL AND R.DATA_FIM_PROCESSO IS NOT NULL))",
    "   AND (:periodo = 0 OR R.DATA_RECEPCAO BETWEEN :data_inicial AND :data_final)",
    "   AND (:CHAVE = 0 OR R.ID_RECEPCAO_PRODUTO = :CHAVE)",
    ")",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    "ORDER BY ID_RECEPCAO_PRODUTO DESC",
};

// The written columns: column name and the dataset field it takes.
struct ColunaGravada {
    const char* coluna;
    // Name of the field in the list's dataset, which becomes the bind parameter of the statement.
    const char* campo;
};
// Each entry yields a column and a value in the INSERT and an assignment in the UPDATE. Names and
// descriptions joined in for display are absent, so editing them in the dataset writes nothing. A
// new column to be stored must be selected in kListaSql as well, or its parameter has no field to
// come from.
constexpr ColunaGravada kColunasGravadas[] = {
    {"CODIGO_EMPRESA", "Código Empresa"},
    {"SERIE", "Série"},
    {"DATA_RECEPCAO", "Data Recepção"},
    {"TIPO_RECEPCAO", "Tipo Recepção"},
    {"FORMA_ENTRADA", "Forma Entrada"},
    {"ORIGEM", "ORIGEM"},
    {"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código Motivo Devolução"},
    {"SEQUENCIAL_PEDIDO_EXPORTACAO", "SEQUENCIAL_PEDIDO_EXPORTACAO"},
    {"SEQUENCIAL_PEDIDO_EXPORT_LOCAL", "SEQUENCIAL_PEDIDO_EXPORT_LOCAL"},
    {"SEQUENCIAL_PEDIDO_VENDA", "SEQUENCIAL_PEDIDO_VENDA"},
    {"ID_ORDEM_VENDA", "ID_ORDEM_VENDA"},
    {"ANO_ORDEM_COMPRA", "Ano Ordem Compra"},
    {"NUMERO_ORDEM_COMPRA", "Número Ordem Compra"},
    {"NUMERO_NOTA_ENTRADA", "Número Nota Entrada"},
    {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"},
    {"TIPO_DOCUMENTO", "TIPO_DOCUMENTO"},
    {"NUMERO_ROMANEIO", "NUMERO_ROMANEIO"},
    {"DATA_ENCERRAMENTO", "Data Encerramento"},
    {"USUARIO_ENCERRAMENTO", "Usuário Encerramento"},
    {"DATA_DESFAZ_ENCERRAMENTO", "Data Desfaz Encerramento"},
    {"USUARIO_DESFAZ_ENCERRAMENTO", "Usuario Desfaz Encerramento"},
    {"DATA_FIM_PROCESSO", "data_fim_processo"},
    {"IMPRESSO", "IMPRESSO"},
    {"SEQUENCIAL_TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA"},
    {"PLACA_VEICULO", "PLACA_VEICULO"},
    {"ID_PESAGEM", "ID_PESAGEM"},
    {"CODIGO_ALMOXARIFADO", "Código Almoxarifado"},
    {"ID_DESTINO_RECEPCAO_PRODUTO", "ID_DESTINO_RECEPCAO_PRODUTO"},
    {"OBSERVACAO", "OBSERVACAO"},
    {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"},
    {"ID_PECUARISTA", "ID_PECUARISTA"},
    {"ID_DESTINO_ABATE", "ID_DESTINO_ABATE"},
    {"CERTIFICADO_SANITARIO", "CERTIFICADO_SANITARIO"},
    {"ID_CATEGORIA_RECEPCAO_PRODUTO", "ID_CATEGORIA_RECEPCAO_PRODUTO"},
};

// Oracle needs quotes around a bind name that has blanks or accents: ORIGEM becomes :ORIGEM, while
// Código Empresa becomes :"Código Empresa".
QString parametro(const char* campo) {
    const QString nome = QString::fromUtf8(campo);
    return nome.contains(u' ') || nome.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")))
               ? QStringLiteral(":\"") + nome + u'"'
               : u':' + nome;
}

// The row holds the entity's code, but the table stores its id, so the database looks the id up
// while writing. A code that finds no entity yields NULL, not an error.
const QString kEntidadePorCodigo = QStringLiteral(
    "(SELECT ID_ENTIDADE FROM VORKA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :\"Código Entidade\")");
// Same lookup for the order number; a receiving without an order stores NULL.
const QString kPedidoPorNumero = QStringLiteral(
    "(SELECT SEQUENCIAL_PEDIDO FROM VORKA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :\"Número Pedido\")");

// The written columns with their values and their assignments, the looked-up keys first.
struct ColunasGravadas {
    // The first two lists run in parallel: the value at a position belongs to the column at the
    // same position. The assignments are complete texts and stand on their own.
    QStringList colunas, valores, atribuicoes;
};

// The entry SERIE / Série adds SERIE to the columns, :"Série" to the values and SERIE = :"Série"
// to the assignments. The receiving's id is in the first two lists only, so an update never
// rewrites the key.
ColunasGravadas colunasGravadas() {
    ColunasGravadas g{{QStringLiteral("ID_RECEPCAO_PRODUTO"), QStringLiteral("ID_ENTIDADE"),
                       QStringLiteral("SEQUENCIAL_PEDIDO")},
                      {QStringLiteral(":ID_RECEPCAO_PRODUTO"), kEntidadePorCodigo, kPedidoPorNumero},
                      {QStringLiteral("ID_ENTIDADE = ") + kEntidadePorCodigo,
                       QStringLiteral("SEQUENCIAL_PEDIDO = ") + kPedidoPorNumero}};
    for (const ColunaGravada& c : kColunasGravadas) {
        g.colunas << QString::fromLatin1(c.coluna);
        g.valores << parametro(c.campo);
        g.atribuicoes << QString::fromLatin1(c.coluna) + QStringLiteral(" = ") + parametro(c.campo);
    }
    return g;
}

// Gives the cached row its three statements. Update and delete find the record by
// OLD_ID_RECEPCAO_PRODUTO, the key as it was read, and not by the current content of the field.
void montaAtualizacao(platform::UpdateSQL& upd) {
    upd.InsertSQL().SetText(TextoInsercaoRecepcao());
    upd.ModifySQL().SetText(TextoAlteracaoRecepcao());
    upd.DeleteSQL().Add(QStringLiteral("DELETE /*PRG #314*/ FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE "
                                       "ID_RECEPCAO_PRODUTO = :OLD_ID_RECEPCAO_PRODUTO"));
}

// A refusal of the header rules: the box, then the silent abort.
[[noreturn]] void recusa(platform::MsgDlgType tipo, const QString& texto) {
    // Does not return: Abort raises an exception, which leaves the calling rule and the post or
    // action around it. Code after a refusal can therefore rely on the condition being met.
    platform::MessageDlg(texto, tipo, platform::mbOK);
    platform::Abort();
}
[[noreturn]] void erro(const QString& texto) {
    recusa(platform::MsgDlgType::Error, texto);
}
[[noreturn]] void aviso(const QString& texto) {
    recusa(platform::MsgDlgType::Warning, texto);
}
// Same effect as recusa, but shown as a message box with the warning title.
[[noreturn]] void advertencia(const QString& texto) {
    platform::MessageBox(texto, kAdvertencia, platform::MB_OK | platform::MB_ICONWARNING);
    platform::Abort();
}

// Code fields may hold 0 as well as null when nothing was chosen; both count as not filled.
bool vazioOuZero(const platform::Field& f) {
    return f.IsNull() || f.AsFloat() == 0;
}

// The grid's text colours by row.
class CoresRecepcao : public QIdentityProxyModel {
public:
    // Keeps a reference to the list's query without owning it. The grid has to be detached from
    // this model before the query is destroyed, which the list's destructor does first.
    CoresRecepcao(platform::Query& tabela, platform::DataSetModel* modelo, QObject* parent)
        : QIdentityProxyModel(parent), tabela_(tabela) {
        setSourceModel(modelo);
    }
    // Answers the text colour alone; other roles go to the source model. While the query is closed
    // there are no row values to judge, so the colour goes there too.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::ForegroundRole || !tabela_.Active())
            return QIdentityProxyModel::data(index, role);
        // Reads the value of the row being painted without moving the query's current record, as
        // painting must not cause scroll events. A field that is missing gives an invalid value,
        // which CorLinha treats like null.
        const auto valor = [&](const char* campo) {
            const platform::Field* f = tabela_.FindField(QString::fromUtf8(campo));
            return f ? tabela_.DisplayValue(index.row(), f->Index()) : QVariant();
        };
        const QVariant cor = TF_Recepcao_Produto::CorLinha(valor("Data Encerramento"), valor("IMPRESSO"),
                                                           valor("DATA_FIM_PROCESSO"));
        return cor.isValid() ? cor : QIdentityProxyModel::data(index, role);
    }

private:
    platform::Query& tabela_;
};

} // namespace

// The span points at a table that lives as long as the program, so callers may keep it.
std::span<const TipoRecepcaoOferecido> TF_Recepcao_Produto::TiposRecepcao() {
    return kTipos;
}

// The tests run from strongest to weakest: an open receiving is blue whatever else it holds, a
// finished one dark green. Between the two the print mark decides: closed with IMPRESSO 0 is
// black, with 1 dark green. An empty result means no colour of its own, and the proxy then falls
// back to the source model.
QVariant TF_Recepcao_Produto::CorLinha(const QVariant& dataEncerramento, const QVariant& impresso,
                                       const QVariant& dataFimProcesso) {
    if (dataEncerramento.isNull() || !dataEncerramento.isValid())
        return QColor(Qt::blue);
    if (dataFimProcesso.isValid() && !dataFimProcesso.isNull())
        return QColor(Qt::darkGreen);
    if (impresso.isNull())
        return {};
    switch (impresso.toInt()) {
    case 0:
        return QColor(Qt::black);
    case 1:
        return QColor(Qt::darkGreen);
    default:
        return {};
    }
}

// Start time and start user are added here and not in kColunasGravadas, so they are written once
// and no later update touches them. The time is the database's own clock; the user comes from the
// field filled in MainTableAfterInsert.
QString TextoInsercaoRecepcao() {
    const ColunasGravadas g = colunasGravadas();
    return QStringLiteral("INSERT /*PRG #314*/ INTO VORKA_VEN.RECEPCAO_PRODUTO\n(") +
           g.colunas.join(QStringLiteral(", ")) + QStringLiteral(", HORA_INICIO, USUARIO_INICIO)\nVALUES (") +
           g.valores.join(QStringLiteral(", ")) + QStringLiteral(", SYSDATE, :USUARIO_INICIO)");
}

// Assigns all the written columns, not just the changed ones, so a field that is empty in the
// dataset is stored as NULL.
QString TextoAlteracaoRecepcao() {
    return QStringLiteral("UPDATE /*PRG #314*/ VORKA_VEN.RECEPCAO_PRODUTO SET\n") +
           colunasGravadas().atribuicoes.join(QStringLiteral(",\n")) +
           QStringLiteral("\nWHERE ID_RECEPCAO_PRODUTO = :OLD_ID_RECEPCAO_PRODUTO");
}

// NotificaWebhook starts as the real notifier and is called through this member in
// gravaEncerramento, so another function with the same signature can take its place.
TF_Recepcao_Produto::TF_Recepcao_Produto(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Recepcao_Produto")),
      Q_Empresa(std::make_unique<platform::Query>(kDataBase)),
      Q_Parametros(std::make_unique<platform::Query>(kDataBase)),
      Q_NotaEntradaParametro(std::make_unique<platform::Query>(kDataBase)),
      Q_HistoricoRecepcaoProduto(std::make_unique<platform::Query>(kDataBase)),
      NotificaWebhook(&EnviaWebhookRecepcao) {
    SetCaption(QStringLiteral("Recepção de Produtos"));
    resize(1100, 640);
    // Buttons, filters and grid must exist before montaLista attaches the query events, because
    // those events read the filter boxes and change B_Encerra, Encerrar1, B_Imprime and DBGrid1.
    criaBotoes();
    criaFiltros();
    criaGrade();
    ligaFiltros();
    montaLista();
    montaConsultas();
    // FormCreate: the list's own detail forms.
    criaDetalhes();
}

void TF_Recepcao_Produto::criaBotoes() {
    // The receiving list prints its own report; the base's listing button is not offered.
    if (QAction* item = findChild<QAction*>(QStringLiteral("B_Print_Item")))
        item->setVisible(false);
    Imprime1->setVisible(false);
    B_Imprime = AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprime a recepção"));
    B_Encerra =
        AddButton(QStringLiteral("B_Encerra"), kCaptionEncerrar, QStringLiteral("Encerra a recepção"));
    B_RelDivergencias =
        AddButton(QStringLiteral("B_RelDivergencias"), QStringLiteral("&Relatório Divergência"),
                  QStringLiteral("Divergências da recepção física"));
    // The three buttons were added after the base's exit button, which is moved back to the end
    // here.
    KeepLast(B_Sair);
    Click(B_Imprime, [this] { B_ImprimeClick(); });
    Click(B_Encerra, [this] { B_EncerraClick(); });
    Click(B_RelDivergencias, [this] { B_RelDivergenciasClick(); });
    // Refreshes with the current filters, the same action as B_Localiza.
    Localiza1 = AddMenuItem(PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"), {},
                            [this] { AtualizaGrid(); });
    // This and the next two menu entries click the matching button instead of calling its handler.
    // Menu and button so share one path, and a disabled button ignores the click.
    Imprime2 = AddMenuItem(PopupMenu1, QStringLiteral("Imprime2"), QStringLiteral("Imprime"), {},
                           [this] { B_Imprime->click(); });
    Encerrar1 = AddMenuItem(PopupMenu1, QStringLiteral("Encerrar1"), QStringLiteral("Encerrar"), {},
                            [this] { B_Encerra->click(); });
    RelatorioDivergencia1 =
        AddMenuItem(PopupMenu1, QStringLiteral("RelatorioDivergencia1"),
                    QStringLiteral("Relatório Divergência"), {}, [this] { B_RelDivergencias->click(); });
}

void TF_Recepcao_Produto::criaFiltros() {
    // Filters: company, states, period, type.
    auto* filtros = new QWidget(ClientArea());
    auto* grade = new QGridLayout(filtros);
    grade->addWidget(new QLabel(QStringLiteral("Empresa"), filtros), 0, 0);
    DBLookupComboBox1 = new QComboBox(filtros);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(280);
    // Each entry ties a member pointer to its object name, caption and initial state. Only Abertos
    // starts checked, so the first list shows the receivings still to be closed.
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
        bool checked;
    } caixas[] = {{&cbAbertos, "cbAbertos", "Abertos", true},
                  {&cbEncerrados, "cbEncerrados", "Recepção Encerrada", false},
                  {&cbFinalizados, "cbFinalizados", "Processo Finalizado", false},
                  {&cbPeriodo, "cbPeriodo", "Período", false}};
    int coluna = 0;
    for (const auto& c : caixas) {
        *c.box = new QCheckBox(QString::fromUtf8(c.caption), filtros);
        (*c.box)->setObjectName(QString::fromLatin1(c.name));
        (*c.box)->setChecked(c.checked);
        grade->addWidget(*c.box, 1, coluna++);
    }
    const struct {
        QDateEdit** edit;
        const char* name;
    } datas[] = {{&edtDataInicial, "edtDataInicial"}, {&edtDataFinal, "edtDataFinal"}};
    // The dates start disabled with today's date; cbPeriodoClick enables them together with the
    // period box.
    for (const auto& d : datas) {
        *d.edit = new QDateEdit(filtros);
        (*d.edit)->setObjectName(QString::fromLatin1(d.name));
        (*d.edit)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        (*d.edit)->setCalendarPopup(true);
        (*d.edit)->setEnabled(false);
        (*d.edit)->setDate(QDate::currentDate());
        grade->addWidget(*d.edit, 1, coluna++);
    }
    // Four check boxes and two dates have advanced coluna to 6. The company box is added last so
    // that it can span columns 1 to 5 above them, and the type group then takes column 6 over both
    // rows.
    grade->addWidget(DBLookupComboBox1, 0, 1, 1, coluna - 1);
    rgTipoRecepcao = new QGroupBox(QStringLiteral("Tipo Recepção"), filtros);
    rgTipoRecepcao->setObjectName(QStringLiteral("rgTipoRecepcao"));
    rgTipoRecepcaoItems = new QButtonGroup(rgTipoRecepcao);
    auto* tipos = new QGridLayout(rgTipoRecepcao);
    // The index in kTipos becomes the button's id. Three buttons go in a row: index 4 lands in row
    // 1, column 1.
    for (int i = 0; i < static_cast<int>(std::size(kTipos)); ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(kTipos[i].caption), rgTipoRecepcao);
        rgTipoRecepcaoItems->addButton(item, i);
        tipos->addWidget(item, i / 3, i % 3);
    }
    // A type is checked from the start, because the list's query filters by exactly one type.
    rgTipoRecepcaoItems->button(0)->setChecked(true);
    grade->addWidget(rgTipoRecepcao, 0, coluna, 2, 1);
    grade->setColumnStretch(coluna + 1, 1);
    ClientLayout()->addWidget(filtros);
}

// The rows travel from DS_MainTable through the dataset model and the colour proxy to the grid.
// The grid is read-only and selects whole rows; changes go through the detail forms.
void TF_Recepcao_Produto::criaGrade() {
    DBGrid1 = new platform::DataGrid(ClientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new platform::DataSetModel(*DS_MainTable, DBGrid1);
    DBGrid1->setModel(new CoresRecepcao(*MainTable, modelo, DBGrid1));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // Columns sized by the rows on the screen and a few more, not by every row of a long list, each
    // time the list is (re)opened; not re-measured on every change of the current row, which a
    // receiving's detail makes many times per box while it registers.
    DBGrid1->horizontalHeader()->setResizeContentsPrecision(kLinhasMedidas);
    // Connected to the dataset model's reset, so the widths are measured again when the rows are
    // reloaded and not on a mere change of row.
    platform::OnSignal(modelo, &QAbstractItemModel::modelReset, DBGrid1,
                       [grade = DBGrid1] { grade->resizeColumnsToContents(); });
    ClientLayout()->addWidget(DBGrid1, 1);
    Grid = DBGrid1;
    platform::OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this] { B_AlteraClick(); });
    // The header gives a column position, which the dataset model turns into a field; a position
    // without a field is ignored.
    platform::OnSignal(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                       [this, modelo](int col) {
                           if (const platform::Field* f = modelo->FieldOf(col))
                               CliqueTitulo(f->FieldName());
                       });
    // Selecting a row moves the query to it. Grid rows count from 0 and RecNo from 1, so row 4 is
    // record 5. The comparison ends the loop with MainTableAfterScroll, which moves the grid in
    // turn. Qt creates a new selection model on setModel, so this connection has to come after it.
    platform::OnSignal(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                       [this](const QModelIndex& atual) {
                           if (atual.isValid() && MainTable->Active() &&
                               MainTable->RecNo() != atual.row() + 1)
                               MainTable->SetRecNo(atual.row() + 1);
                       });
}

// Qt sends activated, clicked and idClicked for user actions and click(), not when code sets a
// value. FormShow can therefore fill the company box without reopening the list for each change.
void TF_Recepcao_Produto::ligaFiltros() {
    const auto atualiza = [this] { AtualizaGrid(); };
    Click(B_Localiza, atualiza);
    platform::OnSignal(DBLookupComboBox1, &QComboBox::activated, this, atualiza);
    for (QCheckBox* c : {cbAbertos, cbEncerrados, cbFinalizados})
        platform::OnSignal(c, &QCheckBox::clicked, this, atualiza);
    // The period box only resets the dates. The chosen period takes effect the next time the list
    // is refreshed.
    platform::OnSignal(cbPeriodo, &QCheckBox::clicked, this, [this] { cbPeriodoClick(); });
    platform::OnSignal(rgTipoRecepcaoItems, &QButtonGroup::idClicked, this, [this] { B_Localiza->click(); });
}

void TF_Recepcao_Produto::montaLista() {
    for (const char* linha : kListaSql)
        MainTable->SQL().Add(QString::fromUtf8(linha));
    montaAtualizacao(*UPD_MainTable);
    // From here on the query drives the form: opening takes the filters, an insert or edit
    // prepares the fields, BeforePost and BeforeDelete can abort, and a scroll updates the
    // buttons.
    MainTable->BeforeOpen = [this](platform::Query& q) { MainTableBeforeOpen(q); };
    MainTable->AfterOpen = [this](platform::Query& q) { MainTableAfterOpen(q); };
    MainTable->AfterInsert = [this](platform::Query& q) { MainTableAfterInsert(q); };
    MainTable->AfterEdit = [this](platform::Query& q) { MainTableAfterEdit(q); };
    MainTable->BeforePost = [this](platform::Query& q) { MainTableBeforePost(q); };
    MainTable->BeforeDelete = [this](platform::Query& q) { MainTableBeforeDelete(q); };
    MainTable->AfterScroll = [this](platform::Query& q) { MainTableAfterScroll(q); };
}

void TF_Recepcao_Produto::montaConsultas() {
    Q_Empresa->SetName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SQL().Add(QStringLiteral("SELECT /*PRG #314*/ codigo_empresa,"));
    // The code is padded to two digits, which makes the text sort by number: "(02)" comes before
    // "(10)", whereas unpadded 10 would precede 2. ORDER BY 2 sorts by this text.
    Q_Empresa->SQL().Add(
        QStringLiteral("       '(' || LPAD(codigo_empresa, 2, '0') || ') ' || razao_social razao_social"));
    Q_Empresa->SQL().Add(QStringLiteral("  FROM vorka_fis.empresa"));
    // The database function decides which companies the user sees. The selected company feeds the
    // list, its parameters and new rows, so this condition limits all of them.
    Q_Empresa->SQL().Add(QStringLiteral(" WHERE vorka.permissao_empresa(codigo_empresa) = 1"));
    Q_Empresa->SQL().Add(QStringLiteral(" ORDER BY 2"));
    Q_Parametros->SetName(QStringLiteral("Q_Parametros"));
    Q_Parametros->SQL().Add(QStringLiteral("SELECT /*PRG #314*/ P.* FROM VORKA_VEN.PARAMETROS P"));
    Q_Parametros->SQL().Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_NotaEntradaParametro->SetName(QStringLiteral("Q_NotaEntradaParametro"));
    Q_NotaEntradaParametro->SQL().Add(QStringLiteral("SELECT /*PRG #314*/ mascara_numero_documento"));
    Q_NotaEntradaParametro->SQL().Add(QStringLiteral("  FROM vorka_mat.nota_entrada_parametros"));
    Q_NotaEntradaParametro->SQL().Add(QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"));
    // Counts the receiving's history entries that are not yet justified. PermiteEncerrar takes a
    // count of 0 as leave to close.
    Q_HistoricoRecepcaoProduto->SetName(QStringLiteral("Q_HistoricoRecepcaoProduto"));
    Q_HistoricoRecepcaoProduto->SQL().Add(QStringLiteral("SELECT /*PRG #314*/ COUNT(*) QTDE"));
    Q_HistoricoRecepcaoProduto->SQL().Add(QStringLiteral("  FROM VORKA_VEN.HISTORICO_RECEPCAO_PRODUTO H"));
    Q_HistoricoRecepcaoProduto->SQL().Add(
        QStringLiteral(" WHERE H.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"));
    Q_HistoricoRecepcaoProduto->SQL().Add(QStringLiteral("   AND H.JUSTIFICADO = 0"));
}

TF_Recepcao_Produto::~TF_Recepcao_Produto() {
    // The grid's colours read the list's query: the grid lets go of it first.
    DBGrid1->setModel(nullptr);
    // Freed while this list's queries still exist. Left to Qt, child forms would be deleted by the
    // base destructor, after the members they work with are gone.
    liberaDetalhes();
    if (F_Recepcao_Produto == this)
        F_Recepcao_Produto = nullptr;
}

// Makes the forms that are missing and points the globals at this list's pair. It runs again on
// show and before new, change and delete, because FormClose frees the forms and another list may
// have taken the globals meanwhile.
void TF_Recepcao_Produto::criaDetalhes() {
    if (!detalhe_)
        detalhe_ = new TF_Recepcao_Produto_Detalhe(this, this);
    if (!retornoEstoque_)
        retornoEstoque_ = new TF_RecepcaoProdutoDetalheRetornoEstoque(this, this);
    F_Recepcao_Produto_Detalhe = detalhe_;
    F_RecepcaoProdutoDetalheRetornoEstoque = retornoEstoque_;
}

// The pointers become null before the forms are deleted, so the call in the destructor finds
// nothing left after the one in FormClose, and criaDetalhes knows to make new ones.
void TF_Recepcao_Produto::liberaDetalhes() {
    // Only this list's own forms: another list's stay with it.
    delete std::exchange(detalhe_, nullptr);
    delete std::exchange(retornoEstoque_, nullptr);
}

// checkedId() is -1 when no button is checked; the first type stands in for that case, so the
// index stays inside kTipos.
QString TF_Recepcao_Produto::TipoSelecionado() const {
    const int i = std::max(0, rgTipoRecepcaoItems->checkedId());
    return QString::fromLatin1(kTipos[i].value);
}

QString TF_Recepcao_Produto::CaptionTipoSelecionado() const {
    const int i = std::max(0, rgTipoRecepcaoItems->checkedId());
    return QString::fromUtf8(kTipos[i].caption);
}

// Clicks the button instead of checking it, because the click also refreshes the list. The index
// is a position in kTipos and must be within it.
void TF_Recepcao_Produto::SelecionaTipo(int index) {
    rgTipoRecepcaoItems->button(index)->click();
}

// The company's code as stored with the item, not the text shown. It is an invalid value while the
// box is empty.
QVariant TF_Recepcao_Produto::EmpresaSelecionada() const {
    return DBLookupComboBox1->currentData();
}

// The pointers returned by this group of methods remain owned by the list and must not be deleted
// by the caller.
platform::Query* TF_Recepcao_Produto::HeaderRows() const {
    return MainTable.get();
}
platform::DataSource* TF_Recepcao_Produto::HeaderSource() const {
    return DS_MainTable;
}
platform::Query* TF_Recepcao_Produto::ReceivingParameters() const {
    return Q_Parametros.get();
}
platform::Query* TF_Recepcao_Produto::InconsistencyCount() const {
    return Q_HistoricoRecepcaoProduto.get();
}
QVariant TF_Recepcao_Produto::SelectedCompany() const {
    return EmpresaSelecionada();
}
QString TF_Recepcao_Produto::SelectedType() const {
    return TipoSelecionado();
}
QVariant TF_Recepcao_Produto::CompanyCountry() const {
    return codigoPaisEmpresa;
}
int TF_Recepcao_Produto::StockControlVersion() const {
    return VERSAO_CONTROLE_ESTOQUE;
}
// Tells whether the receiving opened last with B_AlteraClick had a close date in the database at
// that moment. Starting a new receiving resets it to false.
bool TF_Recepcao_Produto::ReceivingJustClosed() const {
    return Encerrou;
}
// The proof is short-lived: B_AlteraClick raises it for the opening of a manual receiving, and
// leaving that opening, a new prompt or closing the form clears it.
bool TF_Recepcao_Produto::PasswordProven() const {
    return vLoginConectou;
}
void TF_Recepcao_Produto::SetPasswordProven(bool proven) {
    vLoginConectou = proven;
}

// The companies are loaded and one is selected before the base's FormShow runs, so the company is
// already known if the list is opened there. Later steps read the settings of that company and of
// the user.
void TF_Recepcao_Produto::FormShow() {
    criaDetalhes();
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->clear();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
        DBLookupComboBox1->addItem(Q_Empresa->FieldByName(QStringLiteral("razao_social")).AsString(),
                                   Q_Empresa->FieldByName(QStringLiteral("codigo_empresa")).Value());
    // Starts on the user's current company. findData returns -1 when that company is not in the
    // box, and the first one is taken instead.
    DBLookupComboBox1->setCurrentIndex(std::max(0, DBLookupComboBox1->findData(EmpresaAtual())));
    TF_EntryGrid5::FormShow();
    codigoPaisEmpresa = ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_NotaEntradaParametro->Open();
    MainTableAfterScroll(*MainTable);
    // Zero tells MainTableBeforeOpen to take the parameters from the filter widgets.
    controle = 0;
    VERSAO_CONTROLE_ESTOQUE = ValorConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    platform::Query f(kDataBase);
    f.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ F.IMPRIME_RECEPCAO_PRODUTO
  FROM VORKA_RH.FUNCIONARIO F
 WHERE F.USERNAME = USER)"));
    f.Open();
    // A user without an employee row counts as having no right to print. MainTableAfterScroll
    // checks the same value, so moving to a closed receiving does not turn the button back on.
    V_IMPRIME_RECEPCAO_PRODUTO = f.IsEmpty() ? 0 : f.Fields(0).AsFloat();
    if (V_IMPRIME_RECEPCAO_PRODUTO == 0)
        B_Imprime->setEnabled(false);
    reabreParametros();
}

// Removes the detail forms and the password proof with the form. The login callback is cleared
// only if this list is the one in the global, so that closing it does not cut off another list's
// prompt.
void TF_Recepcao_Produto::FormClose(platform::CloseAction& action) {
    liberaDetalhes();
    vLoginConectou = false;
    if (TF_Login::LoginConectou() && F_Recepcao_Produto == this)
        TF_Login::LoginConectou() = nullptr;
    TF_EntryGrid5::FormClose(action);
}

// The header rules read these parameters through RegrasCabecalho::parametro, so they have to
// follow each change of company.
void TF_Recepcao_Produto::reabreParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaSelecionada());
    Q_Parametros->Open();
}

// The document mask is reopened before the list, because MainTableAfterOpen reads it when it
// formats the document columns. The parameters are not needed for opening and come last.
void TF_Recepcao_Produto::AtualizaGrid() {
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    Q_NotaEntradaParametro->Open();
    MainTable->Close();
    MainTable->Open();
    reabreParametros();
}

// Both ticking and clearing the box set the dates back to today, so an earlier period is not kept.
void TF_Recepcao_Produto::cbPeriodoClick() {
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setEnabled(cbPeriodo->isChecked());
        d->setDate(QDate::currentDate());
    }
}

void TF_Recepcao_Produto::MainTableBeforeOpen(platform::Query& q) {
    const double hoje = platform::DateOf(platform::clock().Now());
    // The statement names both dates even when the period is off, so they are given a value here.
    // Dates already set are kept.
    for (const char* nome : {"data_inicial", "data_final"})
        if (q.ParamByName(QString::fromLatin1(nome)).IsNull())
            q.ParamByName(QString::fromLatin1(nome)).SetAsDateTime(hoje);
    // With another value in controle the caller's own parameters stay in force, and just the
    // missing dates above are completed.
    if (controle != 0)
        return;
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaSelecionada());
    const struct {
        const char* nome;
        QCheckBox* caixa;
    } marcas[] = {{"abertos", cbAbertos},
                  {"encerrados", cbEncerrados},
                  {"finalizados", cbFinalizados},
                  {"periodo", cbPeriodo}};
    // The flags match the conditions in kListaSql: 1 lets the receivings of that state in, and 1
    // for the period makes the two dates count.
    for (const auto& m : marcas)
        q.ParamByName(QString::fromLatin1(m.nome)).SetAsInteger(m.caixa->isChecked() ? 1 : 0);
    q.ParamByName(QStringLiteral("tipo_recepcao")).SetAsString(TipoSelecionado());
    if (cbPeriodo->isChecked()) {
        q.ParamByName(QStringLiteral("data_inicial"))
            .SetAsDateTime(platform::FromQDate(edtDataInicial->date()));
        q.ParamByName(QStringLiteral("data_final")).SetAsDateTime(platform::FromQDate(edtDataFinal->date()));
    }
    // Zero switches off the condition on a single receiving's id.
    q.ParamByName(QStringLiteral("chave")).SetAsInteger(0);
}

void TF_Recepcao_Produto::MainTableAfterOpen(platform::Query& q) {
    Ativa_Desativa_Botoes();
    // The grid shows its columns in order with their titles; the other fields are hidden.
    for (int i = 0; i < q.FieldCount(); ++i)
        q.Fields(i).SetVisible(false);
    // Everything was hidden above, so a field added to the SELECT stays off the grid until it is
    // named in kColunas.
    for (const ColunaGrid& c : kColunas) {
        platform::Field& f = q.FieldByName(QString::fromUtf8(c.campo));
        f.SetVisible(true);
        f.SetDisplayLabel(QString::fromUtf8(c.titulo));
    }
    // Without the matching country code or a parameter row for the company, the numbers keep their
    // plain format.
    if (codigoPaisEmpresa.toInt() != 5860 || !Q_NotaEntradaParametro->Active() ||
        Q_NotaEntradaParametro->IsEmpty())
        return;
    const QString mascara =
        Q_NotaEntradaParametro->FieldByName(QStringLiteral("mascara_numero_documento")).AsString();
    // The note number gets the mask for display and typing. DOCUMENTO is computed by the SELECT
    // from the note or the packing list number and is not written back, so display is enough
    // there.
    platform::Field& nota = q.FieldByName(QStringLiteral("Número Nota Entrada"));
    nota.SetDisplayFormat(mascara);
    nota.SetEditMask(mascara);
    q.FieldByName(QStringLiteral("DOCUMENTO")).SetDisplayFormat(mascara);
}

// An open receiving can be closed but not printed. A closed one can be undone, and printed if the
// user has the right. A finished one can no longer be undone. With no row both buttons are off.
// The menu entries copy the state of their buttons.
void TF_Recepcao_Produto::MainTableAfterScroll(platform::Query& q) {
    const bool temLinha = q.Active() && !q.IsEmpty();
    B_Encerra->setEnabled(temLinha);
    bool encerrada = false;
    if (temLinha) {
        encerrada = !q.FieldByName(QStringLiteral("Data Encerramento")).IsNull();
        // More than a label: B_EncerraClick compares this text to decide between closing and
        // undoing.
        B_Encerra->setText(encerrada ? kCaptionDesfaz : kCaptionEncerrar);
        Encerrar1->setText(encerrada ? QStringLiteral("Desfaz Encerrar") : QStringLiteral("Encerrar"));
        if (encerrada)
            B_Encerra->setEnabled(q.FieldByName(QStringLiteral("data_fim_processo")).IsNull());
    }
    Encerrar1->setEnabled(B_Encerra->isEnabled());
    B_Imprime->setEnabled(encerrada && V_IMPRIME_RECEPCAO_PRODUTO != 0);
    Imprime2->setEnabled(B_Imprime->isEnabled());
    // Brings the grid to the query's record, for moves that did not start in the grid. RecNo 5 is
    // row 4. The current column is kept, or column 0 when there is none, and nothing is set if the
    // grid is already on the row.
    if (temLinha && DBGrid1->model()) {
        const int row = q.RecNo() - 1;
        if (DBGrid1->currentIndex().row() != row)
            DBGrid1->setCurrentIndex(
                DBGrid1->model()->index(row, std::max(0, DBGrid1->currentIndex().column())));
    }
}

void TF_Recepcao_Produto::MainTableAfterInsert(platform::Query& q) {
    // The key is drawn from the sequence as soon as the row is started, so it is known before the
    // first save; a cancelled row leaves a gap in the numbers.
    q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("vorka_ven.SQ_RECEPCAO_PRODUTO")));
    // The server's date without the time of day. The time must go, because validarNotaEntrada
    // compares this field for equality with the invoice's entry date.
    q.FieldByName(QStringLiteral("Data Recepção")).SetAsDateTime(platform::DateOf(DataHoraServidor()));
    // Type and company come from the filters, so a new receiving belongs to the list on the
    // screen.
    q.FieldByName(QStringLiteral("Tipo Recepção")).SetAsString(TipoSelecionado());
    q.FieldByName(QStringLiteral("Descrição Tipo Recepção")).SetAsString(CaptionTipoSelecionado());
    // "L", the reader, is the default entry form. B_AlteraClick later opens such a receiving
    // without asking for a password.
    q.FieldByName(QStringLiteral("Forma Entrada")).SetAsString(QStringLiteral("L"));
    q.FieldByName(QStringLiteral("IMPRESSO")).SetAsInteger(0);
    q.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    q.FieldByName(QStringLiteral("Código Empresa")).SetValue(EmpresaSelecionada());
    // The receiving date can be typed for a new row only; MainTableAfterEdit locks it for existing
    // ones.
    if (detalhe_)
        detalhe_->AdrockDBDateTimeEdit1->setEnabled(true);
    q.FieldByName(QStringLiteral("USUARIO_INICIO")).SetAsString(UsuarioBanco());
    q.FieldByName(QStringLiteral("TIPO_DOCUMENTO"))
        .SetAsString(ValorConfiguracao(QStringLiteral("tipo_documento_recepcao")).toString());
    Encerrou = false;
}

void TF_Recepcao_Produto::MainTableAfterEdit(platform::Query&) {
    if (detalhe_)
        detalhe_->AdrockDBDateTimeEdit1->setEnabled(false);
}

// Looks at the stored value, so clearing the close date in the row without saving does not make a
// closed receiving deletable.
void TF_Recepcao_Produto::MainTableBeforeDelete(platform::Query& q) {
    if (!q.FieldByName(QStringLiteral("Data Encerramento")).OldValue().isNull())
        erro(QStringLiteral("Não é permitido excluir uma recepção já encerrada!"));
}

void TF_Recepcao_Produto::B_NovoClick() {
    criaDetalhes();
    // Stock returns have a form of their own; the other types share the general detail.
    if (rgTipoRecepcaoItems->checkedId() == kIndiceRetornoEstoque) {
        retornoEstoque_->NovoRegistro(*MainTable);
        return;
    }
    // The form is reused between openings, so the parts that B_AlteraClick disabled for a closed
    // receiving are switched on again before a new one starts.
    detalhe_->ativo = false;
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe_->b_Detalhe, detalhe_->GroupBoxPesagem,
                                                      detalhe_->Panel1, detalhe_->btnEstornar})
        w->setEnabled(true);
    detalhe_->NovoRegistro(*MainTable);
}

// Shows the login form and reports whether it connected. The result arrives through the static
// callback, which stores it in vLoginConectou. An exception on the way also restores the globals,
// since the two guards do it in their destructors.
bool TF_Recepcao_Produto::senhaConfirmada() {
    // The proof belongs to this list and to this prompt only.
    vLoginConectou = false;
    TF_Login::LoginConectou() = [this](bool conectou) { vLoginConectou = conectou; };
    struct Desliga {
        ~Desliga() { TF_Login::LoginConectou() = nullptr; }
    } desliga;
    std::unique_ptr<TF_Login> login = std::make_unique<TF_Login>(this);
    F_Login = login.get();
    // Destroyed before the login form, so F_Login never points at a form already deleted.
    struct Esquece {
        ~Esquece() { F_Login = nullptr; }
    } esquece;
    login->Edit1->setEnabled(false);
    login->ShowModal();
    // Returns the proof and clears it in one step, so that a later check cannot use this answer
    // again.
    return std::exchange(vLoginConectou, false);
}

// Chooses how the receiving opens: a closed one for viewing, one entered by reader or scale
// directly, and the rest after a password. The tests run in this order, so a closed receiving
// never asks for the password.
void TF_Recepcao_Produto::B_AlteraClick() {
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    criaDetalhes();
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ R.DATA_ENCERRAMENTO
  FROM VORKA_VEN.RECEPCAO_PRODUTO R
 WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO)"));
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
        .SetAsFloat(MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
    q.Open();
    // The close date is read again from the database, because someone else may have closed the
    // receiving since the list was loaded.
    Encerrou = !q.IsEmpty() && !q.Fields(0).IsNull();
    const auto somenteVisualizar = [] {
        platform::MessageBox(QStringLiteral("Recepção Encerrada !!!") + u'\r' +
                                 QStringLiteral("Será possível somente visualizar os dados."),
                             QStringLiteral(".:: Informação ::."),
                             platform::MB_OK | platform::MB_ICONINFORMATION);
    };
    const auto habilita = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* w : widgets)
            w->setEnabled(on);
    };
    if (rgTipoRecepcaoItems->checkedId() == kIndiceRetornoEstoque) {
        TF_RecepcaoProdutoDetalheRetornoEstoque& d = *retornoEstoque_;
        d.vAtivo = false;
        if (Encerrou) {
            // The entry panels are disabled for viewing, so no first field is named and a focus
            // left from an earlier opening is dropped.
            d.FirstTabField = nullptr;
            d.b_Detalhe->setEnabled(true);
            habilita({d.GroupBoxPesagem, d.pnlDadosRecepcao, d.pnlTopoCodBar, d.btnEstornar}, false);
            if (QWidget* ativo = d.focusWidget())
                ativo->clearFocus();
            somenteVisualizar();
            d.ConsultaRegistro(*MainTable);
            return;
        }
        // An open stock return asks for the password whatever its entry form. A failed prompt ends
        // here, because erro does not return.
        if (!senhaConfirmada())
            erro(QStringLiteral("Usuário sem permissão para esta Operação! "));
        habilita({d.pnlDadosRecepcao, d.pnlTopoCodBar, d.GroupBoxPesagem, d.b_Detalhe, d.btnEstornar}, true);
        d.AlteraRegistro(*MainTable);
        return;
    }
    TF_Recepcao_Produto_Detalhe& d = *detalhe_;
    d.ativo = false;
    if (Encerrou) {
        d.b_Detalhe->setEnabled(true);
        habilita({d.GroupBoxPesagem, d.Panel1, d.btnEstornar}, false);
        somenteVisualizar();
        d.ConsultaRegistro(*MainTable);
        return;
    }
    const QString forma = MainTable->FieldByName(QStringLiteral("Forma Entrada")).AsString();
    if (forma == QLatin1String("L") || forma == QLatin1String("B")) {
        // Traced products are opened without switching these panels on; they stay as the form has
        // them.
        if (MainTable->FieldByName(QStringLiteral("Tipo Recepção")).AsString() != QLatin1String("R"))
            habilita({d.Panel1, d.GroupBoxPesagem, d.b_Detalhe}, true);
        d.AlteraRegistro(*MainTable);
        return;
    }
    if (!senhaConfirmada())
        erro(QStringLiteral("Usuário sem permissão para esta Operação! "));
    habilita({d.Panel1, d.GroupBoxPesagem, d.b_Detalhe}, true);
    // The proof stands for this opening of the detail, whose manual entry then asks no more.
    vLoginConectou = true;
    // Withdraws the proof when the detail returns or throws, so it does not carry over to the next
    // receiving. It is declared after vLoginConectou was raised and holds a reference to it.
    struct Esquece {
        bool& conectou;
        ~Esquece() { conectou = false; }
    } esquece{vLoginConectou};
    d.AlteraRegistro(*MainTable);
}

// The general detail deletes receivings of every type. MainTableBeforeDelete still refuses those
// already closed.
void TF_Recepcao_Produto::B_ExcluiClick() {
    criaDetalhes();
    detalhe_->ativo = false;
    detalhe_->ExcluiRegistro(*MainTable, true, 0);
}

void TF_Recepcao_Produto::B_ImprimeClick() {
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    // Marking the receiving as printed happens inside this call; CorLinha shows the mark as dark
    // green.
    ImprimeRecepcao(*this, MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat());
}

void TF_Recepcao_Produto::B_RelDivergenciasClick() {
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    ExibeDivergenciaRecepcaoFisica(*this);
}

// ---- header rules ----

namespace {

// One post of a header row through the plant's rules: the row, the list and what the steps
// share. Each step completes a derived field or refuses the post (a box, then the silent
// abort); the first refusal ends the post.
class RegrasCabecalho {
public:
    // Type, document type and insert state are read once, before the first step, so all steps
    // judge the same values even after a step has completed other fields.
    RegrasCabecalho(TF_Recepcao_Produto& lista, platform::Query& t)
        : lista_(lista), t_(t), detalhe_(lista.DetalheRecepcao()), tipo_(campo("Tipo Recepção").AsString()),
          tipoDocumento_(campo("TIPO_DOCUMENTO").AsString()),
          novo_(t.State() == platform::DataSetState::dsInsert) {}

    // The steps; kPassosCabecalho names them and gives their order.
    void categoria();
    void nomeTipo();
    void nomeForma();
    void rastreadoNaoEntraAqui();
    void textoOrdemCompra();
    void encerradaNaoMuda();
    void entidadeObrigatoria();
    void ordemCompraObrigatoria();
    void dataObrigatoria();
    void almoxarifadoComCaixas();
    void pedidoExportacaoLocal();
    void documento();
    void lotesRetidosDoRetorno();
    void pesagemCaminhao();
    void transportadora();
    void consistenciaTransferencia();
    void cadastrosAtivos();
    void almoxarifadoNoDetalhe();
    void consistenciaEntrada();

private:
    platform::Field& campo(const char* nome) { return t_.FieldByName(QString::fromUtf8(nome)); }
    // Compares with the value as loaded, so a field set to what it already was does not count as
    // changed.
    bool mudou(const char* nome) { return campo(nome).Value() != campo(nome).OldValue(); }
    // A receiving parameter of the company; 0 when the parameters are not there.
    double parametro(const char* nome) const;
    // Stock returns and traced products ask for no truck weighing nor carrier.
    bool semPlaca() const { return tipo_ == QLatin1String("R") || tipo_ == QLatin1String("N"); }

    TF_Recepcao_Produto& lista_;
    platform::Query& t_;
    // May be null while the list has no detail form; the steps that look at it test this first.
    TF_Recepcao_Produto_Detalhe* detalhe_;
    // The initialiser reads it through campo(), which uses t_, so t_ has to remain declared above
    // it.
    const QString tipo_;
    const QString tipoDocumento_;
    const bool novo_;
    // A local export order that exists stands for the document.
    bool documentoVisto_ = false;
};

struct PassoCabecalho {
    const char* nome;
    // Pointer to the member function that performs the step, called by MainTableBeforePost on its
    // rule object.
    void (RegrasCabecalho::*passo)();
};

// The header rules, in the order they run.
constexpr PassoCabecalho kPassosCabecalho[] = {
    {"category", &RegrasCabecalho::categoria},
    {"type name", &RegrasCabecalho::nomeTipo},
    {"entry form name", &RegrasCabecalho::nomeForma},
    {"traced products are not entered here", &RegrasCabecalho::rastreadoNaoEntraAqui},
    {"purchase order text", &RegrasCabecalho::textoOrdemCompra},
    {"a closed receiving is not changed", &RegrasCabecalho::encerradaNaoMuda},
    {"entity required", &RegrasCabecalho::entidadeObrigatoria},
    {"purchase order required", &RegrasCabecalho::ordemCompraObrigatoria},
    {"date required", &RegrasCabecalho::dataObrigatoria},
    {"store required with boxes", &RegrasCabecalho::almoxarifadoComCaixas},
    {"local export order", &RegrasCabecalho::pedidoExportacaoLocal},
    {"document", &RegrasCabecalho::documento},
    {"lots of the returned invoice still held", &RegrasCabecalho::lotesRetidosDoRetorno},
    {"truck weighing", &RegrasCabecalho::pesagemCaminhao},
    {"carrier", &RegrasCabecalho::transportadora},
    {"transfer consistency", &RegrasCabecalho::consistenciaTransferencia},
    {"entity, carrier and producer active", &RegrasCabecalho::cadastrosAtivos},
    {"store asked by the detail", &RegrasCabecalho::almoxarifadoNoDetalhe},
    {"document in the consistency of entry", &RegrasCabecalho::consistenciaEntrada},
};

// A closed query, a company without parameters and a missing column all give 0. As the rules test
// for 1, a rule that depends on a parameter is off in these cases.
double RegrasCabecalho::parametro(const char* nome) const {
    platform::Query& p = *lista_.Q_Parametros;
    const platform::Field* f = p.Active() && !p.IsEmpty() ? p.FindField(QString::fromLatin1(nome)) : nullptr;
    return f ? f->AsFloat() : 0.0;
}

// Turns the category code in the row into the id that is stored. Without a code nothing is looked
// up, and the id is set only when the lookup finds one.
void RegrasCabecalho::categoria() {
    platform::Field* cat = t_.FindField(QStringLiteral("codigo_categoria"));
    if (!cat || cat->IsNull())
        return;
    const QVariant id = BuscaValor(QStringLiteral("vorka_ven.categoria_recepcao_produto"),
                                   QStringLiteral("id_categoria_recepcao_produto"),
                                   QStringLiteral("codigo_categoria"), QString(), cat->Value());
    if (id.isValid() && !id.isNull())
        campo("id_categoria_recepcao_produto").SetValue(id);
}

// Keeps the displayed name in step with the letter until the list is reloaded from the database.
void RegrasCabecalho::nomeTipo() {
    if (const char* nome = nomeDe(kNomesTipoNoPost, tipo_))
        campo("Descrição Tipo Recepção").SetAsString(QString::fromUtf8(nome));
}

void RegrasCabecalho::nomeForma() {
    if (const char* nome = nomeDe(kNomesFormaNoPost, campo("Forma Entrada").AsString()))
        campo("Descrição Forma Entrada").SetAsString(QString::fromUtf8(nome));
}

// Refuses new rows only; an existing receiving of traced products can still be posted.
void RegrasCabecalho::rastreadoNaoEntraAqui() {
    if (tipo_ == QLatin1String("R") && novo_)
        aviso(QStringLiteral(
            "Não é possível informar uma Recepção de Rastreados! Utilize o Cadastro de Recepção "
            "Produto."));
}

// Builds the same year-number text as the list's SELECT, so the grid shows the order the same way
// before and after a reload.
void RegrasCabecalho::textoOrdemCompra() {
    campo("Ordem Compra")
        .SetAsString(campo("Ano Ordem Compra").AsString() + u'-' + campo("Número Ordem Compra").AsString());
}

// Three cases meet here. A close passes because the stored date is empty, and an undo passes
// because the new date is empty. A change to a receiving that was closed and stays closed has both
// dates and is refused.
void RegrasCabecalho::encerradaNaoMuda() {
    if (!novo_ && !campo("Data Encerramento").OldValue().isNull() && !campo("Data Encerramento").IsNull())
        erro(QStringLiteral("Não é permitido alterar uma recepção já encerrada!"));
}

void RegrasCabecalho::entidadeObrigatoria() {
    if (campo("Código Entidade").IsNull())
        erro(QStringLiteral("O campo entidade é obrigatório. Verifique!"));
}

// Applies when the detail form demands a purchase order and the receiving is not a stock return.
// It refuses only if year and number are both missing.
void RegrasCabecalho::ordemCompraObrigatoria() {
    if (detalhe_ && detalhe_->vObrigatorioOC == 1 && tipo_ != QLatin1String("N") &&
        campo("Ano Ordem Compra").IsNull() && campo("Número Ordem Compra").IsNull())
        erro(QStringLiteral("A ordem de compra é campo obrigatório. Verifique!"));
}

void RegrasCabecalho::dataObrigatoria() {
    if (campo("Data Recepção").IsNull())
        erro(QStringLiteral("O campo Data Recepção é obrigatório. Verifique!"));
}

// The store may stay empty until the first box is registered. The check relies on the detail's box
// query being open, so it is skipped when no boxes are loaded.
void RegrasCabecalho::almoxarifadoComCaixas() {
    if (detalhe_ && detalhe_->Q_Item_Recepcao_Produto->Active() &&
        !detalhe_->Q_Item_Recepcao_Produto->IsEmpty() && campo("Código Almoxarifado").IsNull())
        erro(QStringLiteral("O campo Almoxarifado é obrigatório. Verifique!"));
}

// For type "X" without an invoice, the local export order is the document. Looking the order up by
// its own key proves that it exists.
void RegrasCabecalho::pedidoExportacaoLocal() {
    if (tipo_ != QLatin1String("X") || tipoDocumento_ == QLatin1String("N"))
        return;
    const QVariant pedido = BuscaValor(
        QStringLiteral("VORKA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
        QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), campo("SEQUENCIAL_PEDIDO_EXPORT_LOCAL").Value());
    if (!pedido.isValid() || pedido.isNull()) {
        platform::MessageBox(QStringLiteral("Pedido Exportação Local informado não encontrado!"),
                             kAdvertencia, platform::MB_OK | platform::MB_ICONWARNING);
        // The cursor goes to the order field before the abort, and only if the field is enabled to
        // receive it.
        if (detalhe_ && detalhe_->dbPedLocal->isEnabled())
            detalhe_->dbPedLocal->setFocus(Qt::OtherFocusReason);
        platform::Abort();
    }
    // Tells documento() to skip its own checks, which is why this step must run before that one.
    documentoVisto_ = true;
}

// A packing list ("R") needs a number that exists, an invoice ("N") a number that passes
// validarNotaEntrada. Blanks count as no number. Other document types are not checked here.
void RegrasCabecalho::documento() {
    if (documentoVisto_)
        return;
    if (tipoDocumento_ == QLatin1String("R")) {
        if (campo("NUMERO_ROMANEIO").AsString().trimmed().isEmpty())
            erro(QStringLiteral("É necessário informar o número do documento! "));
        if (detalhe_ && !detalhe_->ExisteRomaneio(campo("NUMERO_ROMANEIO").AsFloat()))
            advertencia(QStringLiteral("O documento(Romaneio ") + campo("NUMERO_ROMANEIO").AsString() +
                        QStringLiteral(") informado não existe! ") + u'\r' +
                        QStringLiteral("É obrigatório informar o documento!"));
    } else if (tipoDocumento_ == QLatin1String("N")) {
        if (campo("Número Nota Entrada").AsString().trimmed().isEmpty())
            erro(QStringLiteral("É necessário informar o número do documento! "));
        lista_.validarNotaEntrada();
    }
}

// For a stock return the note number is that of the outgoing invoice coming back. The query goes
// from that invoice through its order items to the lots, and a lot with liberado = 0 blocks the
// return.
void RegrasCabecalho::lotesRetidosDoRetorno() {
    if (tipo_ != QLatin1String("N"))
        return;
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral(
        "SELECT /*PRG #314*/ l.id_lote_entrada, l.id_tabela_pcp, l.id_item_recepcao_produto, rp.nota"));
    q.SQL().Add(QStringLiteral("  FROM vorka_mat.nota_saida ns"));
    q.SQL().Add(
        QStringLiteral("  JOIN vorka_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido"));
    q.SQL().Add(QStringLiteral("  JOIN vorka_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = "
                               "ip.sequencial_item_pedido"));
    q.SQL().Add(
        QStringLiteral("  JOIN vorka_pcp.lote_entrada l ON l.id_item_pedido_lote = ipl.id_item_pedido_lote"));
    q.SQL().Add(QStringLiteral("  JOIN vorka_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente"));
    q.SQL().Add(QStringLiteral("  JOIN vorka_ven.entidade e ON e.id_entidade = c.id_entidade"));
    // A left join, because a held lot may belong to a production order and have no receiving item;
    // an inner join would let such a lot pass unseen.
    q.SQL().Add(QStringLiteral("  LEFT JOIN (SELECT i.id_item_recepcao_produto, r.numero_nota_entrada nota"));
    q.SQL().Add(QStringLiteral("               FROM vorka_ven.recepcao_produto r"));
    q.SQL().Add(QStringLiteral("               JOIN vorka_ven.item_recepcao_produto i ON "
                               "i.id_recepcao_produto = r.id_recepcao_produto) rp"));
    q.SQL().Add(QStringLiteral("    ON rp.id_item_recepcao_produto = l.id_item_recepcao_produto"));
    q.SQL().Add(QStringLiteral(" WHERE e.codigo_entidade = :codigo_entidade"));
    q.SQL().Add(QStringLiteral("   AND ns.nota_saida = :numero_nota_entrada"));
    q.SQL().Add(QStringLiteral("   AND ns.serie = :serie"));
    q.SQL().Add(QStringLiteral("   AND l.liberado = 0"));
    q.ParamByName(QStringLiteral("codigo_entidade")).SetValue(campo("Código Entidade").Value());
    q.ParamByName(QStringLiteral("numero_nota_entrada")).SetValue(campo("Número Nota Entrada").Value());
    q.ParamByName(QStringLiteral("serie")).SetAsString(campo("Série").AsString());
    q.Open();
    if (q.IsEmpty())
        return;
    // One held lot is enough, and the first row decides the message: with id_tabela_pcp it names
    // the production order to close, without it the entry invoice.
    const platform::Field& op = q.FieldByName(QStringLiteral("id_tabela_pcp"));
    advertencia(op.IsNull()
                    ? QStringLiteral("Operação não permitida! É necessário primeiro encerrar a Nota de "
                                     "Entrada ") +
                          q.FieldByName(QStringLiteral("nota")).AsString() +
                          QStringLiteral(" Por favor, verifique!")
                    : QStringLiteral("Operação não permitida! É necessário primeiro encerrar a OP ") +
                          op.AsString() + QStringLiteral(" Por favor, verifique!"));
}

// Runs when the company asks for the truck's plate and the type is neither "R" nor "N". The plate
// is not taken from the user but from the weighing.
void RegrasCabecalho::pesagemCaminhao() {
    if (parametro("SOLICITA_PLACA_RECEPCAO") != 1 || semPlaca())
        return;
    platform::Field& pesagem = campo("ID_PESAGEM");
    if (pesagem.AsFloat() <= 0) {
        // The plate belongs to the weighing, so it is cleared when no weighing is given.
        campo("PLACA_VEICULO").Clear();
        aviso(QStringLiteral("ATENÇÃO! É necessário informar a Pesagem Balanção, pois o Parâmetro ") + u'"' +
              QStringLiteral("Solicita Placa do Caminhão") + u'"' +
              QStringLiteral(" está marcado. Por favor verifique."));
    }
    // The three-day window holds for a weighing set or changed now; a row whose weighing is
    // unchanged (a close or undo among them) needs only that the weighing exists.
    const bool pesagemNova = novo_ || pesagem.Value() != pesagem.OldValue();
    platform::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("SELECT /*PRG #314*/ P.PLACA, P.ID_PESAGEM"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_PEC.PESAGEM P"));
    q.SQL().Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.SQL().Add(QStringLiteral("   AND P.ID_PESAGEM = :ID_PESAGEM"));
    // The window opens at the start of the day three days back. It ends at the last second of
    // today, as 1/86400 of a day is one second: today's midnight plus a day minus a second.
    if (pesagemNova)
        q.SQL().Add(QStringLiteral(
            "   AND P.DATA_CRIACAO BETWEEN TRUNC(SYSDATE) - 3 AND TRUNC(SYSDATE) + 1 - 1/86400"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("Código Empresa").Value());
    q.ParamByName(QStringLiteral("ID_PESAGEM")).SetValue(pesagem.Value());
    q.Open();
    if (q.IsEmpty())
        erro(QStringLiteral("ATENÇÃO! Pesagem Balanção não localizada. Por favor verifique."));
    // Overwrites the row's plate on each post that gets here, so a plate typed by hand does not
    // last.
    campo("PLACA_VEICULO").SetAsString(q.FieldByName(QStringLiteral("PLACA")).AsString());
}

// Two checks: a carrier must be given, and it must exist. Existence is tested by reading its name,
// so an id without a record is refused as invalid.
void RegrasCabecalho::transportadora() {
    if (parametro("OBRIG_INF_TRANSP_RECEPCAO") != 1 || semPlaca())
        return;
    platform::Field& transportadora = campo("SEQUENCIAL_TRANSPORTADORA");
    if (transportadora.AsFloat() <= 0)
        aviso(QStringLiteral("ATENÇÃO. É Obrigatório informar a Transportadora. Por favor verifique."));
    const QVariant razao =
        BuscaValor(QStringLiteral("VORKA_VEN.Transportadora"), QStringLiteral("Razao_Social"),
                   QStringLiteral("Sequencial_Transportadora"), QString(), transportadora.Value());
    if (!razao.isValid() || razao.isNull())
        aviso(QStringLiteral("ATENÇÃO! Transportadora inválida. Por favor verifique."));
}

// Applies to product transfers of companies that have the check switched on; the query for the
// document is in TF_Recepcao_Produto::consistencia.
void RegrasCabecalho::consistenciaTransferencia() {
    if (tipo_ == QLatin1String("E") && parametro("VALIDA_DOC_REC_TRANSF_PRODUTO") == 1)
        lista_.consistencia(campo("NUMERO_ROMANEIO").AsFloat(), campo("Número Nota Entrada").AsFloat(),
                            campo("Código Empresa").AsFloat(), campo("Código Entidade").AsFloat(),
                            campo("Série").AsString(), tipoDocumento_);
}

// The registers that must be active, in the order they are checked: the row's field, where
// its entity id is looked up, and the refusal.
struct CadastroAtivo {
    const char* campo;
    const char* tabela;
    // Column by which the row's value is searched; the search returns the ID_ENTIDADE of the
    // record found.
    const char* chave;
    const char* mensagem;
};
// The carrier is looked up in its own table by its sequence, the other two in the entity table by
// code. All three searches end in an entity id, so one activity check serves them.
constexpr CadastroAtivo kCadastrosAtivos[] = {
    {"Código Entidade", "VORKA_VEN.ENTIDADE", "CODIGO_ENTIDADE",
     "Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    {"SEQUENCIAL_TRANSPORTADORA", "VORKA_VEN.Transportadora", "Sequencial_Transportadora",
     "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"CODIGO_PECUARISTA", "vorka_ven.entidade", "codigo_entidade",
     "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
};

void RegrasCabecalho::cadastrosAtivos() {
    for (const CadastroAtivo& a : kCadastrosAtivos) {
        const platform::Field& f = campo(a.campo);
        // Carrier and producer are optional at this point, so an empty field is passed over
        // instead of refused.
        if (vazioOuZero(f))
            continue;
        const QVariant id = BuscaValor(QString::fromLatin1(a.tabela), QStringLiteral("ID_ENTIDADE"),
                                       QString::fromLatin1(a.chave), QString(), f.Value());
        if (EntidadeAtiva(id.toDouble()) == 0)
            erro(QString::fromUtf8(a.mensagem));
    }
}

// Asks for the store only when the user can fill it in now. Qt reports a field as not visible
// while its form is hidden, so closing or undoing from the list is not stopped here.
void RegrasCabecalho::almoxarifadoNoDetalhe() {
    if (!detalhe_ || !detalhe_->dbAlmoxarifado->isVisible() || !detalhe_->dbAlmoxarifado->isEnabled() ||
        !campo("Código Almoxarifado").AsString().isEmpty())
        return;
    MostraMensagemExpedicao(QStringLiteral("Atenção! Informe o Almoxarifado!"), 22);
    detalhe_->dbAlmoxarifado->setFocus(Qt::OtherFocusReason);
    platform::Abort();
}

// Only transfers that were not entered by scale are checked, and only under stock control version
// 2. An existing row is checked again when entity, note number or series changed, so a close or
// undo does not repeat the search. A row from either half of the UNION, the open consistency items
// or the imported items, is enough.
void RegrasCabecalho::consistenciaEntrada() {
    if (tipo_ != QLatin1String("E") || campo("Código Entidade").AsFloat() <= 0 ||
        campo("Número Nota Entrada").AsFloat() <= 0 ||
        campo("Forma Entrada").AsString().toUpper() == QLatin1String("B") ||
        lista_.VERSAO_CONTROLE_ESTOQUE != 2 ||
        !(novo_ || mudou("Código Entidade") || mudou("Número Nota Entrada") || mudou("Série")))
        return;
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ IR.id_consistencia_item_recepcao
  FROM vorka_ven.consistencia_item_recepcao IR
  LEFT JOIN vorka_fis.empresa E ON E.codigo_empresa = IR.codigo_empresa_origem
  LEFT JOIN vorka_fin.cliente C ON C.cgc = E.cgc
 WHERE IR.numero_documento = :numero_documento
   AND IR.serie = :serie
   AND C.codigo_cliente = :codigo_cliente
   AND ir.id_item_recepcao_produto is null
UNION ALL
SELECT i.id_consistencia_item_recepcao
  FROM vorka_ven.importacao_produto_item i
 WHERE i.numero_documento = :numero_documento
   AND i.serie = :serie)"));
    q.ParamByName(QStringLiteral("numero_documento")).SetAsString(campo("Número Nota Entrada").AsString());
    q.ParamByName(QStringLiteral("serie")).SetAsString(campo("Série").AsString());
    q.ParamByName(QStringLiteral("codigo_cliente")).SetValue(campo("Código Entidade").Value());
    q.Open();
    if (q.IsEmpty())
        aviso(QStringLiteral(
            "Documento Inválido! Nota de Entrada não localizada na Consistência de Entrada para a "
            "Entidade Informada. Por favor verifique."));
}

} // namespace

// Makes a new rule object for each post, so nothing remembered from an earlier row is left. A
// refusal raises the abort inside the loop, which skips the remaining steps and stops the post.
void TF_Recepcao_Produto::MainTableBeforePost(platform::Query& t) {
    RegrasCabecalho regras(*this, t);
    for (const PassoCabecalho& p : kPassosCabecalho)
        (regras.*p.passo)();
}

// Returns silently when the invoice may be used. The query finds a row only if the company's
// parameter is 'O' and the invoice's category calls for a physical receiving, so an empty result
// means these rules do not apply, and an invoice that is not registered passes too.
void TF_Recepcao_Produto::validarNotaEntrada() {
    platform::Query& t = *MainTable;
    if (t.FieldByName(QStringLiteral("Tipo Recepção")).AsString() == QLatin1String("N"))
        return;
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ n.situacao, n.data_entrada
  FROM vorka_mat.nota_entrada_parametros t,
       vorka_mat.nota_entrada n,
       vorka_mat.categoria_nota_entrada cn
 WHERE t.recepcao_fisica = 'O'
   AND n.codigo_empresa = t.codigo_empresa
   AND t.codigo_empresa = :codigo_empresa
   AND cn.codigo_categoria = n.codigo_categoria
   AND cn.possui_recepcao_fisica = 1
   AND n.nota_entrada = :NOTA_ENTRADA
   AND n.serie = :serie
   AND nvl(n.codigo_fornecedor,n.codigo_cliente) = :codigo_entidade)"));
    q.ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(t.FieldByName(QStringLiteral("Código Empresa")).Value());
    q.ParamByName(QStringLiteral("NOTA_ENTRADA"))
        .SetAsFloat(t.FieldByName(QStringLiteral("Número Nota Entrada")).AsFloat());
    q.ParamByName(QStringLiteral("serie")).SetAsString(t.FieldByName(QStringLiteral("Série")).AsString());
    q.ParamByName(QStringLiteral("codigo_entidade"))
        .SetValue(t.FieldByName(QStringLiteral("Código Entidade")).Value());
    q.Open();
    if (q.IsEmpty())
        return;
    // A closed invoice takes no further receiving.
    if (q.FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("F"))
        aviso(QStringLiteral("Documento Inválido! Nota Entrada informada já está Fechada! Verifique!"));
    const platform::Field& entrada = q.FieldByName(QStringLiteral("data_entrada"));
    // The two values must be equal as they stand, time of day included, so both have to be plain
    // dates.
    if (entrada.AsDateTime() != t.FieldByName(QStringLiteral("Data Recepção")).AsDateTime())
        erro(QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                            "mercadorias! Nota Entrada no. ") +
             t.FieldByName(QStringLiteral("Número Nota Entrada")).AsString() +
             QStringLiteral(" com data de entrada: ") + platform::DateTimeToStr(entrada.AsDateTime()) +
             QStringLiteral(
                 "! A data de entrada da nota e a data da recepção física precisam ser as mesmas!"));
}

// The document type selects one half of the UNION. Anything but 'N' searches the open items of the
// packing list; 'N' searches by outgoing invoice, series and receiving company. The sending
// company is found through the tax number it shares with the entity, and MIN picks one if several
// companies share it. No row means refusal.
void TF_Recepcao_Produto::consistencia(double p_sequencial_romaneio, double p_numero_nota_saida,
                                       double p_codigo_empresa, double p_entidade, const QString& p_serie,
                                       const QString& p_tipo_documento) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ c.id_consistencia_item_recepcao
  FROM vorka_ven.consistencia_item_recepcao c
 WHERE :tipo_documento <> 'N'
   AND c.sequencial_romaneio = :sequencial_romaneio
   AND c.id_item_recepcao_produto IS NULL
UNION ALL
SELECT c.id_consistencia_item_recepcao
  FROM vorka_ven.consistencia_item_recepcao c
 WHERE :tipo_documento = 'N'
   AND c.numero_nota_saida = :numero_nota_saida
   AND c.serie = :serie
   AND c.codigo_empresa_destino = :codigo_empresa
   AND c.codigo_empresa_origem = (SELECT MIN(e.codigo_empresa)
                                    FROM vorka_fis.empresa e, vorka_ven.entidade en
                                   WHERE e.cgc = en.cpf_cnpj
                                     AND en.codigo_entidade = :codigo_entidade))"));
    q.ParamByName(QStringLiteral("tipo_documento")).SetAsString(p_tipo_documento);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(p_sequencial_romaneio);
    q.ParamByName(QStringLiteral("numero_nota_saida")).SetAsFloat(p_numero_nota_saida);
    q.ParamByName(QStringLiteral("serie")).SetAsString(p_serie);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(p_codigo_empresa);
    q.ParamByName(QStringLiteral("codigo_entidade")).SetAsFloat(p_entidade);
    q.Open();
    if (q.IsEmpty())
        aviso(QStringLiteral(
            "ATENÇÃO! Não foi encontrado Consistência Entrada na Trasnferência de Produtos para o "
            "Documento informado. Por favor Verifique."));
}

// ---- close and undo ----

namespace {

// The platform's exceptions carry their text as a QString; others give UTF-8 through what(). The
// pointer form of the cast yields null for those instead of throwing.
QString textoDoErro(const std::exception& e) {
    const auto* erroPlataforma = dynamic_cast<const platform::Exception*>(&e);
    return erroPlataforma ? erroPlataforma->message() : QString::fromUtf8(e.what());
}

// Documents of type "N" or "R" are the ones with a history of differences; receivings without such
// a document pass the justification checks.
bool documentoComHistorico(platform::Query& t) {
    const QString tipo = t.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    return tipo.startsWith(u'N') || tipo.startsWith(u'R');
}

} // namespace

// Has the database write the receiving's history, then reports whether nothing is left to justify.
// The block commits by itself, so it must run before gravaEncerramento opens its transaction, and
// the history remains even if the user then gives up the close.
bool TF_Recepcao_Produto::VerificaSeExisteJustificativa(double v_id_recepcao) {
    if (!documentoComHistorico(*MainTable))
        return true;
    platform::Query bloco(kDataBase);
    bloco.SQL().Add(QStringLiteral(" BEGIN /*PRG #314*/ "));
    bloco.SQL().Add(QStringLiteral(
        "   vorka_ven.pkg_historico_recepcao_produto.gera_historico_recepcao(:id_recepcao_produto); "));
    bloco.SQL().Add(QStringLiteral("   COMMIT; "));
    bloco.SQL().Add(QStringLiteral(" END; "));
    bloco.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(v_id_recepcao);
    bloco.ExecSQL();
    return PermiteEncerrar(v_id_recepcao, QStringLiteral("ENCERRAR"));
}

// True means the operation may go on. The count is read anew on each call, because the dialog in
// encerra() may have changed it since the last one.
bool TF_Recepcao_Produto::PermiteEncerrar(double v_id_recepcao, const QString& v_operacao) {
    if (!documentoComHistorico(*MainTable) || v_operacao == QLatin1String("DESFAZER"))
        return true;
    Q_HistoricoRecepcaoProduto->Close();
    Q_HistoricoRecepcaoProduto->ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(v_id_recepcao);
    Q_HistoricoRecepcaoProduto->Open();
    return Q_HistoricoRecepcaoProduto->Fields(0).AsInteger() == 0;
}

// Stops the close when a box has an incomplete label and its product uses label updating. Both
// flags count null as 0, so unset ones do not block.
void TF_Recepcao_Produto::VerificaEtiquetasIncompletas(double id) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ it.id_item_recepcao_produto
  FROM vorka_ven.item_recepcao_produto it, vorka_ven.produto prod
 WHERE prod.sequencial_produto = it.sequencial_produto
   AND it.id_recepcao_produto = :id_recepcao_produto
   AND nvl(it.incompleta, 0) = 1
   AND nvl(prod.utiliza_atualizacao_etq_recp, 0) = 1)"));
    q.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(id);
    q.Open();
    if (!q.IsEmpty())
        aviso(QStringLiteral(
            "Operação não permitida! Existem existe(m) etiqueta(s) incompleta(s) para esta Recepção. "
            "Verifique!"));
}

void TF_Recepcao_Produto::B_EncerraClick() {
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    // MainTableAfterScroll keeps the caption in step with the row, so it tells whether the
    // receiving is open. The comparison includes the & of the shortcut; a changed caption must
    // come from the same constant.
    if (B_Encerra->text() == kCaptionEncerrar)
        encerra();
    else
        desfazEncerramento();
}

// Checks come first and the row is changed last: open pallets, justifications, incomplete labels,
// then the stamps. Returning early leaves the receiving open, although pallets closed on the way
// stay closed.
void TF_Recepcao_Produto::encerra() {
    if (platform::MessageDlg(QStringLiteral("Confirma encerramento ?"), platform::MsgDlgType::Confirmation,
                             platform::mbYesNo) != platform::mrYes)
        return;
    const double id = MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    // Open pallets of the receiving.
    platform::Query pallets(kDataBase);
    // Situation 'I' marks the pallets still open; the update below sets 'C'. The product columns
    // make a pallet with two products come back as two rows.
    pallets.SQL().SetText(QStringLiteral(
        R"(SELECT /*PRG #314*/ DISTINCT p.id_pallet, irp.id_recepcao_produto, pr.codigo_produto, pr.descricao
  FROM vorka_pcp.pallet p, vorka_ven.item_recepcao_produto irp, vorka_ven.produto pr
 WHERE irp.id_pallet = p.id_pallet
   AND pr.sequencial_produto = irp.sequencial_produto
   AND p.situacao = 'I'
   AND irp.id_recepcao_produto = :p_id_recepcao_produto)"));
    pallets.ParamByName(QStringLiteral("p_id_recepcao_produto")).SetAsFloat(id);
    pallets.Open();
    QStringList ids;
    QList<double> abertos;
    for (pallets.First(); !pallets.Eof(); pallets.Next()) {
        const platform::Field& pallet = pallets.FieldByName(QStringLiteral("id_pallet"));
        ids << pallet.AsString();
        // Keeps a pallet once however many rows it has, so it is updated a single time.
        if (!abertos.contains(pallet.AsFloat()))
            abertos << pallet.AsFloat();
    }
    if (!ids.isEmpty()) {
        // Answering no ends the close, since a receiving is not closed over open pallets.
        if (platform::MessageDlg(
                QStringLiteral("Antes de Encerrar a Recepção é necessário Encerrar os seguintes "
                               "Pallets: ") +
                    ids.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\r\r") +
                    QStringLiteral("Deseja encerrá-los agora ?"),
                platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes)
            return;
        // Each pallet by its bound id.
        platform::Query fecha(kDataBase);
        fecha.SQL().Add(QStringLiteral(
            "UPDATE /*PRG #314*/ vorka_pcp.pallet SET situacao = 'C' WHERE id_pallet = :id_pallet"));
        for (double pallet : abertos) {
            fecha.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(pallet);
            fecha.ExecSQL();
        }
    }
    // With entries still to justify, the dialog lets the user deal with them. Its result is not
    // used; the count is taken again right after it.
    if (!VerificaSeExisteJustificativa(id)) {
        auto dialogo = std::make_unique<TF_Recepcao_Produto_Inconsistencias>(this);
        F_Recepcao_Produto_Inconsistencias = dialogo.get();
        struct Esquece {
            ~Esquece() { F_Recepcao_Produto_Inconsistencias = nullptr; }
        } esquece;
        dialogo->ShowModal();
    }
    // Entries left unjustified in the dialog end the close here, without a further message.
    if (!PermiteEncerrar(id, QStringLiteral("ENCERRAR")))
        return;
    VerificaEtiquetasIncompletas(id);

    // The stamps pass the header rules before anyone outside is told.
    MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("Data Encerramento")).SetAsDateTime(DataHoraServidor());
    MainTable->FieldByName(QStringLiteral("Usuário Encerramento")).SetAsString(UsuarioBanco());
    // A receiving is either closed or reopened, so a new close removes the stamps of an earlier
    // undo.
    MainTable->FieldByName(QStringLiteral("Data Desfaz Encerramento")).Clear();
    MainTable->FieldByName(QStringLiteral("Usuario Desfaz Encerramento")).Clear();
    // Post runs the header rules and puts the change in the cache; the table is written later by
    // gravaEncerramento. A refused post would leave the row in edit mode with the stamps in it, so
    // Cancel restores it before the error goes on.
    try {
        MainTable->Post();
    } catch (...) {
        MainTable->Cancel();
        throw;
    }
    gravaEncerramento(QStringLiteral("I"), true);
}

// The counterpart of encerra(). It asks for no justifications and does not reopen the pallets; its
// own condition is that the entry invoice is still open.
void TF_Recepcao_Produto::desfazEncerramento() {
    if (platform::MessageDlg(QStringLiteral("Confirma desfazer encerramento ?"),
                             platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes)
        return;
    const double id = MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    if (MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString() == QLatin1String("N")) {
        platform::Query q(kDataBase);
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #314*/ ne.situacao, p.recepcao_fisica
  FROM vorka_ven.recepcao_produto rp
  JOIN vorka_mat.fornecedor f ON f.id_entidade = rp.id_entidade
  JOIN vorka_mat.nota_entrada ne ON ne.nota_entrada = rp.numero_nota_entrada
                                AND ne.serie = rp.serie
                                AND ne.codigo_fornecedor = f.codigo_fornecedor
  LEFT JOIN vorka_mat.nota_entrada_parametros p ON p.codigo_empresa = rp.codigo_empresa
 WHERE rp.id_recepcao_produto = :id_recepcao_produto)"));
        q.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(id);
        q.Open();
        // Blocks the undo only when the invoice is closed and the company's parameter is 'O', the
        // same pair of values validarNotaEntrada works with. If no invoice is found, the undo goes
        // on.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("F") &&
            q.FieldByName(QStringLiteral("RECEPCAO_FISICA")).AsString() == QLatin1String("O"))
            aviso(QStringLiteral(
                "Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!"));
    }
    MainTable->Edit();
    // Emptying the date is what lets the post through, since encerradaNaoMuda refuses a closed row
    // only while it keeps its date.
    MainTable->FieldByName(QStringLiteral("Data Encerramento")).Clear();
    MainTable->FieldByName(QStringLiteral("Usuário Encerramento")).Clear();
    MainTable->FieldByName(QStringLiteral("Data Desfaz Encerramento")).SetAsDateTime(DataHoraServidor());
    MainTable->FieldByName(QStringLiteral("Usuario Desfaz Encerramento")).SetAsString(UsuarioBanco());
    // The print mark is reset, so after the next close the row shows black again until it is
    // printed.
    MainTable->FieldByName(QStringLiteral("impresso")).SetAsInteger(0);
    try {
        MainTable->Post();
    } catch (...) {
        MainTable->Cancel();
        throw;
    }
    // With false, a failed write is not shown here; the exception still reaches the caller.
    gravaEncerramento(QStringLiteral("D"), false);
}

// Takes the row already posted to the cache and makes the change final. "I" stands for a close and
// "D" for an undo; the integration gets 0 for the first and 2 for the second. On failure it does
// not return normally: it aborts or rethrows.
void TF_Recepcao_Produto::gravaEncerramento(const QString& operacao, bool mostraErroAplicacao) {
    const QString id = MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsString();
    platform::Database& banco = MainTable->GetDatabase();
    // Rolls the transaction back if it is still open and drops the cached change, so the row in
    // the list is again as it was read.
    const auto desfaz = [&] {
        if (banco.InTransaction())
            banco.Rollback();
        MainTable->CancelUpdates();
    };
    banco.StartTransaction();
    // The outside ERP and the webhook are told inside the transaction, the row is written once
    // both agreed; any failure takes everything back, the cached change included, so that no
    // later save writes a close or undo nobody was told of.
    if (IntegracaoProtheusAtiva() && !ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riRECEPCAOPRODUTO,
                                                               id, operacao == u'I' ? 0 : 2, QString())) {
        desfaz();
        platform::Abort();
    }
    try {
        NotificaWebhook(id, operacao);
    } catch (const std::exception& e) {
        desfaz();
        platform::MessageDlg(textoDoErro(e), platform::MsgDlgType::Error, platform::mbOK);
        platform::Abort();
    }
    // Only here does the row reach the table. An error in writing or committing takes the same way
    // back as the earlier ones and is passed on.
    try {
        MainTable->ApplyUpdates();
        banco.Commit();
    } catch (const std::exception& e) {
        desfaz();
        if (mostraErroAplicacao)
            platform::MessageDlg(textoDoErro(e), platform::MsgDlgType::Error, platform::mbOK);
        throw;
    }
    // Comes after the commit, because it gives up the old values that CancelUpdates would need to
    // restore the row.
    MainTable->CommitUpdates();
    // The record did not move, so no scroll event came; the buttons are set by hand for the row's
    // new state.
    MainTableAfterScroll(*MainTable);
    atualizaNaLinha();
}

// Reloads the list and returns to the same receiving. The id is taken before closing, as the row
// cannot be read afterwards. The receiving may be missing from the new list: with only Abertos
// checked, one just closed drops out. An error is dropped here because the change is already
// committed, and raising it would make a finished close look failed.
void TF_Recepcao_Produto::atualizaNaLinha() {
    try {
        const QVariant id = MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value();
        MainTable->Close();
        MainTable->Open();
        MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {id});
    } catch (...) {
    }
}

} // namespace plant
