// Generated from the service's published type tables; edit the tables, not the loop that reads them.
// clang-format off
#include "services/trip_monitoring/TripMonitoringModel.h"

namespace plant::services {

namespace {

using platform::ItemName;
using platform::OperationInfo;
using platform::SoapSetting;
using platform::TypeForms;
using platform::ValueKind;
namespace flags = platform::flags;

// The service's one namespace: the host setting followed by the path the service publishes.
constexpr std::uint16_t kService = 0;
// The other tables name their area by position, and kService is position 0 here. A second area
// therefore has to be added after this row; placed before it, it would move all the contracts,
// arrays and port types that use kService into the new namespace. The host half is a setting key,
// not text, so the full namespace is put together from the setting and cannot be read off this
// table. The slash between the two halves is part of the path.
constexpr platform::ModelArea kAreas[] = {{"/sivirafull/Service.asmx", SoapSetting::TripMonitoringHost}};

// The model does not say which port type registers a type: the binding registers them all.
constexpr std::uint8_t kNoBindings = 0;

// Holds the elements of all the contracts end to end. A row does not name its owner, which is
// known only from the first index and count in kContracts, so inserting or removing a row shifts
// the first index of each later contract. The third column is a position in kArrays for
// ValueKind::Array, in kContracts for ValueKind::Contract, and -1 for the other kinds:
// ItensDevolvidos with 7 leads to ArrayOfItemAnomalia, whose items are contract 8. Equal names do
// not mean equal rows: Sequencia is Short in Entrega, Int in EntregaPlanejada and Byte in Item.
constexpr platform::ModelElement kElements[] = {
    {"TipoRetorno", ValueKind::Int, -1, flags::None},
    {"SenhaControle", ValueKind::String, -1, flags::Optional},
    {"CodigoMotivo", ValueKind::String, -1, flags::Optional},
    {"Motivo", ValueKind::String, -1, flags::Optional},
    {"IdSetor", ValueKind::Int, -1, flags::None},
    {"Setor", ValueKind::String, -1, flags::Optional},
    {"IdArea", ValueKind::Int, -1, flags::None},
    {"Area", ValueKind::String, -1, flags::Optional},
    {"Observacao", ValueKind::String, -1, flags::Optional},
    {"IdUsuario", ValueKind::Int, -1, flags::None},
    {"IdOperador", ValueKind::Int, -1, flags::None},
    {"LoginUsuario", ValueKind::String, -1, flags::Optional},
    {"Operador", ValueKind::String, -1, flags::Optional},
    {"NumeroViagem", ValueKind::String, -1, flags::Optional},
    {"CNPJUnidade", ValueKind::String, -1, flags::Optional},
    {"NumeroNF", ValueKind::String, -1, flags::Optional},
    {"SerieNF", ValueKind::String, -1, flags::Optional},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"IdViagem", ValueKind::Int, -1, flags::None},
    {"DevolucaoContabil", ValueKind::Boolean, -1, flags::None},
    {"ItensDevolvidos", ValueKind::Array, 7, flags::Optional},  // ArrayOfItemAnomalia
    {"Latitude", ValueKind::Decimal, -1, flags::None},
    {"Longitude", ValueKind::Decimal, -1, flags::None},
    {"Nome", ValueKind::String, -1, flags::Optional},
    {"Cidade", ValueKind::String, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"Endereco", ValueKind::String, -1, flags::Optional},
    {"Email", ValueKind::String, -1, flags::Optional},
    {"Telefone", ValueKind::String, -1, flags::Optional},
    {"Cep", ValueKind::String, -1, flags::Optional},
    {"Bairro", ValueKind::String, -1, flags::Optional},
    {"Latitude", ValueKind::Decimal, -1, flags::None},
    {"Longitude", ValueKind::Decimal, -1, flags::None},
    {"Orderm", ValueKind::Int, -1, flags::None},
    {"nrCGCCPFLocalDescarga", ValueKind::String, -1, flags::Optional},
    {"dsCliDestino", ValueKind::String, -1, flags::Optional},
    {"cdCidDestino", ValueKind::String, -1, flags::Optional},
    {"dtPrevChegada", ValueKind::DateTime, -1, flags::None},
    {"cdProdutoDestinatario", ValueKind::String, -1, flags::Optional},
    {"vlProdutoDestinatario", ValueKind::Decimal, -1, flags::Nillable},
    {"nrControleProgramacao1", ValueKind::String, -1, flags::Optional},
    {"Observacao", ValueKind::String, -1, flags::Optional},
    {"flTrocaNota", ValueKind::String, -1, flags::Optional},
    {"Sequencia", ValueKind::Short, -1, flags::None},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"Referencia", ValueKind::String, -1, flags::Optional},
    {"Latitude", ValueKind::Decimal, -1, flags::Nillable},
    {"Longitude", ValueKind::Decimal, -1, flags::Nillable},
    {"EstimativaInicio", ValueKind::DateTime, -1, flags::None},
    {"EstimativaFim", ValueKind::DateTime, -1, flags::None},
    {"Peso", ValueKind::Decimal, -1, flags::Nillable},
    {"Cubagem", ValueKind::Decimal, -1, flags::Nillable},
    {"Valor", ValueKind::Decimal, -1, flags::Nillable},
    {"Endereco", ValueKind::String, -1, flags::Optional},
    {"Bairro", ValueKind::String, -1, flags::Optional},
    {"Cidade", ValueKind::String, -1, flags::Optional},
    {"TipoCliente", ValueKind::String, -1, flags::Optional},
    {"NotasFiscais", ValueKind::Array, 10, flags::Optional},  // ArrayOfNotaFiscal
    {"QtdCaixas", ValueKind::Int, -1, flags::None},
    {"TempoEntrega", ValueKind::Int, -1, flags::Nillable},
    {"IniRecebManha", ValueKind::String, -1, flags::Optional},
    {"FimRecebManha", ValueKind::String, -1, flags::Optional},
    {"IniRecebTarde", ValueKind::String, -1, flags::Optional},
    {"FimRecebTarde", ValueKind::String, -1, flags::Optional},
    {"Id", ValueKind::Int, -1, flags::None},
    {"DataCriacao", ValueKind::DateTime, -1, flags::None},
    {"CodigoCliente", ValueKind::String, -1, flags::Optional},
    {"IdReferencia", ValueKind::Int, -1, flags::None},
    {"PesoTotal", ValueKind::Decimal, -1, flags::None},
    {"PesoLiquidoTotal", ValueKind::Decimal, -1, flags::None},
    {"CubagemTotal", ValueKind::Decimal, -1, flags::None},
    {"ValorTotal", ValueKind::Decimal, -1, flags::None},
    {"QtdCaixas", ValueKind::Int, -1, flags::None},
    {"Sequencia", ValueKind::Int, -1, flags::None},
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"Status", ValueKind::Int, -1, flags::None},
    {"EstimativaInicio", ValueKind::DateTime, -1, flags::None},
    {"EstimativaFim", ValueKind::DateTime, -1, flags::None},
    {"TripId", ValueKind::Int, -1, flags::None},
    {"EfetividadeNF", ValueKind::Decimal, -1, flags::None},
    {"Devolucao", ValueKind::Decimal, -1, flags::None},
    {"Reentrega", ValueKind::Decimal, -1, flags::None},
    {"ViagensAprovadasFrio", ValueKind::Decimal, -1, flags::None},
    {"Homologacao", ValueKind::Decimal, -1, flags::None},
    {"Largada", ValueKind::Decimal, -1, flags::None},
    {"Motivo", ValueKind::String, -1, flags::Optional},
    {"Sequencia", ValueKind::Byte, -1, flags::None},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::Optional},
    {"Unidade", ValueKind::String, -1, flags::Optional},
    {"Quantidade", ValueKind::Decimal, -1, flags::None},
    {"ValorUnitario", ValueKind::Decimal, -1, flags::None},
    {"PesoUnitario", ValueKind::Decimal, -1, flags::None},
    {"PesoTotalBruto", ValueKind::Decimal, -1, flags::None},
    {"PesoTotalLiquido", ValueKind::Decimal, -1, flags::None},
    {"PesoLiquidoUnitario", ValueKind::Decimal, -1, flags::None},
    {"CubagemUnitaria", ValueKind::Decimal, -1, flags::None},
    {"Lote", ValueKind::String, -1, flags::Optional},
    {"ValidoAte", ValueKind::DateTime, -1, flags::Nillable},
    {"FabricadoEm", ValueKind::DateTime, -1, flags::Nillable},
    {"DiasValidade", ValueKind::Int, -1, flags::None},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"QtdeDevolvida", ValueKind::Decimal, -1, flags::Nillable},
    {"PesoBrutoDevolvido", ValueKind::Decimal, -1, flags::Nillable},
    {"PesoLiquidoDevolvido", ValueKind::Decimal, -1, flags::Nillable},
    {"NFDevolucao", ValueKind::String, -1, flags::Optional},
    {"SerieNFDevolucao", ValueKind::String, -1, flags::Optional},
    {"CodigoMotivo", ValueKind::String, -1, flags::Optional},
    {"Motivo", ValueKind::String, -1, flags::Optional},
    {"IdSetor", ValueKind::Int, -1, flags::None},
    {"Setor", ValueKind::String, -1, flags::Optional},
    {"IdArea", ValueKind::Int, -1, flags::None},
    {"Area", ValueKind::String, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"QtdeDevolvida", ValueKind::Decimal, -1, flags::Nillable},
    {"ValorDevolvido", ValueKind::Decimal, -1, flags::Nillable},
    {"PesoBrutoDevolvido", ValueKind::Decimal, -1, flags::Nillable},
    {"PesoLiquidoDevolvido", ValueKind::Decimal, -1, flags::Nillable},
    {"CubagemDevolida", ValueKind::Decimal, -1, flags::Nillable},
    {"NFDevolucao", ValueKind::String, -1, flags::Optional},
    {"SerieNFDevolucao", ValueKind::String, -1, flags::Optional},
    {"Apelido", ValueKind::String, -1, flags::Optional},
    {"Nome", ValueKind::String, -1, flags::Optional},
    {"Endereco", ValueKind::String, -1, flags::Optional},
    {"Complemento", ValueKind::String, -1, flags::Optional},
    {"Cep", ValueKind::String, -1, flags::Optional},
    {"Cidade", ValueKind::String, -1, flags::Optional},
    {"Estado", ValueKind::String, -1, flags::Optional},
    {"RG", ValueKind::String, -1, flags::Optional},
    {"CPF", ValueKind::String, -1, flags::Optional},
    {"CNH", ValueKind::String, -1, flags::Optional},
    {"Categoria", ValueKind::String, -1, flags::Optional},
    {"TelefoneCasa", ValueKind::String, -1, flags::Optional},
    {"Celular", ValueKind::String, -1, flags::Optional},
    {"Email", ValueKind::String, -1, flags::Optional},
    {"DataAdmissao", ValueKind::DateTime, -1, flags::Nillable},
    {"DataDemissao", ValueKind::DateTime, -1, flags::Nillable},
    {"Ativo", ValueKind::Boolean, -1, flags::None},
    {"LicencaMotoristaVencimento", ValueKind::DateTime, -1, flags::Nillable},
    {"DataLicenca", ValueKind::DateTime, -1, flags::Nillable},
    {"NomePai", ValueKind::String, -1, flags::Optional},
    {"NomeMae", ValueKind::String, -1, flags::Optional},
    {"TempoServico", ValueKind::Int, -1, flags::None},
    {"DataValidadeCNH", ValueKind::DateTime, -1, flags::Nillable},
    {"TelefoneTrabalho", ValueKind::String, -1, flags::Optional},
    {"Identificador", ValueKind::String, -1, flags::Optional},
    {"IdViagem", ValueKind::Int, -1, flags::None},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"NotaFiscal", ValueKind::String, -1, flags::Optional},
    {"Serie", ValueKind::Int, -1, flags::None},
    {"InicioEntrega", ValueKind::DateTime, -1, flags::None},
    {"ConclusaoEntrega", ValueKind::DateTime, -1, flags::None},
    {"EntregaManual", ValueKind::Boolean, -1, flags::None},
    {"IdOperador", ValueKind::Int, -1, flags::None},
    {"Operador", ValueKind::String, -1, flags::Optional},
    {"Sequencia", ValueKind::Short, -1, flags::None},
    {"Numero", ValueKind::String, -1, flags::Optional},
    {"Serie", ValueKind::Int, -1, flags::Nillable},
    {"TipoOperacao", ValueKind::String, -1, flags::Optional},
    {"Referencia", ValueKind::String, -1, flags::Optional},
    {"EstimativaInicio", ValueKind::DateTime, -1, flags::None},
    {"EstimativaFim", ValueKind::DateTime, -1, flags::None},
    {"Peso", ValueKind::Decimal, -1, flags::Nillable},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Nillable},
    {"Cubagem", ValueKind::Decimal, -1, flags::Nillable},
    {"Valor", ValueKind::Decimal, -1, flags::Nillable},
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"CodigoVendedor", ValueKind::String, -1, flags::Optional},
    {"CodigoPromotor", ValueKind::String, -1, flags::Optional},
    {"CodigoSupervisor", ValueKind::String, -1, flags::Optional},
    {"CodigoGerente", ValueKind::String, -1, flags::Optional},
    {"IdVendedor", ValueKind::String, -1, flags::Optional},
    {"NomeVendedor", ValueKind::String, -1, flags::Optional},
    {"FoneVendedor", ValueKind::String, -1, flags::Optional},
    {"EmailVendedor", ValueKind::String, -1, flags::Optional},
    {"NomeSupervisor", ValueKind::String, -1, flags::Optional},
    {"FoneSupervisor", ValueKind::String, -1, flags::Optional},
    {"EmailSupervisor", ValueKind::String, -1, flags::Optional},
    {"IdPromotor", ValueKind::String, -1, flags::Optional},
    {"NomePromotor", ValueKind::String, -1, flags::Optional},
    {"FonePromotor", ValueKind::String, -1, flags::Optional},
    {"EmailPromotor", ValueKind::String, -1, flags::Optional},
    {"IdGerente", ValueKind::String, -1, flags::Optional},
    {"NomeGerente", ValueKind::String, -1, flags::Optional},
    {"FoneGerente", ValueKind::String, -1, flags::Optional},
    {"EmailGerente", ValueKind::String, -1, flags::Optional},
    {"Itens", ValueKind::Array, 6, flags::Optional},  // ArrayOfItem
    {"DivisaoEmpresarial", ValueKind::Int, -1, flags::Nillable},
    {"NumeroOrdem", ValueKind::String, -1, flags::Optional},
    {"QtdCaixas", ValueKind::Int, -1, flags::None},
    {"OrdemEspecial", ValueKind::Boolean, -1, flags::None},
    {"NumeroPedido", ValueKind::Int, -1, flags::Nillable},
    {"Cargo", ValueKind::String, -1, flags::Optional},
    {"Celular", ValueKind::String, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"Email", ValueKind::String, -1, flags::Optional},
    {"Fone", ValueKind::String, -1, flags::Optional},
    {"Nome", ValueKind::String, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::Optional},
    {"Peso", ValueKind::Decimal, -1, flags::Nillable},
    {"Cubagem", ValueKind::Decimal, -1, flags::Nillable},
    {"Valor", ValueKind::Decimal, -1, flags::Nillable},
    {"Unidade", ValueKind::String, -1, flags::Optional},
    {"Status", ValueKind::Int, -1, flags::None},
    {"nrProgramacao", ValueKind::String, -1, flags::Optional},
    {"cdProduto", ValueKind::String, -1, flags::Optional},
    {"vlPeso", ValueKind::Decimal, -1, flags::Nillable},
    {"cdTipoCarga", ValueKind::String, -1, flags::Optional},
    {"nrCGCCPFLocalCarregamento", ValueKind::String, -1, flags::Optional},
    {"dtPrevIniCarreg", ValueKind::DateTime, -1, flags::None},
    {"dtPrevFimCarreg", ValueKind::DateTime, -1, flags::None},
    {"dtConfirmacao", ValueKind::DateTime, -1, flags::None},
    {"destinatarios", ValueKind::Array, 2, flags::Optional},  // ArrayOfDestinatarioProgramacao
    {"Id", ValueKind::Int, -1, flags::None},
    {"Mensagem", ValueKind::String, -1, flags::Optional},
    {"Identificador", ValueKind::String, -1, flags::Optional},
    {"TipoRetorno", ValueKind::Int, -1, flags::None},
    {"SenhaControle", ValueKind::String, -1, flags::Optional},
    {"CodigoMotivo", ValueKind::String, -1, flags::Optional},
    {"Motivo", ValueKind::String, -1, flags::Optional},
    {"NumeroViagem", ValueKind::String, -1, flags::Optional},
    {"CNPJUnidade", ValueKind::String, -1, flags::Optional},
    {"NumeroNF", ValueKind::String, -1, flags::Optional},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"IdViagem", ValueKind::Int, -1, flags::None},
    {"ItensDevolvidos", ValueKind::Array, 8, flags::Optional},  // ArrayOfItemDevolucao
    {"schema", ValueKind::XmlDocument, -1, flags::RefElement},
    {"schema", ValueKind::XmlDocument, -1, flags::RefElement},
    {"Identificador", ValueKind::String, -1, flags::Optional},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"Coordenadas", ValueKind::Array, 1, flags::Optional},  // ArrayOfCoordenadaRoteiro
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"ReturnID", ValueKind::Int, -1, flags::None},
    {"ReturnDescription", ValueKind::String, -1, flags::Optional},
    {"ReturnDataset", ValueKind::Contract, 18, flags::Optional},  // ReturnDataset
    {"Codigo", ValueKind::Int, -1, flags::None},
    {"Mensagem", ValueKind::String, -1, flags::Optional},
    {"ReturnID", ValueKind::Int, -1, flags::None},
    {"ReturnDescription", ValueKind::String, -1, flags::Optional},
    {"ReturnDataset", ValueKind::Contract, 19, flags::Optional},  // ReturnDataset (second)
    {"Table", ValueKind::Array, 12, flags::Optional},  // ArrayOfTable1
    {"sgrRetornaReservasCliente", ValueKind::Contract, 24, flags::Optional},  // sgrRetornaReservasCliente
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"Status", ValueKind::String, -1, flags::Optional},
    {"CodigoStatus", ValueKind::Int, -1, flags::None},
    {"CDMONIT", ValueKind::String, -1, flags::Optional},
    {"CDPROGRAMACAO", ValueKind::String, -1, flags::Optional},
    {"NRPLACA", ValueKind::String, -1, flags::Optional},
    {"CARRETA1", ValueKind::String, -1, flags::Optional},
    {"NRCPFMOT", ValueKind::String, -1, flags::Optional},
    {"DSMOT", ValueKind::String, -1, flags::Optional},
    {"FLSITUACAO", ValueKind::String, -1, flags::Optional},
    {"DSFLSITUACAO", ValueKind::String, -1, flags::Optional},
    {"CDCIDORIG", ValueKind::String, -1, flags::Optional},
    {"DSNOMECIDORIG", ValueKind::String, -1, flags::Optional},
    {"CDCIDDEST", ValueKind::String, -1, flags::Optional},
    {"DSNOMECIDDEST", ValueKind::String, -1, flags::Optional},
    {"NRCONTROLEPROGRAMACAO1", ValueKind::String, -1, flags::Optional},
    {"NRCONTROLEPROGRAMACAO2", ValueKind::String, -1, flags::Optional},
    {"NRCONTROLEPROGRAMACAO3", ValueKind::String, -1, flags::Optional},
    {"NRCONTROLEPROGRAMACAO4", ValueKind::String, -1, flags::Optional},
    {"NRCONTROLEPROGRAMACAO6", ValueKind::String, -1, flags::Optional},
    {"DTINCL", ValueKind::DateTime, -1, flags::None},
    {"CARACTERISTICAVEICULO", ValueKind::String, -1, flags::Optional},
    {"DSNOMEDESTINATARIO", ValueKind::String, -1, flags::Optional},
    {"DTPREVORIG", ValueKind::DateTime, -1, flags::None},
    {"DTPREVCHEGADA", ValueKind::DateTime, -1, flags::None},
    {"DTULTPOS", ValueKind::DateTime, -1, flags::None},
    {"PROGRAMADORINCLUSAO", ValueKind::String, -1, flags::Optional},
    {"Nome", ValueKind::String, -1, flags::Optional},
    {"NomeFantasia", ValueKind::String, -1, flags::Optional},
    {"CNPJ", ValueKind::String, -1, flags::Optional},
    {"Endereco", ValueKind::String, -1, flags::Optional},
    {"Complemento", ValueKind::String, -1, flags::Optional},
    {"CEP", ValueKind::String, -1, flags::Optional},
    {"Cidade", ValueKind::String, -1, flags::Optional},
    {"Estado", ValueKind::String, -1, flags::Optional},
    {"Fone", ValueKind::String, -1, flags::Optional},
    {"Fax", ValueKind::String, -1, flags::Optional},
    {"Celular", ValueKind::String, -1, flags::Optional},
    {"Fone2", ValueKind::String, -1, flags::Optional},
    {"Email", ValueKind::String, -1, flags::Optional},
    {"Skype", ValueKind::String, -1, flags::Optional},
    {"Email2", ValueKind::String, -1, flags::Optional},
    {"EmailsPanico", ValueKind::String, -1, flags::Optional},
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"Website", ValueKind::String, -1, flags::Optional},
    {"Unidade", ValueKind::Boolean, -1, flags::None},
    {"Cooperativa", ValueKind::Boolean, -1, flags::None},
    {"Identificador", ValueKind::String, -1, flags::Optional},
    {"EstimativaInicio", ValueKind::DateTime, -1, flags::None},
    {"EstimativaFim", ValueKind::DateTime, -1, flags::None},
    {"IdCliente", ValueKind::Int, -1, flags::Nillable},
    {"IdEmbarcador", ValueKind::Int, -1, flags::Nillable},
    {"IdUnidade", ValueKind::Int, -1, flags::Nillable},
    {"CNPJUnidade", ValueKind::String, -1, flags::Optional},
    {"IdCooperativa", ValueKind::Int, -1, flags::Nillable},
    {"IdTransportadora", ValueKind::Int, -1, flags::Nillable},
    {"CodigoOrigem", ValueKind::String, -1, flags::Optional},
    {"Origem", ValueKind::String, -1, flags::Optional},
    {"CodigoDestino", ValueKind::String, -1, flags::Optional},
    {"Destino", ValueKind::String, -1, flags::Optional},
    {"TemperaturaMinima", ValueKind::Int, -1, flags::Nillable},
    {"TemperaturaMaxima", ValueKind::Int, -1, flags::Nillable},
    {"Produto", ValueKind::String, -1, flags::Optional},
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"Motorista", ValueKind::String, -1, flags::Optional},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"FoneMotorista", ValueKind::String, -1, flags::Optional},
    {"Tipo", ValueKind::String, -1, flags::Optional},
    {"Peso", ValueKind::Decimal, -1, flags::Nillable},
    {"Valor", ValueKind::Decimal, -1, flags::Nillable},
    {"Cubagem", ValueKind::Decimal, -1, flags::Nillable},
    {"ViagemPrioritaria", ValueKind::Int, -1, flags::None},
    {"Entregas", ValueKind::Array, 3, flags::Optional},  // ArrayOfEntrega
    {"NumeroOrdemCarregamento", ValueKind::String, -1, flags::Optional},
    {"QtdCaixas", ValueKind::Int, -1, flags::None},
    {"PossuiOrdemEspecial", ValueKind::Boolean, -1, flags::None},
    {"InicioCarregamento", ValueKind::DateTime, -1, flags::Nillable},
    {"FimCarregamento", ValueKind::DateTime, -1, flags::Nillable},
    {"InicioPreFrio", ValueKind::DateTime, -1, flags::Nillable},
    {"Id", ValueKind::Int, -1, flags::None},
    {"Identificador", ValueKind::String, -1, flags::Optional},
    {"DataCriacao", ValueKind::DateTime, -1, flags::None},
    {"DataEstimada", ValueKind::DateTime, -1, flags::None},
    {"CodigoRota", ValueKind::String, -1, flags::Optional},
    {"IdVeiculo", ValueKind::Int, -1, flags::None},
    {"PesoTotal", ValueKind::Decimal, -1, flags::None},
    {"PesoLiquidoTotal", ValueKind::Decimal, -1, flags::None},
    {"CubagemTotal", ValueKind::Decimal, -1, flags::None},
    {"ValorTotal", ValueKind::Decimal, -1, flags::None},
    {"QtdCaixas", ValueKind::Int, -1, flags::None},
    {"QtdEntregas", ValueKind::Int, -1, flags::None},
    {"DataConfirmacao", ValueKind::DateTime, -1, flags::Nillable},
    {"Observacoes", ValueKind::String, -1, flags::Optional},
    {"IdEmbarcador", ValueKind::Int, -1, flags::Nillable},
    {"IdUnidade", ValueKind::Int, -1, flags::Nillable},
    {"IdCooperativa", ValueKind::Int, -1, flags::Nillable},
    {"IdTransportadora", ValueKind::Int, -1, flags::Nillable},
    {"Status", ValueKind::Int, -1, flags::None},
    {"Placa", ValueKind::String, -1, flags::Optional},
    {"CNPJUnidade", ValueKind::String, -1, flags::Optional},
    {"OrdemEmbarque", ValueKind::String, -1, flags::Optional},
    {"Doca", ValueKind::String, -1, flags::Optional},
    {"Entregas", ValueKind::Array, 4, flags::Optional},  // ArrayOfEntregaPlanejada
};

// The two numbers in a row are the position of its first element in kElements and the number of
// elements. The slices touch without gap or overlap: Anomalia takes 0 to 20 and Cliente starts at
// 21, while ViagemPlanejada takes 322 to 345, the end of the table. A contract's position is its
// identity, since elements, arrays, parameters and results refer to it by number, so inserting a
// row in the middle means renumbering them all. The name cannot serve instead: ReturnDataset
// occurs twice, as 18 for sgrAdicionarProgramacaoResult and as 19 for sgrEditarProgramacaoResult.
constexpr platform::ModelContract kContracts[] = {
    {kService, "Anomalia", "Anomalia", 0, 21, kNoBindings, TypeForms::One},  // 0
    {kService, "Cliente", "Cliente", 21, 10, kNoBindings, TypeForms::One},  // 1
    {kService, "CoordenadaRoteiro", "CoordenadaRoteiro", 31, 3, kNoBindings, TypeForms::One},  // 2
    {kService, "DestinatarioProgramacao", "DestinatarioProgramacao", 34, 9, kNoBindings, TypeForms::One},  // 3
    {kService, "Entrega", "Entrega", 43, 21, kNoBindings, TypeForms::One},  // 4
    {kService, "EntregaPlanejada", "EntregaPlanejada", 64, 14, kNoBindings, TypeForms::One},  // 5
    {kService, "Indicadores", "Indicadores", 78, 8, kNoBindings, TypeForms::One},  // 6
    {kService, "Item", "Item", 86, 15, kNoBindings, TypeForms::One},  // 7
    {kService, "ItemAnomalia", "ItemAnomalia", 101, 12, kNoBindings, TypeForms::One},  // 8
    {kService, "ItemDevolucao", "ItemDevolucao", 113, 8, kNoBindings, TypeForms::One},  // 9
    {kService, "Motorista", "Motorista", 121, 24, kNoBindings, TypeForms::One},  // 10
    {kService, "NotaEntregue", "NotaEntregue", 145, 10, kNoBindings, TypeForms::One},  // 11
    {kService, "NotaFiscal", "NotaFiscal", 155, 37, kNoBindings, TypeForms::One},  // 12
    {kService, "Pessoa", "Pessoa", 192, 6, kNoBindings, TypeForms::One},  // 13
    {kService, "Produto", "Produto", 198, 7, kNoBindings, TypeForms::One},  // 14
    {kService, "programacao", "programacao", 205, 9, kNoBindings, TypeForms::One},  // 15
    {kService, "Retorno", "Retorno", 214, 3, kNoBindings, TypeForms::TypeAndElement},  // 16
    {kService, "RetornoDevolucao", "RetornoDevolucao", 217, 10, kNoBindings, TypeForms::One},  // 17
    {kService, "ReturnDataset", "ReturnDataset", 227, 1, kNoBindings, TypeForms::One},  // 18
    {kService, "ReturnDataset", "ReturnDataset", 228, 1, kNoBindings, TypeForms::One},  // 19
    {kService, "RoteiroViagem", "RoteiroViagem", 229, 4, kNoBindings, TypeForms::One},  // 20
    {kService, "sgrAdicionarProgramacaoResult", "sgrAdicionarProgramacaoResult", 233, 3, kNoBindings, TypeForms::One},  // 21
    {kService, "sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult", 236, 2, kNoBindings, TypeForms::TypeAndElement},  // 22
    {kService, "sgrEditarProgramacaoResult", "sgrEditarProgramacaoResult", 238, 3, kNoBindings, TypeForms::One},  // 23
    {kService, "sgrRetornaReservasCliente", "sgrRetornaReservasCliente", 241, 1, kNoBindings, TypeForms::One},  // 24
    {kService, "sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult", 242, 1, kNoBindings, TypeForms::TypeAndElement},  // 25
    {kService, "StatusVeiculo", "StatusVeiculo", 243, 3, kNoBindings, TypeForms::TypeAndElement},  // 26
    {kService, "Table1", "Table1", 246, 24, kNoBindings, TypeForms::One},  // 27
    {kService, "Transportadora", "Transportadora", 270, 20, kNoBindings, TypeForms::One},  // 28
    {kService, "Viagem", "Viagem", 290, 32, kNoBindings, TypeForms::One},  // 29
    {kService, "ViagemPlanejada", "ViagemPlanejada", 322, 24, kNoBindings, TypeForms::One},  // 30
};

// The number after the item kind is the item's position in kContracts, which differs from the
// array's own position in nearly all rows: array 12, ArrayOfTable1, has items of contract 27.
// Nested data is reached by switching between the tables. Viagem's Entregas is array 3, whose
// items are contract 4, Entrega; its NotasFiscais is array 10, with items of contract 12,
// NotaFiscal; its Itens is array 6, with items of contract 7, Item. The ItemName column is set row
// by row and does not follow from the item type's name, so a new row needs its own choice.
constexpr platform::ModelArray kArrays[] = {
    {kService, "ArrayOfAnomalia", "ArrayOfAnomalia", ValueKind::Contract, 0, kNoBindings, ItemName::None, nullptr, TypeForms::TypeAndElement},  // 0
    {kService, "ArrayOfCoordenadaRoteiro", "ArrayOfCoordenadaRoteiro", ValueKind::Contract, 2, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 1
    {kService, "ArrayOfDestinatarioProgramacao", "ArrayOfDestinatarioProgramacao", ValueKind::Contract, 3, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 2
    {kService, "ArrayOfEntrega", "ArrayOfEntrega", ValueKind::Contract, 4, kNoBindings, ItemName::None, nullptr, TypeForms::One},  // 3
    {kService, "ArrayOfEntregaPlanejada", "ArrayOfEntregaPlanejada", ValueKind::Contract, 5, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 4
    {kService, "ArrayOfIndicadores", "ArrayOfIndicadores", ValueKind::Contract, 6, kNoBindings, ItemName::None, nullptr, TypeForms::One},  // 5
    {kService, "ArrayOfItem", "ArrayOfItem", ValueKind::Contract, 7, kNoBindings, ItemName::None, nullptr, TypeForms::One},  // 6
    {kService, "ArrayOfItemAnomalia", "ArrayOfItemAnomalia", ValueKind::Contract, 8, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 7
    {kService, "ArrayOfItemDevolucao", "ArrayOfItemDevolucao", ValueKind::Contract, 9, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 8
    {kService, "ArrayOfNotaEntregue", "ArrayOfNotaEntregue", ValueKind::Contract, 11, kNoBindings, ItemName::None, nullptr, TypeForms::TypeAndElement},  // 9
    {kService, "ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 12, kNoBindings, ItemName::None, nullptr, TypeForms::One},  // 10
    {kService, "ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao", ValueKind::Contract, 17, kNoBindings, ItemName::None, nullptr, TypeForms::TypeAndElement},  // 11
    {kService, "ArrayOfTable1", "ArrayOfTable1", ValueKind::Contract, 27, kNoBindings, ItemName::ItemXmlName, nullptr, TypeForms::One},  // 12
};

// Parameters of the SOAP operations, laid end to end in the order of kSoapOperations, which cuts
// them by first index and count. Repeated rows are deliberate in this layout: each operation has
// its own Login and Senha at the head of its slice, since slices do not overlap. The third column
// works as in kElements, so Viagem with 29 is a contract, and Vendedor, Gerente, Supervisor and
// Promotor all lead to contract 13, Pessoa. A parameter may share its name but not its type with
// an element: TipoRetorno is a String here and an Int in Anomalia.
constexpr platform::ModelParam kSoapParams[] = {
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"programacao", ValueKind::Contract, 15, flags::NotRegistered},  // programacao
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"programacao", ValueKind::Contract, 15, flags::NotRegistered},  // programacao
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"cdProgramacao", ValueKind::String, -1, flags::NotRegistered},
    {"cdMotivoCancelaProg", ValueKind::String, -1, flags::NotRegistered},
    {"dsDetalhamentoCancela", ValueKind::String, -1, flags::NotRegistered},
    {"dsEmail", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"programacao", ValueKind::Contract, 15, flags::NotRegistered},  // programacao
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"dtInicial", ValueKind::DateTime, -1, flags::NotRegistered},
    {"dtFinal", ValueKind::DateTime, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Viagem", ValueKind::Contract, 29, flags::NotRegistered},  // Viagem
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Vendedor", ValueKind::Contract, 13, flags::NotRegistered},  // Pessoa
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Gerente", ValueKind::Contract, 13, flags::NotRegistered},  // Pessoa
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Supervisor", ValueKind::Contract, 13, flags::NotRegistered},  // Pessoa
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Promotor", ValueKind::Contract, 13, flags::NotRegistered},  // Pessoa
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Motorista", ValueKind::Contract, 10, flags::NotRegistered},  // Motorista
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Texto", ValueKind::String, -1, flags::NotRegistered},
    {"Arquivo", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Cliente", ValueKind::Contract, 1, flags::NotRegistered},  // Cliente
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Transportadora", ValueKind::Contract, 28, flags::NotRegistered},  // Transportadora
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Produto", ValueKind::Contract, 14, flags::NotRegistered},  // Produto
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::Boolean, -1, flags::NotRegistered},
    {"viagensCanceladas", ValueKind::Boolean, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::Int, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"IdViagem", ValueKind::Int, -1, flags::NotRegistered},
    {"Identificador", ValueKind::String, -1, flags::NotRegistered},
    {"Cnpj", ValueKind::String, -1, flags::NotRegistered},
    {"Anomalia", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::Int, -1, flags::NotRegistered},
    {"TipoRetorno", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJTransportadora", ValueKind::String, -1, flags::NotRegistered},
    {"InicioPeriodo", ValueKind::DateTime, -1, flags::NotRegistered},
    {"FimPeriodo", ValueKind::DateTime, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Roteiro", ValueKind::Contract, 20, flags::NotRegistered},  // RoteiroViagem
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::Boolean, -1, flags::NotRegistered},
    {"viagensCanceladas", ValueKind::Boolean, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::Int, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::Boolean, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::Int, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Placa", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Placa", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Viagem", ValueKind::Contract, 29, flags::NotRegistered},  // Viagem
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"ViagemPlanejada", ValueKind::Contract, 30, flags::NotRegistered},  // ViagemPlanejada
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"IdViagem", ValueKind::Int, -1, flags::NotRegistered},
    {"Identificador", ValueKind::String, -1, flags::NotRegistered},
    {"Anomalia", ValueKind::String, -1, flags::NotRegistered},
};

// A row gives the operation's name, the first index and count of its parameters in kSoapParams,
// and its result as a kind and a position. The kind decides which table the position belongs to:
// RetornarViagemDevolucao with Array 11 returns ArrayOfRetornoDevolucao, whereas Contract 11 would
// be NotaEntregue. Each first index is the previous one plus the previous count, as with
// sgrCancelaProgramacao at 10 with 8 parameters and sgrEditarProgramacao at 18, so a parameter
// added to one operation moves all later ones. GravarLog has no result type: its position is -1
// and it alone sets the last column to false.
constexpr platform::ModelOperation kSoapOperations[] = {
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
    {"GravarLog", 49, 4, ValueKind::Contract, -1, false},  // none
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

// Parameters of the operations offered over plain HTTP, cut into slices by kHttpOperations. All of
// them are String, even where kSoapParams has Int, Boolean or DateTime for the same name, because
// a query string or a form body carries text: IdUnidade is an Int for SOAP and a String here, and
// so are dtInicial and dtFinal instead of DateTime. A caller of these port types therefore has to
// format numbers, flags and dates itself. None of the rows refers to a contract or an array, so
// the position column is -1 throughout.
constexpr platform::ModelParam kHttpParams[] = {
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"cdProgramacao", ValueKind::String, -1, flags::NotRegistered},
    {"cdMotivoCancelaProg", ValueKind::String, -1, flags::NotRegistered},
    {"dsDetalhamentoCancela", ValueKind::String, -1, flags::NotRegistered},
    {"dsEmail", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"IdUnidade", ValueKind::String, -1, flags::NotRegistered},
    {"dtInicial", ValueKind::String, -1, flags::NotRegistered},
    {"dtFinal", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Texto", ValueKind::String, -1, flags::NotRegistered},
    {"Arquivo", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::String, -1, flags::NotRegistered},
    {"viagensCanceladas", ValueKind::String, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"IdViagem", ValueKind::String, -1, flags::NotRegistered},
    {"Identificador", ValueKind::String, -1, flags::NotRegistered},
    {"Cnpj", ValueKind::String, -1, flags::NotRegistered},
    {"Anomalia", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::String, -1, flags::NotRegistered},
    {"viagensCanceladas", ValueKind::String, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"CNPJEmissor", ValueKind::String, -1, flags::NotRegistered},
    {"viagemFechadas", ValueKind::String, -1, flags::NotRegistered},
    {"periodoHoras", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Placa", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"Placa", ValueKind::String, -1, flags::NotRegistered},
    {"Login", ValueKind::String, -1, flags::NotRegistered},
    {"Senha", ValueKind::String, -1, flags::NotRegistered},
    {"IdViagem", ValueKind::String, -1, flags::NotRegistered},
    {"Identificador", ValueKind::String, -1, flags::NotRegistered},
    {"Anomalia", ValueKind::String, -1, flags::NotRegistered},
};

// A subset of kSoapOperations in the same relative order, without the operations that take a
// contract, which has no form as a single text value. Simple parameters alone do not put an
// operation here, since ConsultaIndicadores is in the SOAP table only. First indexes count in
// kHttpParams: Autenticar is 14 with 2 parameters here and 29 with 2 for SOAP. The result types of
// this table are exactly the rows marked TypeForms::TypeAndElement, namely contracts 16, 22, 25
// and 26 and arrays 0, 9 and 11, so a new result type here should be checked against that column.
constexpr platform::ModelOperation kHttpOperations[] = {
    {"sgrCancelaProgramacao", 0, 8, ValueKind::Contract, 22},  // sgrCancelaProgramacaoResult
    {"sgrRetornaReservasCliente", 8, 6, ValueKind::Contract, 25},  // sgrRetornaReservasClienteResult
    {"Autenticar", 14, 2, ValueKind::Contract, 16},  // Retorno
    {"GravarLog", 16, 4, ValueKind::Contract, -1, false},  // none
    {"RetornarViagemDevolucao", 20, 6, ValueKind::Array, 11},  // ArrayOfRetornoDevolucao
    {"CancelarViagem", 26, 6, ValueKind::Contract, 16},  // Retorno
    {"RetornarAnomalias", 32, 6, ValueKind::Array, 0},  // ArrayOfAnomalia
    {"RetornarNFsEntregues", 38, 5, ValueKind::Array, 9},  // ArrayOfNotaEntregue
    {"RetornarStatusVeiculo", 43, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"ConsultarPlacaDisponivel", 46, 3, ValueKind::Contract, 26},  // StatusVeiculo
    {"CancelarViagemPlanejada", 49, 5, ValueKind::Contract, 16},  // Retorno
};

// name, unit, encoding, action pattern, document, operation and result flags (unused), operations,
// parameters, namespace area, action is whole, operation information, element forms.
constexpr platform::ModelPortType kSoap{"SiviraFullWebServiceSoap", "SiviraFullWebService", "utf-8", "/%operationName%", true, flags::None, flags::None, kSoapOperations, kSoapParams, kService, false, OperationInfo::None, false};
// The operation table and the parameter table have to be passed as a pair, because first indexes
// mean nothing in the other table: Autenticar's 14 would land on cdProgramacao in kSoapParams
// instead of Login. The initialiser is positional and has several neighbouring values of the same
// type, so a swapped pair of flags would still compile. Unlike kSoap, this port type is not a
// document binding, and its last value, the element forms, is true, in line with the
// TypeAndElement marks on the result types of kHttpOperations.
constexpr platform::ModelPortType kHttpGet{"SiviraFullWebServiceHttpGet", "SiviraFullWebService", "utf-8", "", false, flags::None, flags::None, kHttpOperations, kHttpParams, kService, true, OperationInfo::None, true};
// Differs from kHttpGet in its name alone. Both use the same operation and parameter tables, so a
// row added to or changed in those tables takes effect for both verbs at once. An operation meant
// for just one of them would need separate tables. The name is also what tells the two apart in a
// lookup through tripMonitoringInterface, so it has to stay distinct.
constexpr platform::ModelPortType kHttpPost{"SiviraFullWebServiceHttpPost", "SiviraFullWebService", "utf-8", "", false, flags::None, flags::None, kHttpOperations, kHttpParams, kService, true, OperationInfo::None, true};

// Lists the port types that tripMonitoringBinding() hands over; a port type defined above but not
// entered here would not be part of the binding. The entries are addresses of constants at
// namespace scope, which have static storage duration, so the pointers stay valid for the whole
// run and nobody has to free them. All three port types resolve their contract and array positions
// against the one kModel.
constexpr const platform::ModelPortType* kPortTypes[] = {&kSoap, &kHttpGet, &kHttpPost};

// Brings the tables together so that the positions in them can be resolved, which works only while
// all of them come from the same set: an element's array number, an array's contract number and a
// contract's element slice each point into a sibling table. The order of the members is areas,
// contracts, elements, arrays, which is not the order of the definitions above. The last two
// members stay empty, and no row in the tables refers to anything other than an area, a contract,
// an array or an element slice.
constexpr platform::DataModel kModel{kAreas, kContracts, kElements, kArrays, {}, {}};

} // namespace

// Gives access to the type tables without the port types, which come only with
// tripMonitoringBinding(). The reference is to a constant with static storage duration, so the
// caller does not own it and may keep it. Because the model is constexpr, it is ready before any
// dynamic initialisation runs, and a call from another static initialiser is fine.
const platform::DataModel& tripMonitoringModel() {
    return kModel;
}

// Joins the model and the port types into the one value from which unit() in
// TripMonitoringBinding.cpp constructs its BindingUnit. The result is returned by value and built
// anew on each call, but the tables it describes are the constants above, so repeated calls
// describe the same service. Changing the tables is enough to change what is described; nothing
// has to be edited here unless a port type list or a model is replaced.
platform::ModelBinding tripMonitoringBinding() {
    // WholeModel belongs together with kNoBindings in the contract and array rows. Their mask is 0
    // and has no bit in common with any port type, so choosing types by port type bits would
    // select none of them. A narrower scope would first need real bits in all those rows. With the
    // whole model in scope, types that no operation names directly, such as Item or NotaFiscal,
    // are covered as well.
    return {kModel, kPortTypes, platform::TypeScope::WholeModel};
}

} // namespace plant::services
