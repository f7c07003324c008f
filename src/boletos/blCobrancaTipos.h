#pragma once

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <compare>

namespace plant::boletos {

// A money amount with four decimal places, held as a whole number of ten-thousandths.
class Currency {
public:
    constexpr Currency() = default;
    // Amounts written as numbers are rounded to the fourth decimal.
    Currency(double value) : raw_(std::llround(value * 10000.0)) {}
    // Takes ten-thousandths, not cents: an amount of 12.34 is raw 123400. A caller holding cents
    // multiplies by 100 first, as ValorRetorno does.
    static constexpr Currency fromRaw(qint64 raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    constexpr qint64 raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / 10000.0; }
    // The nearest whole number of cents (halves away from zero).
    constexpr qint64 cents() const { return raw_ >= 0 ? (raw_ + 50) / 100 : -((-raw_ + 50) / 100); }
    // Compares the raw integers, so two amounts are equal only when all four decimals agree, even
    // if they round to the same cents. The defaulted operator also brings == with it.
    constexpr auto operator<=>(const Currency&) const = default;

private:
    // In 64 bits this reaches about 922 trillion whole units of money.
    qint64 raw_ = 0;
};

// A text of at most N characters: longer values keep their first N.
template <int N>
class ShortText {
public:
    ShortText() = default;
    // The constructor is implicit, so assigning a QString also cuts it: a TEstado given "SPX"
    // holds "SP". The limit counts UTF-16 units.
    ShortText(const QString& value) : text_(value.left(N)) {}
    // The bytes are decoded as UTF-8 before the cut, so an accented letter counts as one character
    // and is not split.
    ShortText(const char* value) : ShortText(QString::fromUtf8(value)) {}
    // The reference points into this object and must not outlive it.
    operator const QString&() const { return text_; }
    const QString& text() const { return text_; }
    bool operator==(const ShortText&) const = default;

private:
    QString text_;
};

using TEstado = ShortText<2>;
using TCEP = ShortText<8>;

// Enumerations of the collection set; their ordinal values are part of the contract.
enum TTipoInscricao : quint8 { tiPessoaFisica, tiPessoaJuridica, tiOutro };

// The affirmative member is 0, so using the value as a condition gives the opposite of its
// meaning; compare with the member by name.
enum TAceiteDocumento : quint8 { adSim, adNao };

// Affirmative is 0 here as well. The enumerations are unscoped and share the namespace, so their
// members need distinct prefixes such as ad, a and t.
enum TImprimeComprovanteEntrega : quint8 { aSim, aNao };

enum TImprimeFichaRegistro : quint8 { tSim, tNao };

enum TEmissaoBoleto : quint8 { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

enum TLayoutArquivo : quint8 { laCNAB240, laCNAB400, laOutro };

// The test kinds repeat the order of the real ones two places later: tmRemessa is 0 and
// tmRemessaTeste is 2.
enum TTipoMovimento : quint8 { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// The ordinals run from 0 to 30 and are not the codes banks use. CodigoDaEspecie looks the kind up
// in a table per bank, and a new kind is written as "99" until that table has a row for it.
enum TEspecieDocumento : quint8 {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    // Stands at ordinal 25, inside the list, so it does not mark the end of the range.
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

// 0 to 13 are remittance commands, 14 to 70 return occurrences.
enum TTipoOcorrencia : quint8 {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // The first return occurrence, ordinal 14. A command added above it would shift this and every
    // later ordinal.
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

} // namespace plant::boletos
