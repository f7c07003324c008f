/*
 * Plays an operator receiving boxes with a barcode reader and checks the result in the database.
 * RunBarcodeDemo installs an Operator as the modal handler and opens a receiving from the list;
 * from there the application's own forms drive the run, since each form shown modally lands in
 * Operator::ShowModal, which works it in code. Labels go out through a pseudo terminal to the
 * form's serial port, and box rows are counted before and after. The forms opened from the detail
 * are handled while Work is still on the stack, and they report back to it through the Operator's
 * counters and flags.
 */
#include "BarcodeDemo.h"

#include "BarcodeScene.h"
#include "DemoOperator.h"
#include "DemoScreens.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "support/PseudoTerminal.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <exception>

namespace host {

namespace {

using Detail = plant::TF_Recepcao_Produto_Detalhe;
using SupplierDialog = plant::TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor;

constexpr int DeviceWait = 3000;      // ms a label may take from the reader to its outcome
constexpr int ReaderEntryForm = 0;    // rgFormaEntrada: reader 0
constexpr double ListedProduct = 901; // the Alcatra, whose received boxes are listed
constexpr double SupplierPieces = 2;  // typed in the supplier-label dialog
// Work compares the final row count with this, so it has to change together with
// barcodes::Readings and barcodes::Reversed.
constexpr int BoxesAfterReversal = 4; // five boxes read, one reversed

// Counts in the table itself and not on the form, with a new query on each call, so that Await can
// poll it and see rows written since the last look. COUNT(*) yields one row even when there are no
// boxes, so the field is read without an Eof check.
int BoxRows() {
    platform::Query count(QStringLiteral("Data_Base"));
    count.SQL().Add(QStringLiteral(
        "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = :ID"));
    count.ParamByName(QStringLiteral("ID")).SetAsInteger(barcodes::Receiving);
    count.Open();
    return int(count.Fields(0).AsInteger());
}

// Looks only within the demo's receiving, so the same box number under another receiving does not
// count.
bool BoxExists(const QString& number) {
    platform::Query box(QStringLiteral("Data_Base"));
    box.SQL().Add(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
    box.SQL().Add(QStringLiteral(" WHERE ID_RECEPCAO_PRODUTO = :ID AND NUMERO_CAIXA = :CAIXA"));
    box.ParamByName(QStringLiteral("ID")).SetAsInteger(barcodes::Receiving);
    box.ParamByName(QStringLiteral("CAIXA")).SetAsString(number);
    box.Open();
    return box.Fields(0).AsInteger() > 0;
}

// The receiving's box rows: box, product, net kg, pieces, production date, supplier's label.
void WriteBoxRows(QTextStream& out) {
    platform::Query rows(QStringLiteral("Data_Base"));
    rows.SQL().Add(QStringLiteral("SELECT I.NUMERO_CAIXA, P.CODIGO_PRODUTO, I.PESO, I.QUANTIDADE,"));
    rows.SQL().Add(QStringLiteral("       I.DATA_PRODUCAO, I.ETIQUETA_FORNECEDOR"));
    rows.SQL().Add(QStringLiteral("  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.PRODUTO P"));
    rows.SQL().Add(QStringLiteral(" WHERE I.ID_RECEPCAO_PRODUTO = :ID"));
    // This is an inner join: a box whose product is missing from PRODUTO would be counted by
    // BoxRows but not listed here.
    rows.SQL().Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"));
    rows.SQL().Add(QStringLiteral(" ORDER BY I.ID_ITEM_RECEPCAO_PRODUTO"));
    rows.ParamByName(QStringLiteral("ID")).SetAsInteger(barcodes::Receiving);
    rows.Open();
    out << "host: box rows of purchase " << barcodes::Receiving
        << " (box | product | kg | pieces | produced | supplier's label):" << Qt::endl;
    for (; !rows.Eof(); rows.Next())
        out << "host:   " << rows.Fields(0).AsString() << " | " << rows.Fields(1).AsString() << " | "
            << QString::number(rows.Fields(2).AsFloat(), 'f', 3) << " | " << rows.Fields(3).AsString()
            << " | " << rows.Fields(4).DisplayText() << " | " << rows.Fields(5).AsString() << Qt::endl;
}

// The demo operator at the station: reads the labels on the reader while the detail is open,
// completes the supplier's label in its dialog, looks at the received boxes and reverses a box
// on the reversal screen; every message is written out and answered as DemoOperator does.
class Operator : public DemoOperator {
public:
    // Keeps references only: the stream, the reader and the list must outlive the operator.
    Operator(QTextStream& out, const devicetest::PseudoTerminal& reader, plant::TF_Recepcao_Produto& list)
        : DemoOperator(out), out_(out), reader_(reader), list_(list) {}

    // Counts the message before answering it, which is what ends a running Await early when a
    // label is answered with a message instead of a box.
    std::optional<int> Message(const platform::MessageRequest& request) override {
        ++messages_;
        return DemoOperator::Message(request);
    }

    // Stands in for the modal loop: the form is worked to its end here and the returned value is
    // its modal result. Calls nest, because the clicks in Work open further forms that arrive here
    // again. An exception is caught at the innermost form, so it does not travel through the
    // application's code; the form is cancelled and failed_ keeps the failure. The four forms
    // matched in the try block do not raise messages_, so a wait for a supplier's box goes on past
    // its dialog until the row is written.
    std::optional<int> ShowModal(platform::Form& form) override {
        try {
            if (auto* detail = dynamic_cast<Detail*>(&form)) {
                Work(*detail);
                return platform::mrCancel;
            }
            if (auto* dialog = dynamic_cast<SupplierDialog*>(&form))
                return Complete(*dialog);
            if (auto* boxes = dynamic_cast<plant::TF_Recepcao_Produto_Detalhe_Item*>(&form)) {
                List(*boxes);
                return platform::mrOk;
            }
            if (auto* reversal = dynamic_cast<plant::TF_Recepcao_Produto_Estornar*>(&form)) {
                Reverse(*reversal);
                return platform::mrOk;
            }
        } catch (const std::exception& error) {
            out_ << "host: barcode demo failed: " << error.what() << Qt::endl;
            failed_ = true;
            return platform::mrCancel;
        }
        // The carriage returns of the text become spaces to keep the message on one output line.
        if (auto* message = dynamic_cast<plant::TF_Mensagem_Expedicao*>(&form)) {
            ++messages_;
            out_ << "host: message: " << message->lblMensagem->text().replace(u'\r', u' ') << Qt::endl;
            return platform::mrOk;
        }
        // A form not known here counts as a message too, so it also ends a wait.
        ++messages_;
        return DemoOperator::ShowModal(form);
    }

    // Every expected outcome happened.
    bool succeeded() const { return worked_ && !failed_; }

private:
    // Waits until Done holds or a message was shown meanwhile.
    void Await(const std::function<bool()>& done) {
        // The count is taken on entry, so only messages shown during this wait end it: with 2
        // shown so far, the third stops it. Nothing tells the caller whether the condition, a
        // message or the time limit ended the wait, so callers look at the state again afterwards.
        const int shown = messages_;
        devicetest::waitUntil([&] { return done() || messages_ != shown; }, DeviceWait);
        Settle();
    }

    // Runs the whole session on the open detail. A failed step only clears ok and the work goes
    // on, so the output still shows the later steps.
    void Work(Detail& detail) {
        const bool readerForm = detail.rgFormaEntrada->ItemIndex() == ReaderEntryForm;
        out_ << "host: purchase " << barcodes::Receiving << " in its detail at " << barcodes::Station
             << ": entry form "
             << (readerForm ? detail.rgFormaEntrada->Item(ReaderEntryForm)->text() : QStringLiteral("other"))
             << ", reader " << (detail.ComPortLeitor->Connected() ? "open" : "closed") << Qt::endl;
        bool ok = readerForm && detail.ComPortLeitor->Connected();
        for (const barcodes::Reading& reading : barcodes::Readings) {
            // Supplier labels are switched on for this one reading and off again after it, so the
            // other readings run without them. A failed switch is only reported here; the row
            // count below decides.
            if (reading.supplier && !barcodes::SetSupplierLabels(list_, true))
                out_ << "host: supplier labels not switched on" << Qt::endl;
            // Taken before the label is sent, or a quickly written box would already be in the
            // count. With 2 rows before and one box expected, the wait ends at 3 rows.
            const int before = BoxRows();
            reader_.send(barcodes::Frame(reading));
            Await([&] { return BoxRows() >= before + reading.boxes; });
            const int written = BoxRows() - before;
            out_ << "host: reader read " << reading.caption << " (" << reading.code << "): "
                 << (written > 0 ? QStringLiteral("%1 box(es) written").arg(written)
                                 : QStringLiteral("refused"))
                 << Qt::endl;
            // Must match exactly: a missing box and an extra one both fail the run.
            ok = ok && written == reading.boxes;
            if (reading.supplier)
                barcodes::SetSupplierLabels(list_, false);
        }
        out_ << "host: boxes read on the counter: " << detail.txtContador->text() << Qt::endl;
        Snapshot(detail, QStringLiteral("leitura_detalhe"));
        WriteBoxRows(out_);

        // The received boxes of the Alcatra, from the product grid's row.
        detail.Q_Item_Recepcao_Produto->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {ListedProduct});
        // click() runs the button's handler before it returns, so the list dialog has been through
        // List and listed_ is final on the next line. The same holds for btnEstornar and reversed_
        // below.
        detail.b_Detalhe->click();
        ok = ok && listed_ > 0;

        detail.btnEstornar->click();
        ok = ok && reversed_;
        out_ << "host: boxes read on the counter: " << detail.txtContador->text() << Qt::endl;
        WriteBoxRows(out_);
        // Set only at the very end, so an exception on the way leaves it false.
        worked_ = ok && BoxRows() == BoxesAfterReversal;
    }

    // The supplier's label leaves the pieces open: the operator types them and confirms (F9).
    int Complete(SupplierDialog& dialog) {
        // The names of the fields still enabled, which shows what the label did not fill in and
        // the operator has to supply.
        QStringList asked;
        for (QWidget* edit : std::initializer_list<QWidget*>{
                 dialog.edtProduto, dialog.edtDataProducao, dialog.edtDataValidade, dialog.edtPesoLiquido,
                 dialog.edtPesoBruto, dialog.edtQuantidade, dialog.edtTaraTotal})
            if (edit->isEnabled())
                asked << edit->objectName();
        out_ << "host: supplier label dialog: product " << dialog.edtProduto->text() << " "
             << dialog.lblProduto->text() << ", produced " << dialog.edtDataProducao->text()
             << ", valid until " << dialog.edtDataValidade->text() << ", net "
             << QString::number(dialog.edtPesoLiquido->Value(), 'f', 3) << " kg, gross "
             << QString::number(dialog.edtPesoBruto->Value(), 'f', 3) << " kg, tare "
             << QString::number(dialog.edtTaraTotal->Value(), 'f', 3) << " kg; asks "
             << asked.join(QStringLiteral(", ")) << Qt::endl;
        dialog.edtQuantidade->SetValue(SupplierPieces);
        Snapshot(dialog, QStringLiteral("leitura_etiqueta_fornecedor"));
        dialog.B_OkClick();
        out_ << "host: supplier label dialog: " << SupplierPieces << " pieces typed, "
             << (dialog.Confirmado ? "confirmed" : "not confirmed") << Qt::endl;
        // The result follows the dialog's own Confirmado, so input that it does not accept ends as
        // a cancel and not as OK.
        return dialog.Confirmado ? platform::mrOk : platform::mrCancel;
    }

    void List(plant::TF_Recepcao_Produto_Detalhe_Item& dialog) {
        platform::Query& boxes = *dialog.Q_Item_Recepcao;
        out_ << "host: received boxes of " << dialog.CODIGO_DESCRICAO_PRODUTO
             << " (box | kg | pieces | destination):" << Qt::endl;
        // Walks the dialog's own query, so the output shows what the dialog holds and not a second
        // reading of the table. The cursor is left at the end.
        for (boxes.First(); !boxes.Eof(); boxes.Next()) {
            QStringList values;
            for (const char* field : {"NUMERO_CAIXA", "PESO", "QUANTIDADE_PC", "DESCRICAO_DESTINO"})
                values << boxes.FieldByName(QString::fromLatin1(field)).DisplayText();
            out_ << "host:   " << values.join(QStringLiteral(" | ")) << Qt::endl;
            ++listed_;
        }
        QStringList footer;
        for (QLabel* total : dialog.lblTotais)
            footer << total->text();
        out_ << "host: footer: " << footer.join(QStringLiteral("; ")) << Qt::endl;
        Snapshot(dialog, QStringLiteral("leitura_caixas_recebidas"));
    }

    // The reversal screen reads the label from the station's reader; OK reverses the box.
    void Reverse(plant::TF_Recepcao_Produto_Estornar& screen) {
        out_ << "host: reversal screen, " << screen.lblRecepcao->text() << ", reader "
             << (screen.ComPortLeitor->Connected() ? "open" : "closed") << Qt::endl;
        reader_.send(barcodes::Frame(barcodes::Reversed));
        // OK becoming enabled is the sign that the label was accepted; a message ends the wait as
        // well, and the button is then tested again.
        Await([&screen] { return screen.btnOk->isEnabled(); });
        // Read before OK is pressed, so the check afterwards does not depend on what the screen
        // shows by then.
        const QString box = screen.edtNumeroCaixa->text();
        out_ << "host: reversal read box " << box << ": product " << screen.lblDetalhes[0]->text() << ", net "
             << screen.lblDetalhes[7]->text()
             << (screen.btnOk->isEnabled() ? ", may be reversed" : ", refused") << Qt::endl;
        Snapshot(screen, QStringLiteral("leitura_estorno"));
        // Leaves reversed_ false, which makes Work report the run as failed.
        if (!screen.btnOk->isEnabled())
            return;
        screen.btnOkClick();
        Settle();
        // The deleted row is the proof. Without the test for an empty number, a label that was
        // never read would find no row either and pass as reversed.
        reversed_ = !box.isEmpty() && !BoxExists(box);
        out_ << "host: box " << box << (reversed_ ? " reversed" : " not reversed") << Qt::endl;
    }

    QTextStream& out_;
    const devicetest::PseudoTerminal& reader_;
    plant::TF_Recepcao_Produto& list_;
    // Only ever grows; Await compares it with its value on entry.
    int messages_ = 0;
    int listed_ = 0;
    bool reversed_ = false;
    bool worked_ = false;
    // Kept apart from worked_ because Work goes on after a nested form has thrown: if List fails
    // after its first row, listed_ is already above 0 and worked_ may still become true.
    bool failed_ = false;
};

} // namespace

int RunBarcodeDemo(QSqlDatabase& connection, QTextStream& out) {
    const int status = barcodes::AtTheStation(
        connection, QStringLiteral("plant_demo_barcodes"), out,
        [&out](plant::TF_Recepcao_Produto& list, const devicetest::PseudoTerminal& reader) {
            // Declared before the scope, so the handler is uninstalled before the operator it
            // points to is destroyed.
            Operator op(out, reader, list);
            platform::ScopedModalHandler scope(op);
            // Returns only after the detail has been worked through and closed in ShowModal, so
            // succeeded() is final on the next line.
            list.B_AlteraClick();
            return op.succeeded();
        });
    out << "host: barcode reading " << (status == 0 ? "done" : "failed") << Qt::endl;
    return status;
}

} // namespace host
