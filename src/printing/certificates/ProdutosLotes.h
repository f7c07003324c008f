#pragma once

#include <QString>

namespace plant {

class TF_CertificadoInspecao;

// The database steps of a print: the check that the selected orders (key 0 of the IN-list
// table) have products, which also yields the edible flag, the document type chosen on the
// form, and the stamping of the orders' entry lots with the document type and number.

// The edible flag of the first row of the product check (1 edible). Without products shows
// "Não há produtos para imprimir!" and ends the print with a silent abort. Tag is the
// program-number comment of the layout ("/*PRG#8641*/").
int VerificaComestivel(const QString& Tag);
// The same check for the one order SequencialPedido (bound), on the single-order text.
int VerificaComestivelPedido(qint64 SequencialPedido);

// "G" when the transit guide is chosen (item 0 of AdrockRadioGroup1), else "C".
QString TipoDocumento(const TF_CertificadoInspecao& Form);

// Stamps every entry lot of the selected orders produced under the registration of the
// order's company with TipoDocumento and the form's NumeroDocumento. Tag goes between
// "SELECT" and the column, with its own blanks (" /*PRG# 6111*/ "); empty for none. Nothing is
// committed.
void MarcaLotesEntrada(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TipoDocumento);

// The same stamping for one order and product (bound, like the document type and number):
// the lots of that order's items of that product. TagUpdate goes between "UPDATE" and the
// table on the same rule as Tag.
void MarcaLotesEntradaItem(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TagUpdate,
                           const QString& TipoDocumento, qint64 SequencialPedido, qint64 SequencialProduto);

} // namespace plant
