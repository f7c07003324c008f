// Supplier labels read on the receiving detail: the supplier's layout of the code, constants and
// computed fields, the repeated-label rule, the dialog for the fields left open, and a write that
// leaves nothing behind when it fails.
#include "receiving/box/EtiquetaFornecedor.h"

#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor.h"
#include "receiving/support/LeituraEtiquetaFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

void Tecla(QWidget* alvo, int tecla) {
    QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &press);
}

// One field of a supplier layout.
struct Campo {
    const char* campo;
    int posicao;
    int tamanho;
    const char* tipo;
    const char* casoNulo;
    const char* formato;
    int calcula;
};

class EtiquetaFornecedorTest : public ::testing::Test, public LeituraEtiquetaFixture {
protected:
    MensagensLeitura& modais = mensagens;
    int proximoCampo = 1;
    // The supplier-label dialog when it is shown.
    void dialogo(std::function<void(TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor&)> passo) {
        mensagens.Formulario = [passo](platform::Form& form) {
            if (auto* e = dynamic_cast<TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor*>(&form))
                passo(*e);
        };
    }

    void layout(int id, int tamanho, int repetida, std::initializer_list<Campo> campos) {
        f.db.exec(QStringLiteral(
                      "INSERT INTO VORKA_MAT.CODBAR_FORNECEDOR (ID_CODBAR_FORNECEDOR, CODIGO_FORNECEDOR, "
                      "TAMANHO_CODBAR, PERMITE_LEITURA_ETQ_REPETIDA) VALUES (?, 500, ?, ?)"),
                  {id, tamanho, repetida});
        for (const Campo& c : campos)
            f.db.exec(
                QStringLiteral("INSERT INTO VORKA_MAT.CODBAR_FORNECEDOR_CAMPO (ID_CODBAR_FORNECEDOR_CAMPO, "
                               "ID_CODBAR_FORNECEDOR, CAMPO, POSICAO, TAMANHO, TIPO, CASO_NULO, FORMATO, "
                               "CALCULA_CAMPO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {proximoCampo++, id, QString::fromLatin1(c.campo), c.posicao, c.tamanho,
                 QString::fromLatin1(c.tipo),
                 c.casoNulo ? QVariant(QString::fromLatin1(c.casoNulo)) : QVariant(),
                 c.formato ? QVariant(QString::fromLatin1(c.formato)) : QVariant(), c.calcula});
    }

    void SetUp() override {
        f.db.session().setValue(QStringLiteral("EMPRESA"), 1);
        f.exec("INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) VALUES "
               "(8, 'Câmara 8', 1)");
        f.exec("INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (9001, 'Picanha'), "
               "(9002, 'Fraldinha')");
        f.exec(
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
            "CODIGO_MATERIAL, DIAS_VALIDADE, PESO_BRUTO) VALUES "
            "(301, 30100, 'PICANHA', 1, 9001, 30, 10.5), (302, 30200, 'FRALDINHA', 1, 9002, 10, 0)");
        f.exec("INSERT INTO VORKA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (500, 10)");
        f.exec("INSERT INTO VORKA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
               "CODIGO_MATERIAL_FORNECEDOR) VALUES (9001, 500, 777), (9002, 500, 778)");
        // 30 characters: material, "YYMMDD", net weight in grams, pieces; validity, gross weight and
        // tare computed.
        layout(1, 30, 0,
               {{"CODIGO_PRODUTO", 1, 6, "C", nullptr, nullptr, 0},
                {"DATA_PRODUCAO", 7, 6, "C", nullptr, "YYMMDD", 0},
                {"DATA_VALIDADE", 0, 0, "C", nullptr, nullptr, 1},
                {"PESO_LIQUIDO", 13, 7, "C", nullptr, "3", 0},
                {"PESO_BRUTO", 0, 0, "C", nullptr, nullptr, 1},
                {"QUANTIDADE", 20, 3, "C", nullptr, nullptr, 0},
                {"TARA_TOTAL", 0, 0, "C", nullptr, nullptr, 1}});
        // 24 characters: a constant material, "DDMMYYYY", a weight without decimals; repetition allowed;
        // the pieces typed and the tare read.
        layout(2, 24, 1,
               {{"CODIGO_PRODUTO", 1, 6, "D", "778", nullptr, 0},
                {"DATA_PRODUCAO", 1, 8, "C", nullptr, "DDMMYYYY", 0},
                {"DATA_VALIDADE", 9, 8, "C", nullptr, "DDMMYYYY", 0},
                {"PESO_LIQUIDO", 17, 3, "C", nullptr, "", 0},
                {"PESO_BRUTO", 20, 3, "C", nullptr, nullptr, 0},
                {"QUANTIDADE", 23, 1, "M", nullptr, nullptr, 0},
                {"TARA_TOTAL", 24, 1, "C", nullptr, nullptr, 0}});
        f.recepcao(1, "C");
        f.exec(
            "UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3, ID_DESTINO_RECEPCAO_PRODUTO = 4, "
            "NUMERO_NOTA_ENTRADA = 555");
        lista = f.lista(3);
        RecepcaoFixture::posiciona(*lista, 1);
        d = lista->DetalheRecepcao();
        ASSERT_NE(d, nullptr);
        d->cbImprimeEtq->setChecked(false);
        PrefixoEmpresaEtiqueta.clear();
    }

    bool le(const QString& codigo) {
        d->DadosEntrada = codigo;
        return d->LeituraEtiquetaFornecedor();
    }

    int conta(const char* tabela) {
        return f.valor(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt();
    }
};

const QString kCodigo30 = QStringLiteral("000777") + "240131" + "0010000" + "002" + "12345678";

TEST(FormataDataMascara, DayMonthAndYearByTheirLetters) {
    struct Case {
        const char* valor;
        const char* mascara;
        const char* esperado;
    };
    for (const Case& c : {Case{"240131", "YYMMDD", "31/01/24"}, Case{"31012024", "DDMMYYYY", "31/01/2024"},
                          Case{"013124", "MMDDYY", "31/01/24"}, Case{"240131", "yymmdd", "//240131"}}) {
        SCOPED_TRACE(c.mascara);
        EXPECT_EQ(FormataDataMascara(QString::fromLatin1(c.valor), QString::fromLatin1(c.mascara)),
                  QString::fromLatin1(c.esperado));
    }
}

// With supplier labels on, a code handed to the barcode reading is written as a supplier box.
TEST_F(EtiquetaFornecedorTest, TheBarcodeReadingHandsCodesToTheSupplierLabel) {
    f.parametro("UTILIZA_LEITURA_ETQ_FORNECEDOR", 1);
    lista = f.lista(3);
    RecepcaoFixture::posiciona(*lista, 1);
    d = lista->DetalheRecepcao();
    ASSERT_NE(d, nullptr);
    d->cbImprimeEtq->setChecked(false);

    EXPECT_TRUE(d->ProcessaCodigoBarras(kCodigo30))
        << modais.vistas.join("|").toStdString() << modais.caixas.join("|").toStdString();
    const auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].produto, 301);
    EXPECT_EQ(linhas[0].etiqueta, kCodigo30);
}

// Every field read, constant or computed: no dialog, the box written with the label, and the same
// label refused the second time.
TEST_F(EtiquetaFornecedorTest, ALabelWithEveryFieldIsWrittenAtOnceAndOnlyOnce) {
    ASSERT_TRUE(le(kCodigo30)) << modais.vistas.join("|").toStdString()
                               << modais.caixas.join("|").toStdString();
    EXPECT_TRUE(modais.formularios.isEmpty());
    auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].produto, 301);
    EXPECT_EQ(linhas[0].peso, 10);
    EXPECT_EQ(linhas[0].quantidade, 2);
    EXPECT_NEAR(linhas[0].tara, 0.5, 1e-9); // 10.5 registered gross less 10 net
    EXPECT_EQ(linhas[0].producao, platform::EncodeDate(2024, 1, 31));
    EXPECT_EQ(linhas[0].validade, platform::EncodeDate(2024, 1, 31) + 30);
    EXPECT_EQ(linhas[0].etiqueta, kCodigo30);
    EXPECT_FALSE(linhas[0].numero.isEmpty());

    EXPECT_FALSE(le(kCodigo30 + "  "));
    EXPECT_EQ(modais.vistas, QStringList{"Etiqueta informada já foi lida na Recepção: 1! @28"});
    EXPECT_TRUE(d->DadosEntrada.isEmpty());
    EXPECT_EQ(caixas().size(), 1u);
}

// The dialog opens with only the typed field and the empty or zero ones enabled; what the operator
// confirms is written; a repeated label is allowed by its layout and gets a new box number.
TEST_F(EtiquetaFornecedorTest, TheDialogCompletesTheLabelAndRepetitionFollowsTheLayout) {
    const QString codigo = QStringLiteral("31012024") + "28022024" + "012" + "013" + "0" + "1";
    QStringList habilitados;
    dialogo([&habilitados](TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor& e) {
        habilitados.clear();
        for (QWidget* w : std::initializer_list<QWidget*>{e.edtProduto, e.edtDataProducao, e.edtDataValidade,
                                                          e.edtPesoLiquido, e.edtPesoBruto, e.edtQuantidade,
                                                          e.edtTaraTotal})
            if (w->isEnabled())
                habilitados << w->objectName();
        EXPECT_EQ(e.lblProduto->text(), "FRALDINHA");
        e.edtQuantidade->SetValue(4);
        Tecla(&e, Qt::Key_F9);
    });
    ASSERT_TRUE(le(codigo)) << modais.caixas.join("|").toStdString();
    ASSERT_TRUE(le(codigo)) << modais.caixas.join("|").toStdString();
    EXPECT_EQ(modais.formularios.size(), 2);
    EXPECT_EQ(habilitados, QStringList{"edtQuantidade"});
    const auto linhas = caixas();
    ASSERT_EQ(linhas.size(), 2u);
    for (const auto& l : linhas) {
        EXPECT_EQ(l.produto, 302);
        EXPECT_EQ(l.peso, 12);
        EXPECT_EQ(l.quantidade, 4);
        EXPECT_EQ(l.producao, platform::EncodeDate(2024, 1, 31));
        EXPECT_EQ(l.validade, platform::EncodeDate(2024, 2, 28));
    }
    EXPECT_NE(linhas[0].numero, linhas[1].numero);
}

// Cancelling the dialog writes nothing; a length without a layout asks every field.
TEST_F(EtiquetaFornecedorTest, WithoutALayoutEveryFieldIsAskedAndCancelWritesNothing) {
    int enabled = 0;
    dialogo([&enabled](TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor& e) {
        for (QWidget* w : std::initializer_list<QWidget*>{e.edtProduto, e.edtDataProducao, e.edtDataValidade,
                                                          e.edtPesoLiquido, e.edtPesoBruto, e.edtQuantidade,
                                                          e.edtTaraTotal})
            enabled += w->isEnabled() ? 1 : 0;
        Tecla(&e, Qt::Key_F10);
    });
    EXPECT_FALSE(le("ABCDEFGHIJ"));
    EXPECT_EQ(enabled, 7);
    EXPECT_TRUE(caixas().empty());
}

// The dialog's confirmation: each enabled field's check in order, the product last; disabled
// zero fields do not block it.
TEST_F(EtiquetaFornecedorTest, TheDialogChecksOnlyItsEnabledFields) {
    struct Case {
        const char* nome;
        const char* produto;
        double liquido;
        bool habilitaQuantidade;
        QString aviso; // empty: confirmed
    };
    const Case cases[] = {
        {"no product", "", 5, false, "É Necessário Informar o Produto!"},
        {"no net weight", "30100", 0, false, "É Necessário Informar o Peso Liquido!"},
        {"zero pieces enabled", "30100", 5, true, "É Necessário Informar a Quantidade!"},
        {"unknown product", "99999", 5, false, "Produto Inválido!"},
        {"zero pieces disabled", "30100", 5, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        modais.caixas.clear();
        TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor e(d);
        e.edtProduto->setText(QString::fromLatin1(c.produto));
        TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::DefineData(e.edtDataProducao, 46000);
        e.edtPesoLiquido->SetValue(c.liquido);
        e.edtPesoBruto->SetValue(6);
        e.edtTaraTotal->SetValue(1);
        e.habilitaEdts(true, true, false, true, true, c.habilitaQuantidade, true);
        platform::Guarded([&e] { e.B_OkClick(); });
        EXPECT_EQ(e.Confirmado, c.aviso.isEmpty());
        EXPECT_EQ(modais.caixas, c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
}

// F2 searches the plant's products with the supplier's material codes of the receiving's
// supplier; the chosen product fills the edit and its description. F2 on a disabled product
// field does nothing.
TEST_F(EtiquetaFornecedorTest, F2SearchesTheSuppliersMaterials) {
    QStringList vistos;
    mensagens.Formulario = [&vistos](platform::Form& form) {
        auto* pesquisa = dynamic_cast<TF_PesquisaGlobal5*>(&form);
        ASSERT_NE(pesquisa, nullptr);
        for (pesquisa->Query.First(); !pesquisa->Query.Eof(); pesquisa->Query.Next())
            vistos << pesquisa->Query.Fields(0).AsString() + "/" + pesquisa->Query.Fields(2).AsString();
        pesquisa->Query.Locate("Código", {30200});
        pesquisa->SetModalResult(platform::mrOk);
    };
    TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor e(d);
    e.CodigoEntidade = 100;
    e.habilitaEdts(false, true, true, true, true, true, true);
    Tecla(&e, Qt::Key_F2);
    EXPECT_TRUE(mensagens.formularios.isEmpty());
    e.habilitaEdts(true, true, true, true, true, true, true);
    Tecla(&e, Qt::Key_F2);
    EXPECT_EQ(mensagens.formularios, QStringList{"F_PesquisaGlobal5"});
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"30100/777", "30200/778"}));
    EXPECT_EQ(e.edtProduto->text(), "30200");
    EXPECT_EQ(e.lblProduto->text(), "FRALDINHA");
    EXPECT_TRUE(mensagens.caixas.isEmpty()) << mensagens.caixas.join("|").toStdString();
}

// The store against the entry invoice: an item of the box's material booked to another store
// stops the write, whatever the invoice's first item is; nothing stays written.
TEST_F(EtiquetaFornecedorTest, AStoreDivergingFromTheInvoiceRollsTheWriteBack) {
    f.exec(
        "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, "
        "DATA_EMISSAO, CODIGO_FORNECEDOR) VALUES (1, 1, 555, '1', 46000, 100)");
    f.exec(
        "INSERT INTO VORKA_MAT.ITEM_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) "
        "VALUES (1, 9001, 3), (1, 9002, 3)");
    // Every item of the material in the receiving's store: written.
    ASSERT_TRUE(le(kCodigo30)) << modais.caixas.join("|").toStdString();
    ASSERT_EQ(caixas().size(), 1u);

    f.exec(
        "INSERT INTO VORKA_MAT.ITEM_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) "
        "VALUES (1, 9002, 8)");
    dialogo([](TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor& e) {
        e.edtQuantidade->SetValue(1);
        Tecla(&e, Qt::Key_F9);
    });
    const int lotes = conta("VORKA_PCP.LOTE_ENTRADA");
    EXPECT_FALSE(le(QStringLiteral("31012024") + "28022024" + "012" + "013" + "0" + "1"));
    EXPECT_EQ(caixas().size(), 1u);
    EXPECT_EQ(conta("VORKA_PCP.LOTE_ENTRADA"), lotes);
    ASSERT_EQ(modais.caixas.size(), 2);
    EXPECT_TRUE(
        modais.caixas[0].startsWith("O Almoxarifado: 3 - Câmara 3 está Divergente do Almoxarifado 8 - "
                                    "Câmara 8 Informado nos Itens da Nota: 555 Série: 1 Emitida Dia: "))
        << modais.caixas[0].toStdString();
    EXPECT_TRUE(modais.caixas[1].startsWith("Problemas ao Gravar o Item da Recepção!\r"));
}

// A failure after the row is written (the box's RFID tag missing) leaves no row and no lot.
TEST_F(EtiquetaFornecedorTest, AFailureAfterTheRowLeavesNothing) {
    d->terminal_utiliza_rfid = true;
    d->produto_utiliza_rfid = true;
    d->UltimaTag = QString();
    const int lotes = conta("VORKA_PCP.LOTE_ENTRADA");
    f.db.log().clear();
    EXPECT_FALSE(le(kCodigo30));
    EXPECT_TRUE(caixas().empty());
    EXPECT_EQ(conta("VORKA_PCP.LOTE_ENTRADA"), lotes);
    EXPECT_EQ(f.db.log().rollbacks(), 1);
    ASSERT_EQ(modais.caixas.size(), 1);
    EXPECT_TRUE(modais.caixas[0].startsWith("Problemas ao Gravar o Item da Recepção!\r"));
}

} // namespace
