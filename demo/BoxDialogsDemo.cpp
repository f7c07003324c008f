/*
 * Drives the box screens of one receiving either by script or by hand, over a receiving list that
 * stays open beneath them. The scripted run goes through received boxes, label quantity and
 * reversal in that order, each step checking its own result and a failed one ending the run. A
 * modal handler stands in for the person whenever a screen opens a dialog. The steps change the
 * same box rows in the database, so the later ones depend on what the earlier ones left.
 */
#include "BoxDialogsDemo.h"

#include "DemoOperator.h"
#include "DemoScreens.h"
#include "ScreensDatabase.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item_Altera.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <exception>

namespace host {

namespace {

constexpr double DemoReceiving = 9;
constexpr double DemoProduct = 902;

// The demo's operator at the box screens, as at the other screens; in the alteration dialog it
// sends the box to destination 20 and saves.
class Operator : public DemoOperator {
public:
    explicit Operator(QTextStream& out) : DemoOperator(out), out_(out) {}
    // Takes over two kinds of form and hands the others to the base operator. A large message is
    // only written out and answered with mrOk; the alteration dialog is filled in and saved here
    // without being run modally.
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* message = dynamic_cast<plant::TF_Mensagem_Expedicao*>(&form)) {
            out_ << "host: large message: " << message->lblMensagem->text().replace(u'\r', u' ') << Qt::endl;
            return platform::mrOk;
        }
        auto* altera = dynamic_cast<plant::TF_Recepcao_Produto_Detalhe_Item_Altera*>(&form);
        if (!altera)
            return DemoOperator::ShowModal(form);
        altera->DBEdit5->setText(QStringLiteral("20"));
        // Setting the text from code moves no focus, so the exit handler is called by hand, before
        // the snapshot and the output line read the dialog's fields.
        altera->DBEdit5Exit();
        Snapshot(*altera, QStringLiteral("detalhe_item_altera"));
        out_ << "host: box " << altera->DBEdit1->text() << " goes to destination " << altera->DBEdit5->text()
             << " - " << altera->DBEdit6->text() << Qt::endl;
        // The click does the saving; the mrOk returned afterwards only tells the caller how the
        // dialog ended.
        altera->B_Grava->click();
        return platform::mrOk;
    }

private:
    QTextStream& out_;
};

// Joins the display texts of the named fields with " | ", one line per row. It walks the query to
// its end and leaves the cursor there, so a caller must locate a row again before acting on the
// current one. An empty query gives an empty string.
QString Rows(platform::Query& query, const QStringList& fields) {
    QStringList lines;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList values;
        for (const QString& field : fields)
            values << query.FieldByName(field).DisplayText();
        lines << QStringLiteral("host:   ") + values.join(QStringLiteral(" | "));
    }
    return lines.join(u'\n');
}

const QStringList BoxFields = {"SEQUENCIA",     "NUMERO_CAIXA",      "PESO",
                               "QUANTIDADE_PC", "DESCRICAO_DESTINO", "ID_PALLET"};

// Lists the boxes, alters box 100092, deletes the same box and lists again. It answers 0 only when
// exactly two boxes remain, so it relies on the demo data holding three for this product
// beforehand.
int ReceivedBoxes(QTextStream& out, const plant::ReceivingList& list) {
    plant::TF_Recepcao_Produto_Detalhe_Item dialog(nullptr, &list);
    dialog.CODIGO_DESCRICAO_PRODUTO = QStringLiteral("1202 - Picanha Resfriada");
    dialog.AbreItens(DemoReceiving, DemoProduct);
    dialog.Show();
    out << "host: received boxes of product 1202 (seq | box | weight | pieces | destination | pallet):"
        << Qt::endl
        << Rows(*dialog.Q_Item_Recepcao, BoxFields) << Qt::endl;
    Snapshot(dialog, QStringLiteral("detalhe_item"));
    // Listing the rows left the cursor past the last one, and the button handlers are given no box
    // number, so the box is selected here first.
    dialog.Q_Item_Recepcao->Locate(QStringLiteral("NUMERO_CAIXA"), {QStringLiteral("100092")});
    dialog.B_AlteraClick();
    // Selected again so that the deletion does not depend on where the alteration left the cursor.
    dialog.Q_Item_Recepcao->Locate(QStringLiteral("NUMERO_CAIXA"), {QStringLiteral("100092")});
    dialog.B_ExcluiClick();
    out << "host: after the alteration and the deletion of box 100092:" << Qt::endl
        << Rows(*dialog.Q_Item_Recepcao, BoxFields) << Qt::endl;
    // Counted while the dialog is still open, since closing it comes before the result is decided.
    const int left = dialog.Q_Item_Recepcao->RecordCount();
    dialog.Close();
    return left == 2 ? 0 : 1;
}

// Asks for three labels and counts how often the dialog calls back to weigh. The callback
// registers nothing itself: it writes a line and reports success. The result is 0 only for exactly
// three calls, one per label.
int LabelQuantity(QTextStream& out, const plant::ReceivingList& list) {
    plant::TF_Recepcao_Produto_Quantidade_Etiqueta dialog(nullptr, &list);
    int weighings = 0;
    dialog.ExecutaPesagemProduto = [&] {
        out << "host: weighing " << ++weighings << " registered" << Qt::endl;
        return true;
    };
    dialog.Show();
    out << "host: label quantity, the company allows " << dialog.QuantidadeMaxima() << " at once" << Qt::endl;
    dialog.nedQtdEtq->SetValue(3);
    dialog.SpeedButton2Click();
    out << "host: " << dialog.BarEtiquetas->currentMessage() << Qt::endl;
    Snapshot(dialog, QStringLiteral("quantidade_etiqueta"));
    dialog.Close();
    return weighings == 3 ? 0 : 1;
}

// Feeds labels to the reversal screen and confirms twice: once after box 100091, and once after
// 100093 and then G31 have been read. Success is judged from the database, not from the screen's
// labels.
int Reversal(QTextStream& out, const plant::ReceivingList& list) {
    int counter = 0;
    plant::TDetalheRecepcaoEstorno detail;
    detail.Lista = &list;
    // Counts the screen's requests to lower the box counter. The total is written out at the end
    // but does not affect the status.
    detail.DiminuiContadorCaixa = [&counter] { ++counter; };
    plant::TF_Recepcao_Produto_Estornar screen(nullptr, detail);
    screen.Show();
    // Does what a typed label would: fills the edit, runs the lookup and reports what the screen
    // now shows. Whether the box may be reversed is read from the enabled state of the OK button.
    const auto read = [&](const QString& label) {
        screen.edtNumeroCaixa->setText(label);
        screen.btnExecutarClick();
        out << "host: reversal label " << label << ": product " << screen.lblDetalhes[0]->text() << ", net "
            << screen.lblDetalhes[7]->text()
            << (screen.btnOk->isEnabled() ? ", may be reversed" : ", refused") << Qt::endl;
    };
    read(QStringLiteral("100091"));
    Snapshot(screen, QStringLiteral("estornar"));
    screen.btnOkClick();
    // This label is only read; no confirmation follows until G31 has been read as well.
    read(QStringLiteral("100093"));
    read(QStringLiteral("G31"));
    Snapshot(screen, QStringLiteral("estornar_gancheira"));
    screen.btnOkClick();
    // The ids 91, 93 and 94 are the rows the output names as boxes 100091, 100093 and 100094. A
    // count of 0 means all three are gone; a single row left makes the step answer 1.
    platform::Query left;
    left.SQL().Add(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
    left.SQL().Add(QStringLiteral(" WHERE ID_ITEM_RECEPCAO_PRODUTO IN (91, 93, 94)"));
    left.Open();
    out << "host: boxes 100091, 100093 and 100094 reversed; left: " << left.Fields(0).AsInteger()
        << "; box counter down by " << counter << Qt::endl;
    screen.Close();
    return left.Fields(0).AsInteger() == 0 ? 0 : 1;
}

// Opens the three screens in turn with no scripted operator installed, so the person answers each
// dialog. The weighing callback reports success without weighing, and the label screen's detail
// button opens the received boxes again. Nothing is checked, and the caller sets status 0
// afterwards.
void Interactive(const plant::ReceivingList& list) {
    plant::MostraProdutosRecepcionados(DemoReceiving, DemoProduct, QStringLiteral("1202 - Picanha Resfriada"),
                                       &list);
    plant::TF_Recepcao_Produto_Quantidade_Etiqueta labels(nullptr, &list);
    labels.ExecutaPesagemProduto = [] { return true; };
    labels.DetalheClick = [&list] {
        plant::MostraProdutosRecepcionados(DemoReceiving, DemoProduct,
                                           QStringLiteral("1202 - Picanha Resfriada"), &list);
    };
    labels.ShowModal();
    plant::TDetalheRecepcaoEstorno detail;
    detail.Lista = &list;
    plant::TF_Recepcao_Produto_Estornar screen(nullptr, detail);
    screen.ShowModal();
}

} // namespace

int RunBoxDialogsDemo(QSqlDatabase& connection, QTextStream& out, bool interactive) {
    // The screens act as the demo user, whom the demo data allows to reverse boxes.
    ScreensDatabase screens(connection, QStringLiteral("plant_demo_boxes"),
                            {QStringLiteral("USER NAME=DEMO")});
    int status = 1;
    try {
        // The screens work on the receiving selected on the list.
        plant::TF_Recepcao_Produto list;
        // The global has to point at the list while the screens are in use. It is cleared on both
        // ways out: before the list is destroyed on the normal path, and in the handler after an
        // exception has unwound it.
        plant::F_Recepcao_Produto = &list;
        list.Show();
        list.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {DemoReceiving});
        if (interactive) {
            Interactive(list);
            status = 0;
        } else {
            Operator op(out);
            // Declared after the operator, so it is destroyed first and the handler registration
            // ends before the operator does.
            platform::ScopedModalHandler scope(op);
            status = ReceivedBoxes(out, list);
            if (status == 0)
                status = LabelQuantity(out, list);
            if (status == 0)
                status = Reversal(out, list);
        }
        list.Close();
        plant::F_Recepcao_Produto = nullptr;
    } catch (const std::exception& error) {
        plant::F_Recepcao_Produto = nullptr;
        out << "host: box screens demo failed: " << error.what() << Qt::endl;
        status = 1;
    }
    return status;
}

} // namespace host
