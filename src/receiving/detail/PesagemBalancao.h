#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>

namespace plant {

// The truck-scale weighings a receiving may name: those of the company created from three
// days before Hoje up to Hoje.
inline constexpr int kDiasPesagemBalancao = 3;

// The search of the weighing lookup for a company (columns "Placa", "UF", "Pesagem", "Data
// Pesagem Tara", "Observação"; not cancelled, from three days before the server's day, newest
// id first). The company is the list's number, written as a number.
QString SqlPesquisaPesagemBalancao(double codigoEmpresa);

// A weighing typed or chosen on the receiving, read by company, id and the same window.
struct PesagemBalancao {
    bool encontrada = false;
    bool cancelada = false;
    QString placa;
};
PesagemBalancao LocalizaPesagemBalancao(const QVariant& codigoEmpresa, double idPesagem,
                                        platform::TDateTime hoje);

} // namespace plant
