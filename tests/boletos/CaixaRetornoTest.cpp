/*
 * Feeds bank 104 return files of both layouts and checks the titles read, the file data set in the
 * collection, or the text of the refusal. Small builders make good records with just the tested
 * fields as parameters, and retorno240 and retorno400 put headers and trailers around them; a test
 * then alters one field, cuts a line or drops records. In CNAB240 a T record and the U right after
 * it make one title, while in CNAB400 each type 1 record is a title. Reads go into the test's one
 * collection, and titulo(0) after a read is the first title of that read.
 */
#include "BoletosTeste.h"

#include <cstring>
#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::CabecalhoRetorno400;
using teste::CobrancaTest;
using teste::Registro;
using teste::Retorno400;

// The header supplies the beneficiary for the titles of the file: document, code, agency, account
// and name. The 0 in column 8 and the 2 in column 143 are what make it acceptable as a return
// header.
QString cabecalho240(const QString& banco = "104") {
    return Registro(240, u' ',
                    {{1, banco},
                     {4, "0000"},
                     {8, "0"},
                     {18, "2"},
                     {19, "12345678000195"},
                     {33, "0000000000112233"},
                     {53, "00123"},
                     {58, "4"},
                     {59, "000000456789"},
                     {71, "0"},
                     {73, "FRIGORIFICO SAO JORGE LTDA"},
                     {143, "2"}});
}

QString lote240() {
    // The file number and date are taken from this record: 321 and 15 March 2024. The T in column
    // 9 marks a return lot; Cnab240Recusas changes it to R.
    return Registro(240, u' ', {{1, "1040001"}, {8, "1"}, {9, "T01"}, {184, "00000321"}, {192, "15032024"}});
}

QString segmentoT(const QString& nossoNumero, const QString& ocorrencia = "06") {
    // The background is zeros, so numeric fields that are not laid read as zero. That includes
    // column 8: these details are told apart by the letter in column 14. The nosso número is read
    // from 10 columns, so a shorter text is followed by zeros.
    return Registro(240, u'0',
                    {{14, "T"},
                     {15, " "},
                     {16, ocorrencia},
                     {47, nossoNumero},
                     {59, "NF1234     "},
                     {74, "15032024"},
                     {82, "000000000012345"},
                     {133, "1"},
                     {134, "000012345678909"},
                     {149, QStringLiteral("JOSE ARAUJO").leftJustified(40)},
                     {199, "000000000000250"},
                     {214, "A1B2C3    "}});
}

QString segmentoU(const QString& juros, const QString& credito = "16032024") {
    // The amounts at columns 108 and 123 are padded with blanks instead of zeros, and are expected
    // to read as 1.00 and 2.00.
    return Registro(240, u'0',
                    {{14, "U"},
                     {15, " "},
                     {18, juros},
                     {108, "            100"},
                     {123, "            200"},
                     {146, credito}});
}

QStringList retorno240(const QStringList& detalhes) {
    QStringList linhas = {cabecalho240(), lote240()};
    linhas << detalhes;
    linhas << Registro(240, u' ', {{1, "10400015"}}) << Registro(240, u' ', {{1, "10499999"}});
    return linhas;
}

using CaixaRetornoTest = CobrancaTest;

TEST_F(CaixaRetornoTest, Cnab240ParesTU) {
    // Four records, two titles: each T is completed by the U that follows it.
    ASSERT_TRUE(ler(retorno240({segmentoT("0000000001"), segmentoU("000000000000150"),
                                segmentoT("0000000002", "02"), segmentoU("000000000000300")})));
    // The collection starts as CNAB400, so the value here was set by the read.
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.NumeroArquivo, 321);
    EXPECT_EQ(cobranca.DataArquivo, platform::EncodeDate(2024, 3, 15));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    const TblTitulo& t = titulo(0);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC, "12345678000195");
    // Codes and numbers keep their leading zeros, as they stand in the record.
    EXPECT_EQ(t.Cedente().CodigoCedente, "0000000000112233");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "00123");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoAgencia, "4");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "000000456789");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta, "0");
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO SAO JORGE LTDA");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "0000000001");
    // Kept with its trailing blanks, whereas the names of the beneficiary and the payer are
    // trimmed.
    EXPECT_EQ(t.SeuNumero, "NF1234     ");
    EXPECT_EQ(t.DataVencimento, platform::EncodeDate(2024, 3, 15));
    // Amounts are in cents: 000000000012345 is 123.45.
    EXPECT_EQ(t.ValorDocumento, Currency(123.45));
    EXPECT_EQ(t.Sacado().TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Sacado().NumeroCPFCGC, "000012345678909");
    EXPECT_EQ(t.Sacado().Nome, "JOSE ARAUJO");
    EXPECT_EQ(t.ValorDespesaCobranca, Currency(2.5));
    EXPECT_EQ(t.MotivoRejeicaoComando, "A1B2C3    ");
    EXPECT_EQ(t.ValorMoraJuros, Currency(1.5));
    EXPECT_EQ(t.ValorOutrasDespesas, Currency(1));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency(2));
    EXPECT_EQ(t.DataCredito, platform::EncodeDate(2024, 3, 16));
    EXPECT_EQ(titulo(1).TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency(3));
}

TEST_F(CaixaRetornoTest, Cnab240SegmentoTSozinhoComecaDoZero) {
    ASSERT_TRUE(
        ler(retorno240({segmentoT("0000000001"), segmentoU("000000000000150"), segmentoT("0000000002")})));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    EXPECT_EQ(titulo(1).NossoNumero, "0000000002");
    // The second T has no U, so interest and credit date have to be empty. Values left over from
    // the first pair, 1.50 and 16 March, would show here.
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency());
    EXPECT_EQ(titulo(1).DataCredito, 0);
}

TEST_F(CaixaRetornoTest, Cnab240SegmentosDesconhecidosSaoPulados) {
    const QString segmentoY = Registro(240, u'0', {{14, "Y"}});
    // Other segments make no title, whether before, between or after the pairs. The Y after the
    // first T also leaves that title without interest, and the 3.00 goes to the second.
    ASSERT_TRUE(ler(retorno240({segmentoY, segmentoT("0000000001"), segmentoY, segmentoT("0000000002"),
                                segmentoU("000000000000300"), segmentoY})));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    EXPECT_EQ(titulo(0).NossoNumero, "0000000001");
    EXPECT_EQ(titulo(0).ValorMoraJuros, Currency());
    EXPECT_EQ(titulo(1).NossoNumero, "0000000002");
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency(3));
}

TEST_F(CaixaRetornoTest, Cnab240SegmentoUSemOSeuTTemTituloProprio) {
    // A U at the start, and one after another segment: neither follows its T, and neither loses
    // its interest, amounts and credit date.
    const QString segmentoY = Registro(240, u'0', {{14, "Y"}});
    ASSERT_TRUE(ler(
        retorno240({segmentoU("000000000000999", "01022024"), segmentoT("0000000001"), segmentoY,
                    segmentoU("000000000000150"), segmentoT("0000000002"), segmentoU("000000000000300")})));
    // The six records give four titles: the U at the start, the first T, the U after the Y, and
    // the last T with its U.
    ASSERT_EQ(cobranca.Titulos().Count(), 4);
    const TblTitulo& sozinho = titulo(0);
    EXPECT_EQ(sozinho.NossoNumero, "");
    EXPECT_EQ(sozinho.ValorDocumento, Currency());
    EXPECT_EQ(sozinho.ValorMoraJuros, Currency(9.99));
    EXPECT_EQ(sozinho.ValorOutrasDespesas, Currency(1));
    EXPECT_EQ(sozinho.ValorOutrosCreditos, Currency(2));
    EXPECT_EQ(sozinho.DataCredito, platform::EncodeDate(2024, 2, 1));
    // A title made from a U alone still gets the beneficiary and bank, since these come from the
    // file header.
    EXPECT_EQ(sozinho.Cedente().Nome, "FRIGORIFICO SAO JORGE LTDA");
    EXPECT_EQ(sozinho.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(titulo(1).NossoNumero, "0000000001");
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency()); // its U came after another segment
    EXPECT_EQ(titulo(2).NossoNumero, "");
    EXPECT_EQ(titulo(2).ValorMoraJuros, Currency(1.5));
    EXPECT_EQ(titulo(2).DataCredito, platform::EncodeDate(2024, 3, 16));
    EXPECT_EQ(titulo(3).NossoNumero, "0000000002");
    EXPECT_EQ(titulo(3).ValorMoraJuros, Currency(3));
}

// A return the reader refuses, and the message it refuses it with.
struct CasoRecusa {
    const char* nome;
    QStringList linhas;
    QString mensagem;
};

TEST_F(CaixaRetornoTest, Cnab240SemTrailersOuComRegistroMalFormadoEhRecusado) {
    // Six lines: file header, lot header, T, U, lot trailer, file trailer. The cases below take
    // slices of it by 0-based index, while the messages count lines from 1.
    const QStringList completo = retorno240({segmentoT("0000000001"), segmentoU("000000000000150")});
    const CasoRecusa casos[] = {
        {"cut before the file trailer", completo.mid(0, 5),
         "A linha 4 do arquivo retorno deveria ser o trailer do lote (registro tipo 5 na coluna 8): o "
         "arquivo "
         "está incompleto"},
        {"cut before both trailers", completo.mid(0, 4),
         "A linha 3 do arquivo retorno deveria ser o trailer do lote (registro tipo 5 na coluna 8): o "
         "arquivo "
         "está incompleto"},
        {"trailers swapped", completo.mid(0, 4) << completo[5] << completo[4],
         "A linha 5 do arquivo retorno deveria ser o trailer do lote (registro tipo 5 na coluna 8): o "
         "arquivo "
         "está incompleto"},
        {"file trailer missing after the lot trailer", completo.mid(0, 5) << segmentoT("0000000002"),
         "A linha 6 do arquivo retorno deveria ser o trailer do arquivo (registro tipo 9 na coluna 8): o "
         "arquivo está incompleto"},
        {"headers alone", completo.mid(0, 2), "O arquivo retorno termina na linha 2 sem o trailer do lote"},
        {"two records on one line",
         QStringList(completo.mid(0, 2)) << completo[2] + completo[3] << completo.mid(4),
         "A linha 3 do arquivo retorno tem 480 caracteres: os registros deste arquivo têm 240"},
        {"a trailer cut short", QStringList(completo.mid(0, 5)) << completo[5].left(239),
         "A linha 6 do arquivo retorno tem 239 caracteres: os registros deste arquivo têm 240"},
    };
    for (const CasoRecusa& c : casos)
        EXPECT_EQ(erroAoLer(c.linhas), c.mensagem) << c.nome;
}

TEST_F(CaixaRetornoTest, Cnab240IrregularMasLegivel) {
    const QStringList completo = retorno240({});
    QList<QStringList> detalhes;
    for (const char* numero : {"0000000001", "0000000002", "0000000003", "0000000004"})
        detalhes << QStringList{segmentoT(numero), segmentoU("000000000000150")};
    // The first two lines of an empty return are its headers and the rest its trailers. The record
    // of another type is eight characters long, so it ends before the segment letter.
    lerIrregulares(teste::RetornosIrregulares(completo.mid(0, 2), detalhes, completo.mid(2),
                                              QStringLiteral("10400013"), 240));
}

// A field of a return that does not convert: the record, the columns and the bad text.
struct CampoRuim {
    int linha;
    int de;
    const char* texto;
};

// Expected: "Campo inválido na linha L, colunas D a A, do arquivo retorno: ..." and nothing read
// from the bad record on.
void esperarCampoRuim(const QString& mensagem, const CampoRuim& c) {
    // The length of the bad text gives the last column of the message, so a case has to fill its
    // whole field: 15 characters from column 82 end at 96.
    const QString campo = QString::fromUtf8(c.texto);
    // Fields read trimmed name the text without its blanks.
    EXPECT_TRUE(mensagem.startsWith(
        QStringLiteral("Campo inválido na linha %1, colunas %2 a %3, do arquivo retorno: ")
            .arg(c.linha)
            .arg(c.de)
            .arg(c.de + campo.size() - 1)))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("'" + campo + "'") || mensagem.contains("'" + campo.trimmed() + "'"))
        << mensagem.toStdString();
}

TEST_F(CaixaRetornoTest, Cnab240CamposSoComAlgarismosEDatasReais) {
    // Many of these are texts a general number parser would take, such as exponents, signs and
    // hexadecimal. A field has to consist of digits, and a date has to exist in the calendar.
    // Every text is as long as the field it replaces.
    const CampoRuim casos[] = {
        {3, 82, "0000000001E+300"}, // amount with an exponent
        {3, 82, "-00000000012345"}, // with a sign
        {3, 82, "+00000000012345"},
        {3, 82, "000000000123,45"}, // with a comma
        {3, 82, "00000000012345 "}, // with a blank
        {3, 82, "0x0000000012345"},
        {3, 16, "+6"}, // occurrence code
        {3, 16, " 6"},
        {3, 74, "31022024"}, // no such day
        {3, 74, "1503202A"},
        {3, 74, "15 32024"},
        {3, 74, "-1032024"},
        {4, 18, "0000000000001.5"}, // segment U interest
        {4, 146, "16/03/24"},       // credit date
        {2, 192, "150324  "},       // file date in the lot header
        {2, 184, "0000032x"},       // file number
    };
    for (const CampoRuim& c : casos) {
        // Built anew for each case, so that one bad field is present at a time.
        QStringList linhas = retorno240({segmentoT("0000000001"), segmentoU("000000000000150")});
        // The byte count equals the character count because the texts are plain ASCII. The record
        // keeps its 240 characters, so the field is what gets refused and not the length.
        linhas[c.linha - 1].replace(c.de - 1, static_cast<qsizetype>(std::strlen(c.texto)),
                                    QString::fromUtf8(c.texto));
        const QString mensagem = erroAoLer(linhas);
        SCOPED_TRACE(c.texto);
        esperarCampoRuim(mensagem, c);
        // A second read, because erroAoLer gives the message but not the type of the error.
        EXPECT_THROW(ler(linhas), platform::EConvertError);
    }
}

TEST_F(CaixaRetornoTest, Cnab240DataZeradaOuEmBrancoNaoEhData) {
    QString t = segmentoT("0000000001");
    // Position 73 is column 74, the due date. It is blanked here while the credit date of the U is
    // zeros, so both ways of leaving a date out are covered; either reads as 0.
    t.replace(73, 8, "        ");
    ASSERT_TRUE(ler(retorno240({t, segmentoU("000000000000150", "00000000")})));
    EXPECT_EQ(titulo(0).DataVencimento, 0);
    EXPECT_EQ(titulo(0).DataCredito, 0);
}

TEST_F(CaixaRetornoTest, Cnab240DataInvalidaParaNaqueleDetalhe) {
    EXPECT_THROW(ler(retorno240({segmentoT("0000000001"), segmentoU("000000000000150"),
                                 segmentoT("0000000002"), segmentoU("000000000000150", "31022024")})),
                 platform::EConvertError);
    // The bad date is in the second U. The first pair stays, and the second title is not added
    // although its T had been read.
    EXPECT_EQ(cobranca.Titulos().Count(), 1);
}

TEST_F(CaixaRetornoTest, Cnab240LinhaCurtaEhRecusadaComOsNumeros) {
    EXPECT_EQ(erroAoLer(retorno240({segmentoT("0000000001").left(150)})),
              "A linha 3 do arquivo retorno tem 150 caracteres: os registros deste arquivo têm 240");
    // At 20 characters the U still has its segment letter and part of the interest field, but the
    // length is what gets refused.
    EXPECT_EQ(erroAoLer(retorno240({segmentoT("0000000001"), segmentoU("000000000000150").left(20)})),
              "A linha 4 do arquivo retorno tem 20 caracteres: os registros deste arquivo têm 240");
}

TEST_F(CaixaRetornoTest, Cnab240Recusas) {
    cobranca.NomeArquivo = "ret.txt";
    QStringList linhas = retorno240({});
    // Index 142 is column 143, where 1 stands for a remittance. Each refusal below starts from a
    // good file again, so that a single check fails at a time.
    linhas[0][142] = u'1';
    EXPECT_EQ(erroAoLer(linhas), "ret.txt não é um arquivo de retorno de cobrança com layout CNAB240");
    linhas = retorno240({});
    linhas[0].replace(0, 3, "341");
    EXPECT_EQ(erroAoLer(linhas), "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    linhas = retorno240({});
    linhas[0][7] = u'1';
    EXPECT_EQ(erroAoLer(linhas),
              "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    linhas = retorno240({});
    // Columns 9 to 11 turn T01 into R01, the mark of a remittance lot.
    linhas[1].replace(8, 3, "R01");
    EXPECT_EQ(erroAoLer(linhas), "Este não é um lote de retorno de cobrança");
    EXPECT_EQ(erroAoLer({}), "O retorno está vazio. Não há dados para processar");
    // A first line of neither 240 nor 400 characters matches no layout, so the collection is left
    // with laOutro.
    EXPECT_EQ(erroAoLer({QString(399, u' ')}), "Tamanho de registro inválido: 399");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

TEST_F(CaixaRetornoTest, OcorrenciasCnab240) {
    // Several codes can lead to one occurrence: 03 and 30 are both a refused registration, and 17
    // is a settlement as 06 is in the pair test. Code 99 falls to the general one.
    const std::pair<const char*, TTipoOcorrencia> casos[] = {
        {"03", toRetornoRegistroRecusado},
        {"30", toRetornoRegistroRecusado},
        {"17", toRetornoLiquidado},
        {"09", toRetornoBaixado},
        {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
        {"26", toRetornoComandoRecusado},
        {"28", toRetornoDebitoTarifas},
        {"45", toRetornoDadosAlterados},
        {"99", toRetornoOutrasOcorrencias}};
    for (const auto& [codigo, ocorrencia] : casos) {
        // A T alone is enough, as a title is kept without its U. Titles are not cleared here, so
        // the check of titulo(0) depends on each read replacing the earlier ones.
        ler(retorno240({segmentoT("1", codigo)}));
        EXPECT_EQ(titulo(0).TipoOcorrencia, ocorrencia) << codigo;
    }
}

QString cabecalho400(const QString& banco = "104") {
    // The file number is padded with blanks and reads as 777; the two-digit year 99 reads as 1999.
    return CabecalhoRetorno400(banco, {{95, "150399"}, {390, "  777"}});
}

QString detalhe400(const QString& nossoNumero, const QString& ocorrencia, const QString& credito = "010170") {
    // A zero background, as in segmentoT. The amount at column 280 is padded with blanks and is
    // expected to read as 5.00, while the one at 153 is full of digits.
    return Registro(400, u'0',
                    {{1, "1"},
                     {2, "02"},
                     {18, "0123"},
                     {22, "00000456789"},
                     {33, "0"},
                     {34, "    "},
                     {38, QStringLiteral("NF1234").leftJustified(25)},
                     {63, nossoNumero},
                     {80, ocorrencia},
                     {107, "18"},
                     {153, "0000000012345"},
                     {280, "          500"},
                     {294, credito},
                     {325, QStringLiteral("JOSE ARAUJO").leftJustified(30)}});
}

QStringList retorno400(const QStringList& detalhes) {
    return Retorno400(cabecalho400(), detalhes);
}

TEST_F(CaixaRetornoTest, Cnab400TresDetalhes) {
    // Four records between header and trailer but three titles: the type 5 record is passed over.
    ASSERT_TRUE(
        ler(retorno400({detalhe400("0000000001", "006"), detalhe400("0000000002", "021", "010199"),
                        Registro(400, u' ', {{1, "5"}}), detalhe400("0000000003", "099", "311269")})));
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.NumeroArquivo, 777);
    EXPECT_EQ(cobranca.DataArquivo, platform::EncodeDate(1999, 3, 15));
    ASSERT_EQ(cobranca.Titulos().Count(), 3);
    const TblTitulo& t = titulo(0);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO SAO JORGE LTDA");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "00000456789");
    EXPECT_EQ(t.NossoNumero, "0000000001");
    // Occurrence codes have three digits here and their own meanings: 006 is changed data, where
    // 06 in CNAB240 is a settlement, and 099 is a refused registration, where 99 is any other
    // occurrence.
    EXPECT_EQ(t.TipoOcorrencia, toRetornoDadosAlterados);
    // Taken from the same three columns as the occurrence.
    EXPECT_EQ(t.MotivoRejeicaoComando, "006");
    EXPECT_EQ(t.Carteira, "18");
    EXPECT_EQ(t.ValorDocumento, Currency(123.45));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency(5));
    EXPECT_EQ(t.DataCredito, platform::EncodeDate(1970, 1, 1));
    // The payer's name keeps its padding to 30 columns, unlike in CNAB240.
    EXPECT_EQ(t.Sacado().Nome, QStringLiteral("JOSE ARAUJO").leftJustified(30));
    EXPECT_EQ(titulo(1).TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(titulo(1).DataCredito, platform::EncodeDate(1999, 1, 1));
    EXPECT_EQ(titulo(2).TipoOcorrencia, toRetornoRegistroRecusado);
    // The century changes between the years 69 and 70: 311269 is 2069, while 010170 above is 1970.
    EXPECT_EQ(titulo(2).DataCredito, platform::EncodeDate(2069, 12, 31));
}

TEST_F(CaixaRetornoTest, Cnab400Recusas) {
    cobranca.NomeArquivo = "ret.txt";
    QStringList linhas = retorno400({});
    // Nine characters for nine, so the header keeps its length and fails by its text.
    linhas[0].replace(0, 9, "01REMESSA");
    EXPECT_EQ(erroAoLer(linhas), "ret.txt não é um arquivo de retorno de cobrança com layout CNAB400");
    linhas = retorno400({});
    // Index 76 is column 77, where the header has the bank code.
    linhas[0].replace(76, 3, "001");
    EXPECT_EQ(erroAoLer(linhas), "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    EXPECT_EQ(erroAoLer(retorno400({detalhe400("1", "006").left(300)})),
              "A linha 2 do arquivo retorno tem 300 caracteres: os registros deste arquivo têm 400");
}

TEST_F(CaixaRetornoTest, Cnab400SemTrailerOuComRegistroMalFormadoEhRecusado) {
    const QStringList completo =
        retorno400({detalhe400("0000000001", "006"), detalhe400("0000000002", "021")});
    const CasoRecusa casos[] = {
        {"cut before the trailer", completo.mid(0, 3),
         "A linha 3 do arquivo retorno deveria ser o trailer do arquivo (registro tipo 9 na coluna 1): o "
         "arquivo está incompleto"},
        {"header alone", completo.mid(0, 1), "O arquivo retorno termina na linha 1 sem o trailer do arquivo"},
        {"two records on one line", QStringList(completo[0]) << completo[1] + completo[2] << completo[3],
         "A linha 2 do arquivo retorno tem 800 caracteres: os registros deste arquivo têm 400"},
    };
    for (const CasoRecusa& c : casos)
        EXPECT_EQ(erroAoLer(c.linhas), c.mensagem) << c.nome;
}

TEST_F(CaixaRetornoTest, Cnab400IrregularMasLegivel) {
    const QStringList completo = retorno400({});
    QList<QStringList> detalhes;
    for (const char* numero : {"0000000001", "0000000002", "0000000003", "0000000004"})
        detalhes << QStringList{detalhe400(numero, "006")};
    lerIrregulares(teste::RetornosIrregulares(completo.mid(0, 1), detalhes, completo.mid(1),
                                              QStringLiteral("3ABC"), 400));
}

TEST_F(CaixaRetornoTest, Cnab400CamposSoComAlgarismosEDatasReais) {
    // Leading blanks are refused in the amount at column 153, though accepted at 280 and in the
    // file number at 390, where the dot and the x are what fail. The text 300299 would be 30
    // February, and 15O399 has a letter O in place of a zero.
    const CampoRuim casos[] = {
        {2, 153, "00000001E+300"}, {2, 153, "-000000012345"}, {2, 153, "0000000123,45"},
        {2, 153, "            1"}, {2, 280, "         1.00"}, {2, 80, "+06"},
        {2, 294, "300299"},        {2, 294, "01 170"},        {1, 95, "15O399"},
        {1, 390, "  7x7"},
    };
    for (const CampoRuim& c : casos) {
        QStringList linhas = retorno400({detalhe400("0000000001", "006")});
        // Replaced by a text of the same length, so the record stays at 400 characters and the
        // length check passes.
        linhas[c.linha - 1].replace(c.de - 1, static_cast<qsizetype>(std::strlen(c.texto)),
                                    QString::fromUtf8(c.texto));
        SCOPED_TRACE(c.texto);
        esperarCampoRuim(erroAoLer(linhas), c);
    }
}

} // namespace
} // namespace plant::boletos
