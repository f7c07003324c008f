// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/CTePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;

constexpr platform::ModelParam kParams[] = {
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"token", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoOcorrencia", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"nossoNumeroBoleto", ValueKind::String, -1, 4},
    {"numeroBanco", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"dataInicial", ValueKind::String, -1, 4},
    {"dataFinal", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoTipoOperacao", ValueKind::String, -1, 4},
    {"situacao", ValueKind::String, -1, 4},
    {"dataInicial", ValueKind::String, -1, 4},
    {"dataFinal", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoTipoOperacao", ValueKind::String, -1, 4},
    {"situacao", ValueKind::String, -1, 4},
    {"token", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"codificarUTF8", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"camposCCe", ValueKind::Contract, 144, 4},  // CamposCCe
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"cce", ValueKind::Contract, 145, 4},  // CCe
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"dataPrevisaoPagamento", ValueKind::String, -1, 4},
    {"observacao", ValueKind::String, -1, 4},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"dataPagamento", ValueKind::String, -1, 4},
    {"observacao", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"dataInicial", ValueKind::String, -1, 4},
    {"dataFinal", ValueKind::String, -1, 4},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"statusCTe", ValueKind::String, -1, 4},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"dataInicial", ValueKind::String, -1, 4},
    {"dataFinal", ValueKind::String, -1, 4},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, 0},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoTitulo", ValueKind::Int, -1, -1},
    {"dataPagamento", ValueKind::String, -1, 4},
    {"observacao", ValueKind::String, -1, 4},
    {"valorAcrescimo", ValueKind::Decimal, -1, -1},
    {"valorDesconto", ValueKind::Decimal, -1, -1},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"chaveNFe", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"chavesCTe", ValueKind::Array, 106, 4},  // ArrayOfstring
    {"arquivo", ValueKind::Array, 108, 0},  // StreamBody
    {"protocoloCTe", ValueKind::Int, -1, -1},
    {"dataEventoDesacordo", ValueKind::String, -1, 4},
    {"valorCTeSustituicao", ValueKind::Decimal, -1, -1},
    {"cnpjTomador", ValueKind::String, -1, 4},
    {"observacaoCTeAnulacao", ValueKind::String, -1, 4},
    {"observacaoCTeSustituicao", ValueKind::String, -1, 4},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"Ctes", ValueKind::Array, 9, 4},  // Embarcador.CTe.ArrayOfCTe
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"TokensXMLCtes", ValueKind::Array, 13, 4},  // ArrayOfTokenCte
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"retornoIntegracaoPagamento", ValueKind::Contract, 78, 4},  // RetornoIntegracaoPagamento
    {"chaveCTe", ValueKind::String, -1, 4},
    {"cte", ValueKind::Contract, 11, 4},  // Embarcador.CTe.CTe
    {"numeroCarga", ValueKind::String, -1, 4},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"numeroOS", ValueKind::String, -1, 4},
    {"dadosAverbacao", ValueKind::Contract, 23, 4},  // DadosAverbacao
    {"numeroCarga", ValueKind::String, -1, 4},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"numeroOS", ValueKind::String, -1, 4},
    {"chaveCTe", ValueKind::String, -1, 4},
    {"dadosDoMercante", ValueKind::Contract, 149, 4},  // DadosDoMercante
    {"dadosCtes", ValueKind::Contract, 148, 4},  // DadosCTes
    {"requestAnulacao", ValueKind::Contract, 152, 4},  // RequestAnulacaoGerencial
    {"cte", ValueKind::Contract, 11, 4},  // Embarcador.CTe.CTe
    {"protocoloCarga", ValueKind::Int, -1, -1},
};

constexpr platform::ModelOperation kOperations[] = {
    {"BuscarAverbacaoCTes", 0, 4, ValueKind::Contract, 285},  // RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
    {"BuscarCTes", 4, 4, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesTk", 8, 5, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesPorCarga", 13, 4, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesPorOcorrencia", 17, 4, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesPorBoleto", 21, 5, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesPorPeriodo", 26, 7, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesPorPeriodoTk", 33, 8, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarCTesComplementaresAguardandoIntegracao", 41, 4, ValueKind::Contract, 286},  // RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
    {"ConfirmarIntegracaoCTeComplementar", 45, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"GerarCCe", 46, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarCCe", 48, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", 49, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCTePorProtocolo", 50, 2, ValueKind::Contract, 282},  // RetornoOfCTepIzbOyUQ
    {"InformarPrevisaoPagamentoCTe", 52, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarPagamentoCTe", 55, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", 58, 2, ValueKind::Contract, 234},  // RetornoOfPaginacaoOfint51p1vPsU
    {"BuscarTitulosPorPeriodo", 60, 4, ValueKind::Contract, 289},  // RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
    {"BuscarCTeCanceladoPorProtocolo", 64, 2, ValueKind::Contract, 282},  // RetornoOfCTepIzbOyUQ
    {"ConfirmarConsultaCTeCancelado", 66, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarOutrosDocsPorPeriodo", 67, 5, ValueKind::Contract, 288},  // RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    {"BuscarFaturaCTes", 72, 4, ValueKind::Contract, 287},  // RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
    {"QuitarTituloCTe", 76, 5, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarFaturasCTePorProtocolo", 81, 1, ValueKind::Contract, 284},  // RetornoOfFaturasCTepIzbOyUQ
    {"BuscarNotaFiscal", 82, 1, ValueKind::Contract, 283},  // RetornoOfDocumentosCTepIzbOyUQ
    {"BuscarCTesFaturadosPendenteDeIntegracao", 83, 2, ValueKind::Contract, 234},  // RetornoOfPaginacaoOfint51p1vPsU
    {"ConfirmarIntegracaoCTeFaturado", 85, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"VerificarSituacaoCTe", 86, 1, ValueKind::Contract, 280},  // RetornoOfArrayOfSituacaoCTepIzbOyUQ
    {"EnviarArquivoXMLCTe", 87, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"AnularCTe", 88, 6, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarDadosCTesAnteriores", 94, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarCTesAnteriores", 96, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ReemitirCTesRejeitados", 98, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RetornarIntegracaoPagamento", 99, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCTePorChave", 100, 1, ValueKind::Contract, 281},  // RetornoOfCTe_S2VakUsz
    {"EnviarCTeAnterior", 101, 4, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarDadosAverbacao", 105, 4, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarDadosAverbacao", 109, 1, ValueKind::Contract, 279},  // RetornoOfArrayOfDadosAverbacao_S2VakUsz
    {"SalvarDadosDoMercante", 110, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarDadosCTeAnteriores", 111, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RealizarAnulacaoGerencial", 112, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarCTe", 113, 2, ValueKind::Contract, 227},  // RetornoOfboolean
};

} // namespace

const platform::ModelPortType& ctePortType() {
    static const platform::ModelPortType portType{
        "ICTe", "CTe", "utf-8", "ICTe/%operationName%", true, 5, 4, kOperations, kParams};
    return portType;
}

} // namespace plant::services
