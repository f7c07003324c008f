/*
 * Describes the slip as data and turns that data into report bands. The tables give the elements
 * and grid lines of the four sections, and montarPadrao copies them once into the shared standard
 * layout. LayoutComDiferencas edits a copy of it for variant forms, and MontarLayoutBoleto creates
 * a band per section with its lines and elements. Coordinates are pixels from the top left of the
 * band, at 96 to the inch as FonteBoleto converts them. BarrasBoleto, the one element with its own
 * drawing, works out the bars from a pattern of zeros and ones when the page is placed.
 */
#include "boletos/blBoletoLayout.h"

#include "platform/report/banded/BandedItems.h"

namespace plant::boletos {

using platform::banded::Band;
using platform::banded::BandedReport;
using platform::banded::BandType;

namespace {

using E = TipoElemento;
using A = Alinhamento;
using R = SentidoRegua;

// Delivery receipt, payer receipt, registration slip and compensation slip of the standard form:
// every element sorted by top then left, and the rules of the box grid.
const ElementoBoleto kEntrega[] = {
    {u"imgNomeBancoEntregaItau", E::Logo, u"", {1, 3, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaReal", E::LogoEsticado, u"", {2, 3, 136, 19}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaABC", E::LogoEsticado, u"", {3, 3, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaSantander", E::LogoEsticado, u"", {3, 3, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaSicredi", E::LogoEsticado, u"", {3, 3, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaIndustrial", E::LogoEsticado, u"", {7, 3, 96, 29}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaVoiter", E::LogoEsticado, u"", {7, 3, 96, 29}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaOriginal", E::LogoEsticado, u"", {6, 4, 131, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaPine", E::LogoEsticado, u"", {6, 4, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaSicoob", E::LogoEsticado, u"", {3, 5, 136, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaQI", E::LogoEsticado, u"", {7, 5, 127, 27}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntregaUY3", E::LogoEsticado, u"", {7, 5, 127, 27}, 0, false, A::Esquerda},
    {u"imgNomeBancoEntrega", E::LogoTamanhoProprio, u"", {17, 7, 108, 27}, 0, false, A::Esquerda},
    {u"txtCodigoBancoEntrega", E::CampoReguado, u"", {141, 7, 84, 30}, 21, true, A::Centro},
    {u"txtNomeBancoEntrega", E::Campo, u"", {3, 15, 137, 16}, 12, true, A::Centro},
    {u"QRLabel7", E::Rotulo, u"Comprovante de Entrega", {226, 15, 481, 19}, 15, false, A::Direita},
    {u"QRLabel8", E::Rotulo, u"Beneficiário", {3, 39, 294, 11}, 8, false, A::Esquerda},
    {u"QRLabel9", E::Rotulo, u"Agência/Código Beneficiário", {304, 39, 135, 18}, 8, false, A::Esquerda},
    {u"QRLabel30",
     E::Rotulo,
     u"Motivos de não entrega(para uso da empresa entregadora)",
     {443, 39, 270, 11},
     8,
     false,
     A::Centro},
    {u"txtNomeCedenteEntrega", E::Campo, u"", {3, 49, 294, 13}, 9, false, A::Esquerda},
    {u"txtAgenciaCodigoCedenteEntrega", E::Campo, u"", {304, 49, 135, 14}, 9, false, A::Esquerda},
    {u"QRLabel10", E::Rotulo, u"Pagador", {3, 63, 291, 11}, 8, false, A::Esquerda},
    {u"QRLabel12", E::Rotulo, u"Nosso Número", {304, 63, 89, 11}, 8, false, A::Esquerda},
    {u"QRLabel31", E::Rotulo, u"(  ) Mudou-se", {445, 63, 67, 11}, 8, false, A::Esquerda},
    {u"QRLabel34", E::Rotulo, u"(  ) Ausente", {521, 64, 86, 11}, 8, false, A::Esquerda},
    {u"QRLabel37", E::Rotulo, u"(  ) Não existe n. indicado", {616, 65, 97, 11}, 8, false, A::Esquerda},
    {u"txtSacadoNomeEntrega", E::Campo, u"", {3, 71, 291, 15}, 9, false, A::Esquerda},
    {u"txtNossoNumeroEntrega", E::Campo, u"", {304, 73, 137, 14}, 9, false, A::Esquerda},
    {u"QRLabel32", E::Rotulo, u"(  ) Recusado", {445, 78, 67, 11}, 8, false, A::Esquerda},
    {u"QRLabel35", E::Rotulo, u"(  ) Não Procurado", {521, 79, 86, 11}, 8, false, A::Esquerda},
    {u"QRLabel38", E::Rotulo, u"(  ) Falecido", {616, 79, 97, 11}, 8, false, A::Esquerda},
    {u"QRLabel14", E::Rotulo, u"Vencimento", {3, 87, 80, 11}, 8, false, A::Esquerda},
    {u"QRLabel16", E::Rotulo, u"N. do Documento", {87, 87, 113, 11}, 8, false, A::Esquerda},
    {u"QRLabel18", E::Rotulo, u"Espécie Moeda", {206, 87, 87, 11}, 8, false, A::Esquerda},
    {u"QRLabel19", E::Rotulo, u"Valor do Documento", {304, 87, 134, 11}, 8, false, A::Esquerda},
    {u"QRLabel33", E::Rotulo, u"(  ) Desconhecido", {445, 93, 67, 11}, 8, false, A::Esquerda},
    {u"QRLabel36", E::Rotulo, u"(  ) Endereço insuficiente", {521, 93, 86, 11}, 8, false, A::Esquerda},
    {u"QRLabel39", E::Rotulo, u"(  ) Outros(anotar no verso)", {616, 93, 97, 11}, 8, false, A::Esquerda},
    {u"txtDataVencimentoEntrega", E::Campo, u"", {3, 98, 80, 13}, 9, false, A::Esquerda},
    {u"txtNumeroDocumentoEntrega", E::Campo, u"", {87, 98, 113, 13}, 9, false, A::Esquerda},
    {u"txtEspecieMoedaEntrega", E::Campo, u"", {206, 98, 63, 14}, 9, false, A::Centro},
    {u"txtValorDocumentoEntrega", E::Campo, u"", {304, 98, 134, 14}, 9, false, A::Esquerda},
    {u"QRLabel22", E::Rotulo, u"Recebi(emos) o bloqueto", {3, 112, 138, 11}, 8, false, A::Esquerda},
    {u"QRLabel23", E::Rotulo, u"Data", {145, 112, 86, 11}, 8, false, A::Esquerda},
    {u"QRLabel24", E::Rotulo, u"Assinatura", {234, 112, 202, 11}, 8, false, A::Esquerda},
    {u"QRLabel25", E::Rotulo, u"Data", {442, 112, 86, 11}, 8, false, A::Esquerda},
    {u"QRLabel26", E::Rotulo, u"Entregador", {532, 112, 184, 11}, 8, false, A::Esquerda},
    {u"QRLabel28", E::Rotulo, u"Data Processamento", {619, 136, 86, 11}, 8, false, A::Esquerda},
    {u"lblLocalPagamentoEntrega", E::Campo, u"", {3, 137, 613, 11}, 8, false, A::Esquerda},
    {u"txtLocalPagamentoEntrega", E::Campo, u"", {3, 148, 613, 13}, 9, false, A::Esquerda},
    {u"txtDataProcessamentoEntrega", E::Campo, u"", {619, 148, 90, 15}, 9, false, A::Esquerda},
    {u"QRShape3", E::Corte, u"", {1, 173, 721, 2}, 0, false, A::Esquerda},
};
// A line holds its direction, the fixed coordinate, and the start and end along the other axis.
// {Horizontal, 37, 0, 716} lies at y 37 from x 0 to 716; {Vertical, 300, 37, 110} stands at x 300
// from y 37 to 110. The 109 to 134 row is cut by the verticals at 143, 232, 440 and 529 into the
// signature boxes.
const ReguaBoleto kReguasEntrega[] = {
    {R::Horizontal, 0, 0, 716},   {R::Horizontal, 37, 0, 716},  {R::Horizontal, 61, 0, 441},
    {R::Horizontal, 84, 0, 441},  {R::Horizontal, 109, 0, 716}, {R::Horizontal, 134, 0, 716},
    {R::Horizontal, 160, 1, 717}, {R::Vertical, 0, 0, 161},     {R::Vertical, 85, 85, 110},
    {R::Vertical, 143, 110, 135}, {R::Vertical, 203, 85, 110},  {R::Vertical, 232, 110, 135},
    {R::Vertical, 300, 37, 110},  {R::Vertical, 440, 38, 135},  {R::Vertical, 529, 110, 135},
    {R::Vertical, 617, 134, 160}, {R::Vertical, 716, 0, 160},
};
// The logos overlap in the top left corner because the filling enables at most one of them. The
// headings also share their space: lblReciboSacado stands alone at top 12, or lblReciboPagador at
// 0 with txtLinhaDigitavel at 17 takes its place. Values in the right column end at x 689,
// whatever their left edge: 510 + 179, 512 + 177 and 514 + 175 agree. A changed box must keep that
// sum or the figures no longer line up.
const ElementoBoleto kRecibo[] = {
    {u"imgNomeBancoPine1", E::LogoEsticado, u"", {-4, -1, 134, 32}, 0, false, A::Esquerda},
    {u"lblReciboPagador", E::Campo, u"", {224, 0, 481, 19}, 13, false, A::Direita},
    {u"imgNomeBancoItau", E::Logo, u"", {1, 1, 123, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoABC", E::LogoEsticado, u"", {-4, 2, 134, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoDaycoval1", E::LogoEsticado, u"", {1, 2, 134, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoFibra1", E::LogoEsticado, u"", {1, 2, 134, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicoob", E::LogoEsticado, u"", {1, 2, 134, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicredi", E::Logo, u"", {1, 2, 134, 33}, 0, false, A::Esquerda},
    {u"imgNomeBancoQI", E::LogoEsticado, u"", {2, 2, 128, 31}, 0, false, A::Esquerda},
    {u"imgNomeBancoSantander", E::LogoEsticado, u"", {2, 2, 130, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoReal", E::LogoEsticado, u"", {3, 2, 120, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoUY3", E::LogoEsticado, u"", {3, 2, 129, 31}, 0, false, A::Esquerda},
    {u"imgNomeBancoOriginal", E::LogoEsticado, u"", {2, 3, 128, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoVoiter", E::LogoEsticado, u"", {18, 3, 96, 30}, 0, false, A::Esquerda},
    {u"imgNomeBanco", E::LogoTamanhoProprio, u"", {4, 4, 120, 27}, 0, false, A::Esquerda},
    {u"imgNomeBancoIndustrial", E::LogoEsticado, u"", {5, 4, 132, 30}, 0, false, A::Esquerda},
    {u"txtCodigoBanco", E::CampoReguado, u"", {136, 5, 84, 30}, 24, true, A::Centro},
    {u"txtNomeBanco", E::Campo, u"", {5, 8, 128, 25}, 13, true, A::Centro},
    {u"lblReciboSacado", E::Rotulo, u"Recibo do Pagador", {225, 12, 481, 19}, 15, false, A::Direita},
    {u"txtLinhaDigitavel", E::Campo, u"", {224, 17, 481, 18}, 15, false, A::Direita},
    {u"lblDataVencimento", E::Rotulo, u"Vencimento", {516, 36, 53, 11}, 8, false, A::Esquerda},
    {u"lblLocalPagamento", E::Campo, u"", {2, 37, 510, 19}, 8, false, A::Esquerda},
    {u"txtLocalPagamento", E::Campo, u"", {8, 45, 502, 15}, 11, false, A::Esquerda},
    {u"txtDataVencimento", E::Campo, u"", {512, 45, 177, 17}, 12, true, A::Direita},
    {u"txtNomeCedente", E::Campo, u"", {48, 61, 460, 15}, 11, false, A::Esquerda},
    {u"lblAgenciaCodigoCedente",
     E::Rotulo,
     u"Agência/Código Beneficiario",
     {516, 61, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblNomeCedente", E::Rotulo, u"Beneficiário", {2, 63, 44, 11}, 8, false, A::Esquerda},
    {u"txtAgenciaCodigoCedente", E::Campo, u"", {510, 71, 179, 15}, 11, false, A::Direita},
    {u"txtEnderecoCedente", E::Campo, u"", {2, 74, 507, 8}, 7, false, A::Esquerda},
    {u"lblDataDocumento", E::Rotulo, u"Data do Documento", {2, 84, 129, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento", E::Rotulo, u"Número do Documento", {132, 84, 95, 11}, 8, false, A::Esquerda},
    {u"lblEspecieDocumento", E::Rotulo, u"Espécie Doc.", {234, 84, 69, 11}, 8, false, A::Esquerda},
    {u"lblAceite", E::Rotulo, u"Aceite", {314, 84, 61, 11}, 8, false, A::Esquerda},
    {u"lblDataProcessamento", E::Rotulo, u"Data do Processamento", {386, 84, 117, 11}, 8, false, A::Esquerda},
    {u"lblNossoNumero", E::Rotulo, u"Nosso Número", {516, 84, 190, 13}, 8, false, A::Esquerda},
    {u"txtAceite", E::Campo, u"", {309, 95, 71, 15}, 11, false, A::Centro},
    {u"txtDataDocumento", E::Campo, u"", {1, 96, 117, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento", E::Campo, u"", {128, 96, 103, 15}, 11, false, A::Centro},
    {u"txtEspecieDocumento", E::Campo, u"", {230, 96, 79, 15}, 11, false, A::Centro},
    {u"txtDataProcessamento", E::Campo, u"", {381, 96, 128, 15}, 11, false, A::Centro},
    {u"txtNossoNumero", E::Campo, u"", {514, 96, 175, 15}, 11, false, A::Direita},
    {u"lblUsoBanco", E::Rotulo, u"Uso do Banco", {2, 109, 91, 11}, 8, false, A::Esquerda},
    {u"QRLabel1", E::Rotulo, u"CIP", {99, 109, 22, 11}, 8, false, A::Esquerda},
    {u"lblCarteira", E::Rotulo, u"Carteira", {132, 109, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda", E::Rotulo, u"Espécie", {184, 109, 47, 33}, 8, false, A::Esquerda},
    {u"lblValorMoeda", E::Rotulo, u"Valor", {386, 109, 117, 13}, 8, false, A::Esquerda},
    {u"lblValorDocumento", E::Rotulo, u"(=) Valor do Documento", {516, 109, 101, 11}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda", E::Rotulo, u"Quantidade", {233, 110, 54, 11}, 8, false, A::Esquerda},
    {u"txtValorDocumento", E::Campo, u"", {512, 118, 177, 23}, 12, true, A::Direita},
    {u"txtUsoBanco", E::Campo, u"", {3, 120, 91, 15}, 11, false, A::Centro},
    {u"txtCIP", E::Campo, u"", {99, 120, 25, 15}, 11, false, A::Centro},
    {u"txtCarteira", E::Campo, u"", {128, 120, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda", E::Campo, u"", {179, 120, 52, 15}, 11, false, A::Centro},
    {u"txtQuantidadeMoeda", E::Campo, u"", {230, 120, 153, 15}, 11, false, A::Centro},
    {u"txtValorMoeda", E::Campo, u"", {381, 120, 128, 15}, 11, false, A::Centro},
    {u"lblInstrucoes", E::Campo, u"", {2, 132, 510, 11}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento",
     E::Rotulo,
     u"(-) Desconto/Abatimento",
     {516, 133, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtInstrucoes", E::Instrucoes, u"", {7, 144, 502, 105}, 9, false, A::Esquerda},
    {u"txtValorDescontoAbatimento", E::Campo, u"", {510, 144, 179, 15}, 11, false, A::Direita},
    {u"lblOutrasDeducoes", E::Rotulo, u"(-) Outras Deduções", {516, 157, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorDescontoAbatimentoB", E::Campo, u"", {510, 168, 179, 15}, 11, false, A::Direita},
    {u"lblValorMoraMulta", E::Rotulo, u"(+) Mora/Multa", {516, 181, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorMoraMulta", E::Campo, u"", {510, 192, 179, 15}, 11, false, A::Direita},
    {u"lblOutrosAcrescimos", E::Rotulo, u"(+) Outros Acréscimos", {516, 206, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorMoraMultaB", E::Campo, u"", {510, 216, 179, 16}, 11, false, A::Direita},
    {u"lblValorCobrado", E::Rotulo, u"(=) Valor Cobrado", {516, 229, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorCobrado", E::Campo, u"", {510, 240, 179, 15}, 11, false, A::Direita},
    {u"lblSacadoCPFCGC", E::Rotulo, u"CPF/CNPJ do Pagador", {516, 253, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoNome", E::Campo, u"", {32, 256, 475, 15}, 11, false, A::Esquerda},
    {u"lblSacado", E::Rotulo, u"Pagador", {1, 258, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCPFCGC", E::Campo, u"", {528, 264, 181, 25}, 11, false, A::Esquerda},
    {u"txtSacadoRuaNumeroComplemento", E::Campo, u"", {32, 270, 475, 15}, 11, false, A::Esquerda},
    {u"lblCodigoBaixa", E::Rotulo, u"Código de Baixa", {516, 283, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCEPBairroCidadeEstado", E::Campo, u"", {32, 284, 475, 15}, 11, false, A::Esquerda},
    {u"txtCodigoBaixa", E::Campo, u"", {528, 294, 181, 16}, 11, false, A::Esquerda},
    {u"lblSacadoAvalista", E::Rotulo, u"Sacador / Avalista ", {1, 298, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoAvalistaNome", E::Campo, u"", {70, 298, 306, 11}, 8, true, A::Esquerda},
    {u"txtSacadoAvalistaCPFCGC", E::Campo, u"", {381, 298, 121, 11}, 8, true, A::Esquerda},
    {u"lblRecebidoComCheque",
     E::Rotulo,
     u"Recebimento através do cheque núm.                             do banco",
     {8, 310, 233, 11},
     8,
     false,
     A::Esquerda},
    {u"lblAutenticacaoMecanica",
     E::Rotulo,
     u"Autenticação mecânica",
     {516, 311, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblRecebidoComChequeB",
     E::Rotulo,
     u"Esta quitação só terá validade após o pagamento do cheque pelo",
     {8, 319, 233, 11},
     8,
     false,
     A::Esquerda},
    {u"lblRecebidoComChequeC", E::Rotulo, u"banco pagador.", {8, 328, 233, 11}, 8, false, A::Esquerda},
    {u"QRShape1", E::Corte, u"", {1, 343, 721, 2}, 0, false, A::Esquerda},
};
// The short lines from 512 to 717 at 156, 180, 204 and 228 split the space between 132 and 252
// into five value boxes of 24 pixels: discount, other deductions, late charges, other additions
// and value charged. The vertical at 512 ends at 252, so the payer block below runs across the
// full width.
const ReguaBoleto kReguasRecibo[] = {
    {R::Horizontal, 35, 0, 717},    {R::Horizontal, 58, 0, 716},    {R::Horizontal, 83, 1, 717},
    {R::Horizontal, 108, 1, 717},   {R::Horizontal, 132, 1, 717},   {R::Horizontal, 156, 512, 717},
    {R::Horizontal, 180, 512, 717}, {R::Horizontal, 204, 512, 717}, {R::Horizontal, 228, 512, 717},
    {R::Horizontal, 252, 1, 717},   {R::Horizontal, 309, 0, 717},   {R::Vertical, 0, 36, 309},
    {R::Vertical, 96, 109, 134},    {R::Vertical, 125, 84, 132},    {R::Vertical, 180, 109, 133},
    {R::Vertical, 229, 84, 132},    {R::Vertical, 309, 84, 108},    {R::Vertical, 381, 84, 132},
    {R::Vertical, 512, 36, 252},    {R::Vertical, 716, 36, 309},
};
// The same form as the payer receipt with slightly different tops and the suffix 2 on most names.
// It has no guarantor fields, no digitable line and no bar code, so the filling must not ask for
// them here. Lookups are case-sensitive, which matters for txtCip2 and imgNomebancoFibra2. Values
// in the right column end at x 690, from 511 + 179.
const ElementoBoleto kFicha[] = {
    {u"imgNomeBancoABC2", E::LogoEsticado, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoItau2", E::Logo, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSantander2", E::LogoEsticado, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicoob2", E::LogoEsticado, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicredi2", E::LogoEsticado, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoOriginal2", E::LogoEsticado, u"", {4, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoPine2", E::LogoEsticado, u"", {4, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoReal2", E::LogoEsticado, u"", {2, 0, 133, 29}, 0, false, A::Esquerda},
    {u"imgNomebancoFibra2", E::LogoEsticado, u"", {3, 0, 129, 28}, 0, false, A::Esquerda},
    {u"txtNomeBanco2", E::Campo, u"", {0, 1, 136, 30}, 13, true, A::Centro},
    {u"imgNomeBancoIndustrial2", E::LogoEsticado, u"", {1, 1, 132, 30}, 0, false, A::Esquerda},
    {u"imgNomeBancoVoiter2", E::LogoEsticado, u"", {1, 1, 96, 30}, 0, false, A::Esquerda},
    {u"imgNomeBancoQI2", E::LogoEsticado, u"", {4, 1, 127, 28}, 0, false, A::Esquerda},
    {u"txtCodigoBanco2", E::CampoReguado, u"", {136, 1, 84, 30}, 24, true, A::Centro},
    {u"imgNomeBancoUY32", E::LogoEsticado, u"", {2, 2, 128, 31}, 0, false, A::Esquerda},
    {u"imgNomeBanco2", E::LogoTamanhoProprio, u"", {17, 2, 108, 27}, 0, false, A::Esquerda},
    {u"imgNomeBancoDaycoval2", E::LogoEsticado, u"", {4, 4, 130, 27}, 0, false, A::Esquerda},
    {u"lblFichaCaixa", E::Rotulo, u"Ficha de Registro", {224, 13, 481, 19}, 16, false, A::Direita},
    {u"lblLocalPagamento2", E::Campo, u"", {3, 33, 510, 11}, 8, false, A::Esquerda},
    {u"lblDataVencimento2", E::Rotulo, u"Vencimento", {516, 33, 190, 11}, 8, false, A::Esquerda},
    {u"txtLocalPagamento2", E::Campo, u"", {8, 42, 502, 15}, 11, false, A::Esquerda},
    {u"txtDataVencimento2", E::Campo, u"", {511, 42, 179, 16}, 12, true, A::Direita},
    {u"txtNomeCedente2", E::Campo, u"", {48, 59, 460, 15}, 11, false, A::Esquerda},
    {u"lblAgenciaCodigoCedente2",
     E::Rotulo,
     u"Agência/Código Beneficiário",
     {516, 59, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblNomeCedente2", E::Rotulo, u"Beneficiário", {3, 61, 43, 11}, 8, false, A::Esquerda},
    {u"txtAgenciaCodigoCedente2", E::Campo, u"", {511, 68, 179, 15}, 11, false, A::Direita},
    {u"txtEnderecoCedente2", E::Campo, u"", {3, 72, 507, 8}, 7, false, A::Esquerda},
    {u"lblDataDocumento2", E::Rotulo, u"Data do Documento", {3, 81, 129, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento2", E::Rotulo, u"Número do Documento", {131, 81, 95, 11}, 8, false, A::Esquerda},
    {u"lblEspecieDocumento2", E::Rotulo, u"Espécie Doc.", {234, 81, 69, 11}, 8, false, A::Esquerda},
    {u"lblAceite2", E::Rotulo, u"Aceite", {314, 81, 61, 11}, 8, false, A::Esquerda},
    {u"lblDataProcessamento2",
     E::Rotulo,
     u"Data do Processamento",
     {386, 81, 117, 11},
     8,
     false,
     A::Esquerda},
    {u"lblNossoNumero2", E::Rotulo, u"Nosso Número", {516, 81, 190, 11}, 8, false, A::Esquerda},
    {u"txtDataDocumento2", E::Campo, u"", {8, 92, 117, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento2", E::Campo, u"", {128, 92, 103, 15}, 11, false, A::Centro},
    {u"txtEspecieDocumento2", E::Campo, u"", {230, 92, 79, 15}, 11, false, A::Centro},
    {u"txtAceite2", E::Campo, u"", {310, 92, 71, 15}, 11, false, A::Centro},
    {u"txtDataProcessamento2", E::Campo, u"", {381, 92, 128, 15}, 11, false, A::Centro},
    {u"txtNossoNumero2", E::Campo, u"", {511, 92, 179, 15}, 11, false, A::Direita},
    {u"lblUsoBanco2", E::Rotulo, u"Uso do Banco", {3, 105, 91, 11}, 8, false, A::Esquerda},
    {u"QRLabel2", E::Rotulo, u"CIP", {99, 105, 22, 11}, 8, false, A::Esquerda},
    {u"lblCarteira2", E::Rotulo, u"Carteira", {132, 105, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda2", E::Rotulo, u"Espécie", {184, 105, 47, 11}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda2", E::Rotulo, u"Quantidade", {234, 105, 143, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda2", E::Rotulo, u"Valor", {386, 105, 117, 11}, 8, false, A::Esquerda},
    {u"lblValorDocumento2", E::Rotulo, u"(=) Valor do Documento", {516, 105, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorDocumento2", E::Campo, u"", {511, 115, 179, 16}, 12, true, A::Direita},
    {u"txtUsoBanco2", E::Campo, u"", {3, 116, 91, 15}, 11, false, A::Centro},
    {u"txtCip2", E::Campo, u"", {99, 116, 25, 15}, 11, false, A::Centro},
    {u"txtCarteira2", E::Campo, u"", {128, 116, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda2", E::Campo, u"", {179, 116, 52, 15}, 11, false, A::Centro},
    {u"txtQuantidadeMoeda2", E::Campo, u"", {230, 116, 153, 15}, 11, false, A::Centro},
    {u"txtValorMoeda2", E::Campo, u"", {381, 116, 128, 15}, 11, false, A::Centro},
    {u"lblInstrucoes2", E::Campo, u"", {3, 129, 510, 11}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento2",
     E::Rotulo,
     u"(-) Desconto/Abatimento",
     {516, 129, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtInstrucoes2", E::Instrucoes, u"", {8, 140, 502, 105}, 9, false, A::Esquerda},
    {u"txtValorDescontoAbatimento2", E::Campo, u"", {511, 140, 179, 15}, 11, false, A::Direita},
    {u"lblOutrasDeducoes2", E::Rotulo, u"(-) Outras Deduções", {516, 155, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorDescontoAbatimentoB2", E::Campo, u"", {511, 164, 179, 15}, 11, false, A::Direita},
    {u"lblMoraMulta2", E::Rotulo, u"(+) Mora/Multa", {516, 177, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorMoraMulta2", E::Campo, u"", {511, 187, 179, 15}, 11, false, A::Direita},
    {u"lblOutrosAcrescimos2",
     E::Rotulo,
     u"(+) Outros Acréscimos",
     {516, 202, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtValorMoraMultaB2", E::Campo, u"", {511, 212, 179, 16}, 11, false, A::Direita},
    {u"lblValorCobrado2", E::Rotulo, u"(=) Valor Cobrado", {516, 225, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorCobrado2", E::Campo, u"", {511, 236, 179, 15}, 11, false, A::Direita},
    {u"lblSacadoCPFCGC2", E::Rotulo, u"CPF/CNPJ do Pagador", {516, 249, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoNome2", E::Campo, u"", {36, 252, 471, 15}, 11, false, A::Esquerda},
    {u"lblSacado2", E::Rotulo, u"Pagador", {1, 254, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCPFCGC2", E::Campo, u"", {528, 260, 181, 25}, 11, false, A::Esquerda},
    {u"txtSacadoRuaNumeroComplemento2", E::Campo, u"", {36, 265, 471, 15}, 11, false, A::Esquerda},
    {u"lblCodigoBaixa2", E::Rotulo, u"Código de Baixa", {516, 278, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCEPBairroCidadeEstado2", E::Campo, u"", {35, 280, 471, 16}, 11, false, A::Esquerda},
    {u"txtCodigoBaixa2", E::Campo, u"", {528, 290, 181, 16}, 11, false, A::Esquerda},
    {u"lblAutenticacaoMecanica2",
     E::Rotulo,
     u"Autenticação mecânica",
     {516, 307, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"QRShape2", E::Corte, u"", {-1, 333, 721, 2}, 0, false, A::Esquerda},
};
// The grid starts at 30, higher than the payer receipt's 35, and its rows are 23 to 25 pixels
// high. The lines and the element table are not linked by code, so moving a row means changing
// both.
const ReguaBoleto kReguasFicha[] = {
    {R::Horizontal, 30, 0, 717},    {R::Horizontal, 55, 0, 716},    {R::Horizontal, 80, 1, 717},
    {R::Horizontal, 104, 1, 717},   {R::Horizontal, 128, 1, 717},   {R::Horizontal, 153, 512, 717},
    {R::Horizontal, 176, 512, 717}, {R::Horizontal, 200, 512, 717}, {R::Horizontal, 224, 512, 717},
    {R::Horizontal, 248, 1, 717},   {R::Horizontal, 304, 1, 717},   {R::Vertical, 0, 31, 304},
    {R::Vertical, 96, 105, 130},    {R::Vertical, 126, 81, 129},    {R::Vertical, 180, 105, 129},
    {R::Vertical, 229, 81, 129},    {R::Vertical, 309, 81, 105},    {R::Vertical, 381, 81, 129},
    {R::Vertical, 512, 31, 248},    {R::Vertical, 716, 31, 304},
};
// The section that is paid at the bank, and the one with a bar code and its digitable line as a
// permanent field. The bars take the box from y 316 to 365 under the grid, inside the band's
// height of 378. There is no cut line at the end. As in the payer receipt, the right column's
// values end at x 689.
const ElementoBoleto kCompensacao[] = {
    {u"imgNomeBancoOriginal3", E::LogoEsticado, u"", {-4, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoItau3", E::Logo, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoIndustrial3", E::LogoEsticado, u"", {1, 1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoPine3", E::LogoEsticado, u"", {1, 1, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoQI3", E::LogoEsticado, u"", {5, 1, 127, 33}, 0, false, A::Esquerda},
    {u"imgNomeBancoABC3", E::LogoEsticado, u"", {1, 2, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoDaycoval3", E::LogoEsticado, u"", {1, 2, 135, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoFibra3", E::LogoEsticado, u"", {1, 2, 134, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSantander3", E::LogoEsticado, u"", {1, 2, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicoob3", E::LogoEsticado, u"", {1, 2, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoSicredi3", E::LogoEsticado, u"", {1, 2, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoReal3", E::LogoEsticado, u"", {2, 2, 132, 32}, 0, false, A::Esquerda},
    {u"imgNomeBancoUY33", E::LogoEsticado, u"", {2, 2, 128, 31}, 0, false, A::Esquerda},
    {u"imgNomeBancoVoiter3", E::LogoEsticado, u"", {7, 2, 96, 32}, 0, false, A::Esquerda},
    {u"txtNomeBanco3", E::Campo, u"", {-1, 6, 136, 30}, 13, true, A::Centro},
    {u"imgNomeBanco03", E::LogoTamanhoProprio, u"", {17, 6, 108, 27}, 0, false, A::Esquerda},
    {u"txtCodigoBanco3", E::CampoReguado, u"", {136, 6, 84, 30}, 24, true, A::Centro},
    {u"txtLinhaDigitavel3", E::Campo, u"", {225, 16, 481, 19}, 16, false, A::Centro},
    {u"lblLocalPagamento3", E::Campo, u"", {2, 37, 510, 11}, 8, false, A::Esquerda},
    {u"lblDataVencimento3", E::Rotulo, u"Vencimento", {516, 37, 190, 11}, 8, false, A::Esquerda},
    {u"txtDataVencimento3", E::Campo, u"", {510, 46, 179, 16}, 12, true, A::Direita},
    {u"txtLocalPagamento3", E::Campo, u"", {8, 47, 502, 15}, 11, false, A::Esquerda},
    {u"lblAgenciaCodigoCedente3",
     E::Rotulo,
     u"Agência/Código Beneficiário",
     {516, 61, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtNomeCedente3", E::Campo, u"", {48, 63, 457, 15}, 11, false, A::Esquerda},
    {u"lblNomeCedente3", E::Rotulo, u"Beneficiário", {2, 65, 43, 11}, 8, false, A::Esquerda},
    {u"txtAgenciaCodigoCedente3", E::Campo, u"", {510, 72, 179, 15}, 11, false, A::Direita},
    {u"txtEnderecoCedente3", E::Campo, u"", {2, 76, 503, 8}, 7, false, A::Esquerda},
    {u"lblDataDocumento3", E::Rotulo, u"Data do Documento", {2, 85, 129, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento3", E::Rotulo, u"Número do Documento", {132, 85, 95, 11}, 8, false, A::Esquerda},
    {u"lblEspecieDocumento3", E::Rotulo, u"Espécie Doc.", {234, 85, 69, 11}, 8, false, A::Esquerda},
    {u"lblAceite3", E::Rotulo, u"Aceite", {314, 85, 61, 11}, 8, false, A::Esquerda},
    {u"lblDataProcessamento3",
     E::Rotulo,
     u"Data do Processamento",
     {386, 85, 117, 11},
     8,
     false,
     A::Esquerda},
    {u"lblNossoNumero3", E::Rotulo, u"Nosso Número", {516, 85, 190, 11}, 8, false, A::Esquerda},
    {u"txtDataDocumento3", E::Campo, u"", {8, 96, 117, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento3", E::Campo, u"", {128, 96, 103, 15}, 11, false, A::Centro},
    {u"txtEspecieDocumento3", E::Campo, u"", {230, 96, 79, 15}, 11, false, A::Centro},
    {u"txtAceite3", E::Campo, u"", {310, 96, 71, 15}, 11, false, A::Centro},
    {u"txtDataProcessamento3", E::Campo, u"", {381, 96, 128, 15}, 11, false, A::Centro},
    {u"txtNossoNumero3", E::Campo, u"", {510, 96, 179, 15}, 11, false, A::Direita},
    {u"lblUsoBanco3", E::Rotulo, u"Uso do Banco", {2, 109, 91, 11}, 8, false, A::Esquerda},
    {u"QRLabel3", E::Rotulo, u"CIP", {99, 109, 22, 11}, 8, false, A::Esquerda},
    {u"lblCarteira3", E::Rotulo, u"Carteira", {132, 109, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda3", E::Rotulo, u"Espécie", {184, 109, 47, 11}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda3", E::Rotulo, u"Quantidade", {234, 109, 143, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda3", E::Rotulo, u"Valor", {386, 109, 117, 11}, 8, false, A::Esquerda},
    {u"lblValorDocumento3", E::Rotulo, u"(=) Valor do Documento", {516, 109, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorDocumento3", E::Campo, u"", {510, 119, 179, 16}, 12, true, A::Direita},
    {u"txtUsoBanco3", E::Campo, u"", {2, 120, 91, 15}, 11, false, A::Centro},
    {u"txtCIP3", E::Campo, u"", {99, 120, 25, 15}, 11, false, A::Centro},
    {u"txtCarteira3", E::Campo, u"", {128, 120, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda3", E::Campo, u"", {179, 120, 52, 15}, 11, false, A::Centro},
    {u"txtQuantidadeMoeda3", E::Campo, u"", {230, 120, 153, 15}, 11, false, A::Centro},
    {u"txtValorMoeda3", E::Campo, u"", {381, 120, 128, 15}, 11, false, A::Centro},
    {u"lblValorDescontoAbatimento3",
     E::Rotulo,
     u"(-) Desconto/Abatimento",
     {516, 133, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblInstrucoes3", E::Campo, u"", {2, 134, 510, 11}, 8, false, A::Esquerda},
    {u"txtValorDescontoAbatimento3", E::Campo, u"", {510, 144, 179, 15}, 11, false, A::Direita},
    {u"txtInstrucoes3", E::Instrucoes, u"", {8, 145, 502, 105}, 9, false, A::Esquerda},
    {u"lblOutrasDeducoes3", E::Rotulo, u"(-) Outras Deduções", {516, 159, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorDescontoAbatimentoB3", E::Campo, u"", {510, 168, 179, 15}, 11, false, A::Direita},
    {u"lblMoraMulta3", E::Rotulo, u"(+) Mora/Multa", {516, 181, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorMoraMulta3", E::Campo, u"", {510, 191, 179, 15}, 11, false, A::Direita},
    {u"lblOutrosAcrescimos3",
     E::Rotulo,
     u"(+) Outros Acréscimos",
     {516, 206, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtValorMoraMultaB3", E::Campo, u"", {510, 216, 179, 15}, 11, false, A::Direita},
    {u"lblValorCobrado3", E::Rotulo, u"(=) Valor Cobrado", {516, 229, 190, 11}, 8, false, A::Esquerda},
    {u"txtValorCobrado3", E::Campo, u"", {510, 240, 179, 15}, 11, false, A::Direita},
    {u"lblSacadoCPFCGC3", E::Rotulo, u"CPF/CNPJ do Pagador", {516, 253, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoNome3", E::Campo, u"", {32, 256, 475, 15}, 11, false, A::Esquerda},
    {u"lblSacado3", E::Rotulo, u"Pagador", {1, 258, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCPFCGC3", E::Campo, u"", {528, 264, 181, 25}, 11, false, A::Esquerda},
    {u"txtSacadoRuaNumeroComplemento3", E::Campo, u"", {32, 270, 475, 15}, 11, false, A::Esquerda},
    {u"lblCodigoBaixa3", E::Rotulo, u"Código de Baixa", {516, 282, 190, 11}, 8, false, A::Esquerda},
    {u"txtSacadoCEPBairroCidadeEstado3", E::Campo, u"", {32, 284, 475, 16}, 11, false, A::Esquerda},
    {u"txtCodigoBaixa3", E::Campo, u"", {528, 294, 181, 16}, 11, false, A::Esquerda},
    {u"lblSacadoAvalista3", E::Rotulo, u"Sacador / Avalista ", {2, 298, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoAvalistaNome3", E::Campo, u"", {70, 298, 306, 11}, 8, true, A::Esquerda},
    {u"txtSacadoAvalistaCPFCGC3", E::Campo, u"", {381, 298, 121, 11}, 8, true, A::Esquerda},
    {u"lblAutenticacaoMecanica3",
     E::Rotulo,
     u"Autenticação mecânica - Ficha de Compensação",
     {516, 311, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"imgCodigoBarras3", E::Barras, u"", {0, 316, 415, 49}, 0, false, A::Esquerda},
};
// The rows match the payer receipt's within a pixel. The outer verticals at 0 and 716 run from 37
// to 310, one pixel past the horizontal at 309, so the bottom corners close.
const ReguaBoleto kReguasCompensacao[] = {
    {R::Horizontal, 36, 0, 717},    {R::Horizontal, 59, 0, 716},    {R::Horizontal, 84, 0, 716},
    {R::Horizontal, 108, 0, 716},   {R::Horizontal, 132, 0, 716},   {R::Horizontal, 156, 512, 717},
    {R::Horizontal, 180, 512, 717}, {R::Horizontal, 204, 512, 717}, {R::Horizontal, 228, 512, 717},
    {R::Horizontal, 252, 0, 716},   {R::Horizontal, 309, 0, 716},   {R::Vertical, 0, 37, 310},
    {R::Vertical, 96, 109, 134},    {R::Vertical, 125, 85, 133},    {R::Vertical, 180, 109, 133},
    {R::Vertical, 229, 85, 132},    {R::Vertical, 309, 85, 109},    {R::Vertical, 381, 85, 133},
    {R::Vertical, 512, 37, 253},    {R::Vertical, 716, 37, 310},
};

// Ties the tables of one section together. The spans only view the arrays above, which have static
// lifetime, so nothing is copied until montarPadrao.
struct SecaoPadrao {
    // The band name, by which TBoleto::Banda and the differences of variant forms find the
    // section.
    const char16_t* banda;
    BandType tipo;
    // Band height in layout pixels. It must reach below the lowest element: the delivery receipt's
    // cut line ends at 175 in a band of 187.
    int altura;
    std::span<const ElementoBoleto> elementos;
    std::span<const ReguaBoleto> reguas;
};

// The order here becomes the order of layout.secoes, in which the bands are added to the report
// and TBoleto::Logos lists the pictures.
const SecaoPadrao kSecoesPadrao[] = {
    {u"QRBandComprovanteEntrega", BandType::Title, 187, kEntrega, kReguasEntrega},
    {u"QRSubDetail1", BandType::SubDetail, 367, kRecibo, kReguasRecibo},
    {u"QRFichaRegistro", BandType::SubDetail, 339, kFicha, kReguasFicha},
    {u"bandDetalhe", BandType::Summary, 378, kCompensacao, kReguasCompensacao},
};

constexpr double kMargemSuperiorMm = 5;
// Used on both sides. A4 is 210 mm wide, so 190 mm remain, about 718 pixels at 96 to the inch, and
// the box grid reaches 717.
constexpr double kMargemLateralMm = 10;
// No bottom margin, which leaves the height down to the paper edge to the bands.
constexpr double kMargemInferiorMm = 0;

// Copies the static tables into vectors, so that a copy of the layout can be edited without
// touching the tables. The names and texts stay pointers to the string literals, which live as
// long as the program.
LayoutBoleto montarPadrao() {
    LayoutBoleto layout;
    for (const SecaoPadrao& secao : kSecoesPadrao)
        layout.secoes.push_back({QString::fromUtf16(secao.banda),
                                 secao.tipo,
                                 secao.altura,
                                 {secao.elementos.begin(), secao.elementos.end()},
                                 {secao.reguas.begin(), secao.reguas.end()}});
    return layout;
}

// The element of that name for editing, or null. The pointer aims into the vector, so it must be
// used before anything is added to or erased from it.
ElementoBoleto* porNome(std::vector<ElementoBoleto>& elementos, const char16_t* nome) {
    // Compared as QString because equal char16_t literals need not share an address; comparing the
    // pointers could miss a match.
    const QString procurado = QString::fromUtf16(nome);
    for (ElementoBoleto& elemento : elementos)
        if (QString::fromUtf16(elemento.nome) == procurado)
            return &elemento;
    return nullptr;
}

// Maps the layout's alignment to the report's.
platform::banded::ItemAlignment alinhamentoDoItem(Alinhamento alinhamento) {
    switch (alinhamento) {
    case Alinhamento::Direita:
        return platform::banded::ItemAlignment::Right;
    case Alinhamento::Centro:
        return platform::banded::ItemAlignment::Center;
    // Leaves the switch to reach the final return, which also gives a value outside the enum a
    // left alignment.
    case Alinhamento::Esquerda:
        break;
    }
    return platform::banded::ItemAlignment::Left;
}

// Creates an item of type T in the band under the element's name and gives it the element's box.
// The band keeps ownership; the reference lets the caller set the rest of the item.
template <class T>
T& posicionado(Band& banda, const ElementoBoleto& elemento) {
    // The name given here is the one TBoleto indexes and the filling looks up.
    T& item = banda.Add<T>(QString::fromUtf16(elemento.nome));
    item.left = elemento.caixa.left;
    item.top = elemento.caixa.top;
    item.width = elemento.caixa.width;
    item.height = elemento.caixa.height;
    return item;
}

// Text settings shared by labels and the instruction memo: font, alignment, black ink and no
// background.
template <class T>
void comTexto(T& item, const ElementoBoleto& elemento) {
    item.font = FonteBoleto(elemento.fontePx, elemento.negrito);
    item.alignment = alinhamentoDoItem(elemento.alinhamento);
    item.color = Qt::black;
    // Without a background, text boxes that overlap do not cover one another. lblSacado, 510 wide
    // from x 1, lies over txtSacadoNome, which starts at x 32.
    item.transparent = true;
}

// A rule from (x1, y1) to (x2, y2), one pixel wide, drawn on the pixel row or column it names.
void regua(Band& banda, const QString& nome, SentidoRegua sentido, int posicao, int de, int ate) {
    // The line is a shape of its own in the band, so its name enters the form's index like that of
    // any other item.
    auto& linha = banda.Add<platform::banded::Shape>(nome);
    const bool horizontal = sentido == SentidoRegua::Horizontal;
    linha.kind = horizontal ? platform::banded::Shape::Kind::HorizontalLine
                            : platform::banded::Shape::Kind::VerticalLine;
    // posicao is the fixed coordinate and de the start along the line, so their roles swap with
    // the direction. Vertical, 300, 37, 110 gives left 300, top 37, width 1 and height 73.
    linha.left = horizontal ? de : posicao;
    linha.top = horizontal ? posicao : de;
    // The end is exclusive: from 0 to 716 covers the columns 0 to 715.
    linha.width = horizontal ? ate - de : 1;
    linha.height = horizontal ? 1 : ate - de;
}

// Turns one layout entry into a report item according to its type. There is no default case, so a
// new TipoElemento needs a case here or its elements are left out of the band.
void adicionarElemento(Band& banda, const ElementoBoleto& elemento) {
    switch (elemento.tipo) {
    case TipoElemento::Rotulo:
    case TipoElemento::Campo:
    // The three text types become the same kind of label. The ruled one gets two side lines in
    // addition.
    case TipoElemento::CampoReguado: {
        auto& rotulo = posicionado<platform::banded::Label>(banda, elemento);
        comTexto(rotulo, elemento);
        // Fixed labels keep this text; the filling overwrites the caption of the fields.
        rotulo.caption = QString::fromUtf16(elemento.texto);
        if (elemento.tipo == TipoElemento::CampoReguado) {
            // The side lines run the full height of the box. For txtCodigoBanco at {136, 5, 84,
            // 30} they go from y 5 to 35, where they meet the horizontal line of the grid at 35.
            const Caixa& c = elemento.caixa;
            // The suffixes _esquerda and _direita keep the names of the two lines distinct from
            // the label's and from each other's.
            regua(banda, rotulo.Name() + QStringLiteral("_esquerda"), SentidoRegua::Vertical, c.left, c.top,
                  c.top + c.height);
            // The last column inside the box: 136 + 84 - 1 = 219. Without the - 1 the line would
            // stand one pixel outside.
            regua(banda, rotulo.Name() + QStringLiteral("_direita"), SentidoRegua::Vertical,
                  c.left + c.width - 1, c.top, c.top + c.height);
        }
        break;
    }
    case TipoElemento::Instrucoes: {
        // A memo rather than a label, because the instructions are several lines. Its lines are
        // written by the filling, so no text is set here.
        auto& memo = posicionado<platform::banded::Memo>(banda, elemento);
        comTexto(memo, elemento);
        // Set in addition to the alignment from comTexto.
        memo.justified = true;
        break;
    }
    case TipoElemento::Logo:
    case TipoElemento::LogoEsticado:
    case TipoElemento::LogoTamanhoProprio:
        // Only LogoEsticado stretches the picture to the box. Logo and LogoTamanhoProprio come out
        // the same here, both without stretching.
        posicionado<platform::banded::Image>(banda, elemento).stretch =
            elemento.tipo == TipoElemento::LogoEsticado;
        break;
    case TipoElemento::Barras:
        // Gets its box but no pattern yet. Until the filling sets one, it draws nothing.
        posicionado<BarrasBoleto>(banda, elemento);
        break;
    case TipoElemento::Corte: {
        // A dotted horizontal line across the band, where one section is cut from the next.
        auto& corte = posicionado<platform::banded::Shape>(banda, elemento);
        corte.kind = platform::banded::Shape::Kind::HorizontalLine;
        corte.penStyle = Qt::DotLine;
        break;
    }
    }
}

} // namespace

// The section for a band name, or null. The pointer stays good while the list of sections is not
// changed.
const SecaoBoleto* LayoutBoleto::Secao(const QString& banda) const {
    for (const SecaoBoleto& secao : secoes)
        if (secao.banda == banda)
            return &secao;
    return nullptr;
}

// Searches section by section and returns the first element with that exact name, or null. A name
// used in two sections would always give the earlier one.
const ElementoBoleto* LayoutBoleto::Elemento(const QString& nome) const {
    for (const SecaoBoleto& secao : secoes)
        for (const ElementoBoleto& elemento : secao.elementos)
            if (QString::fromUtf16(elemento.nome) == nome)
                return &elemento;
    return nullptr;
}

// The standard layout, shared by every caller and therefore const. Variants start from a copy.
const LayoutBoleto& LayoutBoletoPadrao() {
    // Built on the first call and kept until the program ends. C++ guarantees that a local static
    // is initialised once, even when two threads call at the same time.
    static const LayoutBoleto padrao = montarPadrao();
    return padrao;
}

// Makes a variant of the standard form from a list of changes per section. Within one section the
// order is fixed: height, removals, replacements and additions, then grid lines. Sections without
// an entry stay as in the standard layout.
LayoutBoleto LayoutComDiferencas(std::span<const DiferencaSecao> diferencas) {
    // A full copy, so the edits below do not reach the shared standard layout.
    LayoutBoleto layout = LayoutBoletoPadrao();
    for (const DiferencaSecao& diferenca : diferencas) {
        auto secao = std::find_if(layout.secoes.begin(), layout.secoes.end(), [&](const SecaoBoleto& s) {
            return s.banda == QString::fromUtf16(diferenca.banda);
        });
        // A band name the standard form does not have is passed over without an error; differences
        // can change sections but not add one.
        if (secao == layout.secoes.end())
            continue;
        // Zero or less means the section keeps its standard height.
        if (diferenca.altura > 0)
            secao->altura = diferenca.altura;
        // Removal comes before the changes, so an element listed in both is taken out and then
        // added again at the end of the section.
        for (const char16_t* removido : diferenca.removidos)
            std::erase_if(secao->elementos, [&](const ElementoBoleto& e) {
                return QString::fromUtf16(e.nome) == QString::fromUtf16(removido);
            });
        // An element whose name exists is replaced as a whole, in its old place in the list: type,
        // text, box, font and alignment all come from the new entry, so the entry must be
        // complete. An unknown name is added at the end.
        for (const ElementoBoleto& alterado : diferenca.alterados) {
            // The pointer is used at once, before a push_back in a later round could move the
            // vector's storage.
            if (ElementoBoleto* existente = porNome(secao->elementos, alterado.nome))
                *existente = alterado;
            else
                secao->elementos.push_back(alterado);
        }
        // The grid lines are replaced as one set, since they have no names in the layout. To move
        // a single line the entry must repeat all the others; an empty list keeps the standard
        // grid.
        if (!diferenca.reguas.empty())
            secao->reguas.assign(diferenca.reguas.begin(), diferenca.reguas.end());
    }
    return layout;
}

// The font for a size in layout pixels. At 96 pixels and 72 points to the inch, 8 px becomes 6 pt,
// 15 px becomes 11.25 pt and 24 px becomes 18 pt.
QFont FonteBoleto(double fontePx, bool negrito) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    // QFont needs a point size above zero, so an element without one gets 6 pt.
    fonte.setPointSizeF(fontePx > 0 ? fontePx * 72.0 / 96.0 : 6);
    fonte.setBold(negrito);
    // Outline fonts scale to the resolution of a printer without the steps of a bitmap font.
    fonte.setStyleStrategy(QFont::PreferOutline);
    return fonte;
}

// Sets the page before the bands are added: portrait A4 with the margins above.
void ConfigurarPaginaBoleto(BandedReport& relatorio) {
    using platform::banded::MillimetresToUnits;
    relatorio.pageSize = QPageSize(QPageSize::A4);
    relatorio.orientation = QPageLayout::Portrait;
    // QMarginsF takes left, top, right, bottom, so the side margin appears first and third.
    relatorio.margins =
        QMarginsF(MillimetresToUnits(kMargemLateralMm), MillimetresToUnits(kMargemSuperiorMm),
                  MillimetresToUnits(kMargemLateralMm), MillimetresToUnits(kMargemInferiorMm));
}

// Adds a band per section to the report, in layout order. It does not clear the report first, so a
// second call on the same report would add the bands again.
void MontarLayoutBoleto(BandedReport& relatorio, const LayoutBoleto& layout) {
    for (const SecaoBoleto& secao : layout.secoes) {
        Band& banda = relatorio.AddBand(secao.tipo, secao.banda, secao.altura);
        // Restarts in each band, so regua1 exists once per section. A line is therefore unique
        // only together with its band.
        int numero = 0;
        // The grid goes in before the elements, so items later in the band's list are the texts
        // and pictures. The number is raised before use and the first line is regua1.
        for (const ReguaBoleto& r : secao.reguas)
            regua(banda, QStringLiteral("regua%1").arg(++numero), r.sentido, r.posicao, r.de, r.ate);
        for (const ElementoBoleto& elemento : secao.elementos)
            adicionarElemento(banda, elemento);
    }
}

// Computes the bars in the coordinates of the element, with x from 0 to width and the full height.
// In the pattern 0 is a narrow stripe of one module and 1 a wide one of three, and stripes
// alternate between bar and space, beginning with a bar. The total is scaled to the width, so the
// code fills its box whatever its length.
std::vector<QRectF> BarrasBoleto::Barras() const {
    std::vector<QRectF> barras;
    // A first pass adds up the modules, since the scale must be known before a stripe can be
    // placed. The pattern 100 has 3 + 1 + 1 = 5.
    double modulos = 0;
    for (QChar c : padrao)
        modulos += c == u'1' ? 3 : (c == u'0' ? 1 : 0);
    // An empty pattern, or one without a 0 or 1, has no bars; leaving here also avoids the
    // division by zero below.
    if (modulos == 0)
        return barras;
    // With a width of 415, the pattern 100 gives 83 per module: a bar from 0 to 249, a space to
    // 332 and a bar to 415.
    const double escala = width / modulos;
    double x = 0;
    bool barra = true;
    for (QChar c : padrao) {
        // Other characters are skipped before barra changes, just as they added no modules above.
        // The two passes must agree on this, or the stripes would not end at the edge of the box.
        if (c != u'0' && c != u'1')
            continue;
        // The ratio of 3 to 1 must be the same as in the sum above.
        const double largura = (c == u'1' ? 3 : 1) * escala;
        if (barra)
            barras.emplace_back(x, 0, largura, height);
        // Moves on for spaces too; they take up width but give no rectangle.
        x += largura;
        barra = !barra;
    }
    return barras;
}

// Puts the bars on the page as filled rectangles. They are computed again at each call, so a new
// pattern or size takes effect the next time the band is placed.
void BarrasBoleto::Place(const platform::banded::PlaceContext& context, double bandLeft, double bandTop,
                         std::vector<platform::banded::PageOp>& ops) const {
    // The box of the element on the page, from the band's position; its top left corner is the
    // origin of the bars.
    const QRectF caixa = area(context, bandLeft, bandTop);
    for (const QRectF& barra : Barras()) {
        // One operation per bar. Spaces add none, so the paper shows between them, and without a
        // pattern ops is left as it was.
        platform::banded::PageOp op;
        op.kind = platform::banded::PageOp::Kind::Fill;
        // Shifts the bar from element to page coordinates: one at x 332 in a box that starts at x
        // 40 lands at 372.
        op.rect = barra.translated(caixa.topLeft());
        op.color = Qt::black;
        ops.push_back(op);
    }
}

} // namespace plant::boletos
