#pragma once

// The pallet screens' test fixture: a plant database with a company's warehouse, two cold
// chambers and their addresses, products and pallets, the pallet package stand-ins, and the
// message windows answered by a script.
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "support/PlantDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedModals.h"

#include <QVariantList>
#include <gtest/gtest.h>

namespace pallettest {

class PalletFixture : public ::testing::Test {
protected:
    testsupport::PlantDatabase plant;

    void SetUp() override {
        if (platform::Database* left = platform::Database::Find("Data_Base"); left && left->IsAttached())
            left->Detach();
        plant::RegisterPlantStandIns();
        plant.database();
        plant.session().setValue("USER", "OPERADOR");
        plant.session().setValue("EMPRESA", 1);
        qputenv("CLIENTNAME", "DOCA01");
        // Company 1 owns warehouse 10; warehouse 20 belongs to company 2.
        plant.exec("INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES "
                   "(10, 1), (20, 2)");
        // Chambers: id, code, description, active.
        plant.exec(
            "INSERT INTO VORKA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NUMERO_CAMARA, ATIVO) VALUES "
            "(1, 101, 'CAMARA RESFRIADOS', 1, 1), (2, 102, 'CAMARA CONGELADOS', 2, 1), "
            "(3, 103, 'CAMARA OUTRA EMPRESA', 3, 1)");
        plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO, "
                   "QUANTIDADE_CAIXA_PALLET) VALUES (301, 'CONTRA FILE', '30100', 40), (302, 'PICANHA', "
                   "'30200', 48)");
        plant.exec("INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, DESMONTAR_PALLET_LER_ETQ_EXP, "
                   "LAYOUT_PALLET_HOMOGENEO, MENSAGEM_AUTOMATICA, INFORMA_CAMARA_ENDERECAMENTO) VALUES (1, "
                   "1, 50, 0, 0)");
    }

    // An address: id, the code the operator types, description, chamber, type, taken flag,
    // positions, mixing allowed.
    void address(int id, int busca, const QString& descricao, int camara, const QString& tipo,
                 int alocado = 0, int posicoes = 0, int misturar = 1, int almoxarifado = 10) {
        plant.exec(
            "INSERT INTO VORKA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, BUSCA, DESCRICAO, "
            "ID_CAMARA, CODIGO_ALMOXARIFADO, ATIVO, TIPO_ENDERECO, ALOCADO, NUMERO_POSICOES, SITUACAO, "
            "PERMITE_MISTURAR_PRODUTOS) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 'L', ?)",
            {id, busca, descricao, camara, almoxarifado, tipo, alocado, posicoes, misturar});
    }

    // A pallet: id, product (null for a mixed pallet), situation, address, destination market,
    // and Boxes entry lots on it.
    void pallet(int id, const QVariant& produto, const QString& situacao, const QVariant& endereco = {},
                int caixas = 0, const QVariant& destino = {}, const QVariant& recepcao = {}) {
        plant.exec("INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, SITUACAO, TIPO, ORIGEM, "
                   "ID_ENDERECO_ALMOXARIFADO, ID_DESTINO_ABATE, ID_RECEPCAO_PRODUTO) VALUES (?, ?, ?, ?, "
                   "'R', ?, ?, ?)",
                   {id, produto, situacao, produto.isNull() ? "M" : "N", endereco, destino, recepcao});
        for (int i = 0; i < caixas; ++i)
            plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET, SEQUENCIAL_PRODUTO) "
                       "VALUES (?, ?, ?)",
                       {id * 1000 + i, id, produto});
    }

    QVariant palletAddress(int id) {
        return plant.value("SELECT ID_ENDERECO_ALMOXARIFADO FROM VORKA_PCP.PALLET WHERE ID_PALLET = ?", {id});
    }
};

} // namespace pallettest
