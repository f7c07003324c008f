#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>

namespace platform {
class Query;
}

namespace plant {

// The pieces of the plant's own box labels that do not need the receiving screen: the fields a
// barcode layout places, the box's record, the product by the code's EAN and the code's
// numbers and dates.

// One field of a barcode layout: its first character (1-based) and its number of characters;
// existe is false when the layout has no row for the field.
struct CampoLayout {
    bool existe = false;
    int posicao = 0;
    int digitos = 0;
};

// The field Coluna of the layout of codes of Tamanho characters, read through Layout (a
// barcode-layout query prepared by PreparaParametroCodigoBarras).
CampoLayout LeCampoLayout(platform::Query& Layout, int Tamanho, const QString& Coluna);

// Tamanho characters of Codigo from the 1-based Posicao, clipped to the code; empty when the
// position is not positive.
QString TrechoCodigo(const QString& Codigo, int Posicao, int Tamanho);

// Gives Query the statement of the box's record (Q_LocalizaCaixa): the entry lots and the
// expected boxes of a box number, each with the product's code, classification and manual
// movement flag and the lots' counters summed per source (TIPO); ordered with the expected boxes
// first for a transfer, else the entry lots first. Parameters NUMERO_CAIXA, CODIGO_EMPRESA,
// TRANSFERENCIA.
void PreparaLocalizaCaixa(platform::Query& Query);
// Reopens Query for a box number of the company; Transferencia for a transfer receiving.
void LocalizaCaixa(platform::Query& Query, const QString& NumeroCaixa, const QVariant& CodigoEmpresa,
                   bool Transferencia);

// A product found by the EAN field of a code.
struct ProdutoEan {
    enum Situacao { Encontrado, NaoEncontrado, Ambiguo };
    Situacao situacao = NaoEncontrado;
    QString codigoProduto;
    double sequencialProduto = 0;
    QString tipoClassificacao;
    QString movimentacaoProducao;
};

// The product of an EAN field (Q_LocalizaProduto): first the products whose EAN, padded with
// zeros to 13, ends with the field, and only when there is none those whose EAN begins with it.
// The field is taken literally ('%' and '_' match only themselves). CodigoProduto narrows the
// search to one product when it is not 0; a step that still finds more than one product answers
// Ambiguo instead of choosing one. An empty field finds nothing.
ProdutoEan LocalizaProdutoEan(const QString& Ean, double CodigoProduto);

// The text with the LIKE wildcards '%' and '_' and the escape character '\' escaped by '\'.
QString EscapaLike(const QString& Texto);

// A weight written in a code: the digits as a number divided by 10 to the power of Decimais.
// Raises a conversion error when the text is not a number.
double PesoCodigo(const QString& Digitos, int Decimais);

// The production date of six characters "YYMMDD": each pair as an integer (1 when it is not a
// number), the two-digit year placed by the short date format's century window. Raises a
// conversion error when the three do not make a date.
platform::TDateTime DataProducaoCodigo(const QString& Seis);

// The number of decimals of a code's weights: the NUMERO_DECIMAIS field's characters as an
// integer (0 when they are not a number), or 3 when the layout has no such field (position 0).
int DecimaisCodigo(const QString& Codigo, const CampoLayout& Campo);

} // namespace plant
