#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace platform {
class Query;
}

namespace plant {

// The export receiving of a triangular transfer (type "X"): the boxes transferred under the
// header's local export order are received and shipped against it in one database step, and
// the step can be undone. The export button's caption is the only memory of which step is next.

// The export button (btnRecepcionaExp): caption, hint and whether it is enabled.
struct BotaoRecepcionaExp {
    QString caption;
    QString hint;
    bool enabled = true;
};

// The button after the lots of the local export order were read (AtualizaBotaoRecepcionaExp):
// lots that no receiving of the same local export order has received yet, and products in this
// receiving, decide it; with lots left and no products the button stays as it is.
BotaoRecepcionaExp AtualizaBotaoRecepcionaExp(double SEQUENCIAL_PEDIDO_EXPORT_LOCAL,
                                              double ID_RECEPCAO_PRODUTO, const BotaoRecepcionaExp& atual);

// What the export button works on: the header row being edited (the list's cached MainTable),
// the company, whether the station may address chambers, and the detail's focus on its store
// and destination edits.
struct RecepcaoExportacao {
    platform::Query* cabecalho = nullptr;
    QVariant codigoEmpresa;
    bool permiteEnderecarCamara = false;
    std::function<void()> FocaAlmoxarifado;
    std::function<void()> FocaDestino;
};

// The lines of the export button's destination check: the destination of code :CODIGO_DESTINO
// in a chamber when the station may address chambers, else outside any chamber.
QStringList LinhasDestinoExportacao(bool permiteEnderecarCamara);

// The export button's click (btnRecepcionaExpClick) with the button's caption: the header's
// store must exist for the company and its destination by the chamber rule (warnings, focus,
// EAbort); a header being edited is saved in a transaction (a failure is rolled back, shown
// and ends the action) and put into edit again; then "Recepcionar Produtos" runs the receiving
// block and any other caption the undo block, each committing.
void btnRecepcionaExpClick(const RecepcaoExportacao& recepcao, const QString& caption);

} // namespace plant
