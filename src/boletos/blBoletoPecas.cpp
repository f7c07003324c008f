/*
 * Turns a title's data into the texts, label positions and logo pictures of a bank slip. A field
 * is addressed by role and section: a table maps the pair to an element name, and the Escrever
 * functions write there or skip a section that has no such field. PreencherSecoes switches the
 * optional sections on or off and passes the enabled ones to the caller's callback, which can use
 * the other helpers for that section. TextosDeTrabalho prepares its texts without touching the
 * form. The only state that outlives a call is the logo map, guarded by a mutex.
 */
#include "boletos/blBoletoPecas.h"

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSettings>
#include <mutex>

namespace plant::boletos {

using platform::banded::Label;

namespace {

// Indexed directly by SecaoSlip, so the order here must follow the enum's values.
const char16_t* const kBandas[kSecoesSlip] = {u"QRBandComprovanteEntrega", u"QRSubDetail1",
                                              u"QRFichaRegistro", u"bandDetalhe"};

// The element of each role in the delivery receipt, payer receipt, registration slip and
// compensation slip (null: the section has no such field).
struct PapelNasSecoes {
    Papel papel;
    // Indexed by SecaoSlip as well; a null entry is what makes the Escrever functions skip the
    // section.
    const char16_t* nomes[kSecoesSlip];
};

// The names are spelled out because they follow no single suffix rule: the delivery receipt ends
// in "Entrega", the payer receipt has no suffix, and txtCIP becomes txtCip2 and then txtCIP3. An
// entry must match the element's name in the form exactly.
const PapelNasSecoes kPapeis[] = {
    {Papel::NomeBanco, {u"txtNomeBancoEntrega", u"txtNomeBanco", u"txtNomeBanco2", u"txtNomeBanco3"}},
    {Papel::CodigoBanco,
     {u"txtCodigoBancoEntrega", u"txtCodigoBanco", u"txtCodigoBanco2", u"txtCodigoBanco3"}},
    {Papel::LegendaLocalPagamento,
     {u"lblLocalPagamentoEntrega", u"lblLocalPagamento", u"lblLocalPagamento2", u"lblLocalPagamento3"}},
    {Papel::LocalPagamento,
     {u"txtLocalPagamentoEntrega", u"txtLocalPagamento", u"txtLocalPagamento2", u"txtLocalPagamento3"}},
    {Papel::DataVencimento,
     {u"txtDataVencimentoEntrega", u"txtDataVencimento", u"txtDataVencimento2", u"txtDataVencimento3"}},
    {Papel::LegendaNomeCedente, {nullptr, u"lblNomeCedente", u"lblNomeCedente2", u"lblNomeCedente3"}},
    {Papel::NomeCedente,
     {u"txtNomeCedenteEntrega", u"txtNomeCedente", u"txtNomeCedente2", u"txtNomeCedente3"}},
    {Papel::EnderecoCedente,
     {nullptr, u"txtEnderecoCedente", u"txtEnderecoCedente2", u"txtEnderecoCedente3"}},
    {Papel::AgenciaCodigoCedente,
     {u"txtAgenciaCodigoCedenteEntrega", u"txtAgenciaCodigoCedente", u"txtAgenciaCodigoCedente2",
      u"txtAgenciaCodigoCedente3"}},
    {Papel::LinhaDigitavel, {nullptr, u"txtLinhaDigitavel", nullptr, u"txtLinhaDigitavel3"}},
    {Papel::LegendaInstrucoes, {nullptr, u"lblInstrucoes", u"lblInstrucoes2", u"lblInstrucoes3"}},
    {Papel::Instrucoes, {nullptr, u"txtInstrucoes", u"txtInstrucoes2", u"txtInstrucoes3"}},
    {Papel::DataDocumento, {nullptr, u"txtDataDocumento", u"txtDataDocumento2", u"txtDataDocumento3"}},
    {Papel::NumeroDocumento,
     {u"txtNumeroDocumentoEntrega", u"txtNumeroDocumento", u"txtNumeroDocumento2", u"txtNumeroDocumento3"}},
    {Papel::CIP, {nullptr, u"txtCIP", u"txtCip2", u"txtCIP3"}},
    {Papel::EspecieDocumento,
     {nullptr, u"txtEspecieDocumento", u"txtEspecieDocumento2", u"txtEspecieDocumento3"}},
    {Papel::Aceite, {nullptr, u"txtAceite", u"txtAceite2", u"txtAceite3"}},
    {Papel::DataProcessamento,
     {u"txtDataProcessamentoEntrega", u"txtDataProcessamento", u"txtDataProcessamento2",
      u"txtDataProcessamento3"}},
    {Papel::NossoNumero,
     {u"txtNossoNumeroEntrega", u"txtNossoNumero", u"txtNossoNumero2", u"txtNossoNumero3"}},
    {Papel::UsoBanco, {nullptr, u"txtUsoBanco", u"txtUsoBanco2", u"txtUsoBanco3"}},
    {Papel::Carteira, {nullptr, u"txtCarteira", u"txtCarteira2", u"txtCarteira3"}},
    {Papel::EspecieMoeda,
     {u"txtEspecieMoedaEntrega", u"txtEspecieMoeda", u"txtEspecieMoeda2", u"txtEspecieMoeda3"}},
    {Papel::QuantidadeMoeda,
     {nullptr, u"txtQuantidadeMoeda", u"txtQuantidadeMoeda2", u"txtQuantidadeMoeda3"}},
    {Papel::ValorMoeda, {nullptr, u"txtValorMoeda", u"txtValorMoeda2", u"txtValorMoeda3"}},
    {Papel::ValorDocumento,
     {u"txtValorDocumentoEntrega", u"txtValorDocumento", u"txtValorDocumento2", u"txtValorDocumento3"}},
    {Papel::DescontoAbatimento,
     {nullptr, u"txtValorDescontoAbatimento", u"txtValorDescontoAbatimento2",
      u"txtValorDescontoAbatimento3"}},
    {Papel::OutrasDeducoes,
     {nullptr, u"txtValorDescontoAbatimentoB", u"txtValorDescontoAbatimentoB2",
      u"txtValorDescontoAbatimentoB3"}},
    {Papel::LegendaOutrasDeducoes,
     {nullptr, u"lblOutrasDeducoes", u"lblOutrasDeducoes2", u"lblOutrasDeducoes3"}},
    {Papel::MoraMulta, {nullptr, u"txtValorMoraMulta", u"txtValorMoraMulta2", u"txtValorMoraMulta3"}},
    {Papel::OutrosAcrescimos,
     {nullptr, u"txtValorMoraMultaB", u"txtValorMoraMultaB2", u"txtValorMoraMultaB3"}},
    {Papel::LegendaOutrosAcrescimos,
     {nullptr, u"lblOutrosAcrescimos", u"lblOutrosAcrescimos2", u"lblOutrosAcrescimos3"}},
    {Papel::ValorCobrado, {nullptr, u"txtValorCobrado", u"txtValorCobrado2", u"txtValorCobrado3"}},
    {Papel::SacadoNome, {u"txtSacadoNomeEntrega", u"txtSacadoNome", u"txtSacadoNome2", u"txtSacadoNome3"}},
    {Papel::SacadoCPFCGC, {nullptr, u"txtSacadoCPFCGC", u"txtSacadoCPFCGC2", u"txtSacadoCPFCGC3"}},
    {Papel::SacadoRua,
     {nullptr, u"txtSacadoRuaNumeroComplemento", u"txtSacadoRuaNumeroComplemento2",
      u"txtSacadoRuaNumeroComplemento3"}},
    {Papel::SacadoCEP,
     {nullptr, u"txtSacadoCEPBairroCidadeEstado", u"txtSacadoCEPBairroCidadeEstado2",
      u"txtSacadoCEPBairroCidadeEstado3"}},
    {Papel::CodigoBaixa, {nullptr, u"txtCodigoBaixa", u"txtCodigoBaixa2", u"txtCodigoBaixa3"}},
    {Papel::LegendaAvalista, {nullptr, u"lblSacadoAvalista", nullptr, u"lblSacadoAvalista3"}},
    {Papel::AvalistaNome, {nullptr, u"txtSacadoAvalistaNome", nullptr, u"txtSacadoAvalistaNome3"}},
    {Papel::AvalistaCPFCGC, {nullptr, u"txtSacadoAvalistaCPFCGC", nullptr, u"txtSacadoAvalistaCPFCGC3"}},
    {Papel::CodigoBarras, {nullptr, nullptr, nullptr, u"imgCodigoBarras3"}},
};

// The doubled backslashes are C++ escapes: the mask itself holds one backslash before a literal
// dot, slash or dash. The CPF mask has 11 digit places and the CNPJ mask 14.
const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kMascaraCEP = QStringLiteral("00000-000;0; ");
// Meant for platform::FormatDateTime. In Qt's own date formats "mm" would be minutes and the month
// "MM", so this string can't be passed to QDate or QDateTime.
const QString kFormatoData = QStringLiteral("dd/mm/yyyy");
const QString kFormatoValor = QStringLiteral("#,##0.00");
const QString kFormatoValorFrase = QStringLiteral("R$ #,##0.00");

// Where the beneficiary name, the address and the name's caption stand, with the address given
// and without it.
struct PosicaoEndereco {
    SecaoSlip secao;
    int topoNome, topoEndereco, esquerdaNome, topoLegenda;
    int topoNomeSem, topoEnderecoSem, esquerdaNomeSem, topoLegendaSem;
};

// The delivery receipt has no row because kPapeis gives it neither an address element nor a name
// caption to move.
const PosicaoEndereco kPosicoesEndereco[] = {
    {SecaoRecibo, 61, 74, 48, 63, 71, 74, 8, 61},
    {SecaoFicha, 59, 72, 48, 61, 68, 72, 8, 59},
    {SecaoCompensacao, 63, 76, 48, 65, 72, 76, 8, 61},
};

QString fraseValor(const Currency& valor) {
    return platform::FormatFloat(kFormatoValorFrase, valor.toDouble());
}

// Tries the .png first and then the .bmp; a file that exists but can't be decoded counts as
// absent, so the next choice is tried. Without a usable file the result is a null QImage, or the
// drawn name when nomeSemArquivo is set.
QImage logoNovo(const QString& pasta, const QString& codigo, const QString& nome, QSize caixa,
                bool nomeSemArquivo) {
    if (!pasta.isEmpty()) {
        for (const char* extensao : {".png", ".bmp"}) {
            const QString arquivo = QDir(pasta).filePath(codigo + QLatin1String(extensao));
            QImage imagem;
            if (QFileInfo(arquivo).isFile() && imagem.load(arquivo))
                return imagem;
        }
    }
    if (!nomeSemArquivo)
        return {};
    // No picture: the bank's name in the box, drawn at four times the design resolution.
    constexpr int kFator = 4;
    // A box of 100 x 40 design pixels gives an image of 400 x 160.
    QImage imagem(caixa * kFator, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 per inch. Multiplied by 4 along with the pixel size, it
    // keeps the picture's physical size equal to the box, so both must use the same factor.
    imagem.setDotsPerMeterX(3780 * kFator);
    imagem.setDotsPerMeterY(3780 * kFator);
    // A new QImage has uninitialised pixels, so the background must be filled before the text is
    // drawn.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    QFont fonte = FonteBoleto(Pt(10), true);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(imagem.rect(), Qt::AlignCenter | Qt::TextWordWrap, nome);
    return imagem;
}

} // namespace

QString BandaDaSecao(SecaoSlip secao) {
    return QString::fromUtf16(kBandas[secao]);
}

// Returns the same empty string for a role the section lacks and for a role missing from kPapeis,
// so a new Papel without a table row is skipped silently by the Escrever functions.
QString ElementoDoPapel(Papel papel, SecaoSlip secao) {
    for (const PapelNasSecoes& linha : kPapeis)
        if (linha.papel == papel)
            return linha.nomes[secao] ? QString::fromUtf16(linha.nomes[secao]) : QString();
    return {};
}

void Escrever(TBoleto& form, SecaoSlip secao, Papel papel, const QString& texto) {
    const QString nome = ElementoDoPapel(papel, secao);
    if (nome.isEmpty())
        return;
    // The element's real type decides: a memo takes lines, anything else is handled as a label.
    // Empty text becomes an empty list, not a list with one blank line.
    if (auto* memo = dynamic_cast<platform::banded::Memo*>(form.Elemento(nome)))
        memo->lines = texto.isEmpty() ? QStringList() : QStringList{texto};
    else
        form.Rotulo(nome).caption = texto;
}

// Goes straight to form.Memo without the type check in Escrever, so the role has to belong to a
// memo element, such as Instrucoes.
void EscreverLinhas(TBoleto& form, SecaoSlip secao, Papel papel, const QStringList& linhas) {
    const QString nome = ElementoDoPapel(papel, secao);
    if (!nome.isEmpty())
        form.Memo(nome).lines = linhas;
}

void VerificarNossoNumero(const QString& nossoNumero) {
    // The empty test comes first so that a blank number gets this message and not the conversion
    // error. A text such as "000" is refused too, since its value is 0.
    if (nossoNumero.isEmpty() || platform::StrToFloat(nossoNumero) == 0)
        throw platform::Exception(
            QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(nossoNumero));
}

TextosBoleto TextosDeTrabalho(const TblTitulo& titulo, bool agenciaSoCodigo, bool comDigito) {
    const TblCedente& cedente = titulo.Cedente();
    const TblContaBancaria& conta = cedente.ContaBancaria();
    TextosBoleto textos;
    // Agency "1234" and beneficiary code "56789" give "1234/56789", or just "56789" with
    // agenciaSoCodigo.
    textos.agenciaCodigoCedente =
        agenciaSoCodigo ? cedente.CodigoCedente : conta.CodigoAgencia + u'/' + cedente.CodigoCedente;
    // Must stay ahead of the check digit calculation, which then runs only for a number that is
    // present and not zero.
    VerificarNossoNumero(titulo.NossoNumero);
    // The digit needs both the caller's request and the account's setting: "123" with digit 4
    // prints as "123-4", otherwise as "123".
    textos.nossoNumero = comDigito && conta.ImprimirDigitoBoleto == 1
                             ? titulo.NossoNumero + u'-' + titulo.CalcularDigitoNossoNumero()
                             : titulo.NossoNumero;
    textos.carteira = titulo.Carteira;
    textos.cip = conta.CIP;
    // Runs last so that the bank class receives the texts already composed. The document kind and
    // bank use are still empty at this point, and the CIP isn't passed, so it stays as the account
    // has it.
    FormatarBoletoDoBanco(titulo, textos.agenciaCodigoCedente, textos.nossoNumero, textos.carteira,
                          textos.especieDocumento, textos.usoBanco);
    return textos;
}

void PreencherSecoes(TBoleto& form, const TblTitulo& titulo,
                     const std::function<void(SecaoSlip)>& preencher) {
    const bool entrega = titulo.ImprimeComprovanteEntrega == aSim;
    const bool ficha = titulo.ImprimeFichaRegistro == tSim;
    // Set in both directions, so a section disabled by an earlier fill of the same form comes back
    // when the next title asks for it.
    form.Banda(BandaDaSecao(SecaoEntrega)).enabled = entrega;
    form.Banda(BandaDaSecao(SecaoFicha)).enabled = ficha;
    // The payer receipt and the compensation slip are filled unconditionally. With the delivery
    // receipt off and the registration slip on, the callback runs for SecaoRecibo, SecaoFicha and
    // SecaoCompensacao; a disabled section keeps its previous texts.
    for (SecaoSlip secao : {SecaoEntrega, SecaoRecibo, SecaoFicha, SecaoCompensacao})
        if ((secao != SecaoEntrega || entrega) && (secao != SecaoFicha || ficha))
            preencher(secao);
}

// Sentences come out in a fixed order, and one whose date or amount is zero is left out. The list
// is empty when the title doesn't ask for them.
QStringList FrasesInstrucao(const TblTitulo& titulo) {
    QStringList frases;
    if (titulo.GeraObsevacaoPadraoVariaveis != 1)
        return frases;
    if (titulo.DataProtesto != 0)
        frases << QStringLiteral("Protestar em ") + DataBoleto(titulo.DataProtesto);
    // A rebate without its own date is valid until the due date. The discount and interest
    // sentences below have no such fallback and simply end without a date.
    if (titulo.ValorAbatimento != Currency())
        frases << QStringLiteral("Conceder abatimento de ") + fraseValor(titulo.ValorAbatimento) +
                      QStringLiteral(" para pagamento até ") +
                      DataBoleto(titulo.DataAbatimento != 0 ? titulo.DataAbatimento : titulo.DataVencimento);
    if (titulo.ValorDesconto != Currency()) {
        QString frase = QStringLiteral("Conceder desconto de ") + fraseValor(titulo.ValorDesconto);
        if (titulo.DataDesconto != 0)
            frase += QStringLiteral(" para pagamento até ") + DataBoleto(titulo.DataDesconto);
        frases << frase;
    }
    if (titulo.ValorMoraJuros != Currency()) {
        QString frase = QStringLiteral("Cobrar juros de ") + fraseValor(titulo.ValorMoraJuros) +
                        QStringLiteral(" por dia de atraso");
        if (titulo.DataMoraJuros != 0)
            frase += QStringLiteral(" para pagamento a partir de ") + DataBoleto(titulo.DataMoraJuros);
        frases << frase;
    }
    return frases;
}

// Gives two lines, or three with comCessao. The CPF/CNPJ and postal code are not masked here,
// unlike in PreencherSacado.
QStringList NotaCorrespondente320(const TblCedente& cedente, bool comCessao) {
    QStringList linhas;
    if (comCessao)
        linhas << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") +
                      cedente.RazaoSocial;
    const TblEndereco& e = cedente.Endereco();
    linhas << cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + cedente.NumeroCPFCGC;
    linhas << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + QString(e.CEP) + u' ' +
                  e.Bairro + u' ' + e.Cidade + u' ' + QString(e.Estado);
    return linhas;
}

// A date value of 0 stands for "no date" throughout these helpers; formatting it would print a
// real calendar day.
QString DataBoleto(platform::TDateTime data) {
    return data != 0 ? platform::FormatDateTime(kFormatoData, data) : QString();
}

QString ValorBoleto(const Currency& valor) {
    return platform::FormatFloat(kFormatoValor, valor.toDouble());
}

// Zero and negative amounts leave the field blank, whereas ValorBoleto prints a zero amount with
// its two decimals.
QString ValorPositivo(const Currency& valor) {
    return valor > Currency() ? ValorBoleto(valor) : QString();
}

void PreencherSacado(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo) {
    const TblPessoa& sacado = titulo.Sacado();
    const TblEndereco& e = sacado.Endereco();
    Escrever(form, secao, Papel::SacadoNome, sacado.Nome.toUpper());
    // Starts from the stored number, so a payer of neither kind below shows it without prefix or
    // mask.
    QString inscricao = sacado.NumeroCPFCGC;
    if (sacado.TipoInscricao == tiPessoaFisica)
        inscricao = QStringLiteral("CPF: ") + FormatarMascara(kMascaraCPF, sacado.NumeroCPFCGC);
    else if (sacado.TipoInscricao == tiPessoaJuridica)
        inscricao = QStringLiteral("CNPJ: ") + FormatarMascara(kMascaraCNPJ, sacado.NumeroCPFCGC);
    Escrever(form, secao, Papel::SacadoCPFCGC, inscricao);
    // The separators are written even when a part is empty: street "Rua A", number "10" and no
    // complement give "RUA A, 10" followed by three spaces.
    Escrever(form, secao, Papel::SacadoRua,
             (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper());
    const QString quatro = QStringLiteral("    ");
    Escrever(form, secao, Papel::SacadoCEP,
             (FormatarMascara(kMascaraCEP, e.CEP) + quatro + e.Bairro + quatro + e.Cidade + quatro +
              QString(e.Estado))
                 .toUpper());
}

// Only the guarantor's name decides whether there is one; a number without a name is not printed.
// With a guarantor, the caption is left as it stands in the form.
void PreencherAvalista(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo) {
    const TblPessoa& avalista = titulo.SacadoAvalista();
    if (avalista.Nome.isEmpty()) {
        Escrever(form, secao, Papel::LegendaAvalista, QString());
        Escrever(form, secao, Papel::AvalistaNome, QString());
        Escrever(form, secao, Papel::AvalistaCPFCGC, QString());
        return;
    }
    Escrever(form, secao, Papel::AvalistaNome, avalista.Nome.toUpper());
    Escrever(form, secao, Papel::AvalistaCPFCGC,
             QStringLiteral("CNPJ: ") + FormatarMascara(kMascaraCNPJ, avalista.NumeroCPFCGC));
}

void PreencherValores(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo) {
    Escrever(form, secao, Papel::DescontoAbatimento, ValorPositivo(titulo.DescontoAbatimento));
    Escrever(form, secao, Papel::ValorCobrado, ValorPositivo(titulo.ValorCobrado));
    Escrever(form, secao, Papel::OutrosAcrescimos, ValorPositivo(titulo.ValorOutrosCreditos));
    // Written as empty on purpose, which clears any text these two fields held before.
    Escrever(form, secao, Papel::OutrasDeducoes, QString());
    Escrever(form, secao, Papel::MoraMulta, QString());
}

void PosicionarEnderecoCedente(TBoleto& form, SecaoSlip secao, const QString& endereco) {
    // A section without a row, here the delivery receipt, falls through the loop and nothing in it
    // changes.
    for (const PosicaoEndereco& p : kPosicoesEndereco) {
        if (p.secao != secao)
            continue;
        const bool com = !endereco.isEmpty();
        Label& nome = form.Rotulo(ElementoDoPapel(Papel::NomeCedente, secao));
        Label& rotulo = form.Rotulo(ElementoDoPapel(Papel::EnderecoCedente, secao));
        Label& legenda = form.Rotulo(ElementoDoPapel(Papel::LegendaNomeCedente, secao));
        rotulo.caption = endereco;
        rotulo.enabled = com;
        // Without an address the name moves into the freed space. On the payer receipt it goes
        // from top 61, left 48 to top 71, left 8, below its caption, which rises from 63 to 61;
        // the hidden address label stays at 74.
        nome.top = com ? p.topoNome : p.topoNomeSem;
        rotulo.top = com ? p.topoEndereco : p.topoEnderecoSem;
        nome.left = com ? p.esquerdaNome : p.esquerdaNomeSem;
        legenda.top = com ? p.topoLegenda : p.topoLegendaSem;
    }
}

// Read from the environment on each call, with the direct folder variable winning over the ini
// file. Values are trimmed, so one made only of blanks counts as unset; a missing ini key also
// yields an empty folder.
QString PastaLogos() {
    const QString daVariavel = qEnvironmentVariable("PLANT_BOLETO_LOGOS").trimmed();
    if (!daVariavel.isEmpty())
        return daVariavel;
    const QString arquivo = qEnvironmentVariable("PLANT_BOLETO_SETTINGS").trimmed();
    if (arquivo.isEmpty())
        return {};
    return QSettings(arquivo, QSettings::IniFormat)
        .value(QStringLiteral("Boletos/PastaLogos"))
        .toString()
        .trimmed();
}

// Looks the picture up by key and builds it on a miss. Null results are stored too, and entries
// are never dropped, so a logo file added or replaced in the same folder shows up only after the
// program restarts.
QImage LogoDoBanco(const QString& codigo, const QString& nome, QSize caixa, bool nomeSemArquivo) {
    // Pictures are made once per bank, box and folder: QImage shares their data.
    static std::mutex guarda;
    static QHash<QString, QImage> feitas;
    const QString pasta = PastaLogos();
    // Must include whatever affects the picture. Code "999", name "Banco", box 100 x 40, drawn
    // name allowed and folder "/logos" give "999|Banco|100x40|1|/logos"; a changed folder
    // therefore leads to a new lookup on disk.
    const QString chave = QStringLiteral("%1|%2|%3x%4|%5|%6")
                              .arg(codigo, nome)
                              .arg(caixa.width())
                              .arg(caixa.height())
                              .arg(nomeSemArquivo)
                              .arg(pasta);
    {
        // The inner block releases the lock before the file is read or the name drawn, so slow
        // work doesn't hold up other callers.
        const std::lock_guard<std::mutex> trava(guarda);
        if (const auto achada = feitas.constFind(chave); achada != feitas.constEnd())
            return *achada;
    }
    QImage imagem = logoNovo(pasta, codigo, nome, caixa, nomeSemArquivo);
    // Two threads that miss the same key may both build the picture; the later insert replaces the
    // earlier entry, and both callers still return their own image.
    const std::lock_guard<std::mutex> trava(guarda);
    feitas.insert(chave, imagem);
    return imagem;
}

} // namespace plant::boletos
