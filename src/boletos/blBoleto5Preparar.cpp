/*
 * Fills the standard slip form for one title: bank header, payment place, beneficiary, document
 * fields, values, payer, guarantor and bar code. PrepararBoleto makes a short-lived
 * PreenchimentoPadrao whose Executar first gathers what the sections share, namely the bank code,
 * the formatted texts, the instruction lines and the processing date, and then fills section by
 * section. Within a section cabecalho runs before localPagamento, which reads the name label that
 * cabecalho wrote. Bank differences are tests on the bank and correspondent codes inside the
 * methods, plus the logo table.
 */
#include "boletos/blBancoRegistro.h"
#include "boletos/blBoleto5.h"
#include "boletos/blBoletoPecas.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobranca.h"
#include "platform/base/Services.h"

namespace plant::boletos {

using platform::banded::Image;
using platform::banded::Label;

namespace {

// The logo of each bank family in the delivery receipt, payer receipt, registration slip and
// compensation slip (null: the section has none and shows the name), and whether the name stays
// beside the logo.
struct LogoDoBancoNasSecoes {
    const char16_t* banco;
    // Indexed by SecaoSlip, so the order of the names must follow that enum.
    const char16_t* logos[kSecoesSlip];
    bool mantemNome;
};

// The names must match the layout tables letter for letter, since cabecalho compares them
// case-sensitively: imgNomebancoFibra2 has a small b, and bank 399 uses imgNomeBanco03 in the
// compensation slip. A name that matches no picture would leave the section without a logo and,
// when mantemNome is false, without the bank name too.
const LogoDoBancoNasSecoes kLogos[] = {
    {u"399", {u"imgNomeBancoEntrega", u"imgNomeBanco", u"imgNomeBanco2", u"imgNomeBanco03"}, true},
    {u"356",
     {u"imgNomeBancoEntregaReal", u"imgNomeBancoReal", u"imgNomeBancoReal2", u"imgNomeBancoReal3"},
     true},
    {u"748",
     {u"imgNomeBancoEntregaSicredi", u"imgNomeBancoSicredi", u"imgNomeBancoSicredi2",
      u"imgNomeBancoSicredi3"},
     false},
    {u"341",
     {u"imgNomeBancoEntregaItau", u"imgNomeBancoItau", u"imgNomeBancoItau2", u"imgNomeBancoItau3"},
     false},
    {u"653",
     {u"imgNomeBancoEntregaVoiter", u"imgNomeBancoVoiter", u"imgNomeBancoVoiter2", u"imgNomeBancoVoiter3"},
     false},
    {u"033",
     {nullptr, u"imgNomeBancoSantander", u"imgNomeBancoSantander2", u"imgNomeBancoSantander3"},
     false},
    {u"246",
     {u"imgNomeBancoEntregaABC", u"imgNomeBancoABC", u"imgNomeBancoABC2", u"imgNomeBancoABC3"},
     false},
    {u"756",
     {u"imgNomeBancoEntregaSicoob", u"imgNomeBancoSicoob", u"imgNomeBancoSicoob2", u"imgNomeBancoSicoob3"},
     false},
    {u"707", {nullptr, u"imgNomeBancoDaycoval1", u"imgNomeBancoDaycoval2", u"imgNomeBancoDaycoval3"}, false},
    {u"224", {nullptr, u"imgNomeBancoFibra1", u"imgNomebancoFibra2", u"imgNomeBancoFibra3"}, false},
    {u"212",
     {u"imgNomeBancoEntregaOriginal", u"imgNomeBancoOriginal", u"imgNomeBancoOriginal2",
      u"imgNomeBancoOriginal3"},
     false},
    {u"643",
     {u"imgNomeBancoEntregaPine", u"imgNomeBancoPine1", u"imgNomeBancoPine2", u"imgNomeBancoPine3"},
     false},
    {u"329", {u"imgNomeBancoEntregaQI", u"imgNomeBancoQI", u"imgNomeBancoQI2", u"imgNomeBancoQI3"}, false},
    {u"604",
     {u"imgNomeBancoEntregaIndustrial", u"imgNomeBancoIndustrial", u"imgNomeBancoIndustrial2",
      u"imgNomeBancoIndustrial3"},
     false},
    {u"457",
     {u"imgNomeBancoEntregaUY3", u"imgNomeBancoUY3", u"imgNomeBancoUY32", u"imgNomeBancoUY33"},
     false},
};

// Font of the bank name without a logo: 8 pt for bank 004, 10 pt for the others; 15 pt in the
// delivery receipt of bank 033.
constexpr double kNomeSemLogoPt = 10;
constexpr double kNomeSemLogo004Pt = 8;
constexpr double kNomeEntrega033Pt = 15;
// Font of the payment-place text: 7 pt for bank 001, 8 pt for the others (not in the delivery receipt).
constexpr double kLocalPagamento001Pt = 7;
constexpr double kLocalPagamentoPt = 8;

// Null means the bank has no row; its name is then printed in place of a logo.
const LogoDoBancoNasSecoes* logoDoBanco(const QString& banco) {
    for (const LogoDoBancoNasSecoes& linha : kLogos)
        if (banco == QString::fromUtf16(linha.banco))
            return &linha;
    return nullptr;
}

// The bank-code label: the fixed codes of 237 with correspondents 229 and 707, of 748 and 329;
// otherwise code + "-" + digit.
QString codigoDoBanco(const TblContaBancaria& conta) {
    // The special codes are tested first. Bank 341 with digit 7 falls through to 341-7, and 237
    // with another correspondent gets its own digit.
    const QString banco = conta.Banco().Codigo();
    if (banco == u"237" && conta.BancoCorrespondente == u"229")
        return QStringLiteral("237-2");
    if (banco == u"237" && conta.BancoCorrespondente == u"707")
        return QStringLiteral("237-4");
    if (banco == u"748")
        return QStringLiteral("748-X");
    if (banco == u"329")
        return QStringLiteral("329-8");
    return banco + u'-' + conta.Banco().Digito();
}

// Picks the caption of the payment-place box by bank. nomeNaSecao goes into the general wording at
// the end and is ignored by the fixed ones.
QString legendaLocalPagamento(const TblContaBancaria& conta, const QString& nomeNaSecao) {
    const QString banco = conta.Banco().Codigo();
    const QString correspondente = conta.BancoCorrespondente;
    if (banco == u"341")
        return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    if (banco == u"399")
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    if (banco == u"409")
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    // Bank 237 gets the bare caption with correspondent 229 or 707, and otherwise the general
    // wording with its name.
    if (banco == u"001" || banco == u"329" ||
        (banco == u"237" && (correspondente == u"229" || correspondente == u"707")))
        return QStringLiteral("Local de Pagamento");
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
           nomeNaSecao + u')';
}

// Holds the state of one filling. The title and the form are borrowed and must outlive the object.
// Executar sets the working members before it writes a section, so the section methods depend on
// it. instrucoes_ is appended to and not cleared, so one object fills one slip.
class PreenchimentoPadrao {
public:
    PreenchimentoPadrao(TblTitulo& titulo, TBoleto& form) : titulo_(titulo), form_(form) {}

    void Executar() {
        const TblCedente& cedente = titulo_.Cedente();
        const TblContaBancaria& conta = cedente.ContaBancaria();
        // Set first, because the working texts, the order of the instructions and the section
        // methods test it.
        banco_ = conta.Banco().Codigo();
        // Working texts, the nosso número check and the bank's formatting.
        textos_ = TextosDeTrabalho(titulo_, banco_ == u"399", true);
        montarInstrucoes();
        form_.ReportTitle() = QStringLiteral(" Cobrança - ") + titulo_.NumeroDocumento +
                              QStringLiteral("  ") + conta.Banco().Nome() + QStringLiteral(" - Sacado: ") +
                              titulo_.Sacado().Nome;
        // Read once from the clock service, so the sections agree on the processing date even if
        // midnight passes during the filling.
        hoje_ = DataBoleto(platform::clock().Now());

        // PreencherSecoes calls back with a section. The delivery receipt has fewer boxes and so
        // its own method.
        PreencherSecoes(form_, titulo_, [this](SecaoSlip secao) {
            if (secao == SecaoEntrega)
                preencherEntrega();
            else
                preencherSecao(secao);
        });
    }

private:
    // The lines print in the order they are added. Bank 329 puts the title's own instructions
    // before the standard phrases, other banks after them, and the note for correspondent 320
    // comes last.
    void montarInstrucoes() {
        const QString correspondente = titulo_.Cedente().ContaBancaria().BancoCorrespondente;
        if (banco_ == u"329")
            instrucoes_ << titulo_.Instrucoes;
        instrucoes_ << FrasesInstrucao(titulo_);
        if (banco_ != u"329")
            instrucoes_ << titulo_.Instrucoes;
        if (correspondente == u"320")
            instrucoes_ << NotaCorrespondente320(titulo_.Cedente(), true);
    }

    // Bank name, logo and code of a section.
    void cabecalho(SecaoSlip secao) {
        const TblContaBancaria& conta = titulo_.Cedente().ContaBancaria();
        const QString nome = conta.Banco().Nome();
        Label& rotuloNome = form_.Rotulo(ElementoDoPapel(Papel::NomeBanco, secao));
        // Written even if a logo replaces it below, so a form already used for another bank starts
        // from a known caption.
        rotuloNome.caption = nome;
        const LogoDoBancoNasSecoes* familia = logoDoBanco(banco_);
        // Empty when the bank has no row or its row has null for this section, as bank 033 has in
        // the delivery receipt.
        const QString logoDaSecao =
            familia && familia->logos[secao] ? QString::fromUtf16(familia->logos[secao]) : QString();
        const QString banda = BandaDaSecao(secao);
        // Goes through the pictures of the section's band and enables the one that belongs to the
        // bank. The others lose their image as well, so a form filled earlier for another bank
        // does not keep that logo.
        for (const auto& item : form_.Banda(banda).Items()) {
            auto* imagem = dynamic_cast<Image*>(item.get());
            if (!imagem)
                continue;
            if (imagem->Name() == logoDaSecao) {
                // The banks whose name stays beside the logo need no picture of the name.
                imagem->picture = LogoDoBanco(
                    banco_, nome, QSize(static_cast<int>(imagem->width), static_cast<int>(imagem->height)),
                    !familia->mantemNome);
                imagem->enabled = true;
            } else {
                imagem->picture = QImage();
                imagem->enabled = false;
            }
        }
        // With a logo the name label is emptied unless the bank keeps it, and its font is left
        // alone. Without one the name stands in for the logo and gets its size here.
        if (!logoDaSecao.isEmpty()) {
            // familia cannot be null at this point, because the logo name came from its row.
            if (!familia->mantemNome)
                rotuloNome.caption.clear();
        } else if (secao == SecaoEntrega && banco_ == u"033") {
            rotuloNome.font.setPointSizeF(kNomeEntrega033Pt);
        } else {
            rotuloNome.font.setPointSizeF(banco_ == u"004" ? kNomeSemLogo004Pt : kNomeSemLogoPt);
        }
        Escrever(form_, secao, Papel::CodigoBanco, codigoDoBanco(conta));
    }

    // Must run after cabecalho: the caption takes the bank name from the label as cabecalho left
    // it.
    void localPagamento(SecaoSlip secao) {
        const TblContaBancaria& conta = titulo_.Cedente().ContaBancaria();
        Escrever(
            form_, secao, Papel::LegendaLocalPagamento,
            legendaLocalPagamento(conta, form_.Rotulo(ElementoDoPapel(Papel::NomeBanco, secao)).caption));
        // Bank 409 prints the place as it was entered, the others in capitals.
        Escrever(form_, secao, Papel::LocalPagamento,
                 banco_ == u"409" ? titulo_.LocalPagamento : titulo_.LocalPagamento.toUpper());
        // The delivery receipt keeps the font of its layout, 9 px or 6.75 pt in the standard form.
        if (secao != SecaoEntrega)
            form_.Rotulo(ElementoDoPapel(Papel::LocalPagamento, secao))
                .font.setPointSizeF(banco_ == u"001" ? kLocalPagamento001Pt : kLocalPagamentoPt);
    }

    // The beneficiary's name in capitals plus a suffix chosen by the correspondent bank. The
    // delivery receipt passes false for regra637, so its box never shows the tax number.
    QString nomeCedente(bool regra637) const {
        const TblCedente& cedente = titulo_.Cedente();
        const QString correspondente = cedente.ContaBancaria().BancoCorrespondente;
        QString nome = cedente.Nome.toUpper();
        // Correspondent 707 gets its suffix in every section; 637 needs both the flag and a tax
        // number that is not empty.
        if (correspondente == u"707")
            nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
        else if (regra637 && correspondente == u"637" && !cedente.NumeroCPFCGC.isEmpty())
            nome += QStringLiteral("      CNPJ: ") + cedente.NumeroCPFCGC;
        return nome;
    }

    // Uses the same textos_ and hoje_ as the other sections, so the agency code, nosso número and
    // processing date agree across the slip.
    void preencherEntrega() {
        cabecalho(SecaoEntrega);
        localPagamento(SecaoEntrega);
        Escrever(form_, SecaoEntrega, Papel::DataVencimento, DataBoleto(titulo_.DataVencimento));
        Escrever(form_, SecaoEntrega, Papel::NomeCedente, nomeCedente(false));
        Escrever(form_, SecaoEntrega, Papel::AgenciaCodigoCedente, textos_.agenciaCodigoCedente);
        Escrever(form_, SecaoEntrega, Papel::NumeroDocumento, titulo_.NumeroDocumento);
        Escrever(form_, SecaoEntrega, Papel::DataProcessamento, hoje_);
        Escrever(form_, SecaoEntrega, Papel::NossoNumero, textos_.nossoNumero);
        Escrever(form_, SecaoEntrega, Papel::EspecieMoeda, moeda());
        Escrever(form_, SecaoEntrega, Papel::ValorDocumento, ValorBoleto(titulo_.ValorDocumento));
        Escrever(form_, SecaoEntrega, Papel::SacadoNome, titulo_.Sacado().Nome.toUpper());
    }

    QString moeda() const { return banco_ == u"399" ? QStringLiteral("REAL") : QStringLiteral("R$"); }

    // Fills the payer receipt, the registration slip or the compensation slip. The three share
    // most boxes; the tests on secao below add what one of them has alone or leave out what it
    // lacks.
    void preencherSecao(SecaoSlip secao) {
        const TblCedente& cedente = titulo_.Cedente();
        const TblContaBancaria& conta = cedente.ContaBancaria();
        cabecalho(secao);
        localPagamento(secao);
        // Beneficiary block.
        Escrever(form_, secao, Papel::NomeCedente, nomeCedente(true));
        PosicionarEnderecoCedente(form_, secao, cedente.EnderecoCedente);
        Escrever(form_, secao, Papel::AgenciaCodigoCedente, textos_.agenciaCodigoCedente);
        // Document fields.
        Escrever(form_, secao, Papel::DataVencimento, DataBoleto(titulo_.DataVencimento));
        Escrever(form_, secao, Papel::DataDocumento, DataBoleto(titulo_.DataDocumento));
        Escrever(form_, secao, Papel::NumeroDocumento, titulo_.NumeroDocumento);
        Escrever(form_, secao, Papel::CIP, textos_.cip);
        // Bank 399 prints PD whatever the formatted text holds.
        Escrever(form_, secao, Papel::EspecieDocumento,
                 banco_ == u"399" ? QStringLiteral("PD") : textos_.especieDocumento);
        // Any value other than adSim prints N.
        Escrever(form_, secao, Papel::Aceite,
                 titulo_.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
        Escrever(form_, secao, Papel::DataProcessamento, hoje_);
        Escrever(form_, secao, Papel::NossoNumero, textos_.nossoNumero);
        Escrever(form_, secao, Papel::UsoBanco, textos_.usoBanco);
        Escrever(form_, secao, Papel::EspecieMoeda, moeda());
        // Written empty so that text from an earlier filling does not stay in the two boxes.
        Escrever(form_, secao, Papel::QuantidadeMoeda, QString());
        Escrever(form_, secao, Papel::ValorMoeda, QString());
        Escrever(form_, secao, Papel::ValorDocumento, ValorBoleto(titulo_.ValorDocumento));
        EscreverLinhas(form_, secao, Papel::Instrucoes, instrucoes_);
        // In the standard layout the heading labels exist in the payer receipt alone.
        if (secao == SecaoRecibo)
            cabecalhoRecibo();
        Escrever(form_, secao, Papel::LegendaInstrucoes,
                 conta.BoletoResponsabilidade == u"S"
                     ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                      "responsabilidade do Sacador/Avalista.)")
                     : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                      "responsabilidade do beneficiário.)"));
        // Value column.
        if (banco_ == u"341" && titulo_.CobrancaRegistrada == 0) {
            // Unregistered collection at bank 341 leaves the portfolio, the deductions, the
            // surcharges and the charged value blank, along with two captions. They are written
            // empty instead of skipped, which clears older text, and PreencherValores is not
            // called.
            for (Papel papel :
                 {Papel::Carteira, Papel::DescontoAbatimento, Papel::OutrosAcrescimos, Papel::ValorCobrado,
                  Papel::LegendaOutrasDeducoes, Papel::LegendaOutrosAcrescimos})
                Escrever(form_, secao, papel, QString());
            Escrever(form_, secao, Papel::OutrasDeducoes, QString());
            Escrever(form_, secao, Papel::MoraMulta, QString());
        } else {
            // The comparison with 101 uses the text in textos_, not the title's own field.
            Escrever(form_, secao, Papel::Carteira,
                     banco_ == u"033" && textos_.carteira == u"101" ? QStringLiteral("RCR")
                                                                    : textos_.carteira);
            PreencherValores(form_, secao, titulo_);
        }
        // Payer block.
        PreencherSacado(form_, secao, titulo_);
        // The write-off code repeats the nosso número; unregistered titles of bank 399 leave the
        // box empty.
        Escrever(form_, secao, Papel::CodigoBaixa,
                 banco_ == u"399" && titulo_.CobrancaRegistrada == 0 ? QString() : textos_.nossoNumero);
        // The registration slip has no guarantor boxes in the standard layout.
        if (secao != SecaoFicha)
            PreencherAvalista(form_, secao, titulo_);
        if (secao == SecaoCompensacao) {
            // One bar code object gives both the digits and the bars, so the two describe the same
            // payment data.
            const std::unique_ptr<TblCobCodBar> codigo = titulo_.CodigoBarra();
            Escrever(form_, secao, Papel::LinhaDigitavel, codigo->LinhaDigitavel());
            // The element keeps the pattern as text; BarrasBoleto turns it into rectangles when
            // the report places it.
            form_.Barras(ElementoDoPapel(Papel::CodigoBarras, secao)).padrao = codigo->Padrao();
        }
    }

    // The payer receipt's heading: the digitable line when the beneficiary asks for it,
    // otherwise the fixed "Recibo do Pagador".
    void cabecalhoRecibo() {
        Label& linha = form_.Rotulo(QStringLiteral("txtLinhaDigitavel"));
        Label& reciboPagador = form_.Rotulo(QStringLiteral("lblReciboPagador"));
        Label& reciboSacado = form_.Rotulo(QStringLiteral("lblReciboSacado"));
        const bool comLinha = titulo_.Cedente().LinhaDigitavelRecibPagador == u"1";
        // The bar code object is built here only when the line is wanted; otherwise the label is
        // emptied and turned off.
        linha.caption = comLinha ? titulo_.CodigoBarra()->LinhaDigitavel() : QString();
        linha.enabled = comLinha;
        reciboPagador.caption = comLinha ? QStringLiteral("Recibo Pagador") : QString();
        reciboPagador.enabled = comLinha;
        // This label has its fixed caption from the layout, so switching it is enough. Exactly one
        // of the two headings shows at a time.
        reciboSacado.enabled = !comLinha;
    }

    TblTitulo& titulo_;
    TBoleto& form_;
    QString banco_;
    TextosBoleto textos_;
    QStringList instrucoes_;
    QString hoje_;
};

} // namespace

// The filler lives for this one call and writes into the caller's form, replacing what an earlier
// title left in the boxes it covers.
void TblTitulo::PrepararBoleto(TBoleto& ABoleto) {
    PreenchimentoPadrao(*this, ABoleto).Executar();
}

} // namespace plant::boletos
