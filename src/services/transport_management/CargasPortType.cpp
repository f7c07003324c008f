// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/CargasPortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;

constexpr platform::ModelParam kParams[] = {
    {"carregamentoIntegracao", ValueKind::Contract, 207, 4},  // WebService.Carregamento.EncaixeRetira.Carregamento
    {"postagensCorreios", ValueKind::Array, 81, 4},  // ArrayOfPostagemCorreios
    {"booking", ValueKind::Contract, 168, 4},  // Booking
    {"cargaIntegracaoPreCalculo", ValueKind::Contract, 183, 4},  // CargaPreCalculoFrete
    {"rotaFrete", ValueKind::Contract, 185, 4},  // CargaRotaFrete
    {"integracaoValePedagio", ValueKind::Contract, 195, 4},  // WebService.Carga.ValePedagio
    {"dadosTransporte", ValueKind::Contract, 188, 4},  // DadosTransporte
    {"embarqueContainer", ValueKind::Contract, 189, 4},  // EmbarqueContainer
    {"carregamento", ValueKind::Contract, 58, 4},  // Embarcador.Carga.Carregamento
    {"ajusteDatasPedido", ValueKind::Contract, 167, 4},  // AjusteDatasPedido
    {"retornoBooking", ValueKind::Contract, 192, 4},  // RetornoBooking
    {"documentoTransporte", ValueKind::Contract, 222, 4},  // DocumentoTransporte
    {"cargaIntegracaoCompleta", ValueKind::Contract, 182, 4},  // CargaIntegracaoCompleta
    {"envioCancelamentoCarga", ValueKind::Contract, 203, 4},  // EnvioCancelamentoCarga
    {"cargaDocumentos", ValueKind::Contract, 180, 4},  // CargaDocumentos
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Int, -1, -1},
    {"percentualSeparacao", ValueKind::Int, -1, -1},
    {"separacaoMercadoriaConfirmada", ValueKind::Boolean, -1, -1},
    {"viagem", ValueKind::Contract, 69, 4},  // Viagem
    {"novaQuantidade", ValueKind::Int, -1, -1},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"naoRetornarCargasComplementares", ValueKind::Boolean, -1, 4},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"ObservacaoEncerramento", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"numeroCarga", ValueKind::String, -1, 4},
    {"dadosIntegracao", ValueKind::Contract, 156, 4},  // CargaIntegracao
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocoloPedido", ValueKind::Int, -1, -1},
    {"cargaIntegracao", ValueKind::Contract, 156, 4},  // CargaIntegracao
    {"Agrupador", ValueKind::Contract, 196, 4},  // Agrupador
    {"ProtocoloCargas", ValueKind::Array, 105, 4},  // ArrayOfint
    {"cargaIntegracao", ValueKind::Contract, 156, 4},  // CargaIntegracao
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"valorFrete", ValueKind::Contract, 85, 4},  // FreteValor
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"etapas", ValueKind::Array, 94, 4},  // ArrayOfAtualizacaoStatusEtapa
    {"cargaAtualizacaoRolagem", ValueKind::Contract, 179, 4},  // CargaAtualizacaoRolagem
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"ListaProtocoloCarga", ValueKind::Array, 105, 4},  // ArrayOfint
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 77, 4},  // Embarcador.Documentos.Protocolos
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoIntegracaoTipoOperacao", ValueKind::String, -1, 4},
    {"codigoIntegracaoFilial", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"cargaIntegracao", ValueKind::Contract, 156, 4},  // CargaIntegracao
    {"protocoloOriginal", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocoloFinal", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"codigoBooking", ValueKind::Int, -1, -1},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"codigoOrdemServico", ValueKind::Int, -1, -1},
    {"numeroOrgemServico", ValueKind::String, -1, 4},
    {"forma", ValueKind::Enumeration, 3, 0},  // FormaAverbacaoCTE
    {"novoValorMercadoria", ValueKind::Decimal, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"codigoBooking", ValueKind::Int, -1, -1},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"codigoOrdemServico", ValueKind::Int, -1, -1},
    {"numeroOrgemServico", ValueKind::String, -1, 4},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"codigoBooking", ValueKind::Int, -1, -1},
    {"numeroBooking", ValueKind::String, -1, 4},
    {"codigoOrdemServico", ValueKind::Int, -1, -1},
    {"numeroOrgemServico", ValueKind::String, -1, 4},
    {"chaveCTe", ValueKind::String, -1, 4},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"motivoDoCancelamento", ValueKind::String, -1, 4},
    {"usuarioERPSolicitouCancelamento", ValueKind::String, -1, 4},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"motivoDoCancelamento", ValueKind::String, -1, 4},
    {"usuarioERPSolicitouCancelamento", ValueKind::String, -1, 4},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, -1},
    {"motivoDoCancelamento", ValueKind::String, -1, 4},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"codigosIntegracao", ValueKind::Contract, 187, 4},  // CodigosIntegracao
    {"codigosIntegracao", ValueKind::Contract, 187, 4},  // CodigosIntegracao
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"protocoloPreCarga", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocolos", ValueKind::Array, 75, 4},  // WebService.Carga.ArrayOfProtocolos
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, -1},
    {"emails", ValueKind::String, -1, 4},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"numeroCarga", ValueKind::String, -1, 4},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"numeroCarga", ValueKind::String, -1, 4},
    {"protocoloPedido", ValueKind::Int, -1, -1},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"dataHora", ValueKind::String, -1, 4},
    {"protocolo", ValueKind::Int, -1, -1},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"alteracaoPedido", ValueKind::Contract, 220, 4},  // AlteracaoPedido
    {"modeloVeicular", ValueKind::Contract, 43, 4},  // ModeloVeicular
    {"protocolo", ValueKind::Contract, 164, 4},  // WebService.Carga.Protocolos
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"inicio", ValueKind::Int, -1, -1},
    {"limite", ValueKind::Int, -1, -1},
    {"codigoIntegracao", ValueKind::String, -1, 4},
    {"descricao", ValueKind::String, -1, 4},
    {"faixaInicial", ValueKind::Decimal, -1, -1},
    {"faixaFinal", ValueKind::Decimal, -1, -1},
    {"codigoIntegracao", ValueKind::String, -1, 4},
    {"descricao", ValueKind::String, -1, 4},
    {"faixaInicial", ValueKind::Decimal, -1, 4},
    {"faixaFinal", ValueKind::Decimal, -1, 4},
    {"dataHoraInicio", ValueKind::String, -1, 4},
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocolosIntegracaoPedido", ValueKind::Array, 105, 4},  // ArrayOfint
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"protocolo", ValueKind::Int, -1, -1},
    {"pedidos", ValueKind::Array, 83, 4},  // WebService.Carga.ArrayOfPedido
    {"protocoloCarga", ValueKind::Int, -1, -1},
    {"produto", ValueKind::Contract, 112, 4},  // Embarcador.Pedido.Produto
    {"chaveCTe", ValueKind::String, -1, 4},
    {"dataInicioViagem", ValueKind::String, -1, 4},
    {"nomeEmpurrador", ValueKind::String, -1, 4},
    {"chaveCTe", ValueKind::String, -1, 4},
    {"dataFinalViagem", ValueKind::String, -1, 4},
    {"chaveCTe", ValueKind::String, -1, 4},
    {"dataPrevisaoEntrega", ValueKind::String, -1, 4},
};

constexpr platform::ModelOperation kOperations[] = {
    {"GerarEncaixeRetira", 0, 1, ValueKind::Contract, 250},  // RetornoOfArrayOfProtocolosVQbIXuKl
    {"AtualizarPLPeObejtoPostalCorreios", 1, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RecebimentoBooking", 2, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SolicitarPreCalculoCarga", 3, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarRotaCarga", 4, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IntegrarValePedagioCarga", 5, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarDadosTransporteCarga", 6, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarEmbarqueContainer", 7, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"GerarCarregamento", 8, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"AjustarDatasPedido", 9, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"CallbackIntegracaoBooking", 10, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SalvarDocumentoTransporte", 11, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"AdicionarCargaCompleta", 12, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"EnviarCancelamentoCarga", 13, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"EnviarCargaDocumentos", 14, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarFrete", 15, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarSeparacaoMercadoria", 16, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SalvarNavioViagemDirecao", 19, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AlterarQuantidadeContainerBooking", 20, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargasPorTransportador", 22, 0, ValueKind::Contract, 247},  // RetornoOfArrayOfCargaVQbIXuKl
    {"BuscarCargasPorTransportadorV2", 22, 1, ValueKind::Contract, 247},  // RetornoOfArrayOfCargaVQbIXuKl
    {"ConfirmarIntegracaoCargaTransportador", 23, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"EncerrarCarga", 24, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscaTiposDeOperacao", 26, 2, ValueKind::Contract, 262},  // RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
    {"BuscarModelosVeiculares", 28, 2, ValueKind::Contract, 258},  // RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
    {"BuscarTiposDeCargaEmbarcador", 30, 2, ValueKind::Contract, 261},  // RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
    {"ConsultarCargaAtivaPorNumero", 32, 1, ValueKind::Contract, 264},  // RetornoOfProtocolosVQbIXuKl
    {"AtualizarPedido", 33, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AdicionarCarga", 36, 1, ValueKind::Contract, 264},  // RetornoOfProtocolosVQbIXuKl
    {"AdicionarAgrupamentoDeCargas", 37, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"AgruparCargas", 38, 1, ValueKind::Contract, 230},  // RetornoOfint
    {"AtualizarCarga", 39, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarValorFrete", 41, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarStatusPreCarga", 43, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarRolagemCarga", 45, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCarga", 47, 1, ValueKind::Contract, 245},  // RetornoOfArrayOfCargaIntegracaoVQbIXuKl
    {"BuscarCargasAgrupadasAguardandoIntegracao", 48, 0, ValueKind::Contract, 243},  // RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
    {"ConfirmarIntegracaoCargasAgrupadas", 48, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarSituacaoCarga", 49, 1, ValueKind::Contract, 246},  // RetornoOfArrayOfCargaSituacaoVQbIXuKl
    {"BuscarDocumentacao", 50, 1, ValueKind::Contract, 248},  // RetornoOfArrayOfDocumentacaooGuvdyq5
    {"BuscarDocumentacoesPendentesIntegracao", 51, 2, ValueKind::Contract, 259},  // RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
    {"BuscarCargasPendentesIntegracao", 53, 4, ValueKind::Contract, 231},  // RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    {"BuscarCargasRedespachoPendenteIntegracao", 57, 2, ValueKind::Contract, 231},  // RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    {"AdicionarPedido", 59, 2, ValueKind::Contract, 264},  // RetornoOfProtocolosVQbIXuKl
    {"TransferirPedidoEntreCargas", 61, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RemoverPedido", 63, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarIntegracaoCarga", 64, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"FecharCarga", 65, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AverbarCarga", 66, 7, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BloquearCancelamentoCarga", 73, 5, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarSinitroAvariaCarga", 78, 6, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargasAguardandoConfirmacaoCancelamento", 84, 2, ValueKind::Contract, 234},  // RetornoOfPaginacaoOfint51p1vPsU
    {"ConfirmarRecebimentoCancelamentoCarga", 86, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SolicitarCancelamentoDaCarga", 87, 3, ValueKind::Contract, 232},  // RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    {"SolicitarCancelamentoDosDocumentosDaCarga", 90, 3, ValueKind::Contract, 232},  // RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    {"SolicitarCancelamentoDoPedido", 93, 2, ValueKind::Contract, 232},  // RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    {"ConsultarDetalhesCancelamentoDaCarga", 95, 1, ValueKind::Contract, 253},  // RetornoOfCargaCancelamentoVQbIXuKl
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", 96, 1, ValueKind::Contract, 253},  // RetornoOfCargaCancelamentoVQbIXuKl
    {"ConsultarRateioFreteProdutos", 97, 1, ValueKind::Contract, 251},  // RetornoOfArrayOfRateioFreteProdutoknUzgH84
    {"BuscarCargaPorCodigosIntegracao", 98, 1, ValueKind::Contract, 245},  // RetornoOfArrayOfCargaIntegracaoVQbIXuKl
    {"BuscarResumoCargaPorCodigosIntegracao", 99, 1, ValueKind::Contract, 254},  // RetornoOfCargapqvO6z3K
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", 100, 2, ValueKind::Contract, 257},  // RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
    {"BuscarCarregamentosPendentesIntegracao", 102, 2, ValueKind::Contract, 257},  // RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
    {"BuscarPreCarga", 104, 1, ValueKind::Contract, 256},  // RetornoOfCarregamentoPreCargaYCIsJlsP
    {"ConfirmarIntegracaoCarregamento", 105, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarIntegracaoCarregamentoEmMontagem", 106, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"VincularCargas", 107, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BloquearCargaFilaCarregamento", 108, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"LiberarCargaFilaCarregamento", 109, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"LiberarEmissaoSemNFe", 110, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"SolicitarEnvioEmailDocumentosDaCarga", 111, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarImpressaoCarga", 113, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", 114, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AlterarNumeroCarga", 115, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"RemoverOutrosNumerosCarga", 117, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"ConsultarCargaPedido", 119, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"InformarInicioViagemCarga", 120, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargasCanceladasPorTransportador", 122, 0, ValueKind::Contract, 244},  // RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
    {"ConfirmarIntegracaoCancelamentoTransportador", 122, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"BuscarDiarioBordo", 123, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"AlterarPedido", 124, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarModeloVeicularCarga", 125, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarReciboValePedagio", 127, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"BuscarListaReciboValePedagio", 128, 1, ValueKind::Contract, 252},  // RetornoOfArrayOfstringuHEDJ7Dj
    {"BuscarDocumentoCIOT", 129, 1, ValueKind::Contract, 228},  // RetornoOfstring
    {"ConsultarAlteracoesPedidosFinalizadas", 130, 2, ValueKind::Contract, 260},  // RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
    {"BuscarCargasComCanhotosDigitalizados", 132, 2, ValueKind::Contract, 234},  // RetornoOfPaginacaoOfint51p1vPsU
    {"CriarFaixaTemperatura", 134, 4, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarFaixaTemperatura", 138, 4, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarEDINotfisCargas", 142, 1, ValueKind::Contract, 249},  // RetornoOfArrayOfEDINotfisYCIsJlsP
    {"BuscarAgrupamentoCarga", 143, 1, ValueKind::Contract, 242},  // RetornoOfAgrupamentoCargaYCIsJlsP
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", 144, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargaPedidoDestinado", 145, 0, ValueKind::Contract, 247},  // RetornoOfArrayOfCargaVQbIXuKl
    {"BuscarDetalhesValePedagio", 145, 1, ValueKind::Contract, 263},  // RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
    {"ConfirmarIntegracaoCargaPedidoDestinado", 146, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", 147, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"BuscarCargaPorTransportador", 148, 1, ValueKind::Contract, 255},  // RetornoOfCargaVQbIXuKl
    {"SalvarProduto", 149, 1, ValueKind::Contract, 227},  // RetornoOfboolean
    {"IniciarViagem", 150, 3, ValueKind::Contract, 227},  // RetornoOfboolean
    {"FinalizarViagem", 153, 2, ValueKind::Contract, 227},  // RetornoOfboolean
    {"AtualizarPrevisaoEntrega", 155, 2, ValueKind::Contract, 227},  // RetornoOfboolean
};

} // namespace

const platform::ModelPortType& cargasPortType() {
    static const platform::ModelPortType portType{
        "ICargas", "Cargas", "utf-8", "ICargas/%operationName%", true, 5, 4, kOperations, kParams};
    return portType;
}

} // namespace plant::services
