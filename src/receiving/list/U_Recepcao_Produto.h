#pragma once

#include "framework/C_EntryGrid5.h"
#include "receiving/detail/ReceivingList.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <span>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QTableView;

namespace platform {
class Query;
}

namespace plant {

class TF_Recepcao_Produto_Detalhe;
class TF_RecepcaoProdutoDetalheRetornoEstoque;

// One receiving type offered by the list: its caption and its letter.
struct TipoRecepcaoOferecido {
    const char* caption;
    const char* value;
};

// The receiving list: the receivings of one company and one type, filtered by state and
// period. New, alter and delete open the receiving detail (the stock-return detail for type
// "N") on the list's cached header row; the list closes and reopens receivings, prints the
// receiving report and runs the divergence report. Every post of a header row passes the
// plant's header rules first (MainTableBeforePost). Each list owns its own two detail forms and
// hands them itself as their ReceivingList.
class TF_Recepcao_Produto : public TF_EntryGrid5, public ReceivingList {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto(QWidget* owner = nullptr);
    ~TF_Recepcao_Produto() override;

    // The six types, in the order of the radio group; index 1 ("N") is the stock return.
    static std::span<const TipoRecepcaoOferecido> TiposRecepcao();

    QComboBox* DBLookupComboBox1;
    QCheckBox* cbAbertos;
    QCheckBox* cbEncerrados;
    QCheckBox* cbFinalizados;
    QCheckBox* cbPeriodo;
    QDateEdit* edtDataInicial;
    QDateEdit* edtDataFinal;
    QGroupBox* rgTipoRecepcao;
    QButtonGroup* rgTipoRecepcaoItems;
    QToolButton* B_Imprime;
    QToolButton* B_Encerra;
    QToolButton* B_RelDivergencias;
    QAction* Localiza1;
    QAction* Imprime2;
    QAction* Encerrar1;
    QAction* RelatorioDivergencia1;
    QTableView* DBGrid1;

    std::unique_ptr<platform::Query> Q_Empresa;
    std::unique_ptr<platform::Query> Q_Parametros;
    std::unique_ptr<platform::Query> Q_NotaEntradaParametro;
    std::unique_ptr<platform::Query> Q_HistoricoRecepcaoProduto;

    double V_IMPRIME_RECEPCAO_PRODUTO = 0;
    int controle = 0;
    int VERSAO_CONTROLE_ESTOQUE = 0;
    bool Encerrou = false;
    // Set by the password dialog this list opened; cleared before each prompt and at close.
    bool vLoginConectou = false;
    QVariant codigoPaisEmpresa;

    // This list's detail forms (null once the list closed).
    TF_Recepcao_Produto_Detalhe* DetalheRecepcao() const { return detalhe_; }
    TF_RecepcaoProdutoDetalheRetornoEstoque* DetalheRetornoEstoque() const { return retornoEstoque_; }

    // The value of the selected type ("E", "N", ...) and its caption.
    QString TipoSelecionado() const;
    QString CaptionTipoSelecionado() const;
    void SelecionaTipo(int index);
    // The company chosen in the company box.
    QVariant EmpresaSelecionada() const;

    // What the detail forms read of this list (see ReceivingList).
    platform::Query* HeaderRows() const override;
    platform::DataSource* HeaderSource() const override;
    platform::Query* ReceivingParameters() const override;
    platform::Query* InconsistencyCount() const override;
    QVariant SelectedCompany() const override;
    QString SelectedType() const override;
    QVariant CompanyCountry() const override;
    int StockControlVersion() const override;
    bool ReceivingJustClosed() const override;
    bool PasswordProven() const override;
    void SetPasswordProven(bool proven) override;

    // How a close or undo tells the webhook service; raises on failure. The webhook client
    // by default.
    std::function<void(const QString& id, const QString& operacao)> NotificaWebhook;

    void AtualizaGrid();
    void cbPeriodoClick();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_ImprimeClick();
    void B_EncerraClick();
    void B_RelDivergenciasClick();

    // The header rules run before every post; a refusal aborts the post and leaves the row in
    // edit with what was typed.
    void MainTableBeforePost(platform::Query& dataSet);
    void validarNotaEntrada();
    void consistencia(double p_sequencial_romaneio, double p_numero_nota_saida, double p_codigo_empresa,
                      double p_entidade, const QString& p_serie, const QString& p_tipo_documento);

    bool VerificaSeExisteJustificativa(double v_id_recepcao);
    bool PermiteEncerrar(double v_id_recepcao, const QString& v_operacao);
    void VerificaEtiquetasIncompletas(double id);

    // The text colour of a row of the grid: blue open, black closed not printed, green closed
    // printed or finished; invalid keeps the grid's colour.
    static QVariant CorLinha(const QVariant& dataEncerramento, const QVariant& impresso,
                             const QVariant& dataFimProcesso);

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction& action) override;

private:
    // The creation, in order: the buttons and popup items, the filters (company, states,
    // period, type), the grid with its colours, the filters' refreshes, the list's query with
    // its update object and events, the standing queries.
    void criaBotoes();
    void criaFiltros();
    void criaGrade();
    void ligaFiltros();
    void montaLista();
    void montaConsultas();
    void MainTableBeforeOpen(platform::Query& dataSet);
    void MainTableAfterOpen(platform::Query& dataSet);
    void MainTableAfterInsert(platform::Query& dataSet);
    void MainTableAfterEdit(platform::Query& dataSet);
    void MainTableBeforeDelete(platform::Query& dataSet);
    void MainTableAfterScroll(platform::Query& dataSet);
    void reabreParametros();
    void criaDetalhes();
    void liberaDetalhes();
    // Asks for the password again; true when this prompt proved it.
    bool senhaConfirmada();
    void encerra();
    void desfazEncerramento();
    // Posts the stamped row, tells the webhook and writes the row in one transaction; any
    // failure rolls back and cancels the cached change.
    void gravaEncerramento(const QString& operacao, bool mostraErroAplicacao);
    void atualizaNaLinha();

    TF_Recepcao_Produto_Detalhe* detalhe_ = nullptr;
    TF_RecepcaoProdutoDetalheRetornoEstoque* retornoEstoque_ = nullptr;
};

// The insert of a receiving header as the list's update object runs it: the key, the entity
// and the order looked up from their codes ("Código Entidade", "Número Pedido"), every written
// column with the parameter of its dataset field, and the start stamped as the server's SYSDATE
// with USUARIO_INICIO.
QString TextoInsercaoRecepcao();
// The update of a receiving header by :OLD_ID_RECEPCAO_PRODUTO: the entity, the order and every
// written column of the insert, one assignment a line; the start stamp is left as it is.
QString TextoAlteracaoRecepcao();

// The receiving list most recently created by the export.
extern TF_Recepcao_Produto* F_Recepcao_Produto;

} // namespace plant
