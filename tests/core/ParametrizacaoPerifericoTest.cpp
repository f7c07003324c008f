/*
 * Checks how a peripheral's settings are built from a database row and which query text fetches
 * that row. PreencheParametrizacao asks a callback for each column by name, so a QVariantMap can
 * play the row without a database. The remaining tests cover the values of a fresh record and the
 * parsing of the parity and flow control texts.
 */
#include "core/ParametrizacaoPeriferico.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace plant;

namespace {

TParametrizacaoPeriferico filledFrom(const QVariantMap& row) {
    TParametrizacaoPeriferico parametros;
    // A column that is not in the map gives an invalid QVariant, which stands for a null column.
    PreencheParametrizacao([&](const QString& column) { return row.value(column); }, parametros);
    return parametros;
}

} // namespace

TEST(ParametrizacaoPeriferico, ResetValues) {
    const TParametrizacaoPeriferico reset;
    EXPECT_FALSE(reset.Parametrizado);
    // These two start at 1, unlike the other numbers here, so an unfilled record has stabilisation
    // switched on.
    EXPECT_EQ(reset.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(reset.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(reset.Paridade, ppNenhum);
    EXPECT_EQ(reset.ControleFluxoLeitorPH, cfNenhum);
    EXPECT_EQ(reset.id_parametro_balanca_item.toDouble(), 0.0);
    EXPECT_TRUE(reset.TipoRotinaBalanca.isEmpty());
}

TEST(ParametrizacaoPeriferico, ParityTexts) {
    const std::pair<QString, TParidadePeriferico> cases[] = {
        {"NENHUM", ppNenhum}, {"par", ppPar},       {"Ímpar", ppImpar}, {"ímpar", ppImpar},
        {"MARCA", ppMarca},   {"ESPACO", ppNenhum}, {"", ppNenhum},     {QString(), ppNenhum},
    };
    for (const auto& [text, parity] : cases)
        EXPECT_EQ(ParidadeDoTexto(text), parity) << text.toStdString();
}

TEST(ParametrizacaoPeriferico, FlowControlTexts) {
    EXPECT_EQ(ControleFluxoDoTexto("hardware", cfNenhum), cfHardware);
    EXPECT_EQ(ControleFluxoDoTexto("SOFTWARE", cfNenhum), cfSoftware);
    EXPECT_EQ(ControleFluxoDoTexto("NENHUM", cfHardware), cfNenhum);
    // The second argument is the answer for a text that is not recognised: "XON" keeps cfHardware,
    // while "NENHUM" above is recognised and replaces it.
    EXPECT_EQ(ControleFluxoDoTexto("XON", cfHardware), cfHardware);
}

TEST(ParametrizacaoPeriferico, RowRules) {
    const TParametrizacaoPeriferico p = filledFrom({
        {"ARMAZENA_BUFFER", 1},
        {"BALANCA", "toledo"},
        {"ROTINA", "g"},
        {"PORTA", "com3"},
        {"CARACTER_ESTAB", "EX"},
        {"VARIACAO_VERIFICACAO_PESO", 2.5},
        {"BITS_PARADA", 1.5},
        {"PARIDADE", "ímpar"},
        {"CONTROLE_FLUXO", QVariant()},
        {"PARIDADE_LEITOR", "desconhecida"},
        {"PROTOCOLO_CAPTURA_PESO", 2},
        {"IP_PORTA", 4001},
        {"USA_SPOOL_IMPRESSAO_ETIQUETA", 0},
        {"ID_PARAMETRO_BALANCA_ITEM", 17},
        {"ID_PARAMETRO_BALANCA", 5},
        {"UTILIZA_ESTABILIZACAO_BALANCA", 0},
    });
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    // One character is kept, so "EX" gives "E".
    EXPECT_EQ(p.CaracterEstab, "E");
    // The variation loses its fraction, 2.5 to 2.0, while the stop bits below must keep theirs
    // because 1.5 is a real setting.
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 2.0);
    EXPECT_EQ(p.BitsParada, 1.5);
    EXPECT_EQ(p.Paridade, ppImpar);
    EXPECT_EQ(p.ControleFluxo, cfNenhum);
    EXPECT_EQ(p.ParidadeLeitor, ppNenhum);
    // The single column PROTOCOLO_CAPTURA_PESO feeds both protocol fields.
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_FALSE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 17.0);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 5.0);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0); // a null column reads as 0
    EXPECT_TRUE(p.balancaComunicacao.isEmpty());
}

TEST(ParametrizacaoPeriferico, QueryTexts) {
    const QString byItem = TextoConsultaParametrizacao(true);
    const QString byDefault = TextoConsultaParametrizacao(false);
    EXPECT_TRUE(byItem.startsWith("SELECT /*ROTINASBALANCA*/\n"));
    for (const char* piece :
         {"NVL(PBI.SLEEP,P.SLEEP) SLEEP,", "NVL(B.ROTINA, 'G') ROTINA,",
          "NVL(PBI.TAMANHO_BUFFER,0) TAMANHO_BUFFER,", "NVL(PBI.FORMA_ENVIO_PESO,B.FORMA_ENVIO_PESO)",
          "P.PORTA_LEITOR PORTA_LEITOR,", "PBI.IP_PORTA IP_PORTA,", "PBI.ID_BALANCA = B.ID_BALANCA(+)",
          "P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA(+)"})
        EXPECT_TRUE(byItem.contains(QLatin1String(piece))) << piece;
    EXPECT_EQ(byItem.count("PROTOCOLO_CAPTURA_PESO"), 2); // selected once, under its name
    EXPECT_TRUE(byItem.endsWith("AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA"));
    // NVL also admits a peripheral for which the outer join found no item row. Comparing
    // :ITEM_BALANCA with itself keeps the parameter in this text, so both forms are bound alike;
    // the comparison holds for a value that is not null.
    EXPECT_TRUE(byDefault.endsWith("AND NVL(PBI.PADRAO,1) = 1\n   AND :ITEM_BALANCA = :ITEM_BALANCA"));
}
