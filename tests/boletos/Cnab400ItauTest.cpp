#include "BoletosTeste.h"

#include <cstring>
#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::CabecalhoRetorno400;
using teste::CobrancaTest;
using teste::Col;
using teste::MensagemDe;
using teste::Registro;
using teste::Retorno400;

// The shared writer and reader of banks 341 and 653, run for both.
class Cnab400ItauTest : public CobrancaTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CobrancaTest::SetUp();
        codigoBanco = GetParam();
        cobranca.LayoutArquivo = laCNAB240; // ignored: always CNAB400
        cobranca.DataArquivo = platform::EncodeDate(2024, 3, 1);
    }

    QString codigo() const { return GetParam(); }

    std::unique_ptr<TblBancoClasse> banco() const {
        return InstanciarBanco(codigo(), OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
    }

    QString nomeBanco() const { return banco()->GetNomeBanco(); }
};

TEST_P(Cnab400ItauTest, Registros) {
    TblTitulo& t = adicionar("123");
    t.EspecieDocumento = edNotaDebito;
    t.ValorMoraJuros = 0.1;
    t.ValorIOF = 0.2;
    adicionar("456");
    const QStringList linhas = gerar();
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 400);
    const QString h = linhas[0];
    EXPECT_EQ(Col(h, 1, 46), "01REMESSA01COBRANCA       0123"
                             "00"
                             "56789"
                             "0"
                             "        ");
    EXPECT_EQ(Col(h, 77, 79), codigo());
    EXPECT_EQ(Col(h, 80, 94), codigo() == "341" ? "BANCO ITAU S.A." : "BANCO INDUSVAL ");
    EXPECT_EQ(Col(h, 95, 100), "010324");
    EXPECT_EQ(Col(h, 101, 400), QString(294, u' ') + "000001");

    const QString d = linhas[1];
    EXPECT_EQ(Col(d, 1, 37), "1"
                             "02"
                             "12345678000195"
                             "0123"
                             "00"
                             "56789"
                             "0"
                             "        ");
    EXPECT_EQ(Col(d, 63, 86), "00000123" + QString(13, u'0') + "018");
    EXPECT_EQ(Col(d, 108, 126), "I"
                                "01"
                                "DOC-1     "
                                "150324");
    EXPECT_EQ(Col(d, 127, 150), "0000000123456" + codigo() +
                                    "00000"
                                    "13"
                                    "N");
    EXPECT_EQ(Col(d, 151, 218), "010224"
                                "    "
                                "0000000000010"
                                "000000"
                                "0000000000000"
                                "0000000000020" +
                                    QString(13, u'0'));
    EXPECT_EQ(Col(d, 219, 274), "01"
                                "00012345678909"
                                "JOSE ARAUJO" +
                                    QString(19, u' ') + QString(10, u' '));
    EXPECT_EQ(Col(d, 327, 351), "89200000"
                                "JOINVILLE      "
                                "SC");
    EXPECT_EQ(Col(d, 352, 400), QString(43, u' ') + "000002");
    EXPECT_EQ(Col(linhas[2], 395, 400), "000003");
    EXPECT_EQ(linhas[3], "9" + QString(393, u' ') + "000004");
}

TEST_P(Cnab400ItauTest, DataDeDescontoEMovimentos) {
    TblTitulo& t = adicionar("1");
    t.DataDesconto = platform::EncodeDate(2024, 3, 10);
    EXPECT_EQ(Col(gerar()[1], 174, 179), "100324");
    t.DataDesconto = 0;
    EXPECT_EQ(Col(gerar()[1], 174, 179), "000000");

    const std::pair<TTipoOcorrencia, const char*> aceitos[] = {{toRemessaBaixar, "02"},
                                                               {toRemessaConcederAbatimento, "04"},
                                                               {toRemessaCancelarAbatimento, "05"},
                                                               {toRemessaAlterarVencimento, "06"},
                                                               {toRemessaAlterarNumeroControle, "08"},
                                                               {toRemessaProtestar, "09"},
                                                               {toRemessaCancelarInstrucaoProtesto, "18"},
                                                               {toRemessaDispensarJuros, "47"}};
    for (const auto& [ocorrencia, codigoMovimento] : aceitos) {
        t.TipoOcorrencia = ocorrencia;
        EXPECT_EQ(Col(gerar()[1], 109, 110), codigoMovimento) << ocorrencia;
    }
    QStringList linhas;
    for (const TTipoOcorrencia recusada :
         {toRemessaConcederDesconto, toRemessaDebitarEmConta, toRetornoBaixado}) {
        t.TipoOcorrencia = recusada;
        EXPECT_EQ(MensagemDe([&] { banco()->GerarRemessa(cobranca, linhas); }),
                  "Ocorrência inválida em remessa - Nosso número: 1 / Seu número: NF1234");
    }
}

TEST_P(Cnab400ItauTest, EspecieDoDocumento) {
    TblTitulo& t = adicionar("1");
    const std::pair<TEspecieDocumento, const char*> casos[] = {{edDuplicataMercantialIndicacao, "01"},
                                                               {edNotaPromissoriaRural, "02"},
                                                               {edNotaSeguro, "03"},
                                                               {edMensalidadeEscolar, "04"},
                                                               {edRecibo, "05"},
                                                               {edContrato, "06"},
                                                               {edCosseguros, "07"},
                                                               {edDuplicataServicoIndicacao, "08"},
                                                               {edLetraCambio, "09"},
                                                               {edCheque, "99"}};
    for (const auto& [especie, codigoEspecie] : casos) {
        t.EspecieDocumento = especie;
        EXPECT_EQ(Col(gerar()[1], 148, 149), codigoEspecie) << especie;
    }
}

TEST_P(Cnab400ItauTest, TituloDeOutroBanco) {
    adicionar("1");
    adicionar("2", "104");
    QStringList linhas;
    EXPECT_EQ(MensagemDe([&] { banco()->GerarRemessa(cobranca, linhas); }),
              QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo(), nomeBanco()));
}

// A CNAB400 return of the bank with the given details.
QStringList retorno(const QString& banco, const QStringList& detalhes) {
    return Retorno400(CabecalhoRetorno400(banco, {{95, "150324"}, {109, "  321"}}), detalhes);
}

QString detalheRetorno(const QString& nossoNumero, const QString& ocorrencia, const QString& especie) {
    return Registro(400, u'0',
                    {{1, "1"},
                     {2, "02"},
                     {24, "567890"},
                     {38, QStringLiteral("NF1234").leftJustified(25)},
                     {63, nossoNumero.rightJustified(8, u'0')},
                     {83, "109"},
                     {109, ocorrencia},
                     {153, "0000000012345"},
                     {174, especie},
                     {280, "        12345"},
                     {296, "010199"},
                     {325, QStringLiteral("JOSE ARAUJO").leftJustified(30)}});
}

TEST_P(Cnab400ItauTest, RetornoLido) {
    const QStringList linhas =
        retorno(codigo(), {detalheRetorno("00000001", "06", "13"), Registro(400, u' ', {{1, "2"}}),
                           detalheRetorno("00000002", "53", "  ")});
    const auto b = InstanciarBanco(codigo(), OperacaoBanco::LerRetorno, despacho::LerRetorno);
    ASSERT_TRUE(b->LerRetorno(cobranca, linhas));
    EXPECT_EQ(cobranca.NumeroArquivo, 321);
    EXPECT_EQ(cobranca.DataArquivo, platform::EncodeDate(2024, 3, 15));
    ASSERT_EQ(cobranca.Titulos().Count(), 2);
    const TblTitulo& t = cobranca.Titulos().Items(0);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), codigo());
    EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO SAO JORGE LTDA");
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "56789");
    EXPECT_EQ(t.Cedente().CodigoCedente, "56789");
    EXPECT_EQ(t.Cedente().DigitoCodigoCedente, "0");
    EXPECT_EQ(t.SeuNumero, QStringLiteral("NF1234").leftJustified(25));
    EXPECT_EQ(t.NossoNumero, "00000001");
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.EspecieDocumento, edNotaDebito);
    EXPECT_EQ(t.ValorDocumento, Currency(123.45));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency(123.45));
    EXPECT_EQ(t.DataCredito, platform::EncodeDate(1999, 1, 1));
    EXPECT_EQ(t.Sacado().TipoInscricao, tiOutro);
    EXPECT_EQ(t.Sacado().Nome, QStringLiteral("JOSE ARAUJO").leftJustified(30));
    const TblTitulo& u = cobranca.Titulos().Items(1);
    EXPECT_EQ(u.TipoOcorrencia, toRetornoDebitoTarifas);
    EXPECT_EQ(u.EspecieDocumento, edOutros);
}

TEST_P(Cnab400ItauTest, OcorrenciasDoRetorno) {
    const std::pair<const char*, TTipoOcorrencia> casos[] = {{"02", toRetornoRegistroConfirmado},
                                                             {"03", toRetornoRegistroRecusado},
                                                             {"08", toRetornoLiquidado},
                                                             {"09", toRetornoBaixado},
                                                             {"11", toRetornoTituloEmSer},
                                                             {"17", toRetornoComandoRecusado},
                                                             {"32", toRetornoProtestado},
                                                             {"45", toRetornoDespesasProtesto},
                                                             {"46", toRetornoDespesasSustacaoProtesto},
                                                             {"48", toRetornoDebitoTarifas},
                                                             {"31", toRetornoOutrasOcorrencias},
                                                             {"57", toRetornoOutrasOcorrencias}};
    const auto b = InstanciarBanco(codigo(), OperacaoBanco::LerRetorno, despacho::LerRetorno);
    for (const auto& [texto, ocorrencia] : casos) {
        b->LerRetorno(cobranca, retorno(codigo(), {detalheRetorno("1", texto, "01")}));
        EXPECT_EQ(cobranca.Titulos().Items(0).TipoOcorrencia, ocorrencia) << texto;
    }
}

TEST_P(Cnab400ItauTest, RetornoRecusado) {
    const auto b = InstanciarBanco(codigo(), OperacaoBanco::LerRetorno, despacho::LerRetorno);
    cobranca.NomeArquivo = "/tmp/ret.txt";
    EXPECT_EQ(MensagemDe([&] { b->LerRetorno(cobranca, {}); }),
              "O retorno está vazio. Não há dados para processar");
    QStringList linhas = retorno(codigo(), {});
    linhas[0].replace(2, 7, "REMESSA");
    EXPECT_EQ(MensagemDe([&] { b->LerRetorno(cobranca, linhas); }),
              "/tmp/ret.txt não é um arquivo de retorno de cobrança");
    const QString outro = codigo() == "341" ? "653" : "341";
    EXPECT_EQ(
        MensagemDe([&] { b->LerRetorno(cobranca, retorno(outro, {})); }),
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo(), nomeBanco()));
}

TEST_P(Cnab400ItauTest, RetornoCortadoOuComCampoRuimEhRecusado) {
    const QStringList completo = retorno(codigo(), {detalheRetorno("00000001", "06", "13")});
    EXPECT_EQ(erroAoLer(completo.mid(0, 2)), "A linha 2 do arquivo retorno deveria ser o trailer do arquivo "
                                             "(registro tipo 9 na coluna 1): o arquivo está incompleto");
    EXPECT_EQ(erroAoLer(QStringList(completo[0]) << completo[1] + completo[1] << completo[2]),
              "A linha 2 do arquivo retorno tem 800 caracteres: os registros deste arquivo têm 400");
    struct Caso {
        int de;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {153, "00000001E+300",
         "Campo inválido na linha 2, colunas 153 a 165, do arquivo retorno: '00000001E+300' não é um valor "
         "em "
         "centavos (só algarismos)"},
        {267, "-000000000150",
         "Campo inválido na linha 2, colunas 267 a 279, do arquivo retorno: '-000000000150' não é um valor "
         "em "
         "centavos (só algarismos)"},
        {174, "1 ",
         "Campo inválido na linha 2, colunas 174 a 175, do arquivo retorno: '1 ' não é um número (só "
         "algarismos)"},
        {296, "290223",
         "Campo inválido na linha 2, colunas 296 a 301, do arquivo retorno: '290223' não é uma data"},
    };
    for (const Caso& c : casos) {
        QStringList linhas = completo;
        linhas[1].replace(c.de - 1, static_cast<qsizetype>(std::strlen(c.texto)), QString::fromUtf8(c.texto));
        EXPECT_EQ(erroAoLer(linhas), QString::fromUtf8(c.mensagem)) << c.texto;
    }
}

TEST_P(Cnab400ItauTest, RetornoIrregularMasLegivel) {
    const QStringList completo = retorno(codigo(), {});
    QList<QStringList> detalhes;
    for (const char* numero : {"00000001", "00000002", "00000003", "00000004"})
        detalhes << QStringList{detalheRetorno(numero, "06", "13")};
    lerIrregulares(teste::RetornosIrregulares(completo.mid(0, 1), detalhes, completo.mid(1),
                                              QStringLiteral("2 ABC"), 400));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Cnab400ItauTest, ::testing::Values("341", "653"));

} // namespace
} // namespace plant::boletos
