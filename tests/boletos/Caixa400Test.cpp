/*
 * Checks, column by column, the CNAB400 remittance that bank 104 writes: a header, one detail for
 * each title and a trailer. Tests add titles to the shared collection, generate, and compare
 * slices of the lines by position. Expected values differ from those of the CNAB240 layout in
 * widths, in two-digit years and in what the detail takes from the title.
 */
#include "BoletosTeste.h"

#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::CobrancaTest;
using teste::Col;

class Caixa400Test : public CobrancaTest {
protected:
    void SetUp() override {
        CobrancaTest::SetUp();
        // Seven digits, two more than the header field has; the header test expects the last five,
        // 34567.
        cobranca.NumeroArquivo = 1234567;
        cobranca.DataArquivo = platform::EncodeDate(2024, 3, 1);
    } // layout CNAB400 by default
};

TEST_F(Caixa400Test, DoisTitulosQuatroRegistros) {
    adicionar("1");
    adicionar("2");
    const QStringList linhas = gerar();
    ASSERT_EQ(linhas.size(), 4);
    // The sequence counts every record of the file, so the header is 1 and the trailer, after two
    // details, is 4.
    const char* sequencias[] = {"000001", "000002", "000003", "000004"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linhas[i].size(), 400);
        EXPECT_EQ(Col(linhas[i], 395, 400), sequencias[i]);
    }
    EXPECT_EQ(linhas[3], "9" + QString(393, u' ') + "000004");
}

TEST_F(Caixa400Test, Cabecalho) {
    adicionar("1");
    const QString h = gerar()[0];
    EXPECT_EQ(Col(h, 1, 26), "01REMESSA01COBRANCA       ");
    // Agency in 4 digits, account padded to 11, its digit, then 4 blanks.
    EXPECT_EQ(Col(h, 27, 46), "0123"
                              "00000456789"
                              "0"
                              "    ");
    EXPECT_EQ(Col(h, 47, 76), "FRIGORIFICO SAO JORGE LTDA    ");
    EXPECT_EQ(Col(h, 77, 100), "104"
                               "C ECON FEDERAL "
                               "010324");
    EXPECT_EQ(Col(h, 101, 389), QString(289, u' '));
    EXPECT_EQ(Col(h, 390, 394), "34567");
}

TEST_F(Caixa400Test, Detalhe) {
    // Eleven digits for a field that takes ten and a check digit: the leftmost one is dropped
    // further down.
    TblTitulo& t = adicionar("12345678901");
    t.Instrucoes = {"Não receber após o vencimento", "Multa de 2%"};
    t.TipoOcorrencia = toRemessaBaixar; // has no effect on this layout
    t.ValorMoraJuros = 1;
    t.ValorDesconto = 2;
    t.ValorAbatimento = 3;
    const QString d = gerar()[1];
    EXPECT_EQ(Col(d, 1, 37), "1"
                             "02"
                             "12345678000195"
                             "0123"
                             "00000456789"
                             "0"
                             "  "
                             "00");
    EXPECT_EQ(Col(d, 38, 62), "NF1234                   ");
    // The digit comes from the title's own method, so the test fixes its place in column 73 and
    // not its value.
    EXPECT_EQ(Col(d, 63, 73), "2345678901" + t.CalcularDigitoNossoNumero());
    // The first instruction, without accents and in capitals, is 29 characters long and is padded
    // to 30.
    EXPECT_EQ(Col(d, 77, 106), "NAO RECEBER APOS O VENCIMENTO ");
    // The code after the portfolio stays 01 although the occurrence was changed above. The due
    // date has a two-digit year.
    EXPECT_EQ(Col(d, 107, 126), "18"
                                "01"
                                "NF1234    "
                                "150324");
    EXPECT_EQ(Col(d, 127, 156), "0000000123456"
                                "104"
                                "00000"
                                "09"
                                "N"
                                "010224");
    // Zeros even though interest, discount and abatement are set above: this layout does not carry
    // them to these columns.
    EXPECT_EQ(Col(d, 161, 218), QString(58, u'0'));
    EXPECT_EQ(Col(d, 219, 234), "01"
                                "00012345678909");
    EXPECT_EQ(Col(d, 235, 274), "JOSE ARAUJO" + QString(29, u' '));
    // The district gets 12 columns here, against 15 in CNAB240.
    EXPECT_EQ(Col(d, 315, 351), "CENTRO      "
                                "89200000"
                                "JOINVILLE      "
                                "SC");
    EXPECT_EQ(Col(d, 352, 394), QString(16, u'0') + QString(22, u' ') + "00001");
}

TEST_F(Caixa400Test, TituloDeOutroBanco) {
    adicionar("1");
    adicionar("2", "341");
    QStringList linhas;
    // The message does not name the title, unlike the CNAB240 one.
    EXPECT_EQ(erroAoGerar(linhas), "Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    // The header and the first title's detail were already written when the second title was
    // refused.
    EXPECT_EQ(linhas.size(), 2);
}

} // namespace
} // namespace plant::boletos
