// Generated from the service's published operation table; edit the table, not the loop that reads it.
// clang-format off
#include "services/transport_management/NFePortType.h"

namespace plant::services {

namespace {

using platform::ValueKind;
namespace flags = platform::flags;

// Parameters of the invoice operations lie here back to back, in the order in which kOperations
// slices them, so the row position is what ties a parameter to its operation. Int and Decimal rows
// carry NotRegistered, while strings and contracts carry Nillable. DateTime does not follow from
// its kind alone: dataEntregaNotaCliente is Nillable here, whereas dataEvento in the manifest
// table is NotRegistered. Arrays are Nillable except StreamBody, which has None. Choose the flag
// for the individual parameter, and keep the index in step with the kind, since 108 is StreamBody
// only when read as an Array.
constexpr platform::ModelParam kParams[] = {
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloPedido", ValueKind::Int, -1, flags::NotRegistered},
    {"chaveCTe", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"imagem", ValueKind::Array, 108, flags::None},  // StreamBody
    {"usuario", ValueKind::Int, -1, flags::NotRegistered},
    {"tokenImagem", ValueKind::String, -1, flags::Nillable},
    {"latitude", ValueKind::String, -1, flags::Nillable},
    {"longitude", ValueKind::String, -1, flags::Nillable},
    {"usuario", ValueKind::Int, -1, flags::NotRegistered},
    {"canhoto", ValueKind::Int, -1, flags::NotRegistered},
    {"tokenImagem", ValueKind::String, -1, flags::Nillable},
    {"dataEntregaNotaCliente", ValueKind::DateTime, -1, flags::Nillable},
    {"chaveNFe", ValueKind::String, -1, flags::Nillable},
    {"numeroNota", ValueKind::Int, -1, flags::NotRegistered},
    {"serieNota", ValueKind::Int, -1, flags::NotRegistered},
    {"cnpjCpfEmissor", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"codigoTipoOperacao", ValueKind::String, -1, flags::Nillable},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"arquivo", ValueKind::Array, 108, flags::None},  // StreamBody
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"TokensXMLNotasFiscais", ValueKind::Array, 53, flags::Nillable},  // ArrayOfTokenNF
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"TokensXMLNotasFiscais", ValueKind::Array, 53, flags::Nillable},  // ArrayOfTokenNF
    {"Averbacao", ValueKind::Contract, 47, flags::Nillable},  // Averbacao
    {"ValePedagio", ValueKind::Contract, 132, flags::Nillable},  // MDFe.ValePedagio
    {"tokenXML", ValueKind::Contract, 111, flags::Nillable},  // TokenNF
    {"protocoloNFe", ValueKind::Int, -1, flags::NotRegistered},
    {"Pedido", ValueKind::Contract, 166, flags::Nillable},  // WebService.Carga.Pedido
    {"TokenXMLNotaFiscal", ValueKind::Contract, 111, flags::Nillable},  // TokenNF
    {"protocoloCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloIntegracaoCarga", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocoloNFe", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"chaveNFe", ValueKind::String, -1, flags::Nillable},
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"protocoloNotaFiscal", ValueKind::Int, -1, flags::NotRegistered},
    {"notaFiscal", ValueKind::Contract, 165, flags::Nillable},  // WebService.Carga.NotaFiscal
    {"notasFiscais", ValueKind::Array, 49, flags::Nillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"NumeroControle", ValueKind::String, -1, flags::Nillable},
    {"notasFiscais", ValueKind::Array, 49, flags::Nillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"notasFiscais", ValueKind::Array, 49, flags::Nillable},  // Embarcador.NFe.ArrayOfNotaFiscal
    {"imagem", ValueKind::Array, 108, flags::None},  // StreamBody
    {"canhotoIntegracao", ValueKind::Contract, 103, flags::Nillable},  // Canhoto
    {"usuario", ValueKind::Int, -1, flags::NotRegistered},
    {"ocorrencia", ValueKind::Int, -1, flags::NotRegistered},
    {"tokenImagem", ValueKind::String, -1, flags::Nillable},
    {"inicio", ValueKind::Int, -1, flags::NotRegistered},
    {"limite", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"protocolo", ValueKind::Int, -1, flags::NotRegistered},
    {"chaveNFe", ValueKind::String, -1, flags::Nillable},
    {"protocoloIntegracaoPedido", ValueKind::Int, -1, flags::NotRegistered},
    {"motivoDoCancelamento", ValueKind::String, -1, flags::Nillable},
    {"numeroOS", ValueKind::String, -1, flags::Nillable},
    {"numeroContainer", ValueKind::String, -1, flags::Nillable},
    {"taraContainer", ValueKind::Decimal, -1, flags::NotRegistered},
    {"listaLacres", ValueKind::Array, 106, flags::Nillable},  // ArrayOfstring
    {"listaChaves", ValueKind::Array, 106, flags::Nillable},  // ArrayOfstring
    {"numerosCarga", ValueKind::Array, 106, flags::Nillable},  // ArrayOfstring
    {"dataCriacaoCargaInicial", ValueKind::String, -1, flags::Nillable},
    {"dataCriacaoCargaFinal", ValueKind::String, -1, flags::Nillable},
    {"codigoIntegracaoFilial", ValueKind::String, -1, flags::Nillable},
    {"destinatario", ValueKind::String, -1, flags::Nillable},
    {"codigoTipoOperacao", ValueKind::String, -1, flags::Nillable},
    {"arquivo", ValueKind::Array, 108, flags::None},  // StreamBody
    {"protocolo", ValueKind::Contract, 164, flags::Nillable},  // WebService.Carga.Protocolos
    {"listaNotasFiscaisChaves", ValueKind::Array, 52, flags::Nillable},  // ArrayOfNotaFiscalChave
};

// The two numbers after the name are the first row in kParams and the row count.
// EnviarImagemCanhoto has 8 and 10, so it owns rows 8 to 17, from latitude to cnpjCpfEmissor, and
// the next operation starts at 18. The slices leave no gap or overlap and end at 74 plus 2, the 76
// parameter rows. The result pair leads into the model: 273 is an envelope whose Objeto is
// contract 268, whose Itens is array 49, whose items are contract 104, the
// Embarcador.NFe.NotaFiscal. Adding a parameter means raising this count and moving every later
// start by one.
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

// Gives callers the invoice tables as a single read-only description. It carries operations and
// parameters only; contract, array and enumeration numbers inside them are row positions in the
// tables of transportManagementModel(), so a renumbering there has to be repeated in this port
// type's tables as well. Nothing checks the two sides against each other here, and the trailing
// type name on a row is only a comment, though it is a quick way to spot an index that has
// drifted.
const platform::ModelPortType& nfePortType() {
    // The description is created when the function is first called, not during static
    // initialisation, so start-up code in another source file can call it without depending on the
    // order in which globals are built. The arguments are positional: the two flag values stand
    // next to each other and differ, OptionalNillable before Nillable, and the operation table
    // comes before the parameter table. The %operationName% part of the pattern is stored as plain
    // text and is not replaced in this function.
    static const platform::ModelPortType portType{
        "INFe", "NFe", "utf-8", "INFe/%operationName%", true, platform::flags::OptionalNillable, platform::flags::Nillable, kOperations, kParams};
    // Each call yields the same object, so its address stays stable for the life of the program
    // and callers may hold on to the reference. It is const, which lets several threads read it
    // without locking once it has been built.
    return portType;
}

} // namespace plant::services
