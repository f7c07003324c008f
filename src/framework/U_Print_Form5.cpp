/*
 * Runs a print window with view, print and exit buttons, and provides the routines that write a
 * query to a spreadsheet or a report to PDF. The view and print clicks go through guard, which
 * uses BotaoClicado to refuse a second action while one is still running. Preview and
 * exportar_relatorio each open a modal window and publish it in a global pointer until it closes.
 * The export dialog works the other way round: it reaches exportar_excel2 and exportar_pdf through
 * F_Print_Form5.
 */
#include "framework/U_Print_Form5.h"

#include "framework/EnterKey.h"
#include "framework/FileLauncher.h"
#include "framework/Traducao.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "framework/WaitCursor.h"
#include "framework/XlsxWorkbook.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedPrintDialog.h"
#include "platform/report/banded/BandedReport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QToolButton>

namespace plant {

using platform::FieldType;

// TF_RelatorioExportar creates this form in its constructor, and deletes it and clears the pointer
// in its destructor.
TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

const QString kOverwriteQuestion =
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString kExported = QStringLiteral("Relatório exportado com sucesso");

using Property = ComponentTranslation::Property;
// Each group of three texts is in Portuguese, Spanish and English, in that order. B_Exportar has
// no row, so this table leaves its constructor texts unchanged.
constexpr ComponentTranslation kTranslations[] = {
    {"", Property::Caption, {"Relatorio", "Reporte", "Report"}},
    {"B_Visualiza", Property::Caption, {"&Visualiza", "&Ver", "&View"}},
    {"B_Visualiza",
     Property::Hint,
     {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"}},
    {"B_Imprime", Property::Caption, {"&Imprime", "&Imprime", "&Imprime"}},
    {"B_Imprime", Property::Hint, {"Imprimir o relatório", "Imprimir el informe", "Print the report"}},
    {"B_Envia", Property::Caption, {"&Envia", "&Envia", "&Send"}},
    {"B_Envia", Property::Hint, {"Enviar E-mail", "Enviar correo", "Send E-mail"}},
    {"B_Sair", Property::Caption, {"&Sair", "&Salir", "E&xit"}},
    {"B_Sair", Property::Hint, {"Fechar a janela", "Cierre la ventana", "Close the window"}},
};

// Writes one field's value as the cell type of its field.
void writeTypedCell(XlsxWorkbook& book, int row, int column, const platform::Field& field) {
    // A null leaves the cell unwritten, so it can't be mistaken for a real zero or date.
    if (field.IsNull())
        return;
    switch (field.DataType()) {
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
        book.WriteNumber(row, column, field.AsFloat());
        break;
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
        book.WriteInteger(row, column, field.AsInteger());
        break;
    // The last argument says whether the cell carries a time of day: false for plain dates, true
    // for the two types below.
    case FieldType::ftDate:
        book.WriteDateTime(row, column, field.AsDateTime(), false);
        break;
    case FieldType::ftTime:
    case FieldType::ftDateTime:
        book.WriteDateTime(row, column, field.AsDateTime(), true);
        break;
    // Types without a case are exported as they are displayed. A further numeric type needs its
    // own case to arrive as a number.
    default:
        book.WriteText(row, column, field.DisplayText());
        break;
    }
}

// Writes a text as a number when it reads as one, else as a date when it reads as one, else
// as text.
void writeGuessedCell(XlsxWorkbook& book, int row, int column, const QString& text) {
    // The order of the tests decides the cell type: a text that reads both as a number and as a
    // date becomes a number. A date whose time part is zero is written without a time, so midnight
    // can't be told from a plain date here.
    double number = 0;
    platform::TDateTime date = 0;
    if (platform::TryStrToFloat(text, number))
        book.WriteNumber(row, column, number);
    else if (platform::TryStrToDateTime(text, date))
        book.WriteDateTime(row, column, date, platform::TimeOf(date) != 0);
    else
        book.WriteText(row, column, text);
}

} // namespace

// The buttons are created before the language callback is registered, because the translation
// table refers to them by name.
TF_Print_Form5::TF_Print_Form5(QWidget* owner, const QString& name) : TF_Global_Form5(owner, name) {
    SetCaption(QStringLiteral("Relatorio"));
    B_Visualiza = AddButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                            QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir o relatório"));
    B_Exportar =
        AddButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Envia = AddButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    ToolButton1 = AddDivider(QStringLiteral("ToolButton1"));
    B_Sair = AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    // Both buttons start hidden and get no click handler here, so code that shows one must also
    // connect it.
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);
    Click(B_Visualiza, [this] { guard(&TF_Print_Form5::B_VisualizaClick); });
    Click(B_Imprime, [this] { guard(&TF_Print_Form5::B_ImprimeClick); });
    // Exit doesn't go through guard, so BotaoClicado never holds it back.
    Click(B_Sair, [this] { B_SairClick(); });
    SetKeyPreview(true);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FollowActiveLanguage(this, [this](int language) { ApplyLanguage(language); });
    // Pending events are handled while the object is still under construction. A derived class's
    // part doesn't exist yet, so virtual calls made now stop at this class's versions.
    platform::Application::instance().ProcessMessages();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::ApplyLanguage(int language) {
    ApplyTranslations(*this, kTranslations, language);
}

void TF_Print_Form5::FormKeyPress(QChar& key) {
    HandleEnterKey(*this, key, EnterRule::StandAlone);
}

// Runs a click handler with re-entry blocked. A handler may open modal windows or process events,
// during which another click can arrive. That click finds BotaoClicado set and is dropped.
void TF_Print_Form5::guard(void (TF_Print_Form5::*handler)()) {
    // Taking the focus away lets the field being edited handle its focus-out before the handler
    // reads the form's values.
    if (QWidget* active = focusWidget())
        active->clearFocus();
    // This relies on Abort leaving by exception. The refused click never reaches the Reset object
    // below, so it can't clear the flag that belongs to the running handler.
    if (BotaoClicado)
        platform::Abort();
    BotaoClicado = true;
    // The destructor clears the flag also when the handler throws; otherwise one failed print
    // would block both buttons for good.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{BotaoClicado};
    (this->*handler)();
}

// The printer is created on first use and then kept, so choices made in B_ConfiguraClick apply to
// later callers of this method.
QPrinter& TF_Print_Form5::PrintDialog1() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TF_Print_Form5::B_ConfiguraClick() {
    platform::banded::RunPrintDialog(PrintDialog1(), this);
}

void TF_Print_Form5::Preview(QObject*, platform::banded::BandedReport& report) {
    std::unique_ptr<TF_Preview> preview(new TF_Preview(platform::Application::instance().Window()));
    F_Preview = preview.get();
    // Declared after the window, so it is destroyed first: F_Preview is already null when the
    // window is deleted, also when Execute throws.
    struct Forget {
        ~Forget() { F_Preview = nullptr; }
    } forget;
    preview->Execute(report);
}

// Asks only when the file exists. Any answer other than Yes, such as closing the box, counts as a
// refusal.
bool TF_Print_Form5::mayOverwrite(const QString& fileName) const {
    if (!QFile::exists(fileName))
        return true;
    return platform::MessageDlg(kOverwriteQuestion, platform::MsgDlgType::Warning, platform::mbYesNo) ==
           platform::mrYes;
}

// Exports what the fields display, letting writeGuessedCell choose each cell type from the text.
// Row 0 holds the captions and records start at row 1.
void TF_Print_Form5::exportar_excel(platform::Query& Q_Registro, const QString& caminho,
                                    int NumeroTotalColunas) {
    if (!mayOverwrite(caminho))
        return;
    XlsxWorkbook book(caminho, QString());
    // Zero means all fields, and a larger request is capped: with 8 fields, 0 gives 8, 5 gives 5
    // and 12 gives 8.
    const int columns =
        NumeroTotalColunas == 0 ? Q_Registro.FieldCount() : qMin(NumeroTotalColunas, Q_Registro.FieldCount());
    {
        // The inner block ends the wait cursor before the closing message appears.
        const WaitCursor wait;
        int row = 0;
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next()) {
            ++row;
            for (int column = 0; column < columns; ++column) {
                const platform::Field& field = Q_Registro.Fields(column);
                // Captions are written along with the first record, so an empty query produces no
                // caption row.
                if (row == 1) {
                    book.WriteText(0, column, field.DisplayLabel());
                    if (book.ColumnWidth(column) < field.DisplayLabel().size())
                        book.SetColumnWidth(column, field.DisplayLabel().size() + 3);
                }
                // Widths only grow, and with room to spare: at width 12, a text of 15 characters
                // sets 25, and a later one of 20 then changes nothing.
                const QString text = field.DisplayText();
                if (!field.IsNull() && book.ColumnWidth(column) < text.size())
                    book.SetColumnWidth(column, text.size() + 10);
                writeGuessedCell(book, row, column, text);
            }
        }
    }
    book.Close();
    platform::MessageDlg(kExported, platform::MsgDlgType::Information, platform::mbOK);
}

// Takes each cell type from the field's type, unlike exportar_excel. The captions are written
// before the loop, so an empty query still gives a sheet with its heading row.
void TF_Print_Form5::exportar_excel2(platform::Query& Q_Registro, const QString& caminho) {
    try {
        XlsxWorkbook book(caminho, QStringLiteral("Relatório"));
        for (int column = 0; column < Q_Registro.FieldCount(); ++column)
            book.WriteText(0, column, Q_Registro.Fields(column).DisplayLabel());
        int row = 0;
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next()) {
            ++row;
            for (int column = 0; column < Q_Registro.FieldCount(); ++column)
                writeTypedCell(book, row, column, Q_Registro.Fields(column));
        }
        book.Close();
    } catch (const std::exception&) {
        // Any standard exception, from creating the workbook to closing it, ends in this one
        // message, and the offer to open the sheet is skipped.
        platform::MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                                            "programa: Office ou OpenOffice."),
                             platform::MsgDlgType::Information, platform::mbOK);
        return;
    }
    // The workbook was local to the try block, so it is closed and destroyed before another
    // program is asked to open the file.
    if (platform::MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                             QStringLiteral(".:: Processo Concluído ::."),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
        AbrePlanilha(caminho);
}

// An exception from the export passes to the caller, and the success message is then not shown.
void TF_Print_Form5::exportar_pdf(platform::banded::BandedReport& report, const QString& caminho) {
    if (!mayOverwrite(caminho))
        return;
    report.ExportPdf(caminho);
    platform::MessageDlg(kExported, platform::MsgDlgType::Information, platform::mbOK);
}

// Either source may be null: the dialog checks the one its chosen format needs and does nothing
// without it.
void TF_Print_Form5::exportar_relatorio(platform::Query* Q_Registro, platform::banded::BandedReport* report,
                                        int NumeroTotalColunas) {
    std::unique_ptr<TF_RelatorioExportar> dialog(
        new TF_RelatorioExportar(platform::Application::instance().Window()));
    F_RelatorioExportar = dialog.get();
    // Clears the global pointer before the dialog itself is destroyed, whichever way the function
    // is left.
    struct Forget {
        ~Forget() { F_RelatorioExportar = nullptr; }
    } forget;
    // The sources must be set before ShowModal, since the dialog reads them when the user saves.
    dialog->Q_Registro = Q_Registro;
    dialog->ppRelatorio = report;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->ShowModal();
}

// The message appears only when the system could not open the file; the exported file itself is
// not touched.
void TF_Print_Form5::AbrePlanilha(const QString& Arquivo) {
    if (OpenWithDefaultApplication(Arquivo))
        return;
    platform::MessageBox(
        QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum "
                       "destes softwares estão instalado!"),
        QStringLiteral(".:: Advertência ::."), platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace plant
