/*
 * Builds the form for a certificate typed in by hand, with free text edits in place of values
 * taken from orders. A table drives the constructor: each entry names the member to fill and the
 * edit's object name, caption and starting text, and a single loop creates the widgets from it.
 * The queries are given names but no SQL text here, and the grid gets no model. Line break removal
 * is shared with the order-based form.
 */
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "printing/certificates/RadioGroup.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace plant {

namespace {

struct EditInfo {
    // A pointer to member lets the loop store each new edit in its own field of the form. A field
    // left out of the table is not set by the loop.
    QLineEdit* TF_CertificadoInspecaoAvulsa::*member;
    const char* name;
    // Holds UTF-8, as captions have accents; the object name above is read as Latin-1 and must
    // stay ASCII.
    const char* caption;
    const char* text;
};

// The edits in the order of the form, with their captions and design-time texts.
const EditInfo Edits[] = {
    {&TF_CertificadoInspecaoAvulsa::Edit8, "Edit8", "Nota Fiscal Nº ", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit9, "Edit9", "Série", "1"},
    {&TF_CertificadoInspecaoAvulsa::Edit13, "Edit13", "Remetente:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit2, "Edit2", "Consignatário:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit15, "Edit15", "Embarcador:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit14, "Edit14", "Estabelecimento de Origem:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit1, "Edit1", "Marca ou Letreiro:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit12, "Edit12", "Ponto de Embarque:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit3, "Edit3", "Meio de Transporte:", "PLACA: "},
    {&TF_CertificadoInspecaoAvulsa::Edit4, "Edit4", "Destino:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit5, "Edit5", "Hora de Lacração do veículo:", "00:00:00"},
    {&TF_CertificadoInspecaoAvulsa::Edit6, "Edit6", "Nº dop Lacre:", ""},
    {&TF_CertificadoInspecaoAvulsa::Edit7, "Edit7", "Quantidade de via(s):", "03"},
    {&TF_CertificadoInspecaoAvulsa::Edit10, "Edit10", "Graus", "0"},
    {&TF_CertificadoInspecaoAvulsa::Edit11, "Edit11", "", "GRAUS"},
};

} // namespace

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(QWidget* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_CertificadoInspecaoAvulsa")),
      RDprint1(new platform::TRDprint(this, QStringLiteral("RDprint1"))) {
    SetCaption(QString::fromUtf8("Certificado de Inspeção Avulso"));
    Q_Certificado_Avulsa.SetName(QStringLiteral("Q_Certificado_Avulsa"));
    Q_Empresa.SetName(QStringLiteral("Q_Empresa"));
    // Same page as RDprint1 of the order-based form: 44 lines by 136 columns in the same font
    // size.
    RDprint1->TamanhoQteLinhas = 44;
    RDprint1->TamanhoQteColunas = 136;
    RDprint1->FonteTamanhoPadrao = platform::FonteTamanho::S17cpp;

    auto* area = new QWidget(ClientArea());
    auto* layout = new QFormLayout(area);
    ClientLayout()->addWidget(area);
    AdrockRadioGroup1 =
        new TRadioGroup(area, QStringLiteral("AdrockRadioGroup1"),
                        {QString::fromUtf8("Guia de Trânsito"), QString::fromUtf8("Certificado Sanitário")});
    AdrockRadioGroup1->SetItemIndex(1);
    layout->addRow(QString::fromUtf8("Documento"), AdrockRadioGroup1);
    // Table order is row order on the form, so moving an entry moves its edit.
    for (const EditInfo& info : Edits) {
        auto* edit = new QLineEdit(QString::fromUtf8(info.text), area);
        edit->setObjectName(QString::fromLatin1(info.name));
        // Upper-cases while the user types. The handler is not run for text set by code, so
        // starting values such as "PLACA: " and "03" are kept as written. The cursor is restored
        // because setText sends it to the end.
        platform::OnSignal(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int cursor = edit->cursorPosition();
            edit->setText(platform::AnsiUpperCase(text));
            edit->setCursorPosition(cursor);
        });
        this->*info.member = edit;
        layout->addRow(QString::fromUtf8(info.caption), edit);
    }
    Memo1 = new QPlainTextEdit(area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addRow(QString::fromUtf8("Observação"), Memo1);
    DBGrid1 = new QTableView(area);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    layout->addRow(DBGrid1);
}

// The widgets are children of the form's area and go with it. No model or data source is attached
// here, so no deletion order has to be kept.
TF_CertificadoInspecaoAvulsa::~TF_CertificadoInspecaoAvulsa() = default;

// Forwards to the other form so that both kinds of certificate treat breaks alike.
QString TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha(const QString& Texto) {
    return TF_CertificadoInspecao::RemoveQuebraLinha(Texto);
}

} // namespace plant
