// The document-style outside services as tables: the traceability upload, the invoice-data lookup
// and the route planning. Only the port types and the invoice lookup's result types are
// registered.
#include "services/registered_only/RegisteredOnlyServices.h"

namespace plant::services {

namespace {

using platform::ModelOperation;
using platform::ModelParam;
using platform::ModelPortType;
using platform::SoapSetting;
using platform::ValueKind;

// The enumerators are positions in kAreas, so both lists must keep the same order:
// ServiceNamespace is 0 and TraceabilityNamespace is 1.
enum Area : std::uint16_t { ServiceNamespace, TraceabilityNamespace };

constexpr platform::ModelArea kAreas[] = {
    {"", SoapSetting::ServiceNamespace},
    {"", SoapSetting::TraceabilityNamespace},
};

// Positions in kTexts, used as the result index of the invoice lookup's operations. Inserting a
// text in front of another shifts these values too.
enum Text : std::int16_t { ObterDadosNFeResult, ObterListagemNFeResult };

constexpr platform::ModelText kTexts[] = {
    {ServiceNamespace, "ObterDadosNFeResult"},
    {ServiceNamespace, "ObterListagemNFeResult"},
};

// The text results are the seventh member, so the five empty braces before them must stay to keep
// the positions right. The static gives each call the same model object.
const platform::DataModel& documentStyleModel() {
    static const platform::DataModel model{kAreas, {}, {}, {}, {}, {}, kTexts};
    return model;
}

// The -1 says that the parameter has no entry in a model table, as is usual here for plain values.
constexpr ModelParam string(const char* name) {
    return {name, ValueKind::String, -1, platform::flags::NotRegistered};
}

// Parameters are not registered; they make the port types' method descriptions.
constexpr ModelParam kParams[] = {
    // LeitorCarnesWS
    string("xml"),
    string("codigoEmpresa"),
    string("senha"),
    // InvoiceCareServicesSoap
    string("userName"),
    string("Password"),
    string("chaveNFe"),
    string("userName"),
    string("Password"),
    {"tipoNfe", ValueKind::Int, -1, platform::flags::NotRegistered},
    string("PeriodoMesAno"),
    // VisiLog_Rotas_PRO_WSSoap
    string("SeacAut"),
    string("Lote"),
    string("status"),
    string("codRota"),
    string("date"),
    string("SeacAut"),
    string("Lote"),
    string("Justificativa"),
    string("SeacAut"),
    string("Lote"),
    string("status"),
    string("codRota"),
    string("dateI"),
    string("dateF"),
};

// The two numbers are the first parameter in kParams and the parameter count. Here 0 and 3 cover
// xml, codigoEmpresa and senha.
constexpr ModelOperation kLeitorCarnesOperations[] = {
    {"xml", 0, 3, ValueKind::String, -1},
};

// The last field picks a registered text type where the other operations here have -1.
// ObterListagemNFe starts at 6 because ObterDadosNFe takes entries 3 to 5.
constexpr ModelOperation kInvoiceCareOperations[] = {
    {"ObterDadosNFe", 3, 3, ValueKind::String, ObterDadosNFeResult},
    {"ObterListagemNFe", 6, 4, ValueKind::String, ObterListagemNFeResult},
};

// The ranges follow on without gaps: 10 to 14, 15 to 17 and 18 to 23, the last entry of kParams. A
// parameter added earlier in that table moves each later start.
constexpr ModelOperation kVisiLogOperations[] = {
    {"getRotas", 10, 5, ValueKind::String, -1},
    {"deletePedidosLote", 15, 3, ValueKind::String, -1},
    {"getRotasPer", 18, 6, ValueKind::String, -1},
};

// name, unit, encoding, action pattern, document, operations, parameters, namespace area, action
// is whole.
const ModelPortType kLeitorCarnes =
    platform::portTypeOnly("LeitorCarnesWS", "LeitorCarnesWS", "UTF-8", "", true, kLeitorCarnesOperations,
                           kParams, TraceabilityNamespace, true);
const ModelPortType kInvoiceCare =
    platform::portTypeOnly("InvoiceCareServicesSoap", "InvoiceCareServices", "utf-8", "%operationName%", true,
                           kInvoiceCareOperations, kParams, ServiceNamespace);
const ModelPortType kVisiLog =
    platform::portTypeOnly("VisiLog_Rotas_PRO_WSSoap", "VisiLog_Rotas_PRO_WS", "utf-8", "%operationName%",
                           true, kVisiLogOperations, kParams, ServiceNamespace);

// The order here is the order of registration.
constexpr const ModelPortType* kPortTypes[] = {&kLeitorCarnes, &kInvoiceCare, &kVisiLog};

} // namespace

platform::ModelBinding documentStyleBinding() {
    return {documentStyleModel(), kPortTypes};
}

} // namespace plant::services
