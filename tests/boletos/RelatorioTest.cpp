/*
 * Compares the text report of a TblCobranca with expected lines, entry by entry. The report opens
 * with nine header entries; each title then adds its occurrence, amounts and dates, the CEDENTE
 * and SACADO blocks, optional instructions, an empty entry and a row of dashes. Some tests build
 * the whole report after reading a return file or writing a shipment. The others store one bare
 * title, let a case fill it, and cut out the part concerned by position, so a change to the header
 * length affects the helpers too.
 */
#include "BoletosTeste.h"
#include "platform/base/FormatSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace plant::boletos {
namespace {

using teste::CabecalhoRetorno400;
using teste::CamposRegistro;
using teste::CobrancaTest;
using teste::MensagemDe;
using teste::Registro;
using teste::Retorno400;

// The row of equals signs frames the header; the row of dashes closes each title.
const QString kIguais(80, u'=');
const QString kTracos(80, u'-');

// The accented literals are decoded explicitly as UTF-8, so they compare equal to the QString
// entries of the report.
QStringList linhas(std::initializer_list<const char*> textos) {
    QStringList l;
    for (const char* t : textos)
        l << QString::fromUtf8(t);
    return l;
}

// A title filled by a case and the lines of one part of its report.
struct CasoTitulo {
    const char* nome;
    // Receives a new title that is already stored in the collection, so what it sets goes straight
    // into the next report.
    std::function<void(TblTitulo&)> preencher;
    QStringList linhas;
};

// The report with the process settings of the plant stations (dd/mm/yyyy, "," decimals, "." groups).
class RelatorioTest : public CobrancaTest {
protected:
    void SetUp() override {
        CobrancaTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test writes
        // to a folder that could not be created.
        ASSERT_TRUE(pasta.isValid());
    }

public: // the cases name the part of the report they check
    // The lines of the first title between its occurrence line and "CEDENTE".
    QStringList corpoDoTitulo() {
        const QStringList r = cobranca.GerarRelatorio();
        const qsizetype inicio = 11, fim = r.indexOf(QStringLiteral("CEDENTE"));
        EXPECT_GT(fim, inicio);
        return r.mid(inicio, fim - inicio);
    }

    // The lines of the first title from "CEDENTE" to the empty line before the dashes.
    QStringList pessoasDoTitulo() {
        const QStringList r = cobranca.GerarRelatorio();
        const qsizetype inicio = r.indexOf(QStringLiteral("CEDENTE"));
        EXPECT_GE(inicio, 0);
        // Dropping the last two entries removes the empty line and the dashes, which is right just
        // while the report holds a single title. With 18 entries and "CEDENTE" at 12, 18 - 2 - 12
        // leaves the four lines of the two people.
        return r.mid(inicio, r.size() - 2 - inicio);
    }

    // Each case alone in the collection: the part of its report.
    void verificar(std::span<const CasoTitulo> casos, QStringList (RelatorioTest::*parte)()) {
        for (const CasoTitulo& c : casos) {
            SCOPED_TRACE(c.nome);
            // Emptying the collection first keeps the previous case out of the report; both
            // helpers count on one lone title. References to earlier titles must not be used after
            // this.
            cobranca.Titulos().Clear();
            c.preencher(tituloVazio());
            EXPECT_EQ((this->*parte)(), c.linhas);
        }
    }

protected:
    // A title with nothing but what a new title holds, stored in the collection.
    TblTitulo& tituloVazio() {
        // Insert keeps this very object, whereas Add would store a copy. Placed at Count() it
        // becomes the last item, which the next line returns for the case to fill.
        cobranca.Titulos().Insert(cobranca.Titulos().Count(), std::make_unique<TblTitulo>());
        return cobranca.Titulos().Items(cobranca.Titulos().Count() - 1);
    }

    // As a member it is set before SetUp runs and stays in force until the fixture is destroyed,
    // so it covers each report built by the test.
    platform::ScopedFormatSettings formato{platform::FormatSettings{}};
    QTemporaryDir pasta;
};

// With no titles the report ends at the second row of equals signs. The time is added to the file
// date when there is one: 15/03/2024 at midnight prints as the date alone, while 14:05:09 is
// appended in the second case.
TEST_F(RelatorioTest, ColecaoVaziaDaSoOCabecalho) {
    struct Caso {
        TLayoutArquivo layout;
        TTipoMovimento movimento;
        platform::TDateTime data;
        const char* linhaLayout;
        const char* linhaMovimento;
        const char* linhaData;
    };
    const Caso casos[] = {
        {laCNAB240, tmRemessa, platform::EncodeDate(2024, 3, 15), "Layout do arquivo: CNAB240",
         "Tipo de movimento: Remessa", "Data do arquivo  : 15/03/2024"},
        {laCNAB400, tmRetorno, platform::EncodeDateTime(2024, 3, 15, 14, 5, 9, 0),
         "Layout do arquivo: CNAB400", "Tipo de movimento: Retorno",
         "Data do arquivo  : 15/03/2024 14:05:09"},
        {laOutro, tmRemessaTeste, platform::EncodeDate(1999, 12, 31), "Layout do arquivo: Outro",
         "Tipo de movimento: Remessa - Teste", "Data do arquivo  : 31/12/1999"},
        {laCNAB400, tmRetornoTeste, platform::EncodeDate(2024, 1, 2), "Layout do arquivo: CNAB400",
         "Tipo de movimento: Retorno - Teste", "Data do arquivo  : 02/01/2024"},
        {laCNAB240, tmOutro, platform::EncodeDate(2024, 1, 2), "Layout do arquivo: CNAB240",
         "Tipo de movimento: Outro", "Data do arquivo  : 02/01/2024"},
    };
    cobranca.NomeArquivo = "/dados/ret 01.txt";
    cobranca.NumeroArquivo = 4711;
    // The same collection serves all cases, so each report must replace the one before it;
    // leftover lines would break the comparison.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhaMovimento);
        cobranca.LayoutArquivo = c.layout;
        cobranca.TipoMovimento = c.movimento;
        cobranca.DataArquivo = c.data;
        const QStringList esperado =
            QStringList{kIguais, QString()}
            << linhas({"Nome do arquivo  : /dados/ret 01.txt", "Número do arquivo: 4711", c.linhaData,
                       c.linhaLayout, c.linhaMovimento, ""})
            << kIguais;
        EXPECT_EQ(cobranca.GerarRelatorio(), esperado);
        // Relatorio() gives back the lines that the call above has just built, so the order of the
        // two checks matters.
        EXPECT_EQ(cobranca.Relatorio(), esperado);
    }
}

// A CNAB400 detail of a return of bank 341, company 12.345.678/0001-95, account 56789-0.
QString detalhe341(const QString& nossoNumero, const QString& ocorrencia, CamposRegistro valores) {
    QString d = Registro(400, u'0',
                         {{1, "1"},
                          {2, "02"},
                          {4, "12345678000195"},
                          {18, "0123"},
                          {24, "56789"},
                          {29, "0"},
                          {38, QStringLiteral("NF1234").leftJustified(25)},
                          {63, nossoNumero},
                          {83, "109"},
                          {109, ocorrencia},
                          {174, "01"},
                          {296, "000000"},
                          {325, QStringLiteral("JOSE ARAUJO").leftJustified(30)}});
    // Replaces as many characters as the new text has, so the record keeps its 400 characters as
    // long as the text ends within it. Column 153 with thirteen digits covers indexes 152 to 164.
    // The values are applied last and win over the defaults above.
    for (const auto& [coluna, texto] : valores)
        d.replace(coluna - 1, texto.size(), texto);
    return d;
}

TEST_F(RelatorioTest, RetornoLidoDoArquivo) {
    cobranca.NomeArquivo = pasta.filePath("retorno341.ret");
    // The header supplies the file date, 150324 for 15/03/2024, and the file number, whose leading
    // blanks are dropped to give 321. The first detail fills the amounts and the credit date; the
    // second sets just the document value.
    const QStringList retorno = Retorno400(CabecalhoRetorno400("341", {{95, "150324"}, {109, "  321"}}),
                                           {detalhe341("00000001", "06",
                                                       {{153, "0000000123456"},
                                                        {176, "0000000000250"},
                                                        {215, "0000000000010"},
                                                        {228, "0000000001000"},
                                                        {241, "0000000000500"},
                                                        {267, "0000000000300"},
                                                        {280, "0000000000100"},
                                                        {296, "160324"}}),
                                            detalhe341("00000002", "03", {{153, "0000000000990"}})});
    QFile arquivo(cobranca.NomeArquivo);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Latin-1 writes one byte per character, so columns and bytes stay aligned. The last record
    // gets a line end as well.
    arquivo.write(retorno.join("\r\n").toLatin1() + "\r\n");
    // Closing flushes the buffered data, which must be on disk before LerRetorno opens the same
    // file.
    arquivo.close();
    // Both values are set to the opposite of what the file holds. The expected header says CNAB400
    // and Retorno, so reading the file has to overwrite them.
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessa;
    ASSERT_TRUE(cobranca.LerRetorno());

    // The payer's name keeps the padding of its 30 columns because the report does not trim it. No
    // registration number was read, so nothing follows the slash.
    const QString nomeSacado = QStringLiteral(" Nome / Inscrição: ") +
                               QStringLiteral("JOSE ARAUJO").leftJustified(30) + QStringLiteral(" / ");
    const QString seuNumero =
        QStringLiteral("Seu número       : ") + QStringLiteral("NF1234").leftJustified(25);
    const QStringList cedente =
        linhas({"CEDENTE", " Nome / CNPJ     : FRIGORIFICO SAO JORGE LTDA / 12.345.678/0001-95",
                " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0123 / 56789-0", " Código cedente  : 56789-0"});
    QStringList esperado = QStringList{kIguais, QString()}
                           << QStringLiteral("Nome do arquivo  : ") + cobranca.NomeArquivo
                           << linhas({"Número do arquivo: 321", "Data do arquivo  : 15/03/2024",
                                      "Layout do arquivo: CNAB400", "Tipo de movimento: Retorno", ""})
                           << kIguais;
    // 1.234,56 - 2,50 - 10,00 - 5,00 + 3,00 + 1,00 = 1.221,06
    esperado << QString() << QStringLiteral("Tipo ocorrência  : O título foi liquidado") << seuNumero
             << linhas({"Nosso número     : 00000001", "Carteira         : 109",
                        "Data crédito     : 16/03/2024", "Valor documento  : 1.234,56",
                        "Despesa cobrança : 2,50", "Valor abatimento : 10,00", "Valor desconto   : 5,00",
                        "Valor mora/juros : 3,00", "Outros acréscimos: 1,00", "Valor IOF        : 0,10",
                        "Valor do crédito : 1.221,06"})
             << cedente << QStringLiteral("SACADO") << nomeSacado << QString() << kTracos;
    // The credit date of the second record is six zeros, meaning no date, so both the date and the
    // credit value are missing. Its other amounts are zero and print no line either; 990 cents
    // become 9,90.
    esperado << QString() << QStringLiteral("Tipo ocorrência  : Registro do título foi recusado") << seuNumero
             << linhas({"Nosso número     : 00000002", "Carteira         : 109", "Valor documento  : 9,90"})
             << cedente << QStringLiteral("SACADO") << nomeSacado << QString() << kTracos;
    EXPECT_EQ(cobranca.GerarRelatorio(), esperado);
}

TEST_F(RelatorioTest, RemessaGerada) {
    cobranca.NomeArquivo = pasta.filePath("remessa104.rem");
    cobranca.NumeroArquivo = 12;
    cobranca.DataArquivo = platform::EncodeDate(2024, 3, 1);
    TblTitulo& primeiro = adicionar("12345678");
    primeiro.Sacado().Endereco().CEP = "89200123";
    // This flag makes the report add the digit to the nosso número. The second title leaves it
    // unset and prints its number bare.
    primeiro.Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    primeiro.Instrucoes = QStringList{"Não receber após o vencimento", "  Protestar em 5 dias"};
    TblTitulo& segundo = adicionar("87654321");
    segundo.TipoOcorrencia = toRemessaBaixar;
    segundo.Sacado().TipoInscricao = tiPessoaJuridica;
    segundo.Sacado().NumeroCPFCGC = "98765432000110";
    // An empty address removes the address line from the report.
    segundo.Sacado().Endereco() = TblEndereco();
    // Instructions made up of blanks alone count as none, so the second title has no instruction
    // block.
    segundo.Instrucoes = QStringList{"  ", ""};
    ASSERT_TRUE(cobranca.GerarRemessa());

    const QStringList cedente = linhas(
        {"CEDENTE", " Nome / CNPJ     : Frigorífico São Jorge Ltda / 12.345.678/0001-95",
         " Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 0123 / 456789-0", " Código cedente  : 112233-9"});
    // Both titles carry the same portfolio, document and dates, so these lines are shared; the
    // differences lie in occurrence, number, payer and instructions.
    const QStringList datas =
        linhas({"Carteira         : 18", "Número documento : DOC-1", "Data documento   : 01/02/2024",
                "Data vencimento  : 15/03/2024", "Valor documento  : 1.234,56"});
    QStringList esperado = QStringList{kIguais, QString()}
                           << QStringLiteral("Nome do arquivo  : ") + cobranca.NomeArquivo
                           << linhas({"Número do arquivo: 12", "Data do arquivo  : 01/03/2024",
                                      "Layout do arquivo: CNAB400", "Tipo de movimento: Remessa", ""})
                           << kIguais;
    // The digit of nosso número 12345678 at bank 104 is 9.
    esperado << linhas({"", "Tipo ocorrência  : Registrar o título no banco", "Seu número       : NF1234",
                        "Nosso número     : 12345678-9"})
             << datas << cedente
             << linhas({"SACADO", " Nome / CPF      : José Araújo / 123.456.789-09",
                        " Endereço        : Rua das Flores 100 Sala 2 - Centro - Joinville - SC - 89200-123",
                        "<INSTRUÇÕES>     :", "Não receber após o vencimento\r\n  Protestar em 5 dias\r\n",
                        ""})
             << kTracos;
    // A company as payer changes the label to CNPJ and the grouping of the fourteen digits:
    // 98765432000110 becomes 98.765.432/0001-10.
    esperado << linhas({"", "Tipo ocorrência  : Baixar o título no banco", "Seu número       : NF1234",
                        "Nosso número     : 87654321"})
             << datas << cedente
             << linhas({"SACADO", " Nome / CNPJ     : José Araújo / 98.765.432/0001-10", ""}) << kTracos;
    EXPECT_EQ(cobranca.GerarRelatorio(), esperado);
}

// Shows which lines depend on which fields, and their order. The document value is printed in each
// case, whatever its sign, while the other lines need a non-blank text, a date or a positive
// amount.
TEST_F(RelatorioTest, LinhasDoTituloSoSobSuasCondicoes) {
    const platform::TDateTime d1 = platform::EncodeDate(2024, 4, 10), d2 = platform::EncodeDate(2024, 5, 20);
    const CasoTitulo casos[] = {
        {"only the document value, zero", [](TblTitulo&) {}, linhas({"Valor documento  : 0,00"})},
        {"blank texts print no line",
         [](TblTitulo& t) {
             // Tabs count as blank here just as spaces do.
             t.MotivoRejeicaoComando = t.SeuNumero = t.NossoNumero = " \t ";
             t.Carteira = t.NumeroDocumento = "  ";
         },
         linhas({"Valor documento  : 0,00"})},
        {"texts stand untrimmed",
         [](TblTitulo& t) {
             t.MotivoRejeicaoComando = " 03 12 ";
             t.SeuNumero = "S1 ";
             t.NossoNumero = " 42";
             t.Carteira = "RG";
             t.NumeroDocumento = "NF 9/1";
             // Kept to the cent: 1234567.891 is stored as 1.234.567,89.
             t.ValorDocumento = 1234567.891;
         },
         linhas({"Motivo rejeição  :  03 12 ", "Seu número       : S1 ", "Nosso número     :  42",
                 "Carteira         : RG", "Número documento : NF 9/1", "Valor documento  : 1.234.567,89"})},
        {"dates",
         [&](TblTitulo& t) {
             t.DataDocumento = platform::EncodeDate(2024, 1, 2);
             t.DataVencimento = d1;
             // The time is dropped for a title's dates, unlike the file date in the header, which
             // shows it.
             t.DataOcorrencia = platform::EncodeDateTime(2024, 4, 11, 9, 30, 0, 0);
             // This date prints on its own, with no rebate amount set. The dates of discount and
             // interest, tested further down, do not print without their amounts.
             t.DataAbatimento = d2;
             t.DataProtesto = platform::EncodeDate(2024, 6, 1);
             t.DataBaixa = platform::EncodeDate(2024, 7, 31);
         },
         linhas({"Data documento   : 02/01/2024", "Data vencimento  : 10/04/2024",
                 "Data ocorrência  : 11/04/2024", "Valor documento  : 0,00", "Abatimento até   : 20/05/2024",
                 "Protestar em     : 01/06/2024", "Baixar em        : 31/07/2024"})},
        {"discount and interest with their dates",
         [&](TblTitulo& t) {
             t.ValorDocumento = 100;
             // A date next to the amount turns the value into one per day: two lines, "Desconto
             // até" and "Vr. desconto/dia", take the place of "Valor desconto". Interest works the
             // same way.
             t.DataDesconto = d1;
             t.ValorDesconto = 0.5;
             t.DataMoraJuros = d2;
             t.ValorMoraJuros = 0.03;
         },
         linhas({"Valor documento  : 100,00", "Desconto até     : 10/04/2024", "Vr. desconto/dia : 0,50",
                 "Juros a partir de: 20/05/2024", "Valor juros/dia  : 0,03"})},
        {"discount and interest without dates",
         [](TblTitulo& t) {
             t.ValorDesconto = 7;
             t.ValorMoraJuros = 8;
         },
         linhas({"Valor documento  : 0,00", "Valor desconto   : 7,00", "Valor mora/juros : 8,00"})},
        {"dates of discount and interest without amounts",
         [&](TblTitulo& t) {
             t.DataDesconto = d1;
             t.DataMoraJuros = d2;
         },
         linhas({"Valor documento  : 0,00"})},
        {"negative amounts print no line",
         [](TblTitulo& t) {
             // The optional amounts have to be above zero to be printed. -7,50 still appears,
             // since the document value has no such condition.
             t.ValorDespesaCobranca = -1;
             t.ValorAbatimento = -2;
             t.ValorDesconto = -3;
             t.ValorMoraJuros = -4;
             t.ValorOutrosCreditos = -5;
             t.ValorIOF = -6;
             t.ValorDocumento = -7.5;
         },
         linhas({"Valor documento  : -7,50"})},
        {"credit: every amount counted, other expenses too",
         [&](TblTitulo& t) {
             // The credit date is what brings in the "Valor do crédito" line; the earlier cases
             // with amounts but no credit date do not have it.
             t.DataCredito = d2;
             t.ValorDocumento = 1000;
             t.ValorDespesaCobranca = 1.1;
             t.ValorAbatimento = 20;
             t.ValorDesconto = 3;
             t.ValorMoraJuros = 4.4;
             t.ValorOutrosCreditos = 5;
             // Other expenses lower the credit but have no line of their own, so the printed
             // amounts do not add up to the total by themselves.
             t.ValorOutrasDespesas = 6.05;
             t.ValorIOF = 0.25;
         },
         // 1000 - 1,10 - 20 - 3 + 4,40 + 5 - 6,05 = 979,25; IOF is not counted
         linhas({"Data crédito     : 20/05/2024", "Valor documento  : 1.000,00", "Despesa cobrança : 1,10",
                 "Valor abatimento : 20,00", "Valor desconto   : 3,00", "Valor mora/juros : 4,40",
                 "Outros acréscimos: 5,00", "Valor IOF        : 0,25", "Valor do crédito : 979,25"})},
        {"credit below zero",
         [&](TblTitulo& t) {
             t.DataCredito = d1;
             // 12.345 is rounded to 12,35 when stored, and 0 - 12,35 gives -12,35. The credit
             // prints even when negative, unlike the amounts it is made of.
             t.ValorOutrasDespesas = 12.345;
         },
         linhas({"Data crédito     : 10/04/2024", "Valor documento  : 0,00", "Valor do crédito : -12,35"})},
    };
    verificar(casos, &RelatorioTest::corpoDoTitulo);
}

TEST_F(RelatorioTest, LinhasDasPessoas) {
    const CasoTitulo casos[] = {
        {"numbers only",
         [](TblTitulo& t) {
             // The registration kind is left at its default, a natural person, so eleven digits
             // are grouped as a CPF. The missing name leaves a gap before the slash.
             t.Cedente().NumeroCPFCGC = "12345678909";
             t.Sacado().TipoInscricao = tiOutro;
             t.Sacado().NumeroCPFCGC = " ABC 1";
         },
         linhas(
             {"CEDENTE", " Nome / CPF      :  / 123.456.789-09", "SACADO", " Nome / Inscrição:  /  ABC 1"})},
        {"kinds of registration",
         [](TblTitulo& t) {
             t.Cedente().Nome = "Frigo";
             // The kind decides the format, not the length: the same fourteen digits stay plain
             // for tiOutro and are grouped as a CNPJ for a company.
             t.Cedente().TipoInscricao = tiOutro;
             t.Cedente().NumeroCPFCGC = "12345678000195";
             t.Sacado().Nome = "Ana";
             t.Sacado().TipoInscricao = tiPessoaJuridica;
             t.Sacado().NumeroCPFCGC = "12345678000195";
         },
         linhas({"CEDENTE", " Nome / Inscrição: Frigo / 12345678000195", "SACADO",
                 " Nome / CNPJ     : Ana / 12.345.678/0001-95"})},
        {"a state and postal code alone are an address; blanks are none; the payer's bank is named, it has "
         "no beneficiary code",
         [](TblTitulo& t) {
             // One filled part is enough for the address line, and the empty parts keep their
             // separators, hence the run of dashes before SC.
             t.Cedente().Endereco().Estado = "SC";
             t.Cedente().Endereco().CEP = "89200123";
             t.Cedente().NumeroCPFCGC = "12345678909";
             // A blank code with a digit still prints, as "-7": the digit alone is enough to bring
             // in the line.
             t.Cedente().CodigoCedente = "  ";
             t.Cedente().DigitoCodigoCedente = "7";
             t.Sacado().NumeroCPFCGC = "12345678909";
             t.Sacado().ContaBancaria().Banco().setCodigo("341");
             // Branch, account and digit are trimmed here, so "12345 " and " 6" join as 12345-6.
             // Registration numbers such as " ABC 1" above keep their blanks.
             t.Sacado().ContaBancaria().CodigoAgencia = " 0001 ";
             t.Sacado().ContaBancaria().NumeroConta = "12345 ";
             t.Sacado().ContaBancaria().DigitoConta = " 6";
             // A city of blanks does not count as an address, so the payer has no address line.
             t.Sacado().Endereco().Cidade = "  ";
         },
         linhas({"CEDENTE", " Nome / CPF      :  / 123.456.789-09",
                 " Endereço        :    -  -  - SC - 89200-123", " Código cedente  : -7", "SACADO",
                 " Nome / CPF      :  / 123.456.789-09",
                 " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0001 / 12345-6"})},
    };
    verificar(casos, &RelatorioTest::pessoasDoTitulo);
}

// Lists occurrences with a text of their own, then a group that falls back to the general "Outra
// ocorrência não identificada". Giving one of that group its own text means changing its row here.
TEST_F(RelatorioTest, LinhaDeOcorrencia) {
    const std::pair<TTipoOcorrencia, const char*> casos[] = {
        {toRemessaRegistrar, "Registrar o título no banco"},
        {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
        {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
        {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
        {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
         "Recebimento instrução para alterar endereço do sacado"},
        {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
        {toRetornoDebitoEmConta, "Debitado em conta"},
        {toRetornoDebitoTarifas, "Débito de tarifas"},
        {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
        {toRemessaAlterarNumeroControle, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoEmCartorio, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoParcialmente, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoSaldoRestante, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoSemRegistro, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoPorConta, "Outra ocorrência não identificada"},
        {toRetornoBaixaSolicitada, "Outra ocorrência não identificada"},
        {toRetornoBaixadoPorDevolucao, "Outra ocorrência não identificada"},
        {toRetornoBaixadoFrancoPagamento, "Outra ocorrência não identificada"},
        {toRetornoBaixaPorProtesto, "Outra ocorrência não identificada"},
        {toRetornoAlteracaoDadosNovaEntrada, "Outra ocorrência não identificada"},
        {toRetornoAlteracaoDadosBaixa, "Outra ocorrência não identificada"},
        {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "Outra ocorrência não identificada"},
        {toRetornoDebitoCustasAntecipadas, "Outra ocorrência não identificada"},
        {toRetornoCustasCartorioDistribuidor, "Outra ocorrência não identificada"},
        {toRetornoCustasEdital, "Outra ocorrência não identificada"},
        {toRetornoAcertoDepositaria, "Outra ocorrência não identificada"},
    };
    TblTitulo& t = tituloVazio();
    for (const auto& [ocorrencia, texto] : casos) {
        t.TipoOcorrencia = ocorrencia;
        // Entry 10 is the occurrence line of the first title. value() returns an empty string for
        // a report that is too short, so the comparison fails without stopping the run.
        EXPECT_EQ(cobranca.GerarRelatorio().value(10),
                  QStringLiteral("Tipo ocorrência  : ") + QString::fromUtf8(texto))
            << ocorrencia;
    }
}

TEST_F(RelatorioTest, InstrucoesSaoUmaSoEntrada) {
    TblTitulo& t = tituloVazio();
    t.Instrucoes = QStringList{"", "Linha 2", " "};
    const QStringList r = cobranca.GerarRelatorio();
    // Nine header entries plus eleven for the title: the empty line, occurrence, value, four for
    // the two people, the instruction heading, its text, another empty line and the dashes.
    ASSERT_EQ(r.size(), 9 + 11);
    // The three instructions form one entry, each ended by \r\n, so the count of entries does not
    // grow with them. Blank instructions are kept because "Linha 2" makes the whole text
    // non-blank.
    EXPECT_EQ(r.mid(16), QStringList({QStringLiteral("<INSTRUÇÕES>     :"),
                                      QStringLiteral("\r\nLinha 2\r\n \r\n"), QString(), kTracos}));
}

// The steps build on one title. An unknown bank of the payer stops the report when its name is
// looked up; clearing the code removes that lookup, and the report succeeds.
TEST_F(RelatorioTest, BancoDesconhecidoEncerraORelatorio) {
    TblTitulo& t = tituloVazio();
    t.Sacado().ContaBancaria().Banco().setCodigo("999");
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRelatorio(); }), "O banco 999 não está disponível");
    t.Sacado().ContaBancaria().Banco().setCodigo("");
    t.NossoNumero = "1";
    EXPECT_NO_THROW(cobranca.GerarRelatorio()) << "the digit is only asked for when it is printed";
    // Printing the digit now needs the beneficiary's bank, which has no code and is reported as
    // 000. The message differs from the one above because the digit is what fails here, not the
    // bank's name.
    t.Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRelatorio(); }),
              "Os boletos para o banco 000 não estão disponíveis");
}

} // namespace
} // namespace plant::boletos
