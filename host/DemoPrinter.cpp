#include "DemoPrinter.h"

#include "platform/base/Exceptions.h"
#include "platform/report/RDprint.h"
#include "platform/ui/NumEdit.h"
#include "printing/certificates/RadioGroup.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <dlfcn.h>

namespace host {

namespace {

using PrintExport = void (*)(void* FormVariable);

constexpr Document kDocuments[] = {
    {"Certificado Sanitário", "ex_impressao_certificado_sanitario_trisell", 1, 136,
     "certificado_sanitario.pdf", false},
    // The two digits of the year start at column 143.
    {"Guia de Trânsito", "ex_impressao_guia_transito_ostrevo", 0, 144, "guia_transito.pdf", false},
    // "CONTINUA..." ends at column 134 of RDprint2.
    {"Certificado Moskel", "ex_impressao_certificado_sanitario_moskel", 1, 136, "certificado_moskel.pdf",
     true},
    {"Certificado MoskelNorte", "ex_impressao_certificado_sanitario_moskelnorte", 1, 136,
     "certificado_moskelnorte.pdf", true},
    {"Certificado Hovacre", "ex_impressao_certificado_sanitario_hovacre", 1, 136, "certificado_hovacre.pdf",
     true},
    {"Certificado Bastem", "ex_impressao_certificado_sanitario_bastem", 1, 136, "certificado_bastem.pdf",
     false},
    {"Certificado Bastem_Quiral", "ex_impressao_certificado_sanitario_bastem_quiral", 1, 136,
     "certificado_bastem_quiral.pdf", true},
    {"Certificado Varmond", "ex_impressao_certificado_sanitario_varmond", 1, 136, "certificado_varmond.pdf",
     false},
    // The validity lines end at column 156 (the page runs to line 51).
    {"Certificado Galdrix", "ex_impressao_certificado_sanitario_galdrix", 1, 156, "certificado_galdrix.pdf",
     false},
    {"Certificado Kastrin", "ex_impressao_certificado_sanitario_kastrin", 1, 136, "certificado_kastrin.pdf",
     false},
    {"Certificado Dorvel", "ex_impressao_certificado_sanitario_dorvel", 1, 136, "certificado_dorvel.pdf",
     false},
    // "FINALIZADO   " ends at column 152; under METODO_C the block's year at 153.
    {"Certificado Pernoz", "ex_impressao_certificado_sanitario_pernoz", 1, 153, "certificado_pernoz.pdf",
     false},
    // The transit guides whose block closes every page; Galdrix's chunk and fill lines end at
    // column 156, the host's Truvik and Pernoz blocks at 153.
    {"Guia Trisell", "ex_ImpressaoGuiaTransitoTrisell", 0, 136, "guia_trisell.pdf", false},
    {"Guia Galdrix", "ex_impressao_guia_transito_galdrix", 0, 156, "guia_galdrix.pdf", false},
    {"Guia Truvik_Ombrela", "ex_impressao_guia_transito_truvik_ombrela", 0, 136, "guia_truvik_ombrela.pdf",
     false},
    {"Guia Truvik", "ex_ImpressaoGuiaTransitoTruvik", 0, 153, "guia_truvik.pdf", false},
    {"Guia Pernoz", "ex_impressao_guia_transito_pernoz", 0, 153, "guia_pernoz.pdf", false},
    {"Guia Kastrin", "ex_impressao_guia_transito_kastrin", 0, 136, "guia_kastrin.pdf", false},
    {"Guia Dorvel", "ex_impressao_guia_transito_dorvel", 0, 137, "guia_dorvel.pdf", false},
    // The guides printed through RDprint2; Bastem's two-digit year ends at column 133.
    {"Guia Fenlow", "ex_impressao_guia_transito_fenlow", 0, 136, "guia_fenlow.pdf", true},
    {"Guia Lormek", "ex_impressao_guia_transito_lormek", 0, 136, "guia_lormek.pdf", true},
    {"Guia Bastem", "ex_impressao_guia_transito_bastem", 0, 136, "guia_bastem.pdf", true},
    {"Guia Bastem_Quiral", "ex_impressao_guia_transito_bastem_quiral", 0, 136, "guia_bastem_quiral.pdf",
     true},
    // The Moskel guide loads its own report; its observation lines end at column 130.
    {"Guia Moskel", "ex_impressao_guia_transito_moskel", 0, 136, "guia_moskel.pdf", true},
    {"Guia MoskelNorte", "ex_impressao_guia_transito_moskelnorte", 0, 136, "guia_moskelnorte.pdf", true},
    // The observation-reserve engine: Quintar sets its own page; the Zentor years reach column 153.
    {"Guia Quintar", "ex_impressao_guia_transito_quintar", 0, 136, "guia_quintar.pdf", false},
    {"Guia Zentor", "ex_impressao_guia_transito_zentor", 0, 156, "guia_zentor.pdf", false},
    {"Guia Zentor_Palvine", "ex_impressao_guia_transito_zentor_palvine", 0, 156, "guia_zentor_palvine.pdf",
     false},
    {"Guia ZentorOstrevo", "ex_ImpressaoGuiaTransitoZentorOstrevo", 0, 156, "guia_zentorostrevo.pdf", false},
    // Hovacre's observation slices end at column 134.
    {"Guia Hovacre", "ex_impressao_guia_transito_ridirodazad", 0, 136, "guia_hovacre.pdf", true},
};

void Exec(QSqlQuery& query, const char* what) {
    if (!query.exec())
        throw platform::Exception(
            QStringLiteral("%1: %2").arg(QLatin1String(what), query.lastError().text()));
}

void Reopen(platform::Query& query) {
    query.Close();
    query.Open();
}

// The host's totals of the shipment, which the guide blocks print outside the METODO_C
// billing calculation.
void SetShipmentTotals(plant::TF_CertificadoInspecao& form) {
    platform::Query& report = form.Q_Relatorio;
    form.TotalPeso = 0;
    form.TotalQuantidade = 0;
    for (report.First(); !report.Eof(); report.Next()) {
        form.TotalPeso += report.FieldByName(QStringLiteral("PESO")).AsFloat();
        form.TotalQuantidade += report.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    report.First();
}

} // namespace

std::span<const Document> Documents() {
    return kDocuments;
}

DemoPrinter::DemoPrinter(void* library, QSqlDatabase& connection)
    : library_(library), connection_(connection) {}

DemoPrinter::~DemoPrinter() = default;

const platform::TextReport& DemoPrinter::Print(const Document& document, const QList<int>& orders) {
    auto print = reinterpret_cast<PrintExport>(dlsym(library_, document.exportName));
    if (!print)
        throw platform::Exception(
            QStringLiteral("the library lacks %1").arg(QLatin1String(document.exportName)));

    formVariable_ = nullptr;
    form_ = std::make_unique<plant::TF_CertificadoInspecao>();
    formVariable_ = form_.get();
    plant::TF_CertificadoInspecao& form = *form_;
    form.edSerie->setText(QStringLiteral("1"));
    form.edVias->SetValue(3);
    form.NumeroDocumento = nextDocumentNumber_++;
    form.AdrockRadioGroup1->SetItemIndex(document.documentItem);
    selectOrders(orders);
    form.QuantidadePedidos = static_cast<qint32>(orders.size());
    Reopen(form.Q_Empresa);
    Reopen(form.Q_Relatorio);
    SetShipmentTotals(form);
    Reopen(form.Q_SIF);
    Reopen(form.Q_Verifica_Imprime_Dados);
    standOnFirstOrder(orders);
    selectGridRows(orders);

    platform::TRDprint* component = document.secondComponent ? form.RDprint2 : form.RDprint1;
    component->TamanhoQteColunas = document.columns;
    component->Abrir();
    try {
        print(&formVariable_);
    } catch (...) {
        component->Fechar();
        connection_.rollback();
        throw;
    }
    component->Fechar();
    commit();
    return component->Relatorio();
}

void DemoPrinter::selectOrders(const QList<int>& orders) {
    QSqlQuery clear(connection_);
    clear.prepare(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0"));
    Exec(clear, "orders not selected");
    QSqlQuery insert(connection_);
    insert.prepare(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, ?)"));
    for (int order : orders) {
        insert.addBindValue(order);
        Exec(insert, "orders not selected");
    }
}

void DemoPrinter::standOnFirstOrder(const QList<int>& orders) {
    plant::TF_CertificadoInspecao& form = *form_;
    Reopen(form.Q_Pedidos);
    if (orders.isEmpty())
        return;
    for (form.Q_Pedidos.First(); !form.Q_Pedidos.Eof(); form.Q_Pedidos.Next())
        if (form.Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger() == orders.first())
            break;
    if (form.Q_Pedidos.Eof())
        return;
    form.ConsignatarioAnterior = form.Q_Pedidos.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    form.DestinoAnterior = form.Q_Pedidos.FieldByName(QStringLiteral("DESTINO")).AsString();
}

// The orders selected in DBGrid2 as the operator selects them; the order list stays where it
// stood.
void DemoPrinter::selectGridRows(const QList<int>& orders) {
    plant::TF_CertificadoInspecao& form = *form_;
    platform::Query& pedidos = form.Q_Pedidos;
    const int current = pedidos.RecNo();
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        if (orders.contains(
                static_cast<int>(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())))
            form.DBGrid2->selectionModel()->select(form.DBGrid2->model()->index(pedidos.RecNo() - 1, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (current > 0)
        pedidos.SetRecNo(current);
}

void DemoPrinter::commit() {
    CommitSession(connection_);
}

bool CommitSession(QSqlDatabase& connection) {
    return connection.commit();
}

} // namespace host
