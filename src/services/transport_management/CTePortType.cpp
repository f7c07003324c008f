// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/CTePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;
namespace flags = platform::flags;

// One flat list for all operations, cut into ranges by the start and count in kOperations. Names
// repeat because each operation has its own run of entries, even where two runs are equal, such as
// 0 to 3 and 4 to 7. The order within a run is the operation's parameter order. The third field is
// the type's number in the model, read together with the kind, and -1 for plain values; the
// trailing comment names the type. Flags follow the kind: strings and contracts are nillable,
// enumerations have none, and integers and decimals are not registered.
constexpr platform::ModelParam kParams[] = {
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"token", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoOcorrencia", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"nossoNumeroBoleto", ValueKind::String, -1, flags::Nillable},
    {"numeroBanco", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"dataInicial", ValueKind::String, -1, flags::Nillable},
    {"dataFinal", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoTipoOperacao", ValueKind::String, -1, flags::Nillable},
    {"situacao", ValueKind::String, -1, flags::Nillable},
    {"dataInicial", ValueKind::String, -1, flags::Nillable},
    {"dataFinal", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoTipoOperacao", ValueKind::String, -1, flags::Nillable},
    {"situacao", ValueKind::String, -1, flags::Nillable},
    {"token", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"codificarUTF8", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"camposCCe", ValueKind::Contract, 144, flags::Nillable},  // CamposCCe
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"cce", ValueKind::Contract, 145, flags::Nillable},  // CCe
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"dataPrevisaoPagamento", ValueKind::String, -1, flags::Nillable},
    {"observacao", ValueKind::String, -1, flags::Nillable},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"dataPagamento", ValueKind::String, -1, flags::Nillable},
    {"observacao", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"dataInicial", ValueKind::String, -1, flags::Nillable},
    {"dataFinal", ValueKind::String, -1, flags::Nillable},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"statusCTe", ValueKind::String, -1, flags::Nillable},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"dataInicial", ValueKind::String, -1, flags::Nillable},
    {"dataFinal", ValueKind::String, -1, flags::Nillable},
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"tipoDocumentoRetorno", ValueKind::Enumeration, 70, flags::None},  // TipoDocumentoRetorno
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoTitulo", ValueKind::Int, -1, flags::NotRegistered},
    {"dataPagamento", ValueKind::String, -1, flags::Nillable},
    {"observacao", ValueKind::String, -1, flags::Nillable},
    {"valorAcrescimo", ValueKind::Decimal, -1, flags::NotRegistered},
    {"valorDesconto", ValueKind::Decimal, -1, flags::NotRegistered},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"chaveNFe", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"chavesCTe", ValueKind::Array, 106, flags::Nillable},  // ArrayOfstring
    {"arquivo", ValueKind::Array, 108, flags::None},  // StreamBody
    {"protocoloCTe", ValueKind::Int, -1, flags::NotRegistered},
    {"dataEventoDesacordo", ValueKind::String, -1, flags::Nillable},
    {"valorCTeSustituicao", ValueKind::Decimal, -1, flags::NotRegistered},
    {"cnpjTomador", ValueKind::String, -1, flags::Nillable},
    {"observacaoCTeAnulacao", ValueKind::String, -1, flags::Nillable},
    {"observacaoCTeSustituicao", ValueKind::String, -1, flags::Nillable},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"Ctes", ValueKind::Array, 9, flags::Nillable},  // Embarcador.CTe.ArrayOfCTe
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"TokensXMLCtes", ValueKind::Array, 13, flags::Nillable},  // ArrayOfTokenCte
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"retornoIntegracaoPagamento", ValueKind::Contract, 78, flags::Nillable},  // RetornoIntegracaoPagamento
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"cte", ValueKind::Contract, 11, flags::Nillable},  // Embarcador.CTe.CTe
    {"numeroCarga", ValueKind::String, -1, flags::Nillable},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"numeroOS", ValueKind::String, -1, flags::Nillable},
    {"dadosAverbacao", ValueKind::Contract, 23, flags::Nillable},  // DadosAverbacao
    {"numeroCarga", ValueKind::String, -1, flags::Nillable},
    {"numeroBooking", ValueKind::String, -1, flags::Nillable},
    {"numeroOS", ValueKind::String, -1, flags::Nillable},
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"dadosDoMercante", ValueKind::Contract, 149, flags::Nillable},  // DadosDoMercante
    {"dadosCtes", ValueKind::Contract, 148, flags::Nillable},  // DadosCTes
    {"requestAnulacao", ValueKind::Contract, 152, flags::Nillable},  // RequestAnulacaoGerencial
    {"cte", ValueKind::Contract, 11, flags::Nillable},  // Embarcador.CTe.CTe
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
};

// Each row gives the name, the first entry in kParams, the parameter count, and the kind and model
// number of the result. The ranges join without gaps: BuscarCTes has 4 and 4, so BuscarCTesTk
// starts at 8, and its 5 parameters put BuscarCTesPorCarga at 13. The last row, 113 and 2, ends at
// the table's 115 entries. Adding or removing a parameter therefore means changing one count and
// every start after it; a missed start would silently describe an operation with its neighbour's
// parameters. All results are contracts, and many operations share one, such as 227 for a boolean
// answer.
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

// Gives the description of the port type to code outside this file, since the tables themselves
// are local to it. The returned reference stays valid until the process ends its static objects,
// and each call yields the same object, so its address can serve as the identity of the port type.
// The type numbers in both tables mean nothing without the data model that they were numbered for,
// so this description has to be paired with that model, and a change to the model's numbering has
// to be carried over here.
const platform::ModelPortType& ctePortType() {
    // Built on the first call; the language makes concurrent first calls wait for that one
    // initialization. The values are positional: name, unit, encoding, action pattern, document
    // style, operation flags, result flags, operations and parameters. In the pattern the
    // placeholder stands for the operation name, so BuscarCTes gives ICTe/BuscarCTes. The two flag
    // values sit side by side, so swapping them would still compile but mark the operations and
    // their results wrongly. The members after the parameters are left at their defaults, unlike
    // in the freight-payment port type, which sets its namespace area, operation information and
    // registrations itself.
    static const platform::ModelPortType portType{
        "ICTe", "CTe", "utf-8", "ICTe/%operationName%", true, platform::flags::OptionalNillable, platform::flags::Nillable, kOperations, kParams};
    return portType;
}

} // namespace plant::services
