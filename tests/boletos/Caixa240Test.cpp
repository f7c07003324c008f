/*
 * Checks, column by column, the CNAB240 remittance that bank 104 writes. The fixture sets the
 * layout, movement, number and date of the file; a test then adds titles, changes them through the
 * reference adicionar returns, generates and compares slices taken with Col. The lines come as
 * file header, lot header, a P and a Q record for each title, lot trailer and file trailer, so
 * index 2 is the first P and index 3 the first Q. Refusals are compared by their whole text.
 */
#include "BoletosTeste.h"
#include "boletos/blCobrancaRotinas.h"

#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::CobrancaTest;
using teste::Col;

class Caixa240Test : public CobrancaTest {
protected:
    void SetUp() override {
        // The base set-up registers the bank classes, which has to happen before a test asks for a
        // bank.
        CobrancaTest::SetUp();
        cobranca.LayoutArquivo = laCNAB240;
        cobranca.TipoMovimento = tmRemessa;
        // The number and the time of day reappear in the file header as 000042 and 140509.
        cobranca.NumeroArquivo = 42;
        cobranca.DataArquivo = platform::EncodeDateTime(2024, 3, 1, 14, 5, 9, 0);
    }
};

TEST_F(Caixa240Test, TresTitulosDezRegistros) {
    adicionar("1");
    adicionar("2");
    adicionar("3");
    const QStringList linhas = gerar();
    ASSERT_EQ(linhas.size(), 10);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240);
    // Two headers, two records for each of three titles and two trailers: 2 + 6 + 2 = 10. Column 8
    // holds the record type, and both P and Q are type 3.
    const char* tipos[] = {"0", "1", "3", "3", "3", "3", "3", "3", "5", "9"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Col(linhas[i], 8, 8), tipos[i]) << i;
    for (int i = 0; i < 6; ++i) {
        // The sequence runs on through the lot and does not restart with each title: the second
        // title's P is 00003 and its Q 00004.
        EXPECT_EQ(Col(linhas[2 + i], 9, 13), QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')));
        EXPECT_EQ(Col(linhas[2 + i], 14, 14), i % 2 == 0 ? "P" : "Q");
    }
    // The lot counts its own header and trailer with the details: 1 + 6 + 1 = 8. The file trailer
    // below gives one lot and all 10 records.
    EXPECT_EQ(Col(linhas[8], 18, 23), "000008");
    EXPECT_EQ(Col(linhas[9], 4, 7), "9999");
    EXPECT_EQ(Col(linhas[9], 18, 23), "000001");
    EXPECT_EQ(Col(linhas[9], 24, 29), "000010");
}

TEST_F(Caixa240Test, CabecalhoDoArquivo) {
    adicionar("1");
    const QString h = gerar()[0];
    // The digit is taken over agency and account joined, after padding them to 5 and 12 digits. As
    // it is computed here by a library routine, the test fixes its place in column 72 and the
    // digits it covers, not the arithmetic.
    const QString dv = Modulo11("00123"
                                "000000456789",
                                9);
    EXPECT_EQ(Col(h, 1, 17), "10400000         ");
    EXPECT_EQ(Col(h, 18, 18), "2");
    EXPECT_EQ(Col(h, 19, 32), "12345678000195");
    EXPECT_EQ(Col(h, 33, 48), "0000000000112233");
    EXPECT_EQ(Col(h, 53, 72), "00123"
                              "4"
                              "000000456789"
                              "0" +
                                  dv);
    EXPECT_EQ(Col(h, 73, 102), "FRIGORIFICO SAO JORGE LTDA    ");
    EXPECT_EQ(Col(h, 103, 132), "CAIXA ECONOMICA FEDERAL       ");
    // Column 143 is 1 in a remittance; the return tests use 2 there. Date, time and file number
    // follow, zero-padded.
    EXPECT_EQ(Col(h, 143, 171), "1"
                                "01032024"
                                "140509"
                                "000042"
                                "030"
                                "00000");
    EXPECT_EQ(Col(h, 192, 211).trimmed(), "");
    // The same columns were blank for a normal remittance, so the text depends on TipoMovimento
    // alone. The second gerar is needed because h is a copy of the earlier header.
    cobranca.TipoMovimento = tmRemessaTeste;
    EXPECT_EQ(Col(gerar()[0], 192, 211), "REMESSA-TESTE       ");
}

TEST_F(Caixa240Test, CabecalhoDoLote) {
    adicionar("1");
    const QString l = gerar()[1];
    // Bank 104, lot 0001, record type 1, then R for a remittance, where a return lot has T.
    EXPECT_EQ(Col(l, 1, 18), "10400011R0100020 2");
    // The company's document takes 15 digits here against 14 in the file header, hence the leading
    // zero.
    EXPECT_EQ(Col(l, 19, 33), "012345678000195");
    EXPECT_EQ(Col(l, 184, 199), "00000042"
                                "01032024");
}

TEST_F(Caixa240Test, SegmentoP) {
    // Fifteen digits, four more than the field holds, to show which end is kept.
    TblTitulo& t = adicionar("123456789012345");
    t.EmissaoBoleto = ebBancoReemite;
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adSim;
    t.ValorIOF = 1.5;
    t.ValorAbatimento = 10;
    const QString p = gerar()[2];
    EXPECT_EQ(Col(p, 16, 17), "01");
    EXPECT_EQ(Col(p, 47, 57), "56789012345"); // the rightmost 11 digits
    EXPECT_EQ(Col(p, 58, 62), "111"
                              "41");
    // The same SeuNumero is written twice in the record: here right-aligned with zeros in 11
    // columns, and from column 196 left-aligned with blanks in 25.
    EXPECT_EQ(Col(p, 63, 73), "00000NF1234");
    // Amounts are written in cents without a separator: 1234.56 becomes 123456, padded to 15
    // digits.
    EXPECT_EQ(Col(p, 78, 100), "15032024"
                               "000000000123456");
    EXPECT_EQ(Col(p, 106, 117), " 02A01022024");
    // With no interest on the title the code is 4 and date and amount are zeros; JurosEDesconto
    // shows the other form. The discount columns after it are zeros throughout.
    EXPECT_EQ(Col(p, 118, 141), "4" + QString(23, u'0'));
    EXPECT_EQ(Col(p, 142, 165), QString(24, u'0'));
    EXPECT_EQ(Col(p, 166, 195), "000000000000150"
                                "000000000001000");
    EXPECT_EQ(Col(p, 196, 220), "NF1234                   ");
    // No protest or write-off date is set, so both parts carry their "none" codes, 3 with 00 and 2
    // with 000.
    EXPECT_EQ(Col(p, 221, 240), "300"
                                "2000"
                                "09" +
                                    QString(11, u' '));
}

TEST_F(Caixa240Test, JurosEDesconto) {
    TblTitulo& t = adicionar("1");
    t.ValorMoraJuros = 0.35;
    t.DataMoraJuros = platform::EncodeDate(2024, 3, 16);
    t.ValorDesconto = 2;
    const QString p = gerar()[2];
    // Code 1, then the interest date, then 0.35 as 35 cents.
    EXPECT_EQ(Col(p, 118, 141), "1"
                                "16032024"
                                "000000000000035");
    // No discount date is set in this test, so its eight columns stay zero while the 2.00 is still
    // written as 200 cents.
    EXPECT_EQ(Col(p, 142, 165), "1"
                                "00000000"
                                "000000000000200");
}

TEST_F(Caixa240Test, PrazosDeProtestoEBaixa) {
    TblTitulo& t = adicionar("1");
    struct Caso {
        int diasProtesto, diasBaixa;
        const char* esperado;
    };
    // A positive count gives code 1 and the days, in two digits for protest and three for
    // write-off: 50 and 999 give 150 and 1999. Zero or negative counts give 3 with 00 and 2 with
    // 000. The values 99 and 999 are the largest that fit.
    const Caso casos[] = {{50, 999,
                           "150"
                           "1999"},
                          {0, 0,
                           "300"
                           "2000"},
                          {-3, -1,
                           "300"
                           "2000"},
                          {99, 1,
                           "199"
                           "1001"}};
    for (const auto& c : casos) {
        // The record holds days counted from the due date, not dates, so each case is set as an
        // offset from it.
        t.DataProtesto = t.DataVencimento + c.diasProtesto;
        t.DataBaixa = t.DataVencimento + c.diasBaixa;
        EXPECT_EQ(Col(gerar()[2], 221, 227), c.esperado) << c.diasProtesto;
    }
    // A zero date means no date. Counted from the due date it would be a large negative number,
    // and it has to give the same codes as no deadline.
    t.DataProtesto = 0;
    t.DataBaixa = 0;
    EXPECT_EQ(Col(gerar()[2], 221, 227), "300"
                                         "2000");
}

TEST_F(Caixa240Test, PrazoQueNaoCabeNoCampoEhRecusado) {
    TblTitulo& t = adicionar("77");
    QStringList linhas;
    // 150 needs three digits and the protest field has two; the file is refused instead of
    // carrying a shortened count.
    t.DataProtesto = t.DataVencimento + 150;
    EXPECT_EQ(erroAoGerar(linhas),
              "Prazo de protesto de 150 dias não cabe no campo de 2 posições do arquivo remessa"
              " - Nosso número: 77 / Seu número: NF1234");
    // The protest date is cleared first, so that the refusal that follows can come only from the
    // write-off field, where 1000 needs a fourth digit.
    t.DataProtesto = 0;
    t.DataBaixa = t.DataVencimento + 1000;
    EXPECT_EQ(erroAoGerar(linhas),
              "Prazo de baixa de 1000 dias não cabe no campo de 3 posições do arquivo remessa"
              " - Nosso número: 77 / Seu número: NF1234");
}

TEST_F(Caixa240Test, ValorNegativoOuGrandeDemaisEhRecusado) {
    TblTitulo& t = adicionar("5");
    QStringList linhas;
    t.ValorDocumento = -1;
    EXPECT_EQ(erroAoGerar(linhas),
              "Valor negativo não é aceito no arquivo remessa - Nosso número: 5 / Seu número: NF1234");
    // Back to a valid amount, so that the abatement is what gets refused: 1e13 is 1e15 cents,
    // which has 16 digits for a field of 15.
    t.ValorDocumento = 1;
    t.ValorAbatimento = 1e13;
    EXPECT_EQ(erroAoGerar(linhas), "Valor maior do que o campo de 15 posições do arquivo remessa"
                                   " - Nosso número: 5 / Seu número: NF1234");
}

TEST_F(Caixa240Test, SegmentoQ) {
    TblTitulo& t = adicionar("1");
    // A state of one letter, to show how the two-column field is padded.
    t.Sacado().Endereco().Estado = "S";
    const QString q = gerar()[3];
    EXPECT_EQ(Col(q, 16, 18), "011");
    EXPECT_EQ(Col(q, 19, 33), "000012345678909");
    EXPECT_EQ(Col(q, 34, 73), "JOSE ARAUJO" + QString(29, u' '));
    // Street, number and complement are joined with single blanks, then padded to 40; texts go out
    // in capitals without accents.
    EXPECT_EQ(Col(q, 74, 113), "RUA DAS FLORES 100 SALA 2" + QString(15, u' '));
    EXPECT_EQ(Col(q, 114, 128), "CENTRO         ");
    // The five-digit postal code is filled with zeros on the right, not on the left.
    EXPECT_EQ(Col(q, 129, 136), "89200000");
    // The city is padded on the right to 15, the state on the left to 2.
    EXPECT_EQ(Col(q, 137, 153), "JOINVILLE      "
                                " S");
    EXPECT_EQ(Col(q, 154, 169), "0" + QString(15, u'0'));
    EXPECT_EQ(Col(q, 170, 240), QString(71, u' '));
    t.Sacado().TipoInscricao = tiOutro;
    EXPECT_EQ(Col(gerar()[3], 18, 18), "9");
}

TEST_F(Caixa240Test, MovimentosAceitos) {
    TblTitulo& t = adicionar("1");
    // The last two occurrences share the code 31, so the mapping cannot be turned back from the
    // code alone.
    const std::pair<TTipoOcorrencia, const char*> casos[] = {{toRemessaBaixar, "02"},
                                                             {toRemessaConcederAbatimento, "04"},
                                                             {toRemessaCancelarAbatimento, "05"},
                                                             {toRemessaAlterarVencimento, "06"},
                                                             {toRemessaConcederDesconto, "07"},
                                                             {toRemessaCancelarDesconto, "08"},
                                                             {toRemessaProtestar, "09"},
                                                             {toRemessaCancelarInstrucaoProtesto, "10"},
                                                             {toRemessaDispensarJuros, "31"},
                                                             {toRemessaAlterarNomeEnderecoSacado, "31"}};
    for (const auto& [ocorrencia, codigo] : casos) {
        t.TipoOcorrencia = ocorrencia;
        const QStringList linhas = gerar();
        EXPECT_EQ(Col(linhas[2], 16, 17), codigo) << ocorrencia;
        // The Q record has to repeat the movement code of its P.
        EXPECT_EQ(Col(linhas[3], 16, 17), codigo) << ocorrencia;
    }
}

TEST_F(Caixa240Test, MovimentoRecusadoParaNoTitulo) {
    adicionar("1");
    TblTitulo& t = adicionar("2");
    // A remittance occurrence this layout has no code for; further down, a return occurrence is
    // refused with the same message.
    t.TipoOcorrencia = toRemessaDebitarEmConta;
    QStringList linhas;
    EXPECT_EQ(erroAoGerar(linhas), "Ocorrência inválida em remessa - Nosso número: 2 / Seu número: NF1234");
    EXPECT_EQ(linhas.size(), 4); // headers and the first title's P and Q
    t.TipoOcorrencia = toRetornoLiquidado;
    EXPECT_EQ(erroAoGerar(linhas), "Ocorrência inválida em remessa - Nosso número: 2 / Seu número: NF1234");
}

TEST_F(Caixa240Test, TituloDeOutroBanco) {
    adicionar("1");
    // The title of the other bank comes second and its number is in the message, which shows that
    // the refusal points at the offending title.
    adicionar("99", "341");
    QStringList linhas;
    EXPECT_EQ(erroAoGerar(linhas),
              "O título (Nosso Número: 99) não pertence ao banco 104 (Caixa Econ. Federal)");
    // An empty collection is an error as well, not a file without details.
    cobranca.Titulos().Clear();
    EXPECT_EQ(erroAoGerar(linhas), "Não há títulos para gerar remessa");
}

TEST_F(Caixa240Test, LayoutOutroNaoGeraNada) {
    adicionar("1");
    cobranca.LayoutArquivo = laOutro;
    QStringList linhas = {"x"};
    // The bank is called directly because gerar expects success. A layout the bank does not write
    // gives false instead of an error, and the caller's list keeps its content.
    const auto banco = InstanciarBanco("104", OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
    EXPECT_FALSE(banco->GerarRemessa(cobranca, linhas));
    EXPECT_EQ(linhas, QStringList({"x"}));
}

} // namespace
} // namespace plant::boletos
