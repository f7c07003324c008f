// Generated from the service's published model tables; edit the tables, not the loop that reads them.
// clang-format off
#include "services/transport_management/TransportManagementModel.h"

namespace plant::services {

namespace {

using platform::NamespaceBase;
using platform::ValueKind;

constexpr platform::ModelArea kAreas[] = {
    {"Dominio.Enumeradores", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.CTe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.CTe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Carga", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Documentos", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Filial", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Financeiro", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Frete", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Frota", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ICMS", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.ISS", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Localidade", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Logistica", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.NFe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Pedido", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Produtos", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Embarcador.Usuarios", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.Enumerador", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.MDFe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.CTe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.GestaoPatio", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.MDFe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.NFe", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Ocorrencia", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Pedido", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Rest", NamespaceBase::ContractRoot},
    {"Dominio.ObjetosDeValor.WebService.Rest.Brimwell", NamespaceBase::ContractRoot},
    {"VEV.WebService", NamespaceBase::ContractRoot},
    {"", NamespaceBase::Arrays},
    {"", NamespaceBase::Message},
};

constexpr platform::ModelElement kElements[] = {
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"IBGE", ValueKind::Int, -1, 1},
    {"Pais", ValueKind::Contract, 99, 5},  // Pais
    {"Regiao", ValueKind::Contract, 100, 5},  // Regiao
    {"SiglaUF", ValueKind::String, -1, 5},
    {"ANTT", ValueKind::String, -1, 5},
    {"Bairro", ValueKind::String, -1, 5},
    {"CEP", ValueKind::String, -1, 5},
    {"CNAE", ValueKind::String, -1, 5},
    {"CNPJ", ValueKind::String, -1, 5},
    {"CodigoIBGECidade", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Complemento", ValueKind::String, -1, 5},
    {"Contato", ValueKind::String, -1, 5},
    {"DataEmissaoANTT", ValueKind::String, -1, 5},
    {"DataFinalCertificado", ValueKind::String, -1, 5},
    {"DataInicialCertificado", ValueKind::String, -1, 5},
    {"DataValidadeANTT", ValueKind::String, -1, 5},
    {"Email", ValueKind::String, -1, 5},
    {"EmailAdministrativo", ValueKind::String, -1, 5},
    {"EmailContador", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::String, -1, 5},
    {"Fax", ValueKind::String, -1, 5},
    {"InscricaoEstadual", ValueKind::String, -1, 5},
    {"Inscricao_ST", ValueKind::String, -1, 5},
    {"NomeContador", ValueKind::String, -1, 5},
    {"NomeFantasia", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"OptanteSimplesNacional", ValueKind::Boolean, -1, 5},
    {"RazaoSocial", ValueKind::String, -1, 5},
    {"Responsavel", ValueKind::String, -1, 5},
    {"SenhaCertificado", ValueKind::String, -1, 5},
    {"SerieCertificado", ValueKind::String, -1, 5},
    {"Status", ValueKind::String, -1, 5},
    {"StatusEmail", ValueKind::Boolean, -1, 1},
    {"StatusEmailAdministrativo", ValueKind::Boolean, -1, 1},
    {"StatusEmailContador", ValueKind::Boolean, -1, 1},
    {"Suframa", ValueKind::String, -1, 5},
    {"Telefone", ValueKind::String, -1, 5},
    {"TelefoneContador", ValueKind::String, -1, 5},
    {"TelefoneContato", ValueKind::String, -1, 5},
    {"TipoInclusaoPedagioBaseCalculoICMS", ValueKind::Enumeration, 49, 1},  // TipoInclusaoPedagioBaseCalculoICMS
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CPF", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Excluir", ValueKind::Boolean, -1, 1},
    {"Nome", ValueKind::String, -1, 5},
    {"Area", ValueKind::String, -1, 5},
    {"Bairro", ValueKind::String, -1, 5},
    {"CEP", ValueKind::String, -1, 5},
    {"CPFCNPJ", ValueKind::String, -1, 5},
    {"Cidade", ValueKind::String, -1, 5},
    {"Cidades", ValueKind::Array, 107, 5},  // ArrayOfanyType
    {"ClassificacaoPessoaCor", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Double, -1, 1},
    {"CodigoAtividade", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoPais", ValueKind::Int, -1, 1},
    {"Complemento", ValueKind::String, -1, 5},
    {"DataCadastro", ValueKind::String, -1, 5},
    {"DescricaoAtividade", ValueKind::String, -1, 5},
    {"DescricaoPais", ValueKind::String, -1, 5},
    {"Emails", ValueKind::String, -1, 5},
    {"EmailsContador", ValueKind::String, -1, 5},
    {"EmailsContato", ValueKind::String, -1, 5},
    {"EmailsTransportador", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::String, -1, 5},
    {"Exportacao", ValueKind::Boolean, -1, 1},
    {"IM", ValueKind::String, -1, 5},
    {"InscricaoSuframa", ValueKind::String, -1, 5},
    {"Latitude", ValueKind::Double, -1, 1},
    {"Localidade", ValueKind::Int, -1, 1},
    {"Longitude", ValueKind::Double, -1, 1},
    {"Nome", ValueKind::String, -1, 5},
    {"NomeFantasia", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"NumeroDocumentoExportacao", ValueKind::String, -1, 5},
    {"PontoTransbordo", ValueKind::Boolean, -1, 1},
    {"RGIE", ValueKind::String, -1, 5},
    {"Raio", ValueKind::Int, -1, 1},
    {"RazaoSocial", ValueKind::String, -1, 5},
    {"SalvarEndereco", ValueKind::Boolean, -1, 1},
    {"SiglaPais", ValueKind::String, -1, 5},
    {"StatusEmails", ValueKind::Boolean, -1, 1},
    {"StatusEmailsContador", ValueKind::Boolean, -1, 1},
    {"StatusEmailsContato", ValueKind::Boolean, -1, 1},
    {"StatusEmailsTransportador", ValueKind::Boolean, -1, 1},
    {"Subareas", ValueKind::Array, 46, 5},  // ArrayOfSubareaCliente
    {"Telefone1", ValueKind::String, -1, 5},
    {"Telefone2", ValueKind::String, -1, 5},
    {"Tipo", ValueKind::String, -1, 5},
    {"TipoArea", ValueKind::Enumeration, 83, 1},  // TipoArea
    {"UF", ValueKind::String, -1, 5},
    {"CNPJ", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"NomeFantasia", ValueKind::String, -1, 5},
    {"RazaoSocial", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Identificador", ValueKind::String, -1, 5},
    {"ChaveCTeAnulado", ValueKind::String, -1, 5},
    {"DataAnulacao", ValueKind::DateTime, -1, 1},
    {"Chave", ValueKind::String, -1, 5},
    {"ChaveCTeSubstituido", ValueKind::String, -1, 5},
    {"ContribuinteICMS", ValueKind::Enumeration, 9, 1},  // OpcaoSimNao
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"Emitente", ValueKind::Double, -1, 1},
    {"ModeloDocumentoFiscal", ValueKind::Int, -1, 1},
    {"Numero", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"Subserie", ValueKind::String, -1, 5},
    {"Tipo", ValueKind::Enumeration, 14, 1},  // TipoDocumentoAnulacao
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ChaveAcesso", ValueKind::String, -1, 5},
    {"Emitente", ValueKind::Contract, 129, 5},  // Pessoa
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"Emitente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Numero", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"TipoDocumentoTransportaAnteriorPapel", ValueKind::String, -1, 5},
    {"DataDuplicata", ValueKind::DateTime, -1, 1},
    {"Parcela", ValueKind::Int, -1, 1},
    {"ValorDuplicata", ValueKind::Decimal, -1, 1},
    {"CFOP", ValueKind::Int, -1, 1},
    {"CTeAnulacao", ValueKind::Contract, 6, 5},  // CTeAnulacao
    {"CTeComplementar", ValueKind::Contract, 12, 5},  // Embarcador.CTe.CTeComplementar
    {"CTeSubstituicao", ValueKind::Contract, 7, 5},  // CTeSubstituicao
    {"Chave", ValueKind::String, -1, 5},
    {"ChaveCTEReferenciado", ValueKind::String, -1, 5},
    {"ChaveCTeComplementado", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDuplicado", ValueKind::Int, -1, 1},
    {"Containers", ValueKind::Array, 16, 5},  // ArrayOfModalAquaviarioContainer
    {"DataCancelamento", ValueKind::DateTime, -1, 5},
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"DetalhesRetira", ValueKind::String, -1, 5},
    {"DocumentosAnteriores", ValueKind::Array, 2, 5},  // ArrayOfDocumentoAnterior
    {"DocumentosAnterioresDePapel", ValueKind::Array, 3, 5},  // ArrayOfDocumentoAnteriorPapel
    {"Duplicata", ValueKind::Contract, 10, 5},  // Duplicata
    {"Emitente", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"IndicadorGlobalizado", ValueKind::Enumeration, 9, 1},  // OpcaoSimNao
    {"IndicadorIETomador", ValueKind::Enumeration, 27, 5},  // IndicadorIE
    {"InformacaoAdicionalContribuinte", ValueKind::String, -1, 5},
    {"InformacaoAdicionalFisco", ValueKind::String, -1, 5},
    {"InformacaoCarga", ValueKind::Contract, 16, 5},  // InformacaoCarga
    {"InformacaoModal", ValueKind::Contract, 26, 5},  // InformacaoModal
    {"LocalidadeFimPrestacao", ValueKind::Contract, 0, 5},  // Localidade
    {"LocalidadeInicioPrestacao", ValueKind::Contract, 0, 5},  // Localidade
    {"MensagemRetornoSefaz", ValueKind::String, -1, 5},
    {"ModalAereo", ValueKind::Contract, 27, 5},  // ModalAereo
    {"ModalAquaviario", ValueKind::Contract, 29, 5},  // ModalAquaviario
    {"ModalDutoviario", ValueKind::Contract, 33, 5},  // ModalDutoviario
    {"ModalFerroviario", ValueKind::Contract, 34, 5},  // ModalFerroviario
    {"ModalMultimodal", ValueKind::Contract, 36, 5},  // ModalMultimodal
    {"ModalRodoviario", ValueKind::Contract, 39, 5},  // ModalRodoviario
    {"NFEs", ValueKind::Array, 4, 5},  // ArrayOfNFe
    {"NaturezaOP", ValueKind::String, -1, 5},
    {"NotasFiscais", ValueKind::Array, 10, 5},  // Embarcador.CTe.ArrayOfNotaFiscal
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"NumeroRomaneio", ValueKind::String, -1, 5},
    {"NumeroViagem", ValueKind::String, -1, 5},
    {"ObservacoesContribuinte", ValueKind::Array, 11, 5},  // Embarcador.CTe.ArrayOfObservacao
    {"ObservacoesFisco", ValueKind::Array, 11, 5},  // Embarcador.CTe.ArrayOfObservacao
    {"ObservacoesGeral", ValueKind::Contract, 14, 5},  // Embarcador.CTe.Observacao
    {"OutrosDocumentos", ValueKind::Array, 5, 5},  // ArrayOfOutroDocumento
    {"PesoTotal", ValueKind::Decimal, -1, 1},
    {"ProdutosPerigosos", ValueKind::Array, 6, 5},  // ArrayOfProdutoPerigoso
    {"Protocolo", ValueKind::String, -1, 5},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, 5},
    {"QuantidadesCarga", ValueKind::Array, 7, 5},  // ArrayOfQuantidadeCarga
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Retira", ValueKind::Boolean, -1, 1},
    {"Seguros", ValueKind::Array, 8, 5},  // ArrayOfSeguro
    {"Serie", ValueKind::String, -1, 5},
    {"SituacaoCTeSefaz", ValueKind::Enumeration, 65, 1},  // SituacaoCTeSefaz
    {"TipoAmbiente", ValueKind::Enumeration, 11, 1},  // TipoAmbiente
    {"TipoCTE", ValueKind::Enumeration, 13, 1},  // TipoCTE
    {"TipoImpressao", ValueKind::Enumeration, 16, 1},  // TipoImpressao
    {"TipoModal", ValueKind::Enumeration, 66, 1},  // TipoModal
    {"TipoPagamento", ValueKind::Enumeration, 4, 1},  // TipoPagamento
    {"TipoServico", ValueKind::Enumeration, 18, 1},  // TipoServico
    {"TipoTomador", ValueKind::Enumeration, 6, 1},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, 5},  // Pessoa
    {"ValorFrete", ValueKind::Contract, 85, 5},  // FreteValor
    {"Versao", ValueKind::String, -1, 5},
    {"Xml", ValueKind::String, -1, 5},
    {"ChaveCTeComplementado", ValueKind::String, -1, 5},
    {"BaseCalculoICMS", ValueKind::Decimal, -1, 1},
    {"BaseCalculoICMSST", ValueKind::Decimal, -1, 1},
    {"CFOP", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"ModeloNotaFiscal", ValueKind::Enumeration, 64, 1},  // ModeloNotaFiscal
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"NumeroControleCliente", ValueKind::String, -1, 5},
    {"NumeroReferenciaEDI", ValueKind::String, -1, 5},
    {"PIN", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"Serie", ValueKind::String, -1, 5},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ValorICMS", ValueKind::Decimal, -1, 1},
    {"ValorICMSST", ValueKind::Decimal, -1, 1},
    {"ValorProdutos", ValueKind::Decimal, -1, 1},
    {"Campo", ValueKind::String, -1, 5},
    {"Texto", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"CaracteristicaServico", ValueKind::String, -1, 5},
    {"CaracteristicaTransporte", ValueKind::String, -1, 5},
    {"Container", ValueKind::String, -1, 5},
    {"DataEntregaContainer", ValueKind::DateTime, -1, 1},
    {"NumeroLacreContainer", ValueKind::String, -1, 5},
    {"OutrasCaracteristicas", ValueKind::String, -1, 5},
    {"ProdutoPredominante", ValueKind::String, -1, 5},
    {"ValorCargaAverbacao", ValueKind::Decimal, -1, 1},
    {"ValorTotalCarga", ValueKind::Decimal, -1, 1},
    {"CFOP", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroControleCliente", ValueKind::String, -1, 5},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"NumeroReferenciaEDI", ValueKind::String, -1, 5},
    {"NumeroRomaneio", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"PesoCubado", ValueKind::Decimal, -1, 1},
    {"Protocolo", ValueKind::String, -1, 5},
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Valor", ValueKind::Decimal, -1, 1},
    {"Volumes", ValueKind::Decimal, -1, 1},
    {"CFOP", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"NumeroControleCliente", ValueKind::String, -1, 5},
    {"NumeroReferenciaEDI", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"Tipo", ValueKind::Enumeration, 67, 1},  // TipoOutroDocumento
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ClasseRisco", ValueKind::String, -1, 5},
    {"Grupo", ValueKind::String, -1, 5},
    {"NomeApropriado", ValueKind::String, -1, 5},
    {"NumeroONU", ValueKind::Int, -1, 1},
    {"PontoFulgor", ValueKind::String, -1, 5},
    {"Quantidade", ValueKind::String, -1, 5},
    {"QuantidadeTotal", ValueKind::Decimal, -1, 5},
    {"UnidadeDeMedida", ValueKind::Enumeration, 69, 5},  // UnidadeDeMedidaCTeAereo
    {"Volumes", ValueKind::String, -1, 5},
    {"Medida", ValueKind::String, -1, 5},
    {"Quantidade", ValueKind::Decimal, -1, 1},
    {"Unidade", ValueKind::Enumeration, 2, 1},  // UnidadeMedida
    {"UnidadeMedida", ValueKind::Contract, 15, 5},  // Embarcador.CTe.UnidadeMedida
    {"Apolice", ValueKind::String, -1, 5},
    {"Averbacao", ValueKind::String, -1, 5},
    {"CNPJSeguradora", ValueKind::String, -1, 5},
    {"ResponsavelSeguro", ValueKind::Enumeration, 17, 1},  // TipoSeguro
    {"Seguradora", ValueKind::String, -1, 5},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"DataUltimoAlerta", ValueKind::DateTime, -1, 5},
    {"Empresa", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"FimVigencia", ValueKind::DateTime, -1, 1},
    {"GrupoPessoa", ValueKind::Contract, 128, 5},  // GrupoPessoa
    {"InicioVigencia", ValueKind::DateTime, -1, 1},
    {"NumeroApolice", ValueKind::String, -1, 5},
    {"NumeroAverbacao", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"Pessoa", ValueKind::Contract, 129, 5},  // Pessoa
    {"Responsavel", ValueKind::Enumeration, 97, 1},  // ResponsavelSeguro
    {"Seguradora", ValueKind::Contract, 24, 5},  // Seguradora
    {"SeguradoraAverbacao", ValueKind::Enumeration, 98, 1},  // SeguradoraAverbacao
    {"ValorLimiteApolice", ValueKind::Decimal, -1, 1},
    {"Adicional", ValueKind::Decimal, -1, 1},
    {"ApoliceSeguroAverbacao", ValueKind::Contract, 22, 5},  // ApoliceSeguro
    {"Averbacao", ValueKind::String, -1, 5},
    {"CTe", ValueKind::Contract, 11, 5},  // Embarcador.CTe.CTe
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"ChaveNFe", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"CodigoRetorno", ValueKind::String, -1, 5},
    {"DataRetorno", ValueKind::DateTime, -1, 5},
    {"Desconto", ValueKind::Decimal, -1, 1},
    {"Forma", ValueKind::Enumeration, 3, 1},  // FormaAverbacaoCTE
    {"IOF", ValueKind::Decimal, -1, 1},
    {"MensagemRetorno", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroOS", ValueKind::String, -1, 5},
    {"NummeroBooking", ValueKind::String, -1, 5},
    {"Percentual", ValueKind::Decimal, -1, 5},
    {"Protocolo", ValueKind::String, -1, 5},
    {"SeguradoraAverbacao", ValueKind::Enumeration, 21, 1},  // IntegradoraAverbacao
    {"SituacaoFechamento", ValueKind::Enumeration, 99, 1},  // SituacaoAverbacaoFechamento
    {"Status", ValueKind::Enumeration, 10, 1},  // StatusAverbacaoCTe
    {"Tipo", ValueKind::Enumeration, 12, 1},  // TipoAverbacaoCTe
    {"tentativasIntegracao", ValueKind::Int, -1, 1},
    {"ClienteSeguradora", ValueKind::Contract, 129, 5},  // Pessoa
    {"Nome", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"Token", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoDestino", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoOrigem", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoPassagemCinco", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoPassagemDois", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoPassagemQuatro", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoPassagemTres", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoPortoPassagemUm", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoTerminalDestino", ValueKind::String, -1, 5},
    {"CodigoDocumentacaoTerminalOrigem", ValueKind::String, -1, 5},
    {"DescricaoCarrier", ValueKind::String, -1, 5},
    {"DescricaoViagem", ValueKind::String, -1, 5},
    {"NumeroBooking", ValueKind::String, -1, 5},
    {"NumeroControle", ValueKind::String, -1, 5},
    {"OcorreuSinistroAvaria", ValueKind::Boolean, -1, 1},
    {"PortoDestino", ValueKind::Int, -1, 1},
    {"PortoOrigem", ValueKind::Int, -1, 1},
    {"PortoPassagemCinco", ValueKind::Int, -1, 1},
    {"PortoPassagemDois", ValueKind::Int, -1, 1},
    {"PortoPassagemQuatro", ValueKind::Int, -1, 1},
    {"PortoPassagemTres", ValueKind::Int, -1, 1},
    {"PortoPassagemUm", ValueKind::Int, -1, 1},
    {"TerminalDestino", ValueKind::Int, -1, 1},
    {"TerminalOrigem", ValueKind::Int, -1, 1},
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, 1},  // TipoPropostaFeeder
    {"Viagem", ValueKind::Int, -1, 1},
    {"ClasseTarifa", ValueKind::String, -1, 5},
    {"CodigoTarifa", ValueKind::String, -1, 5},
    {"DataPrevistaEntrega", ValueKind::DateTime, -1, 1},
    {"Dimensao", ValueKind::String, -1, 5},
    {"Manuseios", ValueKind::Array, 14, 5},  // ArrayOfModalAereoManuseio
    {"NumeroMinuta", ValueKind::Long, -1, 5},
    {"NumeroOperacionalConhecimentoAereo", ValueKind::Long, -1, 5},
    {"ValorTarifa", ValueKind::Decimal, -1, 5},
    {"InformacaoManuseio", ValueKind::Enumeration, 63, 1},  // InformacaoManuseio
    {"Balsas", ValueKind::Array, 15, 5},  // ArrayOfModalAquaviarioBalsa
    {"Direcao", ValueKind::String, -1, 5},
    {"Navio", ValueKind::Int, -1, 1},
    {"NumeroViagem", ValueKind::String, -1, 5},
    {"ValorAdicionalAfrmm", ValueKind::Decimal, -1, 5},
    {"ValorPrestacaoAfrmm", ValueKind::Decimal, -1, 5},
    {"Balsa", ValueKind::String, -1, 5},
    {"Container", ValueKind::Int, -1, 1},
    {"Documentos", ValueKind::Array, 17, 5},  // ArrayOfModalAquaviarioContainerDocumento
    {"Lacre1", ValueKind::String, -1, 5},
    {"Lacre2", ValueKind::String, -1, 5},
    {"Lacre3", ValueKind::String, -1, 5},
    {"NumeroContainer", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"TipoDocumento", ValueKind::Enumeration, 15, 1},  // TipoDocumentoCTe
    {"UnidadeMedidaRateada", ValueKind::Decimal, -1, 1},
    {"DataFimPrestacaoServico", ValueKind::DateTime, -1, 5},
    {"DataInicioPrestacaoServico", ValueKind::DateTime, -1, 5},
    {"ValorTarifa", ValueKind::Decimal, -1, 5},
    {"ChaveCTeFerroviaOrigem", ValueKind::String, -1, 5},
    {"FerroviaEmitente", ValueKind::Enumeration, 62, 5},  // FerroviaResponsavel
    {"Ferrovias", ValueKind::Array, 18, 5},  // ArrayOfModalFerroviarioFerrovia
    {"NumeroFluxoFerroviario", ValueKind::String, -1, 5},
    {"ResponsavelFaturamento", ValueKind::Enumeration, 62, 5},  // FerroviaResponsavel
    {"TipoTrafego", ValueKind::Enumeration, 68, 1},  // TipoTrafego
    {"ValorFrete", ValueKind::Decimal, -1, 1},
    {"Ferrovia", ValueKind::Double, -1, 1},
    {"Containers", ValueKind::Array, 19, 5},  // ArrayOfModalMultimodalContainer
    {"IndicadorNegociavel", ValueKind::Enumeration, 9, 5},  // OpcaoSimNao
    {"NumeroCOTM", ValueKind::String, -1, 5},
    {"Container", ValueKind::Int, -1, 1},
    {"Documentos", ValueKind::Array, 20, 5},  // ArrayOfModalMultimodalContainerDocumento
    {"Lacre1", ValueKind::String, -1, 5},
    {"Lacre2", ValueKind::String, -1, 5},
    {"Lacre3", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"TipoDocumento", ValueKind::Enumeration, 15, 1},  // TipoDocumentoCTe
    {"UnidadeMedidaRateada", ValueKind::Decimal, -1, 1},
    {"CIOT", ValueKind::String, -1, 5},
    {"DataEntrega", ValueKind::String, -1, 5},
    {"Lotacao", ValueKind::Boolean, -1, 1},
    {"Motoristas", ValueKind::Array, 0, 5},  // ObjetosDeValor.ArrayOfMotorista
    {"RNTRC", ValueKind::String, -1, 5},
    {"Veiculos", ValueKind::Array, 45, 5},  // Embarcador.Frota.ArrayOfVeiculo
    {"Arquivo", ValueKind::String, -1, 5},
    {"Extensao", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"Capacidade", ValueKind::Decimal, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Coluna", ValueKind::Int, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Piso", ValueKind::Int, -1, 5},
    {"UnidadeDeMedida", ValueKind::Contract, 46, 5},  // UnidadeDeMedida
    {"Ativo", ValueKind::Boolean, -1, 5},
    {"CPF", ValueKind::String, -1, 5},
    {"CategoriaCNH", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"DadosBancarios", ValueKind::Contract, 126, 5},  // DadosBancarios
    {"DataAdmissao", ValueKind::String, -1, 5},
    {"DataEmissaoRG", ValueKind::String, -1, 5},
    {"DataHabilitacao", ValueKind::String, -1, 5},
    {"DataNascimento", ValueKind::String, -1, 5},
    {"DataSuspensaoFim", ValueKind::String, -1, 5},
    {"DataSuspensaoInicio", ValueKind::String, -1, 5},
    {"DataValidadeGR", ValueKind::String, -1, 5},
    {"DataVencimentoHabilitacao", ValueKind::String, -1, 5},
    {"Email", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::Contract, 97, 5},  // Endereco
    {"Escolaridade", ValueKind::Enumeration, 25, 5},  // Escolaridade
    {"EstadoCivil", ValueKind::Enumeration, 26, 5},  // EstadoCivil
    {"EstadoRG", ValueKind::String, -1, 5},
    {"ListaContatos", ValueKind::Array, 24, 5},  // ArrayOfMotoristaContato
    {"ListaDadosBancarios", ValueKind::Array, 59, 5},  // ArrayOfDadosBancarios
    {"MotivoBloqueio", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"NumeroCartao", ValueKind::String, -1, 5},
    {"NumeroHabilitacao", ValueKind::String, -1, 5},
    {"NumeroPISPASEP", ValueKind::String, -1, 5},
    {"OrgaoEmissorRG", ValueKind::Enumeration, 104, 5},  // OrgaoEmissorRG
    {"RG", ValueKind::String, -1, 5},
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"tipoMotorista", ValueKind::Enumeration, 39, 1},  // TipoMotorista
    {"CodigoAgrupamentoCarga", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoInterno", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"DivisaoCapacidade", ValueKind::Array, 22, 5},  // ArrayOfDivisaoCapacidadeModeloVeicular
    {"QuantidadeExtraExcedenteTolerado", ValueKind::Decimal, -1, 1},
    {"TipoModeloVeicular", ValueKind::Enumeration, 38, 1},  // TipoModeloVeicularCarga
    {"CPF", ValueKind::String, -1, 5},
    {"DataNascimento", ValueKind::String, -1, 5},
    {"Email", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"Telefone", ValueKind::String, -1, 5},
    {"TipoParentesco", ValueKind::Enumeration, 41, 1},  // TipoParentesco
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"BloquearEmissaoDeEntidadeSemCadastro", ValueKind::Boolean, -1, 1},
    {"BloquearEmissaoDosDestinatario", ValueKind::Boolean, -1, 1},
    {"CNPJsDaOperacao", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"ModalPropostaMultimodal", ValueKind::Enumeration, 28, 1},  // ModalPropostaMultimodal
    {"TipoCobrancaMultimodal", ValueKind::Enumeration, 33, 1},  // TipoCobrancaMultimodal
    {"TipoPropostaMultimodal", ValueKind::Enumeration, 42, 1},  // TipoPropostaMultimodal
    {"TipoServicoMultimodal", ValueKind::Enumeration, 45, 1},  // TipoServicoMultimodal
    {"Codigo", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"UnidadeMedida", ValueKind::Enumeration, 2, 1},  // UnidadeMedida
    {"CNPJResponsavel", ValueKind::String, -1, 5},
    {"CNPJSeguradora", ValueKind::String, -1, 5},
    {"NomeSeguradora", ValueKind::String, -1, 5},
    {"NumeroApolice", ValueKind::String, -1, 5},
    {"NumeroAverbacao", ValueKind::String, -1, 5},
    {"NumeroLotePedidoProdutoLote", ValueKind::String, -1, 5},
    {"PesoTotalEmbalagem", ValueKind::Decimal, -1, 1},
    {"PesoUnitario", ValueKind::Decimal, -1, 1},
    {"Produto", ValueKind::String, -1, 5},
    {"Quantidade", ValueKind::Decimal, -1, 1},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, 1},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ValorUnitario", ValueKind::Decimal, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"CNPJsDoTipoCargaNoEmbarcador", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"ClasseONU", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoPSNONU", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"ObservacaoONU", ValueKind::String, -1, 5},
    {"SequenciaONU", ValueKind::String, -1, 5},
    {"ProtocoloCargaAgrupadora", ValueKind::Int, -1, 1},
    {"ProtocoloCargasAgrupadas", ValueKind::Array, 105, 5},  // ArrayOfint
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroPreCarga", ValueKind::String, -1, 5},
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"TransportadorDistribuidor", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"DataCriacaoEDI", ValueKind::String, -1, 5},
    {"EDI", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"BlocosPedidosCarregamento", ValueKind::Array, 56, 5},  // ArrayOfBlocosPedidosCarregamento
    {"CodigoIntegracaoFilial", ValueKind::String, -1, 5},
    {"CodigoIntegracaoTipoCarga", ValueKind::String, -1, 5},
    {"CodigoIntegracaoTipoOperacao", ValueKind::String, -1, 5},
    {"CodigoModeloVeicular", ValueKind::String, -1, 5},
    {"Motorista", ValueKind::Contract, 42, 5},  // Embarcador.Carga.Motorista
    {"NumeroCarregamento", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"ProtocoloCarregamento", ValueKind::Int, -1, 1},
    {"ProtocoloIntegracaoCarga", ValueKind::Int, -1, 1},
    {"ProtocoloPreCarga", ValueKind::String, -1, 5},
    {"ProtocolosPedidos", ValueKind::Array, 105, 5},  // ArrayOfint
    {"Reboque1", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Aprovadores", ValueKind::Array, 31, 5},  // ArrayOfFreteNegociadoAprovador
    {"CPFOperador", ValueKind::String, -1, 5},
    {"NomeOperador", ValueKind::String, -1, 5},
    {"CPF", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"CNPJ", ValueKind::String, -1, 5},
    {"CPF", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Email", ValueKind::String, -1, 5},
    {"Login", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"PerfilAcesso", ValueKind::Contract, 131, 5},  // PerfilAcesso
    {"RG", ValueKind::String, -1, 5},
    {"Telefone", ValueKind::String, -1, 5},
    {"TipoComercial", ValueKind::Enumeration, 86, 1},  // TipoComercial
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoEmbarcacao", ValueKind::String, -1, 5},
    {"CodigoIMO", ValueKind::String, -1, 5},
    {"CodigoIRIN", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"TipoEmbarcacao", ValueKind::Enumeration, 35, 1},  // TipoEmbarcacao
    {"AtivarDespachanteComoConsignatario", ValueKind::Boolean, -1, 1},
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoIATA", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"CodigoMercante", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", ValueKind::Int, -1, 5},
    {"Empresa", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"Localidade", ValueKind::Contract, 97, 5},  // Endereco
    {"QuantidadeHorasFaturamentoAutomatico", ValueKind::Int, -1, 1},
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"DataDeadLine", ValueKind::String, -1, 5},
    {"DataPrevisaoChegadaNavio", ValueKind::String, -1, 5},
    {"DataPrevisaoSaidaNavio", ValueKind::String, -1, 5},
    {"ETAConfirmado", ValueKind::Boolean, -1, 1},
    {"ETSConfirmado", ValueKind::Boolean, -1, 1},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"PortoAtracacao", ValueKind::Contract, 66, 5},  // Porto
    {"TerminalAtracacao", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"CodigoMercante", ValueKind::String, -1, 5},
    {"CodigoObservacaoContribuinte", ValueKind::String, -1, 5},
    {"CodigoTerminal", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"Porto", ValueKind::Contract, 66, 5},  // Porto
    {"QuantidadeDiasEnvioDocumentacao", ValueKind::Int, -1, 1},
    {"Terminal", ValueKind::Contract, 129, 5},  // Pessoa
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"DataDeadLine", ValueKind::String, -1, 5},
    {"DataPrevisaoChegadaNavio", ValueKind::String, -1, 5},
    {"DataPrevisaoSaidaNavio", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Direcao", ValueKind::Enumeration, 24, 1},  // DirecaoViagemMultimodal
    {"ETAConfirmado", ValueKind::Boolean, -1, 1},
    {"ETSConfirmado", ValueKind::Boolean, -1, 1},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"Navio", ValueKind::Contract, 65, 5},  // Navio
    {"NumeroViagem", ValueKind::Int, -1, 1},
    {"PortoAtracacao", ValueKind::Contract, 66, 5},  // Porto
    {"Schedules", ValueKind::Array, 34, 5},  // ArrayOfSchedule
    {"TerminalAtracacao", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"DencidadeProduto", ValueKind::Decimal, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"Lacre1", ValueKind::String, -1, 5},
    {"Lacre2", ValueKind::String, -1, 5},
    {"Lacre3", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"Tara", ValueKind::Int, -1, 1},
    {"TipoContainer", ValueKind::Contract, 71, 5},  // TipoContainer
    {"TipoPropriedade", ValueKind::Enumeration, 48, 1},  // TipoPropriedadeContainer
    {"Volume", ValueKind::Decimal, -1, 1},
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"FFE", ValueKind::String, -1, 5},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"MetrosCubicos", ValueKind::Decimal, -1, 1},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"PesoMaximo", ValueKind::Decimal, -1, 1},
    {"TEU", ValueKind::String, -1, 5},
    {"Tara", ValueKind::Decimal, -1, 1},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"Navio", ValueKind::Contract, 65, 5},  // Navio
    {"Porto", ValueKind::Contract, 66, 5},  // Porto
    {"Sequencia", ValueKind::Int, -1, 1},
    {"Terminal", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"Bloco", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"CPFOperadorCarga", ValueKind::String, -1, 5},
    {"CargaIMO", ValueKind::Boolean, -1, 1},
    {"DataGeracao", ValueKind::String, -1, 5},
    {"EmailOperadorCarga", ValueKind::String, -1, 5},
    {"EmailOperadorTrakingDocumentacao", ValueKind::String, -1, 5},
    {"NomeOperadorCarga", ValueKind::String, -1, 5},
    {"PortoDestino", ValueKind::Contract, 66, 5},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, 5},  // Porto
    {"Protocolo", ValueKind::Long, -1, 1},
    {"SituacaoTrackingDocumentacao", ValueKind::Enumeration, 80, 1},  // SituacaoTrackingDocumentacao
    {"TipoIMO", ValueKind::Enumeration, 87, 1},  // TipoIMO
    {"TipoTrackingDocumentacao", ValueKind::Enumeration, 92, 1},  // TipoTrackingDocumentacao
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"Protocolo", ValueKind::Long, -1, 1},
    {"MensagemRetorno", ValueKind::String, -1, 5},
    {"ProcessadoSucesso", ValueKind::Boolean, -1, 1},
    {"ProtolocoIntegracao", ValueKind::Int, -1, 1},
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CNPJ", ValueKind::String, -1, 5},
    {"CodigoAtividade", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::Contract, 97, 5},  // Endereco
    {"TipoFilial", ValueKind::Enumeration, 58, 1},  // TipoFilial
    {"Codigo", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Plano", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegradao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"TipoComponenteFrete", ValueKind::Enumeration, 47, 1},  // TipoComponenteFrete
    {"Componente", ValueKind::Contract, 83, 5},  // Componente
    {"DescontarValorTotalAReceber", ValueKind::Boolean, -1, 1},
    {"IncluirBaseCalculoICMS", ValueKind::Boolean, -1, 1},
    {"ValorComponente", ValueKind::Decimal, -1, 1},
    {"ComponentesAdicionais", ValueKind::Array, 43, 5},  // ArrayOfComponenteAdicional
    {"FreteFilialEmissora", ValueKind::Decimal, -1, 1},
    {"FreteProprio", ValueKind::Decimal, -1, 1},
    {"ICMS", ValueKind::Contract, 95, 5},  // ICMS
    {"ISS", ValueKind::Contract, 96, 5},  // ISS
    {"ValorAReceberSemImpostoIncluso", ValueKind::Decimal, -1, 1},
    {"ValorPrestacaoServico", ValueKind::Decimal, -1, 1},
    {"ValorTotalAReceber", ValueKind::Decimal, -1, 1},
    {"Codigo", ValueKind::String, -1, 5},
    {"DescricaoDestinos", ValueKind::String, -1, 5},
    {"Destino", ValueKind::String, -1, 5},
    {"ModeloVeicularCarga", ValueKind::String, -1, 5},
    {"Origem", ValueKind::String, -1, 5},
    {"Tabela", ValueKind::String, -1, 5},
    {"TipoCarga", ValueKind::String, -1, 5},
    {"ValorFrete", ValueKind::Decimal, -1, 1},
    {"ValorFreteAPagar", ValueKind::Decimal, -1, 1},
    {"ValorFreteLeilao", ValueKind::Decimal, -1, 1},
    {"ValorFreteOperador", ValueKind::Decimal, -1, 1},
    {"ValorFreteTabelaFrete", ValueKind::Decimal, -1, 1},
    {"ValorPedagio", ValueKind::Decimal, -1, 1},
    {"rotaSemFrete", ValueKind::Variant, -1, 5},
    {"situacao", ValueKind::Enumeration, 79, 1},  // SituacaoRetornoFreteRota
    {"tabelas", ValueKind::Variant, -1, 5},
    {"Anexos", ValueKind::Array, 21, 5},  // ArrayOfAnexo
    {"AnoFabricacao", ValueKind::Int, -1, 1},
    {"AnoModelo", ValueKind::Int, -1, 1},
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CapacidadeKG", ValueKind::Int, -1, 1},
    {"CapacidadeM3", ValueKind::Int, -1, 1},
    {"CapacidadeMaximaTanque", ValueKind::Decimal, -1, 1},
    {"CentroResultado", ValueKind::Contract, 80, 5},  // Embarcador.Financeiro.CentroResultado
    {"Codigo", ValueKind::Int, -1, 1},
    {"Cor", ValueKind::String, -1, 5},
    {"DataAquisicao", ValueKind::String, -1, 5},
    {"DataRetiradaCtrn", ValueKind::String, -1, 5},
    {"DataSuspensaoFim", ValueKind::String, -1, 5},
    {"DataSuspensaoInicio", ValueKind::String, -1, 5},
    {"DataValidadeGR", ValueKind::String, -1, 5},
    {"DescricaoMarcaVeiculo", ValueKind::String, -1, 5},
    {"DescricaoModeloVeiculo", ValueKind::String, -1, 5},
    {"Equipamentos", ValueKind::Array, 44, 5},  // ArrayOfEquipamento
    {"GrupoPessoaSegmento", ValueKind::Contract, 128, 5},  // GrupoPessoa
    {"KilometragemAtual", ValueKind::Int, -1, 1},
    {"MaxGross", ValueKind::Int, -1, 1},
    {"Modelo", ValueKind::Contract, 90, 5},  // Modelo
    {"ModeloVeicular", ValueKind::Contract, 43, 5},  // ModeloVeicular
    {"MotivoBloqueio", ValueKind::String, -1, 5},
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCartaoValePedagio", ValueKind::String, -1, 5},
    {"NumeroChassi", ValueKind::String, -1, 5},
    {"NumeroContainer", ValueKind::String, -1, 5},
    {"NumeroEquipamentoRastreador", ValueKind::String, -1, 5},
    {"NumeroFrota", ValueKind::String, -1, 5},
    {"NumeroMotor", ValueKind::String, -1, 5},
    {"OrdemReboque", ValueKind::Int, -1, 1},
    {"Placa", ValueKind::String, -1, 5},
    {"PossuiRastreador", ValueKind::Boolean, -1, 1},
    {"PossuiTagValePedagio", ValueKind::Boolean, -1, 5},
    {"Proprietario", ValueKind::Contract, 91, 5},  // Proprietario
    {"RNTC", ValueKind::String, -1, 5},
    {"Reboques", ValueKind::Array, 45, 5},  // Embarcador.Frota.ArrayOfVeiculo
    {"Renavam", ValueKind::String, -1, 5},
    {"SegmentoVeiculo", ValueKind::Contract, 92, 5},  // SegmentoVeiculo
    {"Tara", ValueKind::Int, -1, 1},
    {"TaraContainer", ValueKind::Int, -1, 1},
    {"TecnologiaRastreador", ValueKind::Contract, 93, 5},  // TecnologiaRastreador
    {"TipoCarroceria", ValueKind::Enumeration, 32, 1},  // TipoCarroceria
    {"TipoComunicacaoRastreador", ValueKind::Contract, 94, 5},  // TipoComunicacaoRastreador
    {"TipoPropriedadeVeiculo", ValueKind::Enumeration, 43, 1},  // TipoPropriedadeVeiculo
    {"TipoRodado", ValueKind::Enumeration, 44, 1},  // TipoRodado
    {"TipoTagValePedagio", ValueKind::Enumeration, 29, 5},  // ModoCompraValePedagioTarget
    {"TipoVeiculo", ValueKind::Enumeration, 46, 1},  // TipoVeiculo
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"UF", ValueKind::String, -1, 5},
    {"ValorContainerAverbacao", ValueKind::Decimal, -1, 1},
    {"XCampo", ValueKind::String, -1, 5},
    {"XTexto", ValueKind::String, -1, 5},
    {"AnoFabricacao", ValueKind::Int, -1, 1},
    {"AnoModelo", ValueKind::Int, -1, 1},
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CapacidadeTanque", ValueKind::Decimal, -1, 1},
    {"CentroResultado", ValueKind::Contract, 80, 5},  // Embarcador.Financeiro.CentroResultado
    {"Chassi", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Cor", ValueKind::String, -1, 5},
    {"DataAquisicao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Hodometro", ValueKind::Decimal, -1, 1},
    {"Horimetro", ValueKind::Decimal, -1, 1},
    {"Marca", ValueKind::String, -1, 5},
    {"Modelo", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"Renavan", ValueKind::String, -1, 5},
    {"Segmento", ValueKind::String, -1, 5},
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"TipoVeiculo", ValueKind::Enumeration, 46, 1},  // TipoVeiculo
    {"Ativo", ValueKind::Boolean, -1, 1},
    {"CodigoFIPE", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Marca", ValueKind::Contract, 89, 5},  // Marca
    {"NumeroEixos", ValueKind::Int, -1, 1},
    {"PossuiArla32", ValueKind::Boolean, -1, 1},
    {"CIOT", ValueKind::String, -1, 5},
    {"FornecedorValePedagio", ValueKind::Contract, 129, 5},  // Pessoa
    {"NumeroCompraValePedagio", ValueKind::String, -1, 5},
    {"ResponsavelValePedagio", ValueKind::Contract, 129, 5},  // Pessoa
    {"TipoTACVeiculo", ValueKind::Enumeration, 1, 1},  // TipoProprietarioVeiculo
    {"TransportadorTerceiro", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"ValorValePedagio", ValueKind::Decimal, -1, 1},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoInterno", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Aliquota", ValueKind::Decimal, -1, 1},
    {"CST", ValueKind::String, -1, 5},
    {"ExibirNaDacte", ValueKind::Boolean, -1, 1},
    {"IncluirICMSBC", ValueKind::Boolean, -1, 1},
    {"ObservacaoCTe", ValueKind::String, -1, 5},
    {"PercentualInclusaoBC", ValueKind::Decimal, -1, 1},
    {"PercentualReducaoBC", ValueKind::Decimal, -1, 1},
    {"SimplesNacional", ValueKind::Boolean, -1, 1},
    {"ValorBaseCalculoICMS", ValueKind::Decimal, -1, 1},
    {"ValorCreditoPresumido", ValueKind::Decimal, -1, 1},
    {"ValorICMS", ValueKind::Decimal, -1, 1},
    {"ValorTotalTributos", ValueKind::Decimal, -1, 1},
    {"Aliquota", ValueKind::Decimal, -1, 1},
    {"IncluirISSBaseCalculo", ValueKind::Boolean, -1, 1},
    {"PercentualRetencao", ValueKind::Decimal, -1, 1},
    {"ValorBaseCalculoISS", ValueKind::Decimal, -1, 1},
    {"ValorISS", ValueKind::Decimal, -1, 1},
    {"ValorRetencaoISS", ValueKind::Decimal, -1, 1},
    {"Bairro", ValueKind::String, -1, 5},
    {"CEP", ValueKind::String, -1, 5},
    {"CEPSemFormato", ValueKind::String, -1, 5},
    {"Cidade", ValueKind::Contract, 0, 5},  // Localidade
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoTelefonicoPais", ValueKind::String, -1, 5},
    {"Complemento", ValueKind::String, -1, 5},
    {"DDDTelefone", ValueKind::String, -1, 5},
    {"DadosComplementares", ValueKind::Contract, 98, 5},  // EnderecoDadosComplementares
    {"EnderecoConcatenado", ValueKind::String, -1, 5},
    {"InscricaoEstadual", ValueKind::String, -1, 5},
    {"Latitude", ValueKind::String, -1, 5},
    {"Logradouro", ValueKind::String, -1, 5},
    {"Longitude", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"Telefone", ValueKind::String, -1, 5},
    {"Telefone2", ValueKind::String, -1, 5},
    {"UF", ValueKind::String, -1, 5},
    {"Bairro", ValueKind::String, -1, 5},
    {"Complemento", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::String, -1, 5},
    {"NumeroLote", ValueKind::String, -1, 5},
    {"CodigoPais", ValueKind::Int, -1, 1},
    {"NomePais", ValueKind::String, -1, 5},
    {"SiglaPais", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"CodigoIntegracaoLocalidadePolo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"IBGELocalidadePolo", ValueKind::Int, -1, 1},
    {"CodigoFronteiraEmbarcador", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"FronteiraOutroLado", ValueKind::Contract, 101, 5},  // Fronteira
    {"Localidade", ValueKind::Contract, 0, 5},  // Localidade
    {"Area", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoCliente", ValueKind::Double, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"TipoSubarea", ValueKind::Enumeration, 91, 1},  // TipoTipoSubareaCliente
    {"ChaveAcesso", ValueKind::String, -1, 5},
    {"DataEntregaNota", ValueKind::String, -1, 5},
    {"DataEnvioCanhoto", ValueKind::String, -1, 5},
    {"ImagemCanhotoBase64", ValueKind::String, -1, 5},
    {"Latitude", ValueKind::String, -1, 5},
    {"Longitude", ValueKind::String, -1, 5},
    {"NomeImagemCanhoto", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"SituacaoCanhoto", ValueKind::Enumeration, 53, 1},  // SituacaoCanhoto
    {"SituacaoDigitalizacaoCanhoto", ValueKind::Enumeration, 54, 1},  // SituacaoDigitalizacaoCanhoto
    {"TipoCanhoto", ValueKind::Enumeration, 57, 1},  // TipoCanhoto
    {"AliquotaICMS", ValueKind::Decimal, -1, 1},
    {"BaseCalculoICMS", ValueKind::Decimal, -1, 1},
    {"BaseCalculoST", ValueKind::Decimal, -1, 1},
    {"CFOPPredominante", ValueKind::String, -1, 5},
    {"Canhoto", ValueKind::Contract, 103, 5},  // Canhoto
    {"Chave", ValueKind::String, -1, 5},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"ClassificacaoNFe", ValueKind::Enumeration, 50, 5},  // ClassificacaoNFe
    {"CodigoIntegracaoCliente", ValueKind::String, -1, 5},
    {"CodigoProduto", ValueKind::String, -1, 5},
    {"Contabilizacao", ValueKind::Contract, 106, 5},  // NotaFiscalContabilizacao
    {"Containeres", ValueKind::Array, 35, 5},  // ArrayOfContainer
    {"Cubagem", ValueKind::Decimal, -1, 1},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"DataEmissaoDT", ValueKind::String, -1, 5},
    {"DataHoraCriacaoEmbrcador", ValueKind::String, -1, 5},
    {"DataPrevisao", ValueKind::String, -1, 5},
    {"DescricaoMercadoria", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"DocumentoRecebidoViaNOTFIS", ValueKind::Boolean, -1, 1},
    {"Emitente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"GrauRisco", ValueKind::String, -1, 5},
    {"IBGEInicioPrestacao", ValueKind::String, -1, 5},
    {"InformacoesComplementares", ValueKind::String, -1, 5},
    {"KMRota", ValueKind::Decimal, -1, 1},
    {"MasterBL", ValueKind::String, -1, 5},
    {"MetroCubico", ValueKind::Decimal, -1, 1},
    {"ModalidadeFrete", ValueKind::Enumeration, 51, 1},  // ModalidadePagamentoFrete
    {"Modelo", ValueKind::String, -1, 5},
    {"ModeloVeicular", ValueKind::String, -1, 5},
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"NaturezaOP", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroCanhoto", ValueKind::String, -1, 5},
    {"NumeroCarregamento", ValueKind::String, -1, 5},
    {"NumeroControleCliente", ValueKind::String, -1, 5},
    {"NumeroDT", ValueKind::String, -1, 5},
    {"NumeroDocumentoEmbarcador", ValueKind::String, -1, 5},
    {"NumeroOutroDocumento", ValueKind::String, -1, 5},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"NumeroReferenciaEDI", ValueKind::String, -1, 5},
    {"NumeroRomaneio", ValueKind::String, -1, 5},
    {"NumeroSolicitacao", ValueKind::String, -1, 5},
    {"NumeroTransporte", ValueKind::String, -1, 5},
    {"ObsPlaca", ValueKind::String, -1, 5},
    {"ObsTransporte", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"PesoAferido", ValueKind::Decimal, -1, 1},
    {"PesoBruto", ValueKind::Decimal, -1, 1},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"PesoMiligrama", ValueKind::String, -1, 5},
    {"Produtos", ValueKind::Array, 55, 5},  // Embarcador.Pedido.ArrayOfProduto
    {"Protocolo", ValueKind::Int, -1, 1},
    {"QuantidadePallets", ValueKind::Decimal, -1, 1},
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Rota", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"SituacaoNFeSefaz", ValueKind::Enumeration, 56, 1},  // SituacaoNFeSefaz
    {"SubRota", ValueKind::String, -1, 5},
    {"TipoCarga", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"TipoDeCarga", ValueKind::String, -1, 5},
    {"TipoDocumento", ValueKind::String, -1, 5},
    {"TipoOperacao", ValueKind::String, -1, 5},
    {"TipoOperacaoNotaFiscal", ValueKind::Enumeration, 59, 1},  // TipoOperacaoNotaFiscal
    {"Tomador", ValueKind::Contract, 129, 5},  // Pessoa
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Ultimos7DigitosNumeroPedido", ValueKind::String, -1, 5},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ValorCOFINS", ValueKind::Decimal, -1, 1},
    {"ValorComponenteAdValorem", ValueKind::Decimal, -1, 1},
    {"ValorComponenteAdicionalEntrega", ValueKind::Decimal, -1, 1},
    {"ValorComponenteDescarga", ValueKind::Decimal, -1, 1},
    {"ValorComponenteFreteCrossDocking", ValueKind::Decimal, -1, 1},
    {"ValorComponentePedagio", ValueKind::Decimal, -1, 1},
    {"ValorDesconto", ValueKind::Decimal, -1, 1},
    {"ValorFrete", ValueKind::Decimal, -1, 1},
    {"ValorFreteLiquido", ValueKind::Decimal, -1, 1},
    {"ValorICMS", ValueKind::Decimal, -1, 1},
    {"ValorIPI", ValueKind::Decimal, -1, 1},
    {"ValorImpostoImportacao", ValueKind::Decimal, -1, 1},
    {"ValorOutros", ValueKind::Decimal, -1, 1},
    {"ValorPIS", ValueKind::Decimal, -1, 1},
    {"ValorST", ValueKind::Decimal, -1, 1},
    {"ValorSeguro", ValueKind::Decimal, -1, 1},
    {"ValorTotalProdutos", ValueKind::Decimal, -1, 1},
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"Volumes", ValueKind::Array, 48, 5},  // ArrayOfVolume
    {"VolumesTotal", ValueKind::Decimal, -1, 1},
    {"DataFabricacao", ValueKind::DateTime, -1, 1},
    {"DataValidade", ValueKind::DateTime, -1, 1},
    {"NumeroLote", ValueKind::String, -1, 5},
    {"QuantidadeLote", ValueKind::Decimal, -1, 1},
    {"CFOPEntrada", ValueKind::String, -1, 5},
    {"CalcularPisCofins", ValueKind::Boolean, -1, 1},
    {"CodigoEmpresa", ValueKind::Int, -1, 1},
    {"CodigoTransacaoRecebimento", ValueKind::String, -1, 5},
    {"CodigoUnicoNF", ValueKind::String, -1, 5},
    {"ContaTransacao", ValueKind::String, -1, 5},
    {"DataContabilizacao", ValueKind::String, -1, 5},
    {"DataOrdemVenda", ValueKind::String, -1, 5},
    {"DataRecebimentoFisico", ValueKind::String, -1, 5},
    {"Especie", ValueKind::String, -1, 5},
    {"EstruturaVenda", ValueKind::String, -1, 5},
    {"ItemFrete", ValueKind::String, -1, 5},
    {"NomeEmpresa", ValueKind::String, -1, 5},
    {"NumeroRecebimento", ValueKind::Int, -1, 1},
    {"OrdemVenda", ValueKind::String, -1, 5},
    {"ReversaoRecebimento", ValueKind::Boolean, -1, 1},
    {"TransacaoRecebimento", ValueKind::String, -1, 5},
    {"UC", ValueKind::String, -1, 5},
    {"Especie", ValueKind::String, -1, 5},
    {"MarcaVolume", ValueKind::String, -1, 5},
    {"Numeracao", ValueKind::String, -1, 5},
    {"NumeroLacre", ValueKind::String, -1, 5},
    {"PesoBruto", ValueKind::Decimal, -1, 1},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"Quantidade", ValueKind::Int, -1, 1},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"Numero", ValueKind::Int, -1, 1},
    {"PDF", ValueKind::String, -1, 5},
    {"SituacaoCanhoto", ValueKind::Enumeration, 53, 1},  // SituacaoCanhoto
    {"Arquivo", ValueKind::String, -1, 5},
    {"Extensao", ValueKind::String, -1, 5},
    {"ChaveNFe", ValueKind::String, -1, 5},
    {"NumeroFatura", ValueKind::String, -1, 5},
    {"Status", ValueKind::Enumeration, 95, 1},  // StatusNfe
    {"TipoNotaFiscalIntegrada", ValueKind::Enumeration, 96, 1},  // TipoNotaFiscalIntegrada
    {"AverbacaoNF", ValueKind::Contract, 47, 5},  // Averbacao
    {"TipoNotaFiscalIntegrada", ValueKind::Enumeration, 96, 1},  // TipoNotaFiscalIntegrada
    {"Token", ValueKind::String, -1, 5},
    {"Altura", ValueKind::Decimal, -1, 1},
    {"AlturaCM", ValueKind::Decimal, -1, 1},
    {"Atualizar", ValueKind::Boolean, -1, 1},
    {"CSTICMS", ValueKind::String, -1, 5},
    {"Camada", ValueKind::Decimal, -1, 1},
    {"Canal", ValueKind::String, -1, 5},
    {"CanalDistribuicao", ValueKind::String, -1, 5},
    {"ClasseLogistica", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoDocumentacao", ValueKind::String, -1, 5},
    {"CodigoEAN", ValueKind::String, -1, 5},
    {"CodigoGrupoProduto", ValueKind::String, -1, 5},
    {"CodigoNCM", ValueKind::String, -1, 5},
    {"CodigoNFCI", ValueKind::String, -1, 5},
    {"CodigoOrganizacao", ValueKind::String, -1, 5},
    {"CodigoProduto", ValueKind::String, -1, 5},
    {"CodigocEAN", ValueKind::String, -1, 5},
    {"Comprimento", ValueKind::Decimal, -1, 1},
    {"ComprimentoCM", ValueKind::Decimal, -1, 1},
    {"DescricaoGrupoProduto", ValueKind::String, -1, 5},
    {"DescricaoProduto", ValueKind::String, -1, 5},
    {"EnderecoProduto", ValueKind::Contract, 130, 5},  // EnderecoProduto
    {"Filiais", ValueKind::Array, 98, 5},  // ArrayOfFiliais
    {"FinalidadeProduto", ValueKind::Contract, 113, 5},  // FinalidadeProduto
    {"IdDemanda", ValueKind::String, -1, 5},
    {"Imuno", ValueKind::Int, -1, 5},
    {"InativarCadastro", ValueKind::Boolean, -1, 1},
    {"Largura", ValueKind::Decimal, -1, 1},
    {"LarguraCM", ValueKind::Decimal, -1, 1},
    {"Lastro", ValueKind::Decimal, -1, 1},
    {"LinhaSeparacao", ValueKind::Contract, 114, 5},  // LinhaSeparacao
    {"MarcaProduto", ValueKind::Contract, 115, 5},  // MarcaProduto
    {"MetroCubito", ValueKind::Decimal, -1, 1},
    {"Observacao", ValueKind::String, -1, 5},
    {"ObservacaoCarga", ValueKind::String, -1, 5},
    {"Organizacao", ValueKind::Array, 99, 5},  // ArrayOfOrganizacao
    {"OrigemMercadoria", ValueKind::String, -1, 5},
    {"PalletFechado", ValueKind::Boolean, -1, 1},
    {"PesoLiquidoUnitario", ValueKind::Decimal, -1, 1},
    {"PesoTotalEmbalagem", ValueKind::Decimal, -1, 1},
    {"PesoUnitario", ValueKind::Decimal, -1, 1},
    {"ProdutoDivisoesCapacidade", ValueKind::Array, 54, 5},  // ArrayOfProdutoDivisaoCapacidade
    {"ProdutoLotes", ValueKind::Array, 47, 5},  // ArrayOfLote
    {"QtdPalet", ValueKind::Decimal, -1, 1},
    {"Quantidade", ValueKind::Decimal, -1, 1},
    {"QuantidadeCaixa", ValueKind::Int, -1, 1},
    {"QuantidadeCaixaPorPallet", ValueKind::Int, -1, 1},
    {"QuantidadeCaixasVazias", ValueKind::Int, -1, 1},
    {"QuantidadeCaixasVaziasPlanejadas", ValueKind::Int, -1, 1},
    {"QuantidadeEmbalagem", ValueKind::Decimal, -1, 1},
    {"QuantidadePallet", ValueKind::Decimal, -1, 1},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, 1},
    {"QuantidadePorCaixa", ValueKind::Int, -1, 1},
    {"Setor", ValueKind::String, -1, 5},
    {"SetorLogistica", ValueKind::String, -1, 5},
    {"SiglaModalidade", ValueKind::String, -1, 5},
    {"SiglaUnidade", ValueKind::String, -1, 5},
    {"TemperaturaTransporte", ValueKind::String, -1, 5},
    {"TipoEmbalagem", ValueKind::Contract, 117, 5},  // TipoEmbalagem
    {"UnidadeMedida", ValueKind::String, -1, 5},
    {"ValorDesconto", ValueKind::Decimal, -1, 1},
    {"ValorTotal", ValueKind::Decimal, -1, 1},
    {"ValorUnitario", ValueKind::Decimal, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"PlanoContaCredito", ValueKind::Contract, 81, 5},  // PlanoDeConta
    {"PlanoContaDebito", ValueKind::Contract, 81, 5},  // PlanoDeConta
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"NivelPrioridade", ValueKind::Int, -1, 1},
    {"Roteiriza", ValueKind::Boolean, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Capacidade", ValueKind::Decimal, -1, 1},
    {"Coluna", ValueKind::Int, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Piso", ValueKind::Int, -1, 5},
    {"Quantidade", ValueKind::Decimal, -1, 1},
    {"QuantidadePlanejada", ValueKind::Decimal, -1, 1},
    {"UnidadeDeMedida", ValueKind::Contract, 46, 5},  // UnidadeDeMedida
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"BlocosCarregamento", ValueKind::Array, 38, 5},  // Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento
    {"ProtocoloPedido", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"ChaveNFe", ValueKind::String, -1, 5},
    {"CodigoProduto", ValueKind::String, -1, 5},
    {"DescricaoProduto", ValueKind::String, -1, 5},
    {"ListaRateioComponentes", ValueKind::Array, 58, 5},  // ArrayOfRateioFreteProdutoComponentes
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"ValorRateado", ValueKind::Decimal, -1, 1},
    {"ValorRateadoFreteLiquido", ValueKind::Decimal, -1, 1},
    {"ValorRateadoICMS", ValueKind::Decimal, -1, 1},
    {"ValorRateadoValePedagio", ValueKind::Decimal, -1, 1},
    {"CodigoIntegracaoComponente", ValueKind::String, -1, 5},
    {"DescricaoComponente", ValueKind::String, -1, 5},
    {"ValorRateadoComponete", ValueKind::Decimal, -1, 1},
    {"CodigoBanco", ValueKind::String, -1, 5},
    {"NomeBanco", ValueKind::String, -1, 5},
    {"CertificadoAtivo", ValueKind::Boolean, -1, 1},
    {"DataFim", ValueKind::DateTime, -1, 1},
    {"DataInicio", ValueKind::DateTime, -1, 1},
    {"Agencia", ValueKind::String, -1, 5},
    {"Banco", ValueKind::Contract, 124, 5},  // Banco
    {"DigitoAgencia", ValueKind::String, -1, 5},
    {"NumeroConta", ValueKind::String, -1, 5},
    {"PortadorConta", ValueKind::Contract, 129, 5},  // Pessoa
    {"TipoContaBanco", ValueKind::Enumeration, 34, 1},  // TipoContaBanco
    {"Atividade", ValueKind::Int, -1, 1},
    {"Ativo", ValueKind::Boolean, -1, 5},
    {"CNPJ", ValueKind::String, -1, 5},
    {"Certificado", ValueKind::Contract, 125, 5},  // Certificado
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"DadosBancarios", ValueKind::Contract, 126, 5},  // DadosBancarios
    {"Emails", ValueKind::String, -1, 5},
    {"EmissaoDocumentosForaDoSistema", ValueKind::Boolean, -1, 1},
    {"Endereco", ValueKind::Contract, 97, 5},  // Endereco
    {"IE", ValueKind::String, -1, 5},
    {"InscricaoMunicipal", ValueKind::String, -1, 5},
    {"InscricaoST", ValueKind::String, -1, 5},
    {"LiberacaoParaPagamentoAutomatico", ValueKind::Boolean, -1, 1},
    {"NomeFantasia", ValueKind::String, -1, 5},
    {"RNTRC", ValueKind::String, -1, 5},
    {"RazaoSocial", ValueKind::String, -1, 5},
    {"RegimeTributario", ValueKind::Enumeration, 31, 1},  // RegimeTributario
    {"SimplesNacional", ValueKind::Boolean, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"ModelosVeiculares", ValueKind::Array, 23, 5},  // ArrayOfModeloVeicular
    {"TiposOperacaoes", ValueKind::Array, 25, 5},  // ArrayOfTipoOperacao
    {"AdicionarComoOutroEndereco", ValueKind::Boolean, -1, 1},
    {"AtualizarEnderecoPessoa", ValueKind::Boolean, -1, 1},
    {"CNAE", ValueKind::String, -1, 5},
    {"CPFCNPJ", ValueKind::String, -1, 5},
    {"Cliente", ValueKind::Boolean, -1, 1},
    {"ClienteExterior", ValueKind::Boolean, -1, 1},
    {"Codigo", ValueKind::String, -1, 5},
    {"CodigoAtividade", ValueKind::Int, -1, 1},
    {"CodigoCategoria", ValueKind::String, -1, 5},
    {"CodigoDocumento", ValueKind::String, -1, 5},
    {"CodigoDocumentoFornecedor", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"DadosBancarios", ValueKind::Contract, 126, 5},  // DadosBancarios
    {"Email", ValueKind::String, -1, 5},
    {"EmailFatura", ValueKind::String, -1, 5},
    {"Endereco", ValueKind::Contract, 97, 5},  // Endereco
    {"ExigeAgendamento", ValueKind::Boolean, -1, 5},
    {"ExigirNumeroControleCliente", ValueKind::Boolean, -1, 1},
    {"ExigirNumeroNumeroReferenciaCliente", ValueKind::Boolean, -1, 1},
    {"Fornecedor", ValueKind::Boolean, -1, 1},
    {"GerarCIOT", ValueKind::Boolean, -1, 5},
    {"GrupoPessoa", ValueKind::Contract, 128, 5},  // GrupoPessoa
    {"IM", ValueKind::String, -1, 5},
    {"InativarCliente", ValueKind::Boolean, -1, 1},
    {"IndicadorIE", ValueKind::Enumeration, 27, 5},  // IndicadorIE
    {"MesoRegiao", ValueKind::Contract, 134, 5},  // MesoRegiao
    {"NaoEObrigatorioInformarNfeNaColeta", ValueKind::Boolean, -1, 5},
    {"NaoEnviarParaDocsys", ValueKind::Boolean, -1, 1},
    {"NaoExigePreenchimentoDeChecklistEntrega", ValueKind::Boolean, -1, 5},
    {"NomeFantasia", ValueKind::String, -1, 5},
    {"NumeroCUITRUIT", ValueKind::String, -1, 5},
    {"NumeroCartaoCIOT", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"ParametroRateioFormulaExclusivo", ValueKind::Enumeration, 30, 1},  // ParametroRateioFormula
    {"RGIE", ValueKind::String, -1, 5},
    {"RNTRC", ValueKind::String, -1, 5},
    {"RaioEmMetros", ValueKind::Int, -1, 1},
    {"RazaoSocial", ValueKind::String, -1, 5},
    {"RegimeTributario", ValueKind::Enumeration, 31, 1},  // RegimeTributario
    {"TipoEmissaoCTeDocumentosExclusivo", ValueKind::Enumeration, 36, 1},  // TipoEmissaoCTeDocumentos
    {"TipoFavorecidoCIOT", ValueKind::Enumeration, 37, 5},  // TipoFavorecidoCIOT
    {"TipoPagamentoCIOT", ValueKind::Enumeration, 40, 5},  // TipoPagamentoCIOT
    {"TipoPessoa", ValueKind::Enumeration, 0, 1},  // TipoPessoa
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"NivelPrioridade", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"HorarioFinalAcesso", ValueKind::String, -1, 5},
    {"HorarioInicioAcesso", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"Situacao", ValueKind::String, -1, 5},
    {"CNPJFornecedor", ValueKind::String, -1, 5},
    {"CNPJResponsavel", ValueKind::String, -1, 5},
    {"CodigoAgendamentoPorto", ValueKind::String, -1, 5},
    {"NumeroComprovante", ValueKind::String, -1, 5},
    {"QuantidadeEixos", ValueKind::Int, -1, 1},
    {"TipoCompra", ValueKind::Enumeration, 19, 5},  // TipoCompraValePedagio
    {"ValorValePedagio", ValueKind::Decimal, -1, 1},
    {"CNPJCPFResponsavel", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"GlobalStatus", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"Descricao", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"CNPJCPF", ValueKind::String, -1, 5},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"DataHoraEmissao", ValueKind::String, -1, 5},
    {"IERG", ValueKind::String, -1, 5},
    {"Notas", ValueKind::Array, 63, 5},  // ArrayOfCTeAnteriorNota
    {"Numero", ValueKind::Int, -1, 1},
    {"PesoTotal", ValueKind::Decimal, -1, 1},
    {"Serie", ValueKind::String, -1, 5},
    {"TipoDocumento", ValueKind::String, -1, 5},
    {"ValorMercadoria", ValueKind::Decimal, -1, 1},
    {"ValorTotal", ValueKind::Decimal, -1, 1},
    {"ChaveNFe", ValueKind::String, -1, 5},
    {"CodigoProduto", ValueKind::String, -1, 5},
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"ReferenciaEDI", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"ChaveNFe", ValueKind::String, -1, 5},
    {"CodigoProduto", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"NCMPredominante", ValueKind::String, -1, 5},
    {"Numero", ValueKind::String, -1, 5},
    {"NumeroCanhoto", ValueKind::String, -1, 5},
    {"NumeroControleCliente", ValueKind::String, -1, 5},
    {"NumeroReferenciaEDI", ValueKind::String, -1, 5},
    {"PINSuframa", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"XML", ValueKind::String, -1, 5},
    {"Afretamento", ValueKind::Boolean, -1, 1},
    {"AliquotaCofins", ValueKind::Decimal, -1, 1},
    {"AliquotaISS", ValueKind::Decimal, -1, 1},
    {"AliquotaIcmsDestinatario", ValueKind::Decimal, -1, 1},
    {"AliquotaIcmsPobreza", ValueKind::Decimal, -1, 1},
    {"AliquotaIcmsRemetente", ValueKind::Decimal, -1, 1},
    {"AliquotaPis", ValueKind::Decimal, -1, 1},
    {"CFOP", ValueKind::Int, -1, 1},
    {"CTeFaturadoExclusivamente", ValueKind::Boolean, -1, 1},
    {"CentroResultado", ValueKind::Contract, 75, 5},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"CentroResultadoDestinatario", ValueKind::Contract, 75, 5},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"CentroResultadoEscrituracao", ValueKind::Contract, 75, 5},  // Embarcador.ConfiguracaoContabil.CentroResultado
    {"Chave", ValueKind::String, -1, 5},
    {"ChaveCTeVinculado", ValueKind::String, -1, 5},
    {"Containeres", ValueKind::Array, 35, 5},  // ArrayOfContainer
    {"ContasContabeis", ValueKind::Array, 39, 5},  // ArrayOfContaContabil
    {"DataAnulacao", ValueKind::String, -1, 5},
    {"DataAutorizacao", ValueKind::String, -1, 5},
    {"DataCancelamento", ValueKind::String, -1, 5},
    {"DataColeta", ValueKind::String, -1, 5},
    {"DataETA", ValueKind::String, -1, 5},
    {"DataEmbarque", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"DataEmissaoBoleto", ValueKind::String, -1, 5},
    {"DataEmissaoFatura", ValueKind::String, -1, 5},
    {"DataEmissaoMDFeVinculado", ValueKind::String, -1, 5},
    {"DataEntrega", ValueKind::String, -1, 5},
    {"DataPreviaVencimento", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"DocumentoGlobalizado", ValueKind::Boolean, -1, 1},
    {"Documentos", ValueKind::Array, 64, 5},  // ArrayOfDocumentosCTe
    {"DocumentosAnterior", ValueKind::Array, 62, 5},  // ArrayOfCTeAnterior
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"FlagDebitoIcms", ValueKind::Boolean, -1, 1},
    {"FlagDebitoPisCofins", ValueKind::Boolean, -1, 1},
    {"FlagIsendoContribuicoes", ValueKind::Boolean, -1, 1},
    {"FlagIsentoIcms", ValueKind::Boolean, -1, 1},
    {"FlagIsentoPisCofins", ValueKind::Boolean, -1, 1},
    {"InticativoRetencaoIss", ValueKind::Boolean, -1, 1},
    {"ItemServico", ValueKind::String, -1, 5},
    {"LocalidadeFimPrestacao", ValueKind::Contract, 0, 5},  // Localidade
    {"LocalidadeInicioPrestacao", ValueKind::Contract, 0, 5},  // Localidade
    {"Lotacao", ValueKind::Boolean, -1, 1},
    {"MensagemRetornoSefaz", ValueKind::String, -1, 5},
    {"Modelo", ValueKind::String, -1, 5},
    {"MotivoCancelamento", ValueKind::String, -1, 5},
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"MunicipioColeta", ValueKind::String, -1, 5},
    {"MunicipioEntrega", ValueKind::String, -1, 5},
    {"MunicipioRemetente", ValueKind::String, -1, 5},
    {"NaturezaOperacao", ValueKind::String, -1, 5},
    {"NaturezaServico", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroBoleto", ValueKind::String, -1, 5},
    {"NumeroCEFEEDER", ValueKind::String, -1, 5},
    {"NumeroCEMercante", ValueKind::String, -1, 5},
    {"NumeroCTeAnulacao", ValueKind::String, -1, 5},
    {"NumeroCTeComplementar", ValueKind::String, -1, 5},
    {"NumeroCTeDuplicado", ValueKind::String, -1, 5},
    {"NumeroCTeOriginal", ValueKind::String, -1, 5},
    {"NumeroCTeSubstituto", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroControle", ValueKind::String, -1, 5},
    {"NumeroControleCTeAnulacao", ValueKind::String, -1, 5},
    {"NumeroControleCTeComplementar", ValueKind::String, -1, 5},
    {"NumeroControleCTeDuplicado", ValueKind::String, -1, 5},
    {"NumeroControleCTeOriginal", ValueKind::String, -1, 5},
    {"NumeroControleCTeSubstituto", ValueKind::String, -1, 5},
    {"NumeroMDFeVinculado", ValueKind::String, -1, 5},
    {"NumeroManifesto", ValueKind::String, -1, 5},
    {"NumeroManifestoFEEDER", ValueKind::String, -1, 5},
    {"NumeroManifestoTransbordo", ValueKind::String, -1, 5},
    {"NumeroNFSePrefeitura", ValueKind::String, -1, 5},
    {"NumeroProtocoloANTAQ", ValueKind::String, -1, 5},
    {"NumeroTitulo", ValueKind::Int, -1, 1},
    {"ObservacoesContribuinte", ValueKind::Array, 1, 5},  // CTe.ArrayOfObservacao
    {"OcorreuSinistroAvaria", ValueKind::Boolean, -1, 1},
    {"PDF", ValueKind::String, -1, 5},
    {"PDFBoleto", ValueKind::String, -1, 5},
    {"PercentualIcmsDestinatario", ValueKind::Decimal, -1, 1},
    {"PercentualIcmsRemetente", ValueKind::Decimal, -1, 1},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"PesoCubado", ValueKind::Decimal, -1, 1},
    {"PesoFaturado", ValueKind::Decimal, -1, 1},
    {"PossuiCTeComplementar", ValueKind::Boolean, -1, 1},
    {"PrazoPgtoCliente", ValueKind::String, -1, 5},
    {"PrazoPgtoSacado", ValueKind::String, -1, 5},
    {"ProdutoPredominante", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ProtocoloAutorizacao", ValueKind::String, -1, 5},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"ProtocolosDePedidos", ValueKind::Array, 105, 5},  // ArrayOfint
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"SFCSacado", ValueKind::String, -1, 5},
    {"Serie", ValueKind::Int, -1, 1},
    {"SituacaoCTeSefaz", ValueKind::Enumeration, 65, 1},  // SituacaoCTeSefaz
    {"StatusMDFeVinculado", ValueKind::Enumeration, 7, 1},  // StatusMDFe
    {"TipoCTE", ValueKind::Enumeration, 13, 1},  // TipoCTE
    {"TipoDocumentoFiscal", ValueKind::String, -1, 5},
    {"TipoIcms", ValueKind::String, -1, 5},
    {"TipoModal", ValueKind::Enumeration, 66, 1},  // TipoModal
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"TipoServico", ValueKind::Enumeration, 18, 1},  // TipoServico
    {"TipoTomador", ValueKind::Enumeration, 6, 1},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, 5},  // Pessoa
    {"TransportadoraEmitente", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"ValorBaseIcms", ValueKind::Decimal, -1, 1},
    {"ValorBaseIcmsDestinatario", ValueKind::Decimal, -1, 1},
    {"ValorBaseIcmsPobreza", ValueKind::Decimal, -1, 1},
    {"ValorBaseIcmsRemetente", ValueKind::Decimal, -1, 1},
    {"ValorFrete", ValueKind::Contract, 85, 5},  // FreteValor
    {"ValorIcmsDestinatario", ValueKind::Decimal, -1, 1},
    {"ValorIcmsPobreza", ValueKind::Decimal, -1, 1},
    {"ValorIcmsReduzido", ValueKind::Decimal, -1, 1},
    {"ValorIcmsRemetente", ValueKind::Decimal, -1, 1},
    {"ValorIss", ValueKind::Decimal, -1, 1},
    {"ValorReducao", ValueKind::Decimal, -1, 1},
    {"ValorTaxaFeeder", ValueKind::Decimal, -1, 1},
    {"ValorTotalMercadoria", ValueKind::Decimal, -1, 1},
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"VersaoCTE", ValueKind::String, -1, 5},
    {"XML", ValueKind::String, -1, 5},
    {"XMLAutorizacao", ValueKind::String, -1, 5},
    {"XMLCancelamento", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"GrupoCampo", ValueKind::String, -1, 5},
    {"IndicadorRepeticao", ValueKind::Boolean, -1, 1},
    {"NomeCampo", ValueKind::String, -1, 5},
    {"NumeroItemAlterado", ValueKind::Int, -1, 1},
    {"QuantidadeCaracteres", ValueKind::Int, -1, 1},
    {"QuantidadeDecimais", ValueKind::Int, -1, 1},
    {"QuantidadeInteiros", ValueKind::Int, -1, 1},
    {"TipoCampo", ValueKind::Enumeration, 23, 1},  // TipoCampoCCe
    {"ValorAlterado", ValueKind::String, -1, 5},
    {"CampoCCe", ValueKind::Array, 66, 5},  // ArrayOfCampoCCe
    {"CampoCCe", ValueKind::Array, 66, 5},  // ArrayOfCampoCCe
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"CodigoErroSefaz", ValueKind::Int, -1, 1},
    {"CodigoIntegrador", ValueKind::Int, -1, 1},
    {"DataEmissao", ValueKind::DateTime, -1, 5},
    {"DataRetornoSefaz", ValueKind::DateTime, -1, 5},
    {"Log", ValueKind::String, -1, 5},
    {"MensagemRetornoSefaz", ValueKind::String, -1, 5},
    {"NumeroSequencialEvento", ValueKind::Int, -1, 1},
    {"Protocolo", ValueKind::String, -1, 5},
    {"Status", ValueKind::Enumeration, 22, 1},  // StatusCCe
    {"Chave", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroControle", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"XMLAverbacaoDefinitiva", ValueKind::String, -1, 5},
    {"XMLAverbacaoProvisoria", ValueKind::String, -1, 5},
    {"Banco", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"DataEmissaoFatura", ValueKind::DateTime, -1, 5},
    {"DataEmissaoFaturaFormatado", ValueKind::String, -1, 5},
    {"DataEmissaoFormatado", ValueKind::String, -1, 5},
    {"DataVencimento", ValueKind::String, -1, 5},
    {"DataVencimentoFormatado", ValueKind::String, -1, 5},
    {"Desconto", ValueKind::Decimal, -1, 1},
    {"Empresa", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Favorecido", ValueKind::Contract, 129, 5},  // Pessoa
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroBoleto", ValueKind::String, -1, 5},
    {"NumeroControle", ValueKind::String, -1, 5},
    {"NumeroFaturaAgrupado", ValueKind::Int, -1, 1},
    {"NumeroFaturaIndividual", ValueKind::Int, -1, 1},
    {"PDFBoleto", ValueKind::String, -1, 5},
    {"PDFCTe", ValueKind::String, -1, 5},
    {"PDFFatura", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"SituacaoFatura", ValueKind::Enumeration, 101, 5},  // SituacaoFatura
    {"ValorAgrupado", ValueKind::Decimal, -1, 1},
    {"ValorIndividual", ValueKind::Decimal, -1, 1},
    {"ValorTotal", ValueKind::Decimal, -1, 1},
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"ListaCte", ValueKind::Array, 9, 5},  // Embarcador.CTe.ArrayOfCTe
    {"ProtocoloDaCarga", ValueKind::Int, -1, 1},
    {"ChaveCte", ValueKind::String, -1, 5},
    {"NumeroCe", ValueKind::String, -1, 5},
    {"NumeroManifesto", ValueKind::String, -1, 5},
    {"NumeroManifestoTransbordo", ValueKind::String, -1, 5},
    {"DataEmissaoFatura", ValueKind::DateTime, -1, 5},
    {"DataEmissaoFaturaFormatado", ValueKind::String, -1, 5},
    {"NumeroFaturaAgrupado", ValueKind::Int, -1, 1},
    {"PDFFatura", ValueKind::String, -1, 5},
    {"SituacaoFatura", ValueKind::Enumeration, 101, 5},  // SituacaoFatura
    {"ValorAgrupado", ValueKind::Decimal, -1, 1},
    {"Banco", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"DataEmissaoFormatado", ValueKind::String, -1, 5},
    {"DataVencimento", ValueKind::String, -1, 5},
    {"DataVencimentoFormatado", ValueKind::String, -1, 5},
    {"Desconto", ValueKind::Decimal, -1, 1},
    {"Empresa", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Faturas", ValueKind::Array, 70, 5},  // ArrayOfFaturas
    {"Favorecido", ValueKind::Contract, 129, 5},  // Pessoa
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroBoleto", ValueKind::String, -1, 5},
    {"NumeroControle", ValueKind::String, -1, 5},
    {"NumeroFaturaIndividual", ValueKind::Int, -1, 1},
    {"PDFBoleto", ValueKind::String, -1, 5},
    {"PDFCTe", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ValorIndividual", ValueKind::Decimal, -1, 1},
    {"ValorTotal", ValueKind::Decimal, -1, 1},
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"ChaveCte", ValueKind::String, -1, 5},
    {"Motivo", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"ProtocoloCTe", ValueKind::Int, -1, 1},
    {"SituacaoDocumento", ValueKind::Enumeration, 100, 1},  // SituacaoDocumento
    {"CTe", ValueKind::Contract, 142, 5},  // WebService.CTe.CTe
    {"DataPagamento", ValueKind::String, -1, 5},
    {"DataVencimento", ValueKind::String, -1, 5},
    {"StatusPagamento", ValueKind::Enumeration, 102, 1},  // StatusTitulo
    {"ValorTitulo", ValueKind::Decimal, -1, 1},
    {"CTe", ValueKind::Contract, 142, 5},  // WebService.CTe.CTe
    {"Ocorrencia", ValueKind::Contract, 216, 5},  // Ocorrencia
    {"ProtocoloCTeComplementado", ValueKind::Int, -1, 1},
    {"AcondicionamentoCarga", ValueKind::Enumeration, 71, 5},  // AcondicionamentoCarga
    {"Adicional1", ValueKind::String, -1, 5},
    {"Adicional2", ValueKind::String, -1, 5},
    {"Adicional3", ValueKind::String, -1, 5},
    {"Adicional4", ValueKind::String, -1, 5},
    {"Adicional5", ValueKind::String, -1, 5},
    {"Adicional6", ValueKind::String, -1, 5},
    {"Adicional7", ValueKind::String, -1, 5},
    {"AntecipacaoICMS", ValueKind::Boolean, -1, 1},
    {"Averbacao", ValueKind::Contract, 47, 5},  // Averbacao
    {"BlocosCarregamento", ValueKind::Array, 33, 5},  // Embarcador.Carga.ArrayOfBlocoCarregamento
    {"CFOP", ValueKind::Int, -1, 1},
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"CTes", ValueKind::Array, 9, 5},  // Embarcador.CTe.ArrayOfCTe
    {"CanalEntrega", ValueKind::Contract, 119, 5},  // CanalEntrega
    {"CanalVenda", ValueKind::Contract, 120, 5},  // CanalVenda
    {"CargaDePreCarga", ValueKind::Boolean, -1, 1},
    {"CargaPaletizada", ValueKind::Boolean, -1, 1},
    {"CargaRefrigeradaPrecisaEnergia", ValueKind::Boolean, -1, 1},
    {"CentroCusto", ValueKind::Contract, 49, 5},  // CentroCusto
    {"ChavesCTes", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"ClienteAdicional", ValueKind::Contract, 129, 5},  // Pessoa
    {"ClienteDonoContainer", ValueKind::Contract, 129, 5},  // Pessoa
    {"ClientePropostaComercial", ValueKind::Contract, 129, 5},  // Pessoa
    {"ClusterRota", ValueKind::String, -1, 5},
    {"CodigoAgrupamento", ValueKind::String, -1, 5},
    {"CodigoAgrupamentoCarregamento", ValueKind::String, -1, 5},
    {"CodigoBooking", ValueKind::Int, -1, 1},
    {"CodigoIntegracaoRota", ValueKind::String, -1, 5},
    {"CodigoOrdemServico", ValueKind::Int, -1, 1},
    {"CodigoPedidoCliente", ValueKind::String, -1, 5},
    {"Companhia", ValueKind::String, -1, 5},
    {"CondicaoExpedicao", ValueKind::String, -1, 5},
    {"Container", ValueKind::Contract, 70, 5},  // Container
    {"ContainerADefinir", ValueKind::Boolean, -1, 1},
    {"ContemCargaPerigosa", ValueKind::Boolean, -1, 1},
    {"ContemCargaRefrigerada", ValueKind::Boolean, -1, 1},
    {"CubagemTotal", ValueKind::Decimal, -1, 1},
    {"DadosTransporteMaritimo", ValueKind::Contract, 157, 5},  // DadosTransporteMaritimo
    {"DataAgendamento", ValueKind::String, -1, 5},
    {"DataAnulacaoCarga", ValueKind::String, -1, 5},
    {"DataCancelamentoCarga", ValueKind::String, -1, 5},
    {"DataColeta", ValueKind::String, -1, 5},
    {"DataCriacaoCarga", ValueKind::String, -1, 5},
    {"DataCriacaoRemessa", ValueKind::String, -1, 5},
    {"DataCriacaoVenda", ValueKind::String, -1, 5},
    {"DataEstufagem", ValueKind::String, -1, 5},
    {"DataFinalAcerto", ValueKind::String, -1, 5},
    {"DataFinalCarregamento", ValueKind::String, -1, 5},
    {"DataInclusaoBooking", ValueKind::String, -1, 5},
    {"DataInclusaoPCP", ValueKind::String, -1, 5},
    {"DataInicialAcerto", ValueKind::String, -1, 5},
    {"DataInicioCarregamento", ValueKind::String, -1, 5},
    {"DataInicioViagem", ValueKind::String, -1, 5},
    {"DataPrevisaoChegadaDestinatario", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"DataPrevisaoInicioViagem", ValueKind::String, -1, 5},
    {"DataSeparacaoMercadoria", ValueKind::String, -1, 5},
    {"DataTerminoCarregamento", ValueKind::String, -1, 5},
    {"DataUltimaLiberacao", ValueKind::String, -1, 5},
    {"DataValidade", ValueKind::String, -1, 5},
    {"DeliveryTerm", ValueKind::String, -1, 5},
    {"Deposito", ValueKind::Contract, 121, 5},  // Deposito
    {"DescricaoCarrierNavioViagem", ValueKind::String, -1, 5},
    {"DescricaoRota", ValueKind::String, -1, 5},
    {"DescricaoTipoPropostaFeeder", ValueKind::String, -1, 5},
    {"Despachante", ValueKind::Contract, 158, 5},  // Despachante
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"Destino", ValueKind::Contract, 97, 5},  // Endereco
    {"DetalheEntrega", ValueKind::Contract, 64, 5},  // TipoDetalhe
    {"DiasItinerario", ValueKind::Int, -1, 1},
    {"DiasRestricaoEntrega", ValueKind::Array, 42, 5},  // ArrayOfDiaSemana
    {"DiasUteisPrazoTransportador", ValueKind::Int, -1, 1},
    {"Distancia", ValueKind::Decimal, -1, 1},
    {"Distribuicoes", ValueKind::Array, 29, 5},  // ArrayOfDistribuicao
    {"Doca", ValueKind::Contract, 55, 5},  // Doca
    {"ETA", ValueKind::String, -1, 5},
    {"ETS", ValueKind::String, -1, 5},
    {"Embarcador", ValueKind::Contract, 129, 5},  // Pessoa
    {"Embarque", ValueKind::String, -1, 5},
    {"EmpresaResponsavel", ValueKind::Contract, 59, 5},  // EmpresaResponsavel
    {"EntregaAgendada", ValueKind::Boolean, -1, 1},
    {"Especie", ValueKind::Contract, 159, 5},  // Especie
    {"ExecaoCab", ValueKind::Boolean, -1, 5},
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"FaixaTemperatura", ValueKind::Contract, 60, 5},  // FaixaTemperatura
    {"FecharCargaAutomaticamente", ValueKind::Boolean, -1, 1},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"FilialVenda", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"FormaAverbacaoCTE", ValueKind::Enumeration, 3, 5},  // FormaAverbacaoCTE
    {"FreeDeten", ValueKind::Int, -1, 1},
    {"FreteNegociado", ValueKind::Contract, 61, 5},  // FreteNegociado
    {"FreteRota", ValueKind::Contract, 86, 5},  // FreteRota
    {"Fronteira", ValueKind::Contract, 101, 5},  // Fronteira
    {"FuncionarioGerente", ValueKind::Contract, 63, 5},  // Funcionario
    {"FuncionarioSupervisor", ValueKind::Contract, 63, 5},  // Funcionario
    {"FuncionarioVendedor", ValueKind::Contract, 63, 5},  // Funcionario
    {"GrupoFreteMaterial", ValueKind::String, -1, 5},
    {"HoraPrevisaoEntrega", ValueKind::String, -1, 5},
    {"HorarioEntrega", ValueKind::Contract, 64, 5},  // TipoDetalhe
    {"IDLoteTrizy", ValueKind::Int, -1, 1},
    {"IDPropostaTrizy", ValueKind::Int, -1, 1},
    {"IMOClasse", ValueKind::String, -1, 5},
    {"IMOSequencia", ValueKind::String, -1, 5},
    {"IMOUnidade", ValueKind::String, -1, 5},
    {"IdAutorizacao", ValueKind::String, -1, 5},
    {"IdentificacaoAdicional", ValueKind::String, -1, 5},
    {"ImpressoraNumero", ValueKind::String, -1, 5},
    {"InLand", ValueKind::Contract, 160, 5},  // InLand
    {"IndicadorPOF", ValueKind::String, -1, 5},
    {"IndicativoColetaEntrega", ValueKind::Enumeration, 74, 1},  // IndicativoColetaEntrega
    {"KMAsfaltoAteDestino", ValueKind::Decimal, -1, 1},
    {"KMChaoAteDestino", ValueKind::Decimal, -1, 1},
    {"Lacres", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"MasterBL", ValueKind::String, -1, 5},
    {"ModeloVeicular", ValueKind::Contract, 43, 5},  // ModeloVeicular
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"NaoAtualizarDadosDoPedido", ValueKind::Boolean, -1, 1},
    {"NaoGlobalizarPedido", ValueKind::Boolean, -1, 1},
    {"Navio", ValueKind::String, -1, 5},
    {"NavioViagem", ValueKind::Contract, 161, 5},  // NavioViagem
    {"NecessarioAjudante", ValueKind::Boolean, -1, 1},
    {"NecessitaAverbacao", ValueKind::Boolean, -1, 1},
    {"NotasFiscais", ValueKind::Array, 49, 5},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroAcerto", ValueKind::Int, -1, 1},
    {"NumeroAutorizacaoColetaEntrega", ValueKind::String, -1, 5},
    {"NumeroBL", ValueKind::String, -1, 5},
    {"NumeroBooking", ValueKind::String, -1, 5},
    {"NumeroCE", ValueKind::String, -1, 5},
    {"NumeroCIOT", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroCombis", ValueKind::Decimal, -1, 1},
    {"NumeroCombisPagas", ValueKind::Decimal, -1, 1},
    {"NumeroControlePedido", ValueKind::String, -1, 5},
    {"NumeroDIEmbarque", ValueKind::String, -1, 5},
    {"NumeroEXP", ValueKind::String, -1, 5},
    {"NumeroEntregasFinais", ValueKind::Int, -1, 1},
    {"NumeroLacre1", ValueKind::String, -1, 5},
    {"NumeroLacre2", ValueKind::String, -1, 5},
    {"NumeroLacre3", ValueKind::String, -1, 5},
    {"NumeroOSMae", ValueKind::String, -1, 5},
    {"NumeroOrdem", ValueKind::String, -1, 5},
    {"NumeroOrdemServico", ValueKind::String, -1, 5},
    {"NumeroPager", ValueKind::String, -1, 5},
    {"NumeroPaletes", ValueKind::Int, -1, 1},
    {"NumeroPaletesFracionado", ValueKind::Decimal, -1, 1},
    {"NumeroPaletesPagos", ValueKind::Decimal, -1, 1},
    {"NumeroPedidoCliente", ValueKind::String, -1, 5},
    {"NumeroPedidoDevolucao", ValueKind::String, -1, 5},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, 5},
    {"NumeroPedidoICT", ValueKind::String, -1, 5},
    {"NumeroPedidoProvisorio", ValueKind::String, -1, 5},
    {"NumeroPedidoTrocaNota", ValueKind::String, -1, 5},
    {"NumeroPreCarga", ValueKind::String, -1, 5},
    {"NumeroRastreioCorreios", ValueKind::String, -1, 5},
    {"NumeroSemiPaletes", ValueKind::Decimal, -1, 1},
    {"NumeroSemiPaletesPagos", ValueKind::Decimal, -1, 1},
    {"Observacao", ValueKind::String, -1, 5},
    {"ObservacaoCTe", ValueKind::String, -1, 5},
    {"ObservacaoInterna", ValueKind::String, -1, 5},
    {"ObservacaoLocalEntrega", ValueKind::String, -1, 5},
    {"ObservacaoProposta", ValueKind::String, -1, 5},
    {"ObservacaoTransportador", ValueKind::String, -1, 5},
    {"Onda", ValueKind::String, -1, 5},
    {"OperadorCargaCPF", ValueKind::String, -1, 5},
    {"OperadorCargaEmail", ValueKind::String, -1, 5},
    {"OperadorCargaNome", ValueKind::String, -1, 5},
    {"Ordem", ValueKind::String, -1, 5},
    {"OrdemColeta", ValueKind::Int, -1, 1},
    {"OrdemColetaProgramada", ValueKind::Int, -1, 1},
    {"OrdemEntrega", ValueKind::Int, -1, 1},
    {"Origem", ValueKind::Contract, 97, 5},  // Endereco
    {"PagamentoMaritimo", ValueKind::Enumeration, 75, 5},  // PagamentoMaritimo
    {"ParametroIdentificacaoCliente", ValueKind::String, -1, 5},
    {"PedidoDeDevolucao", ValueKind::Boolean, -1, 1},
    {"PedidoDeSVMTerceiro", ValueKind::Boolean, -1, 1},
    {"PedidoPallet", ValueKind::Boolean, -1, 1},
    {"PedidoTrocaNota", ValueKind::Boolean, -1, 1},
    {"PercentualADValorem", ValueKind::Decimal, -1, 1},
    {"PeriodoEntrega", ValueKind::Contract, 64, 5},  // TipoDetalhe
    {"PermiteQuebraPedidoMultiplosCarregamentos", ValueKind::Boolean, -1, 1},
    {"PesoBruto", ValueKind::Decimal, -1, 1},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"PesoTotalPaletes", ValueKind::Decimal, -1, 1},
    {"PontoPartida", ValueKind::Contract, 129, 5},  // Pessoa
    {"PortoChegada", ValueKind::String, -1, 5},
    {"PortoDestino", ValueKind::Contract, 66, 5},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, 5},  // Porto
    {"PortoSaida", ValueKind::String, -1, 5},
    {"PortoViagemDestino", ValueKind::Contract, 162, 5},  // PortoViagem
    {"PortoViagemOrigem", ValueKind::Contract, 162, 5},  // PortoViagem
    {"PossuiGenset", ValueKind::Boolean, -1, 1},
    {"PossuiPendenciaRoteirizacao", ValueKind::Boolean, -1, 1},
    {"PrevisaoEntregaTransportador", ValueKind::String, -1, 5},
    {"ProcessamentoEspecial", ValueKind::Contract, 64, 5},  // TipoDetalhe
    {"ProdutoPredominante", ValueKind::Contract, 112, 5},  // Embarcador.Pedido.Produto
    {"ProdutoVolumoso", ValueKind::Boolean, -1, 1},
    {"Produtos", ValueKind::Array, 55, 5},  // Embarcador.Pedido.ArrayOfProduto
    {"PropostaComercial", ValueKind::Contract, 50, 5},  // PropostaComercial
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"ProtocoloCotacao", ValueKind::Long, -1, 1},
    {"ProtocoloPedido", ValueKind::Int, -1, 1},
    {"ProvedorOS", ValueKind::Contract, 129, 5},  // Pessoa
    {"QuantidadeConhecimentosTaxaDocumentacao", ValueKind::Int, -1, 1},
    {"QuantidadeContainerBooking", ValueKind::Int, -1, 1},
    {"QuantidadeTipoContainerReserva", ValueKind::Int, -1, 1},
    {"QuantidadeVolumes", ValueKind::Int, -1, 1},
    {"RealizarCobrancaTaxaDocumentacao", ValueKind::Boolean, -1, 1},
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"RefEXPTransferencia", ValueKind::String, -1, 5},
    {"RegiaoDestino", ValueKind::Contract, 100, 5},  // Regiao
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Reserva", ValueKind::String, -1, 5},
    {"RestricaoEntrega", ValueKind::String, -1, 5},
    {"Resumo", ValueKind::String, -1, 5},
    {"RotaEmbarcador", ValueKind::String, -1, 5},
    {"SenhaAgendamentoEntrega", ValueKind::String, -1, 5},
    {"SituacaoCarga", ValueKind::Enumeration, 78, 1},  // SituacaoCarga
    {"StatusEXP", ValueKind::Enumeration, 81, 5},  // StatusEXP
    {"StatusPedidoEmbarcador", ValueKind::Enumeration, 82, 5},  // StatusPedidoEmbarcador
    {"TaraContainer", ValueKind::Int, -1, 1},
    {"Temperatura", ValueKind::String, -1, 5},
    {"TemperaturaObservacao", ValueKind::String, -1, 5},
    {"TerminalPortoDestino", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"TipoCalculoCargaFracionada", ValueKind::Enumeration, 84, 5},  // TipoCalculoCargaFracionada
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"TipoContainerReserva", ValueKind::Contract, 71, 5},  // TipoContainer
    {"TipoDocumentoAverbacao", ValueKind::Enumeration, 8, 5},  // TipoDocumentoAverbacao
    {"TipoEmbarque", ValueKind::String, -1, 5},
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"TipoPagamento", ValueKind::Enumeration, 4, 1},  // TipoPagamento
    {"TipoPedido", ValueKind::Enumeration, 89, 5},  // TipoPedido
    {"TipoProbe", ValueKind::Enumeration, 90, 5},  // TipoProbe
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, 5},  // TipoPropostaFeeder
    {"TipoRateioProdutos", ValueKind::Enumeration, 20, 1},  // TipoRateioProdutos
    {"TipoSeguro", ValueKind::String, -1, 5},
    {"TipoServico", ValueKind::String, -1, 5},
    {"TipoServicoCarga", ValueKind::Enumeration, 60, 5},  // TipoServicoCarga
    {"TipoTomador", ValueKind::Enumeration, 6, 1},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, 5},  // Pessoa
    {"Transbordo", ValueKind::Array, 36, 5},  // ArrayOfTransbordo
    {"TransportadoraEmitente", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"UsarOutroEnderecoDestino", ValueKind::Boolean, -1, 1},
    {"UsarOutroEnderecoOrigem", ValueKind::Boolean, -1, 1},
    {"UsuarioCriacaoRemessa", ValueKind::String, -1, 5},
    {"UtilizarTipoTomadorInformado", ValueKind::Boolean, -1, 1},
    {"ValidarNumeroContainer", ValueKind::Boolean, -1, 1},
    {"ValorCusteioSVM", ValueKind::Decimal, -1, 1},
    {"ValorCustoFrete", ValueKind::Decimal, -1, 1},
    {"ValorDescarga", ValueKind::Decimal, -1, 1},
    {"ValorFrete", ValueKind::Contract, 85, 5},  // FreteValor
    {"ValorFreteCalculado", ValueKind::Boolean, -1, 1},
    {"ValorFreteCobradoCliente", ValueKind::Decimal, -1, 1},
    {"ValorFreteFilialEmissora", ValueKind::Contract, 85, 5},  // FreteValor
    {"ValorFreteInformativo", ValueKind::Decimal, -1, 1},
    {"ValorPedagio", ValueKind::Decimal, -1, 1},
    {"ValorTaxaDocumento", ValueKind::Decimal, -1, 1},
    {"ValorTaxaFeeder", ValueKind::Decimal, -1, 1},
    {"ValorTotalPaletes", ValueKind::Decimal, -1, 1},
    {"ValorTotalPedido", ValueKind::Decimal, -1, 1},
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"VeiculoDaNota", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"Vendedor", ValueKind::String, -1, 5},
    {"ViaTransporte", ValueKind::Contract, 163, 5},  // ViaTransporte
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"ViagemJaFoiFinalizada", ValueKind::Boolean, -1, 1},
    {"ViagemLongoCurso", ValueKind::Contract, 69, 5},  // Viagem
    {"ZonaTransporte", ValueKind::Contract, 64, 5},  // TipoDetalhe
    {"CodigoContratoFOB", ValueKind::String, -1, 5},
    {"CodigoIdentificacaoCarga", ValueKind::String, -1, 5},
    {"CodigoNCM", ValueKind::String, -1, 5},
    {"CodigoPortoCarregamentoTransbordo", ValueKind::String, -1, 5},
    {"CodigoPortoDestinoTransbordo", ValueKind::String, -1, 5},
    {"CodigoRota", ValueKind::String, -1, 5},
    {"CodigoViagem", ValueKind::String, -1, 5},
    {"DataBooking", ValueKind::String, -1, 5},
    {"DataDepositoContainer", ValueKind::String, -1, 5},
    {"DataETADestino", ValueKind::String, -1, 5},
    {"DataETADestinoFinal", ValueKind::String, -1, 5},
    {"DataETASegundaOrigem", ValueKind::String, -1, 5},
    {"DataETASegundoDestino", ValueKind::String, -1, 5},
    {"DataETATransbordo", ValueKind::String, -1, 5},
    {"DataETSTransbordo", ValueKind::String, -1, 5},
    {"DataRetiradaContainerDestino", ValueKind::String, -1, 5},
    {"DescricaoIdentificacaoCarga", ValueKind::String, -1, 5},
    {"DescricaoPortoCarregamentoTransbordo", ValueKind::String, -1, 5},
    {"DescricaoPortoDestinoTransbordo", ValueKind::String, -1, 5},
    {"FretePrepaid", ValueKind::Enumeration, 73, 1},  // FretePrepaid
    {"Halal", ValueKind::String, -1, 5},
    {"Incoterm", ValueKind::String, -1, 5},
    {"MensagemTransbordo", ValueKind::String, -1, 5},
    {"MetragemCarga", ValueKind::String, -1, 5},
    {"NomeNavioTransbordo", ValueKind::String, -1, 5},
    {"NumeroBL", ValueKind::String, -1, 5},
    {"NumeroViagem", ValueKind::String, -1, 5},
    {"NumeroViagemTransbordo", ValueKind::String, -1, 5},
    {"SegundaDataDeadLineCarga", ValueKind::String, -1, 5},
    {"SegundaDataDeadLineDraf", ValueKind::String, -1, 5},
    {"TipoEnvio", ValueKind::String, -1, 5},
    {"Transbordo", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"DataDeadLCarga", ValueKind::String, -1, 5},
    {"DataDeadLine", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Pais", ValueKind::String, -1, 5},
    {"SiglaPais", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"ParametroIdentificacaoCliente", ValueKind::String, -1, 5},
    {"RastreamentoPedido", ValueKind::String, -1, 5},
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, 1},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, 1},
    {"Chave", ValueKind::String, -1, 5},
    {"DataEmissao", ValueKind::DateTime, -1, 1},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"Emitente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Numero", ValueKind::Int, -1, 1},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"PossuiCTe", ValueKind::Boolean, -1, 1},
    {"PossuiNFS", ValueKind::Boolean, -1, 1},
    {"PossuiNFSManual", ValueKind::Boolean, -1, 1},
    {"Produtos", ValueKind::Array, 55, 5},  // Embarcador.Pedido.ArrayOfProduto
    {"Serie", ValueKind::String, -1, 5},
    {"TipoOperacaoNotaFiscal", ValueKind::Enumeration, 59, 1},  // TipoOperacaoNotaFiscal
    {"Valor", ValueKind::Decimal, -1, 1},
    {"ValorFrete", ValueKind::Decimal, -1, 1},
    {"Volumes", ValueKind::Int, -1, 1},
    {"CNPJsDestinatariosNaoAutorizados", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"CargaRefrigeradaPrecisaEnergia", ValueKind::Boolean, -1, 1},
    {"CentroCusto", ValueKind::Contract, 49, 5},  // CentroCusto
    {"CodigoBooking", ValueKind::Int, -1, 1},
    {"CodigoOrdemServico", ValueKind::Int, -1, 1},
    {"Container", ValueKind::Contract, 70, 5},  // Container
    {"ContainerADefinir", ValueKind::Boolean, -1, 1},
    {"ContemCargaPerigosa", ValueKind::Boolean, -1, 1},
    {"ContemCargaRefrigerada", ValueKind::Boolean, -1, 1},
    {"CubagemTotal", ValueKind::Decimal, -1, 1},
    {"DataFinalCarregamento", ValueKind::String, -1, 5},
    {"DataInicioCarregamento", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"DescricaoCarrierNavioViagem", ValueKind::String, -1, 5},
    {"DescricaoTipoPropostaFeeder", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"Destino", ValueKind::Contract, 97, 5},  // Endereco
    {"Embarcador", ValueKind::Contract, 129, 5},  // Pessoa
    {"EmpresaResponsavel", ValueKind::Contract, 1, 5},  // ObjetosDeValor.Empresa
    {"ExecaoCap", ValueKind::Boolean, -1, 5},
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"FormaAverbacaoCTE", ValueKind::Enumeration, 3, 1},  // FormaAverbacaoCTE
    {"NecessitaAverbacao", ValueKind::Boolean, -1, 1},
    {"NotasFiscais", ValueKind::Array, 74, 5},  // WebService.Carga.ArrayOfNotaFiscal
    {"NumeroBL", ValueKind::String, -1, 5},
    {"NumeroBooking", ValueKind::String, -1, 5},
    {"NumeroLacre1", ValueKind::String, -1, 5},
    {"NumeroLacre2", ValueKind::String, -1, 5},
    {"NumeroLacre3", ValueKind::String, -1, 5},
    {"NumeroOrdemServico", ValueKind::String, -1, 5},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"ObservacaoLocalEntrega", ValueKind::String, -1, 5},
    {"ObservacaoProposta", ValueKind::String, -1, 5},
    {"Ordem", ValueKind::String, -1, 5},
    {"Origem", ValueKind::Contract, 97, 5},  // Endereco
    {"PalletAgrupamento", ValueKind::String, -1, 5},
    {"PedidoCancelado", ValueKind::Boolean, -1, 1},
    {"PercentualADValorem", ValueKind::Decimal, -1, 1},
    {"PesoBruto", ValueKind::Decimal, -1, 1},
    {"PortoDestino", ValueKind::Contract, 66, 5},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, 5},  // Porto
    {"PossuiCTe", ValueKind::Boolean, -1, 1},
    {"PossuiNFS", ValueKind::Boolean, -1, 1},
    {"PossuiNFSManual", ValueKind::Boolean, -1, 1},
    {"Produtos", ValueKind::Array, 27, 5},  // ArrayOfCargaPedidoProduto
    {"ProdutosPedido", ValueKind::Array, 55, 5},  // Embarcador.Pedido.ArrayOfProduto
    {"PropostaComercial", ValueKind::Contract, 50, 5},  // PropostaComercial
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ProvedorOS", ValueKind::Contract, 129, 5},  // Pessoa
    {"QuantidadeConhecimentosTaxaDocumentacao", ValueKind::Int, -1, 1},
    {"QuantidadeContainerBooking", ValueKind::Int, -1, 1},
    {"QuantidadeTipoContainerReserva", ValueKind::Int, -1, 1},
    {"QuantidadeVolumes", ValueKind::Int, -1, 1},
    {"RealizarCobrancaTaxaDocumentacao", ValueKind::Boolean, -1, 1},
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"TaraContainer", ValueKind::Int, -1, 1},
    {"Temperatura", ValueKind::String, -1, 5},
    {"TemperaturaObservacao", ValueKind::String, -1, 5},
    {"TerminalPortoDestino", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"TipoContainerReserva", ValueKind::Contract, 71, 5},  // TipoContainer
    {"TipoDocumentoAverbacao", ValueKind::Enumeration, 8, 1},  // TipoDocumentoAverbacao
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"TipoPagamento", ValueKind::Enumeration, 4, 1},  // TipoPagamento
    {"TipoPropostaFeeder", ValueKind::Enumeration, 5, 1},  // TipoPropostaFeeder
    {"TipoRateio", ValueKind::Enumeration, 36, 1},  // TipoEmissaoCTeDocumentos
    {"TipoServicoCarga", ValueKind::Enumeration, 60, 5},  // TipoServicoCarga
    {"TipoTomador", ValueKind::Enumeration, 6, 1},  // TipoTomador
    {"Tomador", ValueKind::Contract, 129, 5},  // Pessoa
    {"Transbordo", ValueKind::Array, 36, 5},  // ArrayOfTransbordo
    {"TransportadoraEmitente", ValueKind::Contract, 1, 5},  // ObjetosDeValor.Empresa
    {"TransportadoraEmitentePedido", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"UsarOutroEnderecoDestino", ValueKind::Boolean, -1, 1},
    {"UsarOutroEnderecoOrigem", ValueKind::Boolean, -1, 1},
    {"ValidarNumeroContainer", ValueKind::Boolean, -1, 1},
    {"ValorDescarga", ValueKind::Decimal, -1, 1},
    {"ValorFrete", ValueKind::Contract, 85, 5},  // FreteValor
    {"ValorFreteCalculado", ValueKind::Boolean, -1, 1},
    {"ValorPedagio", ValueKind::Decimal, -1, 1},
    {"ValorTaxaDocumento", ValueKind::Decimal, -1, 1},
    {"ValorTotalPaletes", ValueKind::Decimal, -1, 1},
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"ViagemJaFoiFinalizada", ValueKind::Boolean, -1, 1},
    {"ViagemLongoCurso", ValueKind::Contract, 69, 5},  // Viagem
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"DataValidade", ValueKind::String, -1, 5},
    {"ProtocoloPedido", ValueKind::Int, -1, 1},
    {"ProtocolReferenceIntegration", ValueKind::String, -1, 4},
    {"ClientReference", ValueKind::String, -1, 4},
    {"Reference", ValueKind::String, -1, 4},
    {"ModeOfTransport", ValueKind::Int, -1, 0},
    {"TypeOfTransport", ValueKind::Int, -1, 0},
    {"Status", ValueKind::Contract, 175, 4},  // BookingStatus
    {"Portage", ValueKind::Contract, 171, 4},  // BookingPortage
    {"Container", ValueKind::Contract, 169, 4},  // BookingContainer
    {"ContainerDetails", ValueKind::Contract, 170, 4},  // BookingContainerDetails
    {"EmptyGate", ValueKind::DateTime, -1, 0},
    {"TerminalName", ValueKind::String, -1, 4},
    {"ContainerAtCY", ValueKind::DateTime, -1, 0},
    {"ContainerNumber", ValueKind::String, -1, 4},
    {"SealNumber", ValueKind::String, -1, 4},
    {"EmptyGateInDestination", ValueKind::DateTime, -1, 0},
    {"Freight", ValueKind::Contract, 173, 4},  // BookingPortageFreight
    {"RoutingInformation", ValueKind::Contract, 174, 4},  // BookingPortageRoutingInformation
    {"CargoDetails", ValueKind::Contract, 172, 4},  // BookingPortageCargoDetails
    {"TotalNumberOfPackages", ValueKind::Int, -1, 0},
    {"BookingDate", ValueKind::DateTime, -1, 0},
    {"BookingNumber", ValueKind::Int, -1, 0},
    {"Despachante", ValueKind::String, -1, 4},
    {"PortOfLoading", ValueKind::String, -1, 4},
    {"PortOfLoadingETS", ValueKind::DateTime, -1, 0},
    {"PortOfDischargeETA", ValueKind::DateTime, -1, 0},
    {"RevisionOfDeparture", ValueKind::DateTime, -1, 0},
    {"Departure", ValueKind::DateTime, -1, 0},
    {"RevisionArrival", ValueKind::DateTime, -1, 0},
    {"FinalArrival", ValueKind::DateTime, -1, 0},
    {"GateOutDestination", ValueKind::DateTime, -1, 0},
    {"ShippingLineSCACCode", ValueKind::String, -1, 4},
    {"OceanBLNo", ValueKind::String, -1, 4},
    {"VoyageNo", ValueKind::String, -1, 4},
    {"VesselName", ValueKind::String, -1, 4},
    {"ShipmentMovement", ValueKind::Int, -1, 0},
    {"CargoDeadline", ValueKind::DateTime, -1, 0},
    {"DraftDeadline", ValueKind::DateTime, -1, 0},
    {"RoutingCode", ValueKind::Int, -1, 0},
    {"VoyageNo", ValueKind::Int, -1, 0},
    {"VesselName", ValueKind::String, -1, 4},
    {"PortOfoadingLocation", ValueKind::String, -1, 4},
    {"PortOfLoading", ValueKind::DateTime, -1, 0},
    {"PortOfDischargLocation", ValueKind::String, -1, 4},
    {"PortOfDischarge", ValueKind::DateTime, -1, 0},
    {"ShipmentStatus", ValueKind::Int, -1, 0},
    {"StatusMaritme", ValueKind::Contract, 177, 4},  // BookingStatusMaritme
    {"StatusAir", ValueKind::Contract, 176, 4},  // BookingStatusAir
    {"StatusCode", ValueKind::String, -1, 4},
    {"StatusDateTime", ValueKind::DateTime, -1, 0},
    {"UTCTimeDifference", ValueKind::String, -1, 4},
    {"StatusLocation", ValueKind::String, -1, 4},
    {"StatusCode", ValueKind::String, -1, 4},
    {"StatusDateTime", ValueKind::DateTime, -1, 0},
    {"UTCTimeDifference", ValueKind::String, -1, 4},
    {"StatusLocation", ValueKind::String, -1, 4},
    {"StatusRemarks", ValueKind::String, -1, 4},
    {"CargasFilhas", ValueKind::Array, 78, 5},  // ArrayOfCargaFilhaAguardandoIntegracao
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"Container", ValueKind::Contract, 70, 5},  // Container
    {"Lacre1", ValueKind::String, -1, 5},
    {"Lacre2", ValueKind::String, -1, 5},
    {"Lacre3", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"PortoDestino", ValueKind::Contract, 66, 5},  // Porto
    {"PortoOrigem", ValueKind::Contract, 66, 5},  // Porto
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"TerminalPortoDestino", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"TerminalPortoOrigem", ValueKind::Contract, 68, 5},  // TerminalPorto
    {"Transbordo", ValueKind::Array, 36, 5},  // ArrayOfTransbordo
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"Conhecimentos", ValueKind::Array, 65, 5},  // WebService.CTe.ArrayOfCTe
    {"PesoBruto", ValueKind::Decimal, -1, 1},
    {"PesoLiquido", ValueKind::Decimal, -1, 1},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"ValorFrete", ValueKind::Decimal, -1, 1},
    {"ValorFreteAPagar", ValueKind::Decimal, -1, 1},
    {"ValorFreteEmbarcador", ValueKind::Decimal, -1, 1},
    {"ValorFreteLiquido", ValueKind::Decimal, -1, 1},
    {"ValorICMS", ValueKind::Decimal, -1, 1},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"DataCriacaoCarga", ValueKind::String, -1, 5},
    {"FecharCargaAutomaticamente", ValueKind::Boolean, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroPreCarga", ValueKind::String, -1, 5},
    {"Pedidos", ValueKind::Array, 83, 5},  // WebService.Carga.ArrayOfPedido
    {"DadosPedidos", ValueKind::Array, 79, 5},  // ArrayOfCargaPreCalculoFreteDadosPedido
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"ProtocoloTipoOperacao", ValueKind::String, -1, 5},
    {"PesoCargaPedido", ValueKind::Decimal, -1, 1},
    {"ProtocoloPedido", ValueKind::Int, -1, 1},
    {"Polilinha", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"TempoViagemMinutos", ValueKind::Int, -1, 1},
    {"TipoUltimoPontoRoteirizacao", ValueKind::Enumeration, 93, 5},  // TipoUltimoPontoRoteirizacao
    {"Mensagem", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"SituacaoCarga", ValueKind::Enumeration, 78, 1},  // SituacaoCarga
    {"CodigoIntegracaoFilial", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, 5},
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"Reboque1", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"Reboque2", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracaoContainer", ValueKind::String, -1, 5},
    {"DataEmbarque", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"NumeroEtiqueta", ValueKind::String, -1, 5},
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, 5},
    {"PLP", ValueKind::String, -1, 5},
    {"CodigoPraca", ValueKind::Int, -1, 1},
    {"ConcessionariaCodigo", ValueKind::Int, -1, 1},
    {"ConcessionariaNome", ValueKind::String, -1, 5},
    {"NomePraca", ValueKind::String, -1, 5},
    {"NomeRodovia", ValueKind::String, -1, 5},
    {"Valor", ValueKind::Decimal, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"Mensagem", ValueKind::String, -1, 5},
    {"ProtocoloReferencia", ValueKind::String, -1, 5},
    {"Status", ValueKind::Boolean, -1, 1},
    {"CargaDePreCarga", ValueKind::Boolean, -1, 1},
    {"DataCriacaoCarga", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"Destino", ValueKind::String, -1, 5},
    {"FilialOrigem", ValueKind::String, -1, 5},
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"Origem", ValueKind::String, -1, 5},
    {"Pedidos", ValueKind::Array, 83, 5},  // WebService.Carga.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, 1},
    {"TipoCarga", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"DataCancelamento", ValueKind::String, -1, 5},
    {"MotivoCancelamento", ValueKind::String, -1, 5},
    {"MotivoRejeicaoCancelamento", ValueKind::String, -1, 5},
    {"SituacaoCancelamento", ValueKind::Enumeration, 52, 1},  // RetornoSolicitacaoCancelamento
    {"UsuarioERP", ValueKind::String, -1, 5},
    {"UsuarioRidivaruvuziz", ValueKind::String, -1, 5},
    {"CompraComEixosSuspensos", ValueKind::Boolean, -1, 1},
    {"NumeroValePedagio", ValueKind::String, -1, 5},
    {"Observacao", ValueKind::String, -1, 5},
    {"PracasValePedagio", ValueKind::Array, 82, 5},  // ArrayOfPracaValePedagio
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"QuantidadeEixos", ValueKind::Int, -1, 1},
    {"TipoIntegradora", ValueKind::Enumeration, 88, 1},  // TipoIntegracao
    {"ValorTotalValePedagio", ValueKind::Decimal, -1, 1},
    {"CodigoAgrupador", ValueKind::String, -1, 5},
    {"DataPrevisaoInicioViagem", ValueKind::String, -1, 5},
    {"Pedidos", ValueKind::Array, 85, 5},  // ArrayOfPedidoAgrupamento
    {"Roteirizacao", ValueKind::Array, 86, 5},  // ArrayOfRoteirizacao
    {"TipoViagem", ValueKind::String, -1, 5},
    {"Transportadora", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"DataCarregamento", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"Expedidor", ValueKind::Contract, 129, 5},  // Pessoa
    {"IDIntegracao", ValueKind::Int, -1, 1},
    {"NotasFiscal", ValueKind::Array, 49, 5},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"NumeroPedido", ValueKind::String, -1, 5},
    {"PedidoDeEncaixe", ValueKind::Boolean, -1, 1},
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Reentrega", ValueKind::Boolean, -1, 1},
    {"DataInicioDescarregamento", ValueKind::String, -1, 5},
    {"DataPrevisaoChegada", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"IdEntrega", ValueKind::String, -1, 5},
    {"JanelaDeRecebimento", ValueKind::String, -1, 5},
    {"Sequencia", ValueKind::Int, -1, 1},
    {"TempoDescarregamentoMinutos", ValueKind::Int, -1, 1},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"CodigoMensagem", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Status", ValueKind::String, -1, 5},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"Pedidos", ValueKind::Array, 88, 5},  // WebService.Carga.Resumo.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, 1},
    {"Situacao", ValueKind::String, -1, 5},
    {"CTe", ValueKind::Array, 87, 5},  // ArrayOfDocumento
    {"NFSe", ValueKind::Array, 87, 5},  // ArrayOfDocumento
    {"NumeroPedidoEmbarcador", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"CodigoRetorno", ValueKind::String, -1, 5},
    {"DataRetorno", ValueKind::DateTime, -1, 5},
    {"MensagemRetorno", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::String, -1, 5},
    {"Status", ValueKind::Enumeration, 10, 1},  // StatusAverbacaoCTe
    {"Tipo", ValueKind::Enumeration, 12, 1},  // TipoAverbacaoCTe
    {"AverbacaoCTes", ValueKind::Array, 90, 5},  // ArrayOfEnvioCancelamentoAverbacaoCTe
    {"CTes", ValueKind::Array, 91, 5},  // ArrayOfEnvioCancelamentoCTe
    {"CancelarDocumentosEmitidosNoEmbarcador", ValueKind::Boolean, -1, 1},
    {"DataCancelamento", ValueKind::DateTime, -1, 5},
    {"DuplicarCarga", ValueKind::Boolean, -1, 1},
    {"EnviouAverbacoesCTesParaCancelamento", ValueKind::Boolean, -1, 1},
    {"Justificativa", ValueKind::Contract, 82, 5},  // Justificativa
    {"JustificativaCancelamento", ValueKind::Contract, 205, 5},  // JustificativaCancelamento
    {"LiberarPedidosParaMontagemCarga", ValueKind::Boolean, -1, 1},
    {"MotivoCancelamento", ValueKind::String, -1, 5},
    {"OperadorResponsavel", ValueKind::String, -1, 5},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"Situacao", ValueKind::Enumeration, 77, 1},  // SituacaoCancelamentoCarga
    {"SituacaoCargaNoCancelamento", ValueKind::Enumeration, 78, 1},  // SituacaoCarga
    {"Tipo", ValueKind::Enumeration, 85, 1},  // TipoCancelamentoCarga
    {"Usuario", ValueKind::String, -1, 5},
    {"Cancelado", ValueKind::String, -1, 5},
    {"ChaveCTe", ValueKind::String, -1, 5},
    {"DataAnulacao", ValueKind::DateTime, -1, 5},
    {"DataCancelamento", ValueKind::DateTime, -1, 5},
    {"DataRetornoSefaz", ValueKind::DateTime, -1, 5},
    {"MensagemRetornoSefaz", ValueKind::String, -1, 5},
    {"ObservacaoCancelamento", ValueKind::String, -1, 5},
    {"ProtocoloCancelamentoInutilizacao", ValueKind::String, -1, 5},
    {"Status", ValueKind::String, -1, 5},
    {"Codigo", ValueKind::Int, -1, 1},
    {"CodigoIntegradao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"DataCancelamento", ValueKind::DateTime, -1, 5},
    {"MotivoCancelamento", ValueKind::String, -1, 5},
    {"PossuiDocumentoCancelado", ValueKind::Boolean, -1, 1},
    {"ProtocoloCancelamento", ValueKind::Int, -1, 1},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"DataHoraEncaixe", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 79, 5},  // Embarcador.Filial.Filial
    {"ModeloVeicular", ValueKind::Contract, 43, 5},  // ModeloVeicular
    {"Motorista", ValueKind::Contract, 42, 5},  // Embarcador.Carga.Motorista
    {"Pedidos", ValueKind::Array, 92, 5},  // WebService.Carregamento.EncaixeRetira.ArrayOfPedido
    {"TipoCarga", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"Transportador", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"CodigoIntegracao", ValueKind::Int, -1, 1},
    {"IdLote", ValueKind::Int, -1, 1},
    {"IdProposta", ValueKind::Int, -1, 1},
    {"Produtos", ValueKind::Array, 93, 5},  // WebService.Carregamento.EncaixeRetira.ArrayOfProduto
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Peso", ValueKind::Decimal, -1, 1},
    {"Quantidade", ValueKind::Decimal, -1, 1},
    {"Data", ValueKind::String, -1, 5},
    {"Hora", ValueKind::String, -1, 5},
    {"Status", ValueKind::String, -1, 5},
    {"Chave", ValueKind::String, -1, 5},
    {"ChavesDeCTe", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"DataAutorizacao", ValueKind::DateTime, -1, 1},
    {"DataEmissao", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"PDF", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ProtocoloAutorizacao", ValueKind::String, -1, 5},
    {"ProtocolosDeCTe", ValueKind::Array, 105, 5},  // ArrayOfint
    {"Serie", ValueKind::Int, -1, 1},
    {"StatusMDFe", ValueKind::Enumeration, 7, 1},  // StatusMDFe
    {"TransportadoraEmitente", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"UFDestino", ValueKind::String, -1, 5},
    {"UFOrigem", ValueKind::String, -1, 5},
    {"XML", ValueKind::String, -1, 5},
    {"XMLAutorizacao", ValueKind::String, -1, 5},
    {"Destino", ValueKind::Contract, 0, 5},  // Localidade
    {"MDFe", ValueKind::Contract, 211, 5},  // MDFe
    {"Origem", ValueKind::Contract, 0, 5},  // Localidade
    {"PortoDesembarque", ValueKind::Contract, 66, 5},  // Porto
    {"PortoEmbarque", ValueKind::Contract, 66, 5},  // Porto
    {"TerminaisDestino", ValueKind::Array, 37, 5},  // ArrayOfTerminalPorto
    {"TerminaisOrigem", ValueKind::Array, 37, 5},  // ArrayOfTerminalPorto
    {"TipoModalMDFe", ValueKind::Enumeration, 103, 1},  // TipoModalMDFe
    {"TransportadoraEmitente", ValueKind::Contract, 1, 5},  // ObjetosDeValor.Empresa
    {"UsarDadosCTe", ValueKind::Boolean, -1, 1},
    {"UsarSeguroCTe", ValueKind::Boolean, -1, 1},
    {"Viagem", ValueKind::Contract, 69, 5},  // Viagem
    {"ListaCIOT", ValueKind::Array, 60, 5},  // ArrayOfCIOT
    {"ListaValePedagio", ValueKind::Array, 61, 5},  // MDFe.ArrayOfValePedagio
    {"Motoristas", ValueKind::Array, 26, 5},  // Embarcador.Carga.ArrayOfMotorista
    {"ProtocolosDasCargas", ValueKind::Array, 105, 5},  // ArrayOfint
    {"Veiculo", ValueKind::Contract, 87, 5},  // Embarcador.Frota.Veiculo
    {"protocoloMDFeManual", ValueKind::Int, -1, 1},
    {"Chave", ValueKind::String, -1, 5},
    {"CodigoIntegracaoDestinatario", ValueKind::String, -1, 5},
    {"CodigoIntegracaoEmitente", ValueKind::String, -1, 5},
    {"Numero", ValueKind::Int, -1, 1},
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"Serie", ValueKind::String, -1, 5},
    {"CPFResponsavel", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"Descricao", ValueKind::String, -1, 5},
    {"NomeResponsavel", ValueKind::String, -1, 5},
    {"NumeroCargaEmbarcador", ValueKind::String, -1, 5},
    {"NumeroOcorrencia", ValueKind::Int, -1, 1},
    {"Pedidos", ValueKind::Array, 97, 5},  // WebService.Ocorrencia.ArrayOfPedido
    {"Protocolo", ValueKind::Int, -1, 1},
    {"ProtocoloCarga", ValueKind::Int, -1, 1},
    {"NumeroEmbarcador", ValueKind::String, -1, 5},
    {"Protocolo", ValueKind::Int, -1, 1},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"NCM", ValueKind::String, -1, 5},
    {"Situacao", ValueKind::Enumeration, 55, 1},  // SituacaoFilial
    {"UsoMaterial", ValueKind::Enumeration, 61, 1},  // UsoMaterial
    {"Canal", ValueKind::String, -1, 5},
    {"CodigoIntegracao", ValueKind::String, -1, 5},
    {"DescricaoHierarquia", ValueKind::String, -1, 5},
    {"Hierarquia", ValueKind::String, -1, 5},
    {"Nivel", ValueKind::String, -1, 5},
    {"Setor", ValueKind::String, -1, 5},
    {"Companhia", ValueKind::String, -1, 5},
    {"DataPrevisaoEntrega", ValueKind::String, -1, 5},
    {"Destinatario", ValueKind::Contract, 129, 5},  // Pessoa
    {"ETA", ValueKind::String, -1, 5},
    {"Navio", ValueKind::String, -1, 5},
    {"Ordem", ValueKind::String, -1, 5},
    {"PesoBrutoTotal", ValueKind::Decimal, -1, 1},
    {"PortoChegada", ValueKind::String, -1, 5},
    {"PortoSaida", ValueKind::String, -1, 5},
    {"ProtocoloIntegracaoPedido", ValueKind::Int, -1, 1},
    {"Recebedor", ValueKind::Contract, 129, 5},  // Pessoa
    {"Remetente", ValueKind::Contract, 129, 5},  // Pessoa
    {"Reserva", ValueKind::String, -1, 5},
    {"Resumo", ValueKind::String, -1, 5},
    {"Temperatura", ValueKind::String, -1, 5},
    {"TipoEmbarque", ValueKind::String, -1, 5},
    {"Vendedor", ValueKind::String, -1, 5},
    {"MotivoRejeicao", ValueKind::String, -1, 5},
    {"ProtocoloIntegracaoPedido", ValueKind::Int, -1, 1},
    {"Situacao", ValueKind::Enumeration, 76, 1},  // SituacaoAlteracaoPedido
    {"DataCriacaoCarga", ValueKind::String, -1, 5},
    {"DataInicioCarregamento", ValueKind::String, -1, 5},
    {"DataTerminoCarregamento", ValueKind::String, -1, 5},
    {"DocumentoGlobalizado", ValueKind::Boolean, -1, 1},
    {"ExternalID1", ValueKind::String, -1, 5},
    {"ExternalID2", ValueKind::String, -1, 5},
    {"Filial", ValueKind::Contract, 4, 5},  // ObjetosDeValor.Filial
    {"InformacoesAdicionais", ValueKind::Contract, 135, 5},  // InformacoesAdicionais
    {"Lacres", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"Motoristas", ValueKind::Array, 101, 5},  // WebService.Rest.ArrayOfMotorista
    {"NumeroCarga", ValueKind::String, -1, 5},
    {"Pedido", ValueKind::Array, 104, 5},  // WebService.Rest.Brimwell.ArrayOfPedido
    {"TipoCargaEmbarcador", ValueKind::Contract, 51, 5},  // TipoCargaEmbarcador
    {"TipoDT", ValueKind::Contract, 136, 5},  // TipoDT
    {"TipoOperacao", ValueKind::Contract, 45, 5},  // TipoOperacao
    {"TransportadoraEmitente", ValueKind::Contract, 127, 5},  // Embarcador.Pessoas.Empresa
    {"UnidadeNegocio", ValueKind::Contract, 138, 5},  // UnidadeNegocio
    {"Veiculo", ValueKind::Contract, 224, 5},  // WebService.Rest.Veiculo
    {"CPF", ValueKind::String, -1, 5},
    {"Nome", ValueKind::String, -1, 5},
    {"Placa", ValueKind::String, -1, 5},
    {"Reboques", ValueKind::Array, 102, 5},  // WebService.Rest.ArrayOfVeiculo
    {"Agrupamento", ValueKind::String, -1, 5},
    {"CanalEntrega", ValueKind::Contract, 119, 5},  // CanalEntrega
    {"CanalVenda", ValueKind::Contract, 120, 5},  // CanalVenda
    {"Distancia", ValueKind::Decimal, -1, 1},
    {"Expedidor", ValueKind::Contract, 3, 5},  // Cliente
    {"ModeloVeicular", ValueKind::Contract, 43, 5},  // ModeloVeicular
    {"NaoPossuiValePedagio", ValueKind::Boolean, -1, 1},
    {"NumeroStage", ValueKind::String, -1, 5},
    {"NumeroVeiculo", ValueKind::Int, -1, 1},
    {"OrdemEntrega", ValueKind::Int, -1, 1},
    {"Recebedor", ValueKind::Contract, 3, 5},  // Cliente
    {"RelevanciaCusto", ValueKind::Boolean, -1, 1},
    {"TipoModal", ValueKind::Enumeration, 66, 1},  // TipoModal
    {"TipoPercurso", ValueKind::Enumeration, 94, 1},  // Vazio
    {"ProtocoloPedido", ValueKind::String, -1, 5},
    {"Stage", ValueKind::Array, 103, 5},  // ArrayOfStage
    {"TipoPercurso", ValueKind::Contract, 137, 5},  // TipoPercurso
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Boolean, -1, 1},
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::String, -1, 5},
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 75, 5},  // WebService.Carga.ArrayOfProtocolos
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Int, -1, 1},
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 229, 5},  // PaginacaoOfProtocolosVQbIXuKl
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Enumeration, 52, 1},  // RetornoSolicitacaoCancelamento
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 105, 5},  // ArrayOfint
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 233, 5},  // PaginacaoOfint
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 28, 5},  // ArrayOfCarregamento
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 23, 5},  // ArrayOfModeloVeicular
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 41, 5},  // Embarcador.Documentos.ArrayOfProtocolos
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 100, 5},  // ArrayOfRetornoAlteracaoPedido
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 32, 5},  // ArrayOfTipoCargaEmbarcador
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 25, 5},  // ArrayOfTipoOperacao
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 84, 5},  // WebService.Carga.ArrayOfValePedagio
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 52, 5},  // AgrupamentoCarga
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 77, 5},  // ArrayOfCargaAgrupadaAguardandoIntegracao
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 89, 5},  // ArrayOfCargaCancelamento
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 73, 5},  // ArrayOfCargaIntegracao
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 80, 5},  // ArrayOfCargaSituacao
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 76, 5},  // ArrayOfCarga
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 40, 5},  // ArrayOfDocumentacao
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 30, 5},  // ArrayOfEDINotfis
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 75, 5},  // WebService.Carga.ArrayOfProtocolos
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 57, 5},  // ArrayOfRateioFreteProduto
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 106, 5},  // ArrayOfstring
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 194, 5},  // WebService.Carga.CargaCancelamento
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 200, 5},  // WebService.Carga.Resumo.Carga
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 193, 5},  // WebService.Carga.Carga
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 53, 5},  // CarregamentoPreCarga
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 235, 5},  // PaginacaoOfCarregamentoYCIsJlsP
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 236, 5},  // PaginacaoOfModeloVeicularYCIsJlsP
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 237, 5},  // PaginacaoOfProtocolosoGuvdyq5
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 238, 5},  // PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 239, 5},  // PaginacaoOfTipoCargaEmbarcadorYCIsJlsP
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 240, 5},  // PaginacaoOfTipoOperacaoYCIsJlsP
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 241, 5},  // PaginacaoOfValePedagioVQbIXuKl
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 164, 5},  // WebService.Carga.Protocolos
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 50, 5},  // ArrayOfCanhoto
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 51, 5},  // ArrayOfCanhotoAvulso
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 96, 5},  // ArrayOfDadosNotaFiscal
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 49, 5},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 109, 5},  // CanhotoNotaFiscal
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 265, 5},  // PaginacaoOfCanhoto6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 266, 5},  // PaginacaoOfCanhotoAvulso6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 267, 5},  // PaginacaoOfDadosNotaFiscalgj5B5PAD
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 268, 5},  // PaginacaoOfNotaFiscal6G1AQy_Sx
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 67, 5},  // ArrayOfCTeAverbacao
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 68, 5},  // ArrayOfCTeComplementar
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 69, 5},  // ArrayOfCTeFatura
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 65, 5},  // WebService.CTe.ArrayOfCTe
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"Itens", ValueKind::Array, 72, 5},  // ArrayOfTitulo
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 12, 5},  // ArrayOfDadosAverbacao
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Array, 71, 5},  // ArrayOfSituacaoCTe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 11, 5},  // Embarcador.CTe.CTe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 142, 5},  // WebService.CTe.CTe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 141, 5},  // DocumentosCTe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 151, 5},  // FaturasCTe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 274, 5},  // PaginacaoOfCTeAverbacaopIzbOyUQ
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 275, 5},  // PaginacaoOfCTeComplementarpIzbOyUQ
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 276, 5},  // PaginacaoOfCTeFaturapIzbOyUQ
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 277, 5},  // PaginacaoOfCTepIzbOyUQ
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 278, 5},  // PaginacaoOfTitulopIzbOyUQ
    {"Status", ValueKind::Boolean, -1, 1},
    {"Itens", ValueKind::Array, 95, 5},  // ArrayOfMDFe
    {"NumeroTotalDeRegistro", ValueKind::Int, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 211, 5},  // MDFe
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 290, 5},  // PaginacaoOfMDFeUBGeyIFJ
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Contract, 214, 5},  // ProtocoloMDFeManual
    {"Status", ValueKind::Boolean, -1, 1},
    {"CodigoMensagem", ValueKind::Int, -1, 1},
    {"DataRetorno", ValueKind::String, -1, 5},
    {"Mensagem", ValueKind::String, -1, 5},
    {"Objeto", ValueKind::Enumeration, 7, 1},  // StatusMDFe
    {"Status", ValueKind::Boolean, -1, 1},
};

constexpr platform::ModelContract kContracts[] = {
    {1, "Localidade", "Localidade", 0, 9, 15},  // 0
    {1, "ObjetosDeValor.Empresa", "Empresa", 9, 37, 11},  // 1
    {1, "ObjetosDeValor.Motorista", "Motorista", 46, 5, 5},  // 2
    {1, "Cliente", "Cliente", 51, 46, 1},  // 3
    {1, "ObjetosDeValor.Filial", "Filial", 97, 4, 1},  // 4
    {2, "CTe.Observacao", "Observacao", 101, 2, 5},  // 5
    {3, "CTeAnulacao", "CTeAnulacao", 103, 2, 5},  // 6
    {3, "CTeSubstituicao", "CTeSubstituicao", 105, 11, 5},  // 7
    {3, "DocumentoAnterior", "DocumentoAnterior", 116, 2, 5},  // 8
    {3, "DocumentoAnteriorPapel", "DocumentoAnteriorPapel", 118, 5, 5},  // 9
    {3, "Duplicata", "Duplicata", 123, 3, 5},  // 10
    {3, "Embarcador.CTe.CTe", "CTe", 126, 67, 5},  // 11
    {3, "Embarcador.CTe.CTeComplementar", "CTeComplementar", 193, 1, 5},  // 12
    {3, "Embarcador.CTe.NotaFiscal", "NotaFiscal", 194, 17, 5},  // 13
    {3, "Embarcador.CTe.Observacao", "Observacao", 211, 2, 5},  // 14
    {3, "Embarcador.CTe.UnidadeMedida", "UnidadeMedida", 213, 2, 5},  // 15
    {3, "InformacaoCarga", "InformacaoCarga", 215, 9, 5},  // 16
    {3, "NFe", "NFe", 224, 16, 5},  // 17
    {3, "OutroDocumento", "OutroDocumento", 240, 11, 5},  // 18
    {3, "ProdutoPerigoso", "ProdutoPerigoso", 251, 9, 5},  // 19
    {3, "QuantidadeCarga", "QuantidadeCarga", 260, 4, 5},  // 20
    {3, "Seguro", "Seguro", 264, 6, 5},  // 21
    {3, "ApoliceSeguro", "ApoliceSeguro", 270, 13, 4},  // 22
    {3, "DadosAverbacao", "DadosAverbacao", 283, 23, 4},  // 23
    {3, "Seguradora", "Seguradora", 306, 3, 4},  // 24
    {3, "TokenCte", "TokenCte", 309, 1, 4},  // 25
    {3, "InformacaoModal", "InformacaoModal", 310, 25, 5},  // 26
    {3, "ModalAereo", "ModalAereo", 335, 8, 5},  // 27
    {3, "ModalAereoManuseio", "ModalAereoManuseio", 343, 1, 5},  // 28
    {3, "ModalAquaviario", "ModalAquaviario", 344, 6, 5},  // 29
    {3, "ModalAquaviarioBalsa", "ModalAquaviarioBalsa", 350, 1, 5},  // 30
    {3, "ModalAquaviarioContainer", "ModalAquaviarioContainer", 351, 6, 5},  // 31
    {3, "ModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento", 357, 5, 5},  // 32
    {3, "ModalDutoviario", "ModalDutoviario", 362, 3, 5},  // 33
    {3, "ModalFerroviario", "ModalFerroviario", 365, 7, 5},  // 34
    {3, "ModalFerroviarioFerrovia", "ModalFerroviarioFerrovia", 372, 1, 5},  // 35
    {3, "ModalMultimodal", "ModalMultimodal", 373, 3, 5},  // 36
    {3, "ModalMultimodalContainer", "ModalMultimodalContainer", 376, 5, 5},  // 37
    {3, "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento", 381, 5, 5},  // 38
    {3, "ModalRodoviario", "ModalRodoviario", 386, 6, 5},  // 39
    {4, "Anexo", "Anexo", 392, 3, 15},  // 40
    {4, "DivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular", 395, 6, 15},  // 41
    {4, "Embarcador.Carga.Motorista", "Motorista", 401, 30, 15},  // 42
    {4, "ModeloVeicular", "ModeloVeicular", 431, 7, 15},  // 43
    {4, "MotoristaContato", "MotoristaContato", 438, 6, 15},  // 44
    {4, "TipoOperacao", "TipoOperacao", 444, 11, 15},  // 45
    {4, "UnidadeDeMedida", "UnidadeDeMedida", 455, 3, 15},  // 46
    {4, "Averbacao", "Averbacao", 458, 5, 3},  // 47
    {4, "CargaPedidoProduto", "CargaPedidoProduto", 463, 8, 3},  // 48
    {4, "CentroCusto", "CentroCusto", 471, 2, 3},  // 49
    {4, "PropostaComercial", "PropostaComercial", 473, 2, 3},  // 50
    {4, "TipoCargaEmbarcador", "TipoCargaEmbarcador", 475, 7, 3},  // 51
    {4, "AgrupamentoCarga", "AgrupamentoCarga", 482, 2, 1},  // 52
    {4, "CarregamentoPreCarga", "CarregamentoPreCarga", 484, 4, 1},  // 53
    {4, "Distribuicao", "Distribuicao", 488, 3, 1},  // 54
    {4, "Doca", "Doca", 491, 1, 1},  // 55
    {4, "EDINotfis", "EDINotfis", 492, 3, 1},  // 56
    {4, "Embarcador.Carga.BlocoCarregamento", "BlocoCarregamento", 495, 2, 1},  // 57
    {4, "Embarcador.Carga.Carregamento", "Carregamento", 497, 14, 1},  // 58
    {4, "EmpresaResponsavel", "EmpresaResponsavel", 511, 2, 1},  // 59
    {4, "FaixaTemperatura", "FaixaTemperatura", 513, 2, 1},  // 60
    {4, "FreteNegociado", "FreteNegociado", 515, 3, 1},  // 61
    {4, "FreteNegociadoAprovador", "FreteNegociadoAprovador", 518, 2, 1},  // 62
    {4, "Funcionario", "Funcionario", 520, 10, 1},  // 63
    {4, "TipoDetalhe", "TipoDetalhe", 530, 2, 1},  // 64
    {4, "Navio", "Navio", 532, 10, 15},  // 65
    {4, "Porto", "Porto", 542, 13, 15},  // 66
    {4, "Schedule", "Schedule", 555, 9, 15},  // 67
    {4, "TerminalPorto", "TerminalPorto", 564, 12, 15},  // 68
    {4, "Viagem", "Viagem", 576, 16, 15},  // 69
    {4, "Container", "Container", 592, 15, 7},  // 70
    {4, "TipoContainer", "TipoContainer", 607, 13, 7},  // 71
    {4, "Transbordo", "Transbordo", 620, 6, 3},  // 72
    {5, "Embarcador.Carga.MontagemCarga.BlocoCarregamento", "BlocoCarregamento", 626, 2, 1},  // 73
    {6, "ContaContabil", "ContaContabil", 628, 1, 5},  // 74
    {6, "Embarcador.ConfiguracaoContabil.CentroResultado", "CentroResultado", 629, 2, 5},  // 75
    {7, "Documentacao", "Documentacao", 631, 13, 1},  // 76
    {7, "Embarcador.Documentos.Protocolos", "Protocolos", 644, 1, 1},  // 77
    {9, "RetornoIntegracaoPagamento", "RetornoIntegracaoPagamento", 645, 3, 4},  // 78
    {10, "Embarcador.Filial.Filial", "Filial", 648, 7, 3},  // 79
    {11, "Embarcador.Financeiro.CentroResultado", "CentroResultado", 655, 2, 15},  // 80
    {11, "PlanoDeConta", "PlanoDeConta", 657, 4, 3},  // 81
    {11, "Justificativa", "Justificativa", 661, 3, 1},  // 82
    {12, "Componente", "Componente", 664, 3, 7},  // 83
    {12, "ComponenteAdicional", "ComponenteAdicional", 667, 4, 7},  // 84
    {12, "FreteValor", "FreteValor", 671, 8, 7},  // 85
    {12, "FreteRota", "FreteRota", 679, 16, 1},  // 86
    {13, "Embarcador.Frota.Veiculo", "Veiculo", 695, 54, 15},  // 87
    {13, "Equipamento", "Equipamento", 749, 17, 15},  // 88
    {13, "Marca", "Marca", 766, 4, 15},  // 89
    {13, "Modelo", "Modelo", 770, 7, 15},  // 90
    {13, "Proprietario", "Proprietario", 777, 7, 15},  // 91
    {13, "SegmentoVeiculo", "SegmentoVeiculo", 784, 2, 15},  // 92
    {13, "TecnologiaRastreador", "TecnologiaRastreador", 786, 3, 15},  // 93
    {13, "TipoComunicacaoRastreador", "TipoComunicacaoRastreador", 789, 2, 15},  // 94
    {14, "ICMS", "ICMS", 791, 12, 7},  // 95
    {15, "ISS", "ISS", 803, 6, 7},  // 96
    {16, "Endereco", "Endereco", 809, 18, 15},  // 97
    {16, "EnderecoDadosComplementares", "EnderecoDadosComplementares", 827, 4, 15},  // 98
    {16, "Pais", "Pais", 831, 3, 15},  // 99
    {16, "Regiao", "Regiao", 834, 4, 15},  // 100
    {17, "Fronteira", "Fronteira", 838, 5, 1},  // 101
    {17, "SubareaCliente", "SubareaCliente", 843, 5, 1},  // 102
    {18, "Canhoto", "Canhoto", 848, 12, 3},  // 103
    {18, "Embarcador.NFe.NotaFiscal", "NotaFiscal", 860, 90, 3},  // 104
    {18, "Lote", "Lote", 950, 4, 3},  // 105
    {18, "NotaFiscalContabilizacao", "NotaFiscalContabilizacao", 954, 18, 3},  // 106
    {18, "Volume", "Volume", 972, 7, 3},  // 107
    {18, "CanhotoAvulso", "CanhotoAvulso", 979, 5, 2},  // 108
    {18, "CanhotoNotaFiscal", "CanhotoNotaFiscal", 984, 2, 2},  // 109
    {18, "NotaFiscalChave", "NotaFiscalChave", 986, 4, 2},  // 110
    {18, "TokenNF", "TokenNF", 990, 3, 2},  // 111
    {19, "Embarcador.Pedido.Produto", "Produto", 993, 63, 3},  // 112
    {19, "FinalidadeProduto", "FinalidadeProduto", 1056, 4, 3},  // 113
    {19, "LinhaSeparacao", "LinhaSeparacao", 1060, 5, 3},  // 114
    {19, "MarcaProduto", "MarcaProduto", 1065, 2, 3},  // 115
    {19, "ProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade", 1067, 7, 3},  // 116
    {19, "TipoEmbalagem", "TipoEmbalagem", 1074, 2, 3},  // 117
    {19, "BlocosPedidosCarregamento", "BlocosPedidosCarregamento", 1076, 2, 1},  // 118
    {19, "CanalEntrega", "CanalEntrega", 1078, 3, 1},  // 119
    {19, "CanalVenda", "CanalVenda", 1081, 3, 1},  // 120
    {19, "Deposito", "Deposito", 1084, 2, 1},  // 121
    {19, "RateioFreteProduto", "RateioFreteProduto", 1086, 10, 1},  // 122
    {19, "RateioFreteProdutoComponentes", "RateioFreteProdutoComponentes", 1096, 3, 1},  // 123
    {20, "Banco", "Banco", 1099, 2, 15},  // 124
    {20, "Certificado", "Certificado", 1101, 3, 15},  // 125
    {20, "DadosBancarios", "DadosBancarios", 1104, 6, 15},  // 126
    {20, "Embarcador.Pessoas.Empresa", "Empresa", 1110, 19, 15},  // 127
    {20, "GrupoPessoa", "GrupoPessoa", 1129, 4, 15},  // 128
    {20, "Pessoa", "Pessoa", 1133, 43, 15},  // 129
    {21, "EnderecoProduto", "EnderecoProduto", 1176, 4, 3},  // 130
    {22, "PerfilAcesso", "PerfilAcesso", 1180, 6, 1},  // 131
    {24, "MDFe.ValePedagio", "ValePedagio", 1186, 7, 10},  // 132
    {24, "CIOT", "CIOT", 1193, 2, 8},  // 133
    {25, "MesoRegiao", "MesoRegiao", 1195, 2, 15},  // 134
    {25, "InformacoesAdicionais", "InformacoesAdicionais", 1197, 1, 1},  // 135
    {25, "TipoDT", "TipoDT", 1198, 2, 1},  // 136
    {25, "TipoPercurso", "TipoPercurso", 1200, 2, 1},  // 137
    {25, "UnidadeNegocio", "UnidadeNegocio", 1202, 2, 1},  // 138
    {26, "CTeAnterior", "CTeAnterior", 1204, 11, 5},  // 139
    {26, "CTeAnteriorNota", "CTeAnteriorNota", 1215, 7, 5},  // 140
    {26, "DocumentosCTe", "DocumentosCTe", 1222, 11, 5},  // 141
    {26, "WebService.CTe.CTe", "CTe", 1233, 127, 5},  // 142
    {26, "CampoCCe", "CampoCCe", 1360, 10, 4},  // 143
    {26, "CamposCCe", "CamposCCe", 1370, 1, 4},  // 144
    {26, "CCe", "CCe", 1371, 11, 4},  // 145
    {26, "CTeAverbacao", "CTeAverbacao", 1382, 6, 4},  // 146
    {26, "CTeFatura", "CTeFatura", 1388, 25, 4},  // 147
    {26, "DadosCTes", "DadosCTes", 1413, 2, 4},  // 148
    {26, "DadosDoMercante", "DadosDoMercante", 1415, 4, 4},  // 149
    {26, "Faturas", "Faturas", 1419, 6, 4},  // 150
    {26, "FaturasCTe", "FaturasCTe", 1425, 20, 4},  // 151
    {26, "RequestAnulacaoGerencial", "RequestAnulacaoGerencial", 1445, 3, 4},  // 152
    {26, "SituacaoCTe", "SituacaoCTe", 1448, 3, 4},  // 153
    {26, "Titulo", "Titulo", 1451, 5, 4},  // 154
    {26, "WebService.CTe.CTeComplementar", "CTeComplementar", 1456, 3, 4},  // 155
    {27, "CargaIntegracao", "CargaIntegracao", 1459, 269, 1},  // 156
    {27, "DadosTransporteMaritimo", "DadosTransporteMaritimo", 1728, 32, 1},  // 157
    {27, "Despachante", "Despachante", 1760, 2, 1},  // 158
    {27, "Especie", "Especie", 1762, 2, 1},  // 159
    {27, "InLand", "InLand", 1764, 2, 1},  // 160
    {27, "NavioViagem", "NavioViagem", 1766, 4, 1},  // 161
    {27, "PortoViagem", "PortoViagem", 1770, 4, 1},  // 162
    {27, "ViaTransporte", "ViaTransporte", 1774, 2, 1},  // 163
    {27, "WebService.Carga.Protocolos", "Protocolos", 1776, 6, 7},  // 164
    {27, "WebService.Carga.NotaFiscal", "NotaFiscal", 1782, 15, 3},  // 165
    {27, "WebService.Carga.Pedido", "Pedido", 1797, 88, 3},  // 166
    {27, "AjusteDatasPedido", "AjusteDatasPedido", 1885, 3, 1},  // 167
    {27, "Booking", "Booking", 1888, 8, 1},  // 168
    {27, "BookingContainer", "BookingContainer", 1896, 1, 1},  // 169
    {27, "BookingContainerDetails", "BookingContainerDetails", 1897, 6, 1},  // 170
    {27, "BookingPortage", "BookingPortage", 1903, 3, 1},  // 171
    {27, "BookingPortageCargoDetails", "BookingPortageCargoDetails", 1906, 1, 1},  // 172
    {27, "BookingPortageFreight", "BookingPortageFreight", 1907, 18, 1},  // 173
    {27, "BookingPortageRoutingInformation", "BookingPortageRoutingInformation", 1925, 7, 1},  // 174
    {27, "BookingStatus", "BookingStatus", 1932, 3, 1},  // 175
    {27, "BookingStatusAir", "BookingStatusAir", 1935, 4, 1},  // 176
    {27, "BookingStatusMaritme", "BookingStatusMaritme", 1939, 5, 1},  // 177
    {27, "CargaAgrupadaAguardandoIntegracao", "CargaAgrupadaAguardandoIntegracao", 1944, 2, 1},  // 178
    {27, "CargaAtualizacaoRolagem", "CargaAtualizacaoRolagem", 1946, 12, 1},  // 179
    {27, "CargaDocumentos", "CargaDocumentos", 1958, 9, 1},  // 180
    {27, "CargaFilhaAguardandoIntegracao", "CargaFilhaAguardandoIntegracao", 1967, 1, 1},  // 181
    {27, "CargaIntegracaoCompleta", "CargaIntegracaoCompleta", 1968, 6, 1},  // 182
    {27, "CargaPreCalculoFrete", "CargaPreCalculoFrete", 1974, 3, 1},  // 183
    {27, "CargaPreCalculoFreteDadosPedido", "CargaPreCalculoFreteDadosPedido", 1977, 2, 1},  // 184
    {27, "CargaRotaFrete", "CargaRotaFrete", 1979, 4, 1},  // 185
    {27, "CargaSituacao", "CargaSituacao", 1983, 4, 1},  // 186
    {27, "CodigosIntegracao", "CodigosIntegracao", 1987, 3, 1},  // 187
    {27, "DadosTransporte", "DadosTransporte", 1990, 7, 1},  // 188
    {27, "EmbarqueContainer", "EmbarqueContainer", 1997, 3, 1},  // 189
    {27, "PostagemCorreios", "PostagemCorreios", 2000, 3, 1},  // 190
    {27, "PracaValePedagio", "PracaValePedagio", 2003, 6, 1},  // 191
    {27, "RetornoBooking", "RetornoBooking", 2009, 4, 1},  // 192
    {27, "WebService.Carga.Carga", "Carga", 2013, 13, 1},  // 193
    {27, "WebService.Carga.CargaCancelamento", "CargaCancelamento", 2026, 6, 1},  // 194
    {27, "WebService.Carga.ValePedagio", "ValePedagio", 2032, 8, 1},  // 195
    {28, "Agrupador", "Agrupador", 2040, 7, 1},  // 196
    {28, "PedidoAgrupamento", "PedidoAgrupamento", 2047, 10, 1},  // 197
    {28, "Roteirizacao", "Roteirizacao", 2057, 7, 1},  // 198
    {29, "Documento", "Documento", 2064, 4, 1},  // 199
    {29, "WebService.Carga.Resumo.Carga", "Carga", 2068, 4, 1},  // 200
    {29, "WebService.Carga.Resumo.Pedido", "Pedido", 2072, 4, 1},  // 201
    {30, "EnvioCancelamentoAverbacaoCTe", "EnvioCancelamentoAverbacaoCTe", 2076, 8, 1},  // 202
    {30, "EnvioCancelamentoCarga", "EnvioCancelamentoCarga", 2084, 16, 1},  // 203
    {30, "EnvioCancelamentoCTe", "EnvioCancelamentoCTe", 2100, 9, 1},  // 204
    {30, "JustificativaCancelamento", "JustificativaCancelamento", 2109, 3, 1},  // 205
    {30, "WebService.CargaCancelamento.CargaCancelamento", "CargaCancelamento", 2112, 5, 1},  // 206
    {31, "WebService.Carregamento.EncaixeRetira.Carregamento", "Carregamento", 2117, 9, 1},  // 207
    {31, "WebService.Carregamento.EncaixeRetira.Pedido", "Pedido", 2126, 4, 1},  // 208
    {31, "WebService.Carregamento.EncaixeRetira.Produto", "Produto", 2130, 3, 1},  // 209
    {32, "AtualizacaoStatusEtapa", "AtualizacaoStatusEtapa", 2133, 3, 1},  // 210
    {33, "MDFe", "MDFe", 2136, 16, 8},  // 211
    {33, "MDFeAquaviario", "MDFeAquaviario", 2152, 12, 8},  // 212
    {33, "MDFeManual", "MDFeManual", 2164, 5, 8},  // 213
    {33, "ProtocoloMDFeManual", "ProtocoloMDFeManual", 2169, 1, 8},  // 214
    {34, "DadosNotaFiscal", "DadosNotaFiscal", 2170, 6, 2},  // 215
    {35, "Ocorrencia", "Ocorrencia", 2176, 9, 4},  // 216
    {35, "WebService.Ocorrencia.Pedido", "Pedido", 2185, 2, 4},  // 217
    {36, "Filiais", "Filiais", 2187, 4, 3},  // 218
    {36, "Organizacao", "Organizacao", 2191, 6, 3},  // 219
    {36, "AlteracaoPedido", "AlteracaoPedido", 2197, 17, 1},  // 220
    {36, "RetornoAlteracaoPedido", "RetornoAlteracaoPedido", 2214, 3, 1},  // 221
    {37, "DocumentoTransporte", "DocumentoTransporte", 2217, 18, 1},  // 222
    {37, "WebService.Rest.Motorista", "Motorista", 2235, 2, 1},  // 223
    {37, "WebService.Rest.Veiculo", "Veiculo", 2237, 2, 1},  // 224
    {38, "Stage", "Stage", 2239, 14, 1},  // 225
    {38, "WebService.Rest.Brimwell.Pedido", "Pedido", 2253, 3, 1},  // 226
    {39, "RetornoOfboolean", "RetornoOfboolean", 2256, 5, 15},  // 227
    {39, "RetornoOfstring", "RetornoOfstring", 2261, 5, 15},  // 228
    {39, "PaginacaoOfProtocolosVQbIXuKl", "PaginacaoOfProtocolosVQbIXuKl", 2266, 2, 3},  // 229
    {39, "RetornoOfint", "RetornoOfint", 2268, 5, 3},  // 230
    {39, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 2273, 5, 3},  // 231
    {39, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 2278, 5, 3},  // 232
    {39, "PaginacaoOfint", "PaginacaoOfint", 2283, 2, 5},  // 233
    {39, "RetornoOfPaginacaoOfint51p1vPsU", "RetornoOfPaginacaoOfint51p1vPsU", 2285, 5, 5},  // 234
    {39, "PaginacaoOfCarregamentoYCIsJlsP", "PaginacaoOfCarregamentoYCIsJlsP", 2290, 2, 1},  // 235
    {39, "PaginacaoOfModeloVeicularYCIsJlsP", "PaginacaoOfModeloVeicularYCIsJlsP", 2292, 2, 1},  // 236
    {39, "PaginacaoOfProtocolosoGuvdyq5", "PaginacaoOfProtocolosoGuvdyq5", 2294, 2, 1},  // 237
    {39, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", 2296, 2, 1},  // 238
    {39, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", 2298, 2, 1},  // 239
    {39, "PaginacaoOfTipoOperacaoYCIsJlsP", "PaginacaoOfTipoOperacaoYCIsJlsP", 2300, 2, 1},  // 240
    {39, "PaginacaoOfValePedagioVQbIXuKl", "PaginacaoOfValePedagioVQbIXuKl", 2302, 2, 1},  // 241
    {39, "RetornoOfAgrupamentoCargaYCIsJlsP", "RetornoOfAgrupamentoCargaYCIsJlsP", 2304, 5, 1},  // 242
    {39, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", 2309, 5, 1},  // 243
    {39, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", 2314, 5, 1},  // 244
    {39, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", 2319, 5, 1},  // 245
    {39, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", 2324, 5, 1},  // 246
    {39, "RetornoOfArrayOfCargaVQbIXuKl", "RetornoOfArrayOfCargaVQbIXuKl", 2329, 5, 1},  // 247
    {39, "RetornoOfArrayOfDocumentacaooGuvdyq5", "RetornoOfArrayOfDocumentacaooGuvdyq5", 2334, 5, 1},  // 248
    {39, "RetornoOfArrayOfEDINotfisYCIsJlsP", "RetornoOfArrayOfEDINotfisYCIsJlsP", 2339, 5, 1},  // 249
    {39, "RetornoOfArrayOfProtocolosVQbIXuKl", "RetornoOfArrayOfProtocolosVQbIXuKl", 2344, 5, 1},  // 250
    {39, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", 2349, 5, 1},  // 251
    {39, "RetornoOfArrayOfstringuHEDJ7Dj", "RetornoOfArrayOfstringuHEDJ7Dj", 2354, 5, 1},  // 252
    {39, "RetornoOfCargaCancelamentoVQbIXuKl", "RetornoOfCargaCancelamentoVQbIXuKl", 2359, 5, 1},  // 253
    {39, "RetornoOfCargapqvO6z3K", "RetornoOfCargapqvO6z3K", 2364, 5, 1},  // 254
    {39, "RetornoOfCargaVQbIXuKl", "RetornoOfCargaVQbIXuKl", 2369, 5, 1},  // 255
    {39, "RetornoOfCarregamentoPreCargaYCIsJlsP", "RetornoOfCarregamentoPreCargaYCIsJlsP", 2374, 5, 1},  // 256
    {39, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", 2379, 5, 1},  // 257
    {39, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", 2384, 5, 1},  // 258
    {39, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", 2389, 5, 1},  // 259
    {39, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", 2394, 5, 1},  // 260
    {39, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", 2399, 5, 1},  // 261
    {39, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", 2404, 5, 1},  // 262
    {39, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", 2409, 5, 1},  // 263
    {39, "RetornoOfProtocolosVQbIXuKl", "RetornoOfProtocolosVQbIXuKl", 2414, 5, 1},  // 264
    {39, "PaginacaoOfCanhoto6G1AQy_Sx", "PaginacaoOfCanhoto6G1AQy_Sx", 2419, 2, 2},  // 265
    {39, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", 2421, 2, 2},  // 266
    {39, "PaginacaoOfDadosNotaFiscalgj5B5PAD", "PaginacaoOfDadosNotaFiscalgj5B5PAD", 2423, 2, 2},  // 267
    {39, "PaginacaoOfNotaFiscal6G1AQy_Sx", "PaginacaoOfNotaFiscal6G1AQy_Sx", 2425, 2, 2},  // 268
    {39, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", 2427, 5, 2},  // 269
    {39, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", 2432, 5, 2},  // 270
    {39, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", 2437, 5, 2},  // 271
    {39, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", 2442, 5, 2},  // 272
    {39, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", 2447, 5, 2},  // 273
    {39, "PaginacaoOfCTeAverbacaopIzbOyUQ", "PaginacaoOfCTeAverbacaopIzbOyUQ", 2452, 2, 4},  // 274
    {39, "PaginacaoOfCTeComplementarpIzbOyUQ", "PaginacaoOfCTeComplementarpIzbOyUQ", 2454, 2, 4},  // 275
    {39, "PaginacaoOfCTeFaturapIzbOyUQ", "PaginacaoOfCTeFaturapIzbOyUQ", 2456, 2, 4},  // 276
    {39, "PaginacaoOfCTepIzbOyUQ", "PaginacaoOfCTepIzbOyUQ", 2458, 2, 4},  // 277
    {39, "PaginacaoOfTitulopIzbOyUQ", "PaginacaoOfTitulopIzbOyUQ", 2460, 2, 4},  // 278
    {39, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", 2462, 5, 4},  // 279
    {39, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", 2467, 5, 4},  // 280
    {39, "RetornoOfCTe_S2VakUsz", "RetornoOfCTe_S2VakUsz", 2472, 5, 4},  // 281
    {39, "RetornoOfCTepIzbOyUQ", "RetornoOfCTepIzbOyUQ", 2477, 5, 4},  // 282
    {39, "RetornoOfDocumentosCTepIzbOyUQ", "RetornoOfDocumentosCTepIzbOyUQ", 2482, 5, 4},  // 283
    {39, "RetornoOfFaturasCTepIzbOyUQ", "RetornoOfFaturasCTepIzbOyUQ", 2487, 5, 4},  // 284
    {39, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", 2492, 5, 4},  // 285
    {39, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", 2497, 5, 4},  // 286
    {39, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", 2502, 5, 4},  // 287
    {39, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 2507, 5, 4},  // 288
    {39, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", 2512, 5, 4},  // 289
    {39, "PaginacaoOfMDFeUBGeyIFJ", "PaginacaoOfMDFeUBGeyIFJ", 2517, 2, 8},  // 290
    {39, "RetornoOfMDFeUBGeyIFJ", "RetornoOfMDFeUBGeyIFJ", 2519, 5, 8},  // 291
    {39, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 2524, 5, 8},  // 292
    {39, "RetornoOfProtocoloMDFeManualUBGeyIFJ", "RetornoOfProtocoloMDFeManualUBGeyIFJ", 2529, 5, 8},  // 293
    {39, "RetornoOfStatusMDFeCgwIm_SdB", "RetornoOfStatusMDFeCgwIm_SdB", 2534, 5, 8},  // 294
};

constexpr platform::ModelArray kArrays[] = {
    {1, "ObjetosDeValor.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 2, 5},  // 0
    {2, "CTe.ArrayOfObservacao", "ArrayOfObservacao", ValueKind::Contract, 5, 5},  // 1
    {3, "ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", ValueKind::Contract, 8, 5},  // 2
    {3, "ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel", ValueKind::Contract, 9, 5},  // 3
    {3, "ArrayOfNFe", "ArrayOfNFe", ValueKind::Contract, 17, 5},  // 4
    {3, "ArrayOfOutroDocumento", "ArrayOfOutroDocumento", ValueKind::Contract, 18, 5},  // 5
    {3, "ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", ValueKind::Contract, 19, 5},  // 6
    {3, "ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", ValueKind::Contract, 20, 5},  // 7
    {3, "ArrayOfSeguro", "ArrayOfSeguro", ValueKind::Contract, 21, 5},  // 8
    {3, "Embarcador.CTe.ArrayOfCTe", "ArrayOfCTe", ValueKind::Contract, 11, 5},  // 9
    {3, "Embarcador.CTe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 13, 5},  // 10
    {3, "Embarcador.CTe.ArrayOfObservacao", "ArrayOfObservacao", ValueKind::Contract, 14, 5},  // 11
    {3, "ArrayOfDadosAverbacao", "ArrayOfDadosAverbacao", ValueKind::Contract, 23, 4},  // 12
    {3, "ArrayOfTokenCte", "ArrayOfTokenCte", ValueKind::Contract, 25, 4},  // 13
    {3, "ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", ValueKind::Contract, 28, 5},  // 14
    {3, "ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa", ValueKind::Contract, 30, 5},  // 15
    {3, "ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer", ValueKind::Contract, 31, 5},  // 16
    {3, "ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento", ValueKind::Contract, 32, 5},  // 17
    {3, "ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia", ValueKind::Contract, 35, 5},  // 18
    {3, "ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer", ValueKind::Contract, 37, 5},  // 19
    {3, "ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento", ValueKind::Contract, 38, 5},  // 20
    {4, "ArrayOfAnexo", "ArrayOfAnexo", ValueKind::Contract, 40, 15},  // 21
    {4, "ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", ValueKind::Contract, 41, 15},  // 22
    {4, "ArrayOfModeloVeicular", "ArrayOfModeloVeicular", ValueKind::Contract, 43, 15},  // 23
    {4, "ArrayOfMotoristaContato", "ArrayOfMotoristaContato", ValueKind::Contract, 44, 15},  // 24
    {4, "ArrayOfTipoOperacao", "ArrayOfTipoOperacao", ValueKind::Contract, 45, 15},  // 25
    {4, "Embarcador.Carga.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 42, 15},  // 26
    {4, "ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", ValueKind::Contract, 48, 3},  // 27
    {4, "ArrayOfCarregamento", "ArrayOfCarregamento", ValueKind::Contract, 58, 1},  // 28
    {4, "ArrayOfDistribuicao", "ArrayOfDistribuicao", ValueKind::Contract, 54, 1},  // 29
    {4, "ArrayOfEDINotfis", "ArrayOfEDINotfis", ValueKind::Contract, 56, 1},  // 30
    {4, "ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador", ValueKind::Contract, 62, 1},  // 31
    {4, "ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", ValueKind::Contract, 51, 1},  // 32
    {4, "Embarcador.Carga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", ValueKind::Contract, 57, 1},  // 33
    {4, "ArrayOfSchedule", "ArrayOfSchedule", ValueKind::Contract, 67, 15},  // 34
    {4, "ArrayOfContainer", "ArrayOfContainer", ValueKind::Contract, 70, 7},  // 35
    {4, "ArrayOfTransbordo", "ArrayOfTransbordo", ValueKind::Contract, 72, 3},  // 36
    {4, "ArrayOfTerminalPorto", "ArrayOfTerminalPorto", ValueKind::Contract, 68, 8},  // 37
    {5, "Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", ValueKind::Contract, 73, 1},  // 38
    {6, "ArrayOfContaContabil", "ArrayOfContaContabil", ValueKind::Contract, 74, 5},  // 39
    {7, "ArrayOfDocumentacao", "ArrayOfDocumentacao", ValueKind::Contract, 76, 1},  // 40
    {7, "Embarcador.Documentos.ArrayOfProtocolos", "ArrayOfProtocolos", ValueKind::Contract, 77, 1},  // 41
    {8, "ArrayOfDiaSemana", "ArrayOfDiaSemana", ValueKind::Enumeration, 72, 1},  // 42
    {12, "ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", ValueKind::Contract, 84, 7},  // 43
    {13, "ArrayOfEquipamento", "ArrayOfEquipamento", ValueKind::Contract, 88, 15},  // 44
    {13, "Embarcador.Frota.ArrayOfVeiculo", "ArrayOfVeiculo", ValueKind::Contract, 87, 15},  // 45
    {17, "ArrayOfSubareaCliente", "ArrayOfSubareaCliente", ValueKind::Contract, 102, 1},  // 46
    {18, "ArrayOfLote", "ArrayOfLote", ValueKind::Contract, 105, 3},  // 47
    {18, "ArrayOfVolume", "ArrayOfVolume", ValueKind::Contract, 107, 3},  // 48
    {18, "Embarcador.NFe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 104, 3},  // 49
    {18, "ArrayOfCanhoto", "ArrayOfCanhoto", ValueKind::Contract, 103, 2},  // 50
    {18, "ArrayOfCanhotoAvulso", "ArrayOfCanhotoAvulso", ValueKind::Contract, 108, 2},  // 51
    {18, "ArrayOfNotaFiscalChave", "ArrayOfNotaFiscalChave", ValueKind::Contract, 110, 2},  // 52
    {18, "ArrayOfTokenNF", "ArrayOfTokenNF", ValueKind::Contract, 111, 2},  // 53
    {19, "ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade", ValueKind::Contract, 116, 3},  // 54
    {19, "Embarcador.Pedido.ArrayOfProduto", "ArrayOfProduto", ValueKind::Contract, 112, 3},  // 55
    {19, "ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", ValueKind::Contract, 118, 1},  // 56
    {19, "ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto", ValueKind::Contract, 122, 1},  // 57
    {19, "ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes", ValueKind::Contract, 123, 1},  // 58
    {20, "ArrayOfDadosBancarios", "ArrayOfDadosBancarios", ValueKind::Contract, 126, 15},  // 59
    {24, "ArrayOfCIOT", "ArrayOfCIOT", ValueKind::Contract, 133, 8},  // 60
    {24, "MDFe.ArrayOfValePedagio", "ArrayOfValePedagio", ValueKind::Contract, 132, 8},  // 61
    {26, "ArrayOfCTeAnterior", "ArrayOfCTeAnterior", ValueKind::Contract, 139, 5},  // 62
    {26, "ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", ValueKind::Contract, 140, 5},  // 63
    {26, "ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", ValueKind::Contract, 141, 5},  // 64
    {26, "WebService.CTe.ArrayOfCTe", "ArrayOfCTe", ValueKind::Contract, 142, 5},  // 65
    {26, "ArrayOfCampoCCe", "ArrayOfCampoCCe", ValueKind::Contract, 143, 4},  // 66
    {26, "ArrayOfCTeAverbacao", "ArrayOfCTeAverbacao", ValueKind::Contract, 146, 4},  // 67
    {26, "ArrayOfCTeComplementar", "ArrayOfCTeComplementar", ValueKind::Contract, 155, 4},  // 68
    {26, "ArrayOfCTeFatura", "ArrayOfCTeFatura", ValueKind::Contract, 147, 4},  // 69
    {26, "ArrayOfFaturas", "ArrayOfFaturas", ValueKind::Contract, 150, 4},  // 70
    {26, "ArrayOfSituacaoCTe", "ArrayOfSituacaoCTe", ValueKind::Contract, 153, 4},  // 71
    {26, "ArrayOfTitulo", "ArrayOfTitulo", ValueKind::Contract, 154, 4},  // 72
    {27, "ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", ValueKind::Contract, 156, 1},  // 73
    {27, "WebService.Carga.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", ValueKind::Contract, 165, 3},  // 74
    {27, "WebService.Carga.ArrayOfProtocolos", "ArrayOfProtocolos", ValueKind::Contract, 164, 3},  // 75
    {27, "ArrayOfCarga", "ArrayOfCarga", ValueKind::Contract, 193, 1},  // 76
    {27, "ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao", ValueKind::Contract, 178, 1},  // 77
    {27, "ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao", ValueKind::Contract, 181, 1},  // 78
    {27, "ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido", ValueKind::Contract, 184, 1},  // 79
    {27, "ArrayOfCargaSituacao", "ArrayOfCargaSituacao", ValueKind::Contract, 186, 1},  // 80
    {27, "ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", ValueKind::Contract, 190, 1},  // 81
    {27, "ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", ValueKind::Contract, 191, 1},  // 82
    {27, "WebService.Carga.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 166, 1},  // 83
    {27, "WebService.Carga.ArrayOfValePedagio", "ArrayOfValePedagio", ValueKind::Contract, 195, 1},  // 84
    {28, "ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", ValueKind::Contract, 197, 1},  // 85
    {28, "ArrayOfRoteirizacao", "ArrayOfRoteirizacao", ValueKind::Contract, 198, 1},  // 86
    {29, "ArrayOfDocumento", "ArrayOfDocumento", ValueKind::Contract, 199, 1},  // 87
    {29, "WebService.Carga.Resumo.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 201, 1},  // 88
    {30, "ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento", ValueKind::Contract, 206, 1},  // 89
    {30, "ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe", ValueKind::Contract, 202, 1},  // 90
    {30, "ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe", ValueKind::Contract, 204, 1},  // 91
    {31, "WebService.Carregamento.EncaixeRetira.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 208, 1},  // 92
    {31, "WebService.Carregamento.EncaixeRetira.ArrayOfProduto", "ArrayOfProduto", ValueKind::Contract, 209, 1},  // 93
    {32, "ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa", ValueKind::Contract, 210, 1},  // 94
    {33, "ArrayOfMDFe", "ArrayOfMDFe", ValueKind::Contract, 211, 8},  // 95
    {34, "ArrayOfDadosNotaFiscal", "ArrayOfDadosNotaFiscal", ValueKind::Contract, 215, 2},  // 96
    {35, "WebService.Ocorrencia.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 217, 4},  // 97
    {36, "ArrayOfFiliais", "ArrayOfFiliais", ValueKind::Contract, 218, 3},  // 98
    {36, "ArrayOfOrganizacao", "ArrayOfOrganizacao", ValueKind::Contract, 219, 3},  // 99
    {36, "ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido", ValueKind::Contract, 221, 1},  // 100
    {37, "WebService.Rest.ArrayOfMotorista", "ArrayOfMotorista", ValueKind::Contract, 223, 1},  // 101
    {37, "WebService.Rest.ArrayOfVeiculo", "ArrayOfVeiculo", ValueKind::Contract, 224, 1},  // 102
    {38, "ArrayOfStage", "ArrayOfStage", ValueKind::Contract, 225, 1},  // 103
    {38, "WebService.Rest.Brimwell.ArrayOfPedido", "ArrayOfPedido", ValueKind::Contract, 226, 1},  // 104
    {40, "ArrayOfint", "ArrayOfint", ValueKind::Int, -1, 13},  // 105
    {40, "ArrayOfstring", "ArrayOfstring", ValueKind::String, -1, 15},  // 106
    {40, "ArrayOfanyType", "ArrayOfanyType", ValueKind::Variant, -1, 1},  // 107
    {41, "StreamBody", "StreamBody", ValueKind::Byte, -1, 14},  // 108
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

constexpr platform::ModelEnum kEnums[] = {
    {0, "TipoPessoa", 0, 2, 15},  // 0
    {0, "TipoProprietarioVeiculo", 2, 3, 15},  // 1
    {0, "UnidadeMedida", 5, 7, 15},  // 2
    {0, "FormaAverbacaoCTE", 12, 2, 7},  // 3
    {0, "TipoPagamento", 14, 3, 7},  // 4
    {0, "TipoPropostaFeeder", 17, 4, 7},  // 5
    {0, "TipoTomador", 21, 7, 7},  // 6
    {0, "StatusMDFe", 28, 13, 13},  // 7
    {0, "TipoDocumentoAverbacao", 41, 2, 3},  // 8
    {0, "OpcaoSimNao", 43, 3, 5},  // 9
    {0, "StatusAverbacaoCTe", 46, 8, 5},  // 10
    {0, "TipoAmbiente", 54, 3, 5},  // 11
    {0, "TipoAverbacaoCTe", 57, 2, 5},  // 12
    {0, "TipoCTE", 59, 5, 5},  // 13
    {0, "TipoDocumentoAnulacao", 64, 3, 5},  // 14
    {0, "TipoDocumentoCTe", 67, 3, 5},  // 15
    {0, "TipoImpressao", 70, 2, 5},  // 16
    {0, "TipoSeguro", 72, 6, 5},  // 17
    {0, "TipoServico", 78, 8, 5},  // 18
    {0, "TipoCompraValePedagio", 86, 4, 10},  // 19
    {0, "TipoRateioProdutos", 90, 3, 1},  // 20
    {0, "IntegradoraAverbacao", 93, 6, 4},  // 21
    {0, "StatusCCe", 99, 5, 4},  // 22
    {0, "TipoCampoCCe", 104, 5, 4},  // 23
    {8, "DirecaoViagemMultimodal", 109, 5, 15},  // 24
    {8, "Escolaridade", 114, 7, 15},  // 25
    {8, "EstadoCivil", 121, 6, 15},  // 26
    {8, "IndicadorIE", 127, 3, 15},  // 27
    {8, "ModalPropostaMultimodal", 130, 5, 15},  // 28
    {8, "ModoCompraValePedagioTarget", 135, 4, 15},  // 29
    {8, "ParametroRateioFormula", 139, 12, 15},  // 30
    {8, "RegimeTributario", 151, 4, 15},  // 31
    {8, "TipoCarroceria", 155, 8, 15},  // 32
    {8, "TipoCobrancaMultimodal", 163, 6, 15},  // 33
    {8, "TipoContaBanco", 169, 4, 15},  // 34
    {8, "TipoEmbarcacao", 173, 56, 15},  // 35
    {8, "TipoEmissaoCTeDocumentos", 229, 6, 15},  // 36
    {8, "TipoFavorecidoCIOT", 235, 2, 15},  // 37
    {8, "TipoModeloVeicularCarga", 237, 5, 15},  // 38
    {8, "TipoMotorista", 242, 3, 15},  // 39
    {8, "TipoPagamentoCIOT", 245, 4, 15},  // 40
    {8, "TipoParentesco", 249, 18, 15},  // 41
    {8, "TipoPropostaMultimodal", 267, 9, 15},  // 42
    {8, "TipoPropriedadeVeiculo", 276, 2, 15},  // 43
    {8, "TipoRodado", 278, 7, 15},  // 44
    {8, "TipoServicoMultimodal", 285, 7, 15},  // 45
    {8, "TipoVeiculo", 292, 2, 15},  // 46
    {8, "TipoComponenteFrete", 294, 13, 7},  // 47
    {8, "TipoPropriedadeContainer", 307, 3, 7},  // 48
    {8, "TipoInclusaoPedagioBaseCalculoICMS", 310, 3, 11},  // 49
    {8, "ClassificacaoNFe", 313, 9, 3},  // 50
    {8, "ModalidadePagamentoFrete", 322, 4, 3},  // 51
    {8, "RetornoSolicitacaoCancelamento", 326, 4, 3},  // 52
    {8, "SituacaoCanhoto", 330, 9, 3},  // 53
    {8, "SituacaoDigitalizacaoCanhoto", 339, 6, 3},  // 54
    {8, "SituacaoFilial", 345, 9, 3},  // 55
    {8, "SituacaoNFeSefaz", 354, 3, 3},  // 56
    {8, "TipoCanhoto", 357, 5, 3},  // 57
    {8, "TipoFilial", 362, 3, 3},  // 58
    {8, "TipoOperacaoNotaFiscal", 365, 2, 3},  // 59
    {8, "TipoServicoCarga", 367, 9, 3},  // 60
    {8, "UsoMaterial", 376, 4, 3},  // 61
    {8, "FerroviaResponsavel", 380, 2, 5},  // 62
    {8, "InformacaoManuseio", 382, 16, 5},  // 63
    {8, "ModeloNotaFiscal", 398, 2, 5},  // 64
    {8, "SituacaoCTeSefaz", 400, 18, 5},  // 65
    {8, "TipoModal", 418, 7, 5},  // 66
    {8, "TipoOutroDocumento", 425, 3, 5},  // 67
    {8, "TipoTrafego", 428, 4, 5},  // 68
    {8, "UnidadeDeMedidaCTeAereo", 432, 5, 5},  // 69
    {8, "TipoDocumentoRetorno", 437, 4, 12},  // 70
    {8, "AcondicionamentoCarga", 441, 6, 1},  // 71
    {8, "DiaSemana", 447, 7, 1},  // 72
    {8, "FretePrepaid", 454, 3, 1},  // 73
    {8, "IndicativoColetaEntrega", 457, 3, 1},  // 74
    {8, "PagamentoMaritimo", 460, 4, 1},  // 75
    {8, "SituacaoAlteracaoPedido", 464, 4, 1},  // 76
    {8, "SituacaoCancelamentoCarga", 468, 14, 1},  // 77
    {8, "SituacaoCarga", 482, 17, 1},  // 78
    {8, "SituacaoRetornoFreteRota", 499, 6, 1},  // 79
    {8, "SituacaoTrackingDocumentacao", 505, 3, 1},  // 80
    {8, "StatusEXP", 508, 8, 1},  // 81
    {8, "StatusPedidoEmbarcador", 516, 8, 1},  // 82
    {8, "TipoArea", 524, 3, 1},  // 83
    {8, "TipoCalculoCargaFracionada", 527, 3, 1},  // 84
    {8, "TipoCancelamentoCarga", 530, 2, 1},  // 85
    {8, "TipoComercial", 532, 9, 1},  // 86
    {8, "TipoIMO", 541, 3, 1},  // 87
    {8, "TipoIntegracao", 544, 117, 1},  // 88
    {8, "TipoPedido", 661, 3, 1},  // 89
    {8, "TipoProbe", 664, 3, 1},  // 90
    {8, "TipoTipoSubareaCliente", 667, 6, 1},  // 91
    {8, "TipoTrackingDocumentacao", 673, 3, 1},  // 92
    {8, "TipoUltimoPontoRoteirizacao", 676, 4, 1},  // 93
    {8, "Vazio", 680, 3, 1},  // 94
    {8, "StatusNfe", 683, 2, 2},  // 95
    {8, "TipoNotaFiscalIntegrada", 685, 2, 2},  // 96
    {8, "ResponsavelSeguro", 687, 2, 4},  // 97
    {8, "SeguradoraAverbacao", 689, 6, 4},  // 98
    {8, "SituacaoAverbacaoFechamento", 695, 4, 4},  // 99
    {8, "SituacaoDocumento", 699, 4, 4},  // 100
    {8, "SituacaoFatura", 703, 9, 4},  // 101
    {8, "StatusTitulo", 712, 7, 4},  // 102
    {8, "TipoModalMDFe", 719, 3, 8},  // 103
    {23, "OrgaoEmissorRG", 722, 17, 15},  // 104
};

} // namespace

const platform::DataModel& transportManagementModel() {
    static const platform::DataModel model{kAreas, kContracts, kElements, kArrays, kEnums, kEnumValues};
    return model;
}

} // namespace plant::services
