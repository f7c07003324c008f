#pragma once

#include "framework/C_Global_Form5.h"
#include "platform/data/Query.h"

class QComboBox;

namespace plant {

// The text of qryBalanca: the scale items of the station :NOME_ESTACAO in company
// :CODIGO_EMPRESA (DESCRICAO_BALANCA, ID_BALANCA, ID_PARAMETRO_BALANCA_ITEM, PORTA,
// ID_PARAMETRO_BALANCA, PADRAO and INDICE), the default first, then by item id.
QString TextoBalancasEstacao();

// The scale choice of a station: its scale items (the default first, then by item id), the
// current one shown; OK loads the chosen item's station parameters and makes it the station's
// only default.
class TF_SelecionarBalanca : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_SelecionarBalanca(QWidget* owner = nullptr);

    QComboBox* cmbBalanca; // key ID_PARAMETRO_BALANCA_ITEM, list DESCRICAO_BALANCA
    QToolButton* spSelecionar;
    QToolButton* spCancelar;
    // The station's scale items: DESCRICAO_BALANCA, ID_BALANCA, ID_PARAMETRO_BALANCA_ITEM,
    // PORTA, ID_PARAMETRO_BALANCA, PADRAO and INDICE (the 0-based rank of the item's
    // connection, its port or else "IP:port", among the station's distinct connections).
    platform::Query qryBalanca;

    // Set by OK.
    bool bbalancaSelecionada = false;

    // Keeps the company, station and current item, lists the items and shows the current one.
    void setarParametros(int codigoEmpresa, const QString& nomeEstacao, int idParametroBalancaItem);
    // Loads the chosen item's parameters, makes it the only default of the station (one
    // transaction) and closes with OK.
    void spSelecionarClick();
    void spCancelarClick();

private:
    int codigoEmpresa_ = 0;
    QString nomeEstacao_;
    int idParametroBalancaItem_ = 0;
};

} // namespace plant
