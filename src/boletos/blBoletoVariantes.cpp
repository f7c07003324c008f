/*
 * Builds the three slip forms that depart from the standard one and fills them from a title.
 * Difference tables turn the standard layout into a variant's layout when the form is constructed;
 * a matching set of rules then steers one shared filler through the sections. The filler works out
 * the texts that the sections share, writes section by section, and ends with the digitable line
 * and the bar code. Tables and rules are tied by element names: a rule that switches a box on
 * needs the table that holds that box.
 */
#include "boletos/blBoletoVariantes.h"

#include "boletos/blBancoRegistro.h"
#include "boletos/blBoletoPecas.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobranca.h"
#include "platform/base/Services.h"

namespace plant::boletos {

using platform::banded::Image;
using platform::banded::Label;

namespace {

using E = TipoElemento;
using A = Alinhamento;
using R = SentidoRegua;

// What each variant form changes in the standard layout, section by section: elements moved,
// resized, re-captioned or added, elements it lacks, and its own rules where its grid differs.

// Bank 399 without registration.
const ElementoBoleto kSemRegistroEntrega[] = {
    {u"QRLabel7", E::Rotulo, u"Comprovante de Entrega", {223, 15, 481, 19}, 15, false, A::Direita},
    {u"QRLabel8", E::Rotulo, u"Cedente", {3, 39, 294, 11}, 8, false, A::Esquerda},
    {u"QRLabel9", E::Rotulo, u"Agência/Código Cedente", {304, 39, 135, 18}, 8, false, A::Esquerda},
    {u"QRLabel10", E::Rotulo, u"Sacado", {3, 63, 291, 11}, 8, false, A::Esquerda},
    {u"txtSacadoNomeEntrega", E::Campo, u"", {3, 73, 291, 15}, 9, false, A::Esquerda},
    {u"txtNossoNumeroEntrega", E::Campo, u"", {304, 73, 137, 13}, 9, false, A::Esquerda},
    {u"txtNomeBancoEntrega", E::Campo, u"", {2, 5, 137, 29}, 12, true, A::Centro},
    {u"imgNomeBancoEntregaReal", E::LogoEsticado, u"", {2, 3, 136, 32}, 0, false, A::Esquerda},
};
// imgNomeBancoEntrega is absent from this list because kSemRegistro names it as the delivery
// receipt's logo. If it were removed too, the receipt would have no logo, as cabecalho passes over
// one it does not find.
const char16_t* const kRemovidosSemRegistroEntrega[] = {
    u"imgNomeBancoEntregaItau",     u"imgNomeBancoEntregaABC",        u"imgNomeBancoEntregaSantander",
    u"imgNomeBancoEntregaSicredi",  u"imgNomeBancoEntregaIndustrial", u"imgNomeBancoEntregaVoiter",
    u"imgNomeBancoEntregaOriginal", u"imgNomeBancoEntregaPine",       u"imgNomeBancoEntregaSicoob",
    u"imgNomeBancoEntregaQI",       u"imgNomeBancoEntregaUY3",
};
// Rectangles are left, top, width and height within the section. The beneficiary's address takes
// two lines at tops 86 and 100, so the document row begins at 113 where the 104 form begins it at
// 83, and the next rows are 30 lower as well (138 against 108, 162 against 132). The due-date row
// is split: txtParcela ends at 519 + 78 = 597 and the due-date caption begins at 608, either side
// of the rule at 603. The filler finds elements by name, so a renamed one has to be renamed there
// too.
const ElementoBoleto kSemRegistroRecibo[] = {
    {u"lblSacado", E::Rotulo, u"Sacado", {2, 288, 510, 11}, 8, false, A::Esquerda},
    {u"txtNomeBanco", E::Campo, u"", {0, 5, 136, 30}, 13, true, A::Centro},
    {u"txtNomeCedente", E::Campo, u"", {8, 71, 502, 15}, 11, false, A::Esquerda},
    {u"txtDataDocumento", E::Campo, u"", {1, 126, 117, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento", E::Campo, u"", {128, 126, 103, 15}, 11, false, A::Centro},
    {u"txtEspecieDocumento", E::Campo, u"", {230, 126, 79, 15}, 11, false, A::Centro},
    {u"txtAceite", E::Campo, u"", {310, 126, 71, 15}, 11, false, A::Centro},
    {u"txtUsoBanco", E::Campo, u"", {8, 150, 117, 15}, 11, false, A::Centro},
    {u"txtCarteira", E::Campo, u"", {128, 150, 53, 15}, 11, false, A::Centro},
    {u"txtQuantidadeMoeda", E::Campo, u"", {230, 150, 153, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda", E::Campo, u"", {179, 150, 52, 15}, 11, false, A::Centro},
    {u"txtSacadoNome", E::Campo, u"", {32, 286, 475, 15}, 11, false, A::Esquerda},
    {u"txtSacadoRuaNumeroComplemento", E::Campo, u"", {32, 300, 475, 15}, 11, false, A::Esquerda},
    {u"txtSacadoCEPBairroCidadeEstado", E::Campo, u"", {32, 314, 475, 15}, 11, false, A::Esquerda},
    {u"txtSacadoCPFCGC", E::Campo, u"", {528, 294, 181, 25}, 11, false, A::Esquerda},
    {u"txtCodigoBaixa", E::Campo, u"", {528, 324, 181, 16}, 11, false, A::Esquerda},
    {u"txtLocalPagamento", E::Campo, u"", {8, 46, 502, 15}, 11, false, A::Esquerda},
    {u"txtValorCobrado", E::Campo, u"", {510, 270, 179, 15}, 11, false, A::Direita},
    {u"txtValorMoraMultaB", E::Campo, u"", {510, 246, 179, 16}, 11, false, A::Direita},
    {u"txtValorDescontoAbatimentoB", E::Campo, u"", {510, 198, 179, 15}, 11, false, A::Direita},
    {u"txtValorDescontoAbatimento", E::Campo, u"", {510, 174, 179, 15}, 11, false, A::Direita},
    {u"txtValorDocumento", E::Campo, u"", {512, 148, 177, 23}, 12, true, A::Direita},
    {u"txtNossoNumero", E::Campo, u"", {514, 126, 175, 15}, 11, false, A::Direita},
    {u"txtDataVencimento", E::Campo, u"", {615, 46, 98, 17}, 12, true, A::Centro},
    {u"txtDataProcessamento", E::Campo, u"", {381, 126, 128, 15}, 11, false, A::Centro},
    {u"txtValorMoeda", E::Campo, u"", {381, 150, 128, 15}, 11, false, A::Centro},
    {u"lblDataDocumento", E::Rotulo, u"Data de Emissão", {2, 114, 129, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento", E::Rotulo, u"Número do Documento", {132, 114, 95, 11}, 8, false, A::Esquerda},
    {u"lblDataVencimento", E::Rotulo, u"Vencimento", {608, 36, 53, 11}, 8, false, A::Esquerda},
    {u"lblNossoNumero", E::Rotulo, u"Nosso Número", {516, 114, 190, 13}, 8, false, A::Esquerda},
    {u"lblEspecieDocumento", E::Rotulo, u"Espécie Doc.", {234, 114, 69, 11}, 8, false, A::Esquerda},
    {u"lblAceite", E::Rotulo, u"Aceite", {314, 114, 61, 11}, 8, false, A::Esquerda},
    {u"lblDataProcessamento",
     E::Rotulo,
     u"Data do Processamento",
     {386, 114, 117, 11},
     8,
     false,
     A::Esquerda},
    {u"lblUsoBanco", E::Rotulo, u"Uso do Banco", {2, 139, 129, 11}, 8, false, A::Esquerda},
    {u"lblCarteira", E::Rotulo, u"Carteira", {132, 139, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda", E::Rotulo, u"Espécie", {184, 139, 47, 33}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda", E::Rotulo, u"Quantidade", {233, 140, 54, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda", E::Rotulo, u"Valor", {386, 140, 117, 13}, 8, false, A::Esquerda},
    {u"lblValorDocumento", E::Rotulo, u"(=) Valor do Documento", {516, 139, 101, 11}, 8, false, A::Esquerda},
    {u"lblInstrucoes", E::Campo, u"", {2, 162, 510, 11}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento",
     E::Rotulo,
     u"(-) Desconto/Abatimento",
     {516, 163, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblValorMoraMulta", E::Rotulo, u"(+) Mora/Multa", {516, 211, 190, 11}, 8, false, A::Esquerda},
    {u"lblValorCobrado", E::Rotulo, u"(=) Valor Cobrado", {516, 259, 190, 11}, 8, false, A::Esquerda},
    {u"lblCodigoBaixa", E::Rotulo, u"Código de Baixa", {516, 313, 190, 11}, 8, false, A::Esquerda},
    {u"lblNomeCedente", E::Rotulo, u"Cedente", {2, 61, 510, 11}, 8, false, A::Esquerda},
    {u"lblAutenticacaoMecanica",
     E::Rotulo,
     u"Autenticação mecânica",
     {516, 341, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"txtInstrucoes", E::Instrucoes, u"", {7, 174, 502, 105}, 9, false, A::Esquerda},
    {u"QRLabel1", E::Rotulo, u"(-) Outras Deduções", {516, 187, 190, 11}, 8, false, A::Esquerda},
    {u"QRLabel2", E::Rotulo, u"(+) Outros Acréscimos", {516, 236, 190, 11}, 8, false, A::Esquerda},
    {u"lblSacadoAvalista", E::Rotulo, u"Sacador / Avalista ", {2, 328, 510, 11}, 8, false, A::Esquerda},
    {u"txtSacadoAvalistaNome", E::Campo, u"", {70, 328, 306, 11}, 8, true, A::Esquerda},
    {u"txtSacadoAvalistaCPFCGC", E::Campo, u"", {381, 328, 121, 11}, 8, true, A::Esquerda},
    {u"txtValorMoraMulta", E::Campo, u"", {510, 222, 179, 15}, 11, false, A::Direita},
    {u"lblAgenciaCodigoCedente",
     E::Rotulo,
     u"Agência/Código Cedente",
     {516, 61, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblSacadoCPFCGC", E::Rotulo, u"CPF/CNPJ do Sacado", {516, 283, 190, 11}, 8, false, A::Esquerda},
    {u"imgNomeBanco", E::LogoTamanhoProprio, u"", {17, 6, 108, 27}, 0, false, A::Esquerda},
    {u"imgNomeBancoReal", E::LogoEsticado, u"", {2, 2, 132, 32}, 0, false, A::Esquerda},
    {u"lblParcela", E::Rotulo, u"Parcela", {516, 36, 53, 11}, 8, false, A::Esquerda},
    {u"txtParcela", E::Campo, u"", {519, 46, 78, 17}, 12, true, A::Centro},
    {u"txtCedenteCEPEstado", E::Campo, u"", {8, 100, 475, 15}, 11, false, A::Esquerda},
    {u"lblReciboSacado", E::Rotulo, u"Recibo do Sacado", {406, 14, 296, 19}, 16, false, A::Direita},
    {u"lblRecebidoComCheque",
     E::Rotulo,
     u"Recebimento através do cheque núm.                             do banco",
     {8, 340, 233, 11},
     8,
     false,
     A::Esquerda},
    {u"lblRecebidoComChequeB",
     E::Rotulo,
     u"Esta quitação só terá validade após o pagamento do cheque pelo",
     {8, 349, 233, 11},
     8,
     false,
     A::Esquerda},
    {u"lblRecebidoComChequeC", E::Rotulo, u"banco sacado.", {8, 358, 233, 11}, 8, false, A::Esquerda},
    {u"txtCedenteRuaNumeroComplementoBairro", E::Campo, u"", {8, 86, 475, 15}, 11, false, A::Esquerda},
    {u"lbUsoBanco", E::Rotulo, u"Para Uso do Banco", {516, 86, 190, 13}, 8, false, A::Esquerda},
    {u"QRLabel5", E::Rotulo, u"CNR - COBRANÇA NÃO REGISTRADA", {225, 14, 285, 19}, 16, false, A::Direita},
    {u"QRShape1", E::Corte, u"", {1, 383, 721, 2}, 0, false, A::Esquerda},
};
// txtLinhaDigitavel and lblReciboPagador can go because the Fixo heading rule does not touch them,
// and txtEnderecoCedente because DuasLinhasNoRecibo writes two labels of its own. QRLabel1 and
// QRLabel2 of the table above take over the captions of lblOutrasDeducoes and lblOutrosAcrescimos.
const char16_t* const kRemovidosSemRegistroRecibo[] = {
    u"imgNomeBancoPine1",
    u"lblReciboPagador",
    u"imgNomeBancoItau",
    u"imgNomeBancoABC",
    u"imgNomeBancoDaycoval1",
    u"imgNomeBancoFibra1",
    u"imgNomeBancoSicoob",
    u"imgNomeBancoSicredi",
    u"imgNomeBancoQI",
    u"imgNomeBancoSantander",
    u"imgNomeBancoUY3",
    u"imgNomeBancoOriginal",
    u"imgNomeBancoVoiter",
    u"imgNomeBancoIndustrial",
    u"txtLinhaDigitavel",
    u"txtEnderecoCedente",
    u"txtCIP",
    u"lblOutrasDeducoes",
    u"lblOutrosAcrescimos",
};
// A horizontal rule gives its y, then the x where it starts and ends; a vertical one gives its x,
// then the two y values. The amount boxes are 24 high: the rules at 162, 186, 210, 234, 258 and
// 282 bound five of them, each with its caption 1 or 2 units below the upper rule. Those that
// start at 512 cross just the right column and leave the instruction box on the left undivided.
const ReguaBoleto kReguasSemRegistroRecibo[] = {
    {R::Horizontal, 35, 0, 717},    {R::Horizontal, 59, 0, 716},    {R::Horizontal, 83, 1, 717},
    {R::Horizontal, 113, 1, 717},   {R::Horizontal, 138, 1, 717},   {R::Horizontal, 162, 1, 717},
    {R::Horizontal, 186, 512, 717}, {R::Horizontal, 210, 512, 717}, {R::Horizontal, 234, 512, 717},
    {R::Horizontal, 258, 512, 717}, {R::Horizontal, 282, 1, 717},   {R::Horizontal, 340, 0, 717},
    {R::Vertical, 0, 35, 341},      {R::Vertical, 125, 114, 162},   {R::Vertical, 181, 139, 163},
    {R::Vertical, 229, 114, 162},   {R::Vertical, 309, 114, 138},   {R::Vertical, 382, 114, 162},
    {R::Vertical, 511, 36, 282},    {R::Vertical, 603, 35, 60},     {R::Vertical, 716, 35, 341},
};
// The grid of this section starts at 30 and not at 35, so its captions sit higher than on the
// payer receipt. It has no address row: the name row from 57 to 80 is followed at once by the
// document row. Instalment and due date again share the first row, either side of the rule at 603.
// QRLabel11 and QRLabel13 carry the captions for other deductions and other additions.
const ElementoBoleto kSemRegistroFicha[] = {
    {u"lblSacado2", E::Rotulo, u"Sacado", {3, 254, 510, 11}, 8, false, A::Esquerda},
    {u"txtNomeCedente2", E::Campo, u"", {8, 68, 502, 15}, 11, false, A::Esquerda},
    {u"txtUsoBanco2", E::Campo, u"", {8, 116, 117, 15}, 11, false, A::Centro},
    {u"txtSacadoNome2", E::Campo, u"", {32, 252, 475, 15}, 11, false, A::Esquerda},
    {u"txtSacadoRuaNumeroComplemento2", E::Campo, u"", {32, 265, 475, 15}, 11, false, A::Esquerda},
    {u"txtSacadoCEPBairroCidadeEstado2", E::Campo, u"", {31, 280, 475, 16}, 11, false, A::Esquerda},
    {u"txtLocalPagamento2", E::Campo, u"", {8, 44, 502, 15}, 11, false, A::Esquerda},
    {u"txtAgenciaCodigoCedente2", E::Campo, u"", {517, 68, 179, 15}, 11, false, A::Direita},
    {u"txtDataVencimento2", E::Campo, u"", {615, 43, 98, 16}, 12, true, A::Centro},
    {u"lblDataDocumento2", E::Rotulo, u"Data de Emissão", {3, 81, 129, 11}, 8, false, A::Esquerda},
    {u"lblDataVencimento2", E::Rotulo, u"Vencimento", {608, 33, 53, 11}, 8, false, A::Esquerda},
    {u"lblUsoBanco2", E::Rotulo, u"Uso do Banco", {3, 105, 129, 11}, 8, false, A::Esquerda},
    {u"lblNomeCedente2", E::Rotulo, u"Cedente", {3, 58, 510, 11}, 8, false, A::Esquerda},
    {u"QRLabel11", E::Rotulo, u"(-) Outras Deduções", {516, 155, 190, 11}, 8, false, A::Esquerda},
    {u"QRLabel13", E::Rotulo, u"(+) Outros Acréscimos", {516, 202, 190, 11}, 8, false, A::Esquerda},
    {u"lblAgenciaCodigoCedente2",
     E::Rotulo,
     u"Agência/Código Cedente",
     {516, 59, 190, 18},
     8,
     false,
     A::Esquerda},
    {u"lblSacadoCPFCGC2", E::Rotulo, u"CPF/CNPJ do Sacado", {516, 249, 190, 11}, 8, false, A::Esquerda},
    {u"lblParcela2", E::Rotulo, u"Parcela", {516, 33, 53, 11}, 8, false, A::Esquerda},
    {u"txtParcela2", E::Campo, u"", {519, 43, 78, 18}, 12, true, A::Centro},
};
// QRLabel2 is removed from this section, while the payer receipt's table defines an element of the
// same name, so the two lists cannot be merged. The address label goes as well, which suits this
// form because its address rule writes on the payer receipt alone.
const char16_t* const kRemovidosSemRegistroFicha[] = {
    u"imgNomeBancoABC2",
    u"imgNomeBancoItau2",
    u"imgNomeBancoSantander2",
    u"imgNomeBancoSicoob2",
    u"imgNomeBancoSicredi2",
    u"imgNomeBancoOriginal2",
    u"imgNomeBancoPine2",
    u"imgNomebancoFibra2",
    u"imgNomeBancoIndustrial2",
    u"imgNomeBancoVoiter2",
    u"imgNomeBancoQI2",
    u"imgNomeBancoUY32",
    u"imgNomeBancoDaycoval2",
    u"txtEnderecoCedente2",
    u"QRLabel2",
    u"txtCip2",
    u"lblOutrasDeducoes2",
    u"lblOutrosAcrescimos2",
};
// Column lines stop where their boxes end. Those at 126 and 229 run from 81 to 129 through both
// document rows, the one at 309 covers the upper row down to 105, and the one at 180 covers the
// lower row from 105. The right column's line at 512 ends at 248, where the payer block begins.
const ReguaBoleto kReguasSemRegistroFicha[] = {
    {R::Horizontal, 30, 0, 717},    {R::Horizontal, 57, 0, 716},    {R::Horizontal, 80, 1, 717},
    {R::Horizontal, 104, 1, 717},   {R::Horizontal, 128, 1, 717},   {R::Horizontal, 153, 512, 717},
    {R::Horizontal, 176, 512, 717}, {R::Horizontal, 200, 512, 717}, {R::Horizontal, 224, 512, 717},
    {R::Horizontal, 248, 1, 717},   {R::Horizontal, 304, 1, 717},   {R::Vertical, 0, 31, 304},
    {R::Vertical, 126, 81, 129},    {R::Vertical, 180, 105, 129},   {R::Vertical, 229, 81, 129},
    {R::Vertical, 309, 81, 105},    {R::Vertical, 381, 81, 129},    {R::Vertical, 512, 31, 248},
    {R::Vertical, 603, 30, 58},     {R::Vertical, 716, 31, 304},
};
// The digitable line and the bar code have their places here, but Executar gives them their
// content after the sections are filled. The bar code starts at 316, below the last rule at 309,
// and ends at 316 + 49 = 365. Moving that rule down means moving the bars as well.
const ElementoBoleto kSemRegistroCompensacao[] = {
    {u"lblSacado3", E::Rotulo, u"Sacado", {2, 258, 510, 11}, 8, false, A::Esquerda},
    {u"txtLinhaDigitavel3", E::Campo, u"", {224, 17, 481, 19}, 16, false, A::Centro},
    {u"txtNomeCedente3", E::Campo, u"", {6, 72, 502, 15}, 11, false, A::Esquerda},
    {u"txtUsoBanco3", E::Campo, u"", {8, 120, 117, 15}, 11, false, A::Centro},
    {u"txtLocalPagamento3", E::Campo, u"", {8, 48, 502, 15}, 11, false, A::Esquerda},
    {u"txtDataVencimento3", E::Campo, u"", {615, 47, 98, 16}, 12, true, A::Centro},
    {u"lblDataDocumento3", E::Rotulo, u"Data de Emissão", {2, 85, 129, 11}, 8, false, A::Esquerda},
    {u"lblDataVencimento3", E::Rotulo, u"Vencimento", {608, 37, 53, 11}, 8, false, A::Esquerda},
    {u"lblUsoBanco3", E::Rotulo, u"Uso do Banco", {2, 109, 129, 11}, 8, false, A::Esquerda},
    {u"lblNomeCedente3", E::Rotulo, u"Cedente", {2, 61, 510, 11}, 8, false, A::Esquerda},
    {u"imgCodigoBarras3", E::Barras, u"", {0, 316, 389, 49}, 0, false, A::Esquerda},
    {u"QRLabel3", E::Rotulo, u"(-) Outras Deduções", {516, 159, 190, 11}, 8, false, A::Esquerda},
    {u"QRLabel4", E::Rotulo, u"(+) Outros Acréscimos", {516, 206, 190, 11}, 8, false, A::Esquerda},
    {u"lblAgenciaCodigoCedente3",
     E::Rotulo,
     u"Agência/Código Cedente",
     {516, 61, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblSacadoCPFCGC3", E::Rotulo, u"CPF/CNPJ do Sacado", {516, 253, 190, 11}, 8, false, A::Esquerda},
    {u"lblParcela3", E::Rotulo, u"Parcela", {516, 37, 53, 11}, 8, false, A::Esquerda},
    {u"txtParcela3", E::Campo, u"", {519, 47, 78, 16}, 12, true, A::Centro},
};
// imgNomeBanco03, written with a 0, is kept because kSemRegistro names it as the logo of the
// compensation slip. QRLabel3 and QRLabel4 of the table above stand in for the two removed
// captions lblOutrasDeducoes3 and lblOutrosAcrescimos3.
const char16_t* const kRemovidosSemRegistroCompensacao[] = {
    u"imgNomeBancoOriginal3", u"imgNomeBancoItau3",    u"imgNomeBancoIndustrial3",
    u"imgNomeBancoPine3",     u"imgNomeBancoQI3",      u"imgNomeBancoABC3",
    u"imgNomeBancoDaycoval3", u"imgNomeBancoFibra3",   u"imgNomeBancoSantander3",
    u"imgNomeBancoSicoob3",   u"imgNomeBancoSicredi3", u"imgNomeBancoUY33",
    u"imgNomeBancoVoiter3",   u"txtEnderecoCedente3",  u"txtCIP3",
    u"lblOutrasDeducoes3",    u"lblOutrosAcrescimos3",
};
// Rows are 24 high from 36 on (60, 84, 108, 132), and the right column goes on alone at the same
// pace (156, 180, 204, 228, 252). The short line at 603, from 37 to 61, parts the instalment from
// the due date.
const ReguaBoleto kReguasSemRegistroCompensacao[] = {
    {R::Horizontal, 36, 0, 717},    {R::Horizontal, 60, 0, 716},    {R::Horizontal, 84, 0, 716},
    {R::Horizontal, 108, 0, 716},   {R::Horizontal, 132, 0, 716},   {R::Horizontal, 156, 512, 717},
    {R::Horizontal, 180, 512, 717}, {R::Horizontal, 204, 512, 717}, {R::Horizontal, 228, 512, 717},
    {R::Horizontal, 252, 0, 716},   {R::Horizontal, 309, 0, 716},   {R::Vertical, 0, 37, 310},
    {R::Vertical, 125, 85, 133},    {R::Vertical, 180, 109, 133},   {R::Vertical, 229, 85, 132},
    {R::Vertical, 309, 85, 109},    {R::Vertical, 381, 85, 133},    {R::Vertical, 512, 37, 253},
    {R::Vertical, 603, 37, 61},     {R::Vertical, 716, 37, 310},
};
// Ties each group of tables to a section of the standard layout by name, in the order delivery
// receipt, payer receipt, registration slip, compensation slip. The delivery receipt has an empty
// list of rules because it brings no grid of its own. The constructor of TBoletoSemRegistro hands
// over just this array, so a table that is not listed here has no effect.
const DiferencaSecao kDiferencasSemRegistro[] = {
    {u"QRBandComprovanteEntrega", 0, kSemRegistroEntrega, kRemovidosSemRegistroEntrega, {}},
    {u"QRSubDetail1", 388, kSemRegistroRecibo, kRemovidosSemRegistroRecibo, kReguasSemRegistroRecibo},
    {u"QRFichaRegistro", 0, kSemRegistroFicha, kRemovidosSemRegistroFicha, kReguasSemRegistroFicha},
    {u"bandDetalhe", 0, kSemRegistroCompensacao, kRemovidosSemRegistroCompensacao,
     kReguasSemRegistroCompensacao},
};

// Caixa.
const ElementoBoleto kCaixaEntrega[] = {
    {u"imgNomeBancoEntrega", E::LogoEsticado, u"", {3, 3, 136, 32}, 0, false, A::Esquerda},
    {u"txtSacadoNomeEntrega", E::Campo, u"", {3, 73, 291, 15}, 9, false, A::Esquerda},
};
// imgNomeBancoEntrega stays off the list, as kCaixa names it for the delivery receipt.
// txtNomeBancoEntrega is not removed either; the filler writes an empty text into it because
// nomeBancoVazio is set.
const char16_t* const kRemovidosCaixaEntrega[] = {
    u"imgNomeBancoEntregaItau",      u"imgNomeBancoEntregaReal",     u"imgNomeBancoEntregaABC",
    u"imgNomeBancoEntregaSantander", u"imgNomeBancoEntregaSicredi",  u"imgNomeBancoEntregaIndustrial",
    u"imgNomeBancoEntregaVoiter",    u"imgNomeBancoEntregaOriginal", u"imgNomeBancoEntregaPine",
    u"imgNomeBancoEntregaSicoob",    u"imgNomeBancoEntregaQI",       u"imgNomeBancoEntregaUY3",
};
// txtLinhaDigitavel4 and QRMemo1 serve the LinhaSempre heading: Executar writes the digitable line
// into the first and cabecalhoRecibo the contact lines into the second. QRMemo1 ends at 343 + 36 =
// 379, one unit above the cut line at 380, so a taller box needs the cut line moved too.
// lblReciboSacado is 19 high from top 1 and so ends at 20, while the digitable line starts at 16;
// their texts share the right-hand side of the heading.
const ElementoBoleto kCaixaRecibo[] = {
    {u"txtNomeBanco", E::Campo, u"", {0, 10, 136, 19}, 13, true, A::Centro},
    {u"imgNomeBanco", E::LogoEsticado, u"", {1, 2, 134, 32}, 0, false, A::Esquerda},
    {u"txtDataDocumento", E::Campo, u"", {1, 96, 100, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento", E::Campo, u"", {113, 96, 103, 15}, 11, false, A::Centro},
    {u"txtAceite", E::Campo, u"", {310, 96, 71, 15}, 11, false, A::Centro},
    {u"txtCarteira", E::Campo, u"", {113, 120, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda", E::Campo, u"", {172, 120, 55, 15}, 11, false, A::Centro},
    {u"lblDataDocumento", E::Rotulo, u"Data do Documento", {2, 84, 99, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento", E::Rotulo, u"Número do Documento", {113, 84, 95, 11}, 8, false, A::Esquerda},
    {u"lblCarteira", E::Rotulo, u"Carteira", {114, 109, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda", E::Rotulo, u"Espécie Moeda", {172, 109, 55, 33}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda", E::Rotulo, u"Quantidade Moeda ", {233, 110, 68, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda", E::Rotulo, u"xValor", {386, 109, 117, 13}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento", E::Rotulo, u"(-) Desconto", {516, 133, 190, 11}, 8, false, A::Esquerda},
    {u"lblValorMoraMulta", E::Rotulo, u"(+) Mora/Multa/Juros", {516, 181, 190, 11}, 8, false, A::Esquerda},
    {u"txtInstrucoes", E::Instrucoes, u"", {7, 144, 500, 105}, 8, false, A::Esquerda},
    {u"lblOutrasDeducoes",
     E::Rotulo,
     u"(-) Outras Deduções/Abatimentos",
     {516, 157, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblReciboSacado", E::Rotulo, u"Recibo do Pagador", {581, 1, 125, 19}, 12, false, A::Direita},
    {u"txtLinhaDigitavel4", E::Campo, u"", {224, 16, 481, 19}, 16, false, A::Centro},
    {u"QRMemo1", E::Campo, u"", {43, 343, 633, 36}, 9, false, A::Centro},
    {u"QRShape1", E::Corte, u"", {1, 380, 721, 2}, 0, false, A::Esquerda},
};
// The LinhaSempre rule does not look for txtLinhaDigitavel and lblReciboPagador, so they can go;
// the ComoPadrao branch does fetch them and does not fit this layout. txtEnderecoCedente is not
// listed, because the TodasAsSecoes rule shows the address in all three of the larger sections.
const char16_t* const kRemovidosCaixaRecibo[] = {
    u"imgNomeBancoPine1",
    u"lblReciboPagador",
    u"imgNomeBancoItau",
    u"imgNomeBancoABC",
    u"imgNomeBancoDaycoval1",
    u"imgNomeBancoFibra1",
    u"imgNomeBancoSicoob",
    u"imgNomeBancoSicredi",
    u"imgNomeBancoQI",
    u"imgNomeBancoSantander",
    u"imgNomeBancoReal",
    u"imgNomeBancoUY3",
    u"imgNomeBancoOriginal",
    u"imgNomeBancoVoiter",
    u"imgNomeBancoIndustrial",
    u"txtLinhaDigitavel",
    u"QRLabel1",
    u"txtCIP",
};
// The columns stand at 110 and 168 where the 399 form has 125 and 181. That leaves room for
// txtCarteira from 113 to 166 and for txtEspecieMoeda from 172 to 227, just before the line at
// 229. The grid closes at 309, and the space from there to the cut line at 380 is free for the
// contact lines.
const ReguaBoleto kReguasCaixaRecibo[] = {
    {R::Horizontal, 35, 0, 717},    {R::Horizontal, 58, 0, 716},    {R::Horizontal, 83, 1, 717},
    {R::Horizontal, 108, 1, 717},   {R::Horizontal, 132, 1, 717},   {R::Horizontal, 156, 512, 717},
    {R::Horizontal, 180, 512, 717}, {R::Horizontal, 204, 512, 717}, {R::Horizontal, 228, 512, 717},
    {R::Horizontal, 252, 1, 717},   {R::Horizontal, 309, 0, 717},   {R::Vertical, 0, 36, 309},
    {R::Vertical, 110, 84, 132},    {R::Vertical, 168, 109, 133},   {R::Vertical, 229, 84, 132},
    {R::Vertical, 309, 84, 108},    {R::Vertical, 381, 84, 132},    {R::Vertical, 512, 36, 252},
    {R::Vertical, 716, 36, 309},
};
// The columns are those of this form's payer receipt, while the document rows lie 4 units higher:
// txtCarteira2 has its top at 116 against 120. The instruction box runs from 140 to 245 and so
// stays inside the row that closes at 248. The logo's top of -1 puts it one unit above the
// section's origin.
const ElementoBoleto kCaixaFicha[] = {
    {u"imgNomeBanco2", E::LogoEsticado, u"", {1, -1, 132, 32}, 0, false, A::Esquerda},
    {u"txtDataDocumento2", E::Campo, u"", {8, 92, 100, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento2", E::Campo, u"", {113, 92, 103, 15}, 11, false, A::Centro},
    {u"txtCarteira2", E::Campo, u"", {113, 116, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda2", E::Campo, u"", {172, 116, 55, 15}, 11, false, A::Centro},
    {u"lblDataDocumento2", E::Rotulo, u"Data do Documento", {3, 81, 107, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento2", E::Rotulo, u"Número do Documento", {113, 81, 95, 11}, 8, false, A::Esquerda},
    {u"lblCarteira2", E::Rotulo, u"Carteira", {114, 105, 45, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda2", E::Rotulo, u"Espécie Moeda", {172, 105, 55, 11}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda2", E::Rotulo, u"Quantidade Moeda ", {234, 105, 143, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda2", E::Rotulo, u"xValor", {386, 105, 117, 11}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento2", E::Rotulo, u"(-) Desconto", {516, 129, 190, 11}, 8, false, A::Esquerda},
    {u"lblMoraMulta2", E::Rotulo, u"(+) Mora/Multa/Juros", {516, 177, 190, 11}, 8, false, A::Esquerda},
    {u"txtInstrucoes2", E::Instrucoes, u"", {8, 140, 500, 105}, 8, false, A::Esquerda},
    {u"lblOutrasDeducoes2",
     E::Rotulo,
     u"(-) Outras Deduções/Abatimentos",
     {516, 155, 190, 11},
     8,
     false,
     A::Esquerda},
    {u"lblFichaCaixa", E::Rotulo, u"Ficha de Registro", {222, 11, 483, 19}, 16, false, A::Direita},
};
// Mind the spelling when copying names between the lists: imgNomebancoFibra2 has a small b in all
// three registration-slip lists, and txtCip2 is written differently from txtCIP and txtCIP3.
const char16_t* const kRemovidosCaixaFicha[] = {
    u"imgNomeBancoABC2",
    u"imgNomeBancoItau2",
    u"imgNomeBancoSantander2",
    u"imgNomeBancoSicoob2",
    u"imgNomeBancoSicredi2",
    u"imgNomeBancoOriginal2",
    u"imgNomeBancoPine2",
    u"imgNomeBancoReal2",
    u"imgNomebancoFibra2",
    u"imgNomeBancoIndustrial2",
    u"imgNomeBancoVoiter2",
    u"imgNomeBancoQI2",
    u"imgNomeBancoUY32",
    u"imgNomeBancoDaycoval2",
    u"QRLabel2",
    u"txtCip2",
};
// There is no line at 603, since this form has no instalment box and the due date keeps the whole
// right column. The line at 168 starts at 105, below the document number, which therefore has the
// full width from 110 to 229.
const ReguaBoleto kReguasCaixaFicha[] = {
    {R::Horizontal, 30, 0, 717},    {R::Horizontal, 55, 0, 716},    {R::Horizontal, 80, 1, 717},
    {R::Horizontal, 104, 1, 717},   {R::Horizontal, 128, 1, 717},   {R::Horizontal, 153, 512, 717},
    {R::Horizontal, 176, 512, 717}, {R::Horizontal, 200, 512, 717}, {R::Horizontal, 224, 512, 717},
    {R::Horizontal, 248, 1, 717},   {R::Horizontal, 304, 1, 717},   {R::Vertical, 0, 31, 304},
    {R::Vertical, 110, 81, 129},    {R::Vertical, 168, 105, 129},   {R::Vertical, 229, 81, 129},
    {R::Vertical, 309, 81, 105},    {R::Vertical, 381, 81, 129},    {R::Vertical, 512, 31, 248},
    {R::Vertical, 716, 31, 304},
};
// The bar code box spans 21 to 434 across and 316 to 366 down, clear of the last rule at 309. The
// instruction box ends at 145 + 105 = 250, inside the row that closes at 252; a taller box would
// cross that rule and run into the payer block.
const ElementoBoleto kCaixaCompensacao[] = {
    {u"txtNomeBanco3", E::Campo, u"", {0, 10, 136, 19}, 13, true, A::Centro},
    {u"imgNomeBanco3", E::LogoEsticado, u"", {1, 2, 132, 32}, 0, false, A::Esquerda},
    {u"txtLinhaDigitavel3", E::Campo, u"", {224, 17, 481, 19}, 16, false, A::Centro},
    {u"txtDataDocumento3", E::Campo, u"", {8, 96, 100, 15}, 11, false, A::Centro},
    {u"txtNumeroDocumento3", E::Campo, u"", {113, 96, 103, 15}, 11, false, A::Centro},
    {u"txtCarteira3", E::Campo, u"", {113, 120, 53, 15}, 11, false, A::Centro},
    {u"txtEspecieMoeda3", E::Campo, u"", {172, 120, 55, 15}, 11, false, A::Centro},
    {u"lblDataDocumento3", E::Rotulo, u"Data do Documento", {2, 85, 106, 11}, 8, false, A::Esquerda},
    {u"lblNumeroDocumento3", E::Rotulo, u"Número do Documento", {113, 85, 95, 11}, 8, false, A::Esquerda},
    {u"lblCarteira3", E::Rotulo, u"Carteira", {116, 109, 46, 11}, 8, false, A::Esquerda},
    {u"lblEspecieMoeda3", E::Rotulo, u"Espécie Moeda", {172, 109, 55, 11}, 8, false, A::Esquerda},
    {u"lblQuantidadeMoeda3", E::Rotulo, u"Quantidade Moeda ", {234, 109, 143, 11}, 8, false, A::Esquerda},
    {u"lblValorMoeda3", E::Rotulo, u"xValor", {386, 109, 117, 11}, 8, false, A::Esquerda},
    {u"lblValorDescontoAbatimento3", E::Rotulo, u"(-) Desconto", {516, 133, 190, 11}, 8, false, A::Esquerda},
    {u"lblMoraMulta3", E::Rotulo, u"(+) Mora/Multa/Juros", {516, 181, 190, 11}, 8, false, A::Esquerda},
    {u"imgCodigoBarras3", E::Barras, u"", {21, 316, 413, 50}, 0, false, A::Esquerda},
    {u"txtInstrucoes3", E::Instrucoes, u"", {8, 145, 500, 105}, 8, false, A::Esquerda},
    {u"lblOutrasDeducoes3",
     E::Rotulo,
     u"(-) Outras Deduções/Abatimentos",
     {516, 159, 190, 11},
     8,
     false,
     A::Esquerda},
};
// imgNomeBanco03 and imgNomeBanco3 are two different elements: this form drops the first and shows
// the second, which the table above defines. Listing the wrong one would leave the slip without
// its logo, as cabecalho looks for imgNomeBanco3.
const char16_t* const kRemovidosCaixaCompensacao[] = {
    u"imgNomeBancoOriginal3",
    u"imgNomeBancoItau3",
    u"imgNomeBancoIndustrial3",
    u"imgNomeBancoPine3",
    u"imgNomeBancoQI3",
    u"imgNomeBancoABC3",
    u"imgNomeBancoDaycoval3",
    u"imgNomeBancoFibra3",
    u"imgNomeBancoSantander3",
    u"imgNomeBancoSicoob3",
    u"imgNomeBancoSicredi3",
    u"imgNomeBancoReal3",
    u"imgNomeBancoUY33",
    u"imgNomeBancoVoiter3",
    u"imgNomeBanco03",
    u"QRLabel3",
    u"txtCIP3",
};
// Differs from the 399 compensation grid in the columns at 110 and 168, in the absent line at 603
// and by one unit in the rule at 59. Rules and captions have to move together, since a caption
// such as lblCarteira3 sits at 109, right under the rule at 108.
const ReguaBoleto kReguasCaixaCompensacao[] = {
    {R::Horizontal, 36, 0, 717},    {R::Horizontal, 59, 0, 716},    {R::Horizontal, 84, 0, 716},
    {R::Horizontal, 108, 0, 716},   {R::Horizontal, 132, 0, 716},   {R::Horizontal, 156, 512, 717},
    {R::Horizontal, 180, 512, 717}, {R::Horizontal, 204, 512, 717}, {R::Horizontal, 228, 512, 717},
    {R::Horizontal, 252, 0, 716},   {R::Horizontal, 309, 0, 716},   {R::Vertical, 0, 37, 310},
    {R::Vertical, 110, 85, 133},    {R::Vertical, 168, 109, 133},   {R::Vertical, 229, 85, 132},
    {R::Vertical, 309, 85, 109},    {R::Vertical, 381, 85, 133},    {R::Vertical, 512, 37, 253},
    {R::Vertical, 716, 37, 310},
};
// These tables have to hold what kCaixa switches on, here txtLinhaDigitavel4 and QRMemo1. The
// filler fetches both with Rotulo and not with escreverSeExiste, the method made for elements that
// may be absent.
const DiferencaSecao kDiferencasCaixa[] = {
    {u"QRBandComprovanteEntrega", 0, kCaixaEntrega, kRemovidosCaixaEntrega, {}},
    {u"QRSubDetail1", 390, kCaixaRecibo, kRemovidosCaixaRecibo, kReguasCaixaRecibo},
    {u"QRFichaRegistro", 0, kCaixaFicha, kRemovidosCaixaFicha, kReguasCaixaFicha},
    {u"bandDetalhe", 380, kCaixaCompensacao, kRemovidosCaixaCompensacao, kReguasCaixaCompensacao},
};

// BANESTES.
const ElementoBoleto kBanestesEntrega[] = {
    {u"imgNomeBancoEntregaBanestes", E::LogoEsticado, u"", {2, 3, 136, 32}, 0, false, A::Esquerda},
    {u"lblLocalPagamentoEntrega", E::Rotulo, u"Local de Pagamento", {3, 137, 613, 11}, 8, false, A::Esquerda},
};
// Here imgNomeBancoEntrega and txtNomeBancoEntrega go as well: the logo is
// imgNomeBancoEntregaBanestes, and the filler writes the bank's name through escreverSeExiste,
// which passes over the absent label.
const char16_t* const kRemovidosBanestesEntrega[] = {
    u"imgNomeBancoEntregaItau",      u"imgNomeBancoEntregaReal",     u"imgNomeBancoEntregaABC",
    u"imgNomeBancoEntregaSantander", u"imgNomeBancoEntregaSicredi",  u"imgNomeBancoEntregaIndustrial",
    u"imgNomeBancoEntregaVoiter",    u"imgNomeBancoEntregaOriginal", u"imgNomeBancoEntregaPine",
    u"imgNomeBancoEntregaSicoob",    u"imgNomeBancoEntregaQI",       u"imgNomeBancoEntregaUY3",
    u"imgNomeBancoEntrega",          u"txtNomeBancoEntrega",
};
// The instruction box is 96 high so that the key line fits below it: 144 + 96 = 240, where
// txtChaveASBACE1 starts, and 240 + 12 = 252. The payment-place caption carries its full text
// here, because kBanestes has no legendaLocal to write over it during the fill.
const ElementoBoleto kBanestesRecibo[] = {
    {u"imgNomeBancoBanestes1", E::LogoEsticado, u"", {2, 2, 131, 32}, 0, false, A::Esquerda},
    {u"lblLocalPagamento",
     E::Rotulo,
     u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     {2, 37, 510, 20},
     8,
     false,
     A::Esquerda},
    {u"txtCodigoBanco", E::CampoReguado, u"", {135, 6, 84, 30}, 24, true, A::Centro},
    {u"txtInstrucoes", E::Instrucoes, u"", {7, 144, 502, 96}, 9, false, A::Esquerda},
    {u"txtChaveASBACE1", E::Campo, u"", {5, 240, 504, 12}, 8, true, A::Esquerda},
};
// txtLinhaDigitavel, lblReciboPagador and lblReciboSacado must stay off this list, because the
// ComoPadrao heading shows or hides them for each title.
const char16_t* const kRemovidosBanestesRecibo[] = {
    u"imgNomeBancoPine1",     u"imgNomeBancoItau",   u"imgNomeBancoABC",        u"imgNomeBancoDaycoval1",
    u"imgNomeBancoFibra1",    u"imgNomeBancoSicoob", u"imgNomeBancoSicredi",    u"imgNomeBancoQI",
    u"imgNomeBancoSantander", u"imgNomeBancoReal",   u"imgNomeBancoUY3",        u"imgNomeBancoOriginal",
    u"imgNomeBancoVoiter",    u"imgNomeBanco",       u"imgNomeBancoIndustrial", u"txtNomeBanco",
};
// The same division as on the payer receipt, 4 units higher: the instructions end at 140 + 96 =
// 236, where the key line starts, and that line ends at 248. The caption box is 11 high here
// against 20 on the receipt.
const ElementoBoleto kBanestesFicha[] = {
    {u"imgNomeBancoBanestes2", E::LogoEsticado, u"", {1, 0, 132, 28}, 0, false, A::Esquerda},
    {u"lblLocalPagamento2",
     E::Rotulo,
     u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     {3, 33, 510, 11},
     8,
     false,
     A::Esquerda},
    {u"txtInstrucoes2", E::Instrucoes, u"", {8, 140, 502, 96}, 9, false, A::Esquerda},
    {u"txtChaveASBACE2", E::Campo, u"", {5, 236, 504, 12}, 8, true, A::Esquerda},
};
// txtEnderecoCedente2 is not listed, since the SemCompensacao rule still shows the address on the
// registration slip.
const char16_t* const kRemovidosBanestesFicha[] = {
    u"imgNomeBancoABC2",     u"imgNomeBancoItau2",     u"imgNomeBancoSantander2",  u"imgNomeBancoSicoob2",
    u"imgNomeBancoSicredi2", u"imgNomeBancoOriginal2", u"imgNomeBancoPine2",       u"imgNomeBancoReal2",
    u"imgNomebancoFibra2",   u"txtNomeBanco2",         u"imgNomeBancoIndustrial2", u"imgNomeBancoVoiter2",
    u"imgNomeBancoQI2",      u"imgNomeBancoUY32",      u"imgNomeBanco2",           u"imgNomeBancoDaycoval2",
};
// The key line runs from 239 to 251, and the instruction box is one unit lower in height than in
// the other two sections (95 against 96). A longer instruction box would cover the key.
const ElementoBoleto kBanestesCompensacao[] = {
    {u"imgNomeBancoBanestes3", E::LogoEsticado, u"", {4, 5, 128, 26}, 0, false, A::Esquerda},
    {u"lblLocalPagamento3",
     E::Rotulo,
     u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     {2, 37, 510, 11},
     8,
     false,
     A::Esquerda},
    {u"txtInstrucoes3", E::Instrucoes, u"", {8, 145, 502, 95}, 9, false, A::Esquerda},
    {u"txtChaveASBACE3", E::Campo, u"", {5, 239, 504, 12}, 8, true, A::Esquerda},
};
// With txtNomeBanco3 gone, the logo imgNomeBancoBanestes3 is what identifies the bank by name on
// this slip; the code and its digit are still written beside it.
const char16_t* const kRemovidosBanestesCompensacao[] = {
    u"imgNomeBancoOriginal3",  u"imgNomeBancoItau3",   u"imgNomeBancoIndustrial3", u"imgNomeBancoPine3",
    u"imgNomeBancoQI3",        u"imgNomeBancoABC3",    u"imgNomeBancoDaycoval3",   u"imgNomeBancoFibra3",
    u"imgNomeBancoSantander3", u"imgNomeBancoSicoob3", u"imgNomeBancoSicredi3",    u"imgNomeBancoReal3",
    u"imgNomeBancoUY33",       u"imgNomeBancoVoiter3", u"txtNomeBanco3",           u"imgNomeBanco03",
};
// The four rule lists are empty, as this form brings no grid of its own; its tables change
// elements within the standard one. An element moved here therefore has to fit between the
// standard rules.
const DiferencaSecao kDiferencasBanestes[] = {
    {u"QRBandComprovanteEntrega", 0, kBanestesEntrega, kRemovidosBanestesEntrega, {}},
    {u"QRSubDetail1", 0, kBanestesRecibo, kRemovidosBanestesRecibo, {}},
    {u"QRFichaRegistro", 0, kBanestesFicha, kRemovidosBanestesFicha, {}},
    {u"bandDetalhe", 0, kBanestesCompensacao, kRemovidosBanestesCompensacao, {}},
};

// How a variant names the beneficiary in the payer receipt, registration slip and compensation slip.
enum class RegraNomeCedente {
    DaycovalOuCNPJ,         // " / BANCO DAYCOVAL S.A" with 707, else the unmasked CNPJ when there is one
    // With another correspondent, or with 637 and no CNPJ on record, the name stands alone.
    DaycovalOu637,          // " / BANCO DAYCOVAL S.A" with 707, the CNPJ with 637
    // The delivery receipt, payer receipt and compensation slip show the bare name even when the
    // correspondent is 707.
    CorrespondenteSoNaFicha // the name alone; the 707 and 637 rules only on the registration slip
};

// Where the beneficiary's one-line address goes.
enum class RegraEndereco {
    // The other sections get no address, and the two labels it writes to come from the 399
    // payer-receipt table.
    DuasLinhasNoRecibo, // street and complement as two lines on the payer receipt only
    TodasAsSecoes,      // the address label of each section, moving the name
    SemCompensacao      // as TodasAsSecoes, but the compensation slip never shows it
};

// The payer receipt's heading.
enum class RegraCabecalhoRecibo {
    // cabecalhoRecibo does nothing for this value, so the headings keep the captions given by the
    // layout.
    Fixo,        // the form's fixed headings
    // Needs txtLinhaDigitavel4 in the layout; Executar writes it once the sections are done.
    LinhaSempre, // the digitable line at the top, always
    // Needs txtLinhaDigitavel, lblReciboPagador and lblReciboSacado in the layout.
    ComoPadrao   // the digitable line only when the beneficiary asks for it
};

// The instructions caption.
enum class RegraLegendaInstrucoes { Padrao, TextoDeResponsabilidade };

// The differences of each variant's fill from the standard one.
struct RegrasVariante {
    bool agenciaSoCodigo;         // the beneficiary code alone in the agency box
    bool nossoNumeroComDigito;    // the check digit after "-" when the account asks for it
    // Above 0 adds a note to the instructions when the correspondent bank is 320; exactly 3 asks
    // for the assignment line too.
    int linhasCorrespondente320;  // 0, 2 (without the assignment line) or 3
    bool tituloSemRegistro;       // "Cobrança - " + document + " - " + bank ... (else the standard title)
    const char16_t* legendaLocal; // the payment-place caption of every section; null keeps the design text
    // The flag is also handed to LogoDoBanco along with the bank's code and name.
    bool nomeBancoVazio;          // the bank-name label is left empty (the logo stands in its place)
    double fonteLocalPt;          // payment-place font outside the delivery receipt; 0 keeps the design
    // The delivery receipt still prints the processing date when this is set.
    bool camposEmBranco;          // document kind, acceptance, processing date and write-off code blank
    // The text of the currency box in all four sections.
    const char16_t* moeda;
    RegraNomeCedente nomeCedente;
    RegraEndereco endereco;
    RegraCabecalhoRecibo cabecalhoRecibo;
    RegraLegendaInstrucoes legendaInstrucoes;
    // When set, the layout must hold the labels named in kParcelas; of the three variants, the 399
    // tables are the ones that add them.
    bool parcela;     // the instalment boxes
    bool contatos;    // the customer-service lines at the foot of the payer receipt
    bool chaveASBACE; // the ASBACE key line under each instruction box
    // One logo element for each section, indexed by SecaoSlip. Executar switches the form's logos
    // off and cabecalho switches the one named here on again.
    const char16_t* logos[kSecoesSlip];
};

// The three rule sets fill RegrasVariante by position, and several neighbouring fields are bool,
// so two swapped flags still compile. A field added or moved in the struct has to be added or
// moved at the same place in each set. The logos come last, in the order of the sections.
const RegrasVariante kSemRegistro = {
    true,
    false,
    2,
    true,
    u"Local de Pagamento (Pagar preferencialmente em agência do HSBC)",
    false,
    0,
    true,
    u"REAL",
    RegraNomeCedente::DaycovalOuCNPJ,
    RegraEndereco::DuasLinhasNoRecibo,
    RegraCabecalhoRecibo::Fixo,
    RegraLegendaInstrucoes::Padrao,
    true,
    false,
    false,
    {u"imgNomeBancoEntrega", u"imgNomeBanco", u"imgNomeBanco2", u"imgNomeBanco03"}};

// contatos and LinhaSempre belong together: the contact lines are written inside that heading
// branch alone, so contatos with another heading rule would print nothing. The short legendaLocal
// here overwrites the payment-place caption in all four sections.
const RegrasVariante kCaixa = {false,
                               true,
                               3,
                               false,
                               u"Local de Pagamento",
                               true,
                               0,
                               false,
                               u"R$",
                               RegraNomeCedente::DaycovalOu637,
                               RegraEndereco::TodasAsSecoes,
                               RegraCabecalhoRecibo::LinhaSempre,
                               RegraLegendaInstrucoes::TextoDeResponsabilidade,
                               false,
                               true,
                               false,
                               {u"imgNomeBancoEntrega", u"imgNomeBanco", u"imgNomeBanco2", u"imgNomeBanco3"}};

// The null legendaLocal keeps the long payment-place captions of the tables. A
// linhasCorrespondente320 of 0 means no note even when the correspondent is 320. chaveASBACE
// relies on the three key labels that the receipt and slip tables add.
const RegrasVariante kBanestes = {false,
                                  true,
                                  0,
                                  false,
                                  nullptr,
                                  true,
                                  8,
                                  false,
                                  u"R$",
                                  RegraNomeCedente::CorrespondenteSoNaFicha,
                                  RegraEndereco::SemCompensacao,
                                  RegraCabecalhoRecibo::ComoPadrao,
                                  RegraLegendaInstrucoes::Padrao,
                                  false,
                                  false,
                                  true,
                                  {u"imgNomeBancoEntregaBanestes", u"imgNomeBancoBanestes1",
                                   u"imgNomeBancoBanestes2", u"imgNomeBancoBanestes3"}};

// The Caixa customer-service lines; the web address ends the last one.
const char16_t* const kContatosCaixa[] = {
    u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)",
    u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492",
    u"Ouvidoria: 0800 725 7474    caixa.gov.br",
};

// The first entry is null because the delivery receipt has no instalment box. That is harmless to
// preencherSecao, the reader of this array, as Executar sends the delivery receipt to
// preencherEntrega instead.
const char16_t* const kParcelas[kSecoesSlip] = {nullptr, u"txtParcela", u"txtParcela2", u"txtParcela3"};
// Indexed like kParcelas, with the same null entry for the delivery receipt; the names must match
// those in the 021 tables.
const char16_t* const kChavesASBACE[kSecoesSlip] = {nullptr, u"txtChaveASBACE1", u"txtChaveASBACE2",
                                                    u"txtChaveASBACE3"};

// Fills one form for one title under one set of rules. It holds references to all three, so they
// must outlive it; the Preparar methods create it as a temporary and call Executar at once. The
// section methods read members that Executar sets, so they cannot be used before it.
class PreenchimentoVariante {
public:
    PreenchimentoVariante(TblTitulo& titulo, TBoleto& form, const RegrasVariante& regras)
        : titulo_(titulo), form_(form), regras_(regras) {}

    // The order is fixed. Shared texts, instructions and date come first because the section
    // methods read them. The logos are switched off before the sections are filled, because
    // cabecalho switches one on for each section; done later, this would hide them again. The
    // digitable line and the bar code follow at the end.
    void Executar() {
        const TblCedente& cedente = titulo_.Cedente();
        const TblContaBancaria& conta = cedente.ContaBancaria();
        // The two flags shape the agency box and the nosso número once, so the four sections print
        // the same text.
        textos_ = TextosDeTrabalho(titulo_, regras_.agenciaSoCodigo, regras_.nossoNumeroComDigito);
        // This is also the printed order: generated sentences first, then the title's own
        // instructions, then the note for correspondent 320.
        instrucoes_ << FrasesInstrucao(titulo_) << titulo_.Instrucoes;
        // For correspondent 320 the 399 form passes false here (2 is not 3), the 104 form passes
        // true, and the 021 form skips the note because its value is 0.
        if (regras_.linhasCorrespondente320 > 0 && conta.BancoCorrespondente == u"320")
            instrucoes_ << NotaCorrespondente320(cedente, regras_.linhasCorrespondente320 == 3);
        const QString nomeBanco = conta.Banco().Nome();
        // ImprimirFormulario later uses this as the name of the print job. The two wordings differ
        // in their separators: the second begins with a blank and has two blanks, not a dash,
        // between document number and bank.
        form_.ReportTitle() =
            regras_.tituloSemRegistro
                ? QStringLiteral("Cobrança - ") + titulo_.NumeroDocumento + QStringLiteral(" - ") +
                      nomeBanco + QStringLiteral(" - Sacado: ") + titulo_.Sacado().Nome
                : QStringLiteral(" Cobrança - ") + titulo_.NumeroDocumento + QStringLiteral("  ") +
                      nomeBanco + QStringLiteral(" - Sacado: ") + titulo_.Sacado().Nome;
        // Read from the clock once, so the sections of one slip carry the same processing date
        // even when midnight passes during the fill.
        hoje_ = DataBoleto(platform::clock().Now());
        // Only the form's own logos show.
        for (Image* logo : form_.Logos())
            logo->enabled = false;

        // The delivery receipt has fewer boxes and therefore its own method; the other three
        // sections share preencherSecao and differ there by the section passed in.
        PreencherSecoes(form_, titulo_, [this](SecaoSlip secao) {
            if (secao == SecaoEntrega)
                preencherEntrega();
            else
                preencherSecao(secao);
        });
        // One object supplies both the digits and the bar pattern, so what is printed as text and
        // what is scanned come from the same calculation.
        const std::unique_ptr<TblCobCodBar> codigo = titulo_.CodigoBarra();
        Escrever(form_, SecaoCompensacao, Papel::LinhaDigitavel, codigo->LinhaDigitavel());
        form_.Barras(ElementoDoPapel(Papel::CodigoBarras, SecaoCompensacao)).padrao = codigo->Padrao();
        // The payer receipt's copy of the line is written here, outside cabecalhoRecibo, because
        // the code object is at hand at this point.
        if (regras_.cabecalhoRecibo == RegraCabecalhoRecibo::LinhaSempre)
            form_.Rotulo(QStringLiteral("txtLinhaDigitavel4")).caption = codigo->LinhaDigitavel();
    }

private:
    // For elements that some variants remove, such as the bank name in the 021 form or the CIP box
    // in the 399 and 104 forms. The cast gives null when Elemento answers null and also when the
    // element is not a Label; in both cases nothing is written.
    void escreverSeExiste(const QString& nome, const QString& texto) {
        if (auto* rotulo = dynamic_cast<Label*>(form_.Elemento(nome)))
            rotulo->caption = texto;
    }

    // The first step for each section, the delivery receipt included: logo, bank name, bank code
    // and payment place.
    void cabecalho(SecaoSlip secao) {
        const TblContaBancaria& conta = titulo_.Cedente().ContaBancaria();
        if (Image* logo = dynamic_cast<Image*>(form_.Elemento(QString::fromUtf16(regras_.logos[secao])))) {
            logo->enabled = true;
            // The picture is requested in the size of its box, with fractions cut off (136.8
            // becomes 136), so the rectangles in the tables decide how large the logo is drawn.
            logo->picture = LogoDoBanco(conta.Banco().Codigo(), conta.Banco().Nome(),
                                        QSize(static_cast<int>(logo->width), static_cast<int>(logo->height)),
                                        regras_.nomeBancoVazio);
        }
        escreverSeExiste(ElementoDoPapel(Papel::NomeBanco, secao),
                         regras_.nomeBancoVazio ? QString() : conta.Banco().Nome());
        Escrever(form_, secao, Papel::CodigoBanco, conta.Banco().Codigo() + u'-' + conta.Banco().Digito());
        // Null leaves the caption that the layout gave, which the 021 form needs for its longer
        // text.
        if (regras_.legendaLocal)
            Escrever(form_, secao, Papel::LegendaLocalPagamento, QString::fromUtf16(regras_.legendaLocal));
        Escrever(form_, secao, Papel::LocalPagamento, titulo_.LocalPagamento.toUpper());
        // Applies to the 021 form alone, whose value is 8; the others have 0 and keep the font
        // size of their tables.
        if (secao != SecaoEntrega && regras_.fonteLocalPt > 0)
            form_.Rotulo(ElementoDoPapel(Papel::LocalPagamento, secao))
                .font.setPointSizeF(regras_.fonteLocalPt);
    }

    // Correspondent 707 is tested first and so wins over the CNPJ. After that come the questions
    // whether this section may show a CNPJ at all and whether there is one. Take the name "Loja"
    // with correspondent 637 under CorrespondenteSoNaFicha: the registration slip shows "LOJA
    // CNPJ: " and the number, the other three sections just "LOJA".
    QString nomeCedente(SecaoSlip secao) const {
        const TblCedente& cedente = titulo_.Cedente();
        const QString correspondente = cedente.ContaBancaria().BancoCorrespondente;
        const QString nome = cedente.Nome.toUpper();
        const QString daycoval = nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
        const QString cnpj = nome + QStringLiteral("      CNPJ: ") + cedente.NumeroCPFCGC;
        // True where a CNPJ may follow the name: not on the delivery receipt, and under
        // CorrespondenteSoNaFicha on the registration slip alone.
        const bool regras =
            secao != SecaoEntrega &&
            (regras_.nomeCedente != RegraNomeCedente::CorrespondenteSoNaFicha || secao == SecaoFicha);
        // The second half lets the delivery receipt carry the 707 addition although regras is
        // false there; under CorrespondenteSoNaFicha it stays with the bare name.
        if (correspondente == u"707" &&
            (regras ||
             (secao == SecaoEntrega && regras_.nomeCedente != RegraNomeCedente::CorrespondenteSoNaFicha)))
            return daycoval;
        // Without a number the bare name is used, so that "CNPJ:" does not stand with nothing
        // behind it.
        if (!regras || cedente.NumeroCPFCGC.isEmpty())
            return nome;
        if (regras_.nomeCedente == RegraNomeCedente::DaycovalOuCNPJ)
            return cnpj;
        // Reached with DaycovalOu637, and with CorrespondenteSoNaFicha on the registration slip.
        return correspondente == u"637" ? cnpj : nome;
    }

    // The payer appears by name alone, with no address or tax number, and neither instructions nor
    // amounts other than the document value are written. hoje_ is printed here without asking
    // camposEmBranco, unlike in preencherSecao.
    void preencherEntrega() {
        cabecalho(SecaoEntrega);
        Escrever(form_, SecaoEntrega, Papel::DataVencimento, DataBoleto(titulo_.DataVencimento));
        Escrever(form_, SecaoEntrega, Papel::NomeCedente, nomeCedente(SecaoEntrega));
        Escrever(form_, SecaoEntrega, Papel::AgenciaCodigoCedente, textos_.agenciaCodigoCedente);
        Escrever(form_, SecaoEntrega, Papel::NumeroDocumento, titulo_.NumeroDocumento);
        Escrever(form_, SecaoEntrega, Papel::DataProcessamento, hoje_);
        Escrever(form_, SecaoEntrega, Papel::NossoNumero, textos_.nossoNumero);
        Escrever(form_, SecaoEntrega, Papel::EspecieMoeda, QString::fromUtf16(regras_.moeda));
        Escrever(form_, SecaoEntrega, Papel::ValorDocumento, ValorBoleto(titulo_.ValorDocumento));
        Escrever(form_, SecaoEntrega, Papel::SacadoNome, titulo_.Sacado().Nome.toUpper());
    }

    // Comes after the name is written, because under two of the three rules placing the address
    // also moves the name label.
    void enderecoCedente(SecaoSlip secao) {
        const TblCedente& cedente = titulo_.Cedente();
        switch (regras_.endereco) {
        case RegraEndereco::DuasLinhasNoRecibo:
            if (secao == SecaoRecibo) {
                form_.Rotulo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro")).caption =
                    cedente.Endereco().Rua;
                form_.Rotulo(QStringLiteral("txtCedenteCEPEstado")).caption = cedente.Endereco().Complemento;
            }
            break;
        case RegraEndereco::TodasAsSecoes:
            PosicionarEnderecoCedente(form_, secao, cedente.EnderecoCedente);
            break;
        case RegraEndereco::SemCompensacao:
            // The compensation slip still makes the call, with an empty address, instead of
            // skipping it. The name is then placed for the case without an address line.
            PosicionarEnderecoCedente(form_, secao,
                                      secao == SecaoCompensacao ? QString() : cedente.EnderecoCedente);
            break;
        }
    }

    // Serves payer receipt, registration slip and compensation slip. A box that the rules leave
    // blank is written with an empty text rather than skipped, so nothing that the layout or an
    // earlier fill put there remains.
    void preencherSecao(SecaoSlip secao) {
        const TblContaBancaria& conta = titulo_.Cedente().ContaBancaria();
        const bool branco = regras_.camposEmBranco;
        cabecalho(secao);
        Escrever(form_, secao, Papel::NomeCedente, nomeCedente(secao));
        enderecoCedente(secao);
        Escrever(form_, secao, Papel::AgenciaCodigoCedente, textos_.agenciaCodigoCedente);
        Escrever(form_, secao, Papel::DataVencimento, DataBoleto(titulo_.DataVencimento));
        Escrever(form_, secao, Papel::DataDocumento, DataBoleto(titulo_.DataDocumento));
        Escrever(form_, secao, Papel::NumeroDocumento, titulo_.NumeroDocumento);
        escreverSeExiste(ElementoDoPapel(Papel::CIP, secao), textos_.cip);
        Escrever(form_, secao, Papel::EspecieDocumento, branco ? QString() : textos_.especieDocumento);
        // Any value other than adSim prints as N.
        Escrever(form_, secao, Papel::Aceite,
                 branco ? QString()
                        : (titulo_.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N")));
        Escrever(form_, secao, Papel::DataProcessamento, branco ? QString() : hoje_);
        Escrever(form_, secao, Papel::NossoNumero, textos_.nossoNumero);
        Escrever(form_, secao, Papel::UsoBanco, textos_.usoBanco);
        Escrever(form_, secao, Papel::Carteira, textos_.carteira);
        Escrever(form_, secao, Papel::EspecieMoeda, QString::fromUtf16(regras_.moeda));
        // Quantity and unit value stay empty in all three variants; the amount goes into the
        // document value alone.
        Escrever(form_, secao, Papel::QuantidadeMoeda, QString());
        Escrever(form_, secao, Papel::ValorMoeda, QString());
        Escrever(form_, secao, Papel::ValorDocumento, ValorBoleto(titulo_.ValorDocumento));
        PreencherValores(form_, secao, titulo_);
        EscreverLinhas(form_, secao, Papel::Instrucoes, instrucoes_);
        // The account decides with "S" whether the caption names the guarantor or the beneficiary
        // as responsible for the instructions.
        Escrever(form_, secao, Papel::LegendaInstrucoes,
                 legendaInstrucoes(secao, conta.BoletoResponsabilidade == u"S"));
        PreencherSacado(form_, secao, titulo_);
        // The write-off box repeats the nosso número, unless camposEmBranco empties it as in the
        // 399 form.
        Escrever(form_, secao, Papel::CodigoBaixa, branco ? QString() : textos_.nossoNumero);
        // The registration slip gets no guarantor lines, although its instruction caption can
        // still name the guarantor.
        if (secao != SecaoFicha)
            PreencherAvalista(form_, secao, titulo_);
        if (regras_.parcela)
            form_.Rotulo(QString::fromUtf16(kParcelas[secao])).caption = titulo_.Parcela;
        if (regras_.chaveASBACE) {
            // The bar code computed first: it stores the key in the title.
            titulo_.CodigoBarra();
            form_.Rotulo(QString::fromUtf16(kChavesASBACE[secao])).caption =
                QStringLiteral("CHAVE ASBACE: ") + titulo_.ChaveASBACE;
        }
        if (secao == SecaoRecibo)
            cabecalhoRecibo();
    }

    // avalista is true for an exact "S" in BoletoResponsabilidade, so a small "s" or an empty
    // value gives the beneficiary's wording. In the TextoDeResponsabilidade wording for the
    // guarantor, the registration slip has a full stop before the closing bracket and the other
    // two sections have none. The Padrao wording is the same in all sections.
    QString legendaInstrucoes(SecaoSlip secao, bool avalista) const {
        if (regras_.legendaInstrucoes == RegraLegendaInstrucoes::TextoDeResponsabilidade) {
            if (!avalista)
                return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
            return secao == SecaoFicha
                       ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                       : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
        }
        return avalista ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                         "responsabilidade do Sacador/Avalista.)")
                        : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                         "responsabilidade do beneficiário.)");
    }

    // Called for the payer receipt alone, after its other boxes are filled.
    void cabecalhoRecibo() {
        switch (regras_.cabecalhoRecibo) {
        case RegraCabecalhoRecibo::Fixo:
            break;
        case RegraCabecalhoRecibo::LinhaSempre: {
            QStringList linhas;
            for (const char16_t* linha : kContatosCaixa)
                linhas << QString::fromUtf16(linha);
            // One label takes the contact lines, parted by line breaks, so its height in the table
            // has to hold them all.
            if (regras_.contatos)
                form_.Rotulo(QStringLiteral("QRMemo1")).caption = linhas.join(u'\n');
            break;
        }
        case RegraCabecalhoRecibo::ComoPadrao: {
            // An exact "1" turns the line on. Then txtLinhaDigitavel and lblReciboPagador show and
            // lblReciboSacado is hidden; any other value reverses this, so the two headings are
            // not shown together.
            const bool comLinha = titulo_.Cedente().LinhaDigitavelRecibPagador == u"1";
            Label& linha = form_.Rotulo(QStringLiteral("txtLinhaDigitavel"));
            Label& reciboPagador = form_.Rotulo(QStringLiteral("lblReciboPagador"));
            // The code is computed for this heading only when the line is wanted; otherwise the
            // caption is emptied as well as hidden.
            linha.caption = comLinha ? titulo_.CodigoBarra()->LinhaDigitavel() : QString();
            linha.enabled = comLinha;
            reciboPagador.caption = comLinha ? QStringLiteral("Recibo Pagador") : QString();
            reciboPagador.enabled = comLinha;
            form_.Rotulo(QStringLiteral("lblReciboSacado")).enabled = !comLinha;
            break;
        }
        }
    }

    TblTitulo& titulo_;
    TBoleto& form_;
    const RegrasVariante& regras_;
    // Set by Executar before the first section is filled, and only read afterwards.
    TextosBoleto textos_;
    // Executar appends to this list without clearing it, so a second run on the same object would
    // print the instructions twice.
    QStringList instrucoes_;
    QString hoje_;
};

} // namespace

// Each of the three forms differs from TBoleto in the layout passed to the base constructor. The
// form is still without the title's data at this point; that comes from the Preparar method that
// takes this type, and its rules expect exactly this layout.
TBoletoSemRegistro::TBoletoSemRegistro() : TBoleto(LayoutComDiferencas(kDiferencasSemRegistro)) {}
TBoleto104::TBoleto104() : TBoleto(LayoutComDiferencas(kDiferencasCaixa)) {}
TBoleto021::TBoleto021() : TBoleto(LayoutComDiferencas(kDiferencasBanestes)) {}

// The parameter type ties the rules to the right layout: the filler itself accepts any TBoleto,
// but kSemRegistro writes to instalment and address labels that the 399 tables add.
void TblTitulo::PrepararBoletoSemRegistro(TBoletoSemRegistro& ABoleto) {
    PreenchimentoVariante(*this, ABoleto, kSemRegistro).Executar();
}

// kCaixa writes to the second digitable line and the contact box, which TBoleto104 has through its
// payer-receipt table.
void TblTitulo::PrepararBoleto104(TBoleto104& ABoleto) {
    PreenchimentoVariante(*this, ABoleto, kCaixa).Executar();
}

// kBanestes writes a key line in three sections, and the labels for it come with the layout of
// TBoleto021. The fill also computes the bar code in each of those sections, which sets the
// title's ChaveASBACE.
void TblTitulo::PrepararBoleto021(TBoleto021& ABoleto) {
    PreenchimentoVariante(*this, ABoleto, kBanestes).Executar();
}

} // namespace plant::boletos
