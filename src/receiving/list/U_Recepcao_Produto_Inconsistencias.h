#pragma once

#include "framework/C_Form5.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeView;

namespace platform {
class DataSource;
class GroupedRowsModel;
class Query;
} // namespace platform

namespace plant {

class TF_Recepcao_Produto_Justificar;

// The differences between the boxes received and expected of the list's current receiving
// (its history rows): the operator ticks rows and justifies them with one text, or undoes the
// receiving's justifications. Rows can be searched by column and operator; the value is always
// bound, never joined into the statement.
class TF_Recepcao_Produto_Inconsistencias : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Recepcao_Produto_Inconsistencias(QWidget* owner = nullptr);
    ~TF_Recepcao_Produto_Inconsistencias() override;

    // The history rows (cached, never written back): the tick SELECIONADO is the operator's.
    std::unique_ptr<platform::Query> Q_HistoricoRecepcaoProduto;
    platform::DataSource* DS_HistoricoRecepcaoProduto;
    QString sqlInconsistencias;

    QToolButton* SpeedButton4;
    QToolButton* B_Desfazer;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QToolButton* B_Pesquisa;
    QComboBox* cmbCampo;
    QComboBox* cmbOperador;
    QLineEdit* edtPesquisa;
    QLabel* lblBanda1;
    QLabel* lblBanda2;
    // The rows grouped by product description (group rows first, each with its rows).
    QTreeView* cxGrid1;
    platform::GroupedRowsModel* Grupos;

    void SpeedButton4Click();
    void B_DesfazerClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void B_PesquisaClick();

    // The text and background of a cell: white on dark navy for the focused row, grey text for
    // a justified row; invalid keeps the grid's.
    static std::pair<QVariant, QVariant> CoresCelula(bool linhaFocada, const QVariant& dataJustificativa);

protected:
    void FormShow() override;

private:
    // The creation, in order: the buttons, the search row, the grouped grid with its band
    // captions, the history query with its columns.
    void criaBotoes();
    void criaPesquisa();
    void criaGrade();
    void montaConsulta();
    void marca(int (*novo)(int atual));
    void reabre();
};

// The inconsistencies dialog in use.
extern TF_Recepcao_Produto_Inconsistencias* F_Recepcao_Produto_Inconsistencias;

} // namespace plant
