// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/CargasPortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;
namespace flags = platform::flags;

// Parameters of the operations laid end to end: 157 entries, indices 0 to 156, in the order
// kOperations consumes them. An operation finds its own by position, not by name, so repeated
// names are separate entries: protocolo at 15 is a contract of type 164, while protocolo at 16 is
// a plain Int. The third field is a type index for Contract, Array and Enumeration entries and -1
// for String, Int, Boolean and Decimal ones. Flags belong to the entry, not to its kind or name:
// faixaInicial is NotRegistered at 136 for CriarFaixaTemperatura but Nillable at 140 for
// AtualizarFaixaTemperatura.
constexpr platform::ModelParam kParams[] = {
    {"carregamentoIntegracao", ValueKind::Contract, 207, flags::Nillable},  // WebService.Carregamento.EncaixeRetira.Carregamento
    {"postagensCorreios", ValueKind::Array, 81, flags::Nillable},  // ArrayOfPostagemCorreios
    {"booking", ValueKind::Contract, 168, flags::Nillable},  // Booking
    {"cargaIntegracaoPreCalculo", ValueKind::Contract, 183, flags::Nillable},  // CargaPreCalculoFrete
    {"rotaFrete", ValueKind::Contract, 185, flags::Nillable},  // CargaRotaFrete
    {"integracaoValePedagio", ValueKind::Contract, 195, flags::Nillable},  // WebService.Carga.ValePedagio
    {"dadosTransporte", ValueKind::Contract, 188, flags::Nillable},  // DadosTransporte
    {"embarqueContainer", ValueKind::Contract, 189, flags::Nillable},  // EmbarqueContainer
    {"carregamento", ValueKind::Contract, 58, flags::Nillable},  // Embarcador.Carga.Carregamento
    {"ajusteDatasPedido", ValueKind::Contract, 167, flags::Nillable},  // AjusteDatasPedido
    {"retornoBooking", ValueKind::Contract, 192, flags::Nillable},  // RetornoBooking
    {"documentoTransporte", ValueKind::Contract, 222, flags::Nillable},  // DocumentoTransporte
    {"cargaIntegracaoCompleta", ValueKind::Contract, 182, flags::Nillable},  // CargaIntegracaoCompleta
    {"envioCancelamentoCarga", ValueKind::Contract, 203, flags::Nillable},  // EnvioCancelamentoCarga
    {"cargaDocumentos", ValueKind::Contract, 180, flags::Nillable},  // CargaDocumentos
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"percentualSeparacao", ValueKind::Int, -1, flags::NotRegistered},
    {"separacaoMercadoriaConfirmada", ValueKind::Boolean, -1, flags::NotRegistered},
    {"viagem", ValueKind::Contract, 69, flags::Nillable},  // Viagem
    {"novaQuantidade", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"naoRetornarCargasComplementares", ValueKind::Boolean, -1, flags::Nillable},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"ObservacaoEncerramento", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroCarga", ValueKind::String, -1, flags::Nillable},
    {"dadosIntegracao", ValueKind::Contract, 156, flags::Nillable},  // CargaIntegracao
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloPedido", ValueKind::Int, -1, flags::NotRegistered},
    {"cargaIntegracao", ValueKind::Contract, 156, flags::Nillable},  // CargaIntegracao
    {"Agrupador", ValueKind::Contract, 196, flags::Nillable},  // Agrupador
    {"ProtocoloCargas", ValueKind::Array, 105, flags::Nillable},  // ArrayOfint
    {"cargaIntegracao", ValueKind::Contract, 156, flags::Nillable},  // CargaIntegracao
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"valorFrete", ValueKind::Contract, 85, flags::Nillable},  // FreteValor
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"etapas", ValueKind::Array, 94, flags::Nillable},  // ArrayOfAtualizacaoStatusEtapa
    {"cargaAtualizacaoRolagem", ValueKind::Contract, 179, flags::Nillable},  // CargaAtualizacaoRolagem
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"ListaProtocoloCarga", ValueKind::Array, 105, flags::Nillable},  // ArrayOfint
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 77, flags::Nillable},  // Embarcador.Documentos.Protocolos
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoIntegracaoTipoOperacao", ValueKind::String, -1, flags::Nillable},
    {"codigoIntegracaoFilial", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"cargaIntegracao", ValueKind::Contract, 156, flags::Nillable},  // CargaIntegracao
    {"protocoloOriginal", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocoloFinal", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoBooking", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"codigoOrdemServico", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroOrgemServico", ValueKind::String, -1, flags::Nillable},
    {"forma", ValueKind::Enumeration, 3, flags::None},  // FormaAverbacaoCTE
    {"novoValorMercadoria", ValueKind::Decimal, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoBooking", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"codigoOrdemServico", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroOrgemServico", ValueKind::String, -1, flags::Nillable},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoBooking", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"codigoOrdemServico", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroOrgemServico", ValueKind::String, -1, flags::Nillable},
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"motivoDoCancelamento", ValueKind::String, -1, flags::Nillable},
    {"usuarioERPSolicitouCancelamento", ValueKind::String, -1, flags::Nillable},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"motivoDoCancelamento", ValueKind::String, -1, flags::Nillable},
    {"usuarioERPSolicitouCancelamento", ValueKind::String, -1, flags::Nillable},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, flags::NotRegistered},
    {"motivoDoCancelamento", ValueKind::String, -1, flags::Nillable},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"codigosIntegracao", ValueKind::Contract, 187, flags::Nillable},  // CodigosIntegracao
    {"codigosIntegracao", ValueKind::Contract, 187, flags::Nillable},  // CodigosIntegracao
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloPreCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolos", ValueKind::Array, 75, flags::Nillable},  // WebService.Carga.ArrayOfProtocolos
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"emails", ValueKind::String, -1, flags::Nillable},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroCarga", ValueKind::String, -1, flags::Nillable},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"numeroCarga", ValueKind::String, -1, flags::Nillable},
    {"protocoloPedido", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"dataHora", ValueKind::String, -1, flags::Nillable},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"alteracaoPedido", ValueKind::Contract, 220, flags::Nillable},  // AlteracaoPedido
    {"modeloVeicular", ValueKind::Contract, 43, flags::Nillable},  // ModeloVeicular
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoIntegracao", ValueKind::String, -1, flags::Nillable},
    {"descricao", ValueKind::String, -1, flags::Nillable},
    {"faixaInicial", ValueKind::Decimal, -1, flags::NotRegistered},
    {"faixaFinal", ValueKind::Decimal, -1, flags::NotRegistered},
    {"codigoIntegracao", ValueKind::String, -1, flags::Nillable},
    {"descricao", ValueKind::String, -1, flags::Nillable},
    {"faixaInicial", ValueKind::Decimal, -1, flags::Nillable},
    {"faixaFinal", ValueKind::Decimal, -1, flags::Nillable},
    {"dataHoraInicio", ValueKind::String, -1, flags::Nillable},
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolosIntegracaoPedido", ValueKind::Array, 105, flags::Nillable},  // ArrayOfint
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"pedidos", ValueKind::Array, 83, flags::Nillable},  // WebService.Carga.ArrayOfPedido
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"produto", ValueKind::Contract, 112, flags::Nillable},  // Embarcador.Pedido.Produto
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"dataInicioViagem", ValueKind::String, -1, flags::Nillable},
    {"nomeEmpurrador", ValueKind::String, -1, flags::Nillable},
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"dataFinalViagem", ValueKind::String, -1, flags::Nillable},
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"dataPrevisaoEntrega", ValueKind::String, -1, flags::Nillable},
};

// A row holds the operation's name, its first index in kParams, its parameter count, then the kind
// and type index of its result. The ranges cover kParams without gap or overlap, each start being
// the previous start plus count: AtualizarPedido (33, 3) takes 33 to 35, AdicionarCarga starts at
// 36, and the last row ends at 155 + 2 = 157, the table's length. A count of 0 consumes nothing,
// so BuscarCargasPorTransportador and its V2 both start at 22. One parameter more or less shifts
// the start of every later row; a stale start still compiles but selects a neighbour's parameters.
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

// Hands out one shared description of the port type, the same object on every call. That identity
// matters to the binding code, which stores the address of the result in its own static portTypes
// array; returning by value would leave it no lasting object to point at. The two tables are
// constexpr and so are ready before any code runs, which lets the first call come at any point of
// start-up without depending on the initialisation order of other source files.
const platform::ModelPortType& cargasPortType() {
    // Initialised once, on the first call, and C++ makes concurrent first callers wait for that to
    // finish. The values are matched to the members by position, so the order must follow the
    // declaration of ModelPortType: the interface name and the shorter service name are
    // neighbouring strings, and exchanging them would still compile. The action string is a
    // pattern shared by the whole operation table; with the marker replaced by BuscarCarga it
    // reads ICargas/BuscarCarga. The operation table comes before the parameter table, and both
    // must come from the same generation, since the starts in the first are positions in the
    // second.
    static const platform::ModelPortType portType{
        "ICargas", "Cargas", "utf-8", "ICargas/%operationName%", true, platform::flags::OptionalNillable, platform::flags::Nillable, kOperations, kParams};
    // The reference stays valid after the return because portType has static storage duration and
    // is destroyed only at program exit. Callers share a const object, so they can read the
    // operations and parameters but not adjust them for one binding alone.
    return portType;
}

} // namespace plant::services
