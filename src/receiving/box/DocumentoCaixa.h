#pragma once

#include <QString>
#include <QVariant>

namespace plant {

// The receiving document a typed or read box number is checked against.
struct DocumentoRecepcao {
    double idRecepcao = 0;
    QString tipoRecepcao;        // "A" (return from storage) first makes its expected boxes
    QString tipoDocumento;       // "R" packing list, "P" export order, "N" invoice
    QVariant numeroRomaneio;     // NUMERO_ROMANEIO
    QVariant sequencialPedido;   // SEQUENCIAL_PEDIDO_EXPORTACAO
    QString numeroNotaEntrada;   // "Número Nota Entrada"
    QVariant codigoPaisEmpresa;  // the list's company country
    QString numeroCaixaDigitado; // the weighing panel's box number (manual entry)
};

// The box the document expects.
struct CaixaEsperada {
    bool encontrada = false;
    bool recepcionada = false;
    QVariant codigoProduto;
    double peso = 0;
    double quantidade = 0;
};

// The invoice text as a number: for a company of country 5860 only its last 7 characters; 0
// when it is not a number.
double NumeroDocumentoNota(const QString& numero, const QVariant& codigoPaisEmpresa);

// Asks the database to make the expected boxes of a return from storage for a box (errors
// ignored).
void GeraConsistenciaArmazenagem(const QString& numero_caixa, double id_recepcao_produto);

// The expected-box query of a document type ("R" packing list, "P" export order, "N" invoice):
// the box :NUMERO_CAIXA expected by document :DOCUMENTO, with its product code, weight, pieces
// and RECEPCIONADA (1 when received already); empty for a type without expected boxes.
QString TextoCaixaDocumento(const QString& tipoDocumento);

// The document check of a box number by the entry-form index: the scale (1) and standard
// weight (3), and manual entry (2) without a typed box number, pass unchecked; otherwise the
// box must be expected by the header's document and not received yet (large-font messages
// "Atenção!\rEtiqueta não encontrada!" and "Atenção!\rEsta etiqueta ja foi recepcionada!").
// Document types without expected boxes pass. Esperada receives the expected box.
bool ValidaCaixaDocumento(int FormaEntrada, const QString& numero_caixa, const DocumentoRecepcao& documento,
                          CaixaEsperada* esperada = nullptr);

} // namespace plant
