// Generated from the service's published type tables; edit the tables, not the loop that reads them.
// clang-format off
#include "services/trip_monitoring/TripMonitoringModel.h"

namespace plant::services {

namespace {

using platform::ValueKind;

constexpr platform::ServiceElement kElements[] = {
    {"TipoRetorno", ValueKind::Int, -1, 0},
    {"SenhaControle", ValueKind::String, -1, 1},
    {"CodigoMotivo", ValueKind::String, -1, 1},
    {"Motivo", ValueKind::String, -1, 1},
    {"IdSetor", ValueKind::Int, -1, 0},
    {"Setor", ValueKind::String, -1, 1},
    {"IdArea", ValueKind::Int, -1, 0},
    {"Area", ValueKind::String, -1, 1},
    {"Observacao", ValueKind::String, -1, 1},
    {"IdUsuario", ValueKind::Int, -1, 0},
    {"IdOperador", ValueKind::Int, -1, 0},
    {"LoginUsuario", ValueKind::String, -1, 1},
    {"Operador", ValueKind::String, -1, 1},
    {"NumeroViagem", ValueKind::String, -1, 1},
    {"CNPJUnidade", ValueKind::String, -1, 1},
    {"NumeroNF", ValueKind::String, -1, 1},
    {"SerieNF", ValueKind::String, -1, 1},
    {"Placa", ValueKind::String, -1, 1},
    {"IdViagem", ValueKind::Int, -1, 0},
    {"DevolucaoContabil", ValueKind::Boolean, -1, 0},
    {"ItensDevolvidos", ValueKind::Array, 7, 1},  // ArrayOfItemAnomalia
    {"Latitude", ValueKind::Decimal, -1, 0},
    {"Longitude", ValueKind::Decimal, -1, 0},
    {"Nome", ValueKind::String, -1, 1},
    {"Cidade", ValueKind::String, -1, 1},
    {"Codigo", ValueKind::String, -1, 1},
    {"Endereco", ValueKind::String, -1, 1},
    {"Email", ValueKind::String, -1, 1},
    {"Telefone", ValueKind::String, -1, 1},
    {"Cep", ValueKind::String, -1, 1},
    {"Bairro", ValueKind::String, -1, 1},
    {"Latitude", ValueKind::Decimal, -1, 0},
    {"Longitude", ValueKind::Decimal, -1, 0},
    {"Orderm", ValueKind::Int, -1, 0},
    {"nrCGCCPFLocalDescarga", ValueKind::String, -1, 1},
    {"dsCliDestino", ValueKind::String, -1, 1},
    {"cdCidDestino", ValueKind::String, -1, 1},
    {"dtPrevChegada", ValueKind::DateTime, -1, 0},
    {"cdProdutoDestinatario", ValueKind::String, -1, 1},
    {"vlProdutoDestinatario", ValueKind::Decimal, -1, 4},
    {"nrControleProgramacao1", ValueKind::String, -1, 1},
    {"Observacao", ValueKind::String, -1, 1},
    {"flTrocaNota", ValueKind::String, -1, 1},
    {"Sequencia", ValueKind::Short, -1, 0},
    {"Codigo", ValueKind::String, -1, 1},
    {"Referencia", ValueKind::String, -1, 1},
    {"Latitude", ValueKind::Decimal, -1, 4},
    {"Longitude", ValueKind::Decimal, -1, 4},
    {"EstimativaInicio", ValueKind::DateTime, -1, 0},
    {"EstimativaFim", ValueKind::DateTime, -1, 0},
    {"Peso", ValueKind::Decimal, -1, 4},
    {"Cubagem", ValueKind::Decimal, -1, 4},
    {"Valor", ValueKind::Decimal, -1, 4},
    {"Endereco", ValueKind::String, -1, 1},
    {"Bairro", ValueKind::String, -1, 1},
    {"Cidade", ValueKind::String, -1, 1},
    {"TipoCliente", ValueKind::String, -1, 1},
    {"NotasFiscais", ValueKind::Array, 10, 1},  // ArrayOfNotaFiscal
    {"QtdCaixas", ValueKind::Int, -1, 0},
    {"TempoEntrega", ValueKind::Int, -1, 4},
    {"IniRecebManha", ValueKind::String, -1, 1},
    {"FimRecebManha", ValueKind::String, -1, 1},
    {"IniRecebTarde", ValueKind::String, -1, 1},
    {"FimRecebTarde", ValueKind::String, -1, 1},
    {"Id", ValueKind::Int, -1, 0},
    {"DataCriacao", ValueKind::DateTime, -1, 0},
    {"CodigoCliente", ValueKind::String, -1, 1},
    {"IdReferencia", ValueKind::Int, -1, 0},
    {"PesoTotal", ValueKind::Decimal, -1, 0},
    {"PesoLiquidoTotal", ValueKind::Decimal, -1, 0},
    {"CubagemTotal", ValueKind::Decimal, -1, 0},
    {"ValorTotal", ValueKind::Decimal, -1, 0},
    {"QtdCaixas", ValueKind::Int, -1, 0},
    {"Sequencia", ValueKind::Int, -1, 0},
    {"Observacoes", ValueKind::String, -1, 1},
    {"Status", ValueKind::Int, -1, 0},
    {"EstimativaInicio", ValueKind::DateTime, -1, 0},
    {"EstimativaFim", ValueKind::DateTime, -1, 0},
    {"TripId", ValueKind::Int, -1, 0},
    {"EfetividadeNF", ValueKind::Decimal, -1, 0},
    {"Devolucao", ValueKind::Decimal, -1, 0},
    {"Reentrega", ValueKind::Decimal, -1, 0},
    {"ViagensAprovadasFrio", ValueKind::Decimal, -1, 0},
    {"Homologacao", ValueKind::Decimal, -1, 0},
    {"Largada", ValueKind::Decimal, -1, 0},
    {"Motivo", ValueKind::String, -1, 1},
    {"Sequencia", ValueKind::Byte, -1, 0},
    {"Codigo", ValueKind::String, -1, 1},
    {"Descricao", ValueKind::String, -1, 1},
    {"Unidade", ValueKind::String, -1, 1},
    {"Quantidade", ValueKind::Decimal, -1, 0},
    {"ValorUnitario", ValueKind::Decimal, -1, 0},
    {"PesoUnitario", ValueKind::Decimal, -1, 0},
    {"PesoTotalBruto", ValueKind::Decimal, -1, 0},
    {"PesoTotalLiquido", ValueKind::Decimal, -1, 0},
    {"PesoLiquidoUnitario", ValueKind::Decimal, -1, 0},
    {"CubagemUnitaria", ValueKind::Decimal, -1, 0},
    {"Lote", ValueKind::String, -1, 1},
    {"ValidoAte", ValueKind::DateTime, -1, 4},
    {"FabricadoEm", ValueKind::DateTime, -1, 4},
    {"DiasValidade", ValueKind::Int, -1, 0},
    {"Codigo", ValueKind::String, -1, 1},
    {"QtdeDevolvida", ValueKind::Decimal, -1, 4},
    {"PesoBrutoDevolvido", ValueKind::Decimal, -1, 4},
    {"PesoLiquidoDevolvido", ValueKind::Decimal, -1, 4},
    {"NFDevolucao", ValueKind::String, -1, 1},
    {"SerieNFDevolucao", ValueKind::String, -1, 1},
    {"CodigoMotivo", ValueKind::String, -1, 1},
    {"Motivo", ValueKind::String, -1, 1},
    {"IdSetor", ValueKind::Int, -1, 0},
    {"Setor", ValueKind::String, -1, 1},
    {"IdArea", ValueKind::Int, -1, 0},
    {"Area", ValueKind::String, -1, 1},
    {"Codigo", ValueKind::String, -1, 1},
    {"QtdeDevolvida", ValueKind::Decimal, -1, 4},
    {"ValorDevolvido", ValueKind::Decimal, -1, 4},
    {"PesoBrutoDevolvido", ValueKind::Decimal, -1, 4},
    {"PesoLiquidoDevolvido", ValueKind::Decimal, -1, 4},
    {"CubagemDevolida", ValueKind::Decimal, -1, 4},
    {"NFDevolucao", ValueKind::String, -1, 1},
    {"SerieNFDevolucao", ValueKind::String, -1, 1},
    {"Apelido", ValueKind::String, -1, 1},
    {"Nome", ValueKind::String, -1, 1},
    {"Endereco", ValueKind::String, -1, 1},
    {"Complemento", ValueKind::String, -1, 1},
    {"Cep", ValueKind::String, -1, 1},
    {"Cidade", ValueKind::String, -1, 1},
    {"Estado", ValueKind::String, -1, 1},
    {"RG", ValueKind::String, -1, 1},
    {"CPF", ValueKind::String, -1, 1},
    {"CNH", ValueKind::String, -1, 1},
    {"Categoria", ValueKind::String, -1, 1},
    {"TelefoneCasa", ValueKind::String, -1, 1},
    {"Celular", ValueKind::String, -1, 1},
    {"Email", ValueKind::String, -1, 1},
    {"DataAdmissao", ValueKind::DateTime, -1, 4},
    {"DataDemissao", ValueKind::DateTime, -1, 4},
    {"Ativo", ValueKind::Boolean, -1, 0},
    {"LicencaMotoristaVencimento", ValueKind::DateTime, -1, 4},
    {"DataLicenca", ValueKind::DateTime, -1, 4},
    {"NomePai", ValueKind::String, -1, 1},
    {"NomeMae", ValueKind::String, -1, 1},
    {"TempoServico", ValueKind::Int, -1, 0},
    {"DataValidadeCNH", ValueKind::DateTime, -1, 4},
    {"TelefoneTrabalho", ValueKind::String, -1, 1},
    {"Identificador", ValueKind::String, -1, 1},
    {"IdViagem", ValueKind::Int, -1, 0},
    {"Placa", ValueKind::String, -1, 1},
    {"NotaFiscal", ValueKind::String, -1, 1},
    {"Serie", ValueKind::Int, -1, 0},
    {"InicioEntrega", ValueKind::DateTime, -1, 0},
    {"ConclusaoEntrega", ValueKind::DateTime, -1, 0},
    {"EntregaManual", ValueKind::Boolean, -1, 0},
    {"IdOperador", ValueKind::Int, -1, 0},
    {"Operador", ValueKind::String, -1, 1},
    {"Sequencia", ValueKind::Short, -1, 0},
    {"Numero", ValueKind::String, -1, 1},
    {"Serie", ValueKind::Int, -1, 4},
    {"TipoOperacao", ValueKind::String, -1, 1},
    {"Referencia", ValueKind::String, -1, 1},
    {"EstimativaInicio", ValueKind::DateTime, -1, 0},
    {"EstimativaFim", ValueKind::DateTime, -1, 0},
    {"Peso", ValueKind::Decimal, -1, 4},
    {"PesoLiquido", ValueKind::Decimal, -1, 4},
    {"Cubagem", ValueKind::Decimal, -1, 4},
    {"Valor", ValueKind::Decimal, -1, 4},
    {"Observacoes", ValueKind::String, -1, 1},
    {"CodigoVendedor", ValueKind::String, -1, 1},
    {"CodigoPromotor", ValueKind::String, -1, 1},
    {"CodigoSupervisor", ValueKind::String, -1, 1},
    {"CodigoGerente", ValueKind::String, -1, 1},
    {"IdVendedor", ValueKind::String, -1, 1},
    {"NomeVendedor", ValueKind::String, -1, 1},
    {"FoneVendedor", ValueKind::String, -1, 1},
    {"EmailVendedor", ValueKind::String, -1, 1},
    {"NomeSupervisor", ValueKind::String, -1, 1},
    {"FoneSupervisor", ValueKind::String, -1, 1},
    {"EmailSupervisor", ValueKind::String, -1, 1},
    {"IdPromotor", ValueKind::String, -1, 1},
    {"NomePromotor", ValueKind::String, -1, 1},
    {"FonePromotor", ValueKind::String, -1, 1},
    {"EmailPromotor", ValueKind::String, -1, 1},
    {"IdGerente", ValueKind::String, -1, 1},
    {"NomeGerente", ValueKind::String, -1, 1},
    {"FoneGerente", ValueKind::String, -1, 1},
    {"EmailGerente", ValueKind::String, -1, 1},
    {"Itens", ValueKind::Array, 6, 1},  // ArrayOfItem
    {"DivisaoEmpresarial", ValueKind::Int, -1, 4},
    {"NumeroOrdem", ValueKind::String, -1, 1},
    {"QtdCaixas", ValueKind::Int, -1, 0},
    {"OrdemEspecial", ValueKind::Boolean, -1, 0},
    {"NumeroPedido", ValueKind::Int, -1, 4},
    {"Cargo", ValueKind::String, -1, 1},
    {"Celular", ValueKind::String, -1, 1},
    {"Codigo", ValueKind::String, -1, 1},
    {"Email", ValueKind::String, -1, 1},
    {"Fone", ValueKind::String, -1, 1},
    {"Nome", ValueKind::String, -1, 1},
    {"Codigo", ValueKind::String, -1, 1},
    {"Descricao", ValueKind::String, -1, 1},
    {"Peso", ValueKind::Decimal, -1, 4},
    {"Cubagem", ValueKind::Decimal, -1, 4},
    {"Valor", ValueKind::Decimal, -1, 4},
    {"Unidade", ValueKind::String, -1, 1},
    {"Status", ValueKind::Int, -1, 0},
    {"nrProgramacao", ValueKind::String, -1, 1},
    {"cdProduto", ValueKind::String, -1, 1},
    {"vlPeso", ValueKind::Decimal, -1, 4},
    {"cdTipoCarga", ValueKind::String, -1, 1},
    {"nrCGCCPFLocalCarregamento", ValueKind::String, -1, 1},
    {"dtPrevIniCarreg", ValueKind::DateTime, -1, 0},
    {"dtPrevFimCarreg", ValueKind::DateTime, -1, 0},
    {"dtConfirmacao", ValueKind::DateTime, -1, 0},
    {"destinatarios", ValueKind::Array, 2, 1},  // ArrayOfDestinatarioProgramacao
    {"Id", ValueKind::Int, -1, 0},
    {"Mensagem", ValueKind::String, -1, 1},
    {"Identificador", ValueKind::String, -1, 1},
    {"TipoRetorno", ValueKind::Int, -1, 0},
    {"SenhaControle", ValueKind::String, -1, 1},
    {"CodigoMotivo", ValueKind::String, -1, 1},
    {"Motivo", ValueKind::String, -1, 1},
    {"NumeroViagem", ValueKind::String, -1, 1},
    {"CNPJUnidade", ValueKind::String, -1, 1},
    {"NumeroNF", ValueKind::String, -1, 1},
    {"Placa", ValueKind::String, -1, 1},
    {"IdViagem", ValueKind::Int, -1, 0},
    {"ItensDevolvidos", ValueKind::Array, 8, 1},  // ArrayOfItemDevolucao
    {"schema", platform::ValueKind::XmlDocument, -1, 128},
    {"schema", platform::ValueKind::XmlDocument, -1, 128},
    {"Identificador", ValueKind::String, -1, 1},
    {"Placa", ValueKind::String, -1, 1},
    {"Coordenadas", ValueKind::Array, 1, 1},  // ArrayOfCoordenadaRoteiro
    {"Observacoes", ValueKind::String, -1, 1},
    {"ReturnID", ValueKind::Int, -1, 0},
    {"ReturnDescription", ValueKind::String, -1, 1},
    {"ReturnDataset", ValueKind::Contract, 18, 1},  // ReturnDataset
    {"Codigo", ValueKind::Int, -1, 0},
    {"Mensagem", ValueKind::String, -1, 1},
    {"ReturnID", ValueKind::Int, -1, 0},
    {"ReturnDescription", ValueKind::String, -1, 1},
    {"ReturnDataset", ValueKind::Contract, 19, 1},  // ReturnDataset (second)
    {"Table", ValueKind::Array, 12, 1},  // ArrayOfTable1
    {"sgrRetornaReservasCliente", ValueKind::Contract, 24, 1},  // sgrRetornaReservasCliente
    {"Placa", ValueKind::String, -1, 1},
    {"Status", ValueKind::String, -1, 1},
    {"CodigoStatus", ValueKind::Int, -1, 0},
    {"CDMONIT", ValueKind::String, -1, 1},
    {"CDPROGRAMACAO", ValueKind::String, -1, 1},
    {"NRPLACA", ValueKind::String, -1, 1},
    {"CARRETA1", ValueKind::String, -1, 1},
    {"NRCPFMOT", ValueKind::String, -1, 1},
    {"DSMOT", ValueKind::String, -1, 1},
    {"FLSITUACAO", ValueKind::String, -1, 1},
    {"DSFLSITUACAO", ValueKind::String, -1, 1},
    {"CDCIDORIG", ValueKind::String, -1, 1},
    {"DSNOMECIDORIG", ValueKind::String, -1, 1},
    {"CDCIDDEST", ValueKind::String, -1, 1},
    {"DSNOMECIDDEST", ValueKind::String, -1, 1},
    {"NRCONTROLEPROGRAMACAO1", ValueKind::String, -1, 1},
    {"NRCONTROLEPROGRAMACAO2", ValueKind::String, -1, 1},
    {"NRCONTROLEPROGRAMACAO3", ValueKind::String, -1, 1},
    {"NRCONTROLEPROGRAMACAO4", ValueKind::String, -1, 1},
    {"NRCONTROLEPROGRAMACAO6", ValueKind::String, -1, 1},
    {"DTINCL", ValueKind::DateTime, -1, 0},
    {"CARACTERISTICAVEICULO", ValueKind::String, -1, 1},
    {"DSNOMEDESTINATARIO", ValueKind::String, -1, 1},
    {"DTPREVORIG", ValueKind::DateTime, -1, 0},
    {"DTPREVCHEGADA", ValueKind::DateTime, -1, 0},
    {"DTULTPOS", ValueKind::DateTime, -1, 0},
    {"PROGRAMADORINCLUSAO", ValueKind::String, -1, 1},
    {"Nome", ValueKind::String, -1, 1},
    {"NomeFantasia", ValueKind::String, -1, 1},
    {"CNPJ", ValueKind::String, -1, 1},
    {"Endereco", ValueKind::String, -1, 1},
    {"Complemento", ValueKind::String, -1, 1},
    {"CEP", ValueKind::String, -1, 1},
    {"Cidade", ValueKind::String, -1, 1},
    {"Estado", ValueKind::String, -1, 1},
    {"Fone", ValueKind::String, -1, 1},
    {"Fax", ValueKind::String, -1, 1},
    {"Celular", ValueKind::String, -1, 1},
    {"Fone2", ValueKind::String, -1, 1},
    {"Email", ValueKind::String, -1, 1},
    {"Skype", ValueKind::String, -1, 1},
    {"Email2", ValueKind::String, -1, 1},
    {"EmailsPanico", ValueKind::String, -1, 1},
    {"Observacoes", ValueKind::String, -1, 1},
    {"Website", ValueKind::String, -1, 1},
    {"Unidade", ValueKind::Boolean, -1, 0},
    {"Cooperativa", ValueKind::Boolean, -1, 0},
    {"Identificador", ValueKind::String, -1, 1},
    {"EstimativaInicio", ValueKind::DateTime, -1, 0},
    {"EstimativaFim", ValueKind::DateTime, -1, 0},
    {"IdCliente", ValueKind::Int, -1, 4},
    {"IdEmbarcador", ValueKind::Int, -1, 4},
    {"IdUnidade", ValueKind::Int, -1, 4},
    {"CNPJUnidade", ValueKind::String, -1, 1},
    {"IdCooperativa", ValueKind::Int, -1, 4},
    {"IdTransportadora", ValueKind::Int, -1, 4},
    {"CodigoOrigem", ValueKind::String, -1, 1},
    {"Origem", ValueKind::String, -1, 1},
    {"CodigoDestino", ValueKind::String, -1, 1},
    {"Destino", ValueKind::String, -1, 1},
    {"TemperaturaMinima", ValueKind::Int, -1, 4},
    {"TemperaturaMaxima", ValueKind::Int, -1, 4},
    {"Produto", ValueKind::String, -1, 1},
    {"Observacoes", ValueKind::String, -1, 1},
    {"Motorista", ValueKind::String, -1, 1},
    {"Placa", ValueKind::String, -1, 1},
    {"FoneMotorista", ValueKind::String, -1, 1},
    {"Tipo", ValueKind::String, -1, 1},
    {"Peso", ValueKind::Decimal, -1, 4},
    {"Valor", ValueKind::Decimal, -1, 4},
    {"Cubagem", ValueKind::Decimal, -1, 4},
    {"ViagemPrioritaria", ValueKind::Int, -1, 0},
    {"Entregas", ValueKind::Array, 3, 1},  // ArrayOfEntrega
    {"NumeroOrdemCarregamento", ValueKind::String, -1, 1},
    {"QtdCaixas", ValueKind::Int, -1, 0},
    {"PossuiOrdemEspecial", ValueKind::Boolean, -1, 0},
    {"InicioCarregamento", ValueKind::DateTime, -1, 4},
    {"FimCarregamento", ValueKind::DateTime, -1, 4},
    {"InicioPreFrio", ValueKind::DateTime, -1, 4},
    {"Id", ValueKind::Int, -1, 0},
    {"Identificador", ValueKind::String, -1, 1},
    {"DataCriacao", ValueKind::DateTime, -1, 0},
    {"DataEstimada", ValueKind::DateTime, -1, 0},
    {"CodigoRota", ValueKind::String, -1, 1},
    {"IdVeiculo", ValueKind::Int, -1, 0},
    {"PesoTotal", ValueKind::Decimal, -1, 0},
    {"PesoLiquidoTotal", ValueKind::Decimal, -1, 0},
    {"CubagemTotal", ValueKind::Decimal, -1, 0},
    {"ValorTotal", ValueKind::Decimal, -1, 0},
    {"QtdCaixas", ValueKind::Int, -1, 0},
    {"QtdEntregas", ValueKind::Int, -1, 0},
    {"DataConfirmacao", ValueKind::DateTime, -1, 4},
    {"Observacoes", ValueKind::String, -1, 1},
    {"IdEmbarcador", ValueKind::Int, -1, 4},
    {"IdUnidade", ValueKind::Int, -1, 4},
    {"IdCooperativa", ValueKind::Int, -1, 4},
    {"IdTransportadora", ValueKind::Int, -1, 4},
    {"Status", ValueKind::Int, -1, 0},
    {"Placa", ValueKind::String, -1, 1},
    {"CNPJUnidade", ValueKind::String, -1, 1},
    {"OrdemEmbarque", ValueKind::String, -1, 1},
    {"Doca", ValueKind::String, -1, 1},
    {"Entregas", ValueKind::Array, 4, 1},  // ArrayOfEntregaPlanejada
};

constexpr platform::ServiceContract kContracts[] = {
    {"Anomalia", 0, 21, false},  // 0
    {"Cliente", 21, 10, false},  // 1
    {"CoordenadaRoteiro", 31, 3, false},  // 2
    {"DestinatarioProgramacao", 34, 9, false},  // 3
    {"Entrega", 43, 21, false},  // 4
    {"EntregaPlanejada", 64, 14, false},  // 5
    {"Indicadores", 78, 8, false},  // 6
    {"Item", 86, 15, false},  // 7
    {"ItemAnomalia", 101, 12, false},  // 8
    {"ItemDevolucao", 113, 8, false},  // 9
    {"Motorista", 121, 24, false},  // 10
    {"NotaEntregue", 145, 10, false},  // 11
    {"NotaFiscal", 155, 37, false},  // 12
    {"Pessoa", 192, 6, false},  // 13
    {"Produto", 198, 7, false},  // 14
    {"programacao", 205, 9, false},  // 15
    {"Retorno", 214, 3, true},  // 16
    {"RetornoDevolucao", 217, 10, false},  // 17
    {"ReturnDataset", 227, 1, false},  // 18
    {"ReturnDataset", 228, 1, false},  // 19
    {"RoteiroViagem", 229, 4, false},  // 20
    {"sgrAdicionarProgramacaoResult", 233, 3, false},  // 21
    {"sgrCancelaProgramacaoResult", 236, 2, true},  // 22
    {"sgrEditarProgramacaoResult", 238, 3, false},  // 23
    {"sgrRetornaReservasCliente", 241, 1, false},  // 24
    {"sgrRetornaReservasClienteResult", 242, 1, true},  // 25
    {"StatusVeiculo", 243, 3, true},  // 26
    {"Table1", 246, 24, false},  // 27
    {"Transportadora", 270, 20, false},  // 28
    {"Viagem", 290, 32, false},  // 29
    {"ViagemPlanejada", 322, 24, false},  // 30
};

constexpr platform::ServiceArray kArrays[] = {
    {"ArrayOfAnomalia", 0, nullptr, true},  // 0
    {"ArrayOfCoordenadaRoteiro", 2, "CoordenadaRoteiro", false},  // 1
    {"ArrayOfDestinatarioProgramacao", 3, "DestinatarioProgramacao", false},  // 2
    {"ArrayOfEntrega", 4, nullptr, false},  // 3
    {"ArrayOfEntregaPlanejada", 5, "EntregaPlanejada", false},  // 4
    {"ArrayOfIndicadores", 6, nullptr, false},  // 5
    {"ArrayOfItem", 7, nullptr, false},  // 6
    {"ArrayOfItemAnomalia", 8, "ItemAnomalia", false},  // 7
    {"ArrayOfItemDevolucao", 9, "ItemDevolucao", false},  // 8
    {"ArrayOfNotaEntregue", 11, nullptr, true},  // 9
    {"ArrayOfNotaFiscal", 12, nullptr, false},  // 10
    {"ArrayOfRetornoDevolucao", 17, nullptr, true},  // 11
    {"ArrayOfTable1", 27, "Table1", false},  // 12
};

constexpr platform::ServiceParam kSoapParams[] = {
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"programacao", ValueKind::Contract, 15},  // programacao
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"programacao", ValueKind::Contract, 15},  // programacao
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"cdProgramacao", ValueKind::String, -1},
    {"cdMotivoCancelaProg", ValueKind::String, -1},
    {"dsDetalhamentoCancela", ValueKind::String, -1},
    {"dsEmail", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"programacao", ValueKind::Contract, 15},  // programacao
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"dtInicial", ValueKind::DateTime, -1},
    {"dtFinal", ValueKind::DateTime, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Viagem", ValueKind::Contract, 29},  // Viagem
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Vendedor", ValueKind::Contract, 13},  // Pessoa
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Gerente", ValueKind::Contract, 13},  // Pessoa
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Supervisor", ValueKind::Contract, 13},  // Pessoa
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Promotor", ValueKind::Contract, 13},  // Pessoa
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Motorista", ValueKind::Contract, 10},  // Motorista
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Texto", ValueKind::String, -1},
    {"Arquivo", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Cliente", ValueKind::Contract, 1},  // Cliente
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Transportadora", ValueKind::Contract, 28},  // Transportadora
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Produto", ValueKind::Contract, 14},  // Produto
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::Boolean, -1},
    {"viagensCanceladas", ValueKind::Boolean, -1},
    {"periodoHoras", ValueKind::Int, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"IdViagem", ValueKind::Int, -1},
    {"Identificador", ValueKind::String, -1},
    {"Cnpj", ValueKind::String, -1},
    {"Anomalia", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"IdUnidade", ValueKind::Int, -1},
    {"TipoRetorno", ValueKind::String, -1},
    {"CNPJTransportadora", ValueKind::String, -1},
    {"InicioPeriodo", ValueKind::DateTime, -1},
    {"FimPeriodo", ValueKind::DateTime, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Roteiro", ValueKind::Contract, 20},  // RoteiroViagem
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::Boolean, -1},
    {"viagensCanceladas", ValueKind::Boolean, -1},
    {"periodoHoras", ValueKind::Int, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::Boolean, -1},
    {"periodoHoras", ValueKind::Int, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Placa", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Placa", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Viagem", ValueKind::Contract, 29},  // Viagem
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"ViagemPlanejada", ValueKind::Contract, 30},  // ViagemPlanejada
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"IdViagem", ValueKind::Int, -1},
    {"Identificador", ValueKind::String, -1},
    {"Anomalia", ValueKind::String, -1},
};

constexpr platform::ServiceOperation kSoapOperations[] = {
    {"sgrImportarProgramacao", 0, 5, ValueKind::Contract, 21},  // sgrAdicionarProgramacaoResult
    {"sgrAdicionarProgramacao", 5, 5, ValueKind::Contract, 21},  // sgrAdicionarProgramacaoResult
    {"sgrCancelaProgramacao", 10, 8, ValueKind::Contract, 22},  // sgrCancelaProgramacaoResult
    {"sgrEditarProgramacao", 18, 5, ValueKind::Contract, 23},  // sgrEditarProgramacaoResult
    {"sgrRetornaReservasCliente", 23, 6, ValueKind::Contract, 25},  // sgrRetornaReservasClienteResult
    {"Autenticar", 29, 2, ValueKind::Contract, 16},  // Retorno
    {"ImportarViagem", 31, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarVendedor", 34, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarGerente", 37, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarSupervisor", 40, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarPromotor", 43, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarMotorista", 46, 3, ValueKind::Contract, 16},  // Retorno
    {"GravarLog", 49, 4, ValueKind::Contract, -1},  // none
    {"ImportarCliente", 53, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarTransportadora", 56, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarProduto", 59, 3, ValueKind::Contract, 16},  // Retorno
    {"RetornarViagemDevolucao", 62, 6, ValueKind::Array, 11},  // ArrayOfRetornoDevolucao
    {"CancelarViagem", 68, 6, ValueKind::Contract, 16},  // Retorno
    {"ConsultaIndicadores", 74, 7, ValueKind::Array, 5},  // ArrayOfIndicadores
    {"ImportarRoteiroViagem", 81, 3, ValueKind::Contract, 16},  // Retorno
    {"RetornarAnomalias", 84, 6, ValueKind::Array, 0},  // ArrayOfAnomalia
    {"RetornarNFsEntregues", 90, 5, ValueKind::Array, 9},  // ArrayOfNotaEntregue
    {"RetornarStatusVeiculo", 95, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"ConsultarPlacaDisponivel", 98, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"ImportarViagemFaturada", 101, 3, ValueKind::Contract, 16},  // Retorno
    {"ImportarViagemPlanejada", 104, 3, ValueKind::Contract, 16},  // Retorno
    {"CancelarViagemPlanejada", 107, 5, ValueKind::Contract, 16},  // Retorno
};

constexpr platform::ServiceParam kHttpParams[] = {
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::String, -1},
    {"cdProgramacao", ValueKind::String, -1},
    {"cdMotivoCancelaProg", ValueKind::String, -1},
    {"dsDetalhamentoCancela", ValueKind::String, -1},
    {"dsEmail", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJUnidade", ValueKind::String, -1},
    {"IdUnidade", ValueKind::String, -1},
    {"dtInicial", ValueKind::String, -1},
    {"dtFinal", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Texto", ValueKind::String, -1},
    {"Arquivo", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::String, -1},
    {"viagensCanceladas", ValueKind::String, -1},
    {"periodoHoras", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"IdViagem", ValueKind::String, -1},
    {"Identificador", ValueKind::String, -1},
    {"Cnpj", ValueKind::String, -1},
    {"Anomalia", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::String, -1},
    {"viagensCanceladas", ValueKind::String, -1},
    {"periodoHoras", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"CNPJEmissor", ValueKind::String, -1},
    {"viagemFechadas", ValueKind::String, -1},
    {"periodoHoras", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Placa", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"Placa", ValueKind::String, -1},
    {"Login", ValueKind::String, -1},
    {"Senha", ValueKind::String, -1},
    {"IdViagem", ValueKind::String, -1},
    {"Identificador", ValueKind::String, -1},
    {"Anomalia", ValueKind::String, -1},
};

constexpr platform::ServiceOperation kHttpOperations[] = {
    {"sgrCancelaProgramacao", 0, 8, ValueKind::Contract, 22},  // sgrCancelaProgramacaoResult
    {"sgrRetornaReservasCliente", 8, 6, ValueKind::Contract, 25},  // sgrRetornaReservasClienteResult
    {"Autenticar", 14, 2, ValueKind::Contract, 16},  // Retorno
    {"GravarLog", 16, 4, ValueKind::Contract, -1},  // none
    {"RetornarViagemDevolucao", 20, 6, ValueKind::Array, 11},  // ArrayOfRetornoDevolucao
    {"CancelarViagem", 26, 6, ValueKind::Contract, 16},  // Retorno
    {"RetornarAnomalias", 32, 6, ValueKind::Array, 0},  // ArrayOfAnomalia
    {"RetornarNFsEntregues", 38, 5, ValueKind::Array, 9},  // ArrayOfNotaEntregue
    {"RetornarStatusVeiculo", 43, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"ConsultarPlacaDisponivel", 46, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"CancelarViagemPlanejada", 49, 5, ValueKind::Contract, 16},  // Retorno
};

constexpr platform::ServicePortType kPortTypes[] = {
    {"SiviraFullWebServiceSoap", "SiviraFullWebService", "utf-8", "/%operationName%", true, false, kSoapOperations, kSoapParams, {}},
    {"SiviraFullWebServiceHttpGet", "SiviraFullWebService", "utf-8", nullptr, false, true, kHttpOperations, kHttpParams, {}},
    {"SiviraFullWebServiceHttpPost", "SiviraFullWebService", "utf-8", nullptr, false, true, kHttpOperations, kHttpParams, {}},
};

} // namespace

const platform::ServiceModel& tripMonitoringModel() {
    static const platform::ServiceModel model{platform::SoapService::TripMonitoring, "/sivirafull/Service.asmx",
                                              kContracts, kElements, kArrays, kPortTypes};
    return model;
}

} // namespace plant::services
