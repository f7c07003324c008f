// The fixed scale protocols of the receiving detail, frame by frame, and their arming.
#include "receiving/box/LeituraBalanca.h"

#include <gtest/gtest.h>

using namespace plant;

namespace {

// The framing characters the test frames carry, code points 2 and 3. They equal the defaults of
// Modelo, so a frame built with them matches the parameters unless a test passes other values.
const QChar STX(2), ETX(3);

TParametrizacaoPeriferico Modelo(const char* balanca, int inicio = 2, int fim = 3) {
    TParametrizacaoPeriferico p;
    p.Balanca = QString::fromLatin1(balanca);
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    return p;
}

TEST(LeituraFixa, FramesPerProtocol) {
    TParametrizacaoPeriferico toledo = Modelo(kBalancaToledo);
    toledo.NumeroDecimais = 3;
    TParametrizacaoPeriferico lider = Modelo(kBalancaLider);
    // Start 0 means the frame needs no start character, and 13 is the closing carriage return.
    // Positions count from 1: in "S001234X\r" the status is character 1 and the weight is
    // characters 2 to 7, "001234", which with two decimals gives 12.34.
    TParametrizacaoPeriferico digitron = Modelo(kBalancaDigitron, 0, 13);
    digitron.PosicoesInicioEstab = 1;
    digitron.PosicoesInicioPeso = 2;
    digitron.TamanhoString = 6;
    digitron.NumeroDecimais = 2;
    struct Case {
        const char* name;
        // A reference can hold the temporary of the "other model" row because brace initialisation
        // of an aggregate extends its life to that of the array. Giving Case a constructor would
        // end that.
        const TParametrizacaoPeriferico& parametros;
        QString frame;
        bool valido;
        double peso;
        QString status;
    };
    const Case cases[] = {
        {"toledo", toledo, QString(STX) + "0S 012500" + QString(ETX), true, 12.5, "S"},
        {"toledo start character last", toledo, QString("xx") + STX, false, 0, ""},
        {"toledo short after start", toledo, QString(STX) + "0S", true, 0, "S"},
        {"toledo blank weight", toledo, QString(STX) + "0S       " + QString(ETX), true, 0, "S"},
        {"toledo weight not a number", toledo, QString(STX) + "0S 01A500" + QString(ETX), false, 0, ""},
        {"toledo without start", toledo, QString("0S 012500"), false, 0, ""},
        {"lider comma decimals", lider, QString(STX) + "  12.5S" + QString(ETX), true, 12.5, "S"},
        {"lider last complete pair", lider,
         QString(STX) + "  9.0S" + QString(ETX) + STX + " 10.5M" + QString(ETX) + STX + "1", true, 10.5, "M"},
        {"digitron without start", digitron, QString("S001234X\r"), true, 12.34, "S"},
        {"digitron digits only", digitron, QString("M 0-123X\r"), true, 1.23, "M"},
        {"other model", Modelo("FILIZOLA"), QString(STX) + "123" + QString(ETX), true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameBalancaFixa leitura = LeFrameBalancaFixa(c.parametros, c.frame);
        EXPECT_EQ(leitura.valido, c.valido);
        // A refused frame promises nothing about weight or status, so the values in its row are
        // not compared.
        if (!c.valido)
            continue;
        EXPECT_DOUBLE_EQ(leitura.peso, c.peso);
        EXPECT_EQ(leitura.status, c.status);
    }
}

TEST(LeituraFixa, TestaRealAndRetornaValor) {
    struct Real {
        const char* texto;
        bool ok;
    };
    // Empty text counts as a number and surrounding blanks are tolerated, but the decimal
    // separator must be a comma: "12.5" is refused.
    for (const Real& r : {Real{"", true}, Real{" 12,5 ", true}, Real{"12.5", false}, Real{"1A", false}}) {
        SCOPED_TRACE(r.texto);
        EXPECT_EQ(TestaReal(QString::fromLatin1(r.texto)), r.ok);
    }
    // The last complete pair wins: "z[c" never closes, so the search falls back to "[b]".
    EXPECT_EQ(RetornaValor("[", "]", "x[a]y[b]z[c"), "b");
    EXPECT_EQ(RetornaValor("[", "]", "no pair"), "");
    EXPECT_EQ(RetornaValor("[", "]", "[open"), "");
}

// Equal readings light the button on the fourth after the minimum (counter 0, 1, 2, 3); an
// unstable equal reading keeps it lit; after the weighing the same load stays dark until the
// scale goes back to the minimum.
TEST(LeituraFixa, ArmingCountsEqualReadings) {
    // Stability is switched off here, so the empty status passed below does not hold the counter
    // back.
    TParametrizacaoPeriferico semStatus = Modelo(kBalancaToledo);
    semStatus.UtilizaEstabilizacaoBalanca = 0;
    semStatus.QuantidadeVerificacaoPeso = 3;
    ArmacaoPesagem armacao;
    EXPECT_FALSE(armacao.Conta(semStatus, 0, "", 1.5));
    EXPECT_TRUE(armacao.NovaPesagem);
    EXPECT_FALSE(armacao.Conta(semStatus, 12, "", 1.5));
    EXPECT_FALSE(armacao.Conta(semStatus, 12, "", 1.5));
    EXPECT_FALSE(armacao.Conta(semStatus, 12, "", 1.5));
    EXPECT_TRUE(armacao.Conta(semStatus, 12, "", 1.5));
    // Conta does not clear this flag when it lights the button; the caller does so on
    // confirmation, and until the flag returns Conta answers false.
    armacao.NovaPesagem = false; // the weighing was confirmed
    EXPECT_FALSE(armacao.Conta(semStatus, 12, "", 1.5));
    // The reading equals the minimum exactly, which shows that the limit itself already rearms.
    EXPECT_FALSE(armacao.Conta(semStatus, 1.5, "", 1.5));
    EXPECT_TRUE(armacao.NovaPesagem);

    TParametrizacaoPeriferico comStatus = Modelo(kBalancaToledo);
    comStatus.CaracterEstab = "S";
    comStatus.QuantidadeVerificacaoPeso = 1;
    ArmacaoPesagem estavel;
    estavel.Conta(comStatus, 0, "S", 1);
    EXPECT_FALSE(estavel.Conta(comStatus, 8, "S", 1));
    EXPECT_TRUE(estavel.Conta(comStatus, 8, "S", 1));
    EXPECT_TRUE(estavel.Conta(comStatus, 8, "M", 1)) << "an unstable equal reading keeps the light";
    // The light survives an unstable status only while the weight is unchanged; 9 after 8 puts it
    // out.
    EXPECT_FALSE(estavel.Conta(comStatus, 9, "M", 1));
}

TEST(LeituraFixa, RedondaRoundsHalvesUp) {
    struct Case {
        double valor, esperado;
    };
    // As doubles, 2.65 and 0.95 lie slightly below the half, so rounding their exact binary values
    // would give 2.6 and 0.9. The 2.625 row goes down because only the second decimal decides.
    for (const Case& c :
         {Case{2.625, 2.6}, Case{2.65, 2.7}, Case{3.0, 3.0}, Case{10.04, 10.0}, Case{0.95, 1.0}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_NEAR(Redonda(c.valor), c.esperado, 1e-9);
    }
}

} // namespace
