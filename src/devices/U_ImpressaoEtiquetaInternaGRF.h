#pragma once

#include "framework/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

class QPushButton;
class QTabWidget;
class QTableView;

namespace platform {
class DataSetModel;
}

namespace plant {

// Sends the GRF graphic packages that label layouts need to the station's label printer and
// records every file sent. The layouts of the caller are the IN-list rows under key 99; the
// packages they need are selected at start.
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* owner = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    QToolButton* btnConfirmar; // "&Enviar"
    QToolButton* btnPorta;     // "&Porta"
    QTabWidget* PageControl1;
    QTableView* grdPacotes;
    QTableView* grdLayouts;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;

    platform::Query Q_Pacotes; // cached rows: SELECIONADO is edited in the grid
    platform::DataSource DS_Pacotes;
    platform::Query Q_Layouts;
    platform::DataSource DS_Layouts;
    platform::Query Q_PacotesLayouts;
    platform::Query Q_ArquivosGRF;

    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void FormShow() override;

private:
    void MarcaTodos(const std::function<int(int atual)>& novo);
    // Sends one file's printer data to Porta; raises on failure.
    void EnviaArquivo(const QString& porta, const QString& dados);
    platform::DataSetModel* modelPacotes_;
    platform::DataSetModel* modelLayouts_;
};

} // namespace plant
