/*
 * Pins the behaviour of the data model behind the bank slips: default values, normalising of codes
 * and short texts, enumeration ordinals, and the ownership and copy rules of TblTituloList. Add
 * stores a copy that lacks certain fields, while Insert and setItems take over the object passed
 * to them. The closing tests cover sums of decimal texts and rounding to cents.
 */
#include "BoletosTeste.h"

#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::BoletosTest;
using teste::MensagemDe;
using teste::TituloPadrao;

// A code is trimmed, upper-cased, padded with zeros to three characters, or cut to its last three:
// " 41 " becomes "041" and "12345" becomes "345". A code of nothing but zeros counts as no code
// and ends up empty.
TEST(TblBanco, CodigoNormalizadoEm3Digitos) {
    const std::pair<const char*, const char*> casos[] = {
        {"1", "001"}, {"12345", "345"}, {"", ""}, {"0", ""}, {"000", ""}, {"abc", "ABC"}, {" 41 ", "041"}};
    for (const auto& [valor, esperado] : casos) {
        TblBanco banco;
        // Starting from a filled code shows that "", "0" and "000" really clear it; on a new
        // TblBanco the code would be empty anyway.
        banco.setCodigo("999");
        banco.setCodigo(valor);
        EXPECT_EQ(banco.Codigo(), esperado) << valor;
    }
}

// The digits agree with a modulo 11 sum weighted 2, 3, 4 from the right. For 341: 1*2 + 4*3 + 3*4
// = 26, remainder 4, and 11 - 4 = 7. For 104 the sum 12 leaves 1, and the resulting 10 is written
// as 0. An empty code has an empty digit.
TEST(TblBanco, DigitoDoCodigo) {
    TblBanco banco;
    EXPECT_EQ(banco.Digito(), "");
    banco.setCodigo("001");
    EXPECT_EQ(banco.Digito(), "9");
    banco.setCodigo("104");
    EXPECT_EQ(banco.Digito(), "0");
    banco.setCodigo("341");
    EXPECT_EQ(banco.Digito(), "7");
}

TEST_F(BoletosTest, NomeDoBancoPeloCodigo) {
    TblBanco banco;
    // A bank without a code appears as 000 in the message, although Codigo() itself stays empty.
    EXPECT_EQ(MensagemDe([&] { banco.Nome(); }), "O banco 000 não está disponível");
    banco.setCodigo("999");
    EXPECT_EQ(MensagemDe([&] { banco.Nome(); }), "O banco 999 não está disponível");
    banco.setCodigo("212");
    // The leading blank belongs to the registered name, and the comparison is exact.
    EXPECT_EQ(banco.Nome(), " Banco Original S/A");
}

TEST(TblTitulo, ValoresIniciais) {
    TblTitulo t;
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    // Zero stands for "no date"; the report leaves out the line of a date that is still zero.
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.ValorDocumento, Currency());
    EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty());
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaFisica);
    EXPECT_TRUE(t.Cedente().ContaBancaria().Banco().Codigo().isEmpty());
}

// Pins positions near the end of the enumerations, so a value inserted earlier in one of them
// shows up here. The shipment and return occurrences share one enumeration: 13 is a shipment value
// and 14 a return value.
TEST(TblTitulo, ValoresOrdinaisDasEnumeracoes) {
    EXPECT_EQ(tiOutro, 2);
    EXPECT_EQ(ebBancoNaoReemite, 3);
    EXPECT_EQ(laOutro, 2);
    EXPECT_EQ(tmOutro, 4);
    EXPECT_EQ(edDuplicataMercantil, 9);
    EXPECT_EQ(edWarrant, 30);
    EXPECT_EQ(toRemessaOutrasOcorrencias, 13);
    EXPECT_EQ(toRetornoRegistroConfirmado, 14);
    EXPECT_EQ(toRetornoOutrasOcorrencias, 70);
}

// Texts longer than the field are cut without an error: two characters are kept for the state and
// eight for the postal code.
TEST(TblTitulo, TextosCurtosDoEndereco) {
    TblEndereco e;
    e.Estado = "SCX";
    e.CEP = "892000001";
    EXPECT_EQ(e.Estado.text(), "SC");
    EXPECT_EQ(e.CEP.text(), "89200000");
}

// A title with every field set, the fields Assign leaves out included.
std::unique_ptr<TblTitulo> tituloCompleto() {
    auto t = TituloPadrao("237");
    TblContaBancaria& conta = t->Cedente().ContaBancaria();
    conta.BancoCorrespondente = "422";
    conta.CodigoAgenciaCorrespondente = "77";
    conta.CIP = "130";
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;
    conta.BoletoResponsabilidade = "S";
    t->Cedente().IdentificacaoEmpresa = "ID";
    t->Cedente().LinhaDigitavelRecibPagador = "1";
    t->Cedente().Cedente7posicoes = true;
    t->Cedente().Endereco().Rua = "Rua A";
    t->Sacado().Nome = "Pagador";
    t->SacadoAvalista().Nome = "Avalista";
    t->ChaveASBACE = "chave";
    t->Instrucoes = {"linha 1", "linha 2"};
    t->ValorOutrosCreditos = 5;
    t->DataBaixa = 45000;
    // 9 differs from the default 4, as the 1 below differs from 0, so the test can tell a copied
    // value from a fresh default.
    t->TipoIdentificadorBoleto = 9;
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->OcorrenciaOriginal = "06";
    return t;
}

TEST(TblTituloList, AddGuardaUmaCopiaSemOsCamposNaoCopiados) {
    auto original = tituloCompleto();
    TblTituloList lista;
    EXPECT_EQ(lista.Add(*original), 0);
    // Changed after Add, so the old number found in the list proves that the two titles are
    // separate objects.
    original->NossoNumero = "mudou";
    const TblTitulo& copia = lista.Items(0);
    EXPECT_EQ(copia.NossoNumero, "12345678");
    EXPECT_EQ(copia.Cedente().ContaBancaria().Banco().Codigo(), "237");
    EXPECT_EQ(copia.Cedente().ContaBancaria().CodigoAgencia, "0123");
    EXPECT_EQ(copia.Cedente().CodigoConvenio, "1234567");
    EXPECT_TRUE(copia.Cedente().Cedente7posicoes);
    EXPECT_EQ(copia.Cedente().LinhaDigitavelRecibPagador, "1");
    EXPECT_EQ(copia.Cedente().Endereco().Rua, "Rua A");
    EXPECT_EQ(copia.Sacado().Nome, "Pagador");
    EXPECT_EQ(copia.SacadoAvalista().Nome, "Avalista");
    EXPECT_EQ(copia.Instrucoes, QStringList({"linha 1", "linha 2"}));
    EXPECT_EQ(copia.ValorOutrosCreditos, Currency(5));
    EXPECT_EQ(copia.DataBaixa, 45000);
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 9);
    EXPECT_EQ(copia.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(copia.OcorrenciaOriginal, "06");
    // Left out by Assign.
    EXPECT_TRUE(copia.ChaveASBACE.isEmpty());
    EXPECT_TRUE(copia.DataJuliana.isEmpty());
    EXPECT_TRUE(copia.Cedente().ContaBancaria().BancoCorrespondente.isEmpty());
    EXPECT_TRUE(copia.Cedente().ContaBancaria().CodigoAgenciaCorrespondente.isEmpty());
    EXPECT_TRUE(copia.Cedente().ContaBancaria().CIP.isEmpty());
    EXPECT_TRUE(copia.Cedente().ContaBancaria().BoletoResponsabilidade.isEmpty());
    // The source held 1 in both flags; the copy falls back to 0. Code that needs them has to set
    // them on the stored title after Add.
    EXPECT_EQ(copia.Cedente().ContaBancaria().ImprimirDigitoBoleto, 0);
    EXPECT_EQ(copia.Cedente().ContaBancaria().NossoNumeroRegraPadrao, 0);
    EXPECT_TRUE(copia.Cedente().IdentificacaoEmpresa.isEmpty());
    EXPECT_TRUE(copia.Cedente().CodigoEmpresaBanco.isEmpty());
}

// Adds nothing to its base; it exists to tell an exact type match from a match that accepts
// subclasses.
class TituloDerivado : public TblTitulo {};

// The raw pointers p and d are kept because Insert takes the unique_ptr, and the list is then
// searched by address.
TEST(TblTituloList, InsertRemoveIndexOfEFindInstanceOf) {
    TblTituloList lista;
    auto proprio = std::make_unique<TblTitulo>();
    TblTitulo* p = proprio.get();
    lista.Insert(0, std::move(proprio));
    auto derivado = std::make_unique<TituloDerivado>();
    TblTitulo* d = derivado.get();
    lista.Insert(1, std::move(derivado));
    EXPECT_EQ(&lista.Items(0), p);
    EXPECT_EQ(lista.IndexOf(d), 1);
    // With true the type must match exactly, with false a subclass counts too. The second argument
    // is the index where the search starts: from 1 just the derived title remains, so the exact
    // search gives -1. A start equal to Count() also gives -1 and does not throw.
    EXPECT_EQ(lista.FindInstanceOf<TblTitulo>(true), 0);
    EXPECT_EQ(lista.FindInstanceOf<TblTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TblTitulo>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 1);
    EXPECT_EQ(lista.FindInstanceOf<TblTitulo>(false, lista.Count()), -1);
    // Remove returns the index the title had, or -1 for one that is not in the list.
    EXPECT_EQ(lista.Remove(p), 0);
    EXPECT_EQ(lista.Count(), 1);
    TblTitulo alheio;
    EXPECT_EQ(lista.Remove(&alheio), -1);
    EXPECT_EQ(lista.IndexOf(&alheio), -1);
}

TEST(TblTituloList, IndiceForaDaListaLevantaErroDeLista) {
    TblTituloList lista;
    EXPECT_THROW(lista.Items(0), EListError);
    lista.Add(TblTitulo());
    EXPECT_THROW(lista.Items(-1), EListError);
    EXPECT_THROW(lista.Items(1), EListError);
    // With one title in the list, inserting at 3 is refused, while inserting at Count() appends. A
    // null title is refused even at the valid index 0.
    EXPECT_THROW(lista.Insert(3, std::make_unique<TblTitulo>()), EListError);
    EXPECT_THROW(lista.setItems(0, nullptr), EListError);
}

// A QObject parent deletes its children, so a title that kept its parent would have two owners.
// Insert must therefore clear the parent, and dono is left without children.
TEST(TblTituloList, TituloComDonoPassaALista) {
    QObject dono;
    auto titulo = std::make_unique<TblTitulo>(&dono);
    TblTituloList lista;
    lista.Insert(0, std::move(titulo));
    EXPECT_EQ(lista.Items(0).parent(), nullptr);
    lista.setItems(0, std::make_unique<TblTitulo>());
    EXPECT_TRUE(dono.children().isEmpty());
}

TEST(TblCobranca, ValoresIniciais) {
    TblCobranca cobranca;
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.Titulos().Count(), 0);
    EXPECT_EQ(cobranca.NumeroArquivo, 0);
    EXPECT_EQ(cobranca.DataArquivo, 0);
}

// The result is a plain sum: 1,5 + 2 + 0,25 = 3,75. One unreadable text makes the whole call
// throw.
TEST(TblTitulo, ModuloHsbcSomaTextosDecimais) {
    TblTitulo t;
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_THROW(t.ModuloHsbc("1,5", "x", "0"), platform::EConvertError);
}

// Half a cent rounds away from zero, on both sides of it. 1234.56 has no exact binary form, so the
// amount must be rounded, not truncated.
TEST(Currency, CentavosArredondados) {
    EXPECT_EQ(Currency(1234.56).cents(), 123456);
    EXPECT_EQ(Currency(0.005).cents(), 1);
    EXPECT_EQ(Currency(-0.005).cents(), -1);
    EXPECT_EQ(Currency(0.0049).cents(), 0);
}

} // namespace
} // namespace plant::boletos
