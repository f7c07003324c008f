/*
 * Builds demo payment titles from a table of banks and turns them into PDFs, either in one batch
 * or from a screen. Both ways start from the same freshly built list and share one helper that
 * generates a PDF and moves it to the demo folder. The batch logs failures and goes on; the screen
 * shows them in its text box. The screen also writes a demo return file and shows the report made
 * from it.
 */
#include "DemoSlips.h"

#include "DemoCollection.h"
#include "boletos/blBancoRegistro.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobranca.h"
#include "platform/base/DateTime.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace host {

namespace {

using plant::boletos::TblTitulo;

// One demo title per bank and form: code, registered collection, nosso número, document number,
// portfolio.
struct DemoRow {
    // The caption is read as UTF-8 and may hold accents; the other texts are read as Latin-1 and
    // must stay plain ASCII.
    const char* caption;
    const char* bank;
    int registered;
    const char* nossoNumero;
    const char* document;
    const char* carteira;
};

// Bank 399 stands here twice, once registered and once not, so the bank code alone does not
// identify a row. The order is also the order of the screen's list.
const DemoRow kDemoRows[] = {
    {"Banco Itaú (341)", "341", 1, "12345678", "NF-1001", "109"},
    {"Banco do Brasil (001)", "001", 1, "1234567", "NF-1002", "18"},
    {"Bradesco (237)", "237", 1, "12345678901", "NF-1003", "09"},
    {"Santander (033)", "033", 1, "1234567", "NF-1004", "101"},
    {"HSBC registrada (399)", "399", 1, "12345", "NF-1005", "00"},
    {"Sicoob (756)", "756", 1, "1234567", "NF-1006", "1"},
    {"HSBC sem registro (399 CNR)", "399", 0, "4321", "NF-1007", "CNR"},
    {"Caixa (104)", "104", 1, "1234567", "NF-1008", "14"},
    {"BANESTES (021)", "021", 1, "12345678", "NF-1009", "11"},
};

// Gives every title the same payee, payer, dates and amounts; the bank, registration, numbers and
// portfolio come from the row, so slips differ by these and by the extra pages switched on below.
std::unique_ptr<TblTitulo> demoTitle(const DemoRow& row) {
    auto t = std::make_unique<TblTitulo>();
    // Cedente, its account and Sacado are bound by reference, so the assignments below change the
    // title itself, not copies.
    plant::boletos::TblCedente& cedente = t->Cedente();
    plant::boletos::TblContaBancaria& conta = cedente.ContaBancaria();
    conta.Banco().setCodigo(QString::fromLatin1(row.bank));
    conta.CodigoAgencia = QStringLiteral("0123");
    conta.DigitoAgencia = QStringLiteral("4");
    conta.NumeroConta = QStringLiteral("45678");
    conta.DigitoConta = QStringLiteral("9");
    cedente.CodigoCedente = QStringLiteral("112233");
    cedente.DigitoCodigoCedente = QStringLiteral("9");
    cedente.CodigoConvenio = QStringLiteral("1234567");
    cedente.Nome = QStringLiteral("Frigorífico São Jorge Ltda");
    cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    cedente.TipoInscricao = plant::boletos::tiPessoaJuridica;
    cedente.EnderecoCedente = QStringLiteral("Rodovia BR-101, km 40 - Joinville/SC - 89200-000");
    plant::boletos::TblPessoa& sacado = t->Sacado();
    sacado.Nome = QStringLiteral("Açougue Bom Corte Ltda");
    sacado.NumeroCPFCGC = QStringLiteral("11222333000181");
    sacado.TipoInscricao = plant::boletos::tiPessoaJuridica;
    sacado.Endereco().Rua = QStringLiteral("Rua das Palmeiras");
    sacado.Endereco().Numero = QStringLiteral("250");
    sacado.Endereco().Complemento = QStringLiteral("Loja 3");
    sacado.Endereco().Bairro = QStringLiteral("Centro");
    sacado.Endereco().CEP = QStringLiteral("89201100");
    sacado.Endereco().Cidade = QStringLiteral("Joinville");
    sacado.Endereco().Estado = QStringLiteral("SC");
    t->CobrancaRegistrada = row.registered;
    // Bradesco's demo slip also prints the delivery receipt and the registration slip: two pages.
    if (QLatin1String(row.bank) == QLatin1String("237")) {
        t->ImprimeComprovanteEntrega = plant::boletos::aSim;
        t->ImprimeFichaRegistro = plant::boletos::tSim;
    }
    t->Parcela = QStringLiteral("01");
    t->NossoNumero = QString::fromLatin1(row.nossoNumero);
    t->NumeroDocumento = QString::fromLatin1(row.document);
    t->Carteira = QString::fromLatin1(row.carteira);
    t->DataJuliana = QStringLiteral("0754");
    // Fixed dates keep the title's data the same on whatever day the demo runs.
    t->DataDocumento = platform::EncodeDate(2026, 12, 1);
    t->DataVencimento = platform::EncodeDate(2026, 12, 31);
    t->ValorDocumento = 4872.35;
    t->ValorMoraJuros = 1.62;
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    t->Instrucoes = QStringList{QStringLiteral("Referente às notas fiscais 1001 a 1004."),
                                QStringLiteral("Não receber após 30 dias do vencimento.")};
    return t;
}

// The PDF of a title, moved from the library's temporary folder into Folder.
QString writePdf(TblTitulo& title, const QString& folder) {
    QStringList instructions;
    const QString written = title.GerarPDF(QString(), QStringLiteral("A"), instructions);
    // Only the file name is kept from the library's path; the folder is replaced.
    const QString target = QDir(folder).filePath(QFileInfo(written).fileName());
    // QFile's rename and copy do not overwrite, so a PDF left by an earlier run has to go first.
    QFile::remove(target);
    // If neither rename nor copy works, the caller gets the path of the file where the library
    // left it, so the PDF can still be found.
    if (!QFile::rename(written, target) && !QFile::copy(written, target))
        return written;
    // Clears the source after a copy; after a rename nothing is left there and the call has no
    // effect.
    QFile::remove(written);
    return target;
}

} // namespace

std::vector<DemoSlip> DemoSlips() {
    // Runs before the first title is given its bank code, and again on each call of this function.
    plant::boletos::registerBankClasses();
    std::vector<DemoSlip> slips;
    for (const DemoRow& row : kDemoRows)
        slips.push_back({QString::fromUtf8(row.caption), demoTitle(row)});
    return slips;
}

int WriteDemoSlips(const QString& folder, QTextStream& out) {
    int status = 0;
    // The loop keeps the returned vector alive, so the titles last until the last PDF is written.
    for (DemoSlip& slip : DemoSlips()) {
        // The try sits inside the loop: a title that throws is reported and sets the status to 1,
        // and the next ones are still made. A throw from the digitable line counts too, although
        // the PDF exists by then.
        try {
            const QString pdf = writePdf(*slip.title, folder);
            out << "host: payment slip " << slip.caption << ": "
                << slip.title->CodigoBarra()->LinhaDigitavel() << ", PDF " << pdf << Qt::endl;
        } catch (const std::exception& e) {
            out << "host: payment slip " << slip.caption << " not made: " << e.what() << Qt::endl;
            status = 1;
        }
    }
    return status;
}

// The titles are built once, before the widgets, and kept for the life of the screen. The combo
// box is filled in the same order, so its index is also the index into slips_.
SlipScreen::SlipScreen(const QString& folder) : folder_(folder), slips_(DemoSlips()) {
    setWindowTitle(QStringLiteral("Boletos"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    titles_ = new QComboBox(this);
    for (const DemoSlip& slip : slips_)
        titles_->addItem(slip.caption);
    row->addWidget(titles_, 1);
    auto* previewButton = new QPushButton(QStringLiteral("Visualizar"), this);
    auto* pdfButton = new QPushButton(QStringLiteral("Gerar PDF"), this);
    auto* reportButton = new QPushButton(QStringLiteral("Relatório de cobrança"), this);
    row->addWidget(previewButton);
    row->addWidget(pdfButton);
    row->addWidget(reportButton);
    // The row was made without a parent; adding it here hands it to the window's layout, which
    // then owns it.
    layout->addLayout(row);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    layout->addWidget(text_, 1);
    resize(800, 500);
    connect(previewButton, &QPushButton::clicked, this, [this] { preview(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { writePdf(); });
    connect(reportButton, &QPushButton::clicked, this, [this] { showReport(); });
}

// Defaulted here, where TblTitulo is a complete type: the header only declares it, and destroying
// the unique_ptr members needs its definition.
SlipScreen::~SlipScreen() = default;

TblTitulo& SlipScreen::chosen() {
    // The combo box answers -1 when nothing is selected; the max turns that into the first title.
    // The reference stays valid because slips_ is not changed after construction.
    return *slips_[static_cast<size_t>(std::max(0, titles_->currentIndex()))].title;
}

// Like the other two button handlers, catches here because Qt does not support exceptions leaving
// a slot. A successful preview leaves the text box as it was.
void SlipScreen::preview() {
    try {
        chosen().Visualizar();
    } catch (const std::exception& e) {
        text_->setPlainText(QString::fromUtf8(e.what()));
    }
}

void SlipScreen::writePdf() {
    try {
        // The host:: is needed: inside the class the member writePdf hides the free function of
        // the same name.
        text_->setPlainText(QStringLiteral("PDF ") + host::writePdf(chosen(), folder_));
    } catch (const std::exception& e) {
        text_->setPlainText(QString::fromUtf8(e.what()));
    }
}

void SlipScreen::showReport() {
    try {
        // Each click writes the return file again and reports on that file, so the report does not
        // depend on an earlier click.
        text_->setPlainText(CollectionReport(WriteDemoReturnFile(folder_)).join(u'\n'));
    } catch (const std::exception& e) {
        text_->setPlainText(QString::fromUtf8(e.what()));
    }
}

} // namespace host
