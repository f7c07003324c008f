/*
 * Runs a piece of work against the receiving list once a simulated station, its resting scale and
 * the database connection are in place, and turns the outcome into an exit status. The list is set
 * to one type of receiving and moved to the demo purchase before the work gets it. A separate
 * helper changes a company parameter and refreshes the list's copy of it.
 */
#include "BarcodeScene.h"

#include "RestingScale.h"
#include "ScreensDatabase.h"
#include "SerialStation.h"
#include "platform/data/Query.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <exception>

namespace host::barcodes {

namespace {

constexpr const char* PurchaseType = "C";

} // namespace

bool SetSupplierLabels(plant::TF_Recepcao_Produto& list, bool on) {
    platform::Query update(QStringLiteral("Data_Base"));
    update.SQL().Add(QStringLiteral("UPDATE VORKA_VEN.PARAMETROS SET UTILIZA_LEITURA_ETQ_FORNECEDOR = :ON"));
    update.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA"));
    update.ParamByName(QStringLiteral("ON")).SetAsInteger(on ? 1 : 0);
    update.ParamByName(QStringLiteral("EMPRESA")).SetValue(list.EmpresaSelecionada());
    update.ExecSQL();
    // The list holds its parameters in an open query, so it sees the new value only after this
    // close and open.
    list.Q_Parametros->Close();
    list.Q_Parametros->Open();
    return update.RowsAffected() == 1;
}

int AtTheStation(QSqlDatabase& connection, const QString& name, QTextStream& out,
                 const std::function<bool(plant::TF_Recepcao_Produto& list,
                                          const devicetest::PseudoTerminal& reader)>& work) {
    ScreensDatabase screens(connection, name, {QStringLiteral("USER NAME=DEMO")});
    int status = 1;
    try {
        // Station and resting scale are declared before the list, so they are destroyed after it
        // and the ports outlast the screens using them.
        SerialStation station(QString::fromLatin1(Station));
        RestingScale resting(station.scale, ScaleAtRest);
        plant::TF_Recepcao_Produto list;
        plant::F_Recepcao_Produto = &list;
        list.Show();
        // The purchases, and the demo purchase among them.
        const auto types = plant::TF_Recepcao_Produto::TiposRecepcao();
        // The position of a type in the array doubles as its button's id in the group, so both
        // must keep the same order.
        for (int i = 0; i < static_cast<int>(types.size()); ++i)
            if (QLatin1String(types[i].value) == QLatin1String(PurchaseType))
                list.rgTipoRecepcaoItems->button(i)->click();
        if (!list.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {Receiving}))
            out << "host: purchase " << Receiving << " is not on the list" << Qt::endl;
        else if (work(list, station.reader))
            status = 0;
        list.Close();
    } catch (const std::exception& error) {
        out << "host: barcode reading failed: " << error.what() << Qt::endl;
    }
    // Reached after success and after an exception alike; the list is already destroyed here, so
    // the global must not keep its address.
    plant::F_Recepcao_Produto = nullptr;
    return status;
}

} // namespace host::barcodes
