#pragma once

#include "Z41907_QX55210/core/DataBaseAlias.h"
#include "Z41907_QX55210/framework/U_Print_Form5.h"
#include "Z41907_QX55210/platform/base/DateTime.h"
#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/Query.h"
#include "Z41907_QX55210/platform/report/RDprint.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTimeEdit;

namespace platform {
class DataSource;
class DataSetModel;
class TNumEdit;
} // namespace platform

namespace plant {

class TRadioGroup;

// The host's inspection form: the operator selects the orders of a shipment, types the print
// parameters and chooses the document; the host opens the report of its text-mode components,
// calls the print export of the client's layout with the address of its variable holding this
// form, then closes the report and previews or prints it. The library declares the form with
// every component and field its layouts use; the host creates it, fills it and frees it.
class Z41907_QX55210_EXPORT TF_CertificadoInspecao : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_CertificadoInspecao(QWidget* owner = nullptr);
    ~TF_CertificadoInspecao() override;

    // Report datasets. The host opens them; Q_Relatorio holds the shipment's item rows.
    platform::Query Q_Empresa{kDataBase};
    platform::Query Q_Relatorio{kDataBase};
    platform::Query Q_Pedidos{kDataBase};
    platform::Query Q_Verifica_Imprime_Dados{kDataBase};
    platform::Query Q_SIF{kDataBase};

    // Text-mode report components, sharing the form's one open report.
    platform::TRDprint* RDprint1;
    platform::TRDprint* RDprint2;

    // The orders of the loading in DBGrid2; DBMemo1 shows the current order's certificate
    // observation.
    platform::DataSource* DS_Pedidos;

    // Controls read by the layouts.
    QTableView* DBGrid2;
    TRadioGroup* AdrockRadioGroup1;
    QLineEdit* edSerie;
    QLineEdit* edGrau2;
    platform::TNumEdit* edVias;
    QLineEdit* edGrau1;
    QLineEdit* edit_notas;
    QLineEdit* edit_consignatario;
    QLineEdit* edit_destino;
    QCheckBox* CheckBox1;
    QTimeEdit* AdrockDateTimeEdit3;
    QCheckBox* CheckBox2;
    QLineEdit* edtPontoEmbarque;
    QLineEdit* edtMarca;
    QLineEdit* edtEstabelecimentoOrigem;
    QLineEdit* edtRemetente;
    QLineEdit* edtEmbarcador;
    QLineEdit* EdtSIF;
    QPlainTextEdit* DBMemo1;
    QPlainTextEdit* Memo1;
    QLineEdit* edObsGeral;
    QLineEdit* edit_embarcador;
    QLineEdit* edit_remetente;
    QDateEdit* edit_data_emissao;

    // Fields shared by the host and the layouts.
    qint32 DeslocamentoColuna = 0;
    bool ImprimeDiversos = false;
    bool DiversosVerificado = false;
    QString ConsignatarioAnterior;
    QString DestinoAnterior;
    QString ConsignatarioAtual;
    QString DestinoAtual;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    QString ConsignatarioSalvo;
    QString DestinoSalvo;
    double TotalQuantidadeSalvo = 0;
    double TotalPesoSalvo = 0;
    qint32 NumeroDocumento = 0;
    qint32 QuantidadePedidos = 0;
    qint32 LayoutAlternativo = 0;

    // The seal time of AdrockDateTimeEdit3 as a fraction of the day (0 when unset) and the date
    // of edit_data_emissao as a day number (0 or less when none was entered).
    platform::TDateTime HoraLacre() const;
    void SetHoraLacre(platform::TDateTime time);
    platform::TDateTime DataEmissao() const;
    void SetDataEmissao(platform::TDateTime date);

    // Refreshes the consignee and destination bookkeeping from the current report row and
    // decides ImprimeDiversos on the form's first call.
    void VerificaDiversos();
    // Texto with the carriage returns and line feeds within its trimmed length made blanks.
    static QString RemoveQuebraLinha(const QString& Texto);
    // The text of Memo as the layouts read a memo: every line break the two characters carriage
    // return and line feed, which RemoveQuebraLinha makes two blanks and every cut counts.
    static QString TextoMemo(const QPlainTextEdit* Memo);

    // The value rules of the layouts. Campo: a column of the current row of Q_Relatorio as
    // text. TextoOuCampo: the edit's text when it is not empty, else the column.
    // ValorDesdobramento: under the transfer split (CheckBox2) the edit's text, even empty,
    // else the column.
    QString Campo(const QString& coluna) const;
    QString TextoOuCampo(const QLineEdit* edit, const QString& coluna) const;
    QString ValorDesdobramento(const QLineEdit* edit, const QString& coluna) const;
    // What an information block prints as consignee: edit_consignatario when filled, else
    // "DIVERSOS" under ImprimeDiversos, else Held (the consignee the block's printer holds).
    QString ConsigneeOrDiversos(const QString& Held) const;
    // The destination likewise: edit_destino, "DIVERSOS", or DESTINO of the current row.
    QString DestinationOrDiversos() const;
    // The configuration value "calculo_faturamento" equals "METODO_C" (read anew each time).
    static bool MetodoC();

    // Information blocks of the transit guides, printed into RDprint1 at the current page.
    void ImprimeDadosGuiaTruvik();
    void ImprimeDadosGuiaPernoz();
    void ImprimeDadosGuiaPernozFixo();
    void ImprimeDadosGuiaOstrevo();

    // The information block of the Pernoz certificate at its fixed lines of the current page of
    // RDprint1, in the layout of the billing calculation (METODO_C or not), every column shifted
    // by DeslocamentoColuna. Under METODO_C it first takes the saved running totals as
    // TotalQuantidade and TotalPeso. Leaves DeslocamentoColuna as it found it.
    void ImprimeDadosCertificadoPernoz();

private:
    void MostraObservacaoPedido();

    platform::DataSetModel* pedidosModel_;

    struct BlocoGuia;
    struct BlocoGuiaFixo;
    void ImprimeDadosGuia(const BlocoGuia& posicoes);
    void ImprimeDadosGuiaFixo(const BlocoGuiaFixo& posicoes);
    void ImprimeListaSIF(int linha, int coluna, const QString& prefixo);
    void ImprimeObservacaoGuia(int linhaPrimeira, int linhaSegunda, int coluna);
    void ImprimeBloco(int linha, int coluna, const QString& texto, quint16 estilo = 64);
    QString HoraLacreTexto() const;
};

} // namespace plant
