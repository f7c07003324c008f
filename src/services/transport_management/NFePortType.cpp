// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/NFePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;

constexpr platform::ModelParam kParams[] = {
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocoloPedido", ValueKind::Int, -1, -1},
    {"chaveCTe", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"imagem", ValueKind::Array, 108, 0},  // StreamBody
    {"usuario", ValueKind::Int, -1, -1},
    {"tokenImagem", ValueKind::String, -1, 4},
    {"latitude", ValueKind::String, -1, 4},
    {"longitude", ValueKind::String, -1, 4},
    {"usuario", ValueKind::Int, -1, -1},
    {"canhoto", ValueKind::Int, -1, -1},
    {"tokenImagem", ValueKind::String, -1, 4},
    {"dataEntregaNotaCliente", ValueKind::DateTime, -1, 4},
    {"chaveNFe", ValueKind::String, -1, 4},
    {"numeroNota", ValueKind::Int, -1, -1},
    {"serieNota", ValueKind::Int, -1, -1},
    {"cnpjCpfEmissor", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoTipoOperacao", ValueKind::String, -1, 4},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"arquivo", ValueKind::Array, 108, 0},  // StreamBody
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"TokensXMLNotasFiscais", ValueKind::Array, 53, 4},  // ArrayOfTokenNF
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"TokensXMLNotasFiscais", ValueKind::Array, 53, 4},  // ArrayOfTokenNF
    {"Averbacao", ValueKind::Contract, 47, 4},  // Averbacao
    {"ValePedagio", ValueKind::Contract, 132, 4},  // MDFe.ValePedagio
    {"tokenXML", ValueKind::Contract, 111, 4},  // TokenNF
    {"protocoloNFe", ValueKind::Int, -1, -1},
    {"Pedido", ValueKind::Contract, 166, 4},  // WebService.Carga.Pedido
    {"TokenXMLNotaFiscal", ValueKind::Contract, 111, 4},  // TokenNF
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloNFe", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"chaveNFe", ValueKind::String, -1, 4},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocoloNotaFiscal", ValueKind::Int, -1, -1},
    {"notaFiscal", ValueKind::Contract, 165, 4},  // WebService.Carga.NotaFiscal
    {"notasFiscais", ValueKind::Array, 49, 4},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroControle", ValueKind::String, -1, 4},
    {"notasFiscais", ValueKind::Array, 49, 4},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"notasFiscais", ValueKind::Array, 49, 4},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"imagem", ValueKind::Array, 108, 0},  // StreamBody
    {"canhotoIntegracao", ValueKind::Contract, 103, 4},  // Canhoto
    {"usuario", ValueKind::Int, -1, -1},
    {"ocorrencia", ValueKind::Int, -1, -1},
    {"tokenImagem", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"chaveNFe", ValueKind::String, -1, 4},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, -1},
    {"motivoDoCancelamento", ValueKind::String, -1, 4},
    {"numeroOS", ValueKind::String, -1, 4},
    {"numeroContainer", ValueKind::String, -1, 4},
    {"taraContainer", ValueKind::Decimal, -1, -1},
    {"listaLacres", ValueKind::Array, 106, 4},  // ArrayOfstring
    {"listaChaves", ValueKind::Array, 106, 4},  // ArrayOfstring
    {"numerosCarga", ValueKind::Array, 106, 4},  // ArrayOfstring
    {"dataCriacaoCargaInicial", ValueKind::String, -1, 4},
    {"dataCriacaoCargaFinal", ValueKind::String, -1, 4},
    {"codigoIntegracaoFilial", ValueKind::String, -1, 4},
    {"destinatario", ValueKind::String, -1, 4},
    {"codigoTipoOperacao", ValueKind::String, -1, 4},
    {"arquivo", ValueKind::Array, 108, 0},  // StreamBody
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"listaNotasFiscaisChaves", ValueKind::Array, 52, 4},  // ArrayOfNotaFiscalChave
};

constexpr platform::ModelOperation kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", 0, 5, ValueKind::Contract, 273},  // RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
    {"EnviarStreamImagemCanhoto", 5, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"EnviarImagemCanhotoLeituraOCR", 6, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarImagemCanhoto", 8, 10, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargasAguardandoNotasFiscais", 18, 3, ValueKind::Contract, 231},  // RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", 21, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarArquivoXMLNFe", 22, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"IntegrarNotasFiscais", 23, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", 25, 4, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarNotaFiscal", 29, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"InformarCancelamentoNotaFiscal", 30, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarNotaFiscalPorPedido", 31, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SolicitarNotasFiscais", 33, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCanhotosAvulsos", 34, 3, ValueKind::Contract, 271},  // RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", 37, 2, ValueKind::Contract, 273},  // RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", 39, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ExcluirNotaFiscalPorChave", 40, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ExcluirNotaFiscal", 42, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RemoverNotaFiscal", 44, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarNotasFiscaisPorNumeroControle", 45, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarDadosContabeisNotaFiscal", 47, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarDadosNotasFiscais", 48, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarStreamImagemOcorrencia", 50, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"EnviarDigitalizacaoCanhoto", 51, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarImagemOcorrencia", 52, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCanhotosNotasFiscaisDigitalizados", 55, 2, ValueKind::Contract, 270},  // RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", 57, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCanhoto", 58, 1, ValueKind::Contract, 269},  // RetornoOfCanhotoNotaFiscal6G1AQy_Sx
    {"BuscarCanhotoPorChaveNFe", 59, 1, ValueKind::Contract, 269},  // RetornoOfCanhotoNotaFiscal6G1AQy_Sx
    {"SolicitarCancelamentoDoPedido", 60, 2, ValueKind::Contract, 232},  // RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    {"EnvioNFeColeta", 62, 5, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarNotasPorNumeroCarga", 67, 6, ValueKind::Contract, 272},  // RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
    {"EnviarXMLNotaFiscal", 73, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"VincularNotaFiscal", 74, 2, ValueKind::Contract, 227},  // RetornoOfboolean
};

} // namespace

const platform::ModelPortType& nfePortType() {
    static const platform::ModelPortType portType{
        "INFe", "NFe", "utf-8", "INFe/%operationName%", true, 5, 4, kOperations, kParams};
    return portType;
}

} // namespace plant::services
