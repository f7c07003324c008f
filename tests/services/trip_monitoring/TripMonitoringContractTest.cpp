/*
 * Checks the trip-monitoring contracts in two ways: as descriptions, by element counts, order and
 * flags, and as live objects built from them. The object tests create a TRemotable for a class,
 * set its elements by name and look at what counts as stored and what is freed with the parent.
 * Objects given to a parent belong to it, so each test deletes just the topmost one.
 */
#include "TripMonitoringFixture.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <memory>

using namespace platform;

namespace {

// Keeps the order of the properties, so comparing the result checks the element order too.
QStringList elementNames(const ClassInfo* cls) {
    QStringList names;
    for (const auto& p : cls->props)
        names << p.name;
    return names;
}

} // namespace

TEST_F(TripMonitoringTest, ElementCountsOfEveryContract) {
    struct Case {
        const char* name;
        std::size_t elements;
    };
    const Case cases[] = {
        {"Anomalia", 21},
        {"Cliente", 10},
        {"CoordenadaRoteiro", 3},
        {"DestinatarioProgramacao", 9},
        {"Entrega", 21},
        {"EntregaPlanejada", 14},
        {"Indicadores", 8},
        {"Item", 15},
        {"ItemAnomalia", 12},
        {"ItemDevolucao", 8},
        {"Motorista", 24},
        {"NotaEntregue", 10},
        {"NotaFiscal", 37},
        {"Pessoa", 6},
        {"Produto", 7},
        {"programacao", 9},
        {"Retorno", 3},
        {"RetornoDevolucao", 10},
        {"ReturnDataset", 1},
        {"RoteiroViagem", 4},
        {"sgrAdicionarProgramacaoResult", 3},
        {"sgrCancelaProgramacaoResult", 2},
        {"sgrEditarProgramacaoResult", 3},
        {"sgrRetornaReservasCliente", 1},
        {"sgrRetornaReservasClienteResult", 1},
        {"StatusVeiculo", 3},
        {"Table1", 24},
        {"Transportadora", 20},
        {"Viagem", 32},
        {"ViagemPlanejada", 24},
    };
    EXPECT_EQ(model().contracts.size(), std::size(cases) + 1) << "30 XML types and the second ReturnDataset";
    EXPECT_EQ(model().arrays.size(), 13u);
    for (const auto& c : cases)
        EXPECT_EQ(types().typeClass(contract(c.name))->props.size(), c.elements) << c.name;
}

TEST_F(TripMonitoringTest, ElementOrderAndPresence) {
    struct Case {
        const char* contract;
        QStringList names;
        std::vector<int> flags;
    };
    // Flags stand at the same position as the name they belong to: 0 for a required element, 1 for
    // an optional one, 4 for a required one that may be nil. So QtdeDevolvida, second in
    // ItemDevolucao, has 4.
    const Case cases[] = {
        {"CoordenadaRoteiro", {"Latitude", "Longitude", "Orderm"}, {0, 0, 0}},
        {"Retorno", {"Id", "Mensagem", "Identificador"}, {0, 1, 1}},
        {"StatusVeiculo", {"Placa", "Status", "CodigoStatus"}, {1, 1, 0}},
        {"ItemDevolucao",
         {"Codigo", "QtdeDevolvida", "ValorDevolvido", "PesoBrutoDevolvido", "PesoLiquidoDevolvido",
          "CubagemDevolida", "NFDevolucao", "SerieNFDevolucao"},
         {1, 4, 4, 4, 4, 4, 1, 1}},
        {"programacao",
         {"nrProgramacao", "cdProduto", "vlPeso", "cdTipoCarga", "nrCGCCPFLocalCarregamento",
          "dtPrevIniCarreg", "dtPrevFimCarreg", "dtConfirmacao", "destinatarios"},
         {1, 1, 4, 1, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const ClassInfo* cls = types().typeClass(contract(c.contract));
        EXPECT_EQ(elementNames(cls), c.names) << c.contract;
        std::vector<int> flags;
        for (const auto& p : cls->props)
            flags.push_back(p.flags);
        EXPECT_EQ(flags, c.flags) << c.contract;
    }
    const QStringList table1 = elementNames(types().typeClass(contract("Table1")));
    // mid(12, 5) takes the 13th to 17th names. The numbering goes from 4 straight to 6, and that
    // gap is part of the contract.
    EXPECT_EQ(table1.mid(12, 5),
              (QStringList{"NRCONTROLEPROGRAMACAO1", "NRCONTROLEPROGRAMACAO2", "NRCONTROLEPROGRAMACAO3",
                           "NRCONTROLEPROGRAMACAO4", "NRCONTROLEPROGRAMACAO6"}));
}

TEST_F(TripMonitoringTest, ViagemWithoutDeliveriesOmitsThemAndWritesItsRequiredNillableInts) {
    std::unique_ptr<TRemotable> viagem(TRemotable::create(types().elementClass(contract("Viagem"))));
    // Nothing has been assigned yet, so the optional array counts as absent, while the required
    // elements below count as stored without a value.
    EXPECT_FALSE(viagem->isStored(QStringLiteral("Entregas")));
    for (const char* name : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa", "IdTransportadora",
                             "TemperaturaMinima", "TemperaturaMaxima"}) {
        EXPECT_TRUE(viagem->isStored(QLatin1String(name))) << name;
        EXPECT_EQ(viagem->element(QLatin1String(name)).flags, xo::Nillable) << name;
    }
    // A required nillable decimal never assigned holds no object: a writer puts the nil marker.
    EXPECT_TRUE(viagem->isStored(QStringLiteral("Peso")));
    EXPECT_EQ(viagem->object(QStringLiteral("Peso")), nullptr);
    // Setting an empty list is different from never setting one: from here on the array is
    // written, with no items in it.
    viagem->setObjects(QStringLiteral("Entregas"), {});
    EXPECT_TRUE(viagem->isStored(QStringLiteral("Entregas"))) << "an empty array set is written";
}

TEST_F(TripMonitoringTest, DestroyingViagemFreesDeliveriesInvoicesAndItems) {
    const auto make = [](const char* name) { return TRemotable::create(types().typeClass(contract(name))); };
    // Builds a tree of 27 objects and deletes the root. An invoice brings 5 (itself, Valor, one
    // Item and the item's two values), a delivery 12 (itself, Latitude and two invoices), and the
    // trip adds itself and two values to the two deliveries: 3 + 2 * 12.
    auto* viagem = make("Viagem");
    viagem->setObject(QStringLiteral("Peso"), new TXSDecimal);
    viagem->setObject(QStringLiteral("InicioCarregamento"), new TXSDateTime);
    // The lists hold plain pointers and free nothing themselves; the objects pass to a parent when
    // setObjects is called.
    QList<TRemotable*> entregas;
    for (int e = 0; e < 2; ++e) {
        auto* entrega = make("Entrega");
        entrega->setObject(QStringLiteral("Latitude"), new TXSDecimal);
        QList<TRemotable*> notas;
        for (int n = 0; n < 2; ++n) {
            auto* nota = make("NotaFiscal");
            nota->setObject(QStringLiteral("Valor"), new TXSDecimal);
            auto* item = make("Item");
            item->setObject(QStringLiteral("Quantidade"), new TXSDecimal);
            item->setObject(QStringLiteral("ValidoAte"), new TXSDateTime);
            nota->setObjects(QStringLiteral("Itens"), {item});
            notas << nota;
        }
        entrega->setObjects(QStringLiteral("NotasFiscais"), notas);
        entregas << entrega;
    }
    viagem->setObjects(QStringLiteral("Entregas"), entregas);
    delete viagem; // the sanitizer build reports anything left behind
}

TEST_F(TripMonitoringTest, DestroyingAProgrammeResultReleasesTheSchemaDocumentOnly) {
    for (const char* resultName : {"sgrAdicionarProgramacaoResult", "sgrEditarProgramacaoResult"}) {
        const ClassInfo* resultClass = types().typeClass(contract(resultName));
        // Two contracts are called ReturnDataset, so the class is taken from the result's third
        // element, which refers to the one it uses.
        const auto* datasetClass = static_cast<const ClassInfo*>(resultClass->props[2].type.ref);
        const auto document =
            std::make_shared<const XmlDocument>(QStringLiteral("<xs:schema id=\"NewDataSet\"/>"));
        auto* dataset = TRemotable::create(datasetClass);
        dataset->setDocument(QStringLiteral("schema"), document);
        EXPECT_TRUE(dataset->isStored(QStringLiteral("schema")));
        auto* result = TRemotable::create(resultClass);
        result->setObject(QStringLiteral("ReturnDataset"), dataset);
        // One count is the local pointer, the other the share held by the dataset, which the
        // result now owns.
        EXPECT_EQ(document.use_count(), 2);
        delete result;
        // Deleting the result deletes the dataset and gives up its share, but the document lives
        // on through the local pointer and can still be read.
        EXPECT_EQ(document.use_count(), 1) << resultName;
        EXPECT_EQ(document->xml(), QStringLiteral("<xs:schema id=\"NewDataSet\"/>"));
    }
}
