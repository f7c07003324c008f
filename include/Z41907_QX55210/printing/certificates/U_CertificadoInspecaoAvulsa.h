#pragma once

#include "Z41907_QX55210/core/DataBaseAlias.h"
#include "Z41907_QX55210/framework/U_Print_Form5.h"
#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/Query.h"
#include "Z41907_QX55210/platform/report/RDprint.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace plant {

class TRadioGroup;

// The host's stand-alone inspection form: every datum of a certificate or guide not tied to an
// order is typed on it, with a list of items. The library declares the form with the
// components its layouts read; the host creates, fills and frees it.
class Z41907_QX55210_EXPORT TF_CertificadoInspecaoAvulsa : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_CertificadoInspecaoAvulsa(QWidget* owner = nullptr);
    ~TF_CertificadoInspecaoAvulsa() override;

    // The items (DESCRICAO, PESO, VOLUME, NATUREZA) and the companies (DESCRICAO_CIDADE).
    platform::Query Q_Certificado_Avulsa{kDataBase};
    platform::Query Q_Empresa{kDataBase};
    platform::TRDprint* RDprint1;

    QTableView* DBGrid1;
    TRadioGroup* AdrockRadioGroup1;
    QLineEdit* Edit1;  // brand
    QLineEdit* Edit2;  // consignee
    QLineEdit* Edit3;  // means of transport
    QLineEdit* Edit4;  // destination
    QLineEdit* Edit5;  // seal time
    QLineEdit* Edit6;  // seal number
    QLineEdit* Edit7;  // copies
    QLineEdit* Edit8;  // invoice number
    QLineEdit* Edit9;  // series
    QLineEdit* Edit10; // temperature value
    QLineEdit* Edit11; // temperature unit
    QLineEdit* Edit12; // loading point
    QLineEdit* Edit13; // sender
    QLineEdit* Edit14; // origin establishment
    QLineEdit* Edit15; // shipper
    QPlainTextEdit* Memo1;

    // Texto with the carriage returns and line feeds within its trimmed length made blanks.
    static QString RemoveQuebraLinha(const QString& Texto);
};

} // namespace plant
