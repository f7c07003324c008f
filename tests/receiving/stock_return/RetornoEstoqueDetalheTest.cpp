// The stock-return detail opened from the list offscreen on the plant database: what its show
// sets up from the station, the weighing-field layout, and the header lookups with the values
// they bind.
#include "core/RotinasBalanca.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"
#include "platform/data/Query.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "receiving/support/RecepcaoFixture.h"
#include "support/PseudoTerminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

using Retorno = TF_RecepcaoProdutoDetalheRetornoEstoque;
constexpr int kTipoRetorno = 1; // the list's index of type "N"

// The list's plant with the station "DOCA01" of company 1, two destinations (one in a chamber),
// a store of each company, two label languages, and outgoing documents of entity 100 (whose
// tax number is company 2's) and of entity 102 (a client of the plant).
struct RetornoFixture : RecepcaoFixture {
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> pasta{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    platform::ScopedService<platform::StationIdentity> estacao{
        std::make_unique<platform::FixedStation>(QString(), QStringLiteral("DOCA01"))};

    // The scale port a station without parameters falls back to ("COM1") is no device here.
    const bool tinhaPorta = qEnvironmentVariableIsSet("PLANT_COM1");
    const QByteArray portaAnterior = qgetenv("PLANT_COM1");
    RetornoFixture() {
        qputenv("PLANT_COM1", QFile::encodeName(temp.filePath(QStringLiteral("sem-balanca"))));
        const char* const linhas[] = {
            "UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 1",
            "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) "
            "VALUES (4, 'Filial 4', 2)",
            "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
            "DESCRICAO, ATIVO, ID_CAMARA) VALUES (1, 10, 'Resfriados', 1, NULL), (2, 20, 'Câmara 2', 1, 5), "
            "(3, 30, 'Inativo', 0, NULL)",
            "INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'Português'), (2, 'Inglês')",
            "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) "
            "VALUES (12, 102, 'Varejo Central', 1, '999')",
            "INSERT INTO VORKA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (50, 'Varejo', "
            "12)",
            "INSERT INTO VORKA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM) VALUES (7, 1, 880)",
            // sequence, company, number, series, species, coupon, situation, client, exit date
            "INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
            "NOTA_SAIDA, SERIE, ESPECIE, ID_CUPOM, SITUACAO, CODIGO_CLIENTE, DATA_SAIDA, VALOR_TOTAL) VALUES "
            "(1, 1, 2, 5001, '1', 'NFe', NULL, 'C', NULL, 46000, 10),"
            "(2, 2, 2, 5002, '1', 'NFe', NULL, 'I', NULL, 46000, 20),"
            "(3, 3, 1, 5003, '1', 'NFe', NULL, 'C', 50, 46000, 30),"
            "(4, 4, 1, 5004, '9', 'NF', 7, 'C', 50, 46000, 40),"
            "(5, 5, 1, 5005, '1', 'NF', NULL, 'C', 50, 46000, 50),"
            "(6, 6, 2, 5006, '2', 'NFe', NULL, 'C', NULL, 45990, 60),"
            "(7, 7, 2, 5006, '3', 'NFe', NULL, 'C', NULL, 46001, 70),"
            "(8, 8, 2, 5008, '1', 'NFe', NULL, 'R', NULL, 46000, 80)",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
    }
    ~RetornoFixture() {
        if (tinhaPorta)
            qputenv("PLANT_COM1", portaAnterior);
        else
            qunsetenv("PLANT_COM1");
    }
    // The station row with its printer port and chamber rule, and its scale items.
    void estacaoBalanca(const char* porta, int enderecar, int balancas) {
        db.exec(QStringLiteral(
                    "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, "
                    "CODIGO_EMPRESA, PORTA_IMPRESSORA_1, PERMITE_ENDERECAR_CAMARA) VALUES (1, 'DOCA01', "
                    "1, ?, ?)"),
                {porta ? QVariant(QString::fromLatin1(porta)) : QVariant(), enderecar});
        for (int i = 1; i <= balancas; ++i) {
            db.exec(QStringLiteral("INSERT INTO VORKA_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA, ROTINA) "
                                   "VALUES (?, ?, 'G')"),
                    {i, QStringLiteral("Balança %1").arg(i)});
            db.exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, "
                                   "ID_PARAMETRO_BALANCA, ID_BALANCA, PADRAO) VALUES (?, 1, ?, ?)"),
                    {i, i, i == 1 ? 1 : 0});
        }
    }
    // A returned box of product 900 on receiving Id.
    void caixa(int idItem, int id) {
        exec(QStringLiteral(
            "INSERT OR IGNORE INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
            "DESCRICAO, DESCRICAO_FATURAMENTO) VALUES (900, 9000, 'Picanha', 'Picanha Resfriada')"));
        db.exec(QStringLiteral(
                    "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                    "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, CODIGO_ALMOXARIFADO, "
                    "QUANTIDADE, PESO, ID_DESTINO_RECEPCAO_PRODUTO) VALUES (?, ?, 900, ?, 3, 1, 12.5, 1)"),
                {idItem, id, QStringLiteral("%1").arg(idItem, 8, 10, QLatin1Char('0'))});
    }
};

// Opens the form from the list: a new stock return, or the receiving Id (the list's password
// step is the list's own and is not repeated here). Check runs on the shown form; the header
// is then cancelled. Messages are answered with their default button and kept in Modals.
void abre(RetornoFixture& f, int id, testsupport::ScriptedModals& modals,
          const std::function<void(Retorno&, platform::Query&)>& check) {
    auto l = f.lista(kTipoRetorno);
    modals.acceptUnscriptedMessages();
    bool mostrou = false;
    modals.onForm([&](platform::Form& form) {
        mostrou = true;
        // What the show's port routines reported is not the check's.
        modals.messages.clear();
        check(static_cast<Retorno&>(form), *l->MainTable);
        l->MainTable->Cancel();
        return platform::mrCancel;
    });
    if (id == 0) {
        l->B_Novo->click();
    } else {
        RecepcaoFixture::posiciona(*l, id);
        l->DetalheRetornoEstoque()->AlteraRegistro(*l->MainTable);
    }
    EXPECT_TRUE(mostrou);
}

// Runs a lookup handler; true when it stopped the action.
bool recusa(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::EAbort&) {
        return true;
    }
    return false;
}

QString texto(platform::Query& t, const char* nome) {
    return t.FieldByName(QString::fromUtf8(nome)).AsString();
}

} // namespace

// The station's scale rows decide the chamber rule, the scale choice and which destinations
// the header accepts; the station's first printer port decides whether palletising may start.
TEST(RetornoEstoqueDetalhe, StationScaleRowsDecideChamberRuleScaleChoiceAndPalletising) {
    const struct {
        const char* nome;
        bool estacao;
        int enderecar;
        int balancas;
        const char* porta;
        bool escolheBalanca;
        bool destino10; // the destination without a chamber is accepted
        bool destino20; // the one in chamber 5
        bool paletiza;
    } casos[] = {
        {"a station without scale rows", false, 1, 0, "LPT2", false, true, false, false},
        {"one scale, chambers allowed", true, 1, 1, "LPT2", false, false, true, true},
        {"two scales, no chambers, no printer", true, 0, 2, nullptr, true, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RetornoFixture f;
        if (c.estacao)
            f.estacaoBalanca(c.porta, c.enderecar, c.balancas);
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
            EXPECT_EQ(d.vPermiteEnderecarCamara, c.enderecar == 1 && c.estacao);
            EXPECT_EQ(d.cmbBalanca->isEnabled(), c.escolheBalanca);
            EXPECT_EQ(d.cmbBalanca->count(), c.balancas);
            if (c.balancas > 0) {
                EXPECT_EQ(d.cmbBalanca->currentText(), QStringLiteral("Balança 1"));
                EXPECT_EQ(d.cmbBalanca->currentData().toInt(), 1);
            }
            for (const auto& [codigo, aceito] :
                 {std::pair{10, c.destino10}, {20, c.destino20}, {30, false}}) {
                SCOPED_TRACE(codigo);
                modals.messages.clear();
                t.FieldByName(QStringLiteral("CODIGO_DESTINO")).SetAsInteger(codigo);
                EXPECT_EQ(recusa([&] { d.edtDestinoExit(); }), !aceito);
                if (aceito) {
                    EXPECT_EQ(t.FieldByName(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).AsInteger(),
                              codigo / 10);
                    EXPECT_FALSE(texto(t, "DESCRICAO_DESTINO_RECEPCAO").isEmpty());
                } else {
                    EXPECT_EQ(
                        modals.messageTexts(),
                        QStringList{QStringLiteral("ATENÇÃO! Destino não localizado. Por favor verifique.")});
                    for (const char* nome :
                         {"CODIGO_DESTINO", "ID_DESTINO_RECEPCAO_PRODUTO", "DESCRICAO_DESTINO_RECEPCAO"})
                        EXPECT_TRUE(t.FieldByName(QString::fromLatin1(nome)).IsNull()) << nome;
                }
            }
            // A code of 0 clears the destination without a message.
            modals.messages.clear();
            t.FieldByName(QStringLiteral("CODIGO_DESTINO")).SetAsInteger(0);
            d.edtDestinoExit();
            EXPECT_TRUE(t.FieldByName(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).IsNull());
            EXPECT_TRUE(modals.messages.empty());

            d.cbPaletizar->setChecked(true);
            EXPECT_EQ(recusa([&] { d.cbPaletizarClick(); }), !c.paletiza);
            EXPECT_EQ(d.cbPaletizar->isChecked(), c.paletiza);
            EXPECT_EQ(!d.pnlPaletizar->isHidden(), c.paletiza);
            if (c.paletiza) {
                EXPECT_EQ(d.cmbPortaImpressora->currentText(), QString::fromLatin1(c.porta));
                EXPECT_EQ(d.F_FramePaletizar1->porta_impressora, QString::fromLatin1(c.porta));
                EXPECT_FALSE(d.pnlPortaImpressora->isHidden());
            } else {
                EXPECT_EQ(modals.messageTexts().last(),
                          QStringLiteral(
                              "Atenção! É para realizar Paletização é necessário configurar a "
                              "Impressora nos Parametros de Produto/Estação de Trabalho/Impressoras. Por "
                              "favor, verifique!"));
            }
        });
    }
}

// The document typed for the header's entity: an NFe or a coupon of a plant company with the
// entity's tax number or of a client of the entity, cancelled unless the list asks for
// authorised or refused ones; the newest of equal numbers fills the header.
TEST(RetornoEstoqueDetalhe, DocumentExitAcceptsTheEntitysDocumentInTheSituationTheParameterAsks) {
    const QString cancelado = QStringLiteral(", não localizado. O Documento deverá estar Cancelado.");
    const QString autorizado =
        QStringLiteral(", não localizado. O Documento deverá estar Autorizado ou Denegado.");
    const struct {
        const char* nome;
        int entidade;
        int numero;
        int exige;      // EXIGE_RECEPCAO_CANCELAMENTO
        int sequencial; // 0: refused
        const char* serie;
    } casos[] = {
        {"cancelled invoice of the entity's company", 100, 5001, 0, 1, "1"},
        {"the same when authorised ones are asked", 100, 5001, 1, 0, nullptr},
        {"printed invoice while cancelled ones are asked", 100, 5002, 0, 0, nullptr},
        {"printed invoice when authorised ones are asked", 100, 5002, 1, 2, "1"},
        {"refused invoice when authorised ones are asked", 100, 5008, 1, 8, "1"},
        {"cancelled invoice of a client of the entity", 102, 5003, 0, 3, "1"},
        {"coupon of a client of the entity", 102, 5004, 0, 4, "9"},
        {"neither NFe nor coupon", 102, 5005, 0, 0, nullptr},
        {"document of another entity", 100, 5003, 0, 0, nullptr},
        {"newest of two with the same number", 100, 5006, 0, 7, "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RetornoFixture f;
        f.parametro("EXIGE_RECEPCAO_CANCELAMENTO", c.exige);
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
            t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(c.entidade);
            t.FieldByName(QStringLiteral("NOTA_SAIDA")).SetAsInteger(c.numero);
            f.db.log().clear();
            EXPECT_EQ(recusa([&] { d.edtNumeroDocumentoExit(); }), c.sequencial == 0);
            if (c.sequencial == 0) {
                EXPECT_EQ(modals.messageTexts(),
                          QStringList{QStringLiteral("Documento Fiscal %1").arg(c.numero) +
                                      (c.exige == 1 ? autorizado : cancelado)});
                EXPECT_TRUE(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).IsNull());
            } else {
                EXPECT_TRUE(modals.messages.empty());
                EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), c.sequencial);
                EXPECT_EQ(texto(t, "SERIE_NOTA_SAIDA"), QString::fromLatin1(c.serie));
                EXPECT_EQ(texto(t, "Série"), QString::fromLatin1(c.serie));
                EXPECT_EQ(t.FieldByName(QStringLiteral("Número Nota Entrada")).AsInteger(), c.numero);
                EXPECT_EQ(t.FieldByName(QStringLiteral("DOCUMENTO")).AsInteger(), c.numero);
            }
            // The entity and the number reach the database bound, never in the text.
            const auto lidos = f.db.log().matching(QStringLiteral(":nota_saida"));
            ASSERT_EQ(lidos.size(), 1u) << f.db.log().dump().toStdString();
            EXPECT_EQ(lidos[0].value(QStringLiteral("nota_saida")), QString::number(c.numero));
            EXPECT_EQ(lidos[0].value(QStringLiteral("codigo_entidade")), QString::number(c.entidade));
            EXPECT_FALSE(lidos[0].text.contains(QString::number(c.numero)));
        });
    }
}

// The document search asks for the entity first, and lists the entity's printed or refused
// documents whatever the exit check accepts.
TEST(RetornoEstoqueDetalhe, DocumentSearchNeedsTheEntityAndListsPrintedOrRefusedDocuments) {
    for (const int exige : {0, 1}) {
        SCOPED_TRACE(exige);
        RetornoFixture f;
        f.parametro("EXIGE_RECEPCAO_CANCELAMENTO", exige);
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
            t.FieldByName(QStringLiteral("Código Entidade")).Clear();
            EXPECT_TRUE(recusa([&] { d.btnNumeroDocumentoClick(); }));
            EXPECT_EQ(modals.messageTexts(),
                      QStringList{QStringLiteral(
                          "Atenção! É necessário infiormar uma Entidade. Por favor verifique.")});

            t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(100);
            QStringList notas;
            modals.onForm([&](platform::Form& form) {
                QAbstractItemModel* m = static_cast<TF_PesquisaGlobal5&>(form).DBGrid1->model();
                for (int r = 0; r < m->rowCount(); ++r)
                    notas << m->index(r, 0).data().toString();
                return platform::mrCancel;
            });
            d.btnNumeroDocumentoClick();
            notas.sort();
            EXPECT_EQ(notas, (QStringList{QStringLiteral("5002"), QStringLiteral("5008")}));
            // Closed without a choice: nothing changes.
            EXPECT_TRUE(t.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull());
        });
    }
}

// The store must be one of the list company's; another company's is refused and cleared.
TEST(RetornoEstoqueDetalhe, StoreOfAnotherCompanyIsRefusedAndCleared) {
    const struct {
        const char* codigo;    // "" for none
        const char* descricao; // nullptr: refused
    } casos[] = {{"3", "Câmara 3"}, {"4", nullptr}, {"77", nullptr}, {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        RetornoFixture f;
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
            t.FieldByName(QStringLiteral("Descrição Almoxarifado")).SetAsString(QStringLiteral("anterior"));
            if (*c.codigo)
                t.FieldByName(QStringLiteral("Código Almoxarifado"))
                    .SetAsString(QString::fromLatin1(c.codigo));
            else
                t.FieldByName(QStringLiteral("Código Almoxarifado")).Clear();
            EXPECT_EQ(recusa([&] { d.edtAlmoxarifadoExit(); }), c.descricao == nullptr);
            if (c.descricao) {
                EXPECT_TRUE(modals.messages.empty());
                EXPECT_EQ(texto(t, "Descrição Almoxarifado"), QString::fromUtf8(c.descricao));
            } else {
                EXPECT_EQ(modals.messageTexts(),
                          QStringList{QStringLiteral(
                              "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")});
                EXPECT_TRUE(t.FieldByName(QStringLiteral("Código Almoxarifado")).IsNull());
                EXPECT_TRUE(t.FieldByName(QStringLiteral("Descrição Almoxarifado")).IsNull());
            }
        });
    }
}

// The entity's name comes from its code; the label language shows its description, "< Nenhum >"
// for a blank code, and the large-font message for an unknown one.
TEST(RetornoEstoqueDetalhe, EntityNameAndLabelLanguage) {
    RetornoFixture f;
    testsupport::ScriptedModals modals;
    abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
        t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(102);
        d.edtEntidadeExit();
        EXPECT_EQ(texto(t, "Nome Entidade"), QStringLiteral("Varejo Central"));
        t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(555);
        d.edtEntidadeExit();
        EXPECT_TRUE(t.FieldByName(QStringLiteral("Nome Entidade")).IsNull());

        const struct {
            const char* codigo;
            const char* descricao;
            bool mensagem;
        } idiomas[] = {
            {"", "< Nenhum >", false}, {"  ", "< Nenhum >", false}, {"2", "Inglês", false}, {"9", "", true}};
        for (const auto& i : idiomas) {
            SCOPED_TRACE(i.codigo);
            QString mensagem;
            if (i.mensagem)
                modals.onForm([&](platform::Form& form) {
                    mensagem = dynamic_cast<TF_Mensagem_Expedicao&>(form).lblMensagem->text();
                    return platform::mrOk;
                });
            d.edtIdioma->setText(QString::fromLatin1(i.codigo));
            d.edtIdiomaExit();
            EXPECT_EQ(d.txtIdioma->text(), QString::fromUtf8(i.descricao));
            EXPECT_EQ(mensagem, i.mensagem ? QStringLiteral("Idioma informado não encontrado!") : QString());
            EXPECT_TRUE(modals.scriptDone());
        }
    });
}

// Once the receiving has a box the date, the entity and the document are locked; the details
// show the product's boxes with deleting allowed while the receiving is open.
TEST(RetornoEstoqueDetalhe, ItemGridLocksTheHeaderOnceABoxExists) {
    for (const int caixas : {0, 1}) {
        SCOPED_TRACE(caixas);
        RetornoFixture f;
        f.recepcao(1, "N");
        if (caixas)
            f.caixa(501, 1);
        f.exec(QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET PERMITE_ESTORNAR_RECEPCAO = 1"));
        testsupport::ScriptedModals modals;
        abre(f, 1, modals, [&](Retorno& d, platform::Query&) {
            const bool livre = caixas == 0;
            EXPECT_EQ(d.edtDataRecepcao->isReadOnly(), !livre);
            EXPECT_EQ(d.edtEntidade->isReadOnly(), !livre);
            EXPECT_EQ(d.edtNumeroDocumento->isReadOnly(), !livre);
            EXPECT_EQ(d.btnEntidade->isEnabled(), livre);
            EXPECT_EQ(d.btnNumeroDocumento->isEnabled(), livre);
            EXPECT_EQ(d.Q_ItemRecepcaoProduto->RecordCount(), caixas);
            if (!caixas)
                return;
            EXPECT_EQ(d.lblTotais->text(), QStringLiteral("Peso: 12,500   Pcs: 1   Cx: 1"));
            bool exclui = false;
            int linhas = 0;
            d.GroupBoxProdutos->setVisible(true);
            d.show();
            modals.onForm([&](platform::Form& form) {
                auto& item = dynamic_cast<TF_Recepcao_Produto_Detalhe_Item&>(form);
                exclui = item.B_Exclui->isEnabled();
                linhas = item.DBGrid1->model()->rowCount();
                return platform::mrCancel;
            });
            d.b_DetalheClick();
            d.hide();
            EXPECT_TRUE(exclui);
            EXPECT_EQ(linhas, 1);
            EXPECT_EQ(d.Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger(),
                      900);
        });
    }
}

// The weighing fields by the list's parameters and tare rule: hidden ones cleared, and the
// gaps closed by the moves the screen makes.
TEST(RetornoEstoqueDetalhe, WeighingFieldsFollowTheParametersAndCloseTheirGaps) {
    const struct {
        const char* nome;
        int abate, validade, lote;
        const char* tara;
        QPoint rotuloAbate;
        QPoint rotuloLote;
        QPoint campoLote;
        QPoint campoPecas;
        int altura;
        int topoGrupo;
    } casos[] = {
        {"every field", 1, 1, 1, "", {20, 75}, {20, 100}, {83, 94}, {475, 69}, 130, 100},
        {"no validity date", 1, 0, 1, "", {203, 75}, {20, 75}, {83, 69}, {475, 69}, 130, 100},
        {"no slaughter date nor lot", 0, 1, 0, "", {20, 75}, {20, 75}, {83, 69}, {475, 69}, 105, 74},
        {"tare rule B", 1, 1, 1, "B", {410, 75}, {20, 100}, {83, 94}, {83, 44}, 130, 100},
        {"tare rule B, no dates nor lot", 0, 0, 0, "B", {203, 75}, {20, 75}, {83, 69}, {83, 44}, 105, 74},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RetornoFixture f;
        f.parametro("UTILIZA_DATA_ABATE_RECEPCAO", c.abate);
        f.parametro("UTILIZA_DATA_VALIDADE_RECEPCAO", c.validade);
        f.parametro("UTILIZA_NUMERO_LOTE_RECEPCAO", c.lote);
        f.db.exec(QStringLiteral("UPDATE VORKA_VEN.PARAMETROS SET TARA_RECEPCAO = ?"),
                  {QString::fromLatin1(c.tara)});
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query&) {
            // The reader entry form shows no weighing.
            EXPECT_TRUE(d.GroupBoxPesagem->isHidden());
            EXPECT_TRUE(d.pnlModeloBalanca->isHidden());
            d.edtNumeroLote->setText(QStringLiteral("L-77"));
            d.edtDataValidade->setDate(QDate(2026, 1, 31));
            d.edtTara->SetValue(1.5);
            d.rgFormaEntrada->SetItemIndex(1);
            EXPECT_FALSE(d.GroupBoxPesagem->isHidden());
            EXPECT_FALSE(d.pnlModeloBalanca->isHidden());
            EXPECT_TRUE(d.pnlTopoCodBar->isHidden());
            EXPECT_EQ(!d.edtDataAbate->isHidden(), c.abate == 1);
            EXPECT_EQ(!d.edtDataValidade->isHidden(), c.validade == 1);
            EXPECT_EQ(!d.edtNumeroLote->isHidden(), c.lote == 1);
            EXPECT_EQ(!d.edtTara->isHidden(), *c.tara == 0);
            EXPECT_EQ(d.edtNumeroLote->text().isEmpty(), c.lote == 0);
            EXPECT_EQ(d.edtDataValidade->date() == d.edtDataValidade->minimumDate(), c.validade == 0);
            EXPECT_EQ(d.edtTara->Value() == 0, *c.tara != 0);
            if (c.abate) {
                EXPECT_EQ(d.lblDataAbate->pos(), c.rotuloAbate);
            }
            if (c.lote) {
                EXPECT_EQ(d.lblNumeroLote->pos(), c.rotuloLote);
                EXPECT_EQ(d.edtNumeroLote->pos(), c.campoLote);
            }
            EXPECT_EQ(d.edtPecas->pos(), c.campoPecas);
            EXPECT_EQ(d.GroupBoxPesagem->height(), c.altura);
            for (QLabel* l : {d.lblGrupo, d.lblDescricaoGrupo, d.lblFamilia, d.lblDescricaoFamilia})
                EXPECT_EQ(l->y(), c.topoGrupo) << l->objectName().toStdString();
            // Back to the reader: the weighing's check boxes are off and disabled.
            d.ckbGancheira->setChecked(true);
            d.ckbImprimeEtiqueta->setChecked(true);
            d.rgFormaEntrada->SetItemIndex(0);
            EXPECT_TRUE(d.GroupBoxPesagem->isHidden());
            for (QCheckBox* b : {d.ckbGancheira, d.ckbPesoAutomatico}) {
                EXPECT_FALSE(b->isChecked());
                EXPECT_FALSE(b->isEnabled());
            }
            EXPECT_FALSE(d.ckbImprimeEtiqueta->isChecked());
            EXPECT_FALSE(d.SpinGancheira->isEnabled());
        });
    }
}

// The show takes the company prefix of box numbers from the current company's label-number
// parameter; the close keeps the chosen printer port in the station file under the form's name.
TEST(RetornoEstoqueDetalhe, ShowSetsTheCompanyPrefixAndCloseKeepsThePrinterPort) {
    const struct {
        int imprimeEmpresa;
        int empresa;
        const char* prefixo;
    } casos[] = {{1, 7, "007"}, {0, 7, ""}, {1, 12, "012"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefixo);
        RetornoFixture f;
        f.db.session().setValue(QStringLiteral("EMPRESA"), c.empresa);
        f.db.exec(QStringLiteral(
                      "INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, IMPRIME_EMPRESA) "
                      "VALUES (?, ?)"),
                  {c.empresa, c.imprimeEmpresa});
        U_RecepcaoProdutoDetalheRetornoEstoque::PrefixoEmpresaEtiqueta = QStringLiteral("xyz");
        testsupport::ScriptedModals modals;
        abre(f, 0, modals, [&](Retorno& d, platform::Query&) {
            EXPECT_EQ(U_RecepcaoProdutoDetalheRetornoEstoque::PrefixoEmpresaEtiqueta,
                      QString::fromLatin1(c.prefixo));
            EXPECT_TRUE(d.vAtivo);
            EXPECT_EQ(d.cmbPortaImpressora->currentText(), QStringLiteral("PRN"));
            EXPECT_TRUE(d.pnlPortaImpressora->isHidden());
            d.cmbPortaImpressora->setCurrentText(QStringLiteral("LPT3"));
        });
        EXPECT_EQ(platform::IniFile(PastaTemporaria() + QStringLiteral("PORTIMPRESSORA.INI"))
                      .ReadString(QStringLiteral("F_RecepcaoProdutoDetalheRetornoEstoque"),
                                  QStringLiteral("PORTIMPRESSORA"), QString()),
                  QStringLiteral("LPT3"));
    }
}

// A generic serial scale of the station on a pseudo-terminal: the show opens its port, frames
// its packets by the station's start and stop characters, and sets the frame parser up with the
// station's positions so that a packet reads as its weight.
TEST(RetornoEstoqueDetalhe, ShowOpensTheStationsGenericScaleAndParsesItsFrames) {
    devicetest::PseudoTerminal balanca;
    RetornoFixture f;
    f.estacaoBalanca("LPT1", 0, 1);
    f.db.exec(QStringLiteral(
                  "UPDATE VORKA_PCP.PARAMETRO_BALANCA SET PORTA = ?, INICIO_STRING = 2, FIM_STRING = 3, "
                  "POSICOES_ESTAB = 2, CARACTER_ESTAB = 'S', POSICOES_PESO = 4, TAMANHO_STRING = 6, "
                  "NUMERO_DECIMAIS = 3, UTILIZA_ESTABILIZACAO_BALANCA = 1, QUANTIDADE_VERIFICACAO_PESO = 1"),
              {balanca.path()});
    testsupport::ScriptedModals modals;
    abre(f, 0, modals, [&](Retorno& d, platform::Query&) {
        ASSERT_TRUE(d.ComPortBalanca->Connected());
        EXPECT_EQ(d.parametroPeriferico.TipoRotinaBalanca, QStringLiteral("G"));
        QStringList pacotes;
        d.ComDataPacketBalanca->OnPacket = [&](const QString& p) { pacotes << p; };
        balanca.send(QByteArray("\x02S 012345\x03", 11));
        devicetest::pump(80);
        ASSERT_EQ(pacotes.size(), 1);
        EXPECT_EQ(pacotes[0], QStringLiteral("\x02S 012345\x03"));
        d.objBalanca->processarString(pacotes[0]);
        EXPECT_DOUBLE_EQ(d.objBalanca->Peso(), 12.345);
        EXPECT_TRUE(d.objBalanca->PesoEstavel());
        // More than 32 characters without the stop character are dropped, not delivered.
        balanca.send(QByteArray("\x02") + QByteArray(40, '9'));
        devicetest::pump(80);
        balanca.send(QByteArray("\x02S 001000\x03", 11));
        devicetest::pump(80);
        ASSERT_EQ(pacotes.size(), 2);
        EXPECT_EQ(pacotes.last(), QStringLiteral("\x02S 001000\x03"));
    });
}

// F3 in a lookup field opens its search; F2 and F6 reach the product and the weight while the
// weighing fields are shown, and do nothing in the reader entry form.
TEST(RetornoEstoqueDetalhe, KeysOpenLookupsAndReachTheWeighingFields) {
    RetornoFixture f;
    testsupport::ScriptedModals modals;
    abre(f, 0, modals, [&](Retorno& d, platform::Query& t) {
        t.FieldByName(QStringLiteral("Código Entidade")).SetAsInteger(100);
        d.show();
        const auto tecla = [&d](int key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
        };
        const struct {
            QWidget* campo;
            int colunas; // of the search opened
        } pesquisas[] = {{d.edtEntidade, 5},
                         {d.edtNumeroDocumento, 4},
                         {d.edtAlmoxarifado, 2},
                         {d.edtDestino, 2},
                         {d.edtIdioma, 2}};
        for (const auto& p : pesquisas) {
            SCOPED_TRACE(p.campo->objectName().toStdString());
            int colunas = 0;
            modals.onForm([&](platform::Form& form) {
                colunas = static_cast<TF_PesquisaGlobal5&>(form).DBGrid1->model()->columnCount();
                return platform::mrCancel;
            });
            p.campo->setFocus(Qt::OtherFocusReason);
            tecla(Qt::Key_F3);
            EXPECT_EQ(colunas, p.colunas);
            EXPECT_TRUE(modals.scriptDone());
        }
        d.edtDestino->setFocus(Qt::OtherFocusReason);
        tecla(Qt::Key_F2);
        EXPECT_EQ(d.focusWidget(), d.edtDestino);
        d.rgFormaEntrada->SetItemIndex(1);
        for (const auto& [key, campo] :
             {std::pair<int, QWidget*>{Qt::Key_F2, d.edtProduto}, {Qt::Key_F6, d.edtPesoBruto}}) {
            tecla(key);
            EXPECT_EQ(d.focusWidget(), campo) << key;
        }
        d.hide();
    });
}
