/*
 * Seeds the database for tests that take received boxes back, on top of the rows the base fixture
 * has already inserted. The constructor writes both receivings, the products and the destinations
 * before it opens the list, so that the list finds them when it is shown. Pallets, boxes and a
 * forced deletion failure are then added by each test, straight into the tables.
 */
#include "CaixasRecebidasFixture.h"

#include "plant/PlantStandIns.h"

CaixasRecebidasFixture::CaixasRecebidasFixture(const char* tipo, int indiceTipo) {
    plant::RegisterPlantStandIns();
    db.session().setValue(QStringLiteral("EMPRESA"), 1);
    recepcao(1, tipo);
    recepcao(2, tipo);
    // The FUNCIONARIO update has no WHERE because it is meant for the operator row inserted by the
    // base constructor.
    const char* const linhas[] = {
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES "
        "(7, 70, 'Alcatra'), (8, 80, 'Picanha')",
        "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
        "DESCRICAO, ATIVO) VALUES (1, 10, 'Estoque', 1), (2, 20, 'Exportação', 1), (3, 30, 'Desativado', 0)",
        "UPDATE VORKA_RH.FUNCIONARIO SET PERMITE_ESTORNAR_RECEPCAO = 1",
        "INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA) VALUES (1)",
    };
    for (const char* linha : linhas)
        exec(QString::fromUtf8(linha));
    l = lista(indiceTipo);
    posiciona(*l, 1);
}

void CaixasRecebidasFixture::pallet(int id, int produto, const char* situacao, int recepcao) {
    db.exec(QStringLiteral("INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, SITUACAO, ORIGEM, "
                           "ID_RECEPCAO_PRODUTO) VALUES (?, ?, ?, 'R', ?)"),
            {id, produto, QString::fromLatin1(situacao), recepcao});
}

void CaixasRecebidasFixture::caixa(int id, int recepcao, int produto, double peso, int pecas, int pallet,
                                   int gancheira, int destino) {
    // Zero stands for no pallet or hook rack and is stored as NULL, while destino is bound as
    // given.
    const QVariant palletId = pallet ? QVariant(pallet) : QVariant();
    const QVariant gancheiraId = gancheira ? QVariant(gancheira) : QVariant();
    db.exec(
        QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                       "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, ID_PALLET, "
                       "ID_GANCHEIRA, ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_ALMOXARIFADO, DATA_PRODUCAO) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 3, ?)"),
        {id, recepcao, produto, numero(id), peso, pecas, palletId, gancheiraId, destino, kHoje - 2});
    // The lot repeats the box's number, weight, pieces and production date, so both rows agree:
    // box 7 gets lot 107, and both carry number "00000007".
    db.exec(QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, "
                           "ID_ITEM_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, PESO, TARA_TOTAL, QUANTIDADE, "
                           "DATA_PRODUCAO, ID_PALLET, ID_GANCHEIRA) VALUES (?, ?, ?, ?, ?, 0.5, ?, ?, ?, ?)"),
            {100 + id, numero(id), id, produto, peso, pecas, kHoje - 2, palletId, gancheiraId});
}

void CaixasRecebidasFixture::falhaAoExcluir(int id) {
    // The id is written into the text because a trigger body takes no bound parameters. The
    // trigger name is fixed, so one database can hold this failure for one box only.
    exec(QStringLiteral(
             "CREATE TRIGGER VORKA_VEN.FALHA_EXCLUSAO BEFORE DELETE ON VORKA_VEN.ITEM_RECEPCAO_PRODUTO "
             "WHEN OLD.ID_ITEM_RECEPCAO_PRODUTO = %1 BEGIN SELECT RAISE(ABORT, 'ORA-02292: "
             "registro filho localizado'); END")
             .arg(id));
}
