#pragma once

#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"
#include "platform/report/TextReport.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "support/PlantDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

// QString values in failure messages as their text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace printingtest {

// One item row of the host's report dataset, with the header columns of its shipment.
struct ItemRow {
    QString descricao;
    double peso = 0;
    double quantidade = 0;
    QString natureza = QStringLiteral("CAIXA");
};

// Text right-aligned to Width, as the layouts align numbers.
QString RightAligned(const QString& text, int width);
// "PRODUTO 01", "PRODUTO 02", ...
QString ProductName(int number);
// Count items named ProductName(1..Count), each of Peso kg in Quantidade boxes (CAIXA).
QList<ItemRow> NumberedItems(int count, double peso = 1234.5, double quantidade = 12);

// The header columns every row of one print repeats (overridable per test).
struct Header {
    QString notas = QStringLiteral("45870 a 45871");
    QString consignatario = QStringLiteral("SUPERMERCADO BOA COMPRA LTDA");
    QString destino = QStringLiteral("SAO PAULO - SP");
    QString remetente = QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA");
    QString embarcador = QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA");
    QString pontoEmbarque = QStringLiteral("CHAPECO - SC");
    QString cidade = QStringLiteral("CHAPECO");
    QString estabelecimentoOrigem;
    QString marca = QStringLiteral("FRIGODEMO");
    QString sif = QStringLiteral("1234");
    QString placaVeiculo = QStringLiteral("ABC1D23");
    QString meioTransporte = QStringLiteral("RODOVIARIO - ABC1D23");
    QString numeroLacre = QStringLiteral("778899");
    QString horaLacre = QStringLiteral("08:30");
    QString observacaoCertificado;
};

// Plays the host around the inspection form: a fresh plant database with the library's
// "Data_Base" attached to the host's session, the clock pinned, the Brazilian format settings,
// the orders written under key 0 of the IN-list table, the report dataset opened (on scripted
// rows), the report of RDprint1 opened. The form lives in a variable whose address the exports
// receive. One host at a time: the library's "Data_Base" stays on the session of the host that
// attached it while that host lives.
class InspectionHost {
public:
    // Today: 2026-03-05 10:15.
    InspectionHost();
    ~InspectionHost();

    testsupport::PlantDatabase& plant() { return plant_; }
    testsupport::StatementLog& log() { return plant_.log(); }
    plant::TF_CertificadoInspecao& form() { return *form_; }
    plant::TF_CertificadoInspecao*& formVariable() { return formVariable_; }
    platform::FixedClock& clock() { return *clock_; }

    // Orders under key 0 of VORKA.CLAUSULA_IN.
    void selectOrders(const QList<int>& orders);
    // The product check answers these edible flags (none: no products).
    void scriptProducts(const QList<int>& flags);
    // The stamping block answers without running.
    void scriptStamping();
    // Opens Q_Relatorio on these rows.
    void openReport(const QList<ItemRow>& items, const Header& header = {});
    void openReportRows(const QList<QVariantList>& rows, const QStringList& columns);
    // Opens Q_Empresa on one company row (CIDADE, NOME_EMPRESA).
    void openCompany(const QString& cidade = QStringLiteral("CHAPECO - SC"));
    // Opens Q_SIF on these registrations.
    void openSif(const QStringList& sifs);
    // Opens Q_Verifica_Imprime_Dados on the company's print parameters.
    void openPrintParameters(const QVariant& imprimeDadosCertificado, const QVariant& somaFreteNota = 0);
    // "calculo_faturamento" of the configuration row.
    void setCalculoFaturamento(const QString& value);
    // Opens the report of RDprint1, Columns wide (the form's 136 unless given).
    void openPrint(int columns = 0);
    // Gives RDprint2 the 136 columns its layouts need, then opens the report through it.
    void openPrint2();
    // Opens Q_Pedidos on one order with this certificate observation (null when empty).
    void openOrder(const QString& observacao);

    static QStringList reportColumns();
    // Validade: the item's production and validity dates (empty: null).
    static QVariantList reportRow(const ItemRow& item, const Header& header, const QString& validade = {});

    const platform::TextReport& report() { return form_->RDprint1->Relatorio(); }
    const platform::TextPage& page(int number) {
        return report().Paginas().at(static_cast<size_t>(number - 1));
    }
    // The texts placed through the report's components, as logged.
    std::vector<platform::TextReportCall> placed() const;

private:
    platform::ScopedFormatSettings settings_{platform::FormatSettings{}};
    platform::FixedClock* clock_;
    platform::ScopedService<platform::Clock> clockScope_;
    testsupport::PlantDatabase plant_;
    std::unique_ptr<plant::TF_CertificadoInspecao> form_;
    plant::TF_CertificadoInspecao* formVariable_;
};

// An expected page: texts at (line, column).
class ExpectedPage {
public:
    ExpectedPage& at(int line, int column, const QString& text);
    const platform::TextPage& grid() const { return grid_; }

private:
    platform::TextPage grid_;
};

// Every cell of the rendered page equals the expected one; the differing lines otherwise.
::testing::AssertionResult SamePage(const platform::TextPage& actual, const ExpectedPage& expected);

} // namespace printingtest
