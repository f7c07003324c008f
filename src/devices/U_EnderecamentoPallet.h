#pragma once

#include "core/ParametrizacaoPeriferico.h"
#include "framework/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <QList>
#include <QString>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace platform {
class ComDataPacket;
class ComPort;
class DataSetModel;
} // namespace platform

namespace platform {
class TNumEdit;
}

namespace plant {

using platform::TNumEdit;

// The search of the addresses a pallet can go to: the active addresses of the company's
// warehouses with room left (of kind 'U' not taken, any of kind 'L', of kind 'C' with fewer
// pallets than positions), only those of the chamber Camara when it is given; columns
// "Código" (the address's search number) and "Descrição".
QString TextoPesquisaEndereco(double empresa, std::optional<double> camara);
// The search of the company's active chambers that hold addresses of its warehouses, by
// description; columns "Código", "Descrição" and "Número Câmara".
QString TextoPesquisaCamara(double empresa);

// Pallet addressing: puts the pallets read at the station's barcode reader into a storage
// address of a cold chamber ("Entrada") or takes them out of their address ("Saída"). Every
// pallet read joins the list in the grid, and each reading confirms the operation for the
// whole list through the pallet package, in one transaction of its own.
class TF_EnderecamentoPallet : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_EnderecamentoPallet(QWidget* owner = nullptr);
    ~TF_EnderecamentoPallet() override;

    // Toolbar.
    QToolButton* B_Consulta;
    QToolButton* SpeedButton3; // "<F8> Configurar"
    QToolButton* B_CodBarManual;
    // Reading, operation, chamber and address.
    QLineEdit* EdtCodBar;
    QGroupBox* cxRadioGroup1;
    QRadioButton* rbEntrada;
    QRadioButton* rbSaida;
    QWidget* pnlCamara;
    TNumEdit* nEdtCamara;
    QPushButton* b_Camara;
    QLabel* lblCamara;
    QWidget* pnlEndereco;
    TNumEdit* nEdtEndereco;
    QPushButton* b_endereco;
    QLabel* lblEndereco;
    QPushButton* b_confirma;
    QPushButton* b_confirma2;
    QTableView* DBGrid1;
    // The reader.
    platform::ComPort* ComPort3;
    platform::ComDataPacket* ComDataPacketLeitor;

    platform::Query Q_Pallet;
    platform::DataSource DS_Pallet;
    platform::Query Q_Parametros;

    TParametrizacaoPeriferico parametroPeriferico;
    QString DadosEntrada;
    // The pallets read, in reading order, and the last one.
    QList<double> clausula_in;
    double ultimo_pallet_lido = 0;
    double V_ID_CAMARA = 0;
    double V_ID_ENDERECO = 0;
    double v_old_endereco = 0;
    double v_old_camara = 0;

    // "E" or "S".
    QString Operacao() const;
    // One reading from the reader or typed: a chamber, address or pallet label.
    void ProcessaLeitura(const QString& leitura);
    void b_confirmaClick();
    void edtEnderecoExit();
    void nEdtCamaraExit();
    void b_enderecoClick();
    void b_CamaraClick();
    void B_ConsultaClick();
    void B_CodBarManualClick();
    // Reader set-up (serial reader only): closes the port, shows its set-up dialog, stores the
    // port's settings in the station's "PORT.INI", opens it again and clears its buffers.
    void SpeedButton3Click();
    void cxRadioGroup1PropertiesChange();

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComDataPacketLeitorPacket(const QString& packet);
    void EdtCodBarExit();
    void ProcessaPallet(const QString& leitura);
    // The operator message at the reader; false so that refusals can return it.
    bool Mensagem(const QString& texto, int tamanhoFonte = 16);
    void AtualizaGrid();
    void EsvaziaLista();
    bool ChecaMistura(double idPallet, double idEndereco, double idCamara);
    // True when the pallet's destination market differs from the address's.
    bool MercadoDifere(double idPallet);
    void ChecaBloqueio(double idEndereco);
    double IdCamara(double codigoCamara);
    bool InformaCamara() const;
    void FocaCodigoBarras();
    void PerguntaCodigoBarras(const QString& caption, const QString& prompt);

    platform::DataSetModel* model_;
    QString textoGrade_;
    bool processando_ = false;
};

// The addressing form while the palletising panel shows it (nullptr otherwise).
extern TF_EnderecamentoPallet* F_EnderecamentoPallet;

} // namespace plant
