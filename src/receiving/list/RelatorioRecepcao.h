#pragma once

#include <QString>
#include <memory>

namespace platform::banded {
class BandedReport;
}

namespace plant {

class TF_Recepcao_Produto;

// The report's product query for :ID_RECEPCAO_PRODUTO: the UNION of the products of the
// receiving's boxes and the materials of its material rows, each with the header columns (the
// company as "(code) name", type, entity, order, plate, carrier, remarks, invoice, purchase
// order, date, return reason, store) and the item's own (PRODUTO, CHAVE_MATERIA, ORIGEM_ITEM
// "P" or "M", NATUREZA_VOLUME, UNIDADE, USUARIO), ordered by PRODUTO.
QString TextoRelatorioRecepcao();

// The A4 receiving report of one receiving: a header with the receiving's data, the company
// logo and the plate; one block per product (or material) with its boxes and totals; the
// receiving's grand total. The pages are made from the database when the report is prepared.
class RelatorioRecepcao {
public:
    explicit RelatorioRecepcao(double idRecepcao);
    ~RelatorioRecepcao();
    platform::banded::BandedReport& Report();
    // The text of the prepared pages, one line per text drawn, pages separated by a form feed.
    QString Texto();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The list's "Imprime": previews the report of the receiving and marks it printed (IMPRESSO
// = 1, not committed here).
void ImprimeRecepcao(TF_Recepcao_Produto& lista, double idRecepcao);

} // namespace plant
