// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/MDFePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;
namespace flags = platform::flags;

// One flat list holds the parameters of the whole port type, and kOperations cuts it into
// consecutive slices by position, so a name such as inicio is repeated once per operation that
// takes it. The kind decides which model table the third field indexes: 70 with Enumeration is
// kEnums row 70, 213 with Contract is kContracts row 213, 108 with Array is kArrays row 108, and
// -1 means a built-in kind with no row. Inserting or removing a row here shifts the start of each
// later slice.
constexpr platform::ModelParam kParams[] = {
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"dataInicial", ValueKind::String, -1, flags::Nillable},
    {"dataFinal", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloMDFe", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"arquivo", ValueKind::Array, 108, flags::None},  // StreamBody
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"mdfeManual", ValueKind::Contract, 213, flags::Nillable},  // MDFeManual
    {"protocoloIntegracaoMDFeManual", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"mdfeAquaviario", ValueKind::Contract, 212, flags::Nillable},  // MDFeAquaviario
    {"chaveMDFe", ValueKind::String, -1, flags::Nillable},
    {"statusMDFe", ValueKind::Enumeration, 7, flags::None},  // StatusMDFe
    {"protocolo", ValueKind::String, -1, flags::Nillable},
    {"dataEvento", ValueKind::DateTime, -1, flags::NotRegistered},
    {"mensagemRetornoSefaz", ValueKind::String, -1, flags::Nillable},
    {"motivo", ValueKind::String, -1, flags::Nillable},
};

// Each row gives the operation name, the first parameter row, the parameter count, and the kind
// and model index of the result. BuscarMDFePorProtocolo has 13 and 2, so it takes rows 13 and 14,
// protocoloMDFe and tipoDocumentoRetorno. Each start equals the previous start plus its count, and
// the last slice, 24 plus 6, ends exactly at the 30 parameter rows. A wrong count would hand an
// operation its neighbour's parameters without a compile error.
constexpr platform::ModelOperation kOperations[] = {
    {"BuscarMDFes", 0, 4, ValueKind::Contract, 292},  // RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    {"BuscarMDFesPorCarga", 4, 4, ValueKind::Contract, 292},  // RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    {"BuscarMDFesPorPeriodo", 8, 5, ValueKind::Contract, 292},  // RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    {"BuscarMDFePorProtocolo", 13, 2, ValueKind::Contract, 291},  // RetornoOfMDFeUBGeyIFJ
    {"SolicitarEncerramentoMDFePorChaveCTe", 15, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarArquivoXMLMDFe", 16, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"ConsultaStatusMDFePorChaveCTe", 17, 1, ValueKind::Contract, 294},  // RetornoOfStatusMDFeCgwIm_SdB
    {"SolicitarEmissaoMDFe", 18, 1, ValueKind::Contract, 293},  // RetornoOfProtocoloMDFeManualUBGeyIFJ
    {"BuscarMDFesPorMDFeManual", 19, 4, ValueKind::Contract, 292},  // RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    {"EnviarMDFeAquaviario", 23, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarSituacaoMDFeAquaviario", 24, 6, ValueKind::Contract, 227},  // RetornoOfboolean
};

} // namespace

// Joins the two tables above into one description. The type indexes in it mean nothing by
// themselves and have to be read against transportManagementModel().
const platform::ModelPortType& mdfePortType() {
    // Built on the first call and then shared; C++ makes this initialisation happen once even with
    // concurrent callers. The tables have static storage, so they outlive any use of the
    // description.
    static const platform::ModelPortType portType{
        "IMDFe", "MDFe", "utf-8", "IMDFe/%operationName%", true, platform::flags::OptionalNillable, platform::flags::Nillable, kOperations, kParams};
    // Returning a reference is sound because the object is a function-local static, not a
    // temporary.
    return portType;
}

} // namespace plant::services
