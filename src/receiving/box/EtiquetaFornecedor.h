#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace platform {
class Query;
}

namespace plant {

// Suppliers' box labels: the layout of a supplier's code of one length says where each of seven
// fields sits in the code, whether it is read ("C"), typed by the operator ("M") or a constant
// ("D", taken from caso_nulo), its format and whether it is computed.

// The seven fields, in the order they are read.
enum CampoFornecedor {
    kCampoProduto,
    kCampoDataProducao,
    kCampoDataValidade,
    kCampoPesoLiquido,
    kCampoPesoBruto,
    kCampoQuantidade,
    kCampoTaraTotal,
    kCamposFornecedor
};
// The layout's name of a field ("CODIGO_PRODUTO", "DATA_PRODUCAO", ...).
QString NomeCampoFornecedor(CampoFornecedor campo);

// One field row of a supplier layout; existe is false when the layout has no row for it.
struct CampoLayoutFornecedor {
    bool existe = false;
    int posicao = 0;
    int tamanho = 0;
    QString tipo;
    QString casoNulo;
    QString formato;
    bool calcula = false;
};

// Gives Query the supplier-layout statement (qryParametrosCodigoBarraFornecedor): the field rows
// and PERMITE_LEITURA_ETQ_REPETIDA of the layout of a supplier entity and code length, one field
// by name or all of them. Parameters CODIGO_ENTIDADE, TAMANHO, CAMPO.
void PreparaParametrosFornecedor(platform::Query& Query);
// Reopens Query for the entity, the length and the trimmed field name (every field when empty).
void LocalizaParametrosFornecedor(platform::Query& Query, double codEntidade, double Tamanho,
                                  const QString& campo);
// The current row of an open supplier-layout query; existe is false when it is empty.
CampoLayoutFornecedor LeCampoFornecedor(const platform::Query& Query);

// The values of one supplier label and which of them the operator is asked for.
struct EtiquetaFornecedor {
    QString codigo; // the trimmed label
    QString codigoProduto;
    double sequencialProduto = 0;
    platform::TDateTime dataProducao = 0;
    platform::TDateTime dataValidade = 0;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    double quantidade = 0;
    double taraTotal = 0;
    double diasValidade = 0;
    double pesoBrutoProduto = 0;
    std::array<bool, kCamposFornecedor> pergunta{};
    bool perguntaAlgum() const;
};

// "day/month/year" from a value and its mask: the i-th character of the value goes to the day
// where the mask has "D", to the month where it has "M" (upper case only), else to the year.
QString FormataDataMascara(const QString& valor, const QString& mascara);

// The plant's product of a supplier's material code for the supplier entity
// (qryLocalizaMaterialFornecedor); false when there is none.
struct MaterialFornecedor {
    QString codigoProduto;
    double sequencialProduto = 0;
    double diasValidade = 0;
    double pesoBruto = 0;
};
bool LocalizaMaterialFornecedor(double codigoEntidade, double codigoMaterialFornecedor,
                                MaterialFornecedor& material);

// The fields of a supplier label read from the trimmed code by its layout (Campo answers the
// layout row of a field): values, constants, computed fields and the fields to ask. A field
// without a layout row is always asked; pieces of zero become 1. Characters that are not
// numbers or dates where the layout expects them raise a conversion error.
EtiquetaFornecedor LeEtiquetaFornecedor(const QString& codigo, double codigoEntidade,
                                        const std::function<CampoLayoutFornecedor(CampoFornecedor)>& Campo);

// The first receiving holding a box row of that supplier label; null when none
// (qryValidaEtqFornecedor).
QVariant RecepcaoDaEtiquetaFornecedor(const QString& etiqueta);

// The entry invoice the store of a received box is checked against.
struct NotaAlmoxarifado {
    QVariant codigoEmpresa;
    QString notaEntrada;
    QString serie;
    QVariant entidade;           // the invoice's supplier code
    QVariant codigoAlmoxarifado; // the receiving's store
};
// The invoice item of the product's material booked to a store other than the receiving's:
// empty when every item of that material (or the invoice has none) is booked to the receiving's
// store.
struct ItemNotaDivergente {
    bool divergente = false;
    QString codigoAlmoxarifado;
    QString nomeAlmoxarifado;
    QString notaEntrada;
    QString serie;
    QString dataEmissao;
};
ItemNotaDivergente AlmoxarifadoDivergente(const NotaAlmoxarifado& nota, double sequencialProduto);

} // namespace plant
