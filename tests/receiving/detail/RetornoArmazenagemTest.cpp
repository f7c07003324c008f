/*
 * Checks the import of a warehouse's return file and the choice of entry form that depends on the
 * entity's warehouse. The fixture stores three kinds of entity and records what the import reports
 * through its callbacks: texts, gauge steps and box codes. An import passes through the entity,
 * invoice and layout checks, the file dialog, a check of the whole file and only then the codes.
 * The last test calls the warehouse check directly, without any file.
 */
#include "receiving/detail/RetornoArmazenagem.h"

#include "platform/base/Exceptions.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// Entity 100 stores in warehouse 1 (by file, return layout 7); entity 101 in warehouse 2 (not
// by file); entity 102 has none. Layout 7: "TIPO" 2 characters, "CODIGO_BARRA" 38 at position
// 3, "PESO" 7 at 41: lines of 47 characters.
struct Armazenagem : RecepcaoFixture {
    // Removed with its contents when the fixture goes, so no file outlives its test.
    QTemporaryDir pasta;
    ScriptedModals modals;
    // Codes handed to ProcessaCodigo, in file order. An empty list proves that a refusal came
    // before the first box.
    QStringList codigos;
    QStringList textos;
    QList<int> gauge; // maxima as negative numbers, positions as they come
    ImportacaoArmazenagem importacao;
    QList<FormaEntradaArmazenagem> aplicadas;

    Armazenagem() {
        // The fields are stored out of order (PESO, TIPO, CODIGO_BARRA), so nothing may rely on
        // insertion order. The line length follows from the last field: 41 + 7 - 1 = 47. Layout 8
        // has no CODIGO_BARRA, which the refusal for entity 101 needs.
        const char* const linhas[] = {
            "INSERT INTO VORKA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, CODIGO_ENTIDADE, "
            "FORMA_INTEGRACAO, ID_LAYOUT_INTEGRACAO_RET_RF) VALUES (1, 100, 'A', 7), (2, 101, 'M', 8)",
            "INSERT INTO VORKA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP) VALUES (70, "
            "7), "
            "(80, 8)",
            "INSERT INTO VORKA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO, NOME, "
            "POSICAO_INICIAL, TAMANHO) VALUES (3, 70, 'PESO', 41, 7), (1, 70, 'TIPO', 1, 2), "
            "(2, 70, 'CODIGO_BARRA', 3, 38), (4, 80, 'CAIXA', 1, 10)",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
        // The sign lets one list hold both kinds of call: a maximum of 3 followed by its steps
        // reads -3, 1, 2, 3.
        importacao.IniciaGauge = [this](int maximo) { gauge << -maximo; };
        importacao.AvancaGauge = [this](int posicao) { gauge << posicao; };
        importacao.Informa = [this](const QString& texto) { textos << texto; };
        importacao.ProcessaCodigo = [this](const QString& codigo) { codigos << codigo; };
    }
    // A return file of these lines joined by CR LF (Windows-1252 bytes).
    QString arquivo(const QList<QByteArray>& linhas) {
        // The name is fixed, so a second call in the same test overwrites the first file.
        const QString nome = pasta.filePath(QStringLiteral("retorno.txt"));
        // The QFile is local and closes on return, so the bytes are on disk before the import
        // opens the path.
        QFile f(nome);
        f.open(QIODevice::WriteOnly);
        for (const QByteArray& linha : linhas)
            f.write(linha + "\r\n");
        return nome;
    }
    void recepciona(double entidade, const QString& nota = QStringLiteral("77010")) {
        RecepcionaProdutosArmazenagem(
            entidade, nota, [this](const FormaEntradaArmazenagem& f) { aplicadas << f; }, importacao);
    }
};

// 35 + 3 = 38 characters, the exact width of CODIGO_BARRA. A code of another width would make the
// line fail the length check.
const QByteArray kCodigo1 = "00000011789123456789000100033251215"
                            "01A";
const QByteArray kCodigo3 = "00000013789123456789000140003251215"
                            "01A";
// The parentheses matter: they select the constructor that repeats the space 38 times, where
// braces could be read as a list of bytes.
const QByteArray kEmBranco(38, ' ');

// Each line is 2 + 38 + 7 = 47 characters. The literal "\xe9" is split from "A" because a hex
// escape takes in all hex digits that follow, and A is one.
TEST(RetornoArmazenagem, EveryCodeOfTheFileIsReadAndBlankOnesSkipped) {
    Armazenagem f;
    // "é" is one Windows-1252 byte and one character.
    f.modals.chooseFile(f.arquivo({"\xe9"
                                   "A" +
                                       kCodigo1 + "0010000",
                                   "BB" + kEmBranco + "0000000", "CC" + kCodigo3 + "0014000"}));
    f.recepciona(100);
    EXPECT_EQ(f.codigos, (QStringList{QString::fromLatin1(kCodigo1), QString::fromLatin1(kCodigo3)}));
    EXPECT_EQ(f.textos, (QStringList{"Verificando integridade da estrutura do arquivo...",
                                     "Importando os dados do arquivo..."}));
    // Two full passes over three lines, first the check and then the import. The blank line
    // advances the gauge although it yields no code.
    EXPECT_EQ(f.gauge, (QList<int>{-3, 1, 2, 3, -3, 1, 2, 3}));
    EXPECT_TRUE(f.modals.messages.empty());
}

TEST(RetornoArmazenagem, ALineOneCharacterShortIsRefusedBeforeAnyBox) {
    Armazenagem f;
    f.modals.chooseFile(f.arquivo({"AA" + kCodigo1 + "0010000", "BB" + kCodigo3 + "001400"}))
        .answerMessage(platform::mrOk);
    EXPECT_THROW(f.recepciona(100), platform::EAbort);
    EXPECT_EQ(f.modals.messageTexts(), QStringList{"ATENÇÃO! A Linha 2 não possui 47 caracteres."});
    EXPECT_TRUE(f.codigos.isEmpty());
}

TEST(RetornoArmazenagem, AFailureMidwayKeepsTheBoxesBeforeIt) {
    Armazenagem f;
    // Accepts the first code and throws on the second, since codigos is no longer empty by then.
    f.importacao.ProcessaCodigo = [&f](const QString& codigo) {
        if (!f.codigos.isEmpty())
            throw platform::Exception(QStringLiteral("Caixa já recepcionada"));
        f.codigos << codigo;
    };
    f.modals.chooseFile(f.arquivo({"AA" + kCodigo1 + "0010000", "CC" + kCodigo3 + "0014000"}));
    EXPECT_THROW(f.recepciona(100), platform::Exception);
    // The import does not undo the first box: its code was handed over before the exception and
    // stays.
    EXPECT_EQ(f.codigos, QStringList{QString::fromLatin1(kCodigo1)});
}

// Each case stops at a different check. Only the cancelled dialog, whose message is empty, returns
// normally; the others show one message and abort.
TEST(RetornoArmazenagem, ImportButtonRefusals) {
    const struct {
        double entidade;
        const char* nota;
        const char* arquivo; // "" cancels the dialog; "-" never asked
        const char* mensagem;
    } casos[] = {
        {0, "77010", "-", "ATENÇÃO! É obrigatório informar a Entidade . Por favor verifique."},
        {100, " ", "-", "ATENÇÃO! É obrigatório informar a Nota de Entrada . Por favor verifique."},
        {102, "77010", "-", "ATENÇÃO! É necessário vincular a Entidade a um Armazém. Por favor verifique."},
        {101, "77010", "-",
         "ATENÇÃO! É obrigatório possuir o registro CODIGO_BARRA no Layout Arquivo Retorno . Por favor "
         "verifique."},
        {100, "77010", "/nao/existe.txt", "Arquivo Inexistente !"},
        {100, "77010", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Armazenagem f;
        const QString arquivo = QString::fromLatin1(c.arquivo);
        if (arquivo.isEmpty())
            f.modals.cancelFile();
        else if (arquivo != QLatin1String("-"))
            f.modals.chooseFile(arquivo);
        if (*c.mensagem)
            f.modals.answerMessage(platform::mrOk);
        if (*c.mensagem)
            EXPECT_THROW(f.recepciona(c.entidade, QString::fromLatin1(c.nota)), platform::EAbort);
        else
            f.recepciona(c.entidade, QString::fromLatin1(c.nota));
        EXPECT_EQ(f.modals.messageTexts().join(u'|'), QString::fromUtf8(c.mensagem));
        // All scripted answers must have been used, so a file dialog or message that never opened
        // fails the case.
        EXPECT_TRUE(f.modals.scriptDone());
        EXPECT_TRUE(f.codigos.isEmpty());
    }
}

// The file entry is visible for entity 100 alone, whichever form is selected, and its panel only
// if that form is also selected. A switch to the reader happens when the file form is selected but
// not available. Entity 102, with no warehouse, also gets a message; entity 0 does not.
TEST(RetornoArmazenagem, WarehouseCheckDecidesTheArquivoEntryForm) {
    const struct {
        double entidade;
        bool formaArquivo;
        bool arquivoVisivel;
        bool painelVisivel;
        bool trocaParaLeitor;
        bool mensagem;
    } casos[] = {
        {0, true, false, false, true, false},    {100, true, true, true, false, false},
        {100, false, true, false, false, false}, {101, true, false, false, true, false},
        {102, true, false, false, true, true},   {102, false, false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        Armazenagem f;
        if (c.mensagem)
            f.modals.answerMessage(platform::mrOk);
        const FormaEntradaArmazenagem forma = localizaArmazenagem(
            c.entidade, c.formaArquivo, false, [&f](const FormaEntradaArmazenagem& a) { f.aplicadas << a; });
        EXPECT_EQ(forma.arquivoVisivel, c.arquivoVisivel);
        EXPECT_EQ(forma.painelVisivel, c.painelVisivel);
        EXPECT_EQ(forma.trocaParaLeitor, c.trocaParaLeitor);
        // The result goes to the callback as well as being returned, and exactly once.
        EXPECT_EQ(f.aplicadas.size(), 1);
        EXPECT_EQ(f.modals.messages.size(), c.mensagem ? 1u : 0u);
    }
}

} // namespace
