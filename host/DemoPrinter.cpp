/*
 * Prints a document by calling a function found by name in a loaded library, which gets the
 * address of a form pointer. The table entry decides between an inspection form, filled from a
 * list of orders, and a stand-alone form, filled with fixed texts. Both paths build a fresh form,
 * prepare its fields and queries, and end in printInto, which opens the print component, calls the
 * function, closes the component and commits. The form stays in a member after the call, because
 * the returned report belongs to its component.
 */
#include "DemoPrinter.h"

#include "Z41907_QX55210/platform/base/Exceptions.h"
#include "Z41907_QX55210/platform/data/SchemaNames.h"
#include "Z41907_QX55210/platform/report/RDprint.h"
#include "Z41907_QX55210/platform/ui/NumEdit.h"
#include "Z41907_QX55210/printing/certificates/RadioGroup.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <dlfcn.h>

namespace host {

namespace {

using PrintExport = void (*)(void* FormVariable);

// The layouts of the Zentor family start texts up to column 154 (Brennik's year), which ends at
// 157.
constexpr int ZentorColumns = 157;

// The second string is the name looked up in the library, the first number the radio item, and the
// second the page width. Unless the layout sets its own page, the width must reach the last column
// printed: a two-digit year starting at column 143 ends at 144, so that entry gives 144. The flag
// picks RDprint2 over RDprint1; stand-alone entries use neither the flag nor the radio item.
constexpr Document kDocuments[] = {
    {"Certificado Sanitário", "ex_impressao_certificado_sanitario_trisell", 1, 136,
     "certificado_sanitario.pdf", false, DocumentForm::Inspection},
    // The two digits of the year start at column 143.
    {"Guia de Trânsito", "ex_impressao_guia_transito_ostrevo", 0, 144, "guia_transito.pdf", false,
     DocumentForm::Inspection},
    // "CONTINUA..." ends at column 134 of RDprint2.
    {"Certificado Moskel", "ex_impressao_certificado_sanitario_moskel", 1, 136, "certificado_moskel.pdf",
     true, DocumentForm::Inspection},
    {"Certificado MoskelNorte", "ex_impressao_certificado_sanitario_moskelnorte", 1, 136,
     "certificado_moskelnorte.pdf", true, DocumentForm::Inspection},
    {"Certificado Hovacre", "ex_impressao_certificado_sanitario_hovacre", 1, 136, "certificado_hovacre.pdf",
     true, DocumentForm::Inspection},
    {"Certificado Bastem", "ex_impressao_certificado_sanitario_bastem", 1, 136, "certificado_bastem.pdf",
     false, DocumentForm::Inspection},
    {"Certificado Bastem_Quiral", "ex_impressao_certificado_sanitario_bastem_quiral", 1, 136,
     "certificado_bastem_quiral.pdf", true, DocumentForm::Inspection},
    {"Certificado Varmond", "ex_impressao_certificado_sanitario_varmond", 1, 136, "certificado_varmond.pdf",
     false, DocumentForm::Inspection},
    // The validity lines end at column 156 (the page runs to line 51).
    {"Certificado Galdrix", "ex_impressao_certificado_sanitario_galdrix", 1, 156, "certificado_galdrix.pdf",
     false, DocumentForm::Inspection},
    {"Certificado Kastrin", "ex_impressao_certificado_sanitario_kastrin", 1, 136, "certificado_kastrin.pdf",
     false, DocumentForm::Inspection},
    {"Certificado Dorvel", "ex_impressao_certificado_sanitario_dorvel", 1, 136, "certificado_dorvel.pdf",
     false, DocumentForm::Inspection},
    // "FINALIZADO   " ends at column 152; under METODO_C the block's year at 153.
    {"Certificado Pernoz", "ex_impressao_certificado_sanitario_pernoz", 1, 153, "certificado_pernoz.pdf",
     false, DocumentForm::Inspection},
    {"Certificado Zentor", "ex_impressao_certificado_sanitario_zentor", 1, ZentorColumns,
     "certificado_zentor.pdf", false, DocumentForm::Inspection},
    {"Certificado Zentor_Palvine", "ex_impressao_certificado_sanitario_zentor_palvine", 1, ZentorColumns,
     "certificado_zentor_palvine.pdf", false, DocumentForm::Inspection},
    {"Certificado ZentorOstrevo", "ex_ImpressaoCertificadoSanitarioZentorOstrevo", 1, ZentorColumns,
     "certificado_zentorostrevo.pdf", false, DocumentForm::Inspection},
    {"Certificado Zentor_Cordeval", "ex_impressao_certificado_sanitario_zentor_cordeval", 1, ZentorColumns,
     "certificado_zentor_cordeval.pdf", false, DocumentForm::Inspection},
    {"Certificado Brennik", "ex_impressao_certificado_sanitario_brennik", 1, ZentorColumns,
     "certificado_brennik.pdf", false, DocumentForm::Inspection},
    // The layout sets its own page of 155 columns.
    {"Certificado Salvane", "ex_impressao_certificado_sanitario_salvane", 1, 136, "certificado_salvane.pdf",
     false, DocumentForm::Inspection},
    // The family-B page on the stand-alone form's only component; "CONTINUA..." ends at column 134.
    {"Certificado Avulso Hovacre", "ex_impressao_certificado_sanitario_avulso_hovacre", 1, 136,
     "certificado_avulso_hovacre.pdf", false, DocumentForm::StandAlone},
    {"Guia Avulsa Hovacre", "ex_impressao_guia_transito_avulso_hovacre", 0, 136, "guia_avulsa_hovacre.pdf",
     false, DocumentForm::StandAlone},
    // The transit guides whose block closes every page; Galdrix's chunk and fill lines end at
    // column 156, the host's Truvik and Pernoz blocks at 153.
    {"Guia Trisell", "ex_ImpressaoGuiaTransitoTrisell", 0, 136, "guia_trisell.pdf", false,
     DocumentForm::Inspection},
    {"Guia Galdrix", "ex_impressao_guia_transito_galdrix", 0, 156, "guia_galdrix.pdf", false,
     DocumentForm::Inspection},
    {"Guia Truvik_Ombrela", "ex_impressao_guia_transito_truvik_ombrela", 0, 136, "guia_truvik_ombrela.pdf",
     false, DocumentForm::Inspection},
    {"Guia Truvik", "ex_ImpressaoGuiaTransitoTruvik", 0, 153, "guia_truvik.pdf", false,
     DocumentForm::Inspection},
    {"Guia Pernoz", "ex_impressao_guia_transito_pernoz", 0, 153, "guia_pernoz.pdf", false,
     DocumentForm::Inspection},
    {"Guia Kastrin", "ex_impressao_guia_transito_kastrin", 0, 136, "guia_kastrin.pdf", false,
     DocumentForm::Inspection},
    {"Guia Dorvel", "ex_impressao_guia_transito_dorvel", 0, 137, "guia_dorvel.pdf", false,
     DocumentForm::Inspection},
    // The guides printed through RDprint2; Bastem's two-digit year ends at column 133.
    {"Guia Fenlow", "ex_impressao_guia_transito_fenlow", 0, 136, "guia_fenlow.pdf", true,
     DocumentForm::Inspection},
    {"Guia Lormek", "ex_impressao_guia_transito_lormek", 0, 136, "guia_lormek.pdf", true,
     DocumentForm::Inspection},
    {"Guia Bastem", "ex_impressao_guia_transito_bastem", 0, 136, "guia_bastem.pdf", true,
     DocumentForm::Inspection},
    {"Guia Bastem_Quiral", "ex_impressao_guia_transito_bastem_quiral", 0, 136, "guia_bastem_quiral.pdf", true,
     DocumentForm::Inspection},
    // The Moskel guide loads its own report; its observation lines end at column 130.
    {"Guia Moskel", "ex_impressao_guia_transito_moskel", 0, 136, "guia_moskel.pdf", true,
     DocumentForm::Inspection},
    {"Guia MoskelNorte", "ex_impressao_guia_transito_moskelnorte", 0, 136, "guia_moskelnorte.pdf", true,
     DocumentForm::Inspection},
    // The observation-reserve engine: Quintar sets its own page; the Zentor years reach column 153.
    {"Guia Quintar", "ex_impressao_guia_transito_quintar", 0, 136, "guia_quintar.pdf", false,
     DocumentForm::Inspection},
    {"Guia Zentor", "ex_impressao_guia_transito_zentor", 0, 156, "guia_zentor.pdf", false,
     DocumentForm::Inspection},
    {"Guia Zentor_Palvine", "ex_impressao_guia_transito_zentor_palvine", 0, 156, "guia_zentor_palvine.pdf",
     false, DocumentForm::Inspection},
    {"Guia ZentorOstrevo", "ex_ImpressaoGuiaTransitoZentorOstrevo", 0, 156, "guia_zentorostrevo.pdf", false,
     DocumentForm::Inspection},
    // Hovacre's observation slices end at column 134.
    {"Guia Hovacre", "ex_impressao_guia_transito_ridirodazad", 0, 136, "guia_hovacre.pdf", true,
     DocumentForm::Inspection},
};

// QSqlQuery reports failure only by its return value; here it becomes an exception that joins the
// caller's text with the driver's. The statement must already be prepared and its values bound.
void Exec(QSqlQuery& query, const char* what) {
    if (!query.exec())
        throw platform::Exception(
            QStringLiteral("%1: %2").arg(QLatin1String(what), query.lastError().text()));
}

// Closing first makes the query read its rows afresh even if it was already open.
void Reopen(platform::Query& query) {
    query.Close();
    query.Open();
}

// The host's totals of the shipment, which the guide blocks print outside the METODO_C
// billing calculation.
void SetShipmentTotals(plant::TF_CertificadoInspecao& form) {
    platform::Query& report = form.Q_Relatorio;
    // Both totals are cleared first because the loop adds to them; a report without rows leaves
    // them at 0. Rows weighing 10.5 and 4.5 give a TotalPeso of 15.
    form.TotalPeso = 0;
    form.TotalQuantidade = 0;
    for (report.First(); !report.Eof(); report.Next()) {
        form.TotalPeso += report.FieldByName(QStringLiteral("PESO")).AsFloat();
        form.TotalQuantidade += report.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    // The loop ends past the last row, so the cursor is put back for whoever reads the report
    // next.
    report.First();
}

} // namespace

// The view points into a static table, so it stays valid for the whole run and owns nothing.
std::span<const Document> Documents() {
    return kDocuments;
}

// The library handle must stay open while documents are printed, since Print looks up its function
// there on each call.
DemoPrinter::DemoPrinter(void* library, QSqlDatabase& connection)
    : library_(library), connection_(connection) {}

// Defined where the form classes are complete, which unique_ptr needs to delete them.
DemoPrinter::~DemoPrinter() = default;

// The returned report lasts until the next print of the same kind replaces its form, or until the
// printer is destroyed. A missing function throws before any form is touched, so an earlier report
// survives that failure.
const platform::TextReport& DemoPrinter::Print(const Document& document, const QList<int>& orders) {
    // The cast is unchecked: the library's function must take one pointer and return nothing,
    // exactly as PrintExport says.
    auto print = reinterpret_cast<PrintExport>(dlsym(library_, document.exportName));
    if (!print)
        throw platform::Exception(
            QStringLiteral("the library lacks %1").arg(QLatin1String(document.exportName)));
    if (document.form == DocumentForm::StandAlone)
        return printStandAlone(document, print);

    // Null while the form is being replaced, so the variable never points at a deleted form, even
    // if building the new one throws.
    formVariable_ = nullptr;
    form_ = std::make_unique<plant::TF_CertificadoInspecao>();
    formVariable_ = form_.get();
    plant::TF_CertificadoInspecao& form = *form_;
    form.edSerie->setText(QStringLiteral("1"));
    form.edVias->SetValue(3);
    // The number is taken before printing, so a print that fails still uses one up.
    form.NumeroDocumento = nextDocumentNumber_++;
    form.AdrockRadioGroup1->SetItemIndex(document.documentItem);
    // The selection is written before the queries are opened, so that a query reading it finds
    // these orders and not those of the previous print.
    selectOrders(orders);
    form.QuantidadePedidos = static_cast<qint32>(orders.size());
    Reopen(form.Q_Empresa);
    Reopen(form.Q_Relatorio);
    // Needs Q_Relatorio open, and so follows its reopening.
    SetShipmentTotals(form);
    Reopen(form.Q_SIF);
    Reopen(form.Q_Verifica_Imprime_Dados);
    // This call opens Q_Pedidos and picks its current row; selectGridRows then walks the same open
    // query and returns to that row. Swapping the two would lose the grid selection's source rows.
    standOnFirstOrder(orders);
    selectGridRows(orders);

    // The function receives the address of the member, not the form itself, so it reaches the form
    // through one more pointer.
    return printInto(document.secondComponent ? *form.RDprint2 : *form.RDprint1, document, print,
                     &formVariable_);
}

// Takes no orders: the heading texts come from the table below and the item rows from
// Q_Certificado_Avulsa. Its form has a member of its own, so an inspection report printed earlier
// stays valid.
const platform::TextReport& DemoPrinter::printStandAlone(const Document& document, PrintExport print) {
    standAloneVariable_ = nullptr;
    standAloneForm_ = std::make_unique<plant::TF_CertificadoInspecaoAvulsa>();
    standAloneVariable_ = standAloneForm_.get();
    plant::TF_CertificadoInspecaoAvulsa& form = *standAloneForm_;
    // The operator types what an order would otherwise give.
    const struct {
        QLineEdit* edit;
        const char* text;
    } typed[] = {
        {form.Edit8, "45890"},
        {form.Edit13, "FRIGORIFICO DEMONSTRACAO LTDA"},
        {form.Edit2, "SUPERMERCADO BOA COMPRA LTDA"},
        {form.Edit15, "FRIGORIFICO DEMONSTRACAO LTDA"},
        {form.Edit14, "FRIGODEMO"},
        {form.Edit3, "PLACA: ABC1D23"},
        {form.Edit4, "SAO PAULO - SP"},
        {form.Edit5, "08:30:00"},
        {form.Edit6, "778899"},
    };
    // Latin-1 decoding suits these texts because they are plain ASCII; an accented letter saved as
    // UTF-8 takes two bytes and would show as two characters.
    for (const auto& t : typed)
        t.edit->setText(QString::fromLatin1(t.text));
    form.Memo1->setPlainText(QStringLiteral("MANTER CONGELADO A -18 GRAUS"));
    platform::Query& items = form.Q_Certificado_Avulsa;
    // Add appends, so the old statement must be cleared first. In the new one NVL takes the
    // certificate description and falls back to the general one when it is null.
    items.SQL().Clear();
    for (const char* line :
         {"SELECT NVL(P.DESCRICAO_CERTIFICADO, P.DESCRICAO) DESCRICAO, T.PESO, T.VOLUME, T.NATUREZA",
          "  FROM VORKA_VEN.TEMP_CERTIFICADO_AVULSA T, VORKA_VEN.PRODUTO P",
          " WHERE P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO", " ORDER BY T.SEQUENCIA"})
        items.SQL().Add(QString::fromLatin1(line));
    items.Open();
    // The host's company query: the place line of the stand-alone guide reads its city.
    form.Q_Empresa.SQL().Clear();
    // The aliases are the names under which the fields are found, so renaming one breaks every
    // lookup by NOME_EMPRESA or DESCRICAO_CIDADE.
    form.Q_Empresa.SQL().Add(
        QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME_EMPRESA, CIDADE "
                       "DESCRICAO_CIDADE FROM VORKA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    // Opened again only after the text is replaced, so that the rows come from the new statement.
    Reopen(form.Q_Empresa);
    return printInto(*form.RDprint1, document, print, &standAloneVariable_);
}

// Both kinds of form share this ending, which also closes the transaction: success commits the
// work on the connection, the order selection included, while an exception from the print function
// undoes it and goes on to the caller.
const platform::TextReport& DemoPrinter::printInto(platform::TRDprint& component, const Document& document,
                                                   PrintExport print, void* formVariable) {
    // Set before Abrir so that the page opens with the document's width; a layout that sets its
    // own page does so later, inside the print function.
    component.TamanhoQteColunas = document.columns;
    // A text the component refuses is told, not lost silently.
    component.OnErro = [](const QString& message) { qWarning("host: %s", qPrintable(message)); };
    component.Abrir();
    try {
        print(formVariable);
    } catch (...) {
        // The component is closed on this path too, so a failed print does not leave it open. The
        // bare throw passes on the original exception with its type intact.
        component.Fechar();
        connection_.rollback();
        throw;
    }
    component.Fechar();
    commit();
    return component.Relatorio();
}

// Replaces the rows of key 0 and leaves other keys alone: orders 101 and 205 end as (0, 101) and
// (0, 205), and an empty list leaves no row. Duplicates are not filtered, and QuantidadePedidos
// counts them too, so the list should name an order once.
void DemoPrinter::selectOrders(const QList<int>& orders) {
    QSqlQuery clear(connection_);
    clear.prepare(platform::MapPlantNames(QStringLiteral("DELETE FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0")));
    Exec(clear, "orders not selected");
    QSqlQuery insert(connection_);
    insert.prepare(platform::MapPlantNames(
        QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, ?)")));
    // The statement is prepared once and run per order; after each run, binding starts again at
    // the single placeholder.
    for (int order : orders) {
        insert.addBindValue(order);
        Exec(insert, "orders not selected");
    }
}

// The first order is the first in the list, not the lowest number: for 205, 101 the cursor stops
// at 205. Its consignee and destination become the form's previous values.
void DemoPrinter::standOnFirstOrder(const QList<int>& orders) {
    plant::TF_CertificadoInspecao& form = *form_;
    // Reopened even for an empty list, because selectGridRows walks the query afterwards.
    Reopen(form.Q_Pedidos);
    if (orders.isEmpty())
        return;
    for (form.Q_Pedidos.First(); !form.Q_Pedidos.Eof(); form.Q_Pedidos.Next())
        if (form.Q_Pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger() == orders.first())
            break;
    // A match leaves the loop before the end, so Eof here means that the order was not found, and
    // the previous values stay as the form set them.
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
    // The walk below moves the cursor, so its record number is kept to return to.
    const int current = pedidos.RecNo();
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        // Record numbers start at 1 and model rows at 0, so record 3 is row 2; this holds while
        // the grid shows the rows in the query's order. Select adds to what is already selected,
        // and Rows widens the single cell to its full row.
        if (orders.contains(
                static_cast<int>(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())))
            form.DBGrid2->selectionModel()->select(form.DBGrid2->model()->index(pedidos.RecNo() - 1, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A number of 0 or less names no record, so there is no row to return to.
    if (current > 0)
        pedidos.SetRecNo(current);
}

void DemoPrinter::commit() {
    CommitSession(connection_);
}

// False means that the commit failed; the connection's lastError then holds the reason.
bool CommitSession(QSqlDatabase& connection) {
    return connection.commit();
}

} // namespace host
