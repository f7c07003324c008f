// Reading one box code on the embedded plant database up to its interpreter: the cut of the
// code, the layout of its length, the extended-code check and every field cut out of the code.
// The plant has a layout of ten fields for every code length from 8 to 200 (the 37- and
// 40-character ones the plant's fixed layouts) and 100,000 entry lots. The goal is at least
// 5,000 reads a second (the reads_per_s counter).
#include "devices/ParametroCodigoBarras.h"
#include "plant/PlantStandIns.h"
#include "platform/data/Query.h"
#include "receiving/box/LeituraCodigoBarras.h"
#include "support/PlantDatabase.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <iterator>

namespace {

constexpr int kMenor = 8;
constexpr int kMaior = 200;
constexpr int kCampos = 10;
constexpr int kLotes = 100000;

// The fixed fields of the plant's extended codes (37 and 40 characters), then filler fields.
struct Campo {
    const char* coluna;
    int posicao37, digitos37, posicao40, digitos40;
};
constexpr Campo kFixos[] = {
    {"NUMERO_CAIXA", 1, 8, 1, 8},   {"CODIGO_FABRICA", 0, 0, 9, 3},    {"EAN13", 9, 13, 12, 13},
    {"PESO_LIQUIDO", 22, 7, 25, 7}, {"NUMERO_DECIMAIS", 29, 1, 32, 1}, {"DATA_PRODUCAO", 30, 6, 33, 6},
    {"QUANTIDADE", 36, 2, 39, 2},
};
const char* const kNomes[kCampos] = {"NUMERO_CAIXA",    "CODIGO_FABRICA", "EAN13",      "PESO_LIQUIDO",
                                     "NUMERO_DECIMAIS", "DATA_PRODUCAO",  "QUANTIDADE", "TARA_EMBALAGEM",
                                     "TARA_CAIXA",      "TARA_TOTAL"};

void Plant(testsupport::PlantDatabase& plant) {
    plant::RegisterPlantStandIns();
    plant.database();
    plant.host().transaction();
    int item = 0;
    for (int comprimento = kMenor; comprimento <= kMaior; ++comprimento) {
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, "
                   "CAMPO_CHAVE) VALUES (?, 'Layout', ?)",
                   {comprimento, comprimento});
        const int largura = std::max(1, comprimento / kCampos);
        for (int k = 0; k < kCampos; ++k) {
            int posicao = 1 + k * largura;
            int digitos = largura;
            if (comprimento == 37 || comprimento == 40) {
                const bool longo = comprimento == 40;
                if (k < int(std::size(kFixos)) && (longo || kFixos[k].posicao37 != 0)) {
                    posicao = longo ? kFixos[k].posicao40 : kFixos[k].posicao37;
                    digitos = longo ? kFixos[k].digitos40 : kFixos[k].digitos37;
                } else {
                    posicao = comprimento;
                    digitos = 1;
                }
            }
            plant.exec("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                       "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (?, ?, "
                       "?, ?, ?)",
                       {++item, comprimento, QString::fromLatin1(kNomes[k]), posicao, digitos});
        }
    }
    plant.exec("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "SELECT i, i, 10 FROM n",
               {kLotes});
    plant.host().commit();
}

// Codes of every length, a third of them the plant's extended 38- and 41-character codes.
QStringList Codigos() {
    // Box number, (plant code,) EAN, net weight in grams, decimals, production date, pieces.
    const QString c37 = QStringLiteral("00000011") + QStringLiteral("7891234567890") +
                        QStringLiteral("0012345") + QStringLiteral("3") + QStringLiteral("240131") +
                        QStringLiteral("01");
    const QString c40 = QStringLiteral("00000012") + QStringLiteral("001") + QStringLiteral("7891234567890") +
                        QStringLiteral("0012345") + QStringLiteral("3") + QStringLiteral("240131") +
                        QStringLiteral("01");
    QStringList codigos;
    for (int comprimento = kMenor; comprimento <= kMaior; ++comprimento) {
        codigos << QString(comprimento, u'7');
        codigos << c37 + u'A' << c40 + u'A';
    }
    return codigos;
}

void LayoutLookupCheckAndCut(benchmark::State& state) {
    testsupport::PlantDatabase plant;
    Plant(plant);
    platform::Query layouts(QStringLiteral("Data_Base"));
    plant::PreparaParametroCodigoBarras(layouts);
    const QStringList codigos = Codigos();
    qsizetype proximo = 0;
    qsizetype caracteres = 0;
    bool ok = true;
    for (auto _ : state) {
        const QString& lido = codigos[proximo++ % codigos.size()];
        if (proximo % 4096 == 0)
            plant.log().clear();
        const plant::CodigoCortado cortado = plant::CortaCodigoLido(lido);
        if (cortado.estendido != 0) {
            const plant::LayoutCodigoBarras estendido =
                plant::LeLayoutCodigoBarras(layouts, cortado.estendido);
            ok = plant::VerificaLayoutEstendido(estendido, cortado.estendido, true).isEmpty() && ok;
        }
        const QString codigo = plant::RemoveEspacos(cortado.codigo);
        const plant::LayoutCodigoBarras layout = plant::LeLayoutCodigoBarras(layouts, int(codigo.size()));
        ok = layout.campos.size() == kCampos && ok;
        for (const plant::CampoCodigoBarras& campo : layout.campos)
            caracteres += plant::CortaCampo(codigo, campo.posicao, campo.digitos).size();
    }
    benchmark::DoNotOptimize(caracteres);
    if (!ok)
        state.SkipWithError("a code found no layout or failed its extended check");
    state.counters["reads_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LayoutLookupCheckAndCut)->Unit(benchmark::kMicrosecond);

} // namespace
