// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/MDFePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;

constexpr platform::ModelParam kParams[] = {
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"dataInicial", ValueKind::String, -1, 4},
    {"dataFinal", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloMDFe", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"chaveCTe", ValueKind::String, -1, 4},
    {"arquivo", ValueKind::Array, 108, 0},  // StreamBody
    {"chaveCTe", ValueKind::String, -1, 4},
    {"mdfeManual", ValueKind::Contract, 213, 4},  // MDFeManual
    {"protocoloIntegracaoMDFeManual", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"mdfeAquaviario", ValueKind::Contract, 212, 4},  // MDFeAquaviario
    {"chaveMDFe", ValueKind::String, -1, 4},
    {"statusMDFe", ValueKind::Enumeration, 7, 0},  // StatusMDFe
    {"protocolo", ValueKind::String, -1, 4},
    {"dataEvento", ValueKind::DateTime, -1, -1},
    {"mensagemRetornoSefaz", ValueKind::String, -1, 4},
    {"motivo", ValueKind::String, -1, 4},
};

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

const platform::ModelPortType& mdfePortType() {
    static const platform::ModelPortType portType{
        "IMDFe", "MDFe", "utf-8", "IMDFe/%operationName%", true, 5, 4, kOperations, kParams};
    return portType;
}

} // namespace plant::services
