#pragma once

#include <QString>
#include <QVariant>

namespace platform {
class DataSource;
class Query;
} // namespace platform

namespace plant {

// What the receiving detail forms, and the screens they open, read of the receiving list that
// created them. The list implements it; a form opened without a list holds none and falls back
// on its own values (the current company, its own receiving type, no parameters).
class ReceivingList {
public:
    // The list's cached header rows (its MainTable): the current row is the receiving the
    // detail edits. Never null while the list lives.
    virtual platform::Query* HeaderRows() const = 0;
    // The source the detail's header edits bind to (the list's DS_MainTable).
    virtual platform::DataSource* HeaderSource() const = 0;
    // The receiving parameters of the list's company (Q_Parametros), open or not. Never null.
    virtual platform::Query* ReceivingParameters() const = 0;
    // The count of the current receiving's inconsistency history (Q_HistoricoRecepcaoProduto),
    // reopened with the receiving's id by the inconsistency dialog. Never null.
    virtual platform::Query* InconsistencyCount() const = 0;
    // The company chosen in the list's company box.
    virtual QVariant SelectedCompany() const = 0;
    // The value of the receiving type selected in the list ("E", "N", ...).
    virtual QString SelectedType() const = 0;
    // The country code of the list's company (null until the list read it).
    virtual QVariant CompanyCountry() const = 0;
    // The stock-control version of the list's company (0 until the list read it).
    virtual int StockControlVersion() const = 0;
    // The list has just closed the receiving shown (Encerrou); cleared by a new receiving.
    virtual bool ReceivingJustClosed() const = 0;
    // The password dialog the list or its detail opened proved the operator (vLoginConectou).
    virtual bool PasswordProven() const = 0;
    // Records what the password dialog answered.
    virtual void SetPasswordProven(bool proven) = 0;

protected:
    ~ReceivingList() = default;
};

} // namespace plant
