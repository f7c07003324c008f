/*
 * Pins down the static tables of the transport-management model and what is built from them. Some
 * tests count and group raw entries of the model; others go through ModelTypes to the class and
 * enumeration descriptions and check names, order and flags. One test goes from the ICargas port
 * type to the types it needs and compares them with the binding marks stored in the model. The
 * numbers depend on each other, so a type added to the model changes several tests at once.
 */
#include "ModelLookup.h"
#include "platform/soap/BindingRegistrar.h"
#include "services/transport_management/CargasPortType.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace platform;
using namespace model_lookup;
using plant::services::binding::Cargas;

namespace {

// Totals over all four bindings. The area counts in the next test add up to them: 295 contracts,
// 105 enumerations, and 105 arrays with an area plus the 4 without one.
TEST(TransportManagementModel, HoldsEveryTypeOfTheService) {
    EXPECT_EQ(model().contracts.size(), 295u);
    EXPECT_EQ(model().arrays.size(), 109u);
    EXPECT_EQ(model().enums.size(), 105u);
    EXPECT_EQ(model().enumValues.size(), 739u);
}

TEST(TransportManagementModel, CountsByArea) {
    // Each triple holds contracts, arrays and enumerations, in that order.
    const QMap<QString, std::array<int, 3>> expected = {
        {"Dominio.Enumeradores", {0, 0, 24}},
        {"Dominio.ObjetosDeValor", {5, 1, 0}},
        {"Dominio.ObjetosDeValor.CTe", {1, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", {34, 19, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", {33, 17, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", {1, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", {2, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", {2, 2, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", {0, 1, 80}},
        {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Filial", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", {3, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", {4, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", {8, 2, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.ICMS", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.ISS", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Localidade", {4, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Logistica", {2, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", {9, 7, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", {12, 5, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", {6, 1, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Produtos", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Embarcador.Usuarios", {1, 0, 0}},
        {"Dominio.ObjetosDeValor.Enumerador", {0, 0, 1}},
        {"Dominio.ObjetosDeValor.MDFe", {2, 2, 0}},
        {"Dominio.ObjetosDeValor.WebService", {5, 0, 0}},
        {"Dominio.ObjetosDeValor.WebService.CTe", {17, 11, 0}},
        {"Dominio.ObjetosDeValor.WebService.Carga", {40, 12, 0}},
        {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", {3, 2, 0}},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", {3, 2, 0}},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", {5, 3, 0}},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", {3, 2, 0}},
        {"Dominio.ObjetosDeValor.WebService.GestaoPatio", {1, 1, 0}},
        {"Dominio.ObjetosDeValor.WebService.MDFe", {4, 1, 0}},
        {"Dominio.ObjetosDeValor.WebService.NFe", {1, 1, 0}},
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", {2, 1, 0}},
        {"Dominio.ObjetosDeValor.WebService.Pedido", {4, 3, 0}},
        {"Dominio.ObjetosDeValor.WebService.Rest", {3, 2, 0}},
        {"Dominio.ObjetosDeValor.WebService.Rest.Brimwell", {2, 2, 0}},
        {"VEV.WebService", {68, 0, 0}},
    };
    // A new key starts as three zeros, because QMap inserts a value-initialized array. Comparing
    // whole maps also catches an area that is missing from either side.
    QMap<QString, std::array<int, 3>> actual;
    for (const auto& c : model().contracts)
        ++actual[areaOf(c.area)][0];
    for (const auto& a : model().arrays)
        if (!areaOf(a.area).isEmpty())
            ++actual[areaOf(a.area)][1];
    for (const auto& e : model().enums)
        ++actual[areaOf(e.area)][2];
    EXPECT_EQ(actual, expected);
}

TEST(TransportManagementModel, ArraysOutsideTheAreas) {
    QStringList outside;
    for (const auto& a : model().arrays)
        if (areaOf(a.area).isEmpty())
            outside << QString::fromUtf8(a.xmlName);
    EXPECT_EQ(outside, (QStringList{"ArrayOfint", "ArrayOfstring", "ArrayOfanyType", "StreamBody"}));
}

TEST(TransportManagementModel, ElementTotalsByGroupOfAreas) {
    // Paths are compared whole, so WebService.Rest does not take in WebService.Rest.Brimwell and
    // both must be listed. The last case writes its sum out: 49 contracts of 5 elements and 19 of
    // 2 make 68 contracts and 283 elements.
    const struct {
        QStringList areas;
        int types;
        int elements;
    } cases[] = {
        {{"Dominio.ObjetosDeValor", "Dominio.ObjetosDeValor.WebService"}, 10, 110},
        {{"Dominio.ObjetosDeValor.WebService.CTe"}, 17, 255},
        {{"Dominio.ObjetosDeValor.MDFe", "Dominio.ObjetosDeValor.WebService.MDFe",
          "Dominio.ObjetosDeValor.WebService.NFe", "Dominio.ObjetosDeValor.WebService.Ocorrencia"},
         9,
         60},
        {{"Dominio.ObjetosDeValor.WebService.Rest", "Dominio.ObjetosDeValor.WebService.Rest.Brimwell"},
         5,
         39},
        {{"Dominio.ObjetosDeValor.Embarcador.Frota"}, 8, 96},
        {{"Dominio.ObjetosDeValor.Embarcador.Financeiro", "Dominio.ObjetosDeValor.Embarcador.Pessoas",
          "Dominio.ObjetosDeValor.Embarcador.Usuarios"},
         10,
         92},
        {{"Dominio.ObjetosDeValor.Embarcador.Filial", "Dominio.ObjetosDeValor.Embarcador.Pedido",
          "Dominio.ObjetosDeValor.Embarcador.Produtos", "Dominio.ObjetosDeValor.WebService.Pedido"},
         18,
         147},
        {{"Dominio.ObjetosDeValor.Embarcador.Localidade", "Dominio.ObjetosDeValor.Embarcador.Logistica"},
         6,
         39},
        {{"VEV.WebService"}, 68, 49 * 5 + 19 * 2},
    };
    for (const auto& c : cases) {
        int types = 0, elements = 0;
        for (const auto& contract : model().contracts) {
            if (c.areas.contains(areaOf(contract.area))) {
                ++types;
                elements += contract.elementCount;
            }
        }
        EXPECT_EQ(types, c.types) << c.areas.join(',').toStdString();
        EXPECT_EQ(elements, c.elements) << c.areas.join(',').toStdString();
    }
}

TEST(TransportManagementModel, ElementCountsOfContracts) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"Cliente", 46},
        {"ObjetosDeValor.Empresa", 37},
        {"ObjetosDeValor.Filial", 4},
        {"Localidade", 9},
        {"ObjetosDeValor.Motorista", 5},
        {"Booking", 8},
        {"Endereco", 18},
        {"WebService.Carga.Carga", 13},
        {"WebService.Carga.NotaFiscal", 15},
        {"AjusteDatasPedido", 3},
        {"WebService.Carga.CargaCancelamento", 6},
        {"PaginacaoOfint", 2},
    };
    for (const auto& [label, count] : cases)
        EXPECT_EQ(typeClass(QString::fromLatin1(label))->props.size(), count) << label;
}

// Counts each element that has no specified flag, which is how a required element shows here, and
// collects the labels of the contracts that hold one. The set keeps a label once however many
// required elements it has, so 56 elements come down to 10 contracts.
TEST(TransportManagementModel, RequiredElementsOnlyInTheBookingContracts) {
    int required = 0;
    QSet<QString> holders;
    for (std::size_t i = 0; i < model().contracts.size(); ++i) {
        for (const auto& p : types().typeClass(static_cast<int>(i))->props) {
            if (!p.hasSpecifiedFlag()) {
                ++required;
                holders << QString::fromUtf8(model().contracts[i].label);
                EXPECT_EQ(areaOf(model().contracts[i].area),
                          QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"));
            }
        }
    }
    EXPECT_EQ(required, 56);
    EXPECT_EQ(holders.size(), 10);
    for (const auto& h : holders)
        EXPECT_TRUE(h.startsWith(QLatin1String("Booking"))) << h.toStdString();
}

// Needs a contract's elements to stand side by side in the shared element list, from firstElement
// on for elementCount entries.
TEST(TransportManagementModel, ElementsInCharacterCodeOrderExceptBookings) {
    for (const auto& c : model().contracts) {
        const QString label = QString::fromUtf8(c.label);
        if (label.startsWith(QLatin1String("Booking")))
            continue;
        for (std::size_t k = 1; k < c.elementCount; ++k) {
            const QByteArray before = model().elements[c.firstElement + k - 1].name;
            const QByteArray after = model().elements[c.firstElement + k].name;
            // QByteArray compares byte by byte, so capitals sort before small letters, and the
            // strict comparison also rules out a repeated name.
            EXPECT_LT(before, after) << label.toStdString();
        }
    }
    // Booking keeps an order of its own: its first name begins with P and its last with C, so
    // sorting it would change the order of the elements.
    const auto& booking = typeClass(QStringLiteral("Booking"))->props;
    EXPECT_EQ(booking.front().name, QStringLiteral("ProtocolReferenceIntegration"));
    EXPECT_EQ(booking.back().name, QStringLiteral("Container"));
}

TEST(TransportManagementModel, FlagsFollowThePresenceWords) {
    // The flags add up from 1 for an optional element and 4 for a nillable one: Cliente.Nome is
    // both and gets 5, Booking.Reference is nillable but required and gets 4,
    // Booking.ModeOfTransport is neither and gets 0. Objeto shows that the element type matters,
    // with 1 for boolean and 5 for string.
    const struct {
        const char* contract;
        const char* element;
        int flags;
    } cases[] = {
        {"Cliente", "Codigo", 1},   // double, optional
        {"Cliente", "Nome", 5},     // string, optional: always nillable
        {"Cliente", "Subareas", 5}, // array, optional
        {"Localidade", "Pais", 5},  // contract, optional
        {"ObjetosDeValor.Empresa", "OptanteSimplesNacional", 5},
        {"Booking", "ModeOfTransport", 0}, // required
        {"Booking", "Reference", 4},       // required, nillable
        {"RetornoOfboolean", "Objeto", 1},
        {"RetornoOfstring", "Objeto", 5},
        {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "Objeto", 1},
        {"PaginacaoOfint", "Itens", 5},
        {"PaginacaoOfint", "NumeroTotalDeRegistro", 1},
    };
    for (const auto& c : cases) {
        const auto& props = typeClass(QString::fromLatin1(c.contract))->props;
        auto it = std::find_if(props.begin(), props.end(),
                               [&](const auto& p) { return p.name == QLatin1String(c.element); });
        // An element name that is not found must end the test here, since the end iterator has no
        // property to read.
        ASSERT_NE(it, props.end()) << c.contract << '.' << c.element;
        EXPECT_EQ(it->flags, c.flags) << c.contract << '.' << c.element;
    }
}

// Odd spellings such as DencidadeProduto and TipoTipoSubareaCliente belong to the names in the
// model and must not be tidied up; accented letters must survive as well.
TEST(TransportManagementModel, NamesAreKeptLetterForLetter) {
    // The lambda returns the value list by value; the temporary lives until the check that reads
    // front() or back() from it is over.
    const auto values = [](const char* name) {
        return types().enumeration(enumeration(QString::fromLatin1(name)))->values;
    };
    EXPECT_TRUE(values("TipoContaBanco").contains(QStringLiteral("Poupança")));
    EXPECT_TRUE(values("TipoEmbarcacao").contains(QStringLiteral("LançamentoDeLinhas")));
    EXPECT_EQ(values("TipoIntegracao").size(), 117);
    EXPECT_EQ(values("TipoIntegracao").front(), QStringLiteral("NaoInformada"));
    EXPECT_EQ(values("TipoIntegracao").back(), QStringLiteral("Deca"));
    EXPECT_EQ(values("ParametroRateioFormula").front(), QStringLiteral("todos"));
    EXPECT_NO_THROW(enumeration(QStringLiteral("StatusNfe")));
    EXPECT_NO_THROW(enumeration(QStringLiteral("TipoTipoSubareaCliente")));
    const auto& container = typeClass(QStringLiteral("Container"))->props;
    EXPECT_TRUE(std::any_of(container.begin(), container.end(),
                            [](const auto& p) { return p.name == QLatin1String("DencidadeProduto"); }));
}

TEST(TransportManagementModel, EnumerationsByArea) {
    QMap<QString, int> values;
    for (const auto& e : model().enums)
        values[areaOf(e.area)] += e.valueCount;
    int total = 0;
    for (int v : values)
        total += v;
    // The value counts of the enumerations must add up to the size of the shared value list, 739.
    // The area checked on its own holds a single enumeration, so 17 is the number of that one's
    // values.
    EXPECT_EQ(total, 739);
    EXPECT_EQ(values.value(QStringLiteral("Dominio.ObjetosDeValor.Enumerador")), 17);
}

TEST(TransportManagementModel, BindingMarksOfEnumerations) {
    // Each comparison adds 0 or 1. Of 105 enumerations 14 lack the Cargas bit, which leaves the 91
    // that ICargas reaches; 25 of these have that bit alone, 27 have all four bits (15), and the
    // other 39 are shared with some but not all of the fiscal bindings.
    int fiscalOnly = 0, loadsOnly = 0, allFour = 0;
    for (const auto& e : model().enums) {
        fiscalOnly += (e.bindings & Cargas) == 0;
        loadsOnly += e.bindings == Cargas;
        allFour += e.bindings == 15;
    }
    EXPECT_EQ(fiscalOnly, 14);
    EXPECT_EQ(loadsOnly, 25);
    EXPECT_EQ(allFour, 27);
}

TEST(CargasPortType, OperationsAndParameters) {
    const auto& port = plant::services::cargasPortType();
    ASSERT_EQ(port.operations.size(), 101u);
    EXPECT_STREQ(port.operations.front().name, "GerarEncaixeRetira");
    EXPECT_STREQ(port.operations.back().name, "AtualizarPrevisaoEntrega");
    int ints = 0, strings = 0, unregistered = 0, noParams = 0;
    QStringList arrays;
    for (const auto& p : port.params) {
        ints += p.kind == ValueKind::Int;
        strings += p.kind == ValueKind::String;
        unregistered += p.flags < 0;
        if (p.kind == ValueKind::Array)
            arrays << QString::fromLatin1(p.name);
        if (p.kind == ValueKind::Int) {
            EXPECT_LT(p.flags, 0) << p.name;
        }
        if (p.kind == ValueKind::String) {
            EXPECT_EQ(p.flags, 4) << p.name;
        }
    }
    for (const auto& op : port.operations)
        noParams += op.paramCount == 0;
    EXPECT_EQ(ints, 67);
    EXPECT_EQ(strings, 33);
    // A negative flags value counts as unregistered. The int parameters account for 67 of the 71,
    // and as each string must have flags 4, the other 4 are of further kinds.
    EXPECT_EQ(unregistered, 67 + 1 + 3);
    EXPECT_EQ(noParams, 4);
    EXPECT_EQ(arrays, (QStringList{"postagensCorreios", "ProtocoloCargas", "etapas", "ListaProtocoloCarga",
                                   "protocolos", "protocolosIntegracaoPedido", "pedidos"}));
}

TEST(CargasPortType, ReachesExactlyTheTypesMarkedForIt) {
    // The registrar derives the types from the port type, while the marks are stored in the model,
    // so a changed operation or mark shows up as a difference. The index lists are compared as
    // they stand, which requires the registrar to return ascending indices without repeats.
    const BindingRegistrar registrar(model(), plant::services::cargasPortType());
    const auto reached = registrar.reachedTypes();
    EXPECT_EQ(reached.contracts.size(), 234u);
    EXPECT_EQ(reached.arrays.size(), 89u);
    EXPECT_EQ(reached.enums.size(), 91u);
    const auto marked = [](auto list) {
        std::vector<int> indices;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].bindings & Cargas)
                indices.push_back(static_cast<int>(i));
        return indices;
    };
    EXPECT_EQ(reached.contracts, marked(model().contracts));
    EXPECT_EQ(reached.arrays, marked(model().arrays));
    EXPECT_EQ(reached.enums, marked(model().enums));
}

TEST(ModelTypes, ClassNamesOfSharedXmlNames) {
    // Classes with the same XML name are told apart by number. In these cases element classes take
    // the first names, Protocolos and Protocolos2, and type classes follow with Protocolos3 and
    // Protocolos4. An enumeration of the same name comes in between: the element class is
    // UnidadeMedida, the enumeration UnidadeMedida2 and the type class UnidadeMedida3.
    const struct {
        const char* label;
        const char* typeName;
        const char* elementName;
    } cases[] = {
        {"BookingPortage", "BookingPortage2", "BookingPortage"},
        {"Embarcador.Documentos.Protocolos", "Protocolos3", "Protocolos"},
        {"WebService.Carga.Protocolos", "Protocolos4", "Protocolos2"},
        {"Embarcador.CTe.UnidadeMedida", "UnidadeMedida3", "UnidadeMedida"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeClass(QString::fromLatin1(c.label))->name, QString::fromLatin1(c.typeName)) << c.label;
        EXPECT_EQ(elementClass(QString::fromLatin1(c.label))->name, QString::fromLatin1(c.elementName))
            << c.label;
        // The element class derives from the type class and adds no properties of its own.
        EXPECT_EQ(elementClass(QString::fromLatin1(c.label))->parent,
                  typeClass(QString::fromLatin1(c.label)));
        EXPECT_TRUE(elementClass(QString::fromLatin1(c.label))->props.empty());
    }
    EXPECT_EQ(types().enumeration(enumeration(QStringLiteral("UnidadeMedida")))->name,
              QStringLiteral("UnidadeMedida2"));
}

} // namespace
