#pragma once

#include "RecepcaoFixture.h"

#include <QVariant>
#include <memory>

// Received boxes to take back: receiving 1 ("E", open) and receiving 2 (another one), products
// 7 ("70 - Alcatra") and 8, destinations 10 and 20 (active) and 30 (inactive), the operator
// allowed to reverse boxes, and the list shown on receiving 1.
struct CaixasRecebidasFixture : RecepcaoFixture {
    std::unique_ptr<plant::TF_Recepcao_Produto> l;

    explicit CaixasRecebidasFixture(const char* tipo = "E", int indiceTipo = 0);

    // A pallet of receiving 1 (origin "R"): id, product, situation.
    void pallet(int id, int produto, const char* situacao, int recepcao = 1);
    // A box row with its entry lot (id 100 + box id, box number "000000" + id): receiving,
    // product, weight, pieces, pallet (0 none), hook rack (0 none), destination id.
    void caixa(int id, int recepcao, int produto, double peso, int pecas, int pallet = 0, int gancheira = 0,
               int destino = 1);
    static QString numero(int id) { return QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')); }

    bool existeCaixa(int id) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE "
                                    "ID_ITEM_RECEPCAO_PRODUTO = %1")
                         .arg(id))
                   .toInt() == 1;
    }
    QString situacaoPallet(int id) {
        return valor(QStringLiteral("SELECT SITUACAO FROM VORKA_PCP.PALLET WHERE ID_PALLET = %1").arg(id))
            .toString();
    }
    // Makes the next deletion of box Id fail in the database.
    void falhaAoExcluir(int id);
};
