// The stock-return detail with its box entry joined, opened from the list offscreen on the demo
// plant at the dock station whose barcode reader and scale are pseudo-terminals: boxes read and
// weighed there reach the receiving's box rows, and the refusals show their messages.
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "support/DemoData.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

using Retorno = TF_RecepcaoProdutoDetalheRetornoEstoque;
constexpr int kRecepcao = 4;     // the demo stock return of the cancelled invoice 88001
constexpr int kTipoRetorno = 1;  // the list's index of type "N"
constexpr int kFormaBalanca = 1; // rgFormaEntrada: reader 0, scale 1

const QString kNaoEncontrada = QStringLiteral(
    "Atenção!\rCaixa não encontrada no sistema ou não foi expedido para o documento informado!");
const QString kJaLida = QStringLiteral("Atenção!\rEsta Caixa ja foi recepcionada!");

// A box label of the demo plant's 37-character layout: box, EAN, net grams, decimals, date.
QByteArray Etiqueta(const char* caixa, const char* gramas) {
    return QByteArray(caixa) + "7891234512016" + gramas + "3" + "251213" + "01";
}

// The demo plant, the clock at noon of the demo day, the dock station RETORNO01 with its scale
// (COM1) and reader (COM2) on pseudo-terminals.
struct Doca {
    testsupport::PlantDatabase db;
    QTemporaryDir temp;
    platform::ScopedService<platform::Clock> relogio{std::make_unique<platform::FixedClock>(46008.5)};
    platform::ScopedService<platform::TempFolder> pasta{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    platform::ScopedService<platform::StationIdentity> estacao{
        std::make_unique<platform::FixedStation>(QString(), QStringLiteral("RETORNO01"))};
    devicetest::PseudoTerminal leitor, balanca;
    testsupport::ScriptedModals modals;

    Doca() {
        testsupport::LoadDemoData(db);
        db.database();
        db.session().setValue(QStringLiteral("USER"), QStringLiteral("DEMO"));
        qputenv("PLANT_COM1", balanca.path().toLocal8Bit());
        qputenv("PLANT_COM2", leitor.path().toLocal8Bit());
        modals.acceptUnscriptedMessages();
    }
    ~Doca() {
        qunsetenv("PLANT_COM1");
        qunsetenv("PLANT_COM2");
        F_Recepcao_Produto = nullptr;
    }

    // Opens the demo stock return in its detail from the list; Check runs on the shown form.
    void abre(const std::function<void(Retorno&)>& check) {
        TF_Recepcao_Produto lista;
        F_Recepcao_Produto = &lista;
        lista.rgTipoRecepcaoItems->button(kTipoRetorno)->setChecked(true);
        lista.Show();
        ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {kRecepcao}));
        bool mostrou = false;
        modals.onForm([&](platform::Form& form) {
            mostrou = true;
            check(static_cast<Retorno&>(form));
            lista.MainTable->Cancel();
            return platform::mrCancel;
        });
        lista.DetalheRetornoEstoque()->AlteraRegistro(*lista.MainTable);
        EXPECT_TRUE(mostrou);
        lista.Close();
    }

    // When a message is expected, the large-font message the next action shows is kept in Texto.
    void esperaMensagem(const QString* esperada, QString& texto) {
        if (!esperada)
            return;
        modals.onForm([&texto](platform::Form& form) {
            texto = static_cast<TF_Mensagem_Expedicao&>(form).lblMensagem->text();
            return platform::mrOk;
        });
    }

    int caixas() {
        return db
            .value(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO "
                                  "WHERE ID_RECEPCAO_PRODUTO = ?"),
                   {kRecepcao})
            .toInt();
    }
    QVariant coluna(const char* nome, const char* caixa) {
        return db.value(
            QStringLiteral("SELECT %1 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = ? "
                           "AND NUMERO_CAIXA = ?")
                .arg(QString::fromLatin1(nome)),
            {kRecepcao, QString::fromLatin1(caixa)});
    }
};

} // namespace

// The serial reader on its pseudo-terminal: a box shipped on the header's cancelled invoice is
// written from its shipped lot; the same box read again, and a box of another invoice of the
// client, are refused with their messages and write nothing.
TEST(RetornoEstoqueLeitura, SerialReaderWritesTheInvoicesBoxesAndRefusesOthers) {
    Doca doca;
    const struct {
        const char* caso;
        const char* caixa;
        const char* gramas;
        const QString* mensagem; // null: written
    } leituras[] = {
        {"shipped on the invoice", "00300001", "0018200", nullptr},
        {"read twice", "00300001", "0018200", &kJaLida},
        {"on the printed invoice 88002", "00300010", "0018050", &kNaoEncontrada},
        {"second box of the invoice", "00300002", "0017900", nullptr},
    };
    doca.abre([&](Retorno& d) {
        ASSERT_TRUE(d.ComPortLeitor->Connected());
        for (const auto& l : leituras) {
            SCOPED_TRACE(l.caso);
            const int antes = doca.caixas();
            QString mensagem;
            doca.esperaMensagem(l.mensagem, mensagem);
            doca.leitor.send(Etiqueta(l.caixa, l.gramas));
            if (l.mensagem) {
                ASSERT_TRUE(devicetest::waitUntil([&] { return !mensagem.isEmpty(); }));
                EXPECT_EQ(mensagem, *l.mensagem);
                devicetest::pump(50);
                EXPECT_EQ(doca.caixas(), antes);
            } else {
                ASSERT_TRUE(devicetest::waitUntil([&] { return doca.caixas() == antes + 1; }));
            }
        }
        // Weight, pieces, date and tares from the shipped lot; read by the reader.
        const struct {
            const char* caixa;
            double peso, quantidade, taraTotal;
        } linhas[] = {{"00300001", 18.2, 2, 0.65}, {"00300002", 17.9, 2, 0.65}};
        for (const auto& c : linhas) {
            SCOPED_TRACE(c.caixa);
            EXPECT_DOUBLE_EQ(doca.coluna("PESO", c.caixa).toDouble(), c.peso);
            EXPECT_DOUBLE_EQ(doca.coluna("QUANTIDADE", c.caixa).toDouble(), c.quantidade);
            EXPECT_DOUBLE_EQ(doca.coluna("TARA_TOTAL", c.caixa).toDouble(), c.taraTotal);
            EXPECT_DOUBLE_EQ(doca.coluna("DATA_PRODUCAO", c.caixa).toDouble(), 46004);
            EXPECT_EQ(doca.coluna("FORMA_ENTRADA", c.caixa).toString(), QStringLiteral("L"));
            EXPECT_EQ(doca.coluna("SEQUENCIAL_PRODUTO", c.caixa).toInt(), 901);
        }
        // The grid shows the product of the boxes written and the header is locked.
        EXPECT_EQ(d.Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger(), 1201);
        EXPECT_EQ(d.Q_ItemRecepcaoProduto->FieldByName(QStringLiteral("QUANTIDADE_CAIXA")).AsInteger(), 2);
        EXPECT_TRUE(d.edtNumeroDocumento->isReadOnly());
    });
}

// A keyboard-wedge reader on the same station: the reader types the label into the code edit
// and ends with Enter, or the operator leaves the edit after the code was typed. A box of the
// invoice is written as from the serial reader; the same box again and a box of another invoice
// are refused with their messages and write nothing. Each time the edit is emptied and keeps the
// focus for the next label.
TEST(RetornoEstoqueLeitura, KeyboardWedgeWritesTheInvoicesBoxesAndRefusesOthers) {
    Doca doca;
    doca.db.exec(QStringLiteral(
        "UPDATE VORKA_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L' WHERE ESTACAO = 'RETORNO01'"));
    enum class Fim { Enter, SaiDoCampo };
    const struct {
        const char* caso;
        Fim fim;
        const char* caixa;
        const char* gramas;
        const QString* mensagem; // null: written
    } leituras[] = {
        {"shipped on the invoice, Enter", Fim::Enter, "00300001", "0018200", nullptr},
        {"read twice, Enter", Fim::Enter, "00300001", "0018200", &kJaLida},
        {"on the printed invoice 88002, edit left", Fim::SaiDoCampo, "00300010", "0018050", &kNaoEncontrada},
        {"second box of the invoice, edit left", Fim::SaiDoCampo, "00300002", "0017900", nullptr},
        {"read twice, edit left", Fim::SaiDoCampo, "00300002", "0017900", &kJaLida},
    };
    doca.abre([&](Retorno& d) {
        EXPECT_FALSE(d.ComPortLeitor->Connected());
        ASSERT_TRUE(d.pnlTopoCodBar->isVisible());
        for (const auto& l : leituras) {
            SCOPED_TRACE(l.caso);
            const int antes = doca.caixas();
            QString mensagem;
            doca.esperaMensagem(l.mensagem, mensagem);
            // The form is the active window again once a message has closed.
            QApplication::setActiveWindow(&d);
            d.edtCodBar->setFocus(Qt::OtherFocusReason);
            for (const QChar c : QString::fromLatin1(Etiqueta(l.caixa, l.gramas))) {
                QKeyEvent tecla(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
                QApplication::sendEvent(d.edtCodBar, &tecla);
            }
            if (l.fim == Fim::Enter) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(d.edtCodBar, &enter);
            } else {
                d.grdItens->setFocus(Qt::OtherFocusReason);
            }
            QApplication::processEvents();
            EXPECT_EQ(doca.caixas(), l.mensagem ? antes : antes + 1);
            EXPECT_EQ(mensagem, l.mensagem ? *l.mensagem : QString());
            EXPECT_EQ(d.edtCodBar->text(), QString());
            EXPECT_EQ(d.focusWidget(), d.edtCodBar);
        }
        // The rows come from the shipped lots and say they were read.
        for (const char* caixa : {"00300001", "00300002"}) {
            SCOPED_TRACE(caixa);
            EXPECT_EQ(doca.coluna("FORMA_ENTRADA", caixa).toString(), QStringLiteral("L"));
            EXPECT_DOUBLE_EQ(doca.coluna("DATA_PRODUCAO", caixa).toDouble(), 46004);
        }
        EXPECT_DOUBLE_EQ(doca.coluna("PESO", "00300002").toDouble(), 17.9);
        EXPECT_TRUE(d.edtNumeroDocumento->isReadOnly());
    });
}

// The scale entry form: the typed box number brings its product and pieces from the invoice;
// a stable frame of the scale on its pseudo-terminal lights the lamp and enables the confirm
// button; confirming writes the box with the weight read less the product's tare (0.150 kg).
TEST(RetornoEstoqueLeitura, BoxWeighedOnTheScaleIsWrittenWithItsWeight) {
    Doca doca;
    doca.abre([&](Retorno& d) {
        ASSERT_TRUE(d.ComPortBalanca->Connected());
        d.rgFormaEntrada->SetItemIndex(kFormaBalanca);
        d.rgFormaEntradaPropertiesChange();
        ASSERT_TRUE(d.GroupBoxPesagem->isVisible());
        d.edtNumeroCaixa->setText(QStringLiteral("00300003"));
        Q_EMIT d.edtNumeroCaixa->editingFinished();
        EXPECT_EQ(d.edtProduto->Value(), 1202);
        EXPECT_EQ(d.edtPecas->Value(), 3);
        EXPECT_EQ(d.txtProduto->text(), QStringLiteral("Picanha Resfriada"));
        EXPECT_FALSE(d.btnPesagem->isEnabled());

        QFocusEvent entra(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(d.edtPesoBruto, &entra);
        for (const char* quadro : {"\x02"
                                   "E 000000\r",
                                   "\x02"
                                   "I 012840\r",
                                   "\x02"
                                   "E 012840\r"})
            doca.balanca.send(QByteArray(quadro));
        ASSERT_TRUE(devicetest::waitUntil([&] { return d.btnPesagem->isEnabled(); }));
        EXPECT_TRUE(d.LedProduto->Value());
        // The station's decimal separator is the comma.
        EXPECT_EQ(d.txtPesoLiquido->text(), QStringLiteral("12,690"));
        EXPECT_EQ(doca.caixas(), 0);

        d.btnPesagem->click();
        ASSERT_EQ(doca.caixas(), 1);
        EXPECT_DOUBLE_EQ(doca.coluna("PESO", "00300003").toDouble(), 12.69);
        EXPECT_DOUBLE_EQ(doca.coluna("QUANTIDADE", "00300003").toDouble(), 3);
        EXPECT_EQ(doca.coluna("FORMA_ENTRADA", "00300003").toString(), QStringLiteral("B"));
        EXPECT_EQ(doca.coluna("SEQUENCIAL_PRODUTO", "00300003").toInt(), 902);
        // Ready for the next box: weight, box number and confirm button cleared.
        EXPECT_TRUE(d.edtNumeroCaixa->text().isEmpty());
        EXPECT_EQ(d.edtPesoBruto->Value(), 0);
        EXPECT_FALSE(d.btnPesagem->isEnabled());
    });
}

// The reversal button opens the reversal screen with the station's reader let go, so that the
// screen reads it; the form takes the reader back when the screen ends, and its grid is reopened.
TEST(RetornoEstoqueLeitura, ReversalScreenGetsTheReaderWhileItIsOpen) {
    Doca doca;
    doca.abre([&](Retorno& d) {
        ASSERT_TRUE(d.ComPortLeitor->Connected());
        bool abriu = false;
        doca.modals.onForm([&](platform::Form& form) {
            abriu = dynamic_cast<TF_Recepcao_Produto_Estornar*>(&form) != nullptr;
            EXPECT_FALSE(d.ComPortLeitor->Connected());
            return platform::mrCancel;
        });
        d.btnEstornar->click();
        EXPECT_TRUE(abriu);
        EXPECT_TRUE(d.ComPortLeitor->Connected());
        // The reader reads for the form again.
        doca.leitor.send(Etiqueta("00300001", "0018200"));
        EXPECT_TRUE(devicetest::waitUntil([&] { return doca.caixas() == 1; }));
    });
}
