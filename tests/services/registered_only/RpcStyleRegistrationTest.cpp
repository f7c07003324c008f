/*
 * Checks what three rpc-style SOAP port types leave in the registries, along with the record types
 * that two of them return. Tests start from a port type's name, take its description and compare
 * both the description and the registry entry with expected tables. Records are followed from XML
 * namespace and name to class and back, and are also created from their class description to see
 * how their fields behave. The registries are shared and registration is repeated before each
 * test, so the counts hold only if repeats add nothing.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "services/registered_only/RegisteredOnlyServices.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using plant::services::rpcStyleInterface;

namespace {

class RpcStyleRegistration : public ::testing::Test {
protected:
    void SetUp() override { plant::services::registerRpcStyleServices(); }

    static const InterfaceInfo* info(const char* name) { return rpcStyleInterface(QLatin1String(name)); }
    // Needs a registered port type, as the lookup result is dereferenced without a check.
    static PortTypeEntry entry(const char* name) { return *InvRegistry().GetInterfaceEntry(info(name)); }

    // Searches by operation name and returns a reference into the interface description, so it
    // remains valid after the loop. An unknown name throws, which the test framework reports as a
    // failure of the running test.
    static const MethodInfo& method(const char* portType, const char* name) {
        for (const auto& m : info(portType)->methods)
            if (m.name == QLatin1String(name))
                return m;
        throw std::out_of_range(name);
    }

    // Collects the names in declaration order, so one expectation can compare a whole signature,
    // order included.
    static QStringList paramNames(const MethodInfo& m) {
        QStringList names;
        for (const auto& p : m.params)
            names << p.name;
        return names;
    }

    // The class the registry answers for an XML type, and what it answers back for that class.
    static const ClassInfo* record(const char* uri, const char* name) {
        // Answers null for an unknown pair of namespace and name, which the negative checks in
        // RecordTypesInTheirOwnNamespaces rely on.
        return RemClassRegistry().URIToClass(QLatin1String(uri), QLatin1String(name));
    }
};

TEST_F(RpcStyleRegistration, PortTypesInRpcStyleWithoutOperationInformation) {
    struct Row {
        const char* name;
        const char* nameSpace;
        const char* encoding;
        std::size_t methods;
    };
    // The count of 9 is made of the seven AS_ operations plus two of the port type's own.
    const Row rows[] = {
        {"IQJWCep", "urn:U_QJW-IQJWCep", "utf-8", 9},
        {"IQJW", "urn:U_QJW-IQJW", "utf-8", 9},
        {"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto e = entry(row.name);
        EXPECT_EQ(e.nameSpace, QLatin1String(row.nameSpace));
        EXPECT_EQ(e.wsdlEncoding, QLatin1String(row.encoding));
        // The template is the namespace, a hash sign and the placeholder, so ConsultaCep gives
        // urn:U_QJW-IQJWCep#ConsultaCep.
        EXPECT_EQ(e.defaultSOAPAction, QLatin1String(row.nameSpace) + QStringLiteral("#%operationName%"));
        // Rpc style shows as an empty option set; a document-style port type would carry
        // ioDocument here.
        EXPECT_TRUE(e.invokeOptions.empty());
        EXPECT_TRUE(e.operations.empty());
        EXPECT_TRUE(e.documentation.isEmpty());
        EXPECT_TRUE(e.externalName.isEmpty());
        EXPECT_EQ(info(row.name)->methods.size(), row.methods);
    }
}

TEST_F(RpcStyleRegistration, SoapActions) {
    struct Row {
        const char* portType;
        const char* operation;
        const char* action;
    };
    const Row rows[] = {
        {"IQJWCep", "ConsultaCep", "urn:U_QJW-IQJWCep#ConsultaCep"},
        {"IQJWCep", "AS_GetRecords", "urn:U_QJW-IQJWCep#AS_GetRecords"},
        {"IQJW", "XmlArmazenado", "urn:U_QJW-IQJW#XmlArmazenado"},
        {"ATMWebSvrPortType", "averbaCTe20", "urn:ATMWebSvr#averbaCTe20"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(info(row.portType), QLatin1String(row.operation)),
                  QLatin1String(row.action));
}

TEST_F(RpcStyleRegistration, ApplicationServerOperationsLeadBothLookups) {
    const QStringList appServer = {"AS_ApplyUpdates",     "AS_GetRecords", "AS_DataRequest",
                                   "AS_GetProviderNames", "AS_GetParams",  "AS_RowRequest",
                                   "AS_Execute"};
    const QStringList own[] = {{"ConsultaCep", "ConsultaEndereco"},
                               {"XmlArmazenado", "ConsultaNotasDestinadas"}};
    const char* portTypes[] = {"IQJWCep", "IQJW"};
    for (int i = 0; i < 2; ++i) {
        QStringList names;
        for (const auto& m : info(portTypes[i])->methods)
            names << m.name;
        // Compares the joined list as a whole: the seven shared operations first, then the port
        // type's own two. A missing, extra or reordered operation fails.
        EXPECT_EQ(names, appServer + own[i]);
    }
    const auto& getRecords = method("IQJW", "AS_GetRecords");
    EXPECT_EQ(paramNames(getRecords), QStringList({"ProviderName", "Count", "Options", "CommandText",
                                                   "Params", "OwnerData", "RecsOut"}));
    // One direction for each name above, in the same order: the first four go in, Params and
    // OwnerData go both ways, and RecsOut comes out.
    const ParamDirection directions[] = {ParamDirection::In, ParamDirection::In,    ParamDirection::In,
                                         ParamDirection::In, ParamDirection::InOut, ParamDirection::InOut,
                                         ParamDirection::Out};
    for (std::size_t k = 0; k < getRecords.params.size(); ++k)
        EXPECT_EQ(getRecords.params[k].direction, directions[k]) << k;
    // Index 4 is Params, so both the in-out parameter and the result are variants.
    EXPECT_EQ(getRecords.params[4].type.kind, ValueKind::Variant);
    EXPECT_EQ(getRecords.result.kind, ValueKind::Variant);

    const auto& execute = method("IQJWCep", "AS_Execute");
    // With no return value, what AS_Execute hands back travels in its in-out parameters, Params at
    // index 2 and OwnerData at index 3.
    EXPECT_FALSE(execute.returnsValue);
    EXPECT_EQ(paramNames(execute), QStringList({"ProviderName", "CommandText", "Params", "OwnerData"}));
    EXPECT_EQ(execute.params[2].direction, ParamDirection::InOut);
    EXPECT_EQ(execute.params[3].direction, ParamDirection::InOut);
    EXPECT_TRUE(method("IQJW", "AS_GetProviderNames").params.empty());
    // The fifth parameter is Out here, while the same position in AS_GetRecords is InOut, so
    // directions cannot be carried over from one operation to another.
    EXPECT_EQ(method("IQJW", "AS_ApplyUpdates").params[4].direction, ParamDirection::Out);
}

TEST_F(RpcStyleRegistration, OwnOperationsOfTheLookups) {
    const auto& endereco = method("IQJWCep", "ConsultaEndereco");
    EXPECT_EQ(paramNames(endereco),
              QStringList({"pHashAut", "endereco", "bairro", "nome_munic", "uf", "limit", "pInfo"}));
    // Index 5 is limit.
    EXPECT_EQ(endereco.params[5].type.kind, ValueKind::Int);
    EXPECT_EQ(endereco.result.kind, ValueKind::Array);
    // For an array result, ref describes the array type itself; the record is reached one step
    // further, through the array's item type.
    EXPECT_EQ(endereco.result.ref->name, QStringLiteral("CepStructArray"));
    EXPECT_EQ(paramNames(method("IQJWCep", "ConsultaCep")), QStringList({"pHashAut", "cep", "pInfo"}));
    // The result is a single Byte value, neither text nor an array.
    EXPECT_EQ(method("IQJW", "XmlArmazenado").result.kind, ValueKind::Byte);
    const auto& notas = method("IQJW", "ConsultaNotasDestinadas");
    EXPECT_EQ(paramNames(notas),
              QStringList({"grupo", "cnpj", "datainicial", "datafinal", "limit", "customwhere"}));
    EXPECT_EQ(notas.result.ref->name, QStringLiteral("NFeStructArray"));
}

TEST_F(RpcStyleRegistration, EndorsementOperations) {
    struct Row {
        const char* name;
        std::size_t params;
        // Name expected at index 3, or null for an operation with three parameters.
        const char* fourth;
    };
    const Row rows[] = {
        {"averbaCTe", 4, "xmlCTe"},       {"averbaCTe20", 4, "xmlCTe"}, {"averbaNFe", 4, "xmlNFe"},
        {"averbaNFe20", 4, "xmlNFe"},     {"averbaATM", 49, "Serie"},   {"listaErros", 3, nullptr},
        {"AddBackMail", 10, "aplicacao"},
    };
    // Rows are matched to methods by position, not by name, so the table has to keep the
    // declaration order of the port type.
    std::size_t i = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& m = info("ATMWebSvrPortType")->methods[i++];
        EXPECT_EQ(m.name, QLatin1String(row.name));
        // Fatal, so the read at index 3 below happens after the length is confirmed.
        ASSERT_EQ(m.params.size(), row.params);
        EXPECT_EQ(paramNames(m).mid(0, 3), QStringList({"usuario", "senha", "codatm"}));
        if (row.fourth) {
            EXPECT_EQ(m.params[3].name, QLatin1String(row.fourth));
        }
        for (const auto& p : m.params)
            EXPECT_EQ(p.type.kind, ValueKind::String);
        EXPECT_EQ(m.result.kind, ValueKind::String);
    }
    const QStringList atm = paramNames(method("ATMWebSvrPortType", "averbaATM"));
    // Spot checks in the list of 49: together with Serie at index 3 and the last name at index 48,
    // they reveal a parameter that was inserted, dropped or moved across these positions.
    EXPECT_EQ(atm[33], QStringLiteral("ValorContainner"));
    EXPECT_EQ(atm[19], QStringLiteral("TipoDocto"));
    EXPECT_EQ(atm.last(), QStringLiteral("TipoDeViagem"));
    EXPECT_EQ(paramNames(method("ATMWebSvrPortType", "AddBackMail")).last(), QStringLiteral("chaveresp"));
}

TEST_F(RpcStyleRegistration, RecordTypesInTheirOwnNamespaces) {
    struct Row {
        const char* uri;
        const char* record;
        const char* array;
        const char* portType;
        const char* method;
    };
    // Records do not share the namespace of their port type: NFeStruct is in urn:U_QJW, while IQJW
    // itself is in urn:U_QJW-IQJW.
    const Row rows[] = {
        {"urn:ActionWebService", "CepStruct", "CepStructArray", "IQJWCep", "ConsultaCep"},
        {"urn:U_QJW", "NFeStruct", "NFeStructArray", "IQJW", "ConsultaNotasDestinadas"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        const ClassInfo* cls = record(row.uri, row.record);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->name, QLatin1String(row.record));
        EXPECT_EQ(cls->parent, TRemotable::staticClassInfo());
        QString uri, name;
        ASSERT_TRUE(RemClassRegistry().ClassToURI(cls, uri, name));
        EXPECT_EQ(uri, QLatin1String(row.uri));
        EXPECT_EQ(name, QLatin1String(row.record));

        // The cast is unchecked and relies on the method returning an array. Its item type must be
        // the very class found by name, so the pointers are compared.
        const auto* array = static_cast<const ArrayInfo*>(method(row.portType, row.method).result.ref);
        EXPECT_EQ(array->itemType.ref, cls);
        // This second lookup overwrites uri and name, which from here on describe the array
        // instead of the record.
        ASSERT_TRUE(RemClassRegistry().ClassToURI(array, uri, name));
        EXPECT_EQ(uri, QLatin1String(row.uri));
        EXPECT_EQ(name, QLatin1String(row.array));

        // One class per record: nothing else is registered under the record's XML name.
        int entries = 0;
        for (const auto& e : RemClassRegistry().entries())
            if (e.uri == QLatin1String(row.uri))
                ++entries;
        // The count goes by namespace, so the record and its array make 2.
        EXPECT_EQ(entries, 2);
    }
    // The port types' own namespaces must not answer for the records, or a type could be written
    // under the wrong namespace.
    EXPECT_EQ(record("urn:U_QJW-IQJWCep", "CepStruct"), nullptr);
    EXPECT_EQ(record("urn:U_QJW-IQJW", "NFeStruct"), nullptr);
    // The endorsement operations take and return strings, so no type is expected in their
    // namespace.
    for (const auto& e : RemClassRegistry().entries())
        EXPECT_NE(e.uri, QStringLiteral("urn:ATMWebSvr"));
}

TEST_F(RpcStyleRegistration, InvoiceRecordCarriesAllElementsAlways) {
    const ClassInfo* cls = record("urn:U_QJW", "NFeStruct");
    ASSERT_NE(cls, nullptr);
    const char* names[] = {"chave",
                           "situacao",
                           "serie",
                           "dtautorizacao",
                           "dtemissao",
                           "dtcancelamento",
                           "docdestinatario",
                           "nomedestinatario",
                           "cnpj",
                           "nnf",
                           "codnf",
                           "xmldestinatario",
                           "eventos",
                           "email"};
    // Fatal because the loop below indexes names by k.
    ASSERT_EQ(cls->props.size(), std::size(names));
    for (std::size_t k = 0; k < cls->props.size(); ++k) {
        const auto& p = cls->props[k];
        EXPECT_EQ(p.name, QLatin1String(names[k]));
        // Three of the fourteen elements are integers; the dates and cnpj are expected as strings.
        const bool number = p.name == QLatin1String("nnf") || p.name == QLatin1String("codnf") ||
                            p.name == QLatin1String("eventos");
        EXPECT_EQ(p.type.kind, number ? ValueKind::Int : ValueKind::String) << names[k];
        EXPECT_EQ(p.flags, 0);
    }
    auto nfe = std::unique_ptr<TRemotable>(TRemotable::create(cls));
    nfe->setInteger(QStringLiteral("nnf"), 1234);
    nfe->setString(QStringLiteral("dtemissao"), QStringLiteral("2026-12-17"));
    // Each field counts as stored whether it was set or not, and none counts as specified, not
    // even nnf after it received 1234.
    for (const auto& p : cls->props) {
        EXPECT_TRUE(nfe->isStored(p.name)) << p.name.toStdString();
        EXPECT_FALSE(nfe->isSpecified(p.name));
    }
    EXPECT_EQ(nfe->integer(QStringLiteral("nnf")), 1234);
    // eventos was not assigned, so a number left alone reads as 0.
    EXPECT_EQ(nfe->integer(QStringLiteral("eventos")), 0);
    EXPECT_EQ(nfe->string(QStringLiteral("dtemissao")), QStringLiteral("2026-12-17"));
}

// Records of an answer are held in a list of owned objects and freed with it.
TEST_F(RpcStyleRegistration, PostalCodeRecordsAreDestroyedWithTheirHolder) {
    const ClassInfo* cls = record("urn:ActionWebService", "CepStruct");
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(cls->props.size(), 6u);
    std::vector<std::unique_ptr<TRemotable>> answer;
    for (const char* cep : {"89700-000", "89701-001"}) {
        // Both records come from the same class description; reading 89701-001 back from the
        // second shows that it keeps its own values.
        answer.emplace_back(TRemotable::create(cls));
        answer.back()->setString(QStringLiteral("cep"), QLatin1String(cep));
        // QStringLiteral holds UTF-16, so the accented letter is kept; QLatin1String would read
        // the bytes of a UTF-8 source as separate characters.
        answer.back()->setString(QStringLiteral("nome_munic"), QStringLiteral("Concórdia"));
    }
    EXPECT_EQ(answer[1]->string(QStringLiteral("cep")), QStringLiteral("89701-001"));
    // bairro was not set on this record, yet it still counts as stored.
    EXPECT_TRUE(answer[0]->isStored(QStringLiteral("bairro")));
    // Destroys both records here, inside the test, rather than at the end of scope.
    answer.clear();
}

TEST_F(RpcStyleRegistration, RepeatedRegistrationLeavesOneEntry) {
    plant::services::registerRpcStyleServices();
    // A finalize between two registrations must not lead to a second entry either.
    plant::services::finalizeRpcStyleServices();
    plant::services::registerRpcStyleServices();
    int ports = 0;
    for (const auto& e : InvRegistry().entries())
        if (e.info == info("IQJW"))
            ++ports;
    EXPECT_EQ(ports, 1);
    int records = 0;
    for (const auto& e : RemClassRegistry().entries())
        if (e.uri == QStringLiteral("urn:U_QJW"))
            ++records;
    // NFeStruct and NFeStructArray, each present once after three registrations.
    EXPECT_EQ(records, 2);
}

} // namespace
