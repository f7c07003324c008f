/*
 * Checks that remittance and return files in the CNAB240 and CNAB400 layouts survive the trip to
 * and from a real disk. The fixture gives `cobranca` a path in a temporary folder. Tests of
 * writing add titles, call `GerarRemessa` and look at the raw bytes or the decoded lines; tests of
 * reading plant bytes with `gravar` and call `LerRetorno`. The titles, layout, movement type and
 * file name all live in `cobranca`, so a test with several cases must reset what the previous case
 * left there. Refusals and disk errors are covered too, including that an earlier file keeps its
 * content.
 */
#include "BoletosTeste.h"
#include "boletos/blArquivoTexto.h"
#include "platform/base/Exceptions.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace plant::boletos {
namespace {

using teste::CabecalhoRetorno400;
using teste::CobrancaTest;
using teste::Col;
using teste::MensagemDe;
using teste::Registro;
using teste::Retorno400;

class ArquivoTest : public CobrancaTest {
protected:
    // The base set-up runs first because the file name and date are then set on its `cobranca`.
    // Only a path is chosen here: no file exists until a test writes one, which the not-found case
    // of `RetornoRecusadoPeloLeitor` relies on.
    void SetUp() override {
        CobrancaTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        cobranca.NomeArquivo = pasta.filePath("arquivo.txt");
        cobranca.DataArquivo = platform::EncodeDate(2024, 3, 1);
    }

    // Replaces the whole file, since opening with WriteOnly truncates it. A failed ASSERT only
    // leaves this helper, so the calling test would carry on with the old content.
    void gravar(const QByteArray& bytes) {
        QFile f(cobranca.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Reads whatever `NomeArquivo` names at the moment, so it follows a test that moves the file
    // to another disk or folder. A file that can't be opened gives an empty array, the same as an
    // empty file.
    QByteArray conteudo() const {
        QFile f(cobranca.NomeArquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Each test gets a new fixture and so a new folder, which is deleted with its content when the
    // fixture goes.
    QTemporaryDir pasta;
};

TEST_F(ArquivoTest, RemessaGravadaELidaDeVoltaNosTresBancos) {
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        int tamanho;
    };
    for (const Caso& c : {Caso{"104", laCNAB240, 240}, Caso{"104", laCNAB400, 400},
                          Caso{"341", laCNAB400, 400}, Caso{"653", laCNAB400, 400}}) {
        SCOPED_TRACE(c.banco);
        // The same `cobranca` serves all four cases; without this the titles of the previous bank
        // would stay in the list.
        cobranca.Titulos().Clear();
        cobranca.LayoutArquivo = c.layout;
        adicionar("11", c.banco);
        adicionar("22", c.banco);
        ASSERT_TRUE(cobranca.GerarRemessa());
        EXPECT_EQ(cobranca.TipoMovimento, tmRemessa);

        const QByteArray bytes = conteudo();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Equal counts mean that no LF stands without its CR.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        const QStringList linhas = CarregarLinhas(cobranca.NomeArquivo);
        ASSERT_EQ(linhas.size(), c.layout == laCNAB240 ? 8 : 4);
        // One byte per character plus two for the line end: 8 lines of CNAB240 make 8 * 242 = 1936
        // bytes, 4 lines of CNAB400 make 4 * 402 = 1608.
        EXPECT_EQ(bytes.size(), linhas.size() * (c.tamanho + 2));
        for (const QString& l : linhas)
            EXPECT_EQ(l.size(), c.tamanho);
        QStringList esperado;
        // Asks the bank class directly for its lines, so the file must hold just what the bank
        // generated, with nothing lost or changed by encoding and decoding.
        const auto banco = InstanciarBanco(c.banco, OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
        banco->GerarRemessa(cobranca, esperado);
        EXPECT_EQ(linhas, esperado);
    }
}

TEST_F(ArquivoTest, DatasNaoDefinidasSaoZerosNosRegistros) {
    // Columns count from 1 and include both ends, as in the layouts: 95 to 100 is six characters,
    // so the expected text is "000000".
    struct Campo {
        int linha; // from 0
        int de, ate;
    };
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        std::vector<Campo> campos;
    };
    const Caso casos[] = {
        {"104", laCNAB240, {{0, 144, 157}, {1, 192, 199}, {2, 78, 85}, {2, 110, 117}, {2, 143, 150}}},
        {"104", laCNAB400, {{0, 95, 100}, {1, 121, 126}, {1, 151, 156}}},
        {"341", laCNAB400, {{0, 95, 100}, {1, 121, 126}, {1, 151, 156}, {1, 174, 179}}},
        {"653", laCNAB400, {{0, 95, 100}, {1, 121, 126}, {1, 151, 156}, {1, 174, 179}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        codigoBanco = c.banco;
        cobranca.Titulos().Clear();
        cobranca.LayoutArquivo = c.layout;
        // Overrides the date given in `SetUp`; zero is the undefined date here.
        cobranca.DataArquivo = 0;
        TblTitulo& t = adicionar("1");
        t.DataVencimento = 0;
        t.DataDocumento = 0;
        // The title has a discount but no date for it, so the zeros in the discount date field
        // can't be put down to there being no discount.
        t.ValorDesconto = 1;
        t.DataDesconto = 0;
        const QStringList linhas = gerar();
        for (const Campo& campo : c.campos)
            EXPECT_EQ(Col(linhas[campo.linha], campo.de, campo.ate), QString(campo.ate - campo.de + 1, u'0'))
                << campo.linha << ":" << campo.de;
    }
}

// `GerarRemessa` must keep a test movement instead of turning it into `tmRemessa`, and the file
// header shows it: columns 192 to 204 are the 13 characters of "REMESSA-TESTE".
TEST_F(ArquivoTest, RemessaDeTesteContinuaDeTeste) {
    adicionar("1", "104");
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessaTeste;
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(cobranca.TipoMovimento, tmRemessaTeste);
    EXPECT_EQ(Col(CarregarLinhas(cobranca.NomeArquivo)[0], 192, 204), "REMESSA-TESTE");
}

// A write that fails halfway must not cost the user the previous file. The old content has to be
// intact after the exception, and the folder listing proves that no partial or temporary file
// stays behind.
TEST_F(ArquivoTest, RemessaQueNaoCabeNoDiscoNaoSubstituiAAnterior) {
    testsupport::SmallDisk disco(16);
    if (!disco.Available())
        GTEST_SKIP() << disco.Reason().toStdString();
    disco.Put("REMESSA.TXT", "anterior");
    // The old file is put on the disk before the space is used up. The 4096 bytes left are less
    // than the new file needs, so the write starts with some room and then runs out.
    disco.FillLeaving(4096);
    cobranca.NomeArquivo = disco.FilePath("REMESSA.TXT");
    cobranca.LayoutArquivo = laCNAB240;
    for (int i = 1; i <= 20; ++i) // about 10 KB of lines
        adicionar(QString::number(i), "104");
    EXPECT_THROW(cobranca.GerarRemessa(), platform::EInOutError);
    EXPECT_EQ(conteudo(), "anterior");
    EXPECT_EQ(disco.Files(), QStringList({"REMESSA.TXT"}));

    // A new file name on the same disk leaves nothing behind.
    cobranca.NomeArquivo = disco.FilePath("NOVA.TXT");
    EXPECT_THROW(cobranca.GerarRemessa(), platform::EInOutError);
    EXPECT_EQ(disco.Files(), QStringList({"REMESSA.TXT"}));
}

TEST_F(ArquivoTest, RemessaNumaPastaSomenteLeituraFalha) {
    testsupport::ReadOnlyFolder pastaSomenteLeitura;
    if (!pastaSomenteLeitura.Available())
        GTEST_SKIP() << "no read-only folder can stop root here";
    pastaSomenteLeitura.Put("REMESSA.TXT", "anterior");
    // Sealing comes after `Put`, because nothing can be created in the folder once it is
    // read-only.
    pastaSomenteLeitura.Seal();
    cobranca.NomeArquivo = pastaSomenteLeitura.FilePath("REMESSA.TXT");
    cobranca.LayoutArquivo = laCNAB240;
    adicionar("1", "104");
    EXPECT_THROW(cobranca.GerarRemessa(), platform::EInOutError);
    EXPECT_EQ(conteudo(), "anterior");
    EXPECT_EQ(pastaSomenteLeitura.Files(), QStringList({"REMESSA.TXT"}));
}

// After "anterior" is written, four more calls are refused, and the single content check at the
// end covers them all. Most refusals are exceptions with a message; an unsupported layout just
// returns false.
TEST_F(ArquivoTest, RemessaRecusadaNaoGravaNada) {
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    gravar("anterior");
    adicionar("1", "041");
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 041 não está disponível");
    cobranca.Titulos().Clear();
    adicionar("1", "001");
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }),
              "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA");
    cobranca.Titulos().Clear();
    adicionar("1", "341");
    adicionar("2", "104"); // written by the first title's bank, which refuses the other
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }),
              "Titulo não pertence ao banco 341 - Banco Itaú S.A.");
    cobranca.Titulos().Clear();
    adicionar("1", "104");
    cobranca.LayoutArquivo = laOutro;
    EXPECT_FALSE(cobranca.GerarRemessa());
    EXPECT_EQ(conteudo(), "anterior");
}

// Missing parent folders are not created; the caller gets the same exception type as for a full
// disk.
TEST_F(ArquivoTest, RemessaEmPastaInexistenteLevantaErroDeEntradaESaida) {
    adicionar("1", "341");
    cobranca.NomeArquivo = pasta.filePath("nao/existe/arquivo.txt");
    EXPECT_THROW(cobranca.GerarRemessa(), platform::EInOutError);
}

TEST_F(ArquivoTest, GravacaoEmWindows1252SemMarca) {
    GravarLinhas(cobranca.NomeArquivo, {"São", "Ação"});
    // In Windows-1252 "ã" is the single byte E3 and "ç" is E7. The last line gets its CR LF too.
    EXPECT_EQ(conteudo(), QByteArray("S\xE3o\r\nA\xE7\xE3o\r\n"));
    EXPECT_EQ(CarregarLinhas(cobranca.NomeArquivo), QStringList({"São", "Ação"}));
}

TEST_F(ArquivoTest, LeituraComMarcaEQualquerFimDeLinha) {
    struct Caso {
        QByteArray bytes;
        QStringList linhas;
    };
    // A final line end adds no empty line, while an empty line in the middle is kept. A mark
    // selects the decoding: C3 A3 after the UTF-8 mark and a bare E3 without one both read as "ã".
    // The UTF-16 case needs its length of 6 because it contains zero bytes, and its literal is
    // split so that the "a" isn't taken as part of the hex escape.
    const Caso casos[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\xEF\xBB\xBF"
         "S\xC3\xA3o\n",
         {"São"}},
        {QByteArray("\xFF\xFE"
                    "a\0\n\0",
                    6),
         {"a"}},
        {"S\xE3o\r\n", {"São"}},
        {"", {}},
    };
    for (const auto& c : casos) {
        gravar(c.bytes);
        EXPECT_EQ(CarregarLinhas(cobranca.NomeArquivo), c.linhas) << c.bytes.toHex().toStdString();
    }
}

// A return of bank 104 of three records, written with the given line end and prefix.
QByteArray retornoCaixa400(const QByteArray& fimDeLinha, const QByteArray& prefixo = {}) {
    // Latin-1 gives one byte per character, so without a prefix column n of the first record is
    // byte n - 1; `RetornoRecusadoPeloLeitor` patches the bank code on that basis.
    const QStringList linhas = Retorno400(CabecalhoRetorno400("104", {{95, "010324"}, {390, "00001"}}),
                                          {Registro(400, u'0', {{1, "1"}, {63, "0000000042"}, {80, "021"}})});
    QByteArray bytes = prefixo;
    for (const QString& linha : linhas)
        bytes += linha.toLatin1() + fimDeLinha;
    return bytes;
}

TEST_F(ArquivoTest, RetornoComMarcaOuSoLF) {
    for (const auto& bytes : {retornoCaixa400("\r\n"), retornoCaixa400("\n"), retornoCaixa400("\r"),
                              retornoCaixa400("\n", "\xEF\xBB\xBF")}) {
        gravar(bytes);
        // Both start with values the file contradicts, so the checks below show that `LerRetorno`
        // set them from what it read. The titles aren't cleared between rounds, so a count of 1
        // also shows that reading replaces the old list.
        cobranca.TipoMovimento = tmRemessa;
        cobranca.LayoutArquivo = laCNAB240;
        ASSERT_TRUE(cobranca.LerRetorno());
        EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
        EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
        ASSERT_EQ(cobranca.Titulos().Count(), 1);
        EXPECT_EQ(cobranca.Titulos().Items(0).NossoNumero, "0000000042");
        EXPECT_EQ(cobranca.Titulos().Items(0).TipoOcorrencia, toRetornoLiquidado);
    }
}

TEST_F(ArquivoTest, RetornoRecusadoPeloLeitor) {
    // A title left from before shows that the list is emptied even when the file isn't found.
    cobranca.Titulos().Add(TblTitulo());
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              QStringLiteral("O arquivo %1 não foi localizado").arg(cobranca.NomeArquivo));
    EXPECT_EQ(cobranca.Titulos().Count(), 0);

    cobranca.Titulos().Add(TblTitulo());
    // Two lines give false, with the layout untouched but the movement already set to `tmRetorno`.
    // The later files carry the lines "x" and "y" to reach three, and get as far as the layout
    // check.
    gravar("linha 1\r\nlinha 2\r\n");
    cobranca.LayoutArquivo = laCNAB240;
    EXPECT_FALSE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);

    const QString nome = cobranca.NomeArquivo;
    QByteArray remessa240(240, ' ');
    // Index 142 is column 143, where "1" marks a remittance. The length of 240 still settles the
    // layout before the refusal.
    remessa240[142] = '1';
    gravar(remessa240 + "\r\nx\r\ny\r\n");
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              nome + " não é um arquivo de retorno de cobrança com layout CNAB240");
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);

    // The 19 characters of text and 381 spaces make a first line of 400, which is taken as CNAB400
    // and then refused as a remittance.
    gravar("01REMESSA01COBRANCA" + QByteArray(381, ' ') + "\r\nx\r\ny\r\n");
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              nome + " não é um arquivo de retorno de cobrança com layout CNAB400");

    // One short of 240 and one over 400: the length must match exactly, and `laOutro` is already
    // set when the exception is thrown.
    for (const int tamanho : {239, 401}) {
        gravar(QByteArray(tamanho, '0') + "\r\nx\r\ny\r\n");
        EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
                  nome + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
        EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    }

    QByteArray doBrasil = retornoCaixa400("\r\n");
    // Bytes 76 to 78 are columns 77 to 79, the bank code, so "104" becomes "001" with the record
    // length unchanged. This bank is known by name but has no return processing.
    doBrasil.replace(76, 3, "001");
    gravar(doBrasil);
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA");

    QByteArray semClasse = retornoCaixa400("\r\n");
    // A code that matches no bank is quoted in the message just as it was read, inner space
    // included.
    semClasse.replace(76, 3, "1 4");
    gravar(semClasse);
    EXPECT_EQ(MensagemDe([&] { cobranca.LerRetorno(); }),
              "Processamento de arquivos remessa / retorno para o banco 1 4 não está disponível");
}

} // namespace
} // namespace plant::boletos
