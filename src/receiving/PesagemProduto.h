#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace plant {

// The plant's own box code of a weighed box: the box number ("00000000000" with a company
// prefix, else "00000000"), the EAN right-aligned to 13 characters, the weight in grams
// ("0000000"), "3", the receiving date "YYMMDD", "01" and "A": 38 or 41 characters.
QString CodigoCaixaPesagem(double numeroCaixa, bool comPrefixoEmpresa, const QString& ean, double pesoKg,
                           platform::TDateTime dataRecepcao);

// One part of a product weighing: the product whose box is weighed, the composite product it is
// a part of (0 for a plain product), and its share of the weight.
struct PartePesagem {
    double sequencialProduto = 0; // the box's product
    double produtoComposto = 0;   // the composite product; 0 for the product itself
    double percentualPeso = 0;    // 0 for the product itself
};

// The parts to weigh for a product (Q_VerificaProdutoComposto): the sale composition of the
// product when it is not a packing-list composition; when it has none, for a transfer
// receiving ("E") the parts of its composition; otherwise the product itself.
std::vector<PartePesagem> PartesPesagem(double sequencialProduto, const QString& tipoRecepcao);

// The weight of one box of a part: the part's share of the weighed weight, split over the
// pieces of a hook rack (Gancheira), and rounded to one decimal by Redonda when the company
// rounds rack weights (Arredonda) and the box is on a rack or bone-in (Osso); rack pieces
// not rounded that way keep three decimals.
struct PesoParte {
    double pesoItem = 0; // the part's weight (the rack total)
    double peso = 0;     // the weight of one box
};
PesoParte CalculaPesoParte(double pesoPesado, const PartePesagem& parte, bool gancheira, int pecasGancheira,
                           bool arredonda, bool osso);

// The product of a weight-band category for a weight: the product of the first band (by
// upper limit) whose upper limit is at least the weight; null when no band takes it.
QVariant ProdutoFaixaPeso(double codigoCategoria, double peso);

// The product's EAN for the company, left-padded with zeros to 13; empty when it has none.
QString CodigoEanProduto(double sequencialProduto, const QVariant& codigoEmpresa);

} // namespace plant
