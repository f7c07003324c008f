#include "BoletosTeste.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace plant::boletos {
namespace {

using teste::BoletosTest;
using teste::MensagemDe;

// A record of Tamanho characters on a background, with texts at their columns (1-based).
QString registro(int tamanho, QChar fundo, std::initializer_list<std::pair<int, QString>> campos) {
    QString linha(tamanho, fundo);
    for (const auto& [coluna, texto] : campos)
        linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

QString cabecalho240(const QString& banco = "104") {
    return registro(240, u' ',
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
    return registro(240, u' ', {{1, "1040001"}, {8, "1"}, {9, "T01"}, {184, "00000321"}, {192, "15032024"}});
}

QString segmentoT(const QString& nossoNumero, const QString& ocorrencia = "06") {
    return registro(240, u'0',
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
    return registro(240, u'0',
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
    linhas << registro(240, u' ', {{1, "10400015"}}) << registro(240, u' ', {{1, "10499999"}});
    return linhas;
}

class CaixaRetornoTest : public BoletosTest {
protected:
    bool ler(const QStringList& linhas) {
        const auto banco = InstanciarBanco("104", OperacaoBanco::LerRetorno, despacho::LerRetorno);
        return banco->LerRetorno(cobranca, linhas);
    }
    QString erroAoLer(const QStringList& linhas) {
        return MensagemDe([&] { ler(linhas); });
    }
    const TblTitulo& titulo(int i) const { return cobranca.Titulos().Items(i); }

    TblCobranca cobranca;
};

TEST_F(CaixaRetornoTest, Cnab240ParesTU) {
    ASSERT_TRUE(ler(retorno240({segmentoT("0000000001"), segmentoU("000000000000150"),
                                segmentoT("0000000002", "02"), segmentoU("000000000000300")})));
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.NumeroArquivo, 321);
    EXPECT_EQ(cobranca.DataArquivo, platform::EncodeDate(2024, 3, 15));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    const TblTitulo& t = titulo(0);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(t.Cedente().CodigoCedente, "0000000000112233");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "00123");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoAgencia, "4");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "000000456789");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta, "0");
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO SAO JORGE LTDA");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "0000000001");
    EXPECT_EQ(t.SeuNumero, "NF1234     ");
    EXPECT_EQ(t.DataVencimento, platform::EncodeDate(2024, 3, 15));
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
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency());
    EXPECT_EQ(titulo(1).DataCredito, 0);
}

TEST_F(CaixaRetornoTest, Cnab240SegmentosDesconhecidosSaoPulados) {
    const QString segmentoY = registro(240, u'0', {{14, "Y"}});
    ASSERT_TRUE(ler(retorno240({segmentoY, segmentoU("000000000000999"), segmentoT("0000000001"), segmentoY,
                                segmentoU("000000000000150"), "", segmentoT("0000000002"),
                                segmentoU("000000000000300"), "lixo"})));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    EXPECT_EQ(titulo(0).NossoNumero, "0000000001");
    EXPECT_EQ(titulo(0).ValorMoraJuros, Currency()); // its U came after another segment
    EXPECT_EQ(titulo(1).ValorMoraJuros, Currency(3));
}

TEST_F(CaixaRetornoTest, Cnab240DataZeradaOuEmBrancoNaoEhData) {
    QString t = segmentoT("0000000001");
    t.replace(73, 8, "        ");
    ASSERT_TRUE(ler(retorno240({t, segmentoU("000000000000150", "00000000")})));
    EXPECT_EQ(titulo(0).DataVencimento, 0);
    EXPECT_EQ(titulo(0).DataCredito, 0);
}

TEST_F(CaixaRetornoTest, Cnab240DataInvalidaParaNaqueleDetalhe) {
    EXPECT_THROW(ler(retorno240({segmentoT("0000000001"), segmentoU("000000000000150"),
                                 segmentoT("0000000002"), segmentoU("000000000000150", "31022024")})),
                 platform::EConvertError);
    EXPECT_EQ(cobranca.Titulos().Count(), 1);
}

TEST_F(CaixaRetornoTest, Cnab240LinhaCurtaEhRecusadaComOsNumeros) {
    EXPECT_EQ(erroAoLer(retorno240({segmentoT("0000000001").left(150)})),
              "A linha 3 do arquivo retorno tem 150 caracteres: faltam as colunas 149 a 188");
    EXPECT_EQ(erroAoLer(retorno240({segmentoT("0000000001"), segmentoU("000000000000150").left(20)})),
              "A linha 4 do arquivo retorno tem 20 caracteres: faltam as colunas 18 a 32");
}

TEST_F(CaixaRetornoTest, Cnab240Recusas) {
    cobranca.NomeArquivo = "ret.txt";
    QStringList linhas = retorno240({});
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
    linhas[1].replace(8, 3, "R01");
    EXPECT_EQ(erroAoLer(linhas), "Este não é um lote de retorno de cobrança");
    EXPECT_EQ(erroAoLer({}), "O retorno está vazio. Não há dados para processar");
    EXPECT_EQ(erroAoLer({QString(399, u' ')}), "Tamanho de registro inválido: 399");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

TEST_F(CaixaRetornoTest, OcorrenciasCnab240) {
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
        ler(retorno240({segmentoT("1", codigo)}));
        EXPECT_EQ(titulo(0).TipoOcorrencia, ocorrencia) << codigo;
    }
}

QString cabecalho400(const QString& banco = "104") {
    return registro(400, u' ',
                    {{1, "02RETORNO01COBRANCA"},
                     {47, "FRIGORIFICO SAO JORGE LTDA"},
                     {77, banco},
                     {95, "150399"},
                     {390, "  777"}});
}

QString detalhe400(const QString& nossoNumero, const QString& ocorrencia, const QString& credito = "010170") {
    return registro(400, u'0',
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
    QStringList linhas = {cabecalho400()};
    linhas << detalhes << registro(400, u' ', {{1, "9"}});
    return linhas;
}

TEST_F(CaixaRetornoTest, Cnab400TresDetalhes) {
    ASSERT_TRUE(
        ler(retorno400({detalhe400("0000000001", "006"), detalhe400("0000000002", "021", "010199"),
                        registro(400, u' ', {{1, "5"}}), detalhe400("0000000003", "099", "311269")})));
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
    EXPECT_EQ(t.TipoOcorrencia, toRetornoDadosAlterados);
    EXPECT_EQ(t.MotivoRejeicaoComando, "006");
    EXPECT_EQ(t.Carteira, "18");
    EXPECT_EQ(t.ValorDocumento, Currency(123.45));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency(5));
    EXPECT_EQ(t.DataCredito, platform::EncodeDate(1970, 1, 1));
    EXPECT_EQ(t.Sacado().Nome, QStringLiteral("JOSE ARAUJO").leftJustified(30));
    EXPECT_EQ(titulo(1).TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(titulo(1).DataCredito, platform::EncodeDate(1999, 1, 1));
    EXPECT_EQ(titulo(2).TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(titulo(2).DataCredito, platform::EncodeDate(2069, 12, 31));
}

TEST_F(CaixaRetornoTest, Cnab400Recusas) {
    cobranca.NomeArquivo = "ret.txt";
    QStringList linhas = retorno400({});
    linhas[0].replace(0, 9, "01REMESSA");
    EXPECT_EQ(erroAoLer(linhas), "ret.txt não é um arquivo de retorno de cobrança com layout CNAB400");
    linhas = retorno400({});
    linhas[0].replace(76, 3, "001");
    EXPECT_EQ(erroAoLer(linhas), "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    EXPECT_EQ(erroAoLer(retorno400({detalhe400("1", "006").left(300)})),
              "A linha 2 do arquivo retorno tem 300 caracteres: faltam as colunas 325 a 354");
}

} // namespace
} // namespace plant::boletos
