#include "BoletosTeste.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobrancaRotinas.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::BoletosTest;
using teste::MensagemDe;
using teste::TituloPadrao;

const QString CodigoExemplo = "00193373700000001000500940144816060680935031";

TEST(TblCobCodBar, LinhaDigitavelDoExemplo) {
    TblCobCodBar codigo;
    codigo.Codigo = CodigoExemplo;
    EXPECT_EQ(codigo.LinhaDigitavel(), "00190.50095 40144.816069 06809.350314 3 37370000000100");
    EXPECT_EQ(codigo.LinhaDigitavel().size(), 54);
}

TEST(TblCobCodBar, LinhaDigitavelComLetraLevantaErroDeConversao) {
    TblCobCodBar codigo;
    codigo.Codigo = CodigoExemplo;
    codigo.Codigo[30] = u'X';
    EXPECT_THROW(codigo.LinhaDigitavel(), platform::EConvertError);
}

TEST(TblCobCodBar, PadraoIntercalado2de5) {
    TblCobCodBar codigo;
    codigo.Codigo = "12";
    // 1 = 10001 (bars), 2 = 01001 (spaces), interleaved.
    EXPECT_EQ(codigo.Padrao(), "0000"
                               "1001000011"
                               "100");
    codigo.Codigo = "012";
    EXPECT_EQ(codigo.Padrao(), "0000"
                               "0000111100"
                               "1001000011"
                               "100"); // a leading zero
    codigo.Codigo = "12 4";
    EXPECT_EQ(codigo.Padrao(), "Erro");
    codigo.Codigo = CodigoExemplo;
    const QString padrao = codigo.Padrao();
    EXPECT_EQ(padrao.size(), 4 + 44 * 5 + 3);
    EXPECT_EQ(padrao.count(u'1'), 44 * 2 + 1);
}

TEST(TblCobCodBar, ImagemDeBarrasEEspacos) {
    TblCobCodBar codigo;
    codigo.Codigo = CodigoExemplo;
    const QImage imagem = codigo.Imagem();
    EXPECT_EQ(imagem.width(), 405);
    EXPECT_EQ(imagem.height(), 50);
    // Start: narrow bar, narrow space, narrow bar, narrow space; stop ends in a narrow bar.
    const QRgb preto = qRgb(0, 0, 0), branco = qRgb(255, 255, 255);
    for (int y : {0, 25, 49}) {
        EXPECT_EQ(imagem.pixel(0, y), preto);
        EXPECT_EQ(imagem.pixel(1, y), branco);
        EXPECT_EQ(imagem.pixel(2, y), preto);
        EXPECT_EQ(imagem.pixel(3, y), branco);
        EXPECT_EQ(imagem.pixel(404, y), preto);
        EXPECT_EQ(imagem.pixel(403, y), branco);
        EXPECT_EQ(imagem.pixel(400, y), preto); // the wide stop bar, 400 to 402
    }
}

TEST(TblCobCodBar, ImagemDeCodigoInvalidoMostraErro) {
    TblCobCodBar codigo;
    codigo.Codigo = "0019 3";
    const QImage imagem = codigo.Imagem();
    EXPECT_EQ(imagem.height(), 50);
    ASSERT_GT(imagem.width(), 0);
    bool temTinta = false;
    for (int x = 0; x < imagem.width() && !temTinta; ++x)
        for (int y = 0; y < imagem.height() && !temTinta; ++y)
            temTinta = imagem.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(temTinta) << "the word Erro is drawn";
}

// Decodes the bar image with zbar's command-line reader, Interleaved 2 of 5 only.
QString lerComZbar(const QImage& barras) {
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return {};
    // A quiet zone around the bars and two pixels per module, as a printed slip has.
    const int margem = 40;
    QImage folha(barras.width() * 2 + 2 * margem, barras.height() * 2 + 2 * margem, QImage::Format_RGB32);
    folha.fill(Qt::white);
    {
        QPainter pintor(&folha);
        pintor.drawImage(QRect(margem, margem, barras.width() * 2, barras.height() * 2), barras);
    }
    const QString arquivo = pasta.filePath("codigo.png");
    if (!folha.save(arquivo))
        return {};
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", "-Sdisable", "-Si25.enable", arquivo});
    if (!zbar.waitForFinished(30000))
        return {};
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

TEST_F(BoletosTest, ImagemEhLidaPorUmLeitorReal) {
    if (QStandardPaths::findExecutable("zbarimg").isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    for (const char* banco : {"104", "341", "001"}) {
        auto titulo = TituloPadrao(banco);
        const auto codigo = titulo->CodigoBarra();
        EXPECT_EQ(lerComZbar(codigo->Imagem()), codigo->Codigo) << banco;
    }
}

TEST_F(BoletosTest, PartesDoCodigo) {
    auto t = TituloPadrao("104");
    t->ValorDocumento = 0;
    EXPECT_EQ(t->CodigoBarra()->Codigo.mid(9, 10), "0000000000");
    t->ValorDocumento = 99999999.99;
    EXPECT_EQ(t->CodigoBarra()->Codigo.mid(9, 10), "9999999999");
    t->ValorDocumento = 10.005; // half a cent rounds up
    EXPECT_EQ(t->CodigoBarra()->Codigo.mid(9, 10), "0000001001");

    struct Caso {
        int ano, mes, dia;
        const char* fator;
    };
    const Caso casos[] = {
        {1997, 10, 7, "0000"}, {2025, 2, 21, "9999"}, {2025, 2, 22, "1000"}, {2030, 1, 1, "2774"}};
    for (const auto& c : casos) {
        t->DataVencimento = platform::EncodeDate(c.ano, c.mes, c.dia);
        EXPECT_EQ(t->CodigoBarra()->Codigo.mid(5, 4), c.fator) << c.ano;
    }
    t->DataVencimento = 0; // no due date
    EXPECT_EQ(t->CodigoBarra()->Codigo.mid(5, 4), "0000");
}

TEST_F(BoletosTest, CampoLivreQueNaoTem25DigitosEhRecusado) {
    // Bank 399 registered through correspondent 637 joins the account digit as it stands.
    struct Caso {
        const char* digitoConta;
        int tamanho;
    };
    for (const Caso& c : {Caso{"", 23}, Caso{"123", 26}, Caso{"1234", 27}}) {
        auto t = TituloPadrao("399");
        t->Cedente().ContaBancaria().BancoCorrespondente = "637";
        t->Cedente().ContaBancaria().DigitoConta = c.digitoConta;
        t->ChaveASBACE = "antes";
        const QString mensagem = MensagemDe([&] { t->CodigoBarra(); });
        EXPECT_TRUE(mensagem.startsWith("O campo livre do código de barras do banco 399 deve ter 25 dígitos"))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QStringLiteral("(%1 caracteres)").arg(c.tamanho)))
            << mensagem.toStdString();
        EXPECT_TRUE(mensagem.endsWith("Nosso número: 12345678")) << mensagem.toStdString();
        EXPECT_EQ(t->ChaveASBACE, "antes");
    }
    // A one-character digit makes the 25 digits and a 44-digit code.
    auto t = TituloPadrao("399");
    t->Cedente().ContaBancaria().BancoCorrespondente = "637";
    t->Cedente().ContaBancaria().DigitoConta = "5";
    EXPECT_EQ(t->CodigoBarra()->Codigo.size(), 44);
}

TEST_F(BoletosTest, DigitoGeralZeroViraUm) {
    auto t = TituloPadrao("104");
    for (int n = 0; n < 500; ++n) {
        t->NossoNumero = QString::number(n);
        const QString codigo = t->CodigoBarra()->Codigo;
        const QString semDigito = codigo.left(4) + codigo.mid(5);
        if (Modulo11(semDigito, 9) != "0")
            continue;
        EXPECT_EQ(codigo.mid(4, 1), "1");
        return;
    }
    ADD_FAILURE() << "no code with a general digit of 0 found";
}

TEST_F(BoletosTest, ValorForaDoCodigoEhRecusado) {
    auto t = TituloPadrao("104");
    for (const double valor : {100000000.0, -0.01}) {
        t->ValorDocumento = valor;
        EXPECT_EQ(MensagemDe([&] { t->CodigoBarra(); }), "O valor do título não cabe no código de barras (de "
                                                         "0,00 a 99.999.999,99) - Nosso número: 12345678");
    }
}

TEST_F(BoletosTest, ChaveASBACESoParaOBanco021) {
    auto t = TituloPadrao("21");
    EXPECT_EQ(t->Cedente().ContaBancaria().Banco().Codigo(), "021");
    const auto codigo = t->CodigoBarra();
    EXPECT_EQ(t->ChaveASBACE, codigo->Codigo.mid(19));
    t->Cedente().ContaBancaria().Banco().setCodigo("104");
    t->CodigoBarra();
    EXPECT_TRUE(t->ChaveASBACE.isEmpty());
}

TEST_F(BoletosTest, BancoSemClasse) {
    auto t = TituloPadrao("41");
    t->ChaveASBACE = "antes";
    EXPECT_EQ(MensagemDe([&] { t->CodigoBarra(); }), "Os boletos para o banco 041 não estão disponíveis");
    EXPECT_EQ(t->ChaveASBACE, "antes");
    EXPECT_EQ(MensagemDe([&] { t->CalcularDigitoNossoNumero(); }),
              "Os boletos para o banco 041 não estão disponíveis");
    t->Cedente().ContaBancaria().Banco().setCodigo("229");
    EXPECT_EQ(MensagemDe([&] { t->CodigoBarra(); }), "Os boletos para o banco 237 não estão disponíveis");
    EXPECT_EQ(MensagemDe([&] { t->DigitoNossoNumero(); }),
              "Os boletos para o banco 237 não estão disponíveis");
}

} // namespace
} // namespace plant::boletos
