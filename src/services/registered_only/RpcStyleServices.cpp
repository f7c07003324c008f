// The rpc-style outside services as tables: the postal-code and received-invoice lookups of the
// ERP maker's application server and the cargo-insurance endorsement. Only the port types and the
// record types of the lookups' answers are registered.
#include "services/registered_only/RegisteredOnlyServices.h"

#include <algorithm>
#include <array>

namespace plant::services {

namespace {

using platform::ModelOperation;
using platform::ModelParam;
using platform::ModelPortType;
using platform::ParamDirection;
using platform::TypeForms;
using platform::ValueKind;

// Each enumerator is a position in kAreas. The first three serve the port types and the last two
// the record types, whose namespaces differ from those of the port types that return them.
enum Area : std::uint16_t { CepPortNamespace, QjwPortNamespace, AtmPortNamespace, ActionWebService, Qjw };

constexpr platform::ModelArea kAreas[] = {
    {"urn:U_QJW-IQJWCep", std::nullopt},    {"urn:U_QJW-IQJW", std::nullopt}, {"urn:ATMWebSvr", std::nullopt},
    {"urn:ActionWebService", std::nullopt}, {"urn:U_QJW", std::nullopt},
};

// Record elements are plain values, always written: no flags.
constexpr platform::ModelElement kElements[] = {
    // CepStruct
    {"cod_munic", ValueKind::String, -1, platform::flags::None},
    {"cep", ValueKind::String, -1, platform::flags::None},
    {"endereco", ValueKind::String, -1, platform::flags::None},
    {"uf", ValueKind::String, -1, platform::flags::None},
    {"nome_munic", ValueKind::String, -1, platform::flags::None},
    {"bairro", ValueKind::String, -1, platform::flags::None},
    // NFeStruct
    {"chave", ValueKind::String, -1, platform::flags::None},
    {"situacao", ValueKind::String, -1, platform::flags::None},
    {"serie", ValueKind::String, -1, platform::flags::None},
    {"dtautorizacao", ValueKind::String, -1, platform::flags::None},
    {"dtemissao", ValueKind::String, -1, platform::flags::None},
    {"dtcancelamento", ValueKind::String, -1, platform::flags::None},
    {"docdestinatario", ValueKind::String, -1, platform::flags::None},
    {"nomedestinatario", ValueKind::String, -1, platform::flags::None},
    {"cnpj", ValueKind::String, -1, platform::flags::None},
    {"nnf", ValueKind::Int, -1, platform::flags::None},
    {"codnf", ValueKind::Int, -1, platform::flags::None},
    {"xmldestinatario", ValueKind::String, -1, platform::flags::None},
    {"eventos", ValueKind::Int, -1, platform::flags::None},
    {"email", ValueKind::String, -1, platform::flags::None},
};

// Positions in kContracts. The arrays below name their item type by these numbers, so the two
// lists have to be reordered together.
enum Contract : std::int16_t { CepStruct, NFeStruct };
// Positions in kArrays, used as the result index of the lookup operations. They count separately
// from the contracts: CepStruct and CepStructArray are both 0, and the ValueKind beside the number
// tells which table is meant.
enum Array : std::int16_t { CepStructArray, NFeStructArray };
// One bit for each port type that has record types, matching its place in kPortTypes: 1 is 1 << 0
// for kCep and 2 is 1 << 1 for kQjw. The endorsement port type returns plain strings and needs no
// bit.
enum PortBit : std::uint8_t { CepBit = 1, QjwBit = 2 };

// The two numbers after the names are the first element in kElements and the element count.
// CepStruct takes entries 0 to 5 and NFeStruct the fourteen entries 6 to 19, so an element added
// to CepStruct also moves the start of NFeStruct.
constexpr platform::ModelContract kContracts[] = {
    {ActionWebService, "CepStruct", "CepStruct", 0, 6, CepBit, TypeForms::One},
    {Qjw, "NFeStruct", "NFeStruct", 6, 14, QjwBit, TypeForms::One},
};

// Each array carries the same port bit as its item type, which ties both to the lookup that
// answers with them.
constexpr platform::ModelArray kArrays[] = {
    {ActionWebService, "CepStructArray", "CepStructArray", ValueKind::Contract, CepStruct, CepBit},
    {Qjw, "NFeStructArray", "NFeStructArray", ValueKind::Contract, NFeStruct, QjwBit},
};

// The static keeps one model for the whole process, so repeated calls to rpcStyleBinding describe
// the same object. The two empty braces hold the places of tables that these services do not use.
const platform::DataModel& rpcStyleModel() {
    static const platform::DataModel model{kAreas, kContracts, kElements, kArrays, {}, {}};
    return model;
}

// The defaults describe an input string, the commonest case in the tables. A parameter with
// another direction has to state its kind as well, since the direction comes last.
constexpr ModelParam param(const char* name, ValueKind kind = ValueKind::String,
                           ParamDirection direction = ParamDirection::In) {
    return {name, kind, -1, platform::flags::NotRegistered, direction};
}

constexpr auto kVariant = ValueKind::Variant;
constexpr auto kInt = ValueKind::Int;
constexpr auto kInOut = ParamDirection::InOut;
constexpr auto kOut = ParamDirection::Out;

// Parameters are not registered; they make the port types' method descriptions.
constexpr ModelParam kLookupParams[] = {
    // the application-server operations of both lookups
    param("ProviderName"),
    param("Delta", kVariant),
    param("MaxErrors", kInt),
    param("OwnerData", kVariant, kInOut),
    param("ErrorCount", kInt, kOut),
    param("ProviderName"),
    param("Count", kInt),
    param("Options", kInt),
    param("CommandText"),
    param("Params", kVariant, kInOut),
    param("OwnerData", kVariant, kInOut),
    param("RecsOut", kInt, kOut),
    param("ProviderName"),
    param("Data", kVariant),
    param("ProviderName"),
    param("OwnerData", kVariant, kInOut),
    param("ProviderName"),
    param("Row", kVariant),
    param("RequestType", kInt),
    param("OwnerData", kVariant, kInOut),
    param("ProviderName"),
    param("CommandText"),
    param("Params", kVariant, kInOut),
    param("OwnerData", kVariant, kInOut),
    // IQJWCep
    param("pHashAut"),
    param("cep"),
    param("pInfo"),
    param("pHashAut"),
    param("endereco"),
    param("bairro"),
    param("nome_munic"),
    param("uf"),
    param("limit", kInt),
    param("pInfo"),
    // IQJW
    param("grupo"),
    param("chave"),
    param("grupo"),
    param("cnpj"),
    param("datainicial"),
    param("datafinal"),
    param("limit", kInt),
    param("customwhere"),
};

// Written out because it is part of the array types below. A larger initializer list than this
// count does not compile, but a shorter one leaves empty operations at the end, so change the
// count together with the list.
constexpr std::size_t kAppServerCount = 7;

// The ranges index the start of kLookupParams and end at entry 23, so both lookups can share them
// unchanged. AS_GetProviderNames has a count of 0: its start of 14 is also that of AS_GetParams,
// and it consumes nothing.
constexpr ModelOperation kAppServerOperations[kAppServerCount] = {
    {"AS_ApplyUpdates", 0, 5, kVariant, -1},    {"AS_GetRecords", 5, 7, kVariant, -1},
    {"AS_DataRequest", 12, 2, kVariant, -1},    {"AS_GetProviderNames", 14, 0, kVariant, -1},
    {"AS_GetParams", 14, 2, kVariant, -1},      {"AS_RowRequest", 16, 4, kVariant, -1},
    {"AS_Execute", 20, 4, kVariant, -1, false},
};

// The application-server operations followed by the lookup's own.
template <std::size_t N>
constexpr std::array<ModelOperation, kAppServerCount + N> withAppServer(const ModelOperation (&own)[N]) {
    // Value-initialized first, so that every entry has a value before the copies overwrite it.
    // With two own operations the array has 9 entries: the shared ones in 0 to 6 and the own ones
    // in 7 and 8.
    std::array<ModelOperation, kAppServerCount + N> ops{};
    std::copy(std::begin(kAppServerOperations), std::end(kAppServerOperations), ops.begin());
    // The entries are copied without adjusting their parameter starts, because those already count
    // from the beginning of kLookupParams and not from the lookup's own part.
    std::copy(std::begin(own), std::end(own), ops.begin() + kAppServerCount);
    return ops;
}

// Starts at 24, right behind the shared parameters: ConsultaCep takes 24 to 26 and
// ConsultaEndereco 27 to 33.
constexpr ModelOperation kCepOwn[] = {
    {"ConsultaCep", 24, 3, ValueKind::Array, CepStructArray},
    {"ConsultaEndereco", 27, 7, ValueKind::Array, CepStructArray},
};
// Continues after the parameters of the other lookup in the same table: 34 and 35, then 36 to 41,
// the last entry. Lengthening a ConsultaCep or ConsultaEndereco list therefore moves these starts
// as well.
constexpr ModelOperation kQjwOwn[] = {
    {"XmlArmazenado", 34, 2, ValueKind::Byte, -1},
    {"ConsultaNotasDestinadas", 36, 6, ValueKind::Array, NFeStructArray},
};
constexpr auto kCepOperations = withAppServer(kCepOwn);
constexpr auto kQjwOperations = withAppServer(kQjwOwn);

// The endorsement operations: each begins with the user, the credential and the account code,
// followed by its own string parameters.
struct AtmOperation {
    const char* name;
    // Counts the names taken from kAtmOwn, without the three common ones. Zero is valid and leaves
    // an operation with the common parameters alone.
    std::uint8_t ownCount;
};

// The order matters twice: it is the order of the operations and the order in which their names
// are drawn from kAtmOwn. The counts must add up to the length of kAtmOwn, here 1 + 1 + 1 + 1 + 46
// + 0 + 7 = 57.
constexpr AtmOperation kAtmOperationTable[] = {
    {"averbaCTe", 1},  {"averbaCTe20", 1}, {"averbaNFe", 1},   {"averbaNFe20", 1},
    {"averbaATM", 46}, {"listaErros", 0},  {"AddBackMail", 7},
};

constexpr const char* kAtmCommon[] = {"usuario", "senha", "codatm"};

// One flat list, cut into operations by ownCount alone. The comments inside it have no effect on
// where an operation begins, so a name added here needs the count of its operation raised too.
constexpr const char* kAtmOwn[] = {
    "xmlCTe",
    "xmlCTe",
    "xmlNFe",
    "xmlNFe",
    // averbaATM
    "Serie",
    "Numero",
    "UFOrigem",
    "UFDestino",
    "Urbano",
    "TipoMercadoria",
    "ValorMercadoria",
    "Placa",
    "CodigoLiberacao",
    "CPFMotorista",
    "CNPJEmissor",
    "OCD",
    "IC",
    "RI",
    "TranspProprio",
    "DataEmissao",
    "TipoDocto",
    "TipoTransporte",
    "TipoMovimento",
    "TaxaRCFDC",
    "PercursoComplementar",
    "PercursoComplementarTransporte",
    "PercursoComplementarUFOrigem",
    "PercursoComplementarUFDestino",
    "RGMotorista",
    "Ramo",
    "Filial",
    "Rastreado",
    "Escolta",
    "Observacoes",
    "ValorContainner",
    "ValorAcessorios",
    "MeiosProprios",
    "DataEmbarque",
    "ValorFrete",
    "ValorDespesas",
    "ValorImpostos",
    "ValorLucrosEsperados",
    "ValorAvarias",
    "CodigoDaMercadoria",
    "HoraEmbarque",
    "CEPOrigem",
    "CEPDestino",
    "CNPJDDR",
    "MercadoriaNova",
    "TipoDeViagem",
    // AddBackMail
    "aplicacao",
    "assunto",
    "remetentes",
    "destinatarios",
    "corpo",
    "chave",
    "chaveresp",
};

constexpr std::size_t kAtmOperationCount = std::size(kAtmOperationTable);
// 57 own names plus 7 operations times 3 common names give 78 parameters.
constexpr std::size_t kAtmParamCount = std::size(kAtmOwn) + kAtmOperationCount * std::size(kAtmCommon);

// Expands the compact tables into the flat parameter list that the operations index. It must walk
// the operations in the same order, and put the common names first, just as atmOperations assumes
// when it computes the starts.
constexpr std::array<ModelParam, kAtmParamCount> atmParams() {
    std::array<ModelParam, kAtmParamCount> params{};
    std::size_t out = 0;
    // Runs on across operations and is not reset in the loop, so each operation continues in
    // kAtmOwn where the previous one stopped.
    std::size_t own = 0;
    for (const auto& op : kAtmOperationTable) {
        for (const char* name : kAtmCommon)
            params[out++] = param(name);
        for (std::size_t k = 0; k < op.ownCount; ++k)
            params[out++] = param(kAtmOwn[own++]);
    }
    return params;
}

// Derives each range from the counts, so no start is written by hand. The running sum gives
// averbaCTe 0 and 4, averbaATM 16 and 49, listaErros 65 and 3, and AddBackMail 68 and 10, which
// ends exactly at 78.
constexpr std::array<ModelOperation, kAtmOperationCount> atmOperations() {
    std::array<ModelOperation, kAtmOperationCount> ops{};
    std::uint16_t first = 0;
    for (std::size_t i = 0; i < kAtmOperationCount; ++i) {
        // The count is held in eight bits, so the common and own parameters of one operation
        // together may not exceed 255; the largest here is 49.
        const auto count = static_cast<std::uint8_t>(std::size(kAtmCommon) + kAtmOperationTable[i].ownCount);
        ops[i] = {kAtmOperationTable[i].name, first, count, ValueKind::String, -1};
        first = static_cast<std::uint16_t>(first + count);
    }
    return ops;
}

constexpr auto kAtmParams = atmParams();
constexpr auto kAtmOperations = atmOperations();
// Restates the total by hand as a check on the name tables: a name added or dropped stops the
// build until this sum is changed as well.
static_assert(kAtmParams.size() == 3 * 7 + 4 + 46 + 7);

// name, unit, encoding, action pattern, document, operations, parameters, namespace area, action
// is whole.
const ModelPortType kCep = platform::portTypeOnly("IQJWCep", "U_QJW", "utf-8", "#%operationName%", false,
                                                  kCepOperations, kLookupParams, CepPortNamespace);
// Shares the unit name and the parameter table with kCep; the operations and the namespace area
// tell the two apart.
const ModelPortType kQjw = platform::portTypeOnly("IQJW", "U_QJW", "utf-8", "#%operationName%", false,
                                                  kQjwOperations, kLookupParams, QjwPortNamespace);
// Takes its own parameter table, since the generated starts count from 0 there, and declares
// ISO-8859-1 where the lookups declare utf-8.
const ModelPortType kAtm =
    platform::portTypeOnly("ATMWebSvrPortType", "ATMWebSvr", "ISO-8859-1", "#%operationName%", false,
                           kAtmOperations, kAtmParams, AtmPortNamespace);

constexpr const ModelPortType* kPortTypes[] = {&kCep, &kQjw, &kAtm};

} // namespace

platform::ModelBinding rpcStyleBinding() {
    return {rpcStyleModel(), kPortTypes};
}

} // namespace plant::services
