/*
 * Checks how a call on a bank reaches the class registered for its code, and what happens when
 * that class or the wanted operation is absent. The first test pins the names and order of the
 * process registry. Two of the others put a RegistroBancos of their own in place through
 * ScopedRegistroBancos, then go in by TblTitulo, TblCobranca or TblBanco and compare the error
 * text.
 */
#include "BoletosTeste.h"
#include "boletos/blCobCodBar.h"

#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::BoletosTest;
using teste::MensagemDe;
using teste::TituloPadrao;

TEST_F(BoletosTest, RegistroNaOrdemDasUnidades) {
    const QStringList esperado = {"TblBanco707", "TblBanco237", "TblBanco001", "TblBanco004", "TblBanco275",
                                  "TblBanco356", "TblBanco033", "TblBanco341", "TblBanco453", "TblBanco422",
                                  "TblBanco399", "TblBanco479", "TblBanco409", "TblBanco347", "TblBanco653",
                                  "TblBanco745", "TblBanco748", "TblBanco756", "TblBanco104", "TblBanco246",
                                  "TblBanco212", "TblBanco643", "TblBanco224", "TblBanco021", "TblBanco604",
                                  "TblBanco329", "TblBanco457"};
    EXPECT_EQ(registroBancos().Nomes(), esperado);
    registerBankClasses(); // a second start-up registers nothing more
    EXPECT_EQ(registroBancos().Nomes(), esperado);
    for (const QString& nome : esperado) {
        // Procurar returns a creator, called here at once, so it must not be null. The new
        // object's code has to complete its own key: "TblBanco" + "707" gives "TblBanco707".
        const auto banco = registroBancos().Procurar(nome)();
        EXPECT_EQ("TblBanco" + banco->Codigo(), nome);
    }
    // An unregistered name gives null instead of an error. The match is case-sensitive:
    // TblBanco001 is registered, yet tblbanco001 is not found.
    EXPECT_EQ(registroBancos().Procurar("TblBanco229"), nullptr);
    EXPECT_EQ(registroBancos().Procurar("tblbanco001"), nullptr);
}

// A bank class that publishes only its name: every other operation is missing.
class BancoSoNome : public TblBancoClasse {
public:
    BancoSoNome() : TblBancoClasse("999") {}
    // The "X" results below would surface in the test if a caller went ahead without honouring
    // this answer.
    bool Publica(OperacaoBanco operacao) const override { return operacao == OperacaoBanco::GetNomeBanco; }
    QString GetNomeBanco() const override { return "SO NOME"; }
    QString CalcularDigitoNossoNumero(const TblTitulo&) const override { return "X"; }
    QString GetCampoLivreCodigoBarra(const TblTitulo&) const override { return "X"; }
    void FormatarBoleto(const TblTitulo&, QString& a, QString&, QString&, QString&, QString&) const override {
        a = "X";
    }
};

// Keeps the inherited code "999" although it is registered as TblBanco998. The expected message
// says 998, so its number comes from the code set on the title's bank, not from this object.
class BancoSemNome : public BancoSoNome {
public:
    bool Publica(OperacaoBanco) const override { return false; }
};

std::unique_ptr<TblBancoClasse> criarSoNome() {
    return std::make_unique<BancoSoNome>();
}
std::unique_ptr<TblBancoClasse> criarSemNome() {
    return std::make_unique<BancoSemNome>();
}

TEST_F(BoletosTest, MensagensDeOperacaoAusente) {
    RegistroBancos registro;
    registro.Registrar("TblBanco999", &criarSoNome);
    registro.Registrar("TblBanco998", &criarSemNome);
    ScopedRegistroBancos escopo(registro);

    auto t = TituloPadrao("999");
    EXPECT_EQ(t->Cedente().ContaBancaria().Banco().Nome(), "SO NOME");
    EXPECT_EQ(MensagemDe([&] { t->CalcularDigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 999 não está disponível");
    EXPECT_EQ(MensagemDe([&] { t->CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 999 não está disponível");
    QString a = "A", b = "B", c = "C", d = "D", e = "E";
    FormatarBoletoDoBanco(*t, a, b, c, d, e); // the defaults stand
    EXPECT_EQ(a, "A");

    TblCobranca cobranca;
    cobranca.Titulos().Add(*t);
    EXPECT_EQ(MensagemDe([&] { cobranca.GerarRemessa(); }),
              "A geração de arquivo remessa para o banco 999 não está disponível");

    t->Cedente().ContaBancaria().Banco().setCodigo("998");
    EXPECT_EQ(MensagemDe([&] { t->Cedente().ContaBancaria().Banco().Nome(); }),
              "O nome do banco 998 não está disponível");
}

// Bank 041 is not among the registered names, so there is no class to ask. The formatter then
// returns without an error, whereas asking such a bank for its name raises one.
TEST_F(BoletosTest, BoletoDeBancoSemClasseFicaComOsValoresIniciais) {
    auto t = TituloPadrao("041");
    QString a = "A", b = "B", c = "C", d = "D", e = "E";
    FormatarBoletoDoBanco(*t, a, b, c, d, e);
    EXPECT_EQ(QStringList({a, b, c, d, e}), QStringList({"A", "B", "C", "D", "E"}));
}

TEST(RegistroBancos, SemRegistroNenhumBancoExiste) {
    // Until the start-up registers the classes no bank is supported.
    RegistroBancos vazio;
    ScopedRegistroBancos escopo(vazio);
    TblBanco banco;
    // 104 is a code that start-up does register, so the error below can come just from the empty
    // registry.
    banco.setCodigo("104");
    EXPECT_EQ(MensagemDe([&] { banco.Nome(); }), "O banco 104 não está disponível");
}

} // namespace
} // namespace plant::boletos
