/*
 * Drives the receiving list and the stock-return detail with nobody at them. RunStockReturnDemo
 * gives the screens their own connection, makes two pseudo-terminals the station's ports and
 * installs StockReturnOperator as the handler of modal forms. Opening the detail then calls back
 * into the operator's ShowModal, where Work sends the boxes. Each box is judged by its effect, a
 * new row in the database or a message shown, and the operator's counts decide the exit status.
 */
#include "StockReturnDemo.h"

#include "DemoOperator.h"
#include "ScreensDatabase.h"
#include "StationPorts.h"
#include "StockReturnStation.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "platform/base/Services.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/NumEdit.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "support/PseudoTerminal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace host {

namespace {

using Detail = plant::TF_RecepcaoProdutoDetalheRetornoEstoque;

constexpr int DemoReceiving = 4;
constexpr int StockReturnType = 1; // the list's index of type "N"
constexpr int ScaleEntryForm = 1;  // rgFormaEntrada: reader 0, scale 1
constexpr int DeviceWait = 3000;   // ms a box may take from the device to its row

// Counts on the connection the screens themselves use, so a row they wrote is seen here whether or
// not it is committed.
int BoxRows() {
    platform::Query count(QStringLiteral("Data_Base"));
    count.SQL().Add(QStringLiteral(
        "SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = :ID"));
    count.ParamByName(QStringLiteral("ID")).SetAsInteger(DemoReceiving);
    count.Open();
    return int(count.Fields(0).AsInteger());
}

void WriteBoxRows(QTextStream& out) {
    platform::Query rows(QStringLiteral("Data_Base"));
    rows.SQL().Add(QStringLiteral("SELECT I.NUMERO_CAIXA, P.CODIGO_PRODUTO, I.PESO,"));
    rows.SQL().Add(QStringLiteral("       I.QUANTIDADE, I.FORMA_ENTRADA, I.CODIGO_ALMOXARIFADO"));
    rows.SQL().Add(QStringLiteral("  FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I, VORKA_VEN.PRODUTO P"));
    rows.SQL().Add(QStringLiteral(" WHERE I.ID_RECEPCAO_PRODUTO = :ID"));
    rows.SQL().Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"));
    rows.SQL().Add(QStringLiteral(" ORDER BY I.ID_ITEM_RECEPCAO_PRODUTO"));
    rows.ParamByName(QStringLiteral("ID")).SetAsInteger(DemoReceiving);
    rows.Open();
    out << "host: box rows of stock return " << DemoReceiving
        << " (box | product | kg | pieces | entry form | store):" << Qt::endl;
    for (; !rows.Eof(); rows.Next()) {
        QStringList values;
        // The weight is formatted apart from the other fields to keep its three decimals: 12.84 is
        // written as 12.840. The name is compared without regard to case, since the case of a
        // column name can differ between databases.
        for (int i = 0; i < rows.FieldCount(); ++i)
            values << (rows.Fields(i).FieldName().compare(QLatin1String("PESO"), Qt::CaseInsensitive) == 0
                           ? QString::number(rows.Fields(i).AsFloat(), 'f', 3)
                           : rows.Fields(i).AsString());
        out << "host:   " << values.join(QStringLiteral(" | ")) << Qt::endl;
    }
}

// The demo operator, who also reads the large-font messages and works the stock-return detail
// when it opens: reads the boxes, weighs one, then leaves the detail without saving more.
class StockReturnOperator : public DemoOperator {
public:
    // The stream and both terminals are held by reference, so they must outlive the operator.
    StockReturnOperator(QTextStream& out, const devicetest::PseudoTerminal& reader,
                        const devicetest::PseudoTerminal& scale)
        : DemoOperator(out), out_(out), reader_(reader), scale_(scale) {}

    // The detail is worked from start to end inside this call, before its modal answer is given. A
    // message the detail shows meanwhile comes in through a nested call, which raises the count
    // that Outcome is watching.
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* message = dynamic_cast<plant::TF_Mensagem_Expedicao*>(&form)) {
            out_ << "host: message: " << message->lblMensagem->text().replace(u'\r', u' ') << Qt::endl;
            ++messages;
            return platform::mrOk;
        }
        if (auto* detail = dynamic_cast<Detail*>(&form)) {
            Work(*detail);
            return platform::mrCancel;
        }
        return DemoOperator::ShowModal(form);
    }

    int written = 0;  // boxes of the invoice written
    int refused = 0;  // boxes of another invoice refused
    int messages = 0; // large-font messages shown

private:
    // Waits until the box is written or refused; true when written.
    bool Outcome(int rowsBefore, int messagesBefore) {
        // A wait that runs out with neither a new row nor a message also answers false, so a
        // silent device counts as a refusal.
        devicetest::waitUntil([&] { return BoxRows() != rowsBefore || messages != messagesBefore; },
                              DeviceWait);
        return BoxRows() > rowsBefore;
    }

    void Work(Detail& detail) {
        out_ << "host: stock return " << DemoReceiving << " of invoice " << detail.edtNumeroDocumento->text()
             << " in its detail; reader " << (detail.ComPortLeitor->Connected() ? "open" : "closed")
             << ", scale " << (detail.ComPortBalanca->Connected() ? "open" : "closed") << Qt::endl;
        for (const StockReturnLabel& label : StockReturnReaderLabels) {
            // Both counts are taken before the code is sent; taken later, they could already
            // include its effect, and Outcome would wait for a change that had passed.
            const int rows = BoxRows();
            const int shown = messages;
            // For the first box the code is 8 digits of box number, 13 of EAN, 7 of grams and the
            // 9 of the shared tail, 37 in all.
            reader_.send(StockReturnCode(label));
            const bool ok = Outcome(rows, shown);
            out_ << "host: reader read box " << label.box << ": " << (ok ? "written" : "refused") << Qt::endl;
            (ok ? written : refused) += 1;
        }

        // The operator turns to the scale, types the box number and lays the box on the scale.
        detail.rgFormaEntrada->SetItemIndex(ScaleEntryForm);
        // Called directly so that the detail takes up the new entry form before the box number is
        // typed.
        detail.rgFormaEntradaPropertiesChange();
        detail.edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
        detail.edtNumeroCaixa->setText(QString::fromLatin1(StockReturnWeighedBox));
        // Setting the text from code does not emit editingFinished in Qt, so it is emitted here as
        // if the operator had left the field.
        Q_EMIT detail.edtNumeroCaixa->editingFinished();
        out_ << "host: box " << StockReturnWeighedBox << " typed: product " << detail.edtProduto->text()
             << " " << detail.txtProduto->text() << ", pieces " << detail.edtPecas->text() << Qt::endl;
        detail.edtPesoBruto->setFocus(Qt::OtherFocusReason);
        // In a window that is not active, setFocus alone delivers no FocusIn, so the event is sent
        // to the weight field directly.
        QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(detail.edtPesoBruto, &entered);
        for (const char* frame : StockReturnScaleFrames) {
            scale_.send(QByteArray(frame));
            devicetest::pump(150);
        }
        out_ << "host: scale reads " << detail.txtPesoLiquido->text() << " kg net, confirm "
             << (detail.btnPesagem->isEnabled() ? "enabled" : "disabled") << Qt::endl;
        const int rows = BoxRows();
        const int shown = messages;
        // Qt ignores click() on a disabled button: if the scale never enabled it, no row comes
        // from here and Outcome waits out its time.
        detail.btnPesagem->click();
        const bool ok = Outcome(rows, shown);
        out_ << "host: box " << StockReturnWeighedBox << " weighed: " << (ok ? "written" : "refused")
             << Qt::endl;
        // A weighed box that fails is not added to the refused ones; it shows as a written count
        // below 3.
        if (ok)
            ++written;
        WriteBoxRows(out_);
        if (detail.MainTable)
            detail.MainTable->Cancel();
    }

    QTextStream& out_;
    const devicetest::PseudoTerminal& reader_;
    const devicetest::PseudoTerminal& scale_;
};

} // namespace

int RunStockReturnDemo(QSqlDatabase& connection, QTextStream& out) {
    // Declared outside the try, so the screens' connection outlives the list and is still there
    // when an exception is written out.
    ScreensDatabase screens(connection, QStringLiteral("plant_demo_stock_return"),
                            {QStringLiteral("USER NAME=DEMO")});
    // Starts as a failure, so a receiving missing from the list and an exception both answer 1.
    int status = 1;
    try {
        devicetest::PseudoTerminal reader;
        devicetest::PseudoTerminal scale;
        // The terminals come first because the ports take their paths, and being destroyed last
        // they outlast the ports, the operator and the list.
        StationPorts ports(scale.path(), reader.path());
        platform::ScopedService<platform::StationIdentity> station{
            std::make_unique<platform::FixedStation>(QString(), QString::fromLatin1(StockReturnStationName))};
        StockReturnOperator op(out, reader, scale);
        platform::ScopedModalHandler scope(op);
        plant::TF_Recepcao_Produto list;
        // The global points at a local form, so it is cleared on both ways out, the normal one and
        // the catch.
        plant::F_Recepcao_Produto = &list;
        // The list shows one receiving type at a time, so the type is chosen before the receiving
        // is looked for.
        list.rgTipoRecepcaoItems->button(StockReturnType)->setChecked(true);
        list.Show();
        if (!list.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {DemoReceiving})) {
            out << "host: stock return " << DemoReceiving << " is not on the list" << Qt::endl;
        } else {
            // Locate has made the receiving the current row, which is the one altered. The call
            // returns after the operator has left the detail, so the counts below are final.
            list.DetalheRetornoEstoque()->AlteraRegistro(*list.MainTable);
            out << "host: stock return: " << op.written << " box(es) of the invoice written, " << op.refused
                << " of another invoice refused" << Qt::endl;
            // The reader gives 2 written and 1 refused, and the scale adds the third. Were the
            // weighed box refused, 2 and 1 would answer 1.
            status = op.written == 3 && op.refused == 1 ? 0 : 1;
        }
        list.Close();
        plant::F_Recepcao_Produto = nullptr;
    } catch (const std::exception& error) {
        out << "host: stock return demo failed: " << error.what() << Qt::endl;
        plant::F_Recepcao_Produto = nullptr;
    }
    return status;
}

} // namespace host
