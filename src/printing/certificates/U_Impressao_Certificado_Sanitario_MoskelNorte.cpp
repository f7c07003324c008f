/*
 * Prints the certificates of the orders selected on the form, starting a new page whenever the
 * invoice number changes. The selection is first written to key 0 of VORKA.CLAUSULA_IN, then the
 * report query reads that key, and its rows go through the item loop of PaginaB with FechaNota
 * called ahead of each item. Layout and page breaks come from PaginaB; this unit supplies the
 * query, the block table and the texts for sender and shipper. The order of the steps matters, as
 * the query depends on the stored keys and the invoice break on the query's sorting.
 */
#include "printing/certificates/U_Impressao_Certificado_Sanitario_MoskelNorte.h"

#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_Impressao_Certificado_Sanitario_Moskel.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>

namespace plant::U_Impressao_Certificado_Sanitario_MoskelNorte {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Moskel;

constexpr quint16 Normal = 64;
constexpr quint16 EstiloData = 16;
// The query text has this key written out as CHAVE=0, so the two must change together.
constexpr int ChaveClausulaIn = 0;

// The sort by NOTAS must stay, because FechaNota closes an invoice at each change of number. The
// outer join to COMPOSICAO_CERTIFICADO keeps products without a composition; composition rows that
// differ in description, quantity or percentage give separate rows. PESO is the summed weight
// times PERCENTUAL / 100, so 200 at 25 gives 50, while a null or zero percentage leaves 200.
// QUANTIDADE is likewise multiplied by the composition's quantity unless that is null or zero.
// Consignee and destination are compared by their MIN and MAX within the group: equal values print
// as they are, different ones as DIVERSOS.
const char* const Consulta[] = {
    " SELECT TMP.*",
    "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO",
    "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
    "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') "
    "ENDERECO_DESTINO",
    " FROM (",
    "       SELECT",
    "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
    "C.DESCRICAO) DESCRICAO",
    "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME",
    "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
    "            , EMPRESA.CIDADE",
    "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL REMETENTE",
    "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA",
    "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI",
    "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
    "            , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR",
    "            , SUBSTR(VORKA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: "
    "'||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
    "            , ROMANEIO.PLACA_VEICULO",
    "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
    "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
    "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
    "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
    "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE",
    "            , ROMANEIO.NUMERO_LACRE",
    "            , NOTA.NOTA_SAIDA NOTAS",
    "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
    "NVL(C.QUANTIDADE,0)) QUANTIDADE",
    "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100)) PESO",
    "            , COUNT(*) OVER() QUANTIDADE_TOTAL",
    "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
    "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
    "            , NOTA.DATA_EMISSAO",
    "            , PROD.SIF",
    "            , PROD.CODIGO_PRODUTO",
    "            , PED.SEQUENCIAL_PEDIDO",
    "         FROM VORKA_MAT.NOTA_SAIDA NOTA",
    "            , VORKA_FIN.CLIENTE",
    "            , VORKA_FIS.EMPRESA",
    "            , VORKA_VEN.ROMANEIO",
    "            , VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM",
    "            , VORKA_VEN.PRODUTO PROD",
    "            , VORKA_VEN.PEDIDO PED",
    "            , VORKA_VEN.COMPOSICAO_CERTIFICADO C",
    "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
    "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
    "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
    "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)",
    "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
    "        GROUP BY PROD.DESCRICAO_CERTIFICADO",
    "               , PROD.DESCRICAO_FATURAMENTO",
    "               , PROD.ESPECIE_VOLUME",
    "               , PROD.CODIGO_PRODUTO",
    "               , EMPRESA.CIDADE||' - '||EMPRESA.UF",
    "               , EMPRESA.CIDADE",
    "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , ROMANEIO.NUMERO_LACRE",
    "               , ROMANEIO.DATA_SAIDA",
    "               , ROMANEIO.CODIGO_VEICULO",
    "               , ROMANEIO.PLACA_VEICULO",
    "               , NOTA.DATA_EMISSAO",
    "               , NOTA.NOTA_SAIDA",
    "               , PED.SEQUENCIAL_PEDIDO",
    "               , PROD.SIF",
    "               , C.QUANTIDADE",
    "               , C.PERCENTUAL",
    "               , C.DESCRICAO",
    "       ) TMP",
    " ORDER BY NOTAS, CODIGO_PRODUTO",
};

// The template's block with the quantity total one column further left, the first line in
// this layout's order, and the company's name once more at the separator step's page break.
constexpr CampoBloco Bloco[] = {
    {24, 22, Normal, Dado::Notas},
    {24, 52, Normal, Dado::Serie},
    {24, 116, Normal, Dado::Graus},
    {24, 76, Normal, Dado::Peso},
    {24, 96, Normal, Dado::Quantidade},
    {26, 86, Normal, Dado::Remetente},
    {27, 86, Normal, Dado::Consignatario},
    {28, 86, Normal, Dado::Embarcador},
    {28, 30, Normal, Dado::EmbarcadorQuebraSeparador},
    {29, 29, Normal, Dado::MeioTransporte},
    {29, 86, Normal, Dado::Destino},
    {30, 30, Normal, Dado::HoraLacre},
    {30, 86, Normal, Dado::Lacre},
    {31, 61, Normal, Dado::Vias},
    {34, 76, EstiloData, Dado::Dia},
    {34, 86, EstiloData, Dado::Mes},
    {34, 126, EstiloData, Dado::Ano},
};

// The sender of the current row; the shipper is the company chosen on the form.
QString ValorMoskelNorte(const PaginaB& b, Dado O) {
    const TF_CertificadoInspecao& form = b.p.Form();
    switch (O) {
    case Dado::Remetente:
        // Read from the row the cursor is on, which during an invoice break is the last row of the
        // invoice that ends, since FechaNota steps back before printing.
        return form.Campo(QStringLiteral("REMETENTE"));
    case Dado::Embarcador:
    case Dado::EmbarcadorQuebraSeparador:
        return form.Q_Empresa.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
    default:
        return ValorInspecao(b, O);
    }
}

// Key 0 of VORKA.CLAUSULA_IN: the orders of the rows selected in DBGrid2, in row order.
void ListaPedidos(TF_CertificadoInspecao& form) {
    // The key is emptied first, so that orders from an earlier run do not get into this report.
    // With nothing selected no order is added.
    LimpaClausulaIn(ChaveClausulaIn);
    // Qt counts a row here only when all its columns are selected, so a few marked cells do not
    // add an order.
    QModelIndexList selecionadas = form.DBGrid2->selectionModel()->selectedRows();
    // The selection model promises no order for its rows, hence the sort.
    std::sort(selecionadas.begin(), selecionadas.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    platform::Query& pedidos = form.Q_Pedidos;
    // The loop moves the cursor of the query behind the grid, so its position is kept and put back
    // at the end.
    const int atual = pedidos.RecNo();
    for (const QModelIndex& linha : selecionadas) {
        // Model rows count from 0 and records from 1: grid row 0 is record 1. This holds only
        // while the grid shows the records of Q_Pedidos in the query's own order.
        pedidos.SetRecNo(linha.row() + 1);
        InsereClausulaIn(ChaveClausulaIn,
                         QVariant(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
    }
    // A position of 0 or less names no record to go back to.
    if (atual > 0)
        pedidos.SetRecNo(atual);
}

} // namespace

// A view of the static table, valid for the whole run; the caller copies the lines before changing
// them.
std::span<const char* const> ConsultaRelatorio() {
    return Consulta;
}

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    // Must come before the query is opened, since its subselect reads the orders stored here.
    ListaPedidos(*Form);
    platform::Query& relatorio = Form->Q_Relatorio;
    // Cleared first because Add appends: the lines of a previous text would otherwise stay in
    // front of this query.
    relatorio.SQL().Clear();
    for (const char* linha : Consulta)
        relatorio.SQL().Add(QString::fromLatin1(linha));
    relatorio.Open();

    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    PaginaB b(p, Bloco, ValorMoskelNorte);
    relatorio.First();
    p.ConsignatarioInicial = Form->Campo(QStringLiteral("CONSIGNATARIO"));
    // Set from the first row, so that FechaNota sees no change there and the first break comes
    // with the second invoice.
    b.NotaAtual = relatorio.FieldByName(QStringLiteral("NOTAS")).AsFloat();
    b.Itens([&b] { b.FechaNota(); });
    // Called once, after the last row of the report, as is the observation below; invoices closed
    // inside the loop get neither.
    b.Separador(!p.MemoLines().isEmpty(), Continua::UltimaLinhaItem);
    b.Observacao(TF_CertificadoInspecao::TextoMemo(Form->Memo1));
    // The last invoice has no later row to trigger FechaNota, so its block is printed here, with
    // NOTAS taken from the row the cursor is left on.
    b.ImprimeDadosCertificadoMoskel();
}

} // namespace plant::U_Impressao_Certificado_Sanitario_MoskelNorte
