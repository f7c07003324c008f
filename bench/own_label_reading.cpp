// Reading the plant's own box labels on the receiving detail (embedded plant database, widgets
// offscreen): a transfer box held for its weight confirmation runs every check and valuation of a
// reading up to the registration call; an unrecorded purchase box by its EAN runs the whole
// reading with its registration. Reads per second as items per second.
#include "plant/PlantStandIns.h"
#include "platform/base/Services.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "support/BenchSupport.h"
#include "support/PlantDatabase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// Accepts everything, counting the forms shown.
class AcceptAll : public benchsupport::AcceptAll {
public:
    // Read after the loop of BM_LeituraAteRegistro, where any form shown counts as a failure.
    int shown = 0;
    std::optional<int> ShowModal(platform::Form& form) override {
        ++shown;
        return benchsupport::AcceptAll::ShowModal(form);
    }
};

// A plant with the 38- and 8-character layouts, products 301 (by EAN) and 302 (a reel product), an
// expected transfer box of 302, a purchase receiving (1) and a transfer receiving (2).
void Plant(testsupport::PlantDatabase& plant) {
    plant::RegisterPlantStandIns();
    plant.database();
    // The same user name and company number appear in the FUNCIONARIO and EMPRESA rows below; keep
    // them equal.
    plant.session().setValue("USER", "OPERADOR");
    plant.session().setValue("EMPRESA", 1);
    const char* const linhas[] = {
        "INSERT INTO VORKA.CONFIG_VORKA (VERSAO_CONTROLE_ESTOQUE, CODIGO_PAIS_EMPRESA, "
        "TIPO_DOCUMENTO_RECEPCAO) "
        "VALUES (1, 1058, 'X')",
        "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Matriz', '111')",
        "INSERT INTO VORKA_VEN.PARAMETROS (CODIGO_EMPRESA, CONFIRMAR_PESO_TRANSFERENCIA) VALUES (1, 1)",
        "INSERT INTO VORKA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, IMPRIME_RECEPCAO_PRODUTO) "
        "VALUES "
        "(1, 'Operador', 'OPERADOR', 1)",
        "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10, 100, 'F', 1)",
        "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) VALUES (3, "
        "'C3', 1)",
        "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, ATIVO) "
        "VALUES (4, 40, 1)",
        "INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) VALUES (1, 'T', 'L')",
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_LINHA, "
        "TIPO_CLASSIFICACAO) VALUES (301, 30100, 1, NULL), (302, 30200, 1, 'CCO')",
        "INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN) VALUES (301, '7891234567895'), "
        "(302, '7891234567000')",
        "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
        "CODIGO_EMPRESA_DESTINO, "
        "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO) VALUES "
        "(1, 1, 302, 90000001, 20, 1, 46001)",
        "INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE) VALUES (38, "
        "38), (8, 8)",
        "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
        "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
        "(1, 38, 'NUMERO_CAIXA', 1, 8), (2, 38, 'EAN13', 9, 13), (3, 38, 'PESO_LIQUIDO', 22, 7), "
        "(4, 38, 'DATA_PRODUCAO', 30, 6), (5, 8, 'NUMERO_CAIXA', 1, 8)",
    };
    for (const char* linha : linhas)
        plant.exec(QString::fromUtf8(linha));
    // The two receivings differ only in id and type: 1 is 'C' and 2 is 'E'. The callers of Leitura
    // must pass the type button that lists the one they ask for.
    for (int id : {1, 2})
        plant.exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
            "SERIE, DATA_RECEPCAO, TIPO_RECEPCAO, FORMA_ENTRADA, TIPO_DOCUMENTO, CODIGO_ALMOXARIFADO, "
            "ID_DESTINO_RECEPCAO_PRODUTO) VALUES (?, 1, 10, '1', 46008, ?, 'L', 'X', 3, 4)",
            {id, id == 1 ? QStringLiteral("C") : QStringLiteral("E")});
}

// The plant, the list on the receiving of a type and its detail, messages answered.
struct Leitura {
    // Member order matters. The message handler is in place before the constructor body opens the
    // list, and on destruction the list goes first, while the handler and the database still
    // exist.
    testsupport::PlantDatabase plant;
    AcceptAll modais;
    platform::ScopedModalHandler escopo{modais};
    std::unique_ptr<plant::TF_Recepcao_Produto> lista;
    // Not owned: it comes from the list and must not be used after the list is gone.
    plant::TF_Recepcao_Produto_Detalhe* detalhe = nullptr;

    Leitura(int indiceTipo, int id) {
        Plant(plant);
        lista = std::make_unique<plant::TF_Recepcao_Produto>();
        plant::F_Recepcao_Produto = lista.get();
        // Index 0 is left as the list opens, on the first type. The indexes in use are 0 for
        // receiving 2 ('E') and 3 for receiving 1 ('C').
        if (indiceTipo != 0)
            lista->rgTipoRecepcaoItems->button(indiceTipo)->setChecked(true);
        lista->Show();
        // DetalheRecepcao takes no id, so the list has to stand on the wanted receiving before it
        // is called.
        lista->MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {id});
        detalhe = lista->DetalheRecepcao();
        // Keeps label printing out of the measured reading.
        detalhe->cbImprimeEtq->setChecked(false);
        plant::PrefixoEmpresaEtiqueta.clear();
    }
    // Runs before the members are destroyed, so the global does not point at a list that is being
    // torn down.
    ~Leitura() { plant::F_Recepcao_Produto = nullptr; }
};

// The box is held and not registered, so the same code can be read again in each iteration. Its 8
// characters match the short layout, and 90000001 is the expected box of product 302.
void BM_LeituraAteRegistro(benchmark::State& state) {
    Leitura leitura(0, 2);
    for (auto _ : state) {
        leitura.detalhe->DadosEntrada = QStringLiteral("90000001");
        benchmark::DoNotOptimize(leitura.detalhe->LeituraEtiquetaCaixa());
    }
    // The outcome is judged by the state left behind, not by the returned value: the held number
    // must be the one read, and no form may have been shown. It is checked once, after the last
    // reading.
    if (leitura.detalhe->v_numero_caixaT != QLatin1String("90000001") || leitura.modais.shown != 0)
        state.SkipWithError("the box was not held");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeituraAteRegistro)->Unit(benchmark::kMillisecond);

// Each iteration registers one more box on receiving 1, so later readings work on a receiving that
// already holds the earlier ones.
void BM_LeituraComRegistro(benchmark::State& state) {
    Leitura leitura(3, 1);
    // Raised before use, so the first box is 10000001. Each reading needs a number not yet
    // recorded, and starting here keeps it at eight digits, which the fixed positions of the
    // layout depend on.
    int caixa = 10000000;
    for (auto _ : state) {
        // 8 + 13 + 17 characters give the 38 that select the long layout. By its positions, the
        // first code splits into box 10000001, EAN 7891234567895 (product 301), weight digits
        // 0012345 and date digits 240131; the other characters have no entry in this plant's
        // layout.
        leitura.detalhe->DadosEntrada =
            QString::number(++caixa) + QStringLiteral("7891234567895") + QStringLiteral("0012345324013101A");
        if (!leitura.detalhe->LeituraEtiquetaCaixa()) {
            state.SkipWithError("the box was not registered");
            // SkipWithError only marks the run as failed; leaving the loop is up to the code.
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeituraComRegistro)->Unit(benchmark::kMillisecond);

} // namespace
