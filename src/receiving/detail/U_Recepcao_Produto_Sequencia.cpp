/*
 * Asks for the sequence, band and slaughter date of a traced piece and passes the date to and from
 * the receiving detail it was built with. FormShow fills the date from the detail's v_dataAbate
 * and FormClose writes it back, so the detail's field carries the value between uses. Enter moves
 * from the sequence to the band, and from the band or the date it ends the dialog. The band is
 * checked on both ways out of its edit, by eventFilter when the focus leaves and by FormKeyDown
 * before OK, and both share bandaValida and Edit_BandaExit.
 */
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"

#include "core/U_VORKA.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace plant {

TF_Recepcao_Produto_Sequencia::TF_Recepcao_Produto_Sequencia(TF_Recepcao_Produto_Detalhe& detalhe)
    : platform::Form(&detalhe, QStringLiteral("F_Recepcao_Produto_Sequencia")), detalhe_(detalhe) {
    SetCaption(QStringLiteral("Rastreabilidade"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    SetPosition(platform::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    auto* layout = new QFormLayout(this);
    Edit_Sequencia = new QLineEdit(this);
    Edit_Sequencia->setObjectName(QStringLiteral("Edit_Sequencia"));
    Edit_Banda = new QLineEdit(QStringLiteral("1"), this);
    Edit_Banda->setObjectName(QStringLiteral("Edit_Banda"));
    cxDataAbate = new QDateEdit(this);
    cxDataAbate->setObjectName(QStringLiteral("cxDataAbate"));
    cxDataAbate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxDataAbate->setCalendarPopup(true);
    layout->addRow(QStringLiteral("Sequência"), Edit_Sequencia);
    layout->addRow(QStringLiteral("Banda"), Edit_Banda);
    layout->addRow(QStringLiteral("Data de Abate"), cxDataAbate);
    // Sends the band's events through eventFilter, which is how leaving the edit gets checked.
    Edit_Banda->installEventFilter(this);
}

TF_Recepcao_Produto_Sequencia::~TF_Recepcao_Produto_Sequencia() = default;

bool TF_Recepcao_Produto_Sequencia::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the band for another control of the dialog (not the dialog losing the focus).
    if (watched == Edit_Banda && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible())
            platform::Guarded([this] { Edit_BandaExit(); });
    }
    // The event goes on to the base class, so the edit still handles its own loss of focus.
    return platform::Form::eventFilter(watched, event);
}

void TF_Recepcao_Produto_Sequencia::FormShow() {
    // A v_dataAbate of 0 means no date yet. Any other value, such as the one kept by the last
    // close, skips the search.
    if (detalhe_.v_dataAbate == 0 && detalhe_.MainTable && detalhe_.MainTable->Active()) {
        const QVariant primeira =
            BuscaValor(QStringLiteral("VORKA_PCP.RECEPCAO_ITEM_RASTREADO"), QStringLiteral("MIN(DATA_ABATE)"),
                       QStringLiteral("ID_RECEPCAO_PRODUTO"), QString(),
                       detalhe_.MainTable->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value());
        // MIN over no rows gives null. The field then stays 0 and the server's day is shown below.
        if (!primeira.isNull())
            detalhe_.v_dataAbate = primeira.toDouble();
    }
    cxDataAbate->setDate(platform::ToQDate(detalhe_.v_dataAbate != 0 ? detalhe_.v_dataAbate
                                                                     : platform::DateOf(DataHoraServidor())));
}

void TF_Recepcao_Produto_Sequencia::FormClose(platform::CloseAction& action) {
    // Runs at every close, whatever the modal result, so a date changed before cancelling is kept
    // too.
    detalhe_.v_dataAbate = platform::FromQDate(cxDataAbate->date());
    platform::Form::FormClose(action);
}

void TF_Recepcao_Produto_Sequencia::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QWidget* foco = focusWidget();
        if (foco == Edit_Sequencia) {
            // Zeroing the key marks Enter as used.
            key = 0;
            Edit_Banda->setFocus(Qt::TabFocusReason);
            return;
        }
        // The focus may sit on a child widget of the date edit, so the parent is compared as well.
        if (foco == Edit_Banda || foco == cxDataAbate || (foco && foco->parentWidget() == cxDataAbate)) {
            key = 0;
            // A wrong band is refused before the dialog can end with it.
            if (foco == Edit_Banda && !bandaValida()) {
                // Shows the message and returns with no modal result set, so the dialog stays
                // open.
                Edit_BandaExit();
                return;
            }
            SetModalResult(platform::mrOk);
            return;
        }
    }
    platform::Form::FormKeyDown(key, modifiers);
}

// The text must match exactly, so an empty band, "01" or "1 " is refused.
bool TF_Recepcao_Produto_Sequencia::bandaValida() const {
    const QString banda = Edit_Banda->text();
    return banda == QLatin1String("1") || banda == QLatin1String("2");
}

void TF_Recepcao_Produto_Sequencia::Edit_BandaExit() {
    // Leaving the edit because the dialog ended checks nothing.
    if (bandaValida() || ModalResult() != platform::mrNone)
        return;
    platform::MessageDlg(QStringLiteral("Valor inválido! Informar 1 = 'A' ou 2 = 'B'."),
                         platform::MsgDlgType::Error, platform::mbOK);
    Edit_Banda->setFocus(Qt::OtherFocusReason);
}

} // namespace plant
