// Own box labels read on the receiving detail: the box number, the product of the code's EAN, the
// weight and date of the code, the box's record and its refusals, pallet labels and the held
// transfer box, each checked in the box row the registration writes.
#include "receiving/box/EtiquetaCaixa.h"

#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"
#include "receiving/support/LeituraEtiquetaFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// One field of a barcode layout.
struct Campo {
    const char* coluna;
    int posicao;
    int digitos;
};

// The plant's code: box number, EAN, weight in grams, "3", date, "01", "A".
QString Codigo38(const char* caixa, const char* ean, const char* peso, const char* data) {
    return QString::fromLatin1(caixa) + QString::fromLatin1(ean) + QString::fromLatin1(peso) + "3" +
           QString::fromLatin1(data) + "01A";
}

class EtiquetaCaixaTest : public ::testing::Test, public LeituraEtiquetaFixture {
protected:
    int proximoCampo = 1;

    void layout(int tamanho, std::initializer_list<Campo> campos) {
        f.exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, "
                              "DESCRICAO, CAMPO_CHAVE) VALUES (%1, 'Caixa', %1)")
                   .arg(tamanho));
        for (const Campo& c : campos)
            f.exec(QStringLiteral(
                       "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                       "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
                       "(%1, %2, '%3', %4, %5)")
                       .arg(proximoCampo++)
                       .arg(tamanho)
                       .arg(QString::fromLatin1(c.coluna))
                       .arg(c.posicao)
                       .arg(c.digitos));
    }

    void SetUp() override {
        layout(8, {{"NUMERO_CAIXA", 1, 8}});
        layout(38,
               {{"NUMERO_CAIXA", 1, 8}, {"EAN13", 9, 13}, {"PESO_LIQUIDO", 22, 7}, {"DATA_PRODUCAO", 30, 6}});
        // A shorter EAN field: EANs found by their beginning.
        layout(37,
               {{"NUMERO_CAIXA", 1, 8}, {"EAN13", 9, 12}, {"PESO_LIQUIDO", 21, 7}, {"DATA_PRODUCAO", 29, 6}});
        // The factory code after the box number, and the decimals in the code.
        layout(40, {{"NUMERO_CAIXA", 1, 8},
                    {"CODIGO_FABRICA", 9, 3},
                    {"EAN13", 12, 13},
                    {"PESO_LIQUIDO", 25, 7},
                    {"DATA_PRODUCAO", 33, 6},
                    {"NUMERO_DECIMAIS", 39, 1}});
        f.exec(
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
            "TIPO_CLASSIFICACAO, MOVIMENTACAO_PRODUCAO) VALUES "
            "(301, 30100, 'CONTRA FILE', 1, NULL, 'A'), (302, 30200, 'COSTELA', 1, 'CCO', 'A'), "
            "(303, 30300, 'MIUDOS', 1, NULL, 'M'), (304, 30400, 'ACEM', 1, NULL, 'A'), "
            "(305, 30500, 'PALETA', 1, NULL, 'A')");
        // 302's EAN is stored with fewer digits; 304 and 305 end alike.
        f.exec("INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN) VALUES "
               "(301, '7891234567895'), (302, '12345678'), (303, '7890000000303'), "
               "(304, '1000000000001'), (305, '2000000000001')");
    }

    void recepcao(const char* tipo, int indiceLista) { abre(tipo, indiceLista); }

    bool le(const QString& codigo) {
        d->DadosEntrada = codigo;
        return d->LeituraEtiquetaCaixa();
    }
};

// Unrecorded boxes take their product from the code's EAN (by its end, else by its beginning),
// their weight from the code (3 decimals without a decimals field) and their production date
// from "YYMMDD".
TEST_F(EtiquetaCaixaTest, UnrecordedBoxesAreValuedFromTheirCode) {
    struct Case {
        const char* nome;
        QString codigo;
        const char* prefixo;
        const char* numero;
        double produto;
        double peso;
    };
    const Case cases[] = {
        {"EAN by its end", Codigo38("00001234", "7891234567895", "0012345", "240131"), "", "00001234", 301,
         12.345},
        {"EAN stored short", Codigo38("00001235", "0000012345678", "0012345", "240131"), "", "00001235", 302,
         12.345},
        {"EAN by its beginning",
         QStringLiteral("00001236") + "789123456789" + "0012345" + "3" + "240131" + "01A", "", "00001236",
         301, 12.345},
        {"40 with prefix",
         QStringLiteral("00001237") + "001" + "7891234567895" + "0012345" + "3" + "240131" + "2A", "001",
         "00001237001", 301, 123.45},
        {"40 without prefix",
         QStringLiteral("00001238") + "001" + "7891234567895" + "0012345" + "3" + "240131" + "2A", "",
         "00001238", 301, 123.45},
    };
    recepcao("C", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        f.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        PrefixoEmpresaEtiqueta = QString::fromLatin1(c.prefixo);
        EXPECT_TRUE(le(c.codigo)) << mensagens.vistas.join("|").toStdString();
        const auto linhas = caixas();
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].numero, QString::fromLatin1(c.numero));
        EXPECT_EQ(linhas[0].produto, c.produto);
        EXPECT_NEAR(linhas[0].peso, c.peso, 1e-9);
        EXPECT_EQ(linhas[0].producao, platform::EncodeDate(2024, 1, 31));
    }
    EXPECT_TRUE(mensagens.vistas.isEmpty()) << mensagens.vistas.join("|").toStdString();
    EXPECT_TRUE(mensagens.caixas.isEmpty()) << mensagens.caixas.join("|").toStdString();
}

// An EAN field is a literal: '%' and '_' match only themselves; a field that fits several
// products is refused unless the typed product narrows it.
TEST_F(EtiquetaCaixaTest, EanFieldsAreLiteralAndNeverResolvedToAnArbitraryProduct) {
    const QString naoCadastrado = "Código EAN do produto não cadastrado ou parametrizado com quantidade de "
                                  "dígitos diferente no cadastro "
                                  "de \"Parâmetros de Código de Barras\"! @19";
    struct Case {
        const char* nome;
        QString codigo;
        double produtoDigitado;
        QString mensagem; // empty: registered
        double produto;
    };
    const Case cases[] = {
        {"underscore", Codigo38("00002001", "78912345678_5", "0010000", "240131"), 0, naoCadastrado, 0},
        {"percent", Codigo38("00002002", "7891234%67895", "0010000", "240131"), 0, naoCadastrado, 0},
        {"two products", QStringLiteral("00002003") + "000000000001" + "0010000" + "3" + "240131" + "01A", 0,
         "Código EAN 000000000001 pertence a mais de um produto!\rInforme o produto antes de ler a etiqueta. "
         "@19",
         0},
        {"narrowed by the product",
         QStringLiteral("00002004") + "000000000001" + "0010000" + "3" + "240131" + "01A", 30500, QString(),
         305},
        {"no EAN field", QStringLiteral("00002006"), 0, naoCadastrado, 0},
        {"manual movement", Codigo38("00002005", "7890000000303", "0010000", "240131"), 0,
         "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
         "Produto. @19",
         0},
    };
    recepcao("C", 3);
    d->edProduto->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        f.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        mensagens.vistas.clear();
        d->edProduto->SetValue(c.produtoDigitado);
        const bool registrou = le(c.codigo);
        EXPECT_EQ(registrou, c.mensagem.isEmpty());
        EXPECT_EQ(mensagens.vistas, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        const auto linhas = caixas();
        ASSERT_EQ(linhas.size(), c.mensagem.isEmpty() ? 1u : 0u);
        if (!linhas.empty()) {
            EXPECT_EQ(linhas[0].produto, c.produto);
        }
        if (!c.mensagem.isEmpty()) {
            EXPECT_TRUE(d->DadosEntrada.isEmpty());
        }
    }
}

// A purchase of a box with order-lot items is refused whichever way the counters stand; a box
// received already is refused; a cancelled box too.
TEST_F(EtiquetaCaixaTest, KnownBoxesAreRefusedByTheirRecord) {
    // Box 70000001: a lot linked to an order-lot item, not received anywhere.
    f.exec(
        "INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, NUMERO_CAIXA) "
        "VALUES (1, 1, '70000001'), (2, 1, '70000002')");
    f.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
           "QUANTIDADE, DATA_PRODUCAO, ID_ITEM_PEDIDO_LOTE, CANCELADO) VALUES "
           "(11, '70000001', 301, 10, 1, 46000, 1, 0), "
           "(13, '70000003', 301, 10, 1, 46000, NULL, 1)");
    // Box 70000002: its order-lot item has a lot of another box, and two receivings hold it.
    f.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
           "QUANTIDADE, DATA_PRODUCAO, ID_ITEM_PEDIDO_LOTE) VALUES (12, '99999999', 301, 10, 1, 46000, 2)");
    f.recepcao(5, "C");
    f.recepcao(6, "C");
    f.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
           "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (501, 5, 301, '70000002', 10), "
           "(601, 6, 301, '70000002', 10)");
    // Box 70000004 received in a transfer.
    f.recepcao(7, "E");
    f.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
           "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (701, 7, 301, '70000004', 10)");
    recepcao("C", 3);
    const int antes = static_cast<int>(caixas().size());
    struct Case {
        const char* numero;
        const char* mensagem;
    };
    const Case cases[] = {
        {"70000001", "Tipo Recepção inválido! Este produto já foi expedido ou já foi recepcionado! @18"},
        {"70000002", "Tipo Recepção inválido! Este produto não foi expedido! @18"},
        {"70000003", "Esta caixa está cancelada. Não será possível recepcioná-la! @18"},
        {"70000004", "Este produto já foi recebido! @28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numero);
        mensagens.vistas.clear();
        EXPECT_FALSE(le(QString::fromLatin1(c.numero)));
        EXPECT_EQ(mensagens.vistas, QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_EQ(static_cast<int>(caixas().size()), antes);
}

// A pallet label registers the pallet's expected boxes not yet received, in order; a pallet whose
// boxes are all received registers nothing.
TEST_F(EtiquetaCaixaTest, PalletLabelsRegisterTheBoxesStillExpected) {
    f.exec("INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
           "CODIGO_EMPRESA_DESTINO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, "
           "ID_ITEM_RECEPCAO_PRODUTO, ID_PALLET) VALUES "
           "(1, 1, 301, 80000001, 10.5, 2, 46001, NULL, 7), (2, 1, 301, 80000002, 11, 1, 46001, 9999, 7), "
           "(3, 1, 304, 80000003, 12.25, 1, 46002, NULL, 7), (4, 1, 301, 80000004, 9, 1, 46001, 9998, 8)");
    recepcao("C", 3);
    EXPECT_TRUE(le("P7")) << mensagens.vistas.join("|").toStdString();
    const auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].numero, "80000001");
    EXPECT_EQ(linhas[0].peso, 10.5);
    EXPECT_EQ(linhas[0].producao, 46001);
    EXPECT_EQ(linhas[1].numero, "80000003");
    EXPECT_EQ(linhas[1].produto, 304);
    EXPECT_EQ(d->contador_caixas, 2);
    EXPECT_EQ(d->txtContador->text(), "000002");

    EXPECT_FALSE(le("P8"));
    EXPECT_EQ(caixas().size(), 2u);
}

// With the transfer confirmation on, a reel product's box is held for the weighing; another
// product's box is registered at once.
TEST_F(EtiquetaCaixaTest, TransferBoxesOfReelProductsAreHeldForTheirWeight) {
    f.parametro("CONFIRMAR_PESO_TRANSFERENCIA", 1);
    f.exec(
        "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
        "CODIGO_EMPRESA_DESTINO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO) VALUES "
        "(1, 1, 302, 90000001, 20, 3, 46001), (2, 1, 301, 90000002, 15, 1, 46001)");
    recepcao("E", 0);
    EXPECT_FALSE(le("90000001"));
    EXPECT_TRUE(caixas().empty());
    EXPECT_FALSE(d->vconfirmou_peso_transferencia);
    EXPECT_EQ(d->v_numero_caixaT, "90000001");
    EXPECT_EQ(d->v_sequencial_produtoT, 302);
    EXPECT_EQ(d->v_quantidadeT, 3);
    EXPECT_EQ(d->v_tmh_NumeroCaixaT, 8);
    EXPECT_EQ(d->edtNumeroCaixa->text(), "90000001");
    EXPECT_FALSE(d->edtNumeroCaixa->isEnabled());
    EXPECT_TRUE(d->edPeso->isEnabled());
    EXPECT_TRUE(d->edPeso->isReadOnly());
    EXPECT_EQ(d->contador_caixas, 1);

    EXPECT_TRUE(le("90000002")) << mensagens.vistas.join("|").toStdString();
    const auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].numero, "90000002");
}

// Refusals that keep the code and those that empty it, before anything is written.
TEST_F(EtiquetaCaixaTest, ScreenAndHeaderRefusals) {
    recepcao("C", 3);
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        QString codigo;
        QString mensagem;
        bool mantemCodigo;
    };
    const Case cases[] = {
        {"box number too short", [] {}, QStringLiteral("1234567"), QString(), true},
        {"no destination", [this] { f.exec("UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET ID_CAMARA = 1"); },
         Codigo38("00003001", "7891234567895", "0010000", "240131"), "Destino da Recepção inválido! @18",
         false},
        {"zero weight", [] {}, Codigo38("00003002", "7891234567895", "0000000", "240131"),
         "Peso do produto deve ser maior que zero! @26", false},
        {"negative weight in the code", [] {}, Codigo38("00003003", "7891234567895", "-001250", "240131"),
         "Peso do produto deve ser maior que zero! @26", false},
        {"known box of negative weight",
         [this] {
             f.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
                    "PESO, QUANTIDADE, DATA_PRODUCAO, CANCELADO) VALUES (31, '00003004', 301, -2.5, 1, "
                    "46000, 0)");
         },
         QStringLiteral("00003004"), "Peso do produto deve ser maior que zero! @26", false},
    };
    layout(7, {{"NUMERO_CAIXA", 1, 8}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        mensagens.vistas.clear();
        c.prepara();
        const QString mensagem =
            c.mensagem.isEmpty()
                ? QStringLiteral("Número da caixa (1234567) inválido!\rCódigo de Barras de 7 "
                                 "posições exige caixa com 8 dígitos. @20")
                : c.mensagem;
        EXPECT_FALSE(le(c.codigo));
        EXPECT_EQ(mensagens.vistas, QStringList{mensagem});
        EXPECT_EQ(d->DadosEntrada.isEmpty(), !c.mantemCodigo);
        f.exec("UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET ID_CAMARA = NULL");
    }
    EXPECT_TRUE(caixas().empty());
}

// A printed label needs a known language (the code stays); a purchase that must carry the S.I.F.
// needs it typed (the code is emptied). Nothing is written.
TEST_F(EtiquetaCaixaTest, LabelLanguageAndInspectionNumberAreRequired) {
    f.parametro("ID_LAYOUT_TENDAL_RECEPCAO", 20);
    f.parametro("OBRIGA_SIF_COMPRA_PRODUTOS", 1);
    f.parametro("SOLICITA_SIF_COMPRA_PRODUTOS", 1);
    f.exec("INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'Inglês')");
    recepcao("C", 3);
    d->cbImprimeEtq->setChecked(true);
    d->cbPortaImpressora->clear();
    d->cbPortaImpressora->addItem("PRN");
    d->edtSif->SetValue(0);
    struct Case {
        const char* idioma;
        QString vista;
        QString caixa;
        bool mantemCodigo;
    };
    const Case cases[] = {
        {"abc", "Problemas ao localizar o Idioma da Etiqueta a ser Impressa! @23", QString(), true},
        {"99", "Idioma da Etiqueta a ser Impressa não localizado! @23", QString(), true},
        {"2", QString(), "É Necessário Informar o S.I.F", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idioma);
        mensagens.vistas.clear();
        mensagens.caixas.clear();
        d->edtIdioma->setText(QString::fromLatin1(c.idioma));
        EXPECT_FALSE(le(Codigo38("00005001", "7891234567895", "0010000", "240131")));
        EXPECT_EQ(mensagens.vistas, c.vista.isEmpty() ? QStringList() : QStringList{c.vista});
        EXPECT_EQ(mensagens.caixas, c.caixa.isEmpty() ? QStringList() : QStringList{c.caixa});
        EXPECT_EQ(d->DadosEntrada.isEmpty(), !c.mantemCodigo);
    }
    EXPECT_TRUE(caixas().empty());
}

// Without a store of the company in the header, the product's default store is written into the
// header and the box goes there; a product without one is refused.
TEST_F(EtiquetaCaixaTest, TheStoreComesFromTheProductWhenTheHeaderHasNone) {
    f.exec("UPDATE VORKA_VEN.PRODUTO SET CODIGO_ALMOXARIFADO = 3 WHERE SEQUENCIAL_PRODUTO = 301");
    f.recepcao(1, "C");
    f.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET ID_DESTINO_RECEPCAO_PRODUTO = 4");
    lista = f.lista(3);
    RecepcaoFixture::posiciona(*lista, 1);
    d = lista->DetalheRecepcao();
    d->cbImprimeEtq->setChecked(false);
    ASSERT_TRUE(lista->MainTable->FieldByName("Código Almoxarifado").IsNull());

    EXPECT_FALSE(le(Codigo38("00004001", "0000012345678", "0010000", "240131")));
    EXPECT_EQ(mensagens.vistas, QStringList{"Almoxarifado não encontrado ou inativo! @28"});
    EXPECT_TRUE(caixas().empty());

    EXPECT_TRUE(le(Codigo38("00004002", "7891234567895", "0010000", "240131")))
        << mensagens.vistas.join("|").toStdString();
    EXPECT_EQ(lista->MainTable->FieldByName("Código Almoxarifado").AsInteger(), 3);
    EXPECT_EQ(f.valor("SELECT CODIGO_ALMOXARIFADO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO").toInt(), 3);
}

// A traced-product receiving asks the traceability dialog for the piece of each label: a piece
// missing from the receiving's traceability map or already received is refused and the code kept;
// a mapped piece is registered with its sequence, band, map item and slaughter date.
TEST_F(EtiquetaCaixaTest, TracedPiecesComeFromTheTraceabilityDialogAndTheMap) {
    const double abate = platform::EncodeDate(2024, 1, 30);
    f.exec(QStringLiteral("INSERT INTO VORKA_PCP.RECEPCAO_ITEM_RASTREADO (ID_RECEPCAO_ITEM_RASTREADO, "
                          "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, SEQUENCIA_ABATE, BANDA, DATA_ABATE) "
                          "VALUES (900, 1, 301, 15, 1, %1)")
               .arg(abate));
    struct Case {
        const char* nome;
        bool confirma;
        const char* sequencia;
        const char* banda;
        const char* caixa;
        const char* mensagem; // empty: registered
    };
    // In order: each case sees the rows of the ones before.
    const Case cases[] = {
        {"dialog cancelled", false, "15", "1", "00005001", ""},
        {"band not in the map", true, "15", "2", "00005002",
         "Sequencia 15 - 2 - 30/01/2024 da peça não foi encontrada no mapa de rastreabilidade! @14"},
        {"sequence not in the map", true, "16", "1", "00005003",
         "Sequencia 16 - 1 - 30/01/2024 da peça não foi encontrada no mapa de rastreabilidade! @14"},
        {"mapped piece", true, "15", "1", "00005004", ""},
        {"the same piece again", true, "15", "1", "00005005",
         "A peça sequencia 15-1-30/01/2024 já foi recepcionada! ! @14"},
    };
    recepcao("R", 4);
    d->v_dataAbate = abate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        mensagens.vistas.clear();
        mensagens.formularios.clear();
        mensagens.Formulario = [&](platform::Form& form) {
            auto& dialogo = static_cast<TF_Recepcao_Produto_Sequencia&>(form);
            dialogo.Edit_Sequencia->setText(QString::fromLatin1(c.sequencia));
            dialogo.Edit_Banda->setText(QString::fromLatin1(c.banda));
            dialogo.SetModalResult(c.confirma ? platform::mrOk : platform::mrCancel);
        };
        const auto antes = caixas().size();
        const QString codigo = Codigo38(c.caixa, "7891234567895", "0010000", "240131");
        const bool registrou = le(codigo);
        const bool esperaRegistro = c.confirma && QByteArray(c.mensagem).isEmpty();
        EXPECT_EQ(registrou, esperaRegistro) << mensagens.vistas.join("|").toStdString();
        EXPECT_EQ(mensagens.formularios, QStringList{d->F_Recepcao_Produto_Sequencia->objectName()});
        EXPECT_EQ(mensagens.vistas, QByteArray(c.mensagem).isEmpty()
                                        ? QStringList()
                                        : QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(caixas().size(), antes + (esperaRegistro ? 1 : 0));
        if (c.confirma && !esperaRegistro) {
            EXPECT_EQ(d->DadosEntrada, codigo);
        }
    }
    QSqlQuery q(f.db.host());
    ASSERT_TRUE(q.exec(platform::MapPlantNames(
        QStringLiteral("SELECT NUMERO_CAIXA, SEQUENCIA_RASTREABILIDADE, BANDA, ID_RECEPCAO_ITEM_RASTREADO, "
                       "DATA_ABATE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"))));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "00005004");
    EXPECT_EQ(q.value(1).toInt(), 15);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 900);
    EXPECT_EQ(q.value(4).toDouble(), abate);
    EXPECT_FALSE(q.next());
}

// The success sound plays once per box registered, never for a refused reading; a code handed to
// the barcode reading reaches the own-label interpreter and its box is written.
TEST_F(EtiquetaCaixaTest, ARegisteredBoxPlaysTheSuccessSound) {
    platform::ScopedService<platform::SoundPlayer> som(std::make_unique<platform::RecordingSoundPlayer>());
    const auto& tocados = static_cast<platform::RecordingSoundPlayer&>(platform::soundPlayer()).played;
    recepcao("C", 3);
    d->PlayerOKEnabled = true;
    d->PlayerOKFileName = QStringLiteral("ok.wav");

    EXPECT_FALSE(le(Codigo38("00006001", "0000000000999", "0010000", "240131")));
    EXPECT_TRUE(tocados.isEmpty());

    // The 38-character code not ending in "A" is read whole through its 38-character layout.
    QString codigo = Codigo38("00006002", "7891234567895", "0010000", "240131");
    codigo[37] = u'0';
    EXPECT_TRUE(d->ProcessaCodigoBarras(codigo)) << mensagens.vistas.join("|").toStdString();
    EXPECT_EQ(tocados, QStringList{"ok.wav"});
    const auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].numero, "00006002");
    EXPECT_EQ(linhas[0].produto, 301);
    EXPECT_NEAR(linhas[0].peso, 10.0, 1e-9);
}

TEST(EtiquetaCaixaCodigo, LikeWildcardsAreEscaped) {
    EXPECT_EQ(EscapaLike("12%4_6\\"), "12\\%4\\_6\\\\");
    EXPECT_EQ(EscapaLike("7891234567895"), "7891234567895");
}

} // namespace
