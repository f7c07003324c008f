/*
 * Checks what registering three document-style SOAP port types leaves in the shared invocation and
 * type registries. Each test runs after a call to the registration function, finds a port type's
 * description by name and uses it as the key into the invocation registry. Expected namespaces and
 * actions are mostly built from the SOAP settings in force. Registries and settings outlive a
 * single test, so the one test that changes a setting restores the default and registers again
 * before it ends.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"
#include "services/registered_only/RegisteredOnlyServices.h"

#include <gtest/gtest.h>

using namespace platform;
using plant::services::documentStyleInterface;

namespace {

const QString kTraceability = QStringLiteral("TraceabilityNamespace");

class DocumentStyleRegistration : public ::testing::Test {
protected:
    // Runs before each test, so registration is repeated within one process; the counts below
    // depend on a repeat adding nothing.
    void SetUp() override { plant::services::registerDocumentStyleServices(); }

    static const InterfaceInfo* info(const char* name) { return documentStyleInterface(QLatin1String(name)); }
    // Dereferences the lookup result unchecked, so the port type has to be registered when this is
    // called. The entry is returned by value and stays usable after a later unregister.
    static PortTypeEntry entry(const char* name) { return *InvRegistry().GetInterfaceEntry(info(name)); }
    // Read at each call, so expected values follow the base URIs in force at that moment.
    static QString service() { return SoapSettings::baseUris().serviceNamespace; }
};

TEST_F(DocumentStyleRegistration, PortTypesWithoutOperationInformation) {
    struct Row {
        const char* name;
        QString nameSpace;
        const char* encoding;
        QString action;
    };
    // The action is a template: %operationName% stands for the operation, so getRotas gives the
    // service namespace followed by getRotas. LeitorCarnesWS has an empty template.
    const Row rows[] = {
        {"LeitorCarnesWS", SoapSettings::value(kTraceability), "UTF-8", QString()},
        {"InvoiceCareServicesSoap", service(), "utf-8", service() + QStringLiteral("%operationName%")},
        {"VisiLog_Rotas_PRO_WSSoap", service(), "utf-8", service() + QStringLiteral("%operationName%")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto e = entry(row.name);
        EXPECT_EQ(e.name, QLatin1String(row.name));
        EXPECT_TRUE(e.hasNamespace);
        EXPECT_EQ(e.nameSpace, row.nameSpace);
        EXPECT_EQ(e.wsdlEncoding, QLatin1String(row.encoding));
        EXPECT_TRUE(e.documentation.isEmpty());
        EXPECT_TRUE(e.externalName.isEmpty());
        // Holds for LeitorCarnesWS too: an empty default action still counts as one that was set,
        // so presence and content are checked separately.
        EXPECT_TRUE(e.hasDefaultSOAPAction);
        EXPECT_EQ(e.defaultSOAPAction, row.action);
        EXPECT_EQ(e.invokeOptions, std::set<TIntfInvokeOption>{TIntfInvokeOption::ioDocument});
        EXPECT_TRUE(e.operations.empty());
    }
}

TEST_F(DocumentStyleRegistration, SoapActions) {
    struct Row {
        const char* portType;
        const char* operation;
        QString action;
    };
    // With an empty default, the action for xml stays empty instead of becoming the bare operation
    // name.
    const Row rows[] = {
        {"LeitorCarnesWS", "xml", QString()},
        {"InvoiceCareServicesSoap", "ObterDadosNFe", service() + QStringLiteral("ObterDadosNFe")},
        {"InvoiceCareServicesSoap", "ObterListagemNFe", service() + QStringLiteral("ObterListagemNFe")},
        {"VisiLog_Rotas_PRO_WSSoap", "getRotas", service() + QStringLiteral("getRotas")},
        {"VisiLog_Rotas_PRO_WSSoap", "deletePedidosLote", service() + QStringLiteral("deletePedidosLote")},
        {"VisiLog_Rotas_PRO_WSSoap", "getRotasPer", service() + QStringLiteral("getRotasPer")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(info(row.portType), QLatin1String(row.operation)),
                  row.action)
            << row.operation;
}

TEST_F(DocumentStyleRegistration, UnregisteredOperationAnswersDefaults) {
    // The operation is in the type description but has no record in the registry entry, so the
    // answer is made from the name asked for: external name ObterDadosNFe, no return name, flags
    // 0.
    const auto op =
        InvRegistry().GetMethodInfo(info("InvoiceCareServicesSoap"), QStringLiteral("ObterDadosNFe"));
    EXPECT_EQ(op.externalName, QStringLiteral("ObterDadosNFe"));
    EXPECT_TRUE(op.returnName.isEmpty());
    EXPECT_EQ(op.flags, 0);
    const auto param = InvRegistry().GetParamInfo(
        info("InvoiceCareServicesSoap"), QStringLiteral("ObterDadosNFe"), QStringLiteral("Password"));
    EXPECT_EQ(param.externalName, QStringLiteral("Password"));
    EXPECT_TRUE(param.namespaceText.isEmpty());
    EXPECT_EQ(param.flags, 0);
}

// The methods of the type descriptions: name, parameters with their kinds, result kind.
TEST_F(DocumentStyleRegistration, MethodDescriptions) {
    struct Row {
        const char* portType;
        const char* method;
        QStringList params;
        int intParam; // index of the one int parameter, -1 for none
        const char* resultType;
    };
    const Row rows[] = {
        {"LeitorCarnesWS", "xml", {"xml", "codigoEmpresa", "senha"}, -1, "string"},
        {"InvoiceCareServicesSoap",
         "ObterDadosNFe",
         {"userName", "Password", "chaveNFe"},
         -1,
         "ObterDadosNFeResult"},
        {"InvoiceCareServicesSoap",
         "ObterListagemNFe",
         {"userName", "Password", "tipoNfe", "PeriodoMesAno"},
         2,
         "ObterListagemNFeResult"},
        {"VisiLog_Rotas_PRO_WSSoap",
         "getRotas",
         {"SeacAut", "Lote", "status", "codRota", "date"},
         -1,
         "string"},
        {"VisiLog_Rotas_PRO_WSSoap", "deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}, -1, "string"},
        {"VisiLog_Rotas_PRO_WSSoap",
         "getRotasPer",
         {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"},
         -1,
         "string"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        const auto& methods = info(row.portType)->methods;
        const auto found = std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& m) {
            return m.name == QLatin1String(row.method);
        });
        // Fatal, so found is not dereferenced at the end position; the size check below guards the
        // indexing by k in the same way.
        ASSERT_NE(found, methods.end());
        ASSERT_EQ(found->params.size(), static_cast<std::size_t>(row.params.size()));
        for (qsizetype k = 0; k < row.params.size(); ++k) {
            const auto& p = found->params[static_cast<std::size_t>(k)];
            EXPECT_EQ(p.name, row.params[k]);
            // k starts at 0, so -1 matches no parameter and all are expected to be strings. For
            // ObterListagemNFe, 2 picks tipoNfe as the integer.
            EXPECT_EQ(p.type.kind, k == row.intParam ? ValueKind::Int : ValueKind::String);
            EXPECT_EQ(p.direction, ParamDirection::In);
        }
        EXPECT_TRUE(found->returnsValue);
        // The kind is String for the invoice operations as well; what tells their results apart is
        // the name of the descriptor behind ref, such as ObterDadosNFeResult.
        EXPECT_EQ(found->result.kind, ValueKind::String);
        ASSERT_NE(found->result.ref, nullptr);
        EXPECT_EQ(found->result.ref->name, QLatin1String(row.resultType));
    }
    // Pins the totals, because the row loop would not notice an extra method.
    EXPECT_EQ(info("LeitorCarnesWS")->methods.size(), 1u);
    EXPECT_EQ(info("InvoiceCareServicesSoap")->methods.size(), 2u);
    EXPECT_EQ(info("VisiLog_Rotas_PRO_WSSoap")->methods.size(), 3u);
}

// The invoice lookup's results are text types of the service namespace; nothing else is registered.
TEST_F(DocumentStyleRegistration, ResultTypesOfTheInvoiceLookup) {
    const auto& methods = info("InvoiceCareServicesSoap")->methods;
    for (const auto& method : methods) {
        QString uri, name;
        ASSERT_TRUE(RemClassRegistry().ClassToURI(method.result.ref, uri, name));
        EXPECT_EQ(uri, service());
        EXPECT_EQ(name, method.name + QStringLiteral("Result"));
    }
    // Counts registry entries that are the result type of some method in the three port types. The
    // two invoice results give 2; a registered plain string type would add one for each method
    // that refers to it.
    int ofUnit = 0;
    for (const auto& e : RemClassRegistry().entries())
        for (const char* portType : {"LeitorCarnesWS", "InvoiceCareServicesSoap", "VisiLog_Rotas_PRO_WSSoap"})
            for (const auto& method : info(portType)->methods)
                if (e.info == method.result.ref)
                    ++ofUnit;
    EXPECT_EQ(ofUnit, 2);
}

TEST_F(DocumentStyleRegistration, RepeatedRegistrationLeavesOneEntry) {
    // With the call in SetUp this makes three registrations, with a finalize before the last, and
    // together they may leave one entry.
    plant::services::registerDocumentStyleServices();
    plant::services::finalizeDocumentStyleServices();
    plant::services::registerDocumentStyleServices();
    int entries = 0;
    for (const auto& e : InvRegistry().entries())
        if (e.info == info("InvoiceCareServicesSoap"))
            ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(DocumentStyleRegistration, TraceabilityNamespaceIsASetting) {
    EXPECT_EQ(SoapSettings::defaultValue(kTraceability), QStringLiteral("http://tempuri.org/"));
    EXPECT_TRUE(SoapSettings::value(QStringLiteral("NoSuchSetting")).isEmpty());

    const QString vendor = QStringLiteral("http://traceability.example/ws/");
    SoapSettings::override(SoapSetting::TraceabilityNamespace, vendor);
    // The override has to be in place before this registration, which builds the entry's namespace
    // from the setting; unregistering first lets the entry be built anew.
    plant::services::unregisterDocumentStyleServices();
    plant::services::registerDocumentStyleServices();
    EXPECT_EQ(entry("LeitorCarnesWS").nameSpace, vendor);
    // A new namespace must not give the port type an action: its default stays empty.
    EXPECT_TRUE(InvRegistry().GetActionURIOfInfo(info("LeitorCarnesWS"), QStringLiteral("xml")).isEmpty());

    // After the reload the environment variable wins over the override set above.
    qputenv("PLANT_SOAP_TRACEABILITY_NS", "http://from.environment/");
    SoapSettings::reload();
    EXPECT_EQ(SoapSettings::value(kTraceability), QStringLiteral("http://from.environment/"));
    // Removing the variable and reloading brings back the default, not the earlier override.
    // Registering again then puts the default namespace into the registry for later tests. The
    // checks above are non-fatal, so a failed one does not skip this step.
    qunsetenv("PLANT_SOAP_TRACEABILITY_NS");
    SoapSettings::reload();
    plant::services::unregisterDocumentStyleServices();
    plant::services::registerDocumentStyleServices();
    EXPECT_EQ(entry("LeitorCarnesWS").nameSpace, SoapSettings::defaultValue(kTraceability));
}

} // namespace
