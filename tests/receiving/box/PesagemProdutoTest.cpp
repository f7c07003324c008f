// A product weighing's box codes: the parts of a composition, hook-rack pieces, the plant's own
// code and the weight bands of a category; and the truck-scale weighing of a receiving.
#include "receiving/box/PesagemProduto.h"

#include "framework/U_MensagemPadrao.h"
#include "plant/PlantStandIns.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "receiving/detail/PesagemBalancao.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"

#include <QDate>
#include <QLabel>
#include <gtest/gtest.h>

using namespace plant;

namespace {

class PesagemProdutoTest : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;
    static constexpr double kHoje = 46008; // 2025-12-17
    platform::ScopedService<platform::Clock> clock{std::make_unique<platform::FixedClock>(kHoje + 0.5)};

    void SetUp() override {
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        RegisterPlantStandIns();
        plant.database();
        // Product 100 is made of 101 (60 %) and 102 (40 %); 200 has a sale composition.
        plant.exec(
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ROMANEIO_COMPOSICAO) VALUES "
            "(100, 1000, 0), (101, 1010, 0), (102, 1020, 0), (200, 2000, 0), (201, 2010, 0), (300, 3000, 1)");
        plant.exec(
            "INSERT INTO VORKA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPOSICAO, TIPO, "
            "PERCENTUAL_PESO) VALUES (100, 101, 'C', 60), (100, 102, 'C', 40), (200, 201, 'V', 100), "
            "(300, 101, 'V', 100)");
    }
    // Category 15 by weight: product 102 up to 10 kg, 101 up to 20 kg.
    void categoriaComFaixas() {
        plant.exec("INSERT INTO VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO (ID_CATEGORIA_RECEPCAO_PRODUTO, "
                   "CODIGO_CATEGORIA, CLASSIFICAR_POR_FAIXA_PESO) VALUES (1, 15, 1)");
        plant.exec("INSERT INTO VORKA_VEN.CATEGORIA_RECEPCAO_FAIXA_PESO (ID_CATEGORIA_RECEPCAO_FAIXA_PESO, "
                   "ID_CATEGORIA_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, PESO_ATE) VALUES (1, 1, 101, 20), "
                   "(2, 1, 102, 10)");
    }
};

// Product 100 weighed at 25 kg on a transfer: parts of 15 and 10 kg, each carrying the
// composite product; on other types the product is weighed whole.
TEST_F(PesagemProdutoTest, CompositionParts) {
    struct Case {
        double produto;
        const char* tipo;
        std::vector<std::pair<double, double>> esperado; // product, weight of 25 kg's part
        double composto;
    };
    const Case cases[] = {
        {100, "E", {{101, 15}, {102, 10}}, 100},
        {100, "C", {{100, 25}}, 0},
        {200, "C", {{201, 25}}, 200},
        {300, "E", {{300, 25}}, 0}, // a packing-list composition is not a sale composition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.produto)) + c.tipo);
        const auto partes = PartesPesagem(c.produto, c.tipo);
        ASSERT_EQ(partes.size(), c.esperado.size());
        for (size_t i = 0; i < partes.size(); ++i) {
            EXPECT_EQ(partes[i].sequencialProduto, c.esperado[i].first);
            EXPECT_EQ(partes[i].produtoComposto, c.composto);
            EXPECT_NEAR(CalculaPesoParte(25, partes[i], false, 1, false, false).peso, c.esperado[i].second,
                        1e-9);
        }
    }
}

// A rack of 4 pieces weighing 10,5 kg: 2,6 kg pieces under rounding rule 1, 2,625 under 0;
// bone-in products are rounded without a rack only under rule 1.
TEST_F(PesagemProdutoTest, PieceWeights) {
    const PartePesagem produto{100, 0, 0};
    struct Case {
        const char* name;
        double peso;
        bool gancheira;
        int pecas;
        bool arredonda, osso;
        double esperado;
    };
    const Case cases[] = {
        {"rack, rule 1", 10.5, true, 4, true, false, 2.6},
        {"rack, rule 0", 10.5, true, 4, false, false, 2.625},
        {"rack of three, rule 0", 10, true, 3, false, false, 3.333},
        {"bone-in, rule 1", 12.34, false, 1, true, true, 12.3},
        {"bone-in, rule 0", 12.34, false, 1, false, true, 12.34},
        {"plain", 12.345, false, 1, true, false, 12.345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PesoParte peso = CalculaPesoParte(c.peso, produto, c.gancheira, c.pecas, c.arredonda, c.osso);
        EXPECT_NEAR(peso.peso, c.esperado, 1e-9);
        EXPECT_NEAR(peso.pesoItem, c.peso, 1e-9);
    }
}

// Box 12345, a 13-digit EAN, 12,34 kg, received on 5 March 2024: 38 characters; 41 with the
// company prefix.
TEST_F(PesagemProdutoTest, OwnBoxCode) {
    const double data = platform::FromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Box number, EAN, grams, "3", YYMMDD, "01", "A".
    const QString resto = QStringLiteral("7891234567895") + "0012340" + "3" + "240305" + "01" + "A";
    struct Case {
        double numero;
        bool prefixo;
        QString esperado;
    };
    for (const Case& c :
         {Case{12345, false, "00012345" + resto}, Case{12345007, true, "00012345007" + resto}}) {
        SCOPED_TRACE(c.prefixo);
        const QString codigo = CodigoCaixaPesagem(c.numero, c.prefixo, "7891234567895", 12.34, data);
        EXPECT_EQ(codigo, c.esperado);
        EXPECT_EQ(codigo.size(), c.prefixo ? 41 : 38);
    }
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN, CODIGO_EMPRESA) VALUES "
               "(100, ' 78912345 ', 1), (100, '1111111111111', 2)");
    EXPECT_EQ(CodigoEanProduto(100, 1), "0000078912345");
    EXPECT_EQ(CodigoEanProduto(100, 3), "");
}

// The band of a weight-band category: the first upper limit at or above the weight; above
// every band, none.
TEST_F(PesagemProdutoTest, WeightBands) {
    categoriaComFaixas();
    struct Case {
        double peso;
        QVariant produto;
    };
    for (const Case& c :
         {Case{5, 1020}, Case{10, 1020}, Case{10.001, 1010}, Case{20, 1010}, Case{20.5, QVariant()}}) {
        SCOPED_TRACE(c.peso);
        const QVariant produto = ProdutoFaixaPeso(15, c.peso);
        EXPECT_EQ(produto.isNull() ? -1 : produto.toInt(), c.produto.isNull() ? -1 : c.produto.toInt());
    }
}

// The box codes a confirmed weighing hands over, one per part, each with the registration's
// values; every refusal stops before a code is handed over.
class MontaPesagemTest : public PesagemProdutoTest {
protected:
    testsupport::ScriptedModals modals;
    QStringList mensagens; // large-font messages: text and size
    std::vector<CaixaPesada> entregues;

    void SetUp() override {
        PesagemProdutoTest::SetUp();
        plant.exec("UPDATE VORKA_VEN.PRODUTO SET CODIGO_MATERIAL = SEQUENCIAL_PRODUTO * 10");
        plant.exec("INSERT INTO VORKA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
                   "(1000, 3, 1), (2000, 3, 0)");
        plant.exec(
            "INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN, CODIGO_EMPRESA) VALUES "
            "(100, '7890000001000', 1), (101, '7890000001017', 1), (102, '7890000001024', 1)");
        modals.acceptUnscriptedMessages();
    }
    PesagemInformada pesagem(double produto, double peso) {
        PesagemInformada p;
        p.sequencialProduto = produto;
        p.textoProduto = QString::number(produto * 10);
        p.peso = peso;
        p.tipoRecepcao = "E";
        p.dataRecepcao = platform::FromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        p.codigoAlmoxarifado = 3;
        p.textoAlmoxarifado = "3";
        p.codigoEmpresa = 1;
        return p;
    }
    bool monta(const PesagemInformada& p, int formularios = 0) {
        for (int i = 0; i < formularios; ++i)
            modals.onForm([this](platform::Form& form) {
                if (auto* m = dynamic_cast<TF_MensagemPadrao*>(&form))
                    mensagens << m->lblMsg->text() + QStringLiteral(" @") +
                                     QString::number(m->lblMsg->font().pointSize());
                return 1;
            });
        return MontaPesagemProduto(p, [this](const CaixaPesada& caixa) {
            entregues.push_back(caixa);
            return true;
        });
    }
};

// Product 100 of 60 % and 40 % parts on a transfer weighed at 25 kg: two codes of 15 and 10 kg
// with new box numbers, each part carrying the composite product.
TEST_F(MontaPesagemTest, CompositionGivesOneCodePerPart) {
    ASSERT_TRUE(monta(pesagem(100, 25)));
    ASSERT_EQ(entregues.size(), 2u);
    EXPECT_EQ(entregues[0].codigo, "00000001"
                                   "7890000001017"
                                   "0015000"
                                   "3"
                                   "240305"
                                   "01"
                                   "A");
    EXPECT_EQ(entregues[1].codigo, "00000002"
                                   "7890000001024"
                                   "0010000"
                                   "3"
                                   "240305"
                                   "01"
                                   "A");
    for (const CaixaPesada& caixa : entregues) {
        EXPECT_EQ(caixa.vSequencial_produto_composto, 100);
        EXPECT_FALSE(caixa.informouCaixa);
    }
    EXPECT_DOUBLE_EQ(entregues[0].peso_item, 15);
    EXPECT_DOUBLE_EQ(entregues[1].peso_item, 10);
}

// A hook rack of 4 pieces at 10,5 kg: the code carries the rounded piece weight, the rack total
// stays the part's weight; a typed box number is used with the company prefix width.
TEST_F(MontaPesagemTest, HookRackAndTypedBoxNumber) {
    PesagemInformada p = pesagem(100, 10.5);
    p.tipoRecepcao = "C";
    p.gancheira = true;
    p.pecasGancheira = 4;
    p.arredonda = true;
    p.numeroCaixa = " 12345007 ";
    p.prefixoEmpresaEtiqueta = "007";
    ASSERT_TRUE(monta(p));
    ASSERT_EQ(entregues.size(), 1u);
    EXPECT_EQ(entregues[0].codigo, "00012345007"
                                   "7890000001000"
                                   "0002600"
                                   "3"
                                   "240305"
                                   "01"
                                   "A");
    EXPECT_DOUBLE_EQ(entregues[0].peso_item, 10.5);
    EXPECT_TRUE(entregues[0].informouCaixa);
    EXPECT_EQ(entregues[0].vSequencial_produto_composto, 0);
}

// A weight-band category takes the band of the net weight shown and weighs the same reading's
// gross weight again against the band product's tare; above every band, the message and no
// product.
TEST_F(MontaPesagemTest, WeightBandReweighsTheSameReading) {
    categoriaComFaixas();
    plant.exec("UPDATE VORKA_VEN.PRODUTO SET TARA_PRODUCAO = 0.5 WHERE SEQUENCIAL_PRODUTO = 102");
    // Shown 9,0 net of the previous product's 0,9 tare; the reading's gross was 9,9.
    const FaixaPesagem faixa = EscolheFaixaPeso(15, 9.0, "9,000", 9.9, 1, 1);
    EXPECT_EQ(faixa.codigoProduto.toInt(), 1020);
    EXPECT_NEAR(faixa.tara.tara, 0.5, 1e-9);
    EXPECT_NEAR(faixa.pesoLiquido, 9.4, 1e-9);

    modals.onForm([this](platform::Form& form) {
        if (auto* m = dynamic_cast<TF_MensagemPadrao*>(&form))
            mensagens << m->lblMsg->text() + QStringLiteral(" @") +
                             QString::number(m->lblMsg->font().pointSize());
        return 1;
    });
    EXPECT_TRUE(EscolheFaixaPeso(15, 25, "25,000", 25.5, 1, 1).codigoProduto.isNull());
    EXPECT_EQ(mensagens,
              QStringList{"Atenção! Faixa de Peso não localizada na Categoria de Recepção de Produtos "
                          "15para o peso 25,000 @22"});
}

TEST_F(MontaPesagemTest, RefusalsHandOverNothing) {
    struct Case {
        const char* name;
        std::function<void(PesagemInformada&)> prepara;
        int formularios;
        QString mensagem; // large-font message, or the error box when it has no size
    };
    const Case cases[] = {
        {"validity before slaughter",
         [](PesagemInformada& p) {
             p.dataValidade = kHoje - 1;
             p.dataAbate = kHoje;
         },
         0, "Operação Não Permitida! A Data Validade deve ser maior ou igual a Data Abate."},
        {"validity before the server's day when no slaughter date",
         [](PesagemInformada& p) { p.dataValidade = kHoje - 1; }, 0,
         "Operação Não Permitida! A Data Validade deve ser maior ou igual a Data Abate."},
        {"inactive store",
         [](PesagemInformada& p) {
             p.sequencialProduto = 200;
             p.textoProduto = "2000";
         },
         1,
         "O almoxarifado 3 não está ativo para o Produto 2000! Verifique os dados no cadastro de Produto ! "
         "@14"},
        {"no EAN", [](PesagemInformada& p) { p.codigoEmpresa = 2; }, 1,
         "Código EAN do produto 1010 não cadastrado para a empresa 2!\rAcesse o cadastro de Produtos e "
         "cadastre para "
         "continuar! @19"},
        {"no weight", [](PesagemInformada& p) { p.peso = 0; }, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PesagemInformada p = pesagem(100, 25);
        c.prepara(p);
        mensagens.clear();
        modals.messages.clear();
        EXPECT_FALSE(monta(p, c.formularios));
        EXPECT_TRUE(entregues.empty());
        QStringList vistas = mensagens;
        for (const auto& m : modals.messages)
            vistas << m.text;
        EXPECT_EQ(vistas, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << vistas.join("|").toStdString();
    }
    EXPECT_TRUE(modals.scriptDone());
}

// The product's tare: the database's gross tare per box, plus the reel and the hook rack of
// products carried on a reel (the product's own tares win over the company's when above 0).
TEST_F(PesagemProdutoTest, ProductTare) {
    plant.exec("INSERT INTO VORKA_VEN.EMBALAGEM (CODIGO_EMBALAGEM, PESO_EMBALAGEM) VALUES (5, 0.6)");
    plant.exec("INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, TARA_CARRETILHA, TARA_GANCHEIRA) VALUES "
               "(1, 2, 3)");
    plant.exec("UPDATE VORKA_VEN.PRODUTO SET CODIGO_EMBALAGEM = 5, TARA_PRODUCAO = 0.4");
    plant.exec(
        "UPDATE VORKA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO', UTILIZA_GANCHEIRA = 1, TARA_GANCHEIRA = "
        "3.5 WHERE SEQUENCIAL_PRODUTO = 101");
    struct Case {
        const char* codigo;
        int caixas;
        double tara, embalagem, caixa, unidade, carretilha, gancheira;
    };
    const Case cases[] = {
        {" 1000 ", 1, 1.0, 0.4, 0.6, 1.0, 0, 0},
        {"1010", 4, 9.5, 0.85, 0.6, 1.0, 2, 3.5},
        {"9999", 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        const TaraProduto t = BuscaTaraProduto(c.codigo, c.caixas, 1);
        EXPECT_NEAR(t.tara, c.tara, 1e-9);
        EXPECT_NEAR(t.p_tara_embalagem, c.embalagem, 1e-9);
        EXPECT_NEAR(t.p_tara_caixa, c.caixa, 1e-9);
        EXPECT_NEAR(t.p_tara_total_und, c.unidade, 1e-9);
        EXPECT_NEAR(t.p_pesoCarretilha, c.carretilha, 1e-9);
        EXPECT_NEAR(t.p_pesoGancheira, c.gancheira, 1e-9);
    }
    EXPECT_NEAR(BuscaTaraCarretilha(1).tara, 2, 1e-9);
}

// Truck-scale weighings: those of the last three days are found, an older one is not, a
// cancelled one is found as cancelled; the search offers neither.
TEST_F(PesagemProdutoTest, TruckScaleWeighingWindow) {
    plant.exec(
        "INSERT INTO VORKA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, DATA_CRIACAO, CANCELADO) VALUES "
        "(1, 1, 'ABC1D23', ?, 0), (2, 1, 'OLD0000', ?, 0), (3, 1, 'CAN0000', ?, 1), (4, 2, 'OTR0000', ?, 0)",
        {kHoje - 3 + 0.9, kHoje - 4 + 0.2, kHoje, kHoje});
    struct Case {
        int id;
        bool encontrada, cancelada;
        QString placa;
    };
    for (const Case& c : {Case{1, true, false, "ABC1D23"}, Case{2, false, false, ""},
                          Case{3, true, true, "CAN0000"}, Case{4, false, false, ""}}) {
        SCOPED_TRACE(c.id);
        const PesagemBalancao p = LocalizaPesagemBalancao(1, c.id, kHoje + 0.5);
        EXPECT_EQ(p.encontrada, c.encontrada);
        EXPECT_EQ(p.cancelada, c.cancelada);
        EXPECT_EQ(p.placa, c.placa);
    }
    platform::Query busca("Data_Base");
    busca.SQL().SetText(SqlPesquisaPesagemBalancao(1));
    busca.Open();
    QStringList ids;
    for (busca.First(); !busca.Eof(); busca.Next())
        ids << busca.FieldByName("Pesagem").AsString();
    EXPECT_EQ(ids, QStringList{"1"});
    EXPECT_EQ(busca.FieldByName("Placa").AsString(), "ABC1D23");
}

} // namespace
