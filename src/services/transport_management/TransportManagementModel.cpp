// Generated from the service's published model tables; edit the tables, not the loop that reads them.
// clang-format off
#include "services/transport_management/TransportManagementModel.h"

namespace plant::services {

namespace {

using platform::SoapSetting;
using platform::ValueKind;
namespace flags = platform::flags;

// The namespaces of the model, addressed by row position: the first field of each contract, array
// and enumeration row below is an index into this list. Row 4 is
// Dominio.ObjetosDeValor.Embarcador.Carga, so a contract starting with 4 belongs there. Rows 0 to
// 39 use the ContractRoot setting; row 40 uses ArraysNamespace and serves ArrayOfint,
// ArrayOfstring and ArrayOfanyType, and row 41 uses MessageNamespace and serves StreamBody.
// Inserting a row in the middle silently moves types into the wrong namespace, so a new area
// belongs at the end unless all first fields are renumbered.
constexpr platform::ModelArea kAreas[] = {
    {"Dominio.Enumeradores", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.CTe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.CTe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Carga", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Documentos", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Filial", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Financeiro", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Frete", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Frota", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ICMS", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ISS", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Localidade", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Logistica", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.NFe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Pedido", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Produtos", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Usuarios", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.Enumerador", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.MDFe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.CTe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.GestaoPatio", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.MDFe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.NFe", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Ocorrencia", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Pedido", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Rest", SoapSetting::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Rest.Brimwell", SoapSetting::ContractRoot},
    {"VEV.WebService", SoapSetting::ContractRoot},
    {"", SoapSetting::ArraysNamespace},
    {"", SoapSetting::MessageNamespace},
};

// Members of all contracts in one flat list; a contract owns the slice given by its start and
// count. The kind picks the table for the third field, and -1 marks a built-in kind: element 6,
// Pais, is Contract 99. Index references allow cycles, since contract 87 has Reboques, array 45,
// whose items are contract 87 again, and contract 101 refers to itself; a recursive walk must
// remember visited types. Nullability is set per member: most value kinds are Optional, but
// OptanteSimplesNacional is a nillable Boolean. The Booking contracts, rows 1888 to 1943, use
// Nillable and None instead.
constexpr platform::ModelElement kElements[] = {
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"IBGE", ValueKind::Int, -1, flags::Optional},
    {"Pais", ValueKind::Contract, 99, flags::OptionalNillable},  // Pais
    {"Regiao", ValueKind::Contract, 100, flags::OptionalNillable},  // Regiao
    {"SiglaUF", ValueKind::String, -1, flags::OptionalNillable},
    {"ANTT", ValueKind::String, -1, flags::OptionalNillable},
    {"Bairro", ValueKind::String, -1, flags::OptionalNillable},
    {"CEP", ValueKind::String, -1, flags::OptionalNillable},
    {"CNAE", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIBGECidade", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Complemento", ValueKind::String, -1, flags::OptionalNillable},
    {"Contato", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoANTT", ValueKind::String, -1, flags::OptionalNillable},
    {"DataFinalCertificado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicialCertificado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataValidadeANTT", ValueKind::String, -1, flags::OptionalNillable},
    {"Email", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailAdministrativo", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailContador", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::String, -1, flags::OptionalNillable},
    {"Fax", ValueKind::String, -1, flags::OptionalNillable},
    {"InscricaoEstadual", ValueKind::String, -1, flags::OptionalNillable},
    {"Inscricao_ST", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeContador", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeFantasia", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"OptanteSimplesNacional", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"RazaoSocial", ValueKind::String, -1, flags::OptionalNillable},
    {"Responsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"SenhaCertificado", ValueKind::String, -1, flags::OptionalNillable},
    {"SerieCertificado", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::String, -1, flags::OptionalNillable},
    {"StatusEmail", ValueKind::Boolean, -1, flags::Optional},
    {"StatusEmailAdministrativo", ValueKind::Boolean, -1, flags::Optional},
    {"StatusEmailContador", ValueKind::Boolean, -1, flags::Optional},
    {"Suframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone", ValueKind::String, -1, flags::OptionalNillable},
    {"TelefoneContador", ValueKind::String, -1, flags::OptionalNillable},
    {"TelefoneContato", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoInclusaoPedagioBaseCalculoICMS", ValueKind::Enumeration, 49, flags::Optional},  // TipoInclusaoPedagioBaseCalculoICMS
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Excluir", ValueKind::Boolean, -1, flags::Optional},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Area", ValueKind::String, -1, flags::OptionalNillable},
    {"Bairro", ValueKind::String, -1, flags::OptionalNillable},
    {"CEP", ValueKind::String, -1, flags::OptionalNillable},
    {"CPFCNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"Cidade", ValueKind::String, -1, flags::OptionalNillable},
    {"Cidades", ValueKind::Array, 107, flags::OptionalNillable},  // ArrayOfanyType
    {"ClassificacaoPessoaCor", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Double, -1, flags::Optional},
    {"CodigoAtividade", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPais", ValueKind::Int, -1, flags::Optional},
    {"Complemento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCadastro", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoAtividade", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoPais", ValueKind::String, -1, flags::OptionalNillable},
    {"Emails", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailsContador", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailsContato", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailsTransportador", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::String, -1, flags::OptionalNillable},
    {"Exportacao", ValueKind::Boolean, -1, flags::Optional},
    {"IM", ValueKind::String, -1, flags::OptionalNillable},
    {"InscricaoSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Latitude", ValueKind::Double, -1, flags::Optional},
    {"Localidade", ValueKind::Int, -1, flags::Optional},
    {"Longitude", ValueKind::Double, -1, flags::Optional},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeFantasia", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroDocumentoExportacao", ValueKind::String, -1, flags::OptionalNillable},
    {"PontoTransbordo", ValueKind::Boolean, -1, flags::Optional},
    {"RGIE", ValueKind::String, -1, flags::OptionalNillable},
    {"Raio", ValueKind::Int, -1, flags::Optional},
    {"RazaoSocial", ValueKind::String, -1, flags::OptionalNillable},
    {"SalvarEndereco", ValueKind::Boolean, -1, flags::Optional},
    {"SiglaPais", ValueKind::String, -1, flags::OptionalNillable},
    {"StatusEmails", ValueKind::Boolean, -1, flags::Optional},
    {"StatusEmailsContador", ValueKind::Boolean, -1, flags::Optional},
    {"StatusEmailsContato", ValueKind::Boolean, -1, flags::Optional},
    {"StatusEmailsTransportador", ValueKind::Boolean, -1, flags::Optional},
    {"Subareas", ValueKind::Array, 46, flags::OptionalNillable},  // ArrayOfSubareaCliente
    {"Telefone1", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone2", ValueKind::String, -1, flags::OptionalNillable},
    {"Tipo", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoArea", ValueKind::Enumeration, 83, flags::Optional},  // TipoArea
    {"UF", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"NomeFantasia", ValueKind::String, -1, flags::OptionalNillable},
    {"RazaoSocial", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Identificador", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTeAnulado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAnulacao", ValueKind::DateTime, -1, flags::Optional},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTeSubstituido", ValueKind::String, -1, flags::OptionalNillable},
    {"ContribuinteICMS", ValueKind::Enumeration, 9, flags::Optional},  // OpcaoSimNao
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"Emitente", ValueKind::Double, -1, flags::Optional},
    {"ModeloDocumentoFiscal", ValueKind::Int, -1, flags::Optional},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"Subserie", ValueKind::String, -1, flags::OptionalNillable},
    {"Tipo", ValueKind::Enumeration, 14, flags::Optional},  // TipoDocumentoAnulacao
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ChaveAcesso", ValueKind::String, -1, flags::OptionalNillable},
    {"Emitente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"Emitente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoDocumentoTransportaAnteriorPapel", ValueKind::String, -1, flags::OptionalNillable},
    {"DataDuplicata", ValueKind::DateTime, -1, flags::Optional},
    {"Parcela", ValueKind::Int, -1, flags::Optional},
    {"ValorDuplicata", ValueKind::Decimal, -1, flags::Optional},
    {"CFOP", ValueKind::Int, -1, flags::Optional},
    {"CTeAnulacao", ValueKind::Contract, 6, flags::OptionalNillable},  // CTeAnulacao
    {"CTeComplementar", ValueKind::Contract, 12, flags::OptionalNillable},  // Embarcador.CTe.CTeComplementar
    {"CTeSubstituicao", ValueKind::Contract, 7, flags::OptionalNillable},  // CTeSubstituicao
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTEReferenciado", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTeComplementado", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDuplicado", ValueKind::Int, -1, flags::Optional},
    {"Containers", ValueKind::Array, 16, flags::OptionalNillable},  // ArrayOfModalAquaviarioContainer
    {"DataCancelamento", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"DetalhesRetira", ValueKind::String, -1, flags::OptionalNillable},
    {"DocumentosAnteriores", ValueKind::Array, 2, flags::OptionalNillable},  // ArrayOfDocumentoAnterior
    {"DocumentosAnterioresDePapel", ValueKind::Array, 3, flags::OptionalNillable},  // ArrayOfDocumentoAnteriorPapel
    {"Duplicata", ValueKind::Contract, 10, flags::OptionalNillable},  // Duplicata
    {"Emitente", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"IndicadorGlobalizado", ValueKind::Enumeration, 9, flags::Optional},  // OpcaoSimNao
    {"IndicadorIETomador", ValueKind::Enumeration, 27, flags::OptionalNillable},  // IndicadorIE
    {"InformacaoAdicionalContribuinte", ValueKind::String, -1, flags::OptionalNillable},
    {"InformacaoAdicionalFisco", ValueKind::String, -1, flags::OptionalNillable},
    {"InformacaoCarga", ValueKind::Contract, 16, flags::OptionalNillable},  // InformacaoCarga
    {"InformacaoModal", ValueKind::Contract, 26, flags::OptionalNillable},  // InformacaoModal
    {"LocalidadeFimPrestacao", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"LocalidadeInicioPrestacao", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"MensagemRetornoSefaz", ValueKind::String, -1, flags::OptionalNillable},
    {"ModalAereo", ValueKind::Contract, 27, flags::OptionalNillable},  // ModalAereo
    {"ModalAquaviario", ValueKind::Contract, 29, flags::OptionalNillable},  // ModalAquaviario
    {"ModalDutoviario", ValueKind::Contract, 33, flags::OptionalNillable},  // ModalDutoviario
    {"ModalFerroviario", ValueKind::Contract, 34, flags::OptionalNillable},  // ModalFerroviario
    {"ModalMultimodal", ValueKind::Contract, 36, flags::OptionalNillable},  // ModalMultimodal
    {"ModalRodoviario", ValueKind::Contract, 39, flags::OptionalNillable},  // ModalRodoviario
    {"NFEs", ValueKind::Array, 4, flags::OptionalNillable},  // ArrayOfNFe
    {"NaturezaOP", ValueKind::String, -1, flags::OptionalNillable},
    {"NotasFiscais", ValueKind::Array, 10, flags::OptionalNillable},  // Embarcador.CTe.ArrayOfNotaFiscal
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroRomaneio", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacoesContribuinte", ValueKind::Array, 11, flags::OptionalNillable},  // Embarcador.CTe.ArrayOfObservacao
    {"ObservacoesFisco", ValueKind::Array, 11, flags::OptionalNillable},  // Embarcador.CTe.ArrayOfObservacao
    {"ObservacoesGeral", ValueKind::Contract, 14, flags::OptionalNillable},  // Embarcador.CTe.Observacao
    {"OutrosDocumentos", ValueKind::Array, 5, flags::OptionalNillable},  // ArrayOfOutroDocumento
    {"PesoTotal", ValueKind::Decimal, -1, flags::Optional},
    {"ProdutosPerigosos", ValueKind::Array, 6, flags::OptionalNillable},  // ArrayOfProdutoPerigoso
    {"Protocolo", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"QuantidadesCarga", ValueKind::Array, 7, flags::OptionalNillable},  // ArrayOfQuantidadeCarga
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Retira", ValueKind::Boolean, -1, flags::Optional},
    {"Seguros", ValueKind::Array, 8, flags::OptionalNillable},  // ArrayOfSeguro
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoCTeSefaz", ValueKind::Enumeration, 65, flags::Optional},  // SituacaoCTeSefaz
    {"TipoAmbiente", ValueKind::Enumeration, 11, flags::Optional},  // TipoAmbiente
    {"TipoCTE", ValueKind::Enumeration, 13, flags::Optional},  // TipoCTE
    {"TipoImpressao", ValueKind::Enumeration, 16, flags::Optional},  // TipoImpressao
    {"TipoModal", ValueKind::Enumeration, 66, flags::Optional},  // TipoModal
    {"TipoPagamento", ValueKind::Enumeration, 4, flags::Optional},  // TipoPagamento
    {"TipoServico", ValueKind::Enumeration, 18, flags::Optional},  // TipoServico
    {"TipoTomador", ValueKind::Enumeration, 6, flags::Optional},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ValorFrete", ValueKind::Contract, 85, flags::OptionalNillable},  // FreteValor
    {"Versao", ValueKind::String, -1, flags::OptionalNillable},
    {"Xml", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTeComplementado", ValueKind::String, -1, flags::OptionalNillable},
    {"BaseCalculoICMS", ValueKind::Decimal, -1, flags::Optional},
    {"BaseCalculoICMSST", ValueKind::Decimal, -1, flags::Optional},
    {"CFOP", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"ModeloNotaFiscal", ValueKind::Enumeration, 64, flags::Optional},  // ModeloNotaFiscal
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"PIN", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ValorICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorICMSST", ValueKind::Decimal, -1, flags::Optional},
    {"ValorProdutos", ValueKind::Decimal, -1, flags::Optional},
    {"Campo", ValueKind::String, -1, flags::OptionalNillable},
    {"Texto", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CaracteristicaServico", ValueKind::String, -1, flags::OptionalNillable},
    {"CaracteristicaTransporte", ValueKind::String, -1, flags::OptionalNillable},
    {"Container", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEntregaContainer", ValueKind::DateTime, -1, flags::Optional},
    {"NumeroLacreContainer", ValueKind::String, -1, flags::OptionalNillable},
    {"OutrasCaracteristicas", ValueKind::String, -1, flags::OptionalNillable},
    {"ProdutoPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorCargaAverbacao", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalCarga", ValueKind::Decimal, -1, flags::Optional},
    {"CFOP", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroControleCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroRomaneio", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"PesoCubado", ValueKind::Decimal, -1, flags::Optional},
    {"Protocolo", ValueKind::String, -1, flags::OptionalNillable},
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"Volumes", ValueKind::Decimal, -1, flags::Optional},
    {"CFOP", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"Tipo", ValueKind::Enumeration, 67, flags::Optional},  // TipoOutroDocumento
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ClasseRisco", ValueKind::String, -1, flags::OptionalNillable},
    {"Grupo", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeApropriado", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroONU", ValueKind::Int, -1, flags::Optional},
    {"PontoFulgor", ValueKind::String, -1, flags::OptionalNillable},
    {"Quantidade", ValueKind::String, -1, flags::OptionalNillable},
    {"QuantidadeTotal", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"UnidadeDeMedida", ValueKind::Enumeration, 69, flags::OptionalNillable},  // UnidadeDeMedidaCTeAereo
    {"Volumes", ValueKind::String, -1, flags::OptionalNillable},
    {"Medida", ValueKind::String, -1, flags::OptionalNillable},
    {"Quantidade", ValueKind::Decimal, -1, flags::Optional},
    {"Unidade", ValueKind::Enumeration, 2, flags::Optional},  // UnidadeMedida
    {"UnidadeMedida", ValueKind::Contract, 15, flags::OptionalNillable},  // Embarcador.CTe.UnidadeMedida
    {"Apolice", ValueKind::String, -1, flags::OptionalNillable},
    {"Averbacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJSeguradora", ValueKind::String, -1, flags::OptionalNillable},
    {"ResponsavelSeguro", ValueKind::Enumeration, 17, flags::Optional},  // TipoSeguro
    {"Seguradora", ValueKind::String, -1, flags::OptionalNillable},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"DataUltimoAlerta", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"Empresa", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"FimVigencia", ValueKind::DateTime, -1, flags::Optional},
    {"GrupoPessoa", ValueKind::Contract, 128, flags::OptionalNillable},  // GrupoPessoa
    {"InicioVigencia", ValueKind::DateTime, -1, flags::Optional},
    {"NumeroApolice", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroAverbacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Pessoa", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Responsavel", ValueKind::Enumeration, 97, flags::Optional},  // ResponsavelSeguro
    {"Seguradora", ValueKind::Contract, 24, flags::OptionalNillable},  // Seguradora
    {"SeguradoraAverbacao", ValueKind::Enumeration, 98, flags::Optional},  // SeguradoraAverbacao
    {"ValorLimiteApolice", ValueKind::Decimal, -1, flags::Optional},
    {"Adicional", ValueKind::Decimal, -1, flags::Optional},
    {"ApoliceSeguroAverbacao", ValueKind::Contract, 22, flags::OptionalNillable},  // ApoliceSeguro
    {"Averbacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CTe", ValueKind::Contract, 11, flags::OptionalNillable},  // Embarcador.CTe.CTe
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveNFe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"CodigoRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"DataRetorno", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"Desconto", ValueKind::Decimal, -1, flags::Optional},
    {"Forma", ValueKind::Enumeration, 3, flags::Optional},  // FormaAverbacaoCTE
    {"IOF", ValueKind::Decimal, -1, flags::Optional},
    {"MensagemRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOS", ValueKind::String, -1, flags::OptionalNillable},
    {"NummeroBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"Percentual", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::String, -1, flags::OptionalNillable},
    {"SeguradoraAverbacao", ValueKind::Enumeration, 21, flags::Optional},  // IntegradoraAverbacao
    {"SituacaoFechamento", ValueKind::Enumeration, 99, flags::Optional},  // SituacaoAverbacaoFechamento
    {"Status", ValueKind::Enumeration, 10, flags::Optional},  // StatusAverbacaoCTe
    {"Tipo", ValueKind::Enumeration, 12, flags::Optional},  // TipoAverbacaoCTe
    {"tentativasIntegracao", ValueKind::Int, -1, flags::Optional},
    {"ClienteSeguradora", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Token", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoDestino", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoPassagemCinco", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoPassagemDois", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoPassagemQuatro", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoPassagemTres", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoPortoPassagemUm", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoTerminalDestino", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentacaoTerminalOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoCarrier", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControle", ValueKind::String, -1, flags::OptionalNillable},
    {"OcorreuSinistroAvaria", ValueKind::Boolean, -1, flags::Optional},
    {"PortoDestino", ValueKind::Int, -1, flags::Optional},
    {"PortoOrigem", ValueKind::Int, -1, flags::Optional},
    {"PortoPassagemCinco", ValueKind::Int, -1, flags::Optional},
    {"PortoPassagemDois", ValueKind::Int, -1, flags::Optional},
    {"PortoPassagemQuatro", ValueKind::Int, -1, flags::Optional},
    {"PortoPassagemTres", ValueKind::Int, -1, flags::Optional},
    {"PortoPassagemUm", ValueKind::Int, -1, flags::Optional},
    {"TerminalDestino", ValueKind::Int, -1, flags::Optional},
    {"TerminalOrigem", ValueKind::Int, -1, flags::Optional},
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, flags::Optional},  // TipoPropostaFeeder
    {"Viagem", ValueKind::Int, -1, flags::Optional},
    {"ClasseTarifa", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoTarifa", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevistaEntrega", ValueKind::DateTime, -1, flags::Optional},
    {"Dimensao", ValueKind::String, -1, flags::OptionalNillable},
    {"Manuseios", ValueKind::Array, 14, flags::OptionalNillable},  // ArrayOfModalAereoManuseio
    {"NumeroMinuta", ValueKind::Long, -1, flags::OptionalNillable},
    {"NumeroOperacionalConhecimentoAereo", ValueKind::Long, -1, flags::OptionalNillable},
    {"ValorTarifa", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"InformacaoManuseio", ValueKind::Enumeration, 63, flags::Optional},  // InformacaoManuseio
    {"Balsas", ValueKind::Array, 15, flags::OptionalNillable},  // ArrayOfModalAquaviarioBalsa
    {"Direcao", ValueKind::String, -1, flags::OptionalNillable},
    {"Navio", ValueKind::Int, -1, flags::Optional},
    {"NumeroViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorAdicionalAfrmm", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"ValorPrestacaoAfrmm", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"Balsa", ValueKind::String, -1, flags::OptionalNillable},
    {"Container", ValueKind::Int, -1, flags::Optional},
    {"Documentos", ValueKind::Array, 17, flags::OptionalNillable},  // ArrayOfModalAquaviarioContainerDocumento
    {"Lacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroContainer", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoDocumento", ValueKind::Enumeration, 15, flags::Optional},  // TipoDocumentoCTe
    {"UnidadeMedidaRateada", ValueKind::Decimal, -1, flags::Optional},
    {"DataFimPrestacaoServico", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataInicioPrestacaoServico", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"ValorTarifa", ValueKind::Decimal, -1, flags::OptionalNillable},
    {"ChaveCTeFerroviaOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"FerroviaEmitente", ValueKind::Enumeration, 62, flags::OptionalNillable},  // FerroviaResponsavel
    {"Ferrovias", ValueKind::Array, 18, flags::OptionalNillable},  // ArrayOfModalFerroviarioFerrovia
    {"NumeroFluxoFerroviario", ValueKind::String, -1, flags::OptionalNillable},
    {"ResponsavelFaturamento", ValueKind::Enumeration, 62, flags::OptionalNillable},  // FerroviaResponsavel
    {"TipoTrafego", ValueKind::Enumeration, 68, flags::Optional},  // TipoTrafego
    {"ValorFrete", ValueKind::Decimal, -1, flags::Optional},
    {"Ferrovia", ValueKind::Double, -1, flags::Optional},
    {"Containers", ValueKind::Array, 19, flags::OptionalNillable},  // ArrayOfModalMultimodalContainer
    {"IndicadorNegociavel", ValueKind::Enumeration, 9, flags::OptionalNillable},  // OpcaoSimNao
    {"NumeroCOTM", ValueKind::String, -1, flags::OptionalNillable},
    {"Container", ValueKind::Int, -1, flags::Optional},
    {"Documentos", ValueKind::Array, 20, flags::OptionalNillable},  // ArrayOfModalMultimodalContainerDocumento
    {"Lacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoDocumento", ValueKind::Enumeration, 15, flags::Optional},  // TipoDocumentoCTe
    {"UnidadeMedidaRateada", ValueKind::Decimal, -1, flags::Optional},
    {"CIOT", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Lotacao", ValueKind::Boolean, -1, flags::Optional},
    {"Motoristas", ValueKind::Array, 0, flags::OptionalNillable},  // ObjetosDeValor.ArrayOfMotorista
    {"RNTRC", ValueKind::String, -1, flags::OptionalNillable},
    {"Veiculos", ValueKind::Array, 45, flags::OptionalNillable},  // Embarcador.Frota.ArrayOfVeiculo
    {"Arquivo", ValueKind::String, -1, flags::OptionalNillable},
    {"Extensao", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Capacidade", ValueKind::Decimal, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Coluna", ValueKind::Int, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Piso", ValueKind::Int, -1, flags::OptionalNillable},
    {"UnidadeDeMedida", ValueKind::Contract, 46, flags::OptionalNillable},  // UnidadeDeMedida
    {"Ativo", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"CategoriaCNH", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"DadosBancarios", ValueKind::Contract, 126, flags::OptionalNillable},  // DadosBancarios
    {"DataAdmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoRG", ValueKind::String, -1, flags::OptionalNillable},
    {"DataHabilitacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataNascimento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataSuspensaoFim", ValueKind::String, -1, flags::OptionalNillable},
    {"DataSuspensaoInicio", ValueKind::String, -1, flags::OptionalNillable},
    {"DataValidadeGR", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimentoHabilitacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Email", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"Escolaridade", ValueKind::Enumeration, 25, flags::OptionalNillable},  // Escolaridade
    {"EstadoCivil", ValueKind::Enumeration, 26, flags::OptionalNillable},  // EstadoCivil
    {"EstadoRG", ValueKind::String, -1, flags::OptionalNillable},
    {"ListaContatos", ValueKind::Array, 24, flags::OptionalNillable},  // ArrayOfMotoristaContato
    {"ListaDadosBancarios", ValueKind::Array, 59, flags::OptionalNillable},  // ArrayOfDadosBancarios
    {"MotivoBloqueio", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCartao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroHabilitacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPISPASEP", ValueKind::String, -1, flags::OptionalNillable},
    {"OrgaoEmissorRG", ValueKind::Enumeration, 104, flags::OptionalNillable},  // OrgaoEmissorRG
    {"RG", ValueKind::String, -1, flags::OptionalNillable},
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"tipoMotorista", ValueKind::Enumeration, 39, flags::Optional},  // TipoMotorista
    {"CodigoAgrupamentoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoInterno", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"DivisaoCapacidade", ValueKind::Array, 22, flags::OptionalNillable},  // ArrayOfDivisaoCapacidadeModeloVeicular
    {"QuantidadeExtraExcedenteTolerado", ValueKind::Decimal, -1, flags::Optional},
    {"TipoModeloVeicular", ValueKind::Enumeration, 38, flags::Optional},  // TipoModeloVeicularCarga
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"DataNascimento", ValueKind::String, -1, flags::OptionalNillable},
    {"Email", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoParentesco", ValueKind::Enumeration, 41, flags::Optional},  // TipoParentesco
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"BloquearEmissaoDeEntidadeSemCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"BloquearEmissaoDosDestinatario", ValueKind::Boolean, -1, flags::Optional},
    {"CNPJsDaOperacao", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"ModalPropostaMultimodal", ValueKind::Enumeration, 28, flags::Optional},  // ModalPropostaMultimodal
    {"TipoCobrancaMultimodal", ValueKind::Enumeration, 33, flags::Optional},  // TipoCobrancaMultimodal
    {"TipoPropostaMultimodal", ValueKind::Enumeration, 42, flags::Optional},  // TipoPropostaMultimodal
    {"TipoServicoMultimodal", ValueKind::Enumeration, 45, flags::Optional},  // TipoServicoMultimodal
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"UnidadeMedida", ValueKind::Enumeration, 2, flags::Optional},  // UnidadeMedida
    {"CNPJResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJSeguradora", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeSeguradora", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroApolice", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroAverbacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLotePedidoProdutoLote", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoTotalEmbalagem", ValueKind::Decimal, -1, flags::Optional},
    {"PesoUnitario", ValueKind::Decimal, -1, flags::Optional},
    {"Produto", ValueKind::String, -1, flags::OptionalNillable},
    {"Quantidade", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, flags::Optional},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ValorUnitario", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJsDoTipoCargaNoEmbarcador", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"ClasseONU", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPSNONU", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoONU", ValueKind::String, -1, flags::OptionalNillable},
    {"SequenciaONU", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCargaAgrupadora", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloCargasAgrupadas", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroPreCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"TransportadorDistribuidor", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCriacaoEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"EDI", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"BlocosPedidosCarregamento", ValueKind::Array, 56, flags::OptionalNillable},  // ArrayOfBlocosPedidosCarregamento
    {"CodigoIntegracaoFilial", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracaoTipoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracaoTipoOperacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoModeloVeicular", ValueKind::String, -1, flags::OptionalNillable},
    {"Motorista", ValueKind::Contract, 42, flags::OptionalNillable},  // Embarcador.Carga.Motorista
    {"NumeroCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarregamento", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloIntegracaoCarga", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloPreCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocolosPedidos", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"Reboque1", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Aprovadores", ValueKind::Array, 31, flags::OptionalNillable},  // ArrayOfFreteNegociadoAprovador
    {"CPFOperador", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeOperador", ValueKind::String, -1, flags::OptionalNillable},
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Email", ValueKind::String, -1, flags::OptionalNillable},
    {"Login", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"PerfilAcesso", ValueKind::Contract, 131, flags::OptionalNillable},  // PerfilAcesso
    {"RG", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoComercial", ValueKind::Enumeration, 86, flags::Optional},  // TipoComercial
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoEmbarcacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIMO", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIRIN", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"TipoEmbarcacao", ValueKind::Enumeration, 35, flags::Optional},  // TipoEmbarcacao
    {"AtivarDespachanteComoConsignatario", ValueKind::Boolean, -1, flags::Optional},
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIATA", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"CodigoMercante", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", ValueKind::Int, -1, flags::OptionalNillable},
    {"Empresa", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"Localidade", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"QuantidadeHorasFaturamentoAutomatico", ValueKind::Int, -1, flags::Optional},
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"DataDeadLine", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoChegadaNavio", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoSaidaNavio", ValueKind::String, -1, flags::OptionalNillable},
    {"ETAConfirmado", ValueKind::Boolean, -1, flags::Optional},
    {"ETSConfirmado", ValueKind::Boolean, -1, flags::Optional},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"PortoAtracacao", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"TerminalAtracacao", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"CodigoMercante", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoObservacaoContribuinte", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoTerminal", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"Porto", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"QuantidadeDiasEnvioDocumentacao", ValueKind::Int, -1, flags::Optional},
    {"Terminal", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"DataDeadLine", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoChegadaNavio", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoSaidaNavio", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Direcao", ValueKind::Enumeration, 24, flags::Optional},  // DirecaoViagemMultimodal
    {"ETAConfirmado", ValueKind::Boolean, -1, flags::Optional},
    {"ETSConfirmado", ValueKind::Boolean, -1, flags::Optional},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"Navio", ValueKind::Contract, 65, flags::OptionalNillable},  // Navio
    {"NumeroViagem", ValueKind::Int, -1, flags::Optional},
    {"PortoAtracacao", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"Schedules", ValueKind::Array, 34, flags::OptionalNillable},  // ArrayOfSchedule
    {"TerminalAtracacao", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"DencidadeProduto", ValueKind::Decimal, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"Lacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"Tara", ValueKind::Int, -1, flags::Optional},
    {"TipoContainer", ValueKind::Contract, 71, flags::OptionalNillable},  // TipoContainer
    {"TipoPropriedade", ValueKind::Enumeration, 48, flags::Optional},  // TipoPropriedadeContainer
    {"Volume", ValueKind::Decimal, -1, flags::Optional},
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"FFE", ValueKind::String, -1, flags::OptionalNillable},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"MetrosCubicos", ValueKind::Decimal, -1, flags::Optional},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"PesoMaximo", ValueKind::Decimal, -1, flags::Optional},
    {"TEU", ValueKind::String, -1, flags::OptionalNillable},
    {"Tara", ValueKind::Decimal, -1, flags::Optional},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"Navio", ValueKind::Contract, 65, flags::OptionalNillable},  // Navio
    {"Porto", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"Sequencia", ValueKind::Int, -1, flags::Optional},
    {"Terminal", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"Bloco", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"CPFOperadorCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"CargaIMO", ValueKind::Boolean, -1, flags::Optional},
    {"DataGeracao", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailOperadorCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailOperadorTrakingDocumentacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeOperadorCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"PortoDestino", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"Protocolo", ValueKind::Long, -1, flags::Optional},
    {"SituacaoTrackingDocumentacao", ValueKind::Enumeration, 80, flags::Optional},  // SituacaoTrackingDocumentacao
    {"TipoIMO", ValueKind::Enumeration, 87, flags::Optional},  // TipoIMO
    {"TipoTrackingDocumentacao", ValueKind::Enumeration, 92, flags::Optional},  // TipoTrackingDocumentacao
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"Protocolo", ValueKind::Long, -1, flags::Optional},
    {"MensagemRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"ProcessadoSucesso", ValueKind::Boolean, -1, flags::Optional},
    {"ProtolocoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoAtividade", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"TipoFilial", ValueKind::Enumeration, 58, flags::Optional},  // TipoFilial
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Plano", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegradao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoComponenteFrete", ValueKind::Enumeration, 47, flags::Optional},  // TipoComponenteFrete
    {"Componente", ValueKind::Contract, 83, flags::OptionalNillable},  // Componente
    {"DescontarValorTotalAReceber", ValueKind::Boolean, -1, flags::Optional},
    {"IncluirBaseCalculoICMS", ValueKind::Boolean, -1, flags::Optional},
    {"ValorComponente", ValueKind::Decimal, -1, flags::Optional},
    {"ComponentesAdicionais", ValueKind::Array, 43, flags::OptionalNillable},  // ArrayOfComponenteAdicional
    {"FreteFilialEmissora", ValueKind::Decimal, -1, flags::Optional},
    {"FreteProprio", ValueKind::Decimal, -1, flags::Optional},
    {"ICMS", ValueKind::Contract, 95, flags::OptionalNillable},  // ICMS
    {"ISS", ValueKind::Contract, 96, flags::OptionalNillable},  // ISS
    {"ValorAReceberSemImpostoIncluso", ValueKind::Decimal, -1, flags::Optional},
    {"ValorPrestacaoServico", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalAReceber", ValueKind::Decimal, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoDestinos", ValueKind::String, -1, flags::OptionalNillable},
    {"Destino", ValueKind::String, -1, flags::OptionalNillable},
    {"ModeloVeicularCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Origem", ValueKind::String, -1, flags::OptionalNillable},
    {"Tabela", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorFrete", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteAPagar", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteLeilao", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteOperador", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteTabelaFrete", ValueKind::Decimal, -1, flags::Optional},
    {"ValorPedagio", ValueKind::Decimal, -1, flags::Optional},
    {"rotaSemFrete", ValueKind::Variant, -1, flags::OptionalNillable},
    {"situacao", ValueKind::Enumeration, 79, flags::Optional},  // SituacaoRetornoFreteRota
    {"tabelas", ValueKind::Variant, -1, flags::OptionalNillable},
    {"Anexos", ValueKind::Array, 21, flags::OptionalNillable},  // ArrayOfAnexo
    {"AnoFabricacao", ValueKind::Int, -1, flags::Optional},
    {"AnoModelo", ValueKind::Int, -1, flags::Optional},
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CapacidadeKG", ValueKind::Int, -1, flags::Optional},
    {"CapacidadeM3", ValueKind::Int, -1, flags::Optional},
    {"CapacidadeMaximaTanque", ValueKind::Decimal, -1, flags::Optional},
    {"CentroResultado", ValueKind::Contract, 80, flags::OptionalNillable},  // Embarcador.Financeiro.CentroResultado
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Cor", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAquisicao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataRetiradaCtrn", ValueKind::String, -1, flags::OptionalNillable},
    {"DataSuspensaoFim", ValueKind::String, -1, flags::OptionalNillable},
    {"DataSuspensaoInicio", ValueKind::String, -1, flags::OptionalNillable},
    {"DataValidadeGR", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoMarcaVeiculo", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoModeloVeiculo", ValueKind::String, -1, flags::OptionalNillable},
    {"Equipamentos", ValueKind::Array, 44, flags::OptionalNillable},  // ArrayOfEquipamento
    {"GrupoPessoaSegmento", ValueKind::Contract, 128, flags::OptionalNillable},  // GrupoPessoa
    {"KilometragemAtual", ValueKind::Int, -1, flags::Optional},
    {"MaxGross", ValueKind::Int, -1, flags::Optional},
    {"Modelo", ValueKind::Contract, 90, flags::OptionalNillable},  // Modelo
    {"ModeloVeicular", ValueKind::Contract, 43, flags::OptionalNillable},  // ModeloVeicular
    {"MotivoBloqueio", ValueKind::String, -1, flags::OptionalNillable},
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCartaoValePedagio", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroChassi", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroContainer", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroEquipamentoRastreador", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroFrota", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroMotor", ValueKind::String, -1, flags::OptionalNillable},
    {"OrdemReboque", ValueKind::Int, -1, flags::Optional},
    {"Placa", ValueKind::String, -1, flags::OptionalNillable},
    {"PossuiRastreador", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiTagValePedagio", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"Proprietario", ValueKind::Contract, 91, flags::OptionalNillable},  // Proprietario
    {"RNTC", ValueKind::String, -1, flags::OptionalNillable},
    {"Reboques", ValueKind::Array, 45, flags::OptionalNillable},  // Embarcador.Frota.ArrayOfVeiculo
    {"Renavam", ValueKind::String, -1, flags::OptionalNillable},
    {"SegmentoVeiculo", ValueKind::Contract, 92, flags::OptionalNillable},  // SegmentoVeiculo
    {"Tara", ValueKind::Int, -1, flags::Optional},
    {"TaraContainer", ValueKind::Int, -1, flags::Optional},
    {"TecnologiaRastreador", ValueKind::Contract, 93, flags::OptionalNillable},  // TecnologiaRastreador
    {"TipoCarroceria", ValueKind::Enumeration, 32, flags::Optional},  // TipoCarroceria
    {"TipoComunicacaoRastreador", ValueKind::Contract, 94, flags::OptionalNillable},  // TipoComunicacaoRastreador
    {"TipoPropriedadeVeiculo", ValueKind::Enumeration, 43, flags::Optional},  // TipoPropriedadeVeiculo
    {"TipoRodado", ValueKind::Enumeration, 44, flags::Optional},  // TipoRodado
    {"TipoTagValePedagio", ValueKind::Enumeration, 29, flags::OptionalNillable},  // ModoCompraValePedagioTarget
    {"TipoVeiculo", ValueKind::Enumeration, 46, flags::Optional},  // TipoVeiculo
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"UF", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorContainerAverbacao", ValueKind::Decimal, -1, flags::Optional},
    {"XCampo", ValueKind::String, -1, flags::OptionalNillable},
    {"XTexto", ValueKind::String, -1, flags::OptionalNillable},
    {"AnoFabricacao", ValueKind::Int, -1, flags::Optional},
    {"AnoModelo", ValueKind::Int, -1, flags::Optional},
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CapacidadeTanque", ValueKind::Decimal, -1, flags::Optional},
    {"CentroResultado", ValueKind::Contract, 80, flags::OptionalNillable},  // Embarcador.Financeiro.CentroResultado
    {"Chassi", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Cor", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAquisicao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Hodometro", ValueKind::Decimal, -1, flags::Optional},
    {"Horimetro", ValueKind::Decimal, -1, flags::Optional},
    {"Marca", ValueKind::String, -1, flags::OptionalNillable},
    {"Modelo", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Renavan", ValueKind::String, -1, flags::OptionalNillable},
    {"Segmento", ValueKind::String, -1, flags::OptionalNillable},
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoVeiculo", ValueKind::Enumeration, 46, flags::Optional},  // TipoVeiculo
    {"Ativo", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoFIPE", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Marca", ValueKind::Contract, 89, flags::OptionalNillable},  // Marca
    {"NumeroEixos", ValueKind::Int, -1, flags::Optional},
    {"PossuiArla32", ValueKind::Boolean, -1, flags::Optional},
    {"CIOT", ValueKind::String, -1, flags::OptionalNillable},
    {"FornecedorValePedagio", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"NumeroCompraValePedagio", ValueKind::String, -1, flags::OptionalNillable},
    {"ResponsavelValePedagio", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"TipoTACVeiculo", ValueKind::Enumeration, 1, flags::Optional},  // TipoProprietarioVeiculo
    {"TransportadorTerceiro", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"ValorValePedagio", ValueKind::Decimal, -1, flags::Optional},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoInterno", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Aliquota", ValueKind::Decimal, -1, flags::Optional},
    {"CST", ValueKind::String, -1, flags::OptionalNillable},
    {"ExibirNaDacte", ValueKind::Boolean, -1, flags::Optional},
    {"IncluirICMSBC", ValueKind::Boolean, -1, flags::Optional},
    {"ObservacaoCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"PercentualInclusaoBC", ValueKind::Decimal, -1, flags::Optional},
    {"PercentualReducaoBC", ValueKind::Decimal, -1, flags::Optional},
    {"SimplesNacional", ValueKind::Boolean, -1, flags::Optional},
    {"ValorBaseCalculoICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorCreditoPresumido", ValueKind::Decimal, -1, flags::Optional},
    {"ValorICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalTributos", ValueKind::Decimal, -1, flags::Optional},
    {"Aliquota", ValueKind::Decimal, -1, flags::Optional},
    {"IncluirISSBaseCalculo", ValueKind::Boolean, -1, flags::Optional},
    {"PercentualRetencao", ValueKind::Decimal, -1, flags::Optional},
    {"ValorBaseCalculoISS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorISS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorRetencaoISS", ValueKind::Decimal, -1, flags::Optional},
    {"Bairro", ValueKind::String, -1, flags::OptionalNillable},
    {"CEP", ValueKind::String, -1, flags::OptionalNillable},
    {"CEPSemFormato", ValueKind::String, -1, flags::OptionalNillable},
    {"Cidade", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoTelefonicoPais", ValueKind::String, -1, flags::OptionalNillable},
    {"Complemento", ValueKind::String, -1, flags::OptionalNillable},
    {"DDDTelefone", ValueKind::String, -1, flags::OptionalNillable},
    {"DadosComplementares", ValueKind::Contract, 98, flags::OptionalNillable},  // EnderecoDadosComplementares
    {"EnderecoConcatenado", ValueKind::String, -1, flags::OptionalNillable},
    {"InscricaoEstadual", ValueKind::String, -1, flags::OptionalNillable},
    {"Latitude", ValueKind::String, -1, flags::OptionalNillable},
    {"Logradouro", ValueKind::String, -1, flags::OptionalNillable},
    {"Longitude", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone", ValueKind::String, -1, flags::OptionalNillable},
    {"Telefone2", ValueKind::String, -1, flags::OptionalNillable},
    {"UF", ValueKind::String, -1, flags::OptionalNillable},
    {"Bairro", ValueKind::String, -1, flags::OptionalNillable},
    {"Complemento", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLote", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPais", ValueKind::Int, -1, flags::Optional},
    {"NomePais", ValueKind::String, -1, flags::OptionalNillable},
    {"SiglaPais", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracaoLocalidadePolo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"IBGELocalidadePolo", ValueKind::Int, -1, flags::Optional},
    {"CodigoFronteiraEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"FronteiraOutroLado", ValueKind::Contract, 101, flags::OptionalNillable},  // Fronteira
    {"Localidade", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"Area", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoCliente", ValueKind::Double, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoSubarea", ValueKind::Enumeration, 91, flags::Optional},  // TipoTipoSubareaCliente
    {"ChaveAcesso", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEntregaNota", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEnvioCanhoto", ValueKind::String, -1, flags::OptionalNillable},
    {"ImagemCanhotoBase64", ValueKind::String, -1, flags::OptionalNillable},
    {"Latitude", ValueKind::String, -1, flags::OptionalNillable},
    {"Longitude", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeImagemCanhoto", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"SituacaoCanhoto", ValueKind::Enumeration, 53, flags::Optional},  // SituacaoCanhoto
    {"SituacaoDigitalizacaoCanhoto", ValueKind::Enumeration, 54, flags::Optional},  // SituacaoDigitalizacaoCanhoto
    {"TipoCanhoto", ValueKind::Enumeration, 57, flags::Optional},  // TipoCanhoto
    {"AliquotaICMS", ValueKind::Decimal, -1, flags::Optional},
    {"BaseCalculoICMS", ValueKind::Decimal, -1, flags::Optional},
    {"BaseCalculoST", ValueKind::Decimal, -1, flags::Optional},
    {"CFOPPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Canhoto", ValueKind::Contract, 103, flags::OptionalNillable},  // Canhoto
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"ClassificacaoNFe", ValueKind::Enumeration, 50, flags::OptionalNillable},  // ClassificacaoNFe
    {"CodigoIntegracaoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"Contabilizacao", ValueKind::Contract, 106, flags::OptionalNillable},  // NotaFiscalContabilizacao
    {"Containeres", ValueKind::Array, 35, flags::OptionalNillable},  // ArrayOfContainer
    {"Cubagem", ValueKind::Decimal, -1, flags::Optional},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoDT", ValueKind::String, -1, flags::OptionalNillable},
    {"DataHoraCriacaoEmbrcador", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisao", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoMercadoria", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"DocumentoRecebidoViaNOTFIS", ValueKind::Boolean, -1, flags::Optional},
    {"Emitente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"GrauRisco", ValueKind::String, -1, flags::OptionalNillable},
    {"IBGEInicioPrestacao", ValueKind::String, -1, flags::OptionalNillable},
    {"InformacoesComplementares", ValueKind::String, -1, flags::OptionalNillable},
    {"KMRota", ValueKind::Decimal, -1, flags::Optional},
    {"MasterBL", ValueKind::String, -1, flags::OptionalNillable},
    {"MetroCubico", ValueKind::Decimal, -1, flags::Optional},
    {"ModalidadeFrete", ValueKind::Enumeration, 51, flags::Optional},  // ModalidadePagamentoFrete
    {"Modelo", ValueKind::String, -1, flags::OptionalNillable},
    {"ModeloVeicular", ValueKind::String, -1, flags::OptionalNillable},
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"NaturezaOP", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroCanhoto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroDT", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroDocumentoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOutroDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroRomaneio", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroSolicitacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroTransporte", ValueKind::String, -1, flags::OptionalNillable},
    {"ObsPlaca", ValueKind::String, -1, flags::OptionalNillable},
    {"ObsTransporte", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoAferido", ValueKind::Decimal, -1, flags::Optional},
    {"PesoBruto", ValueKind::Decimal, -1, flags::Optional},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"PesoMiligrama", ValueKind::String, -1, flags::OptionalNillable},
    {"Produtos", ValueKind::Array, 55, flags::OptionalNillable},  // Embarcador.Pedido.ArrayOfProduto
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"QuantidadePallets", ValueKind::Decimal, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Rota", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoNFeSefaz", ValueKind::Enumeration, 56, flags::Optional},  // SituacaoNFeSefaz
    {"SubRota", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoCarga", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"TipoDeCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoOperacao", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoOperacaoNotaFiscal", ValueKind::Enumeration, 59, flags::Optional},  // TipoOperacaoNotaFiscal
    {"Tomador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Ultimos7DigitosNumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ValorCOFINS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorComponenteAdValorem", ValueKind::Decimal, -1, flags::Optional},
    {"ValorComponenteAdicionalEntrega", ValueKind::Decimal, -1, flags::Optional},
    {"ValorComponenteDescarga", ValueKind::Decimal, -1, flags::Optional},
    {"ValorComponenteFreteCrossDocking", ValueKind::Decimal, -1, flags::Optional},
    {"ValorComponentePedagio", ValueKind::Decimal, -1, flags::Optional},
    {"ValorDesconto", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFrete", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"ValorICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIPI", ValueKind::Decimal, -1, flags::Optional},
    {"ValorImpostoImportacao", ValueKind::Decimal, -1, flags::Optional},
    {"ValorOutros", ValueKind::Decimal, -1, flags::Optional},
    {"ValorPIS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorST", ValueKind::Decimal, -1, flags::Optional},
    {"ValorSeguro", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalProdutos", ValueKind::Decimal, -1, flags::Optional},
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"Volumes", ValueKind::Array, 48, flags::OptionalNillable},  // ArrayOfVolume
    {"VolumesTotal", ValueKind::Decimal, -1, flags::Optional},
    {"DataFabricacao", ValueKind::DateTime, -1, flags::Optional},
    {"DataValidade", ValueKind::DateTime, -1, flags::Optional},
    {"NumeroLote", ValueKind::String, -1, flags::OptionalNillable},
    {"QuantidadeLote", ValueKind::Decimal, -1, flags::Optional},
    {"CFOPEntrada", ValueKind::String, -1, flags::OptionalNillable},
    {"CalcularPisCofins", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoEmpresa", ValueKind::Int, -1, flags::Optional},
    {"CodigoTransacaoRecebimento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoUnicoNF", ValueKind::String, -1, flags::OptionalNillable},
    {"ContaTransacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataContabilizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataOrdemVenda", ValueKind::String, -1, flags::OptionalNillable},
    {"DataRecebimentoFisico", ValueKind::String, -1, flags::OptionalNillable},
    {"Especie", ValueKind::String, -1, flags::OptionalNillable},
    {"EstruturaVenda", ValueKind::String, -1, flags::OptionalNillable},
    {"ItemFrete", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeEmpresa", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroRecebimento", ValueKind::Int, -1, flags::Optional},
    {"OrdemVenda", ValueKind::String, -1, flags::OptionalNillable},
    {"ReversaoRecebimento", ValueKind::Boolean, -1, flags::Optional},
    {"TransacaoRecebimento", ValueKind::String, -1, flags::OptionalNillable},
    {"UC", ValueKind::String, -1, flags::OptionalNillable},
    {"Especie", ValueKind::String, -1, flags::OptionalNillable},
    {"MarcaVolume", ValueKind::String, -1, flags::OptionalNillable},
    {"Numeracao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoBruto", ValueKind::Decimal, -1, flags::Optional},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"Quantidade", ValueKind::Int, -1, flags::Optional},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"PDF", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoCanhoto", ValueKind::Enumeration, 53, flags::Optional},  // SituacaoCanhoto
    {"Arquivo", ValueKind::String, -1, flags::OptionalNillable},
    {"Extensao", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveNFe", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroFatura", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::Enumeration, 95, flags::Optional},  // StatusNfe
    {"TipoNotaFiscalIntegrada", ValueKind::Enumeration, 96, flags::Optional},  // TipoNotaFiscalIntegrada
    {"AverbacaoNF", ValueKind::Contract, 47, flags::OptionalNillable},  // Averbacao
    {"TipoNotaFiscalIntegrada", ValueKind::Enumeration, 96, flags::Optional},  // TipoNotaFiscalIntegrada
    {"Token", ValueKind::String, -1, flags::OptionalNillable},
    {"Altura", ValueKind::Decimal, -1, flags::Optional},
    {"AlturaCM", ValueKind::Decimal, -1, flags::Optional},
    {"Atualizar", ValueKind::Boolean, -1, flags::Optional},
    {"CSTICMS", ValueKind::String, -1, flags::OptionalNillable},
    {"Camada", ValueKind::Decimal, -1, flags::Optional},
    {"Canal", ValueKind::String, -1, flags::OptionalNillable},
    {"CanalDistribuicao", ValueKind::String, -1, flags::OptionalNillable},
    {"ClasseLogistica", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoDocumentacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoEAN", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoGrupoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoNCM", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoNFCI", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoOrganizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigocEAN", ValueKind::String, -1, flags::OptionalNillable},
    {"Comprimento", ValueKind::Decimal, -1, flags::Optional},
    {"ComprimentoCM", ValueKind::Decimal, -1, flags::Optional},
    {"DescricaoGrupoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"EnderecoProduto", ValueKind::Contract, 130, flags::OptionalNillable},  // EnderecoProduto
    {"Filiais", ValueKind::Array, 98, flags::OptionalNillable},  // ArrayOfFiliais
    {"FinalidadeProduto", ValueKind::Contract, 113, flags::OptionalNillable},  // FinalidadeProduto
    {"IdDemanda", ValueKind::String, -1, flags::OptionalNillable},
    {"Imuno", ValueKind::Int, -1, flags::OptionalNillable},
    {"InativarCadastro", ValueKind::Boolean, -1, flags::Optional},
    {"Largura", ValueKind::Decimal, -1, flags::Optional},
    {"LarguraCM", ValueKind::Decimal, -1, flags::Optional},
    {"Lastro", ValueKind::Decimal, -1, flags::Optional},
    {"LinhaSeparacao", ValueKind::Contract, 114, flags::OptionalNillable},  // LinhaSeparacao
    {"MarcaProduto", ValueKind::Contract, 115, flags::OptionalNillable},  // MarcaProduto
    {"MetroCubito", ValueKind::Decimal, -1, flags::Optional},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Organizacao", ValueKind::Array, 99, flags::OptionalNillable},  // ArrayOfOrganizacao
    {"OrigemMercadoria", ValueKind::String, -1, flags::OptionalNillable},
    {"PalletFechado", ValueKind::Boolean, -1, flags::Optional},
    {"PesoLiquidoUnitario", ValueKind::Decimal, -1, flags::Optional},
    {"PesoTotalEmbalagem", ValueKind::Decimal, -1, flags::Optional},
    {"PesoUnitario", ValueKind::Decimal, -1, flags::Optional},
    {"ProdutoDivisoesCapacidade", ValueKind::Array, 54, flags::OptionalNillable},  // ArrayOfProdutoDivisaoCapacidade
    {"ProdutoLotes", ValueKind::Array, 47, flags::OptionalNillable},  // ArrayOfLote
    {"QtdPalet", ValueKind::Decimal, -1, flags::Optional},
    {"Quantidade", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadeCaixa", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeCaixaPorPallet", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeCaixasVazias", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeCaixasVaziasPlanejadas", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeEmbalagem", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadePallet", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadePorCaixa", ValueKind::Int, -1, flags::Optional},
    {"Setor", ValueKind::String, -1, flags::OptionalNillable},
    {"SetorLogistica", ValueKind::String, -1, flags::OptionalNillable},
    {"SiglaModalidade", ValueKind::String, -1, flags::OptionalNillable},
    {"SiglaUnidade", ValueKind::String, -1, flags::OptionalNillable},
    {"TemperaturaTransporte", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoEmbalagem", ValueKind::Contract, 117, flags::OptionalNillable},  // TipoEmbalagem
    {"UnidadeMedida", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorDesconto", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotal", ValueKind::Decimal, -1, flags::Optional},
    {"ValorUnitario", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"PlanoContaCredito", ValueKind::Contract, 81, flags::OptionalNillable},  // PlanoDeConta
    {"PlanoContaDebito", ValueKind::Contract, 81, flags::OptionalNillable},  // PlanoDeConta
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"NivelPrioridade", ValueKind::Int, -1, flags::Optional},
    {"Roteiriza", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Capacidade", ValueKind::Decimal, -1, flags::Optional},
    {"Coluna", ValueKind::Int, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Piso", ValueKind::Int, -1, flags::OptionalNillable},
    {"Quantidade", ValueKind::Decimal, -1, flags::Optional},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, flags::Optional},
    {"UnidadeDeMedida", ValueKind::Contract, 46, flags::OptionalNillable},  // UnidadeDeMedida
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"BlocosCarregamento", ValueKind::Array, 38, flags::OptionalNillable},  // Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento
    {"ProtocoloPedido", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveNFe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"ListaRateioComponentes", ValueKind::Array, 58, flags::OptionalNillable},  // ArrayOfRateioFreteProdutoComponentes
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorRateado", ValueKind::Decimal, -1, flags::Optional},
    {"ValorRateadoFreteLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"ValorRateadoICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ValorRateadoValePedagio", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoIntegracaoComponente", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoComponente", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorRateadoComponete", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoBanco", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeBanco", ValueKind::String, -1, flags::OptionalNillable},
    {"CertificadoAtivo", ValueKind::Boolean, -1, flags::Optional},
    {"DataFim", ValueKind::DateTime, -1, flags::Optional},
    {"DataInicio", ValueKind::DateTime, -1, flags::Optional},
    {"Agencia", ValueKind::String, -1, flags::OptionalNillable},
    {"Banco", ValueKind::Contract, 124, flags::OptionalNillable},  // Banco
    {"DigitoAgencia", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroConta", ValueKind::String, -1, flags::OptionalNillable},
    {"PortadorConta", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"TipoContaBanco", ValueKind::Enumeration, 34, flags::Optional},  // TipoContaBanco
    {"Atividade", ValueKind::Int, -1, flags::Optional},
    {"Ativo", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"CNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"Certificado", ValueKind::Contract, 125, flags::OptionalNillable},  // Certificado
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"DadosBancarios", ValueKind::Contract, 126, flags::OptionalNillable},  // DadosBancarios
    {"Emails", ValueKind::String, -1, flags::OptionalNillable},
    {"EmissaoDocumentosForaDoSistema", ValueKind::Boolean, -1, flags::Optional},
    {"Endereco", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"IE", ValueKind::String, -1, flags::OptionalNillable},
    {"InscricaoMunicipal", ValueKind::String, -1, flags::OptionalNillable},
    {"InscricaoST", ValueKind::String, -1, flags::OptionalNillable},
    {"LiberacaoParaPagamentoAutomatico", ValueKind::Boolean, -1, flags::Optional},
    {"NomeFantasia", ValueKind::String, -1, flags::OptionalNillable},
    {"RNTRC", ValueKind::String, -1, flags::OptionalNillable},
    {"RazaoSocial", ValueKind::String, -1, flags::OptionalNillable},
    {"RegimeTributario", ValueKind::Enumeration, 31, flags::Optional},  // RegimeTributario
    {"SimplesNacional", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"ModelosVeiculares", ValueKind::Array, 23, flags::OptionalNillable},  // ArrayOfModeloVeicular
    {"TiposOperacaoes", ValueKind::Array, 25, flags::OptionalNillable},  // ArrayOfTipoOperacao
    {"AdicionarComoOutroEndereco", ValueKind::Boolean, -1, flags::Optional},
    {"AtualizarEnderecoPessoa", ValueKind::Boolean, -1, flags::Optional},
    {"CNAE", ValueKind::String, -1, flags::OptionalNillable},
    {"CPFCNPJ", ValueKind::String, -1, flags::OptionalNillable},
    {"Cliente", ValueKind::Boolean, -1, flags::Optional},
    {"ClienteExterior", ValueKind::Boolean, -1, flags::Optional},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoAtividade", ValueKind::Int, -1, flags::Optional},
    {"CodigoCategoria", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoDocumentoFornecedor", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"DadosBancarios", ValueKind::Contract, 126, flags::OptionalNillable},  // DadosBancarios
    {"Email", ValueKind::String, -1, flags::OptionalNillable},
    {"EmailFatura", ValueKind::String, -1, flags::OptionalNillable},
    {"Endereco", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"ExigeAgendamento", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"ExigirNumeroControleCliente", ValueKind::Boolean, -1, flags::Optional},
    {"ExigirNumeroNumeroReferenciaCliente", ValueKind::Boolean, -1, flags::Optional},
    {"Fornecedor", ValueKind::Boolean, -1, flags::Optional},
    {"GerarCIOT", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"GrupoPessoa", ValueKind::Contract, 128, flags::OptionalNillable},  // GrupoPessoa
    {"IM", ValueKind::String, -1, flags::OptionalNillable},
    {"InativarCliente", ValueKind::Boolean, -1, flags::Optional},
    {"IndicadorIE", ValueKind::Enumeration, 27, flags::OptionalNillable},  // IndicadorIE
    {"MesoRegiao", ValueKind::Contract, 134, flags::OptionalNillable},  // MesoRegiao
    {"NaoEObrigatorioInformarNfeNaColeta", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"NaoEnviarParaDocsys", ValueKind::Boolean, -1, flags::Optional},
    {"NaoExigePreenchimentoDeChecklistEntrega", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"NomeFantasia", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCUITRUIT", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCartaoCIOT", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ParametroRateioFormulaExclusivo", ValueKind::Enumeration, 30, flags::Optional},  // ParametroRateioFormula
    {"RGIE", ValueKind::String, -1, flags::OptionalNillable},
    {"RNTRC", ValueKind::String, -1, flags::OptionalNillable},
    {"RaioEmMetros", ValueKind::Int, -1, flags::Optional},
    {"RazaoSocial", ValueKind::String, -1, flags::OptionalNillable},
    {"RegimeTributario", ValueKind::Enumeration, 31, flags::Optional},  // RegimeTributario
    {"TipoEmissaoCTeDocumentosExclusivo", ValueKind::Enumeration, 36, flags::Optional},  // TipoEmissaoCTeDocumentos
    {"TipoFavorecidoCIOT", ValueKind::Enumeration, 37, flags::OptionalNillable},  // TipoFavorecidoCIOT
    {"TipoPagamentoCIOT", ValueKind::Enumeration, 40, flags::OptionalNillable},  // TipoPagamentoCIOT
    {"TipoPessoa", ValueKind::Enumeration, 0, flags::Optional},  // TipoPessoa
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"NivelPrioridade", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"HorarioFinalAcesso", ValueKind::String, -1, flags::OptionalNillable},
    {"HorarioInicioAcesso", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"Situacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJFornecedor", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoAgendamentoPorto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroComprovante", ValueKind::String, -1, flags::OptionalNillable},
    {"QuantidadeEixos", ValueKind::Int, -1, flags::Optional},
    {"TipoCompra", ValueKind::Enumeration, 19, flags::OptionalNillable},  // TipoCompraValePedagio
    {"ValorValePedagio", ValueKind::Decimal, -1, flags::Optional},
    {"CNPJCPFResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"GlobalStatus", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"CNPJCPF", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"DataHoraEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"IERG", ValueKind::String, -1, flags::OptionalNillable},
    {"Notas", ValueKind::Array, 63, flags::OptionalNillable},  // ArrayOfCTeAnteriorNota
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"PesoTotal", ValueKind::Decimal, -1, flags::Optional},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoDocumento", ValueKind::String, -1, flags::OptionalNillable},
    {"ValorMercadoria", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotal", ValueKind::Decimal, -1, flags::Optional},
    {"ChaveNFe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"ReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveNFe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoProduto", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"NCMPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCanhoto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroReferenciaEDI", ValueKind::String, -1, flags::OptionalNillable},
    {"PINSuframa", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"XML", ValueKind::String, -1, flags::OptionalNillable},
    {"Afretamento", ValueKind::Boolean, -1, flags::Optional},
    {"AliquotaCofins", ValueKind::Decimal, -1, flags::Optional},
    {"AliquotaISS", ValueKind::Decimal, -1, flags::Optional},
    {"AliquotaIcmsDestinatario", ValueKind::Decimal, -1, flags::Optional},
    {"AliquotaIcmsPobreza", ValueKind::Decimal, -1, flags::Optional},
    {"AliquotaIcmsRemetente", ValueKind::Decimal, -1, flags::Optional},
    {"AliquotaPis", ValueKind::Decimal, -1, flags::Optional},
    {"CFOP", ValueKind::Int, -1, flags::Optional},
    {"CTeFaturadoExclusivamente", ValueKind::Boolean, -1, flags::Optional},
    {"CentroResultado", ValueKind::Contract, 75, flags::OptionalNillable},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"CentroResultadoDestinatario", ValueKind::Contract, 75, flags::OptionalNillable},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"CentroResultadoEscrituracao", ValueKind::Contract, 75, flags::OptionalNillable},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTeVinculado", ValueKind::String, -1, flags::OptionalNillable},
    {"Containeres", ValueKind::Array, 35, flags::OptionalNillable},  // ArrayOfContainer
    {"ContasContabeis", ValueKind::Array, 39, flags::OptionalNillable},  // ArrayOfContaContabil
    {"DataAnulacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataColeta", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETA", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmbarque", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoFatura", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoMDFeVinculado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPreviaVencimento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"DocumentoGlobalizado", ValueKind::Boolean, -1, flags::Optional},
    {"Documentos", ValueKind::Array, 64, flags::OptionalNillable},  // ArrayOfDocumentosCTe
    {"DocumentosAnterior", ValueKind::Array, 62, flags::OptionalNillable},  // ArrayOfCTeAnterior
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"FlagDebitoIcms", ValueKind::Boolean, -1, flags::Optional},
    {"FlagDebitoPisCofins", ValueKind::Boolean, -1, flags::Optional},
    {"FlagIsendoContribuicoes", ValueKind::Boolean, -1, flags::Optional},
    {"FlagIsentoIcms", ValueKind::Boolean, -1, flags::Optional},
    {"FlagIsentoPisCofins", ValueKind::Boolean, -1, flags::Optional},
    {"InticativoRetencaoIss", ValueKind::Boolean, -1, flags::Optional},
    {"ItemServico", ValueKind::String, -1, flags::OptionalNillable},
    {"LocalidadeFimPrestacao", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"LocalidadeInicioPrestacao", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"Lotacao", ValueKind::Boolean, -1, flags::Optional},
    {"MensagemRetornoSefaz", ValueKind::String, -1, flags::OptionalNillable},
    {"Modelo", ValueKind::String, -1, flags::OptionalNillable},
    {"MotivoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"MunicipioColeta", ValueKind::String, -1, flags::OptionalNillable},
    {"MunicipioEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"MunicipioRemetente", ValueKind::String, -1, flags::OptionalNillable},
    {"NaturezaOperacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NaturezaServico", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCEFEEDER", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCEMercante", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCTeAnulacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCTeComplementar", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCTeDuplicado", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCTeOriginal", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCTeSubstituto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControle", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCTeAnulacao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCTeComplementar", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCTeDuplicado", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCTeOriginal", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControleCTeSubstituto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroMDFeVinculado", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroManifesto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroManifestoFEEDER", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroManifestoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroNFSePrefeitura", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroProtocoloANTAQ", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroTitulo", ValueKind::Int, -1, flags::Optional},
    {"ObservacoesContribuinte", ValueKind::Array, 1, flags::OptionalNillable},  // CTe.ArrayOfObservacao
    {"OcorreuSinistroAvaria", ValueKind::Boolean, -1, flags::Optional},
    {"PDF", ValueKind::String, -1, flags::OptionalNillable},
    {"PDFBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"PercentualIcmsDestinatario", ValueKind::Decimal, -1, flags::Optional},
    {"PercentualIcmsRemetente", ValueKind::Decimal, -1, flags::Optional},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"PesoCubado", ValueKind::Decimal, -1, flags::Optional},
    {"PesoFaturado", ValueKind::Decimal, -1, flags::Optional},
    {"PossuiCTeComplementar", ValueKind::Boolean, -1, flags::Optional},
    {"PrazoPgtoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"PrazoPgtoSacado", ValueKind::String, -1, flags::OptionalNillable},
    {"ProdutoPredominante", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"ProtocolosDePedidos", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"SFCSacado", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::Int, -1, flags::Optional},
    {"SituacaoCTeSefaz", ValueKind::Enumeration, 65, flags::Optional},  // SituacaoCTeSefaz
    {"StatusMDFeVinculado", ValueKind::Enumeration, 7, flags::Optional},  // StatusMDFe
    {"TipoCTE", ValueKind::Enumeration, 13, flags::Optional},  // TipoCTE
    {"TipoDocumentoFiscal", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoIcms", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoModal", ValueKind::Enumeration, 66, flags::Optional},  // TipoModal
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"TipoServico", ValueKind::Enumeration, 18, flags::Optional},  // TipoServico
    {"TipoTomador", ValueKind::Enumeration, 6, flags::Optional},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"TransportadoraEmitente", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"ValorBaseIcms", ValueKind::Decimal, -1, flags::Optional},
    {"ValorBaseIcmsDestinatario", ValueKind::Decimal, -1, flags::Optional},
    {"ValorBaseIcmsPobreza", ValueKind::Decimal, -1, flags::Optional},
    {"ValorBaseIcmsRemetente", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFrete", ValueKind::Contract, 85, flags::OptionalNillable},  // FreteValor
    {"ValorIcmsDestinatario", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIcmsPobreza", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIcmsReduzido", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIcmsRemetente", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIss", ValueKind::Decimal, -1, flags::Optional},
    {"ValorReducao", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTaxaFeeder", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalMercadoria", ValueKind::Decimal, -1, flags::Optional},
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"VersaoCTE", ValueKind::String, -1, flags::OptionalNillable},
    {"XML", ValueKind::String, -1, flags::OptionalNillable},
    {"XMLAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"XMLCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"GrupoCampo", ValueKind::String, -1, flags::OptionalNillable},
    {"IndicadorRepeticao", ValueKind::Boolean, -1, flags::Optional},
    {"NomeCampo", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroItemAlterado", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeCaracteres", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeDecimais", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeInteiros", ValueKind::Int, -1, flags::Optional},
    {"TipoCampo", ValueKind::Enumeration, 23, flags::Optional},  // TipoCampoCCe
    {"ValorAlterado", ValueKind::String, -1, flags::OptionalNillable},
    {"CampoCCe", ValueKind::Array, 66, flags::OptionalNillable},  // ArrayOfCampoCCe
    {"CampoCCe", ValueKind::Array, 66, flags::OptionalNillable},  // ArrayOfCampoCCe
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoErroSefaz", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegrador", ValueKind::Int, -1, flags::Optional},
    {"DataEmissao", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataRetornoSefaz", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"Log", ValueKind::String, -1, flags::OptionalNillable},
    {"MensagemRetornoSefaz", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroSequencialEvento", ValueKind::Int, -1, flags::Optional},
    {"Protocolo", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::Enumeration, 22, flags::Optional},  // StatusCCe
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroControle", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"XMLAverbacaoDefinitiva", ValueKind::String, -1, flags::OptionalNillable},
    {"XMLAverbacaoProvisoria", ValueKind::String, -1, flags::OptionalNillable},
    {"Banco", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoFatura", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataEmissaoFaturaFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimentoFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"Desconto", ValueKind::Decimal, -1, flags::Optional},
    {"Empresa", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Favorecido", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControle", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroFaturaAgrupado", ValueKind::Int, -1, flags::Optional},
    {"NumeroFaturaIndividual", ValueKind::Int, -1, flags::Optional},
    {"PDFBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"PDFCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"PDFFatura", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"SituacaoFatura", ValueKind::Enumeration, 101, flags::OptionalNillable},  // SituacaoFatura
    {"ValorAgrupado", ValueKind::Decimal, -1, flags::Optional},
    {"ValorIndividual", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotal", ValueKind::Decimal, -1, flags::Optional},
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ListaCte", ValueKind::Array, 9, flags::OptionalNillable},  // Embarcador.CTe.ArrayOfCTe
    {"ProtocoloDaCarga", ValueKind::Int, -1, flags::Optional},
    {"ChaveCte", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCe", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroManifesto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroManifestoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoFatura", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataEmissaoFaturaFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroFaturaAgrupado", ValueKind::Int, -1, flags::Optional},
    {"PDFFatura", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoFatura", ValueKind::Enumeration, 101, flags::OptionalNillable},  // SituacaoFatura
    {"ValorAgrupado", ValueKind::Decimal, -1, flags::Optional},
    {"Banco", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissaoFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimentoFormatado", ValueKind::String, -1, flags::OptionalNillable},
    {"Desconto", ValueKind::Decimal, -1, flags::Optional},
    {"Empresa", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Faturas", ValueKind::Array, 70, flags::OptionalNillable},  // ArrayOfFaturas
    {"Favorecido", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroControle", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroFaturaIndividual", ValueKind::Int, -1, flags::Optional},
    {"PDFBoleto", ValueKind::String, -1, flags::OptionalNillable},
    {"PDFCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ValorIndividual", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotal", ValueKind::Decimal, -1, flags::Optional},
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ChaveCte", ValueKind::String, -1, flags::OptionalNillable},
    {"Motivo", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCTe", ValueKind::Int, -1, flags::Optional},
    {"SituacaoDocumento", ValueKind::Enumeration, 100, flags::Optional},  // SituacaoDocumento
    {"CTe", ValueKind::Contract, 142, flags::OptionalNillable},  // WebService.CTe.CTe
    {"DataPagamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataVencimento", ValueKind::String, -1, flags::OptionalNillable},
    {"StatusPagamento", ValueKind::Enumeration, 102, flags::Optional},  // StatusTitulo
    {"ValorTitulo", ValueKind::Decimal, -1, flags::Optional},
    {"CTe", ValueKind::Contract, 142, flags::OptionalNillable},  // WebService.CTe.CTe
    {"Ocorrencia", ValueKind::Contract, 216, flags::OptionalNillable},  // Ocorrencia
    {"ProtocoloCTeComplementado", ValueKind::Int, -1, flags::Optional},
    {"AcondicionamentoCarga", ValueKind::Enumeration, 71, flags::OptionalNillable},  // AcondicionamentoCarga
    {"Adicional1", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional2", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional3", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional4", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional5", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional6", ValueKind::String, -1, flags::OptionalNillable},
    {"Adicional7", ValueKind::String, -1, flags::OptionalNillable},
    {"AntecipacaoICMS", ValueKind::Boolean, -1, flags::Optional},
    {"Averbacao", ValueKind::Contract, 47, flags::OptionalNillable},  // Averbacao
    {"BlocosCarregamento", ValueKind::Array, 33, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfBlocoCarregamento
    {"CFOP", ValueKind::Int, -1, flags::Optional},
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"CTes", ValueKind::Array, 9, flags::OptionalNillable},  // Embarcador.CTe.ArrayOfCTe
    {"CanalEntrega", ValueKind::Contract, 119, flags::OptionalNillable},  // CanalEntrega
    {"CanalVenda", ValueKind::Contract, 120, flags::OptionalNillable},  // CanalVenda
    {"CargaDePreCarga", ValueKind::Boolean, -1, flags::Optional},
    {"CargaPaletizada", ValueKind::Boolean, -1, flags::Optional},
    {"CargaRefrigeradaPrecisaEnergia", ValueKind::Boolean, -1, flags::Optional},
    {"CentroCusto", ValueKind::Contract, 49, flags::OptionalNillable},  // CentroCusto
    {"ChavesCTes", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"ClienteAdicional", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ClienteDonoContainer", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ClientePropostaComercial", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ClusterRota", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoAgrupamento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoAgrupamentoCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoBooking", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracaoRota", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoOrdemServico", ValueKind::Int, -1, flags::Optional},
    {"CodigoPedidoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"Companhia", ValueKind::String, -1, flags::OptionalNillable},
    {"CondicaoExpedicao", ValueKind::String, -1, flags::OptionalNillable},
    {"Container", ValueKind::Contract, 70, flags::OptionalNillable},  // Container
    {"ContainerADefinir", ValueKind::Boolean, -1, flags::Optional},
    {"ContemCargaPerigosa", ValueKind::Boolean, -1, flags::Optional},
    {"ContemCargaRefrigerada", ValueKind::Boolean, -1, flags::Optional},
    {"CubagemTotal", ValueKind::Decimal, -1, flags::Optional},
    {"DadosTransporteMaritimo", ValueKind::Contract, 157, flags::OptionalNillable},  // DadosTransporteMaritimo
    {"DataAgendamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAnulacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCancelamentoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataColeta", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCriacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCriacaoRemessa", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCriacaoVenda", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEstufagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DataFinalAcerto", ValueKind::String, -1, flags::OptionalNillable},
    {"DataFinalCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInclusaoBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInclusaoPCP", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicialAcerto", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicioCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicioViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoChegadaDestinatario", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoInicioViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DataSeparacaoMercadoria", ValueKind::String, -1, flags::OptionalNillable},
    {"DataTerminoCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataUltimaLiberacao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataValidade", ValueKind::String, -1, flags::OptionalNillable},
    {"DeliveryTerm", ValueKind::String, -1, flags::OptionalNillable},
    {"Deposito", ValueKind::Contract, 121, flags::OptionalNillable},  // Deposito
    {"DescricaoCarrierNavioViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoRota", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoTipoPropostaFeeder", ValueKind::String, -1, flags::OptionalNillable},
    {"Despachante", ValueKind::Contract, 158, flags::OptionalNillable},  // Despachante
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Destino", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"DetalheEntrega", ValueKind::Contract, 64, flags::OptionalNillable},  // TipoDetalhe
    {"DiasItinerario", ValueKind::Int, -1, flags::Optional},
    {"DiasRestricaoEntrega", ValueKind::Array, 42, flags::OptionalNillable},  // ArrayOfDiaSemana
    {"DiasUteisPrazoTransportador", ValueKind::Int, -1, flags::Optional},
    {"Distancia", ValueKind::Decimal, -1, flags::Optional},
    {"Distribuicoes", ValueKind::Array, 29, flags::OptionalNillable},  // ArrayOfDistribuicao
    {"Doca", ValueKind::Contract, 55, flags::OptionalNillable},  // Doca
    {"ETA", ValueKind::String, -1, flags::OptionalNillable},
    {"ETS", ValueKind::String, -1, flags::OptionalNillable},
    {"Embarcador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Embarque", ValueKind::String, -1, flags::OptionalNillable},
    {"EmpresaResponsavel", ValueKind::Contract, 59, flags::OptionalNillable},  // EmpresaResponsavel
    {"EntregaAgendada", ValueKind::Boolean, -1, flags::Optional},
    {"Especie", ValueKind::Contract, 159, flags::OptionalNillable},  // Especie
    {"ExecaoCab", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"FaixaTemperatura", ValueKind::Contract, 60, flags::OptionalNillable},  // FaixaTemperatura
    {"FecharCargaAutomaticamente", ValueKind::Boolean, -1, flags::Optional},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"FilialVenda", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"FormaAverbacaoCTE", ValueKind::Enumeration, 3, flags::OptionalNillable},  // FormaAverbacaoCTE
    {"FreeDeten", ValueKind::Int, -1, flags::Optional},
    {"FreteNegociado", ValueKind::Contract, 61, flags::OptionalNillable},  // FreteNegociado
    {"FreteRota", ValueKind::Contract, 86, flags::OptionalNillable},  // FreteRota
    {"Fronteira", ValueKind::Contract, 101, flags::OptionalNillable},  // Fronteira
    {"FuncionarioGerente", ValueKind::Contract, 63, flags::OptionalNillable},  // Funcionario
    {"FuncionarioSupervisor", ValueKind::Contract, 63, flags::OptionalNillable},  // Funcionario
    {"FuncionarioVendedor", ValueKind::Contract, 63, flags::OptionalNillable},  // Funcionario
    {"GrupoFreteMaterial", ValueKind::String, -1, flags::OptionalNillable},
    {"HoraPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"HorarioEntrega", ValueKind::Contract, 64, flags::OptionalNillable},  // TipoDetalhe
    {"IDLoteTrizy", ValueKind::Int, -1, flags::Optional},
    {"IDPropostaTrizy", ValueKind::Int, -1, flags::Optional},
    {"IMOClasse", ValueKind::String, -1, flags::OptionalNillable},
    {"IMOSequencia", ValueKind::String, -1, flags::OptionalNillable},
    {"IMOUnidade", ValueKind::String, -1, flags::OptionalNillable},
    {"IdAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"IdentificacaoAdicional", ValueKind::String, -1, flags::OptionalNillable},
    {"ImpressoraNumero", ValueKind::String, -1, flags::OptionalNillable},
    {"InLand", ValueKind::Contract, 160, flags::OptionalNillable},  // InLand
    {"IndicadorPOF", ValueKind::String, -1, flags::OptionalNillable},
    {"IndicativoColetaEntrega", ValueKind::Enumeration, 74, flags::Optional},  // IndicativoColetaEntrega
    {"KMAsfaltoAteDestino", ValueKind::Decimal, -1, flags::Optional},
    {"KMChaoAteDestino", ValueKind::Decimal, -1, flags::Optional},
    {"Lacres", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"MasterBL", ValueKind::String, -1, flags::OptionalNillable},
    {"ModeloVeicular", ValueKind::Contract, 43, flags::OptionalNillable},  // ModeloVeicular
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"NaoAtualizarDadosDoPedido", ValueKind::Boolean, -1, flags::Optional},
    {"NaoGlobalizarPedido", ValueKind::Boolean, -1, flags::Optional},
    {"Navio", ValueKind::String, -1, flags::OptionalNillable},
    {"NavioViagem", ValueKind::Contract, 161, flags::OptionalNillable},  // NavioViagem
    {"NecessarioAjudante", ValueKind::Boolean, -1, flags::Optional},
    {"NecessitaAverbacao", ValueKind::Boolean, -1, flags::Optional},
    {"NotasFiscais", ValueKind::Array, 49, flags::OptionalNillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroAcerto", ValueKind::Int, -1, flags::Optional},
    {"NumeroAutorizacaoColetaEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroBL", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCE", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCIOT", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCombis", ValueKind::Decimal, -1, flags::Optional},
    {"NumeroCombisPagas", ValueKind::Decimal, -1, flags::Optional},
    {"NumeroControlePedido", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroDIEmbarque", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroEXP", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroEntregasFinais", ValueKind::Int, -1, flags::Optional},
    {"NumeroLacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOSMae", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOrdem", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOrdemServico", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPager", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPaletes", ValueKind::Int, -1, flags::Optional},
    {"NumeroPaletesFracionado", ValueKind::Decimal, -1, flags::Optional},
    {"NumeroPaletesPagos", ValueKind::Decimal, -1, flags::Optional},
    {"NumeroPedidoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoDevolucao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoICT", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoProvisorio", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoTrocaNota", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPreCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroRastreioCorreios", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroSemiPaletes", ValueKind::Decimal, -1, flags::Optional},
    {"NumeroSemiPaletesPagos", ValueKind::Decimal, -1, flags::Optional},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoInterna", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoLocalEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoProposta", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoTransportador", ValueKind::String, -1, flags::OptionalNillable},
    {"Onda", ValueKind::String, -1, flags::OptionalNillable},
    {"OperadorCargaCPF", ValueKind::String, -1, flags::OptionalNillable},
    {"OperadorCargaEmail", ValueKind::String, -1, flags::OptionalNillable},
    {"OperadorCargaNome", ValueKind::String, -1, flags::OptionalNillable},
    {"Ordem", ValueKind::String, -1, flags::OptionalNillable},
    {"OrdemColeta", ValueKind::Int, -1, flags::Optional},
    {"OrdemColetaProgramada", ValueKind::Int, -1, flags::Optional},
    {"OrdemEntrega", ValueKind::Int, -1, flags::Optional},
    {"Origem", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"PagamentoMaritimo", ValueKind::Enumeration, 75, flags::OptionalNillable},  // PagamentoMaritimo
    {"ParametroIdentificacaoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"PedidoDeDevolucao", ValueKind::Boolean, -1, flags::Optional},
    {"PedidoDeSVMTerceiro", ValueKind::Boolean, -1, flags::Optional},
    {"PedidoPallet", ValueKind::Boolean, -1, flags::Optional},
    {"PedidoTrocaNota", ValueKind::Boolean, -1, flags::Optional},
    {"PercentualADValorem", ValueKind::Decimal, -1, flags::Optional},
    {"PeriodoEntrega", ValueKind::Contract, 64, flags::OptionalNillable},  // TipoDetalhe
    {"PermiteQuebraPedidoMultiplosCarregamentos", ValueKind::Boolean, -1, flags::Optional},
    {"PesoBruto", ValueKind::Decimal, -1, flags::Optional},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"PesoTotalPaletes", ValueKind::Decimal, -1, flags::Optional},
    {"PontoPartida", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"PortoChegada", ValueKind::String, -1, flags::OptionalNillable},
    {"PortoDestino", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoSaida", ValueKind::String, -1, flags::OptionalNillable},
    {"PortoViagemDestino", ValueKind::Contract, 162, flags::OptionalNillable},  // PortoViagem
    {"PortoViagemOrigem", ValueKind::Contract, 162, flags::OptionalNillable},  // PortoViagem
    {"PossuiGenset", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiPendenciaRoteirizacao", ValueKind::Boolean, -1, flags::Optional},
    {"PrevisaoEntregaTransportador", ValueKind::String, -1, flags::OptionalNillable},
    {"ProcessamentoEspecial", ValueKind::Contract, 64, flags::OptionalNillable},  // TipoDetalhe
    {"ProdutoPredominante", ValueKind::Contract, 112, flags::OptionalNillable},  // Embarcador.Pedido.Produto
    {"ProdutoVolumoso", ValueKind::Boolean, -1, flags::Optional},
    {"Produtos", ValueKind::Array, 55, flags::OptionalNillable},  // Embarcador.Pedido.ArrayOfProduto
    {"PropostaComercial", ValueKind::Contract, 50, flags::OptionalNillable},  // PropostaComercial
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloCotacao", ValueKind::Long, -1, flags::Optional},
    {"ProtocoloPedido", ValueKind::Int, -1, flags::Optional},
    {"ProvedorOS", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"QuantidadeConhecimentosTaxaDocumentacao", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeContainerBooking", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeTipoContainerReserva", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeVolumes", ValueKind::Int, -1, flags::Optional},
    {"RealizarCobrancaTaxaDocumentacao", ValueKind::Boolean, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"RefEXPTransferencia", ValueKind::String, -1, flags::OptionalNillable},
    {"RegiaoDestino", ValueKind::Contract, 100, flags::OptionalNillable},  // Regiao
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Reserva", ValueKind::String, -1, flags::OptionalNillable},
    {"RestricaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Resumo", ValueKind::String, -1, flags::OptionalNillable},
    {"RotaEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"SenhaAgendamentoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoCarga", ValueKind::Enumeration, 78, flags::Optional},  // SituacaoCarga
    {"StatusEXP", ValueKind::Enumeration, 81, flags::OptionalNillable},  // StatusEXP
    {"StatusPedidoEmbarcador", ValueKind::Enumeration, 82, flags::OptionalNillable},  // StatusPedidoEmbarcador
    {"TaraContainer", ValueKind::Int, -1, flags::Optional},
    {"Temperatura", ValueKind::String, -1, flags::OptionalNillable},
    {"TemperaturaObservacao", ValueKind::String, -1, flags::OptionalNillable},
    {"TerminalPortoDestino", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"TipoCalculoCargaFracionada", ValueKind::Enumeration, 84, flags::OptionalNillable},  // TipoCalculoCargaFracionada
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"TipoContainerReserva", ValueKind::Contract, 71, flags::OptionalNillable},  // TipoContainer
    {"TipoDocumentoAverbacao", ValueKind::Enumeration, 8, flags::OptionalNillable},  // TipoDocumentoAverbacao
    {"TipoEmbarque", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"TipoPagamento", ValueKind::Enumeration, 4, flags::Optional},  // TipoPagamento
    {"TipoPedido", ValueKind::Enumeration, 89, flags::OptionalNillable},  // TipoPedido
    {"TipoProbe", ValueKind::Enumeration, 90, flags::OptionalNillable},  // TipoProbe
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, flags::OptionalNillable},  // TipoPropostaFeeder
    {"TipoRateioProdutos", ValueKind::Enumeration, 20, flags::Optional},  // TipoRateioProdutos
    {"TipoSeguro", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoServico", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoServicoCarga", ValueKind::Enumeration, 60, flags::OptionalNillable},  // TipoServicoCarga
    {"TipoTomador", ValueKind::Enumeration, 6, flags::Optional},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Transbordo", ValueKind::Array, 36, flags::OptionalNillable},  // ArrayOfTransbordo
    {"TransportadoraEmitente", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"UsarOutroEnderecoDestino", ValueKind::Boolean, -1, flags::Optional},
    {"UsarOutroEnderecoOrigem", ValueKind::Boolean, -1, flags::Optional},
    {"UsuarioCriacaoRemessa", ValueKind::String, -1, flags::OptionalNillable},
    {"UtilizarTipoTomadorInformado", ValueKind::Boolean, -1, flags::Optional},
    {"ValidarNumeroContainer", ValueKind::Boolean, -1, flags::Optional},
    {"ValorCusteioSVM", ValueKind::Decimal, -1, flags::Optional},
    {"ValorCustoFrete", ValueKind::Decimal, -1, flags::Optional},
    {"ValorDescarga", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFrete", ValueKind::Contract, 85, flags::OptionalNillable},  // FreteValor
    {"ValorFreteCalculado", ValueKind::Boolean, -1, flags::Optional},
    {"ValorFreteCobradoCliente", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteFilialEmissora", ValueKind::Contract, 85, flags::OptionalNillable},  // FreteValor
    {"ValorFreteInformativo", ValueKind::Decimal, -1, flags::Optional},
    {"ValorPedagio", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTaxaDocumento", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTaxaFeeder", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalPaletes", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalPedido", ValueKind::Decimal, -1, flags::Optional},
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"VeiculoDaNota", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"Vendedor", ValueKind::String, -1, flags::OptionalNillable},
    {"ViaTransporte", ValueKind::Contract, 163, flags::OptionalNillable},  // ViaTransporte
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ViagemJaFoiFinalizada", ValueKind::Boolean, -1, flags::Optional},
    {"ViagemLongoCurso", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ZonaTransporte", ValueKind::Contract, 64, flags::OptionalNillable},  // TipoDetalhe
    {"CodigoContratoFOB", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIdentificacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoNCM", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPortoCarregamentoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPortoDestinoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoRota", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DataBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"DataDepositoContainer", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETADestino", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETADestinoFinal", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETASegundaOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETASegundoDestino", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETATransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"DataETSTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"DataRetiradaContainerDestino", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoIdentificacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoPortoCarregamentoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoPortoDestinoTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"FretePrepaid", ValueKind::Enumeration, 73, flags::Optional},  // FretePrepaid
    {"Halal", ValueKind::String, -1, flags::OptionalNillable},
    {"Incoterm", ValueKind::String, -1, flags::OptionalNillable},
    {"MensagemTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"MetragemCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeNavioTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroBL", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroViagemTransbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"SegundaDataDeadLineCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"SegundaDataDeadLineDraf", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoEnvio", ValueKind::String, -1, flags::OptionalNillable},
    {"Transbordo", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"DataDeadLCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataDeadLine", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Pais", ValueKind::String, -1, flags::OptionalNillable},
    {"SiglaPais", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ParametroIdentificacaoCliente", ValueKind::String, -1, flags::OptionalNillable},
    {"RastreamentoPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::Optional},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, flags::Optional},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmissao", ValueKind::DateTime, -1, flags::Optional},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Emitente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"PossuiCTe", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiNFS", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiNFSManual", ValueKind::Boolean, -1, flags::Optional},
    {"Produtos", ValueKind::Array, 55, flags::OptionalNillable},  // Embarcador.Pedido.ArrayOfProduto
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoOperacaoNotaFiscal", ValueKind::Enumeration, 59, flags::Optional},  // TipoOperacaoNotaFiscal
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFrete", ValueKind::Decimal, -1, flags::Optional},
    {"Volumes", ValueKind::Int, -1, flags::Optional},
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"CargaRefrigeradaPrecisaEnergia", ValueKind::Boolean, -1, flags::Optional},
    {"CentroCusto", ValueKind::Contract, 49, flags::OptionalNillable},  // CentroCusto
    {"CodigoBooking", ValueKind::Int, -1, flags::Optional},
    {"CodigoOrdemServico", ValueKind::Int, -1, flags::Optional},
    {"Container", ValueKind::Contract, 70, flags::OptionalNillable},  // Container
    {"ContainerADefinir", ValueKind::Boolean, -1, flags::Optional},
    {"ContemCargaPerigosa", ValueKind::Boolean, -1, flags::Optional},
    {"ContemCargaRefrigerada", ValueKind::Boolean, -1, flags::Optional},
    {"CubagemTotal", ValueKind::Decimal, -1, flags::Optional},
    {"DataFinalCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicioCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoCarrierNavioViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoTipoPropostaFeeder", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Destino", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"Embarcador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"EmpresaResponsavel", ValueKind::Contract, 1, flags::OptionalNillable},  // ObjetosDeValor.Empresa
    {"ExecaoCap", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"FormaAverbacaoCTE", ValueKind::Enumeration, 3, flags::Optional},  // FormaAverbacaoCTE
    {"NecessitaAverbacao", ValueKind::Boolean, -1, flags::Optional},
    {"NotasFiscais", ValueKind::Array, 74, flags::OptionalNillable},  // WebService.Carga.ArrayOfNotaFiscal
    {"NumeroBL", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroBooking", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroLacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOrdemServico", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoLocalEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoProposta", ValueKind::String, -1, flags::OptionalNillable},
    {"Ordem", ValueKind::String, -1, flags::OptionalNillable},
    {"Origem", ValueKind::Contract, 97, flags::OptionalNillable},  // Endereco
    {"PalletAgrupamento", ValueKind::String, -1, flags::OptionalNillable},
    {"PedidoCancelado", ValueKind::Boolean, -1, flags::Optional},
    {"PercentualADValorem", ValueKind::Decimal, -1, flags::Optional},
    {"PesoBruto", ValueKind::Decimal, -1, flags::Optional},
    {"PortoDestino", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PossuiCTe", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiNFS", ValueKind::Boolean, -1, flags::Optional},
    {"PossuiNFSManual", ValueKind::Boolean, -1, flags::Optional},
    {"Produtos", ValueKind::Array, 27, flags::OptionalNillable},  // ArrayOfCargaPedidoProduto
    {"ProdutosPedido", ValueKind::Array, 55, flags::OptionalNillable},  // Embarcador.Pedido.ArrayOfProduto
    {"PropostaComercial", ValueKind::Contract, 50, flags::OptionalNillable},  // PropostaComercial
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ProvedorOS", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"QuantidadeConhecimentosTaxaDocumentacao", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeContainerBooking", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeTipoContainerReserva", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeVolumes", ValueKind::Int, -1, flags::Optional},
    {"RealizarCobrancaTaxaDocumentacao", ValueKind::Boolean, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"TaraContainer", ValueKind::Int, -1, flags::Optional},
    {"Temperatura", ValueKind::String, -1, flags::OptionalNillable},
    {"TemperaturaObservacao", ValueKind::String, -1, flags::OptionalNillable},
    {"TerminalPortoDestino", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"TipoContainerReserva", ValueKind::Contract, 71, flags::OptionalNillable},  // TipoContainer
    {"TipoDocumentoAverbacao", ValueKind::Enumeration, 8, flags::Optional},  // TipoDocumentoAverbacao
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"TipoPagamento", ValueKind::Enumeration, 4, flags::Optional},  // TipoPagamento
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, flags::Optional},  // TipoPropostaFeeder
    {"TipoRateio", ValueKind::Enumeration, 36, flags::Optional},  // TipoEmissaoCTeDocumentos
    {"TipoServicoCarga", ValueKind::Enumeration, 60, flags::OptionalNillable},  // TipoServicoCarga
    {"TipoTomador", ValueKind::Enumeration, 6, flags::Optional},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Transbordo", ValueKind::Array, 36, flags::OptionalNillable},  // ArrayOfTransbordo
    {"TransportadoraEmitente", ValueKind::Contract, 1, flags::OptionalNillable},  // ObjetosDeValor.Empresa
    {"TransportadoraEmitentePedido", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"UsarOutroEnderecoDestino", ValueKind::Boolean, -1, flags::Optional},
    {"UsarOutroEnderecoOrigem", ValueKind::Boolean, -1, flags::Optional},
    {"ValidarNumeroContainer", ValueKind::Boolean, -1, flags::Optional},
    {"ValorDescarga", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFrete", ValueKind::Contract, 85, flags::OptionalNillable},  // FreteValor
    {"ValorFreteCalculado", ValueKind::Boolean, -1, flags::Optional},
    {"ValorPedagio", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTaxaDocumento", ValueKind::Decimal, -1, flags::Optional},
    {"ValorTotalPaletes", ValueKind::Decimal, -1, flags::Optional},
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ViagemJaFoiFinalizada", ValueKind::Boolean, -1, flags::Optional},
    {"ViagemLongoCurso", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"DataValidade", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloPedido", ValueKind::Int, -1, flags::Optional},
    {"ProtocolReferenceIntegration", ValueKind::String, -1, flags::Nillable},
    {"ClientReference", ValueKind::String, -1, flags::Nillable},
    {"Reference", ValueKind::String, -1, flags::Nillable},
    {"ModeOfTransport", ValueKind::Int, -1, flags::None},
    {"TypeOfTransport", ValueKind::Int, -1, flags::None},
    {"Status", ValueKind::Contract, 175, flags::Nillable},  // BookingStatus
    {"Portage", ValueKind::Contract, 171, flags::Nillable},  // BookingPortage
    {"Container", ValueKind::Contract, 169, flags::Nillable},  // BookingContainer
    {"ContainerDetails", ValueKind::Contract, 170, flags::Nillable},  // BookingContainerDetails
    {"EmptyGate", ValueKind::DateTime, -1, flags::None},
    {"TerminalName", ValueKind::String, -1, flags::Nillable},
    {"ContainerAtCY", ValueKind::DateTime, -1, flags::None},
    {"ContainerNumber", ValueKind::String, -1, flags::Nillable},
    {"SealNumber", ValueKind::String, -1, flags::Nillable},
    {"EmptyGateInDestination", ValueKind::DateTime, -1, flags::None},
    {"Freight", ValueKind::Contract, 173, flags::Nillable},  // BookingPortageFreight
    {"RoutingInformation", ValueKind::Contract, 174, flags::Nillable},  // BookingPortageRoutingInformation
    {"CargoDetails", ValueKind::Contract, 172, flags::Nillable},  // BookingPortageCargoDetails
    {"TotalNumberOfPackages", ValueKind::Int, -1, flags::None},
    {"BookingDate", ValueKind::DateTime, -1, flags::None},
    {"BookingNumber", ValueKind::Int, -1, flags::None},
    {"Despachante", ValueKind::String, -1, flags::Nillable},
    {"PortOfLoading", ValueKind::String, -1, flags::Nillable},
    {"PortOfLoadingETS", ValueKind::DateTime, -1, flags::None},
    {"PortOfDischargeETA", ValueKind::DateTime, -1, flags::None},
    {"RevisionOfDeparture", ValueKind::DateTime, -1, flags::None},
    {"Departure", ValueKind::DateTime, -1, flags::None},
    {"RevisionArrival", ValueKind::DateTime, -1, flags::None},
    {"FinalArrival", ValueKind::DateTime, -1, flags::None},
    {"GateOutDestination", ValueKind::DateTime, -1, flags::None},
    {"ShippingLineSCACCode", ValueKind::String, -1, flags::Nillable},
    {"OceanBLNo", ValueKind::String, -1, flags::Nillable},
    {"VoyageNo", ValueKind::String, -1, flags::Nillable},
    {"VesselName", ValueKind::String, -1, flags::Nillable},
    {"ShipmentMovement", ValueKind::Int, -1, flags::None},
    {"CargoDeadline", ValueKind::DateTime, -1, flags::None},
    {"DraftDeadline", ValueKind::DateTime, -1, flags::None},
    {"RoutingCode", ValueKind::Int, -1, flags::None},
    {"VoyageNo", ValueKind::Int, -1, flags::None},
    {"VesselName", ValueKind::String, -1, flags::Nillable},
    {"PortOfoadingLocation", ValueKind::String, -1, flags::Nillable},
    {"PortOfLoading", ValueKind::DateTime, -1, flags::None},
    {"PortOfDischargLocation", ValueKind::String, -1, flags::Nillable},
    {"PortOfDischarge", ValueKind::DateTime, -1, flags::None},
    {"ShipmentStatus", ValueKind::Int, -1, flags::None},
    {"StatusMaritme", ValueKind::Contract, 177, flags::Nillable},  // BookingStatusMaritme
    {"StatusAir", ValueKind::Contract, 176, flags::Nillable},  // BookingStatusAir
    {"StatusCode", ValueKind::String, -1, flags::Nillable},
    {"StatusDateTime", ValueKind::DateTime, -1, flags::None},
    {"UTCTimeDifference", ValueKind::String, -1, flags::Nillable},
    {"StatusLocation", ValueKind::String, -1, flags::Nillable},
    {"StatusCode", ValueKind::String, -1, flags::Nillable},
    {"StatusDateTime", ValueKind::DateTime, -1, flags::None},
    {"UTCTimeDifference", ValueKind::String, -1, flags::Nillable},
    {"StatusLocation", ValueKind::String, -1, flags::Nillable},
    {"StatusRemarks", ValueKind::String, -1, flags::Nillable},
    {"CargasFilhas", ValueKind::Array, 78, flags::OptionalNillable},  // ArrayOfCargaFilhaAguardandoIntegracao
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"Container", ValueKind::Contract, 70, flags::OptionalNillable},  // Container
    {"Lacre1", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre2", ValueKind::String, -1, flags::OptionalNillable},
    {"Lacre3", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"PortoDestino", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"TerminalPortoDestino", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, flags::OptionalNillable},  // TerminalPorto
    {"Transbordo", ValueKind::Array, 36, flags::OptionalNillable},  // ArrayOfTransbordo
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"Conhecimentos", ValueKind::Array, 65, flags::OptionalNillable},  // WebService.CTe.ArrayOfCTe
    {"PesoBruto", ValueKind::Decimal, -1, flags::Optional},
    {"PesoLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"ValorFrete", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteAPagar", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteEmbarcador", ValueKind::Decimal, -1, flags::Optional},
    {"ValorFreteLiquido", ValueKind::Decimal, -1, flags::Optional},
    {"ValorICMS", ValueKind::Decimal, -1, flags::Optional},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"DataCriacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"FecharCargaAutomaticamente", ValueKind::Boolean, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPreCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Pedidos", ValueKind::Array, 83, flags::OptionalNillable},  // WebService.Carga.ArrayOfPedido
    {"DadosPedidos", ValueKind::Array, 79, flags::OptionalNillable},  // ArrayOfCargaPreCalculoFreteDadosPedido
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloTipoOperacao", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoCargaPedido", ValueKind::Decimal, -1, flags::Optional},
    {"ProtocoloPedido", ValueKind::Int, -1, flags::Optional},
    {"Polilinha", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"TempoViagemMinutos", ValueKind::Int, -1, flags::Optional},
    {"TipoUltimoPontoRoteirizacao", ValueKind::Enumeration, 93, flags::OptionalNillable},  // TipoUltimoPontoRoteirizacao
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"SituacaoCarga", ValueKind::Enumeration, 78, flags::Optional},  // SituacaoCarga
    {"CodigoIntegracaoFilial", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"Reboque1", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"Reboque2", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracaoContainer", ValueKind::String, -1, flags::OptionalNillable},
    {"DataEmbarque", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroEtiqueta", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"PLP", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoPraca", ValueKind::Int, -1, flags::Optional},
    {"ConcessionariaCodigo", ValueKind::Int, -1, flags::Optional},
    {"ConcessionariaNome", ValueKind::String, -1, flags::OptionalNillable},
    {"NomePraca", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeRodovia", ValueKind::String, -1, flags::OptionalNillable},
    {"Valor", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloReferencia", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CargaDePreCarga", ValueKind::Boolean, -1, flags::Optional},
    {"DataCriacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Destino", ValueKind::String, -1, flags::OptionalNillable},
    {"FilialOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Origem", ValueKind::String, -1, flags::OptionalNillable},
    {"Pedidos", ValueKind::Array, 83, flags::OptionalNillable},  // WebService.Carga.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"TipoCarga", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"DataCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"MotivoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"MotivoRejeicaoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"SituacaoCancelamento", ValueKind::Enumeration, 52, flags::Optional},  // RetornoSolicitacaoCancelamento
    {"UsuarioERP", ValueKind::String, -1, flags::OptionalNillable},
    {"UsuarioRidivaruvuziz", ValueKind::String, -1, flags::OptionalNillable},
    {"CompraComEixosSuspensos", ValueKind::Boolean, -1, flags::Optional},
    {"NumeroValePedagio", ValueKind::String, -1, flags::OptionalNillable},
    {"Observacao", ValueKind::String, -1, flags::OptionalNillable},
    {"PracasValePedagio", ValueKind::Array, 82, flags::OptionalNillable},  // ArrayOfPracaValePedagio
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"QuantidadeEixos", ValueKind::Int, -1, flags::Optional},
    {"TipoIntegradora", ValueKind::Enumeration, 88, flags::Optional},  // TipoIntegracao
    {"ValorTotalValePedagio", ValueKind::Decimal, -1, flags::Optional},
    {"CodigoAgrupador", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoInicioViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Pedidos", ValueKind::Array, 85, flags::OptionalNillable},  // ArrayOfPedidoAgrupamento
    {"Roteirizacao", ValueKind::Array, 86, flags::OptionalNillable},  // ArrayOfRoteirizacao
    {"TipoViagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Transportadora", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"DataCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Expedidor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"IDIntegracao", ValueKind::Int, -1, flags::Optional},
    {"NotasFiscal", ValueKind::Array, 49, flags::OptionalNillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"PedidoDeEncaixe", ValueKind::Boolean, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Reentrega", ValueKind::Boolean, -1, flags::Optional},
    {"DataInicioDescarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoChegada", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"IdEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"JanelaDeRecebimento", ValueKind::String, -1, flags::OptionalNillable},
    {"Sequencia", ValueKind::Int, -1, flags::Optional},
    {"TempoDescarregamentoMinutos", ValueKind::Int, -1, flags::Optional},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoMensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Pedidos", ValueKind::Array, 88, flags::OptionalNillable},  // WebService.Carga.Resumo.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"Situacao", ValueKind::String, -1, flags::OptionalNillable},
    {"CTe", ValueKind::Array, 87, flags::OptionalNillable},  // ArrayOfDocumento
    {"NFSe", ValueKind::Array, 87, flags::OptionalNillable},  // ArrayOfDocumento
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"CodigoRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"DataRetorno", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"MensagemRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::Enumeration, 10, flags::Optional},  // StatusAverbacaoCTe
    {"Tipo", ValueKind::Enumeration, 12, flags::Optional},  // TipoAverbacaoCTe
    {"AverbacaoCTes", ValueKind::Array, 90, flags::OptionalNillable},  // ArrayOfEnvioCancelamentoAverbacaoCTe
    {"CTes", ValueKind::Array, 91, flags::OptionalNillable},  // ArrayOfEnvioCancelamentoCTe
    {"CancelarDocumentosEmitidosNoEmbarcador", ValueKind::Boolean, -1, flags::Optional},
    {"DataCancelamento", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DuplicarCarga", ValueKind::Boolean, -1, flags::Optional},
    {"EnviouAverbacoesCTesParaCancelamento", ValueKind::Boolean, -1, flags::Optional},
    {"Justificativa", ValueKind::Contract, 82, flags::OptionalNillable},  // Justificativa
    {"JustificativaCancelamento", ValueKind::Contract, 205, flags::OptionalNillable},  // JustificativaCancelamento
    {"LiberarPedidosParaMontagemCarga", ValueKind::Boolean, -1, flags::Optional},
    {"MotivoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"OperadorResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"Situacao", ValueKind::Enumeration, 77, flags::Optional},  // SituacaoCancelamentoCarga
    {"SituacaoCargaNoCancelamento", ValueKind::Enumeration, 78, flags::Optional},  // SituacaoCarga
    {"Tipo", ValueKind::Enumeration, 85, flags::Optional},  // TipoCancelamentoCarga
    {"Usuario", ValueKind::String, -1, flags::OptionalNillable},
    {"Cancelado", ValueKind::String, -1, flags::OptionalNillable},
    {"ChaveCTe", ValueKind::String, -1, flags::OptionalNillable},
    {"DataAnulacao", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataCancelamento", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"DataRetornoSefaz", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"MensagemRetornoSefaz", ValueKind::String, -1, flags::OptionalNillable},
    {"ObservacaoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::String, -1, flags::OptionalNillable},
    {"Codigo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegradao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"DataCancelamento", ValueKind::DateTime, -1, flags::OptionalNillable},
    {"MotivoCancelamento", ValueKind::String, -1, flags::OptionalNillable},
    {"PossuiDocumentoCancelado", ValueKind::Boolean, -1, flags::Optional},
    {"ProtocoloCancelamento", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"DataHoraEncaixe", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 79, flags::OptionalNillable},  // Embarcador.Filial.Filial
    {"ModeloVeicular", ValueKind::Contract, 43, flags::OptionalNillable},  // ModeloVeicular
    {"Motorista", ValueKind::Contract, 42, flags::OptionalNillable},  // Embarcador.Carga.Motorista
    {"Pedidos", ValueKind::Array, 92, flags::OptionalNillable},  // WebService.Carregamento.EncaixeRetira.ArrayOfPedido
    {"TipoCarga", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"Transportador", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::Int, -1, flags::Optional},
    {"IdLote", ValueKind::Int, -1, flags::Optional},
    {"IdProposta", ValueKind::Int, -1, flags::Optional},
    {"Produtos", ValueKind::Array, 93, flags::OptionalNillable},  // WebService.Carregamento.EncaixeRetira.ArrayOfProduto
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Peso", ValueKind::Decimal, -1, flags::Optional},
    {"Quantidade", ValueKind::Decimal, -1, flags::Optional},
    {"Data", ValueKind::String, -1, flags::OptionalNillable},
    {"Hora", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::String, -1, flags::OptionalNillable},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"ChavesDeCTe", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"DataAutorizacao", ValueKind::DateTime, -1, flags::Optional},
    {"DataEmissao", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"PDF", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocolosDeCTe", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"Serie", ValueKind::Int, -1, flags::Optional},
    {"StatusMDFe", ValueKind::Enumeration, 7, flags::Optional},  // StatusMDFe
    {"TransportadoraEmitente", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"UFDestino", ValueKind::String, -1, flags::OptionalNillable},
    {"UFOrigem", ValueKind::String, -1, flags::OptionalNillable},
    {"XML", ValueKind::String, -1, flags::OptionalNillable},
    {"XMLAutorizacao", ValueKind::String, -1, flags::OptionalNillable},
    {"Destino", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"MDFe", ValueKind::Contract, 211, flags::OptionalNillable},  // MDFe
    {"Origem", ValueKind::Contract, 0, flags::OptionalNillable},  // Localidade
    {"PortoDesembarque", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"PortoEmbarque", ValueKind::Contract, 66, flags::OptionalNillable},  // Porto
    {"TerminaisDestino", ValueKind::Array, 37, flags::OptionalNillable},  // ArrayOfTerminalPorto
    {"TerminaisOrigem", ValueKind::Array, 37, flags::OptionalNillable},  // ArrayOfTerminalPorto
    {"TipoModalMDFe", ValueKind::Enumeration, 103, flags::Optional},  // TipoModalMDFe
    {"TransportadoraEmitente", ValueKind::Contract, 1, flags::OptionalNillable},  // ObjetosDeValor.Empresa
    {"UsarDadosCTe", ValueKind::Boolean, -1, flags::Optional},
    {"UsarSeguroCTe", ValueKind::Boolean, -1, flags::Optional},
    {"Viagem", ValueKind::Contract, 69, flags::OptionalNillable},  // Viagem
    {"ListaCIOT", ValueKind::Array, 60, flags::OptionalNillable},  // ArrayOfCIOT
    {"ListaValePedagio", ValueKind::Array, 61, flags::OptionalNillable},  // MDFe.ArrayOfValePedagio
    {"Motoristas", ValueKind::Array, 26, flags::OptionalNillable},  // Embarcador.Carga.ArrayOfMotorista
    {"ProtocolosDasCargas", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"Veiculo", ValueKind::Contract, 87, flags::OptionalNillable},  // Embarcador.Frota.Veiculo
    {"protocoloMDFeManual", ValueKind::Int, -1, flags::Optional},
    {"Chave", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracaoDestinatario", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracaoEmitente", ValueKind::String, -1, flags::OptionalNillable},
    {"Numero", ValueKind::Int, -1, flags::Optional},
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Serie", ValueKind::String, -1, flags::OptionalNillable},
    {"CPFResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"Descricao", ValueKind::String, -1, flags::OptionalNillable},
    {"NomeResponsavel", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroCargaEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroOcorrencia", ValueKind::Int, -1, flags::Optional},
    {"Pedidos", ValueKind::Array, 97, flags::OptionalNillable},  // WebService.Ocorrencia.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"ProtocoloCarga", ValueKind::Int, -1, flags::Optional},
    {"NumeroEmbarcador", ValueKind::String, -1, flags::OptionalNillable},
    {"Protocolo", ValueKind::Int, -1, flags::Optional},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"NCM", ValueKind::String, -1, flags::OptionalNillable},
    {"Situacao", ValueKind::Enumeration, 55, flags::Optional},  // SituacaoFilial
    {"UsoMaterial", ValueKind::Enumeration, 61, flags::Optional},  // UsoMaterial
    {"Canal", ValueKind::String, -1, flags::OptionalNillable},
    {"CodigoIntegracao", ValueKind::String, -1, flags::OptionalNillable},
    {"DescricaoHierarquia", ValueKind::String, -1, flags::OptionalNillable},
    {"Hierarquia", ValueKind::String, -1, flags::OptionalNillable},
    {"Nivel", ValueKind::String, -1, flags::OptionalNillable},
    {"Setor", ValueKind::String, -1, flags::OptionalNillable},
    {"Companhia", ValueKind::String, -1, flags::OptionalNillable},
    {"DataPrevisaoEntrega", ValueKind::String, -1, flags::OptionalNillable},
    {"Destinatario", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"ETA", ValueKind::String, -1, flags::OptionalNillable},
    {"Navio", ValueKind::String, -1, flags::OptionalNillable},
    {"Ordem", ValueKind::String, -1, flags::OptionalNillable},
    {"PesoBrutoTotal", ValueKind::Decimal, -1, flags::Optional},
    {"PortoChegada", ValueKind::String, -1, flags::OptionalNillable},
    {"PortoSaida", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloIntegracaoPedido", ValueKind::Int, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, flags::OptionalNillable},  // Pessoa
    {"Reserva", ValueKind::String, -1, flags::OptionalNillable},
    {"Resumo", ValueKind::String, -1, flags::OptionalNillable},
    {"Temperatura", ValueKind::String, -1, flags::OptionalNillable},
    {"TipoEmbarque", ValueKind::String, -1, flags::OptionalNillable},
    {"Vendedor", ValueKind::String, -1, flags::OptionalNillable},
    {"MotivoRejeicao", ValueKind::String, -1, flags::OptionalNillable},
    {"ProtocoloIntegracaoPedido", ValueKind::Int, -1, flags::Optional},
    {"Situacao", ValueKind::Enumeration, 76, flags::Optional},  // SituacaoAlteracaoPedido
    {"DataCriacaoCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"DataInicioCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DataTerminoCarregamento", ValueKind::String, -1, flags::OptionalNillable},
    {"DocumentoGlobalizado", ValueKind::Boolean, -1, flags::Optional},
    {"ExternalID1", ValueKind::String, -1, flags::OptionalNillable},
    {"ExternalID2", ValueKind::String, -1, flags::OptionalNillable},
    {"Filial", ValueKind::Contract, 4, flags::OptionalNillable},  // ObjetosDeValor.Filial
    {"InformacoesAdicionais", ValueKind::Contract, 135, flags::OptionalNillable},  // InformacoesAdicionais
    {"Lacres", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"Motoristas", ValueKind::Array, 101, flags::OptionalNillable},  // WebService.Rest.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, flags::OptionalNillable},
    {"Pedido", ValueKind::Array, 104, flags::OptionalNillable},  // WebService.Rest.Brimwell.ArrayOfPedido
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, flags::OptionalNillable},  // TipoCargaEmbarcador
    {"TipoDT", ValueKind::Contract, 136, flags::OptionalNillable},  // TipoDT
    {"TipoOperacao", ValueKind::Contract, 45, flags::OptionalNillable},  // TipoOperacao
    {"TransportadoraEmitente", ValueKind::Contract, 127, flags::OptionalNillable},  // Embarcador.Pessoas.Empresa
    {"UnidadeNegocio", ValueKind::Contract, 138, flags::OptionalNillable},  // UnidadeNegocio
    {"Veiculo", ValueKind::Contract, 224, flags::OptionalNillable},  // WebService.Rest.Veiculo
    {"CPF", ValueKind::String, -1, flags::OptionalNillable},
    {"Nome", ValueKind::String, -1, flags::OptionalNillable},
    {"Placa", ValueKind::String, -1, flags::OptionalNillable},
    {"Reboques", ValueKind::Array, 102, flags::OptionalNillable},  // WebService.Rest.ArrayOfVeiculo
    {"Agrupamento", ValueKind::String, -1, flags::OptionalNillable},
    {"CanalEntrega", ValueKind::Contract, 119, flags::OptionalNillable},  // CanalEntrega
    {"CanalVenda", ValueKind::Contract, 120, flags::OptionalNillable},  // CanalVenda
    {"Distancia", ValueKind::Decimal, -1, flags::Optional},
    {"Expedidor", ValueKind::Contract, 3, flags::OptionalNillable},  // Cliente
    {"ModeloVeicular", ValueKind::Contract, 43, flags::OptionalNillable},  // ModeloVeicular
    {"NaoPossuiValePedagio", ValueKind::Boolean, -1, flags::Optional},
    {"NumeroStage", ValueKind::String, -1, flags::OptionalNillable},
    {"NumeroVeiculo", ValueKind::Int, -1, flags::Optional},
    {"OrdemEntrega", ValueKind::Int, -1, flags::Optional},
    {"Recebedor", ValueKind::Contract, 3, flags::OptionalNillable},  // Cliente
    {"RelevanciaCusto", ValueKind::Boolean, -1, flags::Optional},
    {"TipoModal", ValueKind::Enumeration, 66, flags::Optional},  // TipoModal
    {"TipoPercurso", ValueKind::Enumeration, 94, flags::Optional},  // Vazio
    {"ProtocoloPedido", ValueKind::String, -1, flags::OptionalNillable},
    {"Stage", ValueKind::Array, 103, flags::OptionalNillable},  // ArrayOfStage
    {"TipoPercurso", ValueKind::Contract, 137, flags::OptionalNillable},  // TipoPercurso
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Boolean, -1, flags::Optional},
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::String, -1, flags::OptionalNillable},
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 75, flags::OptionalNillable},  // WebService.Carga.ArrayOfProtocolos
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Int, -1, flags::Optional},
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 229, flags::OptionalNillable},  // PaginacaoOfProtocolosVQbIXuKl
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Enumeration, 52, flags::Optional},  // RetornoSolicitacaoCancelamento
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 105, flags::OptionalNillable},  // ArrayOfint
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 233, flags::OptionalNillable},  // PaginacaoOfint
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 28, flags::OptionalNillable},  // ArrayOfCarregamento
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 23, flags::OptionalNillable},  // ArrayOfModeloVeicular
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 41, flags::OptionalNillable},  // Embarcador.Documentos.ArrayOfProtocolos
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 100, flags::OptionalNillable},  // ArrayOfRetornoAlteracaoPedido
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 32, flags::OptionalNillable},  // ArrayOfTipoCargaEmbarcador
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 25, flags::OptionalNillable},  // ArrayOfTipoOperacao
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 84, flags::OptionalNillable},  // WebService.Carga.ArrayOfValePedagio
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 52, flags::OptionalNillable},  // AgrupamentoCarga
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 77, flags::OptionalNillable},  // ArrayOfCargaAgrupadaAguardandoIntegracao
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 89, flags::OptionalNillable},  // ArrayOfCargaCancelamento
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 73, flags::OptionalNillable},  // ArrayOfCargaIntegracao
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 80, flags::OptionalNillable},  // ArrayOfCargaSituacao
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 76, flags::OptionalNillable},  // ArrayOfCarga
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 40, flags::OptionalNillable},  // ArrayOfDocumentacao
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 30, flags::OptionalNillable},  // ArrayOfEDINotfis
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 75, flags::OptionalNillable},  // WebService.Carga.ArrayOfProtocolos
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 57, flags::OptionalNillable},  // ArrayOfRateioFreteProduto
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 106, flags::OptionalNillable},  // ArrayOfstring
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 194, flags::OptionalNillable},  // WebService.Carga.CargaCancelamento
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 200, flags::OptionalNillable},  // WebService.Carga.Resumo.Carga
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 193, flags::OptionalNillable},  // WebService.Carga.Carga
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 53, flags::OptionalNillable},  // CarregamentoPreCarga
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 235, flags::OptionalNillable},  // PaginacaoOfCarregamentoYCIsJlsP
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 236, flags::OptionalNillable},  // PaginacaoOfModeloVeicularYCIsJlsP
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 237, flags::OptionalNillable},  // PaginacaoOfProtocolosoGuvdyq5
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 238, flags::OptionalNillable},  // PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 239, flags::OptionalNillable},  // PaginacaoOfTipoCargaEmbarcadorYCIsJlsP
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 240, flags::OptionalNillable},  // PaginacaoOfTipoOperacaoYCIsJlsP
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 241, flags::OptionalNillable},  // PaginacaoOfValePedagioVQbIXuKl
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 164, flags::OptionalNillable},  // WebService.Carga.Protocolos
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 50, flags::OptionalNillable},  // ArrayOfCanhoto
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 51, flags::OptionalNillable},  // ArrayOfCanhotoAvulso
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 96, flags::OptionalNillable},  // ArrayOfDadosNotaFiscal
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 49, flags::OptionalNillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 109, flags::OptionalNillable},  // CanhotoNotaFiscal
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 265, flags::OptionalNillable},  // PaginacaoOfCanhoto6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 266, flags::OptionalNillable},  // PaginacaoOfCanhotoAvulso6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 267, flags::OptionalNillable},  // PaginacaoOfDadosNotaFiscalgj5B5PAD
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 268, flags::OptionalNillable},  // PaginacaoOfNotaFiscal6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 67, flags::OptionalNillable},  // ArrayOfCTeAverbacao
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 68, flags::OptionalNillable},  // ArrayOfCTeComplementar
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 69, flags::OptionalNillable},  // ArrayOfCTeFatura
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 65, flags::OptionalNillable},  // WebService.CTe.ArrayOfCTe
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"Itens", ValueKind::Array, 72, flags::OptionalNillable},  // ArrayOfTitulo
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 12, flags::OptionalNillable},  // ArrayOfDadosAverbacao
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Array, 71, flags::OptionalNillable},  // ArrayOfSituacaoCTe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 11, flags::OptionalNillable},  // Embarcador.CTe.CTe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 142, flags::OptionalNillable},  // WebService.CTe.CTe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 141, flags::OptionalNillable},  // DocumentosCTe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 151, flags::OptionalNillable},  // FaturasCTe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 274, flags::OptionalNillable},  // PaginacaoOfCTeAverbacaopIzbOyUQ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 275, flags::OptionalNillable},  // PaginacaoOfCTeComplementarpIzbOyUQ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 276, flags::OptionalNillable},  // PaginacaoOfCTeFaturapIzbOyUQ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 277, flags::OptionalNillable},  // PaginacaoOfCTepIzbOyUQ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 278, flags::OptionalNillable},  // PaginacaoOfTitulopIzbOyUQ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"Itens", ValueKind::Array, 95, flags::OptionalNillable},  // ArrayOfMDFe
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 211, flags::OptionalNillable},  // MDFe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 290, flags::OptionalNillable},  // PaginacaoOfMDFeUBGeyIFJ
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Contract, 214, flags::OptionalNillable},  // ProtocoloMDFeManual
    {"Status", ValueKind::Boolean, -1, flags::Optional},
    {"CodigoMensagem", ValueKind::Int, -1, flags::Optional},
    {"DataRetorno", ValueKind::String, -1, flags::OptionalNillable},
    {"Mensagem", ValueKind::String, -1, flags::OptionalNillable},
    {"Objeto", ValueKind::Enumeration, 7, flags::Optional},  // StatusMDFe
    {"Status", ValueKind::Boolean, -1, flags::Optional},
};

// Fields are area, distinguishing name, published name, first element, element count and the
// bindings using the type. Two names are needed because published ones repeat: Motorista occurs in
// areas 1, 4 and 37, told apart by prefixes in the first name. Localidade owns elements 0 to 8, so
// Empresa starts at 9; the last row, 2534 plus 5, ends at the 2539 elements. Other tables and the
// port types refer to rows by position, which the trailing number shows. A contract's bindings
// must also appear on types its elements reach, or a binding would register a member whose type it
// lacks.
constexpr platform::ModelContract kContracts[] = {
    {1, "Localidade", "Localidade", 0, 9, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 0
    {1, "ObjetosDeValor.Empresa", "Empresa", 9, 37, binding::Cargas | binding::NFe | binding::MDFe},  // 1
    {1, "ObjetosDeValor.Motorista", "Motorista", 46, 5, binding::Cargas | binding::CTe},  // 2
    {1, "Cliente", "Cliente", 51, 46, binding::Cargas},  // 3
    {1, "ObjetosDeValor.Filial", "Filial", 97, 4, binding::Cargas},  // 4
    {2, "CTe.Observacao", "Observacao", 101, 2, binding::Cargas | binding::CTe},  // 5
    {3, "CTeAnulacao", "CTeAnulacao", 103, 2, binding::Cargas | binding::CTe},  // 6
    {3, "CTeSubstituicao", "CTeSubstituicao", 105, 11, binding::Cargas | binding::CTe},  // 7
    {3, "DocumentoAnterior", "DocumentoAnterior", 116, 2, binding::Cargas | binding::CTe},  // 8
    {3, "DocumentoAnteriorPapel", "DocumentoAnteriorPapel", 118, 5, binding::Cargas | binding::CTe},  // 9
    {3, "Duplicata", "Duplicata", 123, 3, binding::Cargas | binding::CTe},  // 10
    {3, "Embarcador.CTe.CTe", "CTe", 126, 67, binding::Cargas | binding::CTe},  // 11
    {3, "Embarcador.CTe.CTeComplementar", "CTeComplementar", 193, 1, binding::Cargas | binding::CTe},  // 12
    {3, "Embarcador.CTe.NotaFiscal", "NotaFiscal", 194, 17, binding::Cargas | binding::CTe},  // 13
    {3, "Embarcador.CTe.Observacao", "Observacao", 211, 2, binding::Cargas | binding::CTe},  // 14
    {3, "Embarcador.CTe.UnidadeMedida", "UnidadeMedida", 213, 2, binding::Cargas | binding::CTe},  // 15
    {3, "InformacaoCarga", "InformacaoCarga", 215, 9, binding::Cargas | binding::CTe},  // 16
    {3, "NFe", "NFe", 224, 16, binding::Cargas | binding::CTe},  // 17
    {3, "OutroDocumento", "OutroDocumento", 240, 11, binding::Cargas | binding::CTe},  // 18
    {3, "ProdutoPerigoso", "ProdutoPerigoso", 251, 9, binding::Cargas | binding::CTe},  // 19
    {3, "QuantidadeCarga", "QuantidadeCarga", 260, 4, binding::Cargas | binding::CTe},  // 20
    {3, "Seguro", "Seguro", 264, 6, binding::Cargas | binding::CTe},  // 21
    {3, "ApoliceSeguro", "ApoliceSeguro", 270, 13, binding::CTe},  // 22
    {3, "DadosAverbacao", "DadosAverbacao", 283, 23, binding::CTe},  // 23
    {3, "Seguradora", "Seguradora", 306, 3, binding::CTe},  // 24
    {3, "TokenCte", "TokenCte", 309, 1, binding::CTe},  // 25
    {3, "InformacaoModal", "InformacaoModal", 310, 25, binding::Cargas | binding::CTe},  // 26
    {3, "ModalAereo", "ModalAereo", 335, 8, binding::Cargas | binding::CTe},  // 27
    {3, "ModalAereoManuseio", "ModalAereoManuseio", 343, 1, binding::Cargas | binding::CTe},  // 28
    {3, "ModalAquaviario", "ModalAquaviario", 344, 6, binding::Cargas | binding::CTe},  // 29
    {3, "ModalAquaviarioBalsa", "ModalAquaviarioBalsa", 350, 1, binding::Cargas | binding::CTe},  // 30
    {3, "ModalAquaviarioContainer", "ModalAquaviarioContainer", 351, 6, binding::Cargas | binding::CTe},  // 31
    {3, "ModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento", 357, 5, binding::Cargas | binding::CTe},  // 32
    {3, "ModalDutoviario", "ModalDutoviario", 362, 3, binding::Cargas | binding::CTe},  // 33
    {3, "ModalFerroviario", "ModalFerroviario", 365, 7, binding::Cargas | binding::CTe},  // 34
    {3, "ModalFerroviarioFerrovia", "ModalFerroviarioFerrovia", 372, 1, binding::Cargas | binding::CTe},  // 35
    {3, "ModalMultimodal", "ModalMultimodal", 373, 3, binding::Cargas | binding::CTe},  // 36
    {3, "ModalMultimodalContainer", "ModalMultimodalContainer", 376, 5, binding::Cargas | binding::CTe},  // 37
    {3, "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento", 381, 5, binding::Cargas | binding::CTe},  // 38
    {3, "ModalRodoviario", "ModalRodoviario", 386, 6, binding::Cargas | binding::CTe},  // 39
    {4, "Anexo", "Anexo", 392, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 40
    {4, "DivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular", 395, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 41
    {4, "Embarcador.Carga.Motorista", "Motorista", 401, 30, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 42
    {4, "ModeloVeicular", "ModeloVeicular", 431, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 43
    {4, "MotoristaContato", "MotoristaContato", 438, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 44
    {4, "TipoOperacao", "TipoOperacao", 444, 11, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 45
    {4, "UnidadeDeMedida", "UnidadeDeMedida", 455, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 46
    {4, "Averbacao", "Averbacao", 458, 5, binding::Cargas | binding::NFe},  // 47
    {4, "CargaPedidoProduto", "CargaPedidoProduto", 463, 8, binding::Cargas | binding::NFe},  // 48
    {4, "CentroCusto", "CentroCusto", 471, 2, binding::Cargas | binding::NFe},  // 49
    {4, "PropostaComercial", "PropostaComercial", 473, 2, binding::Cargas | binding::NFe},  // 50
    {4, "TipoCargaEmbarcador", "TipoCargaEmbarcador", 475, 7, binding::Cargas | binding::NFe},  // 51
    {4, "AgrupamentoCarga", "AgrupamentoCarga", 482, 2, binding::Cargas},  // 52
    {4, "CarregamentoPreCarga", "CarregamentoPreCarga", 484, 4, binding::Cargas},  // 53
    {4, "Distribuicao", "Distribuicao", 488, 3, binding::Cargas},  // 54
    {4, "Doca", "Doca", 491, 1, binding::Cargas},  // 55
    {4, "EDINotfis", "EDINotfis", 492, 3, binding::Cargas},  // 56
    {4, "Embarcador.Carga.BlocoCarregamento", "BlocoCarregamento", 495, 2, binding::Cargas},  // 57
    {4, "Embarcador.Carga.Carregamento", "Carregamento", 497, 14, binding::Cargas},  // 58
    {4, "EmpresaResponsavel", "EmpresaResponsavel", 511, 2, binding::Cargas},  // 59
    {4, "FaixaTemperatura", "FaixaTemperatura", 513, 2, binding::Cargas},  // 60
    {4, "FreteNegociado", "FreteNegociado", 515, 3, binding::Cargas},  // 61
    {4, "FreteNegociadoAprovador", "FreteNegociadoAprovador", 518, 2, binding::Cargas},  // 62
    {4, "Funcionario", "Funcionario", 520, 10, binding::Cargas},  // 63
    {4, "TipoDetalhe", "TipoDetalhe", 530, 2, binding::Cargas},  // 64
    {4, "Navio", "Navio", 532, 10, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 65
    {4, "Porto", "Porto", 542, 13, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 66
    {4, "Schedule", "Schedule", 555, 9, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 67
    {4, "TerminalPorto", "TerminalPorto", 564, 12, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 68
    {4, "Viagem", "Viagem", 576, 16, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 69
    {4, "Container", "Container", 592, 15, binding::Cargas | binding::NFe | binding::CTe},  // 70
    {4, "TipoContainer", "TipoContainer", 607, 13, binding::Cargas | binding::NFe | binding::CTe},  // 71
    {4, "Transbordo", "Transbordo", 620, 6, binding::Cargas | binding::NFe},  // 72
    {5, "Embarcador.Carga.MontagemCarga.BlocoCarregamento", "BlocoCarregamento", 626, 2, binding::Cargas},  // 73
    {6, "ContaContabil", "ContaContabil", 628, 1, binding::Cargas | binding::CTe},  // 74
    {6, "Embarcador.ConfiguracaoContabil.CentroResultado", "CentroResultado", 629, 2, binding::Cargas | binding::CTe},  // 75
    {7, "Documentacao", "Documentacao", 631, 13, binding::Cargas},  // 76
    {7, "Embarcador.Documentos.Protocolos", "Protocolos", 644, 1, binding::Cargas},  // 77
    {9, "RetornoIntegracaoPagamento", "RetornoIntegracaoPagamento", 645, 3, binding::CTe},  // 78
    {10, "Embarcador.Filial.Filial", "Filial", 648, 7, binding::Cargas | binding::NFe},  // 79
    {11, "Embarcador.Financeiro.CentroResultado", "CentroResultado", 655, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 80
    {11, "PlanoDeConta", "PlanoDeConta", 657, 4, binding::Cargas | binding::NFe},  // 81
    {11, "Justificativa", "Justificativa", 661, 3, binding::Cargas},  // 82
    {12, "Componente", "Componente", 664, 3, binding::Cargas | binding::NFe | binding::CTe},  // 83
    {12, "ComponenteAdicional", "ComponenteAdicional", 667, 4, binding::Cargas | binding::NFe | binding::CTe},  // 84
    {12, "FreteValor", "FreteValor", 671, 8, binding::Cargas | binding::NFe | binding::CTe},  // 85
    {12, "FreteRota", "FreteRota", 679, 16, binding::Cargas},  // 86
    {13, "Embarcador.Frota.Veiculo", "Veiculo", 695, 54, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 87
    {13, "Equipamento", "Equipamento", 749, 17, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 88
    {13, "Marca", "Marca", 766, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 89
    {13, "Modelo", "Modelo", 770, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 90
    {13, "Proprietario", "Proprietario", 777, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 91
    {13, "SegmentoVeiculo", "SegmentoVeiculo", 784, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 92
    {13, "TecnologiaRastreador", "TecnologiaRastreador", 786, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 93
    {13, "TipoComunicacaoRastreador", "TipoComunicacaoRastreador", 789, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 94
    {14, "ICMS", "ICMS", 791, 12, binding::Cargas | binding::NFe | binding::CTe},  // 95
    {15, "ISS", "ISS", 803, 6, binding::Cargas | binding::NFe | binding::CTe},  // 96
    {16, "Endereco", "Endereco", 809, 18, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 97
    {16, "EnderecoDadosComplementares", "EnderecoDadosComplementares", 827, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 98
    {16, "Pais", "Pais", 831, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 99
    {16, "Regiao", "Regiao", 834, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 100
    {17, "Fronteira", "Fronteira", 838, 5, binding::Cargas},  // 101
    {17, "SubareaCliente", "SubareaCliente", 843, 5, binding::Cargas},  // 102
    {18, "Canhoto", "Canhoto", 848, 12, binding::Cargas | binding::NFe},  // 103
    {18, "Embarcador.NFe.NotaFiscal", "NotaFiscal", 860, 90, binding::Cargas | binding::NFe},  // 104
    {18, "Lote", "Lote", 950, 4, binding::Cargas | binding::NFe},  // 105
    {18, "NotaFiscalContabilizacao", "NotaFiscalContabilizacao", 954, 18, binding::Cargas | binding::NFe},  // 106
    {18, "Volume", "Volume", 972, 7, binding::Cargas | binding::NFe},  // 107
    {18, "CanhotoAvulso", "CanhotoAvulso", 979, 5, binding::NFe},  // 108
    {18, "CanhotoNotaFiscal", "CanhotoNotaFiscal", 984, 2, binding::NFe},  // 109
    {18, "NotaFiscalChave", "NotaFiscalChave", 986, 4, binding::NFe},  // 110
    {18, "TokenNF", "TokenNF", 990, 3, binding::NFe},  // 111
    {19, "Embarcador.Pedido.Produto", "Produto", 993, 63, binding::Cargas | binding::NFe},  // 112
    {19, "FinalidadeProduto", "FinalidadeProduto", 1056, 4, binding::Cargas | binding::NFe},  // 113
    {19, "LinhaSeparacao", "LinhaSeparacao", 1060, 5, binding::Cargas | binding::NFe},  // 114
    {19, "MarcaProduto", "MarcaProduto", 1065, 2, binding::Cargas | binding::NFe},  // 115
    {19, "ProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade", 1067, 7, binding::Cargas | binding::NFe},  // 116
    {19, "TipoEmbalagem", "TipoEmbalagem", 1074, 2, binding::Cargas | binding::NFe},  // 117
    {19, "BlocosPedidosCarregamento", "BlocosPedidosCarregamento", 1076, 2, binding::Cargas},  // 118
    {19, "CanalEntrega", "CanalEntrega", 1078, 3, binding::Cargas},  // 119
    {19, "CanalVenda", "CanalVenda", 1081, 3, binding::Cargas},  // 120
    {19, "Deposito", "Deposito", 1084, 2, binding::Cargas},  // 121
    {19, "RateioFreteProduto", "RateioFreteProduto", 1086, 10, binding::Cargas},  // 122
    {19, "RateioFreteProdutoComponentes", "RateioFreteProdutoComponentes", 1096, 3, binding::Cargas},  // 123
    {20, "Banco", "Banco", 1099, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 124
    {20, "Certificado", "Certificado", 1101, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 125
    {20, "DadosBancarios", "DadosBancarios", 1104, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 126
    {20, "Embarcador.Pessoas.Empresa", "Empresa", 1110, 19, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 127
    {20, "GrupoPessoa", "GrupoPessoa", 1129, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 128
    {20, "Pessoa", "Pessoa", 1133, 43, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 129
    {21, "EnderecoProduto", "EnderecoProduto", 1176, 4, binding::Cargas | binding::NFe},  // 130
    {22, "PerfilAcesso", "PerfilAcesso", 1180, 6, binding::Cargas},  // 131
    {24, "MDFe.ValePedagio", "ValePedagio", 1186, 7, binding::NFe | binding::MDFe},  // 132
    {24, "CIOT", "CIOT", 1193, 2, binding::MDFe},  // 133
    {25, "MesoRegiao", "MesoRegiao", 1195, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 134
    {25, "InformacoesAdicionais", "InformacoesAdicionais", 1197, 1, binding::Cargas},  // 135
    {25, "TipoDT", "TipoDT", 1198, 2, binding::Cargas},  // 136
    {25, "TipoPercurso", "TipoPercurso", 1200, 2, binding::Cargas},  // 137
    {25, "UnidadeNegocio", "UnidadeNegocio", 1202, 2, binding::Cargas},  // 138
    {26, "CTeAnterior", "CTeAnterior", 1204, 11, binding::Cargas | binding::CTe},  // 139
    {26, "CTeAnteriorNota", "CTeAnteriorNota", 1215, 7, binding::Cargas | binding::CTe},  // 140
    {26, "DocumentosCTe", "DocumentosCTe", 1222, 11, binding::Cargas | binding::CTe},  // 141
    {26, "WebService.CTe.CTe", "CTe", 1233, 127, binding::Cargas | binding::CTe},  // 142
    {26, "CampoCCe", "CampoCCe", 1360, 10, binding::CTe},  // 143
    {26, "CamposCCe", "CamposCCe", 1370, 1, binding::CTe},  // 144
    {26, "CCe", "CCe", 1371, 11, binding::CTe},  // 145
    {26, "CTeAverbacao", "CTeAverbacao", 1382, 6, binding::CTe},  // 146
    {26, "CTeFatura", "CTeFatura", 1388, 25, binding::CTe},  // 147
    {26, "DadosCTes", "DadosCTes", 1413, 2, binding::CTe},  // 148
    {26, "DadosDoMercante", "DadosDoMercante", 1415, 4, binding::CTe},  // 149
    {26, "Faturas", "Faturas", 1419, 6, binding::CTe},  // 150
    {26, "FaturasCTe", "FaturasCTe", 1425, 20, binding::CTe},  // 151
    {26, "RequestAnulacaoGerencial", "RequestAnulacaoGerencial", 1445, 3, binding::CTe},  // 152
    {26, "SituacaoCTe", "SituacaoCTe", 1448, 3, binding::CTe},  // 153
    {26, "Titulo", "Titulo", 1451, 5, binding::CTe},  // 154
    {26, "WebService.CTe.CTeComplementar", "CTeComplementar", 1456, 3, binding::CTe},  // 155
    {27, "CargaIntegracao", "CargaIntegracao", 1459, 269, binding::Cargas},  // 156
    {27, "DadosTransporteMaritimo", "DadosTransporteMaritimo", 1728, 32, binding::Cargas},  // 157
    {27, "Despachante", "Despachante", 1760, 2, binding::Cargas},  // 158
    {27, "Especie", "Especie", 1762, 2, binding::Cargas},  // 159
    {27, "InLand", "InLand", 1764, 2, binding::Cargas},  // 160
    {27, "NavioViagem", "NavioViagem", 1766, 4, binding::Cargas},  // 161
    {27, "PortoViagem", "PortoViagem", 1770, 4, binding::Cargas},  // 162
    {27, "ViaTransporte", "ViaTransporte", 1774, 2, binding::Cargas},  // 163
    {27, "WebService.Carga.Protocolos", "Protocolos", 1776, 6, binding::Cargas | binding::NFe | binding::CTe},  // 164
    {27, "WebService.Carga.NotaFiscal", "NotaFiscal", 1782, 15, binding::Cargas | binding::NFe},  // 165
    {27, "WebService.Carga.Pedido", "Pedido", 1797, 88, binding::Cargas | binding::NFe},  // 166
    {27, "AjusteDatasPedido", "AjusteDatasPedido", 1885, 3, binding::Cargas},  // 167
    {27, "Booking", "Booking", 1888, 8, binding::Cargas},  // 168
    {27, "BookingContainer", "BookingContainer", 1896, 1, binding::Cargas},  // 169
    {27, "BookingContainerDetails", "BookingContainerDetails", 1897, 6, binding::Cargas},  // 170
    {27, "BookingPortage", "BookingPortage", 1903, 3, binding::Cargas},  // 171
    {27, "BookingPortageCargoDetails", "BookingPortageCargoDetails", 1906, 1, binding::Cargas},  // 172
    {27, "BookingPortageFreight", "BookingPortageFreight", 1907, 18, binding::Cargas},  // 173
    {27, "BookingPortageRoutingInformation", "BookingPortageRoutingInformation", 1925, 7, binding::Cargas},  // 174
    {27, "BookingStatus", "BookingStatus", 1932, 3, binding::Cargas},  // 175
    {27, "BookingStatusAir", "BookingStatusAir", 1935, 4, binding::Cargas},  // 176
    {27, "BookingStatusMaritme", "BookingStatusMaritme", 1939, 5, binding::Cargas},  // 177
    {27, "CargaAgrupadaAguardandoIntegracao", "CargaAgrupadaAguardandoIntegracao", 1944, 2, binding::Cargas},  // 178
    {27, "CargaAtualizacaoRolagem", "CargaAtualizacaoRolagem", 1946, 12, binding::Cargas},  // 179
    {27, "CargaDocumentos", "CargaDocumentos", 1958, 9, binding::Cargas},  // 180
    {27, "CargaFilhaAguardandoIntegracao", "CargaFilhaAguardandoIntegracao", 1967, 1, binding::Cargas},  // 181
    {27, "CargaIntegracaoCompleta", "CargaIntegracaoCompleta", 1968, 6, binding::Cargas},  // 182
    {27, "CargaPreCalculoFrete", "CargaPreCalculoFrete", 1974, 3, binding::Cargas},  // 183
    {27, "CargaPreCalculoFreteDadosPedido", "CargaPreCalculoFreteDadosPedido", 1977, 2, binding::Cargas},  // 184
    {27, "CargaRotaFrete", "CargaRotaFrete", 1979, 4, binding::Cargas},  // 185
    {27, "CargaSituacao", "CargaSituacao", 1983, 4, binding::Cargas},  // 186
    {27, "CodigosIntegracao", "CodigosIntegracao", 1987, 3, binding::Cargas},  // 187
    {27, "DadosTransporte", "DadosTransporte", 1990, 7, binding::Cargas},  // 188
    {27, "EmbarqueContainer", "EmbarqueContainer", 1997, 3, binding::Cargas},  // 189
    {27, "PostagemCorreios", "PostagemCorreios", 2000, 3, binding::Cargas},  // 190
    {27, "PracaValePedagio", "PracaValePedagio", 2003, 6, binding::Cargas},  // 191
    {27, "RetornoBooking", "RetornoBooking", 2009, 4, binding::Cargas},  // 192
    {27, "WebService.Carga.Carga", "Carga", 2013, 13, binding::Cargas},  // 193
    {27, "WebService.Carga.CargaCancelamento", "CargaCancelamento", 2026, 6, binding::Cargas},  // 194
    {27, "WebService.Carga.ValePedagio", "ValePedagio", 2032, 8, binding::Cargas},  // 195
    {28, "Agrupador", "Agrupador", 2040, 7, binding::Cargas},  // 196
    {28, "PedidoAgrupamento", "PedidoAgrupamento", 2047, 10, binding::Cargas},  // 197
    {28, "Roteirizacao", "Roteirizacao", 2057, 7, binding::Cargas},  // 198
    {29, "Documento", "Documento", 2064, 4, binding::Cargas},  // 199
    {29, "WebService.Carga.Resumo.Carga", "Carga", 2068, 4, binding::Cargas},  // 200
    {29, "WebService.Carga.Resumo.Pedido", "Pedido", 2072, 4, binding::Cargas},  // 201
    {30, "EnvioCancelamentoAverbacaoCTe", "EnvioCancelamentoAverbacaoCTe", 2076, 8, binding::Cargas},  // 202
    {30, "EnvioCancelamentoCarga", "EnvioCancelamentoCarga", 2084, 16, binding::Cargas},  // 203
    {30, "EnvioCancelamentoCTe", "EnvioCancelamentoCTe", 2100, 9, binding::Cargas},  // 204
    {30, "JustificativaCancelamento", "JustificativaCancelamento", 2109, 3, binding::Cargas},  // 205
    {30, "WebService.CargaCancelamento.CargaCancelamento", "CargaCancelamento", 2112, 5, binding::Cargas},  // 206
    {31, "WebService.Carregamento.EncaixeRetira.Carregamento", "Carregamento", 2117, 9, binding::Cargas},  // 207
    {31, "WebService.Carregamento.EncaixeRetira.Pedido", "Pedido", 2126, 4, binding::Cargas},  // 208
    {31, "WebService.Carregamento.EncaixeRetira.Produto", "Produto", 2130, 3, binding::Cargas},  // 209
    {32, "AtualizacaoStatusEtapa", "AtualizacaoStatusEtapa", 2133, 3, binding::Cargas},  // 210
    {33, "MDFe", "MDFe", 2136, 16, binding::MDFe},  // 211
    {33, "MDFeAquaviario", "MDFeAquaviario", 2152, 12, binding::MDFe},  // 212
    {33, "MDFeManual", "MDFeManual", 2164, 5, binding::MDFe},  // 213
    {33, "ProtocoloMDFeManual", "ProtocoloMDFeManual", 2169, 1, binding::MDFe},  // 214
    {34, "DadosNotaFiscal", "DadosNotaFiscal", 2170, 6, binding::NFe},  // 215
    {35, "Ocorrencia", "Ocorrencia", 2176, 9, binding::CTe},  // 216
    {35, "WebService.Ocorrencia.Pedido", "Pedido", 2185, 2, binding::CTe},  // 217
    {36, "Filiais", "Filiais", 2187, 4, binding::Cargas | binding::NFe},  // 218
    {36, "Organizacao", "Organizacao", 2191, 6, binding::Cargas | binding::NFe},  // 219
    {36, "AlteracaoPedido", "AlteracaoPedido", 2197, 17, binding::Cargas},  // 220
    {36, "RetornoAlteracaoPedido", "RetornoAlteracaoPedido", 2214, 3, binding::Cargas},  // 221
    {37, "DocumentoTransporte", "DocumentoTransporte", 2217, 18, binding::Cargas},  // 222
    {37, "WebService.Rest.Motorista", "Motorista", 2235, 2, binding::Cargas},  // 223
    {37, "WebService.Rest.Veiculo", "Veiculo", 2237, 2, binding::Cargas},  // 224
    {38, "Stage", "Stage", 2239, 14, binding::Cargas},  // 225
    {38, "WebService.Rest.Brimwell.Pedido", "Pedido", 2253, 3, binding::Cargas},  // 226
    {39, "RetornoOfboolean", "RetornoOfboolean", 2256, 5, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 227
    {39, "RetornoOfstring", "RetornoOfstring", 2261, 5, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 228
    {39, "PaginacaoOfProtocolosVQbIXuKl", "PaginacaoOfProtocolosVQbIXuKl", 2266, 2, binding::Cargas | binding::NFe},  // 229
    {39, "RetornoOfint", "RetornoOfint", 2268, 5, binding::Cargas | binding::NFe},  // 230
    {39, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 2273, 5, binding::Cargas | binding::NFe},  // 231
    {39, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 2278, 5, binding::Cargas | binding::NFe},  // 232
    {39, "PaginacaoOfint", "PaginacaoOfint", 2283, 2, binding::Cargas | binding::CTe},  // 233
    {39, "RetornoOfPaginacaoOfint51p1vPsU", "RetornoOfPaginacaoOfint51p1vPsU", 2285, 5, binding::Cargas | binding::CTe},  // 234
    {39, "PaginacaoOfCarregamentoYCIsJlsP", "PaginacaoOfCarregamentoYCIsJlsP", 2290, 2, binding::Cargas},  // 235
    {39, "PaginacaoOfModeloVeicularYCIsJlsP", "PaginacaoOfModeloVeicularYCIsJlsP", 2292, 2, binding::Cargas},  // 236
    {39, "PaginacaoOfProtocolosoGuvdyq5", "PaginacaoOfProtocolosoGuvdyq5", 2294, 2, binding::Cargas},  // 237
    {39, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", 2296, 2, binding::Cargas},  // 238
    {39, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", 2298, 2, binding::Cargas},  // 239
    {39, "PaginacaoOfTipoOperacaoYCIsJlsP", "PaginacaoOfTipoOperacaoYCIsJlsP", 2300, 2, binding::Cargas},  // 240
    {39, "PaginacaoOfValePedagioVQbIXuKl", "PaginacaoOfValePedagioVQbIXuKl", 2302, 2, binding::Cargas},  // 241
    {39, "RetornoOfAgrupamentoCargaYCIsJlsP", "RetornoOfAgrupamentoCargaYCIsJlsP", 2304, 5, binding::Cargas},  // 242
    {39, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", 2309, 5, binding::Cargas},  // 243
    {39, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", 2314, 5, binding::Cargas},  // 244
    {39, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", 2319, 5, binding::Cargas},  // 245
    {39, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", 2324, 5, binding::Cargas},  // 246
    {39, "RetornoOfArrayOfCargaVQbIXuKl", "RetornoOfArrayOfCargaVQbIXuKl", 2329, 5, binding::Cargas},  // 247
    {39, "RetornoOfArrayOfDocumentacaooGuvdyq5", "RetornoOfArrayOfDocumentacaooGuvdyq5", 2334, 5, binding::Cargas},  // 248
    {39, "RetornoOfArrayOfEDINotfisYCIsJlsP", "RetornoOfArrayOfEDINotfisYCIsJlsP", 2339, 5, binding::Cargas},  // 249
    {39, "RetornoOfArrayOfProtocolosVQbIXuKl", "RetornoOfArrayOfProtocolosVQbIXuKl", 2344, 5, binding::Cargas},  // 250
    {39, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", 2349, 5, binding::Cargas},  // 251
    {39, "RetornoOfArrayOfstringuHEDJ7Dj", "RetornoOfArrayOfstringuHEDJ7Dj", 2354, 5, binding::Cargas},  // 252
    {39, "RetornoOfCargaCancelamentoVQbIXuKl", "RetornoOfCargaCancelamentoVQbIXuKl", 2359, 5, binding::Cargas},  // 253
    {39, "RetornoOfCargapqvO6z3K", "RetornoOfCargapqvO6z3K", 2364, 5, binding::Cargas},  // 254
    {39, "RetornoOfCargaVQbIXuKl", "RetornoOfCargaVQbIXuKl", 2369, 5, binding::Cargas},  // 255
    {39, "RetornoOfCarregamentoPreCargaYCIsJlsP", "RetornoOfCarregamentoPreCargaYCIsJlsP", 2374, 5, binding::Cargas},  // 256
    {39, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", 2379, 5, binding::Cargas},  // 257
    {39, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", 2384, 5, binding::Cargas},  // 258
    {39, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", 2389, 5, binding::Cargas},  // 259
    {39, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", 2394, 5, binding::Cargas},  // 260
    {39, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", 2399, 5, binding::Cargas},  // 261
    {39, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", 2404, 5, binding::Cargas},  // 262
    {39, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", 2409, 5, binding::Cargas},  // 263
    {39, "RetornoOfProtocolosVQbIXuKl", "RetornoOfProtocolosVQbIXuKl", 2414, 5, binding::Cargas},  // 264
    {39, "PaginacaoOfCanhoto6G1AQy_Sx", "PaginacaoOfCanhoto6G1AQy_Sx", 2419, 2, binding::NFe},  // 265
    {39, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", 2421, 2, binding::NFe},  // 266
    {39, "PaginacaoOfDadosNotaFiscalgj5B5PAD", "PaginacaoOfDadosNotaFiscalgj5B5PAD", 2423, 2, binding::NFe},  // 267
    {39, "PaginacaoOfNotaFiscal6G1AQy_Sx", "PaginacaoOfNotaFiscal6G1AQy_Sx", 2425, 2, binding::NFe},  // 268
    {39, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", 2427, 5, binding::NFe},  // 269
    {39, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", 2432, 5, binding::NFe},  // 270
    {39, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", 2437, 5, binding::NFe},  // 271
    {39, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", 2442, 5, binding::NFe},  // 272
    {39, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", 2447, 5, binding::NFe},  // 273
    {39, "PaginacaoOfCTeAverbacaopIzbOyUQ", "PaginacaoOfCTeAverbacaopIzbOyUQ", 2452, 2, binding::CTe},  // 274
    {39, "PaginacaoOfCTeComplementarpIzbOyUQ", "PaginacaoOfCTeComplementarpIzbOyUQ", 2454, 2, binding::CTe},  // 275
    {39, "PaginacaoOfCTeFaturapIzbOyUQ", "PaginacaoOfCTeFaturapIzbOyUQ", 2456, 2, binding::CTe},  // 276
    {39, "PaginacaoOfCTepIzbOyUQ", "PaginacaoOfCTepIzbOyUQ", 2458, 2, binding::CTe},  // 277
    {39, "PaginacaoOfTitulopIzbOyUQ", "PaginacaoOfTitulopIzbOyUQ", 2460, 2, binding::CTe},  // 278
    {39, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", 2462, 5, binding::CTe},  // 279
    {39, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", 2467, 5, binding::CTe},  // 280
    {39, "RetornoOfCTe_S2VakUsz", "RetornoOfCTe_S2VakUsz", 2472, 5, binding::CTe},  // 281
    {39, "RetornoOfCTepIzbOyUQ", "RetornoOfCTepIzbOyUQ", 2477, 5, binding::CTe},  // 282
    {39, "RetornoOfDocumentosCTepIzbOyUQ", "RetornoOfDocumentosCTepIzbOyUQ", 2482, 5, binding::CTe},  // 283
    {39, "RetornoOfFaturasCTepIzbOyUQ", "RetornoOfFaturasCTepIzbOyUQ", 2487, 5, binding::CTe},  // 284
    {39, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", 2492, 5, binding::CTe},  // 285
    {39, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", 2497, 5, binding::CTe},  // 286
    {39, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", 2502, 5, binding::CTe},  // 287
    {39, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 2507, 5, binding::CTe},  // 288
    {39, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", 2512, 5, binding::CTe},  // 289
    {39, "PaginacaoOfMDFeUBGeyIFJ", "PaginacaoOfMDFeUBGeyIFJ", 2517, 2, binding::MDFe},  // 290
    {39, "RetornoOfMDFeUBGeyIFJ", "RetornoOfMDFeUBGeyIFJ", 2519, 5, binding::MDFe},  // 291
    {39, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 2524, 5, binding::MDFe},  // 292
    {39, "RetornoOfProtocoloMDFeManualUBGeyIFJ", "RetornoOfProtocoloMDFeManualUBGeyIFJ", 2529, 5, binding::MDFe},  // 293
    {39, "RetornoOfStatusMDFeCgwIm_SdB", "RetornoOfStatusMDFeCgwIm_SdB", 2534, 5, binding::MDFe},  // 294
};

// Fields are area, distinguishing name, published name, item kind, item index and bindings. The
// item index is read through the kind: row 45 has Contract 87, a list of vehicles, while row 42
// has Enumeration 72, DiaSemana. Rows 105 to 108 hold built-in items and therefore -1; StreamBody
// is an array of Byte. The bindings describe the array, not its item, and may be narrower:
// ArrayOfTipoCargaEmbarcador is for Cargas only although contract 51 also serves NFe. Elements,
// operation parameters and envelopes store these row positions, so reordering rows changes their
// types without any compile error.
constexpr platform::ModelArray kArrays[] = {
    {1, "ObjetosDeValor.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 2, binding::Cargas | binding::CTe},  // 0
    {2, "CTe.ArrayOfObservacao", "ArrayOfObservacao", ValueKind::Contract, 5, binding::Cargas | binding::CTe},  // 1
    {3, "ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", ValueKind::Contract, 8, binding::Cargas | binding::CTe},  // 2
    {3, "ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel", ValueKind::Contract, 9, binding::Cargas | binding::CTe},  // 3
    {3, "ArrayOfNFe", "ArrayOfNFe", ValueKind::Contract, 17, binding::Cargas | binding::CTe},  // 4
    {3, "ArrayOfOutroDocumento", "ArrayOfOutroDocumento", ValueKind::Contract, 18, binding::Cargas | binding::CTe},  // 5
    {3, "ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", ValueKind::Contract, 19, binding::Cargas | binding::CTe},  // 6
    {3, "ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", ValueKind::Contract, 20, binding::Cargas | binding::CTe},  // 7
    {3, "ArrayOfSeguro", "ArrayOfSeguro", ValueKind::Contract, 21, binding::Cargas | binding::CTe},  // 8
    {3, "Embarcador.CTe.ArrayOfCTe", "ArrayOfCTe", ValueKind::Contract, 11, binding::Cargas | binding::CTe},  // 9
    {3, "Embarcador.CTe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 13, binding::Cargas | binding::CTe},  // 10
    {3, "Embarcador.CTe.ArrayOfObservacao", "ArrayOfObservacao", ValueKind::Contract, 14, binding::Cargas | binding::CTe},  // 11
    {3, "ArrayOfDadosAverbacao", "ArrayOfDadosAverbacao", ValueKind::Contract, 23, binding::CTe},  // 12
    {3, "ArrayOfTokenCte", "ArrayOfTokenCte", ValueKind::Contract, 25, binding::CTe},  // 13
    {3, "ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", ValueKind::Contract, 28, binding::Cargas | binding::CTe},  // 14
    {3, "ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa", ValueKind::Contract, 30, binding::Cargas | binding::CTe},  // 15
    {3, "ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer", ValueKind::Contract, 31, binding::Cargas | binding::CTe},  // 16
    {3, "ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento", ValueKind::Contract, 32, binding::Cargas | binding::CTe},  // 17
    {3, "ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia", ValueKind::Contract, 35, binding::Cargas | binding::CTe},  // 18
    {3, "ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer", ValueKind::Contract, 37, binding::Cargas | binding::CTe},  // 19
    {3, "ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento", ValueKind::Contract, 38, binding::Cargas | binding::CTe},  // 20
    {4, "ArrayOfAnexo", "ArrayOfAnexo", ValueKind::Contract, 40, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 21
    {4, "ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", ValueKind::Contract, 41, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 22
    {4, "ArrayOfModeloVeicular", "ArrayOfModeloVeicular", ValueKind::Contract, 43, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 23
    {4, "ArrayOfMotoristaContato", "ArrayOfMotoristaContato", ValueKind::Contract, 44, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 24
    {4, "ArrayOfTipoOperacao", "ArrayOfTipoOperacao", ValueKind::Contract, 45, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 25
    {4, "Embarcador.Carga.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 42, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 26
    {4, "ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", ValueKind::Contract, 48, binding::Cargas | binding::NFe},  // 27
    {4, "ArrayOfCarregamento", "ArrayOfCarregamento", ValueKind::Contract, 58, binding::Cargas},  // 28
    {4, "ArrayOfDistribuicao", "ArrayOfDistribuicao", ValueKind::Contract, 54, binding::Cargas},  // 29
    {4, "ArrayOfEDINotfis", "ArrayOfEDINotfis", ValueKind::Contract, 56, binding::Cargas},  // 30
    {4, "ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador", ValueKind::Contract, 62, binding::Cargas},  // 31
    {4, "ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", ValueKind::Contract, 51, binding::Cargas},  // 32
    {4, "Embarcador.Carga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", ValueKind::Contract, 57, binding::Cargas},  // 33
    {4, "ArrayOfSchedule", "ArrayOfSchedule", ValueKind::Contract, 67, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 34
    {4, "ArrayOfContainer", "ArrayOfContainer", ValueKind::Contract, 70, binding::Cargas | binding::NFe | binding::CTe},  // 35
    {4, "ArrayOfTransbordo", "ArrayOfTransbordo", ValueKind::Contract, 72, binding::Cargas | binding::NFe},  // 36
    {4, "ArrayOfTerminalPorto", "ArrayOfTerminalPorto", ValueKind::Contract, 68, binding::MDFe},  // 37
    {5, "Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", ValueKind::Contract, 73, binding::Cargas},  // 38
    {6, "ArrayOfContaContabil", "ArrayOfContaContabil", ValueKind::Contract, 74, binding::Cargas | binding::CTe},  // 39
    {7, "ArrayOfDocumentacao", "ArrayOfDocumentacao", ValueKind::Contract, 76, binding::Cargas},  // 40
    {7, "Embarcador.Documentos.ArrayOfProtocolos", "ArrayOfProtocolos", ValueKind::Contract, 77, binding::Cargas},  // 41
    {8, "ArrayOfDiaSemana", "ArrayOfDiaSemana", ValueKind::Enumeration, 72, binding::Cargas},  // 42
    {12, "ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", ValueKind::Contract, 84, binding::Cargas | binding::NFe | binding::CTe},  // 43
    {13, "ArrayOfEquipamento", "ArrayOfEquipamento", ValueKind::Contract, 88, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 44
    {13, "Embarcador.Frota.ArrayOfVeiculo", "ArrayOfVeiculo", ValueKind::Contract, 87, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 45
    {17, "ArrayOfSubareaCliente", "ArrayOfSubareaCliente", ValueKind::Contract, 102, binding::Cargas},  // 46
    {18, "ArrayOfLote", "ArrayOfLote", ValueKind::Contract, 105, binding::Cargas | binding::NFe},  // 47
    {18, "ArrayOfVolume", "ArrayOfVolume", ValueKind::Contract, 107, binding::Cargas | binding::NFe},  // 48
    {18, "Embarcador.NFe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 104, binding::Cargas | binding::NFe},  // 49
    {18, "ArrayOfCanhoto", "ArrayOfCanhoto", ValueKind::Contract, 103, binding::NFe},  // 50
    {18, "ArrayOfCanhotoAvulso", "ArrayOfCanhotoAvulso", ValueKind::Contract, 108, binding::NFe},  // 51
    {18, "ArrayOfNotaFiscalChave", "ArrayOfNotaFiscalChave", ValueKind::Contract, 110, binding::NFe},  // 52
    {18, "ArrayOfTokenNF", "ArrayOfTokenNF", ValueKind::Contract, 111, binding::NFe},  // 53
    {19, "ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade", ValueKind::Contract, 116, binding::Cargas | binding::NFe},  // 54
    {19, "Embarcador.Pedido.ArrayOfProduto", "ArrayOfProduto", ValueKind::Contract, 112, binding::Cargas | binding::NFe},  // 55
    {19, "ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", ValueKind::Contract, 118, binding::Cargas},  // 56
    {19, "ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto", ValueKind::Contract, 122, binding::Cargas},  // 57
    {19, "ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes", ValueKind::Contract, 123, binding::Cargas},  // 58
    {20, "ArrayOfDadosBancarios", "ArrayOfDadosBancarios", ValueKind::Contract, 126, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 59
    {24, "ArrayOfCIOT", "ArrayOfCIOT", ValueKind::Contract, 133, binding::MDFe},  // 60
    {24, "MDFe.ArrayOfValePedagio", "ArrayOfValePedagio", ValueKind::Contract, 132, binding::MDFe},  // 61
    {26, "ArrayOfCTeAnterior", "ArrayOfCTeAnterior", ValueKind::Contract, 139, binding::Cargas | binding::CTe},  // 62
    {26, "ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", ValueKind::Contract, 140, binding::Cargas | binding::CTe},  // 63
    {26, "ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", ValueKind::Contract, 141, binding::Cargas | binding::CTe},  // 64
    {26, "WebService.CTe.ArrayOfCTe", "ArrayOfCTe", ValueKind::Contract, 142, binding::Cargas | binding::CTe},  // 65
    {26, "ArrayOfCampoCCe", "ArrayOfCampoCCe", ValueKind::Contract, 143, binding::CTe},  // 66
    {26, "ArrayOfCTeAverbacao", "ArrayOfCTeAverbacao", ValueKind::Contract, 146, binding::CTe},  // 67
    {26, "ArrayOfCTeComplementar", "ArrayOfCTeComplementar", ValueKind::Contract, 155, binding::CTe},  // 68
    {26, "ArrayOfCTeFatura", "ArrayOfCTeFatura", ValueKind::Contract, 147, binding::CTe},  // 69
    {26, "ArrayOfFaturas", "ArrayOfFaturas", ValueKind::Contract, 150, binding::CTe},  // 70
    {26, "ArrayOfSituacaoCTe", "ArrayOfSituacaoCTe", ValueKind::Contract, 153, binding::CTe},  // 71
    {26, "ArrayOfTitulo", "ArrayOfTitulo", ValueKind::Contract, 154, binding::CTe},  // 72
    {27, "ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", ValueKind::Contract, 156, binding::Cargas},  // 73
    {27, "WebService.Carga.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 165, binding::Cargas | binding::NFe},  // 74
    {27, "WebService.Carga.ArrayOfProtocolos", "ArrayOfProtocolos", ValueKind::Contract, 164, binding::Cargas | binding::NFe},  // 75
    {27, "ArrayOfCarga", "ArrayOfCarga", ValueKind::Contract, 193, binding::Cargas},  // 76
    {27, "ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao", ValueKind::Contract, 178, binding::Cargas},  // 77
    {27, "ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao", ValueKind::Contract, 181, binding::Cargas},  // 78
    {27, "ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido", ValueKind::Contract, 184, binding::Cargas},  // 79
    {27, "ArrayOfCargaSituacao", "ArrayOfCargaSituacao", ValueKind::Contract, 186, binding::Cargas},  // 80
    {27, "ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", ValueKind::Contract, 190, binding::Cargas},  // 81
    {27, "ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", ValueKind::Contract, 191, binding::Cargas},  // 82
    {27, "WebService.Carga.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 166, binding::Cargas},  // 83
    {27, "WebService.Carga.ArrayOfValePedagio", "ArrayOfValePedagio", ValueKind::Contract, 195, binding::Cargas},  // 84
    {28, "ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", ValueKind::Contract, 197, binding::Cargas},  // 85
    {28, "ArrayOfRoteirizacao", "ArrayOfRoteirizacao", ValueKind::Contract, 198, binding::Cargas},  // 86
    {29, "ArrayOfDocumento", "ArrayOfDocumento", ValueKind::Contract, 199, binding::Cargas},  // 87
    {29, "WebService.Carga.Resumo.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 201, binding::Cargas},  // 88
    {30, "ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento", ValueKind::Contract, 206, binding::Cargas},  // 89
    {30, "ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe", ValueKind::Contract, 202, binding::Cargas},  // 90
    {30, "ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe", ValueKind::Contract, 204, binding::Cargas},  // 91
    {31, "WebService.Carregamento.EncaixeRetira.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 208, binding::Cargas},  // 92
    {31, "WebService.Carregamento.EncaixeRetira.ArrayOfProduto", "ArrayOfProduto", ValueKind::Contract, 209, binding::Cargas},  // 93
    {32, "ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa", ValueKind::Contract, 210, binding::Cargas},  // 94
    {33, "ArrayOfMDFe", "ArrayOfMDFe", ValueKind::Contract, 211, binding::MDFe},  // 95
    {34, "ArrayOfDadosNotaFiscal", "ArrayOfDadosNotaFiscal", ValueKind::Contract, 215, binding::NFe},  // 96
    {35, "WebService.Ocorrencia.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 217, binding::CTe},  // 97
    {36, "ArrayOfFiliais", "ArrayOfFiliais", ValueKind::Contract, 218, binding::Cargas | binding::NFe},  // 98
    {36, "ArrayOfOrganizacao", "ArrayOfOrganizacao", ValueKind::Contract, 219, binding::Cargas | binding::NFe},  // 99
    {36, "ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido", ValueKind::Contract, 221, binding::Cargas},  // 100
    {37, "WebService.Rest.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 223, binding::Cargas},  // 101
    {37, "WebService.Rest.ArrayOfVeiculo", "ArrayOfVeiculo", ValueKind::Contract, 224, binding::Cargas},  // 102
    {38, "ArrayOfStage", "ArrayOfStage", ValueKind::Contract, 225, binding::Cargas},  // 103
    {38, "WebService.Rest.Brimwell.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 226, binding::Cargas},  // 104
    {40, "ArrayOfint", "ArrayOfint", ValueKind::Int, -1, binding::Cargas | binding::CTe | binding::MDFe},  // 105
    {40, "ArrayOfstring", "ArrayOfstring", ValueKind::String, -1, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 106
    {40, "ArrayOfanyType", "ArrayOfanyType", ValueKind::Variant, -1, binding::Cargas},  // 107
    {41, "StreamBody", "StreamBody", ValueKind::Byte, -1, binding::NFe | binding::CTe | binding::MDFe},  // 108
};

constexpr const char* kEnumValues[] = {
    "Fisica", "Juridica", "TACAgregado", "TACIndependente", "Outros", "M3",
    "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
    "Definitiva", "Provisoria", "Pago", "A_Pagar", "Outros", "Mercosul",
    "Alianca", "HSBR", "Outros", "NaoInformado", "Remetente", "Expedidor",
    "Recebedor", "Destinatario", "Intermediario", "Outros", "Todos", "EmDigitacao",
    "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento",
    "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado", "Conhecimento",
    "OrdemServico", "Nao", "Sim", "Todos", "Pendente", "Sucesso",
    "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
    "Nenhum", "Producao", "Homologacao", "Autorizacao", "Cancelamento", "Todos",
    "Normal", "Complemento", "Anulacao", "Substituto", "NFe", "CTe",
    "CTouNF", "NFe", "NF", "Outros", "Retrato", "Paisagem",
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
    "Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas",
    "TransporteDeValores", "ExcessoDeBagagem", "Nenhum", "Cartao", "Tag", "Cupom",
    "Nenhum", "Peso", "Valor", "NaoDefinido", "ATM", "Quorum",
    "PortoSeguro", "ELT", "Senig", "EmDigitacao", "Pendente", "Enviado",
    "Autorizado", "Rejeicao", "Texto", "Inteiro", "Decimal", "Selecao",
    "Data", "Todos", "Norte", "Sul", "Leste", "Oeste",
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado",
    "Doutorado", "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado",
    "Viuvo", "ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte", "Nenhum", "PortoPorta",
    "PortaPorto", "PortaPorta", "PortoPorto", "CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe",
    "PedagioTagMoveMais", "todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria",
    "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido",
    "Volume", "NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido", "NaoAplicavel",
    "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider",
    "Todos", "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal",
    "CTEAquaviario", "Nenhum", "Corrente", "Poupança", "Salario", "Nenhum",
    "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros",
    "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao",
    "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros",
    "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador",
    "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito",
    "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo",
    "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov",
    "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel",
    "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro",
    "Psv", "NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos", "Transportador", "Motorista", "SemModeloVeicular", "Todos", "Geral",
    "Reboque", "Tracao", "Todos", "Proprio", "Terceiro", "SemPgto",
    "Cartao", "Deposito", "Transferencia", "Nenhum", "Outro", "Pai",
    "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto",
    "TioAvo", "SobrinhoNeto", "Esposo", "Nenhum", "CargaFechada", "CargaFracionada",
    "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
    "Proprio", "Terceiros", "NaoAplicavel", "Truck", "Toco", "CavaloMecanico",
    "VAN", "Utilitario", "Outros", "Nenhum", "Normal", "Subcontratacao",
    "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho", "Tracao", "Reboque",
    "TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM",
    "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS",
    "INCONSISTENTE", "Nenhum", "Proprio", "Soc", "UsarPadrao", "SempreIncluir",
    "NuncaIncluir", "Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima", "Retira", "VM", "Pago", "A_Pagar",
    "Outros", "NaoDefinido", "Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao",
    "Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado", "Todas", "PendenteDigitalizacao", "AgAprovocao",
    "Digitalizado", "DigitalizacaoRejeitada", "Cancelada", "SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro",
    "Autorizada", "Cancelada", "Denegada", "Todos", "NFe", "Avulso",
    "CTeSubcontratacao", "CTe", "Filial", "Matriz", "Agencia", "Entrada",
    "Saida", "Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario",
    "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado", "Revenda", "ContinuacaoProcessamento",
    "Consumo", "Imobilizado", "FerroviaOrigem", "FerroviaDestino", "Im01", "Im02",
    "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14",
    "Im15", "Im99", "NFModelo01Avulsa", "Produtor", "Autorizada", "Cancelada",
    "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao",
    "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente", "Todos", "Rodoviario",
    "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal", "Declaracao",
    "Dutoviario", "Outros", "Proprio", "Mutuo", "Rodoferroviario", "Rodoviario",
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades", "Nenhum",
    "PDF", "XML", "Todos", "NaoDefinido", "Paletizado", "Estivado",
    "Pendurado", "Granel", "Outros", "Domingo", "Segunda", "Terca",
    "Quarta", "Quinta", "Sexta", "Sabado", "Collect", "Prepaid",
    "PrepaidAbroad", "NaoInformado", "Coleta", "Entrega", "NaoDefinido", "Collect",
    "Prepaid", "PrepaidAbroad", "AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada",
    "AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada",
    "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao", "SolicitacaoReprovada", "NaLogistica", "Nova", "CalculoFrete", "AgTransportador",
    "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento",
    "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas",
    "PermiteCTeManual", "Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga",
    "MaisQueUmaTabelaParaRota", "Todos", "SemRegistros", "TodosRegistros", "NaoDefinido", "AguardandoDistrib",
    "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado",
    "Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce",
    "Liberado", "Encerrado", "Raio", "Poligono", "Ponto", "Nenhum",
    "Tonelada", "MetroCubito", "Cancelamento", "Anulacao", "NaoComercial", "Vendedor",
    "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor",
    "SupervisorDanone", "Todos", "ApenasIMO", "TodosDocumentos", "NaoInformada", "NaoPossuiIntegracao",
    "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech",
    "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Marquel",
    "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle",
    "RarizUrazeredivCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat",
    "Trafegus", "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost",
    "GPAMDFe", "Target", "Raster", "GPAEscrituracaoCTe", "RarizUrazerediv", "MagalogMDFe",
    "Omnilink", "Autotrac", "BrimwellFourKites", "Digibee", "Sighra", "Telerisco",
    "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex",
    "SmartTracking", "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom",
    "MixTelematics", "SaintGobain", "Toledo", "A52", "Intercement", "Adagio",
    "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz",
    "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios",
    "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales", "DBTrans",
    "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack",
    "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2",
    "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis",
    "Magalu", "GSW", "DPA", "DPACiot", "CTASmart", "Havan",
    "Frota162", "Dexco", "Spytruck", "Intercab", "Link", "RastreamentoCSX",
    "Traffilog", "Protheus", "Brimwell", "NSTech", "Simonetti", "Marisa",
    "Deca", "Entrega", "Coleta", "Reentrega", "NaoDefinido", "Probe",
    "Termografo", "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento",
    "Descarregamento", "Todos", "Cabotagem", "Feeder", "Todos", "Retornando",
    "AteOrigem", "PontoMaisDistante", "Todos", "Ida", "Volta", "Autorizado",
    "Cancelado", "Faturamento", "RemessaPallet", "Transportador", "Embarcador", "NaoDefinido",
    "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig", "Todas",
    "EmAberto", "EmFechamento", "Finalizada", "NaoLocalizado", "Aprovado", "Rejeitado",
    "Inconsistente", "EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento",
    "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada", "Todos", "EmAberto",
    "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado", "Todos",
    "Rodoviario", "Aquaviario", "Nenhum", "SSP", "CNH", "MMA",
    "DIC", "POF", "IFP", "POM", "IPF", "SES",
    "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC",
    "SEJUSP",
};

// Fields are area, name, first entry in kEnumValues, entry count and bindings. FormaAverbacaoCTE
// has 12 and 2, giving Definitiva and Provisoria; TipoPagamento then starts at 14. The slices run
// on without gaps to 722 plus 17, the 739 names, so adding a member means raising one count and
// every later start. Unlike contracts and arrays there is only one name per row. Bindings follow
// use: row 49 carries Cargas, NFe and MDFe, the same as ObjetosDeValor.Empresa, whose element 45
// refers to it. Elements, parameters and ArrayOfDiaSemana address these rows by position.
constexpr platform::ModelEnum kEnums[] = {
    {0, "TipoPessoa", 0, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 0
    {0, "TipoProprietarioVeiculo", 2, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 1
    {0, "UnidadeMedida", 5, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 2
    {0, "FormaAverbacaoCTE", 12, 2, binding::Cargas | binding::NFe | binding::CTe},  // 3
    {0, "TipoPagamento", 14, 3, binding::Cargas | binding::NFe | binding::CTe},  // 4
    {0, "TipoPropostaFeeder", 17, 4, binding::Cargas | binding::NFe | binding::CTe},  // 5
    {0, "TipoTomador", 21, 7, binding::Cargas | binding::NFe | binding::CTe},  // 6
    {0, "StatusMDFe", 28, 13, binding::Cargas | binding::CTe | binding::MDFe},  // 7
    {0, "TipoDocumentoAverbacao", 41, 2, binding::Cargas | binding::NFe},  // 8
    {0, "OpcaoSimNao", 43, 3, binding::Cargas | binding::CTe},  // 9
    {0, "StatusAverbacaoCTe", 46, 8, binding::Cargas | binding::CTe},  // 10
    {0, "TipoAmbiente", 54, 3, binding::Cargas | binding::CTe},  // 11
    {0, "TipoAverbacaoCTe", 57, 2, binding::Cargas | binding::CTe},  // 12
    {0, "TipoCTE", 59, 5, binding::Cargas | binding::CTe},  // 13
    {0, "TipoDocumentoAnulacao", 64, 3, binding::Cargas | binding::CTe},  // 14
    {0, "TipoDocumentoCTe", 67, 3, binding::Cargas | binding::CTe},  // 15
    {0, "TipoImpressao", 70, 2, binding::Cargas | binding::CTe},  // 16
    {0, "TipoSeguro", 72, 6, binding::Cargas | binding::CTe},  // 17
    {0, "TipoServico", 78, 8, binding::Cargas | binding::CTe},  // 18
    {0, "TipoCompraValePedagio", 86, 4, binding::NFe | binding::MDFe},  // 19
    {0, "TipoRateioProdutos", 90, 3, binding::Cargas},  // 20
    {0, "IntegradoraAverbacao", 93, 6, binding::CTe},  // 21
    {0, "StatusCCe", 99, 5, binding::CTe},  // 22
    {0, "TipoCampoCCe", 104, 5, binding::CTe},  // 23
    {8, "DirecaoViagemMultimodal", 109, 5, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 24
    {8, "Escolaridade", 114, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 25
    {8, "EstadoCivil", 121, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 26
    {8, "IndicadorIE", 127, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 27
    {8, "ModalPropostaMultimodal", 130, 5, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 28
    {8, "ModoCompraValePedagioTarget", 135, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 29
    {8, "ParametroRateioFormula", 139, 12, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 30
    {8, "RegimeTributario", 151, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 31
    {8, "TipoCarroceria", 155, 8, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 32
    {8, "TipoCobrancaMultimodal", 163, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 33
    {8, "TipoContaBanco", 169, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 34
    {8, "TipoEmbarcacao", 173, 56, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 35
    {8, "TipoEmissaoCTeDocumentos", 229, 6, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 36
    {8, "TipoFavorecidoCIOT", 235, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 37
    {8, "TipoModeloVeicularCarga", 237, 5, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 38
    {8, "TipoMotorista", 242, 3, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 39
    {8, "TipoPagamentoCIOT", 245, 4, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 40
    {8, "TipoParentesco", 249, 18, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 41
    {8, "TipoPropostaMultimodal", 267, 9, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 42
    {8, "TipoPropriedadeVeiculo", 276, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 43
    {8, "TipoRodado", 278, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 44
    {8, "TipoServicoMultimodal", 285, 7, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 45
    {8, "TipoVeiculo", 292, 2, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 46
    {8, "TipoComponenteFrete", 294, 13, binding::Cargas | binding::NFe | binding::CTe},  // 47
    {8, "TipoPropriedadeContainer", 307, 3, binding::Cargas | binding::NFe | binding::CTe},  // 48
    {8, "TipoInclusaoPedagioBaseCalculoICMS", 310, 3, binding::Cargas | binding::NFe | binding::MDFe},  // 49
    {8, "ClassificacaoNFe", 313, 9, binding::Cargas | binding::NFe},  // 50
    {8, "ModalidadePagamentoFrete", 322, 4, binding::Cargas | binding::NFe},  // 51
    {8, "RetornoSolicitacaoCancelamento", 326, 4, binding::Cargas | binding::NFe},  // 52
    {8, "SituacaoCanhoto", 330, 9, binding::Cargas | binding::NFe},  // 53
    {8, "SituacaoDigitalizacaoCanhoto", 339, 6, binding::Cargas | binding::NFe},  // 54
    {8, "SituacaoFilial", 345, 9, binding::Cargas | binding::NFe},  // 55
    {8, "SituacaoNFeSefaz", 354, 3, binding::Cargas | binding::NFe},  // 56
    {8, "TipoCanhoto", 357, 5, binding::Cargas | binding::NFe},  // 57
    {8, "TipoFilial", 362, 3, binding::Cargas | binding::NFe},  // 58
    {8, "TipoOperacaoNotaFiscal", 365, 2, binding::Cargas | binding::NFe},  // 59
    {8, "TipoServicoCarga", 367, 9, binding::Cargas | binding::NFe},  // 60
    {8, "UsoMaterial", 376, 4, binding::Cargas | binding::NFe},  // 61
    {8, "FerroviaResponsavel", 380, 2, binding::Cargas | binding::CTe},  // 62
    {8, "InformacaoManuseio", 382, 16, binding::Cargas | binding::CTe},  // 63
    {8, "ModeloNotaFiscal", 398, 2, binding::Cargas | binding::CTe},  // 64
    {8, "SituacaoCTeSefaz", 400, 18, binding::Cargas | binding::CTe},  // 65
    {8, "TipoModal", 418, 7, binding::Cargas | binding::CTe},  // 66
    {8, "TipoOutroDocumento", 425, 3, binding::Cargas | binding::CTe},  // 67
    {8, "TipoTrafego", 428, 4, binding::Cargas | binding::CTe},  // 68
    {8, "UnidadeDeMedidaCTeAereo", 432, 5, binding::Cargas | binding::CTe},  // 69
    {8, "TipoDocumentoRetorno", 437, 4, binding::CTe | binding::MDFe},  // 70
    {8, "AcondicionamentoCarga", 441, 6, binding::Cargas},  // 71
    {8, "DiaSemana", 447, 7, binding::Cargas},  // 72
    {8, "FretePrepaid", 454, 3, binding::Cargas},  // 73
    {8, "IndicativoColetaEntrega", 457, 3, binding::Cargas},  // 74
    {8, "PagamentoMaritimo", 460, 4, binding::Cargas},  // 75
    {8, "SituacaoAlteracaoPedido", 464, 4, binding::Cargas},  // 76
    {8, "SituacaoCancelamentoCarga", 468, 14, binding::Cargas},  // 77
    {8, "SituacaoCarga", 482, 17, binding::Cargas},  // 78
    {8, "SituacaoRetornoFreteRota", 499, 6, binding::Cargas},  // 79
    {8, "SituacaoTrackingDocumentacao", 505, 3, binding::Cargas},  // 80
    {8, "StatusEXP", 508, 8, binding::Cargas},  // 81
    {8, "StatusPedidoEmbarcador", 516, 8, binding::Cargas},  // 82
    {8, "TipoArea", 524, 3, binding::Cargas},  // 83
    {8, "TipoCalculoCargaFracionada", 527, 3, binding::Cargas},  // 84
    {8, "TipoCancelamentoCarga", 530, 2, binding::Cargas},  // 85
    {8, "TipoComercial", 532, 9, binding::Cargas},  // 86
    {8, "TipoIMO", 541, 3, binding::Cargas},  // 87
    {8, "TipoIntegracao", 544, 117, binding::Cargas},  // 88
    {8, "TipoPedido", 661, 3, binding::Cargas},  // 89
    {8, "TipoProbe", 664, 3, binding::Cargas},  // 90
    {8, "TipoTipoSubareaCliente", 667, 6, binding::Cargas},  // 91
    {8, "TipoTrackingDocumentacao", 673, 3, binding::Cargas},  // 92
    {8, "TipoUltimoPontoRoteirizacao", 676, 4, binding::Cargas},  // 93
    {8, "Vazio", 680, 3, binding::Cargas},  // 94
    {8, "StatusNfe", 683, 2, binding::NFe},  // 95
    {8, "TipoNotaFiscalIntegrada", 685, 2, binding::NFe},  // 96
    {8, "ResponsavelSeguro", 687, 2, binding::CTe},  // 97
    {8, "SeguradoraAverbacao", 689, 6, binding::CTe},  // 98
    {8, "SituacaoAverbacaoFechamento", 695, 4, binding::CTe},  // 99
    {8, "SituacaoDocumento", 699, 4, binding::CTe},  // 100
    {8, "SituacaoFatura", 703, 9, binding::CTe},  // 101
    {8, "StatusTitulo", 712, 7, binding::CTe},  // 102
    {8, "TipoModalMDFe", 719, 3, binding::MDFe},  // 103
    {23, "OrgaoEmissorRG", 722, 17, binding::Cargas | binding::NFe | binding::CTe | binding::MDFe},  // 104
};

} // namespace

// Gives the port types and bindings the one set of tables their type indexes refer to. To resolve
// a result, follow the rows: BuscarMDFes returns contract 292, whose elements start at 2524; its
// fourth, Objeto at 2527, is contract 290; that one's first element, Itens at 2517, is array 95;
// and its items are contract 211, MDFe. Each step uses the kind to choose the table and the number
// to choose the row. No step is validated here, so an index outside its table or pointing at the
// wrong row shows up only when the tables are read.
const platform::DataModel& transportManagementModel() {
    // Contracts are passed before elements although the file defines the elements first, so follow
    // the parameter order of DataModel, not the order of the tables above. The object is built on
    // the first call, once even if several threads arrive together, which keeps it usable from
    // start-up code in other source files whatever order their globals are initialised in. The
    // tables are constexpr arrays at namespace scope and stay valid for the whole run.
    static const platform::DataModel model{kAreas, kContracts, kElements, kArrays, kEnums, kEnumValues};
    // The caller gets the shared instance, not a copy of its own. It is const and holds for the
    // life of the program, so a reference to it, or to a row of the static tables, does not
    // dangle.
    return model;
}

} // namespace plant::services
