/*
 * Picks the slip form that suits a title, fills it and sends it to the preview window, a printer,
 * a PDF file or a black-and-white picture. The pictures skip that choice and use the standard
 * form. A report is prepared before its pages are read or exported. Two process-wide function
 * slots can replace the printer list and the printer set-up; ScopedImpressorasBoleto swaps them in
 * and puts the former ones back.
 */
#include "boletos/blBoletoSaida.h"

#include "boletos/blBoleto5.h"
#include "boletos/blBoletoPecas.h"
#include "boletos/blBoletoVariantes.h"
#include "boletos/blCobranca.h"
#include "framework/U_Preview.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/ui/Application.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace plant::boletos {

namespace {

// While this shared slot is empty, ImpressorasInstaladas asks Qt for the system's list.
ListaImpressoras& listaInstalada() {
    static ListaImpressoras lista;
    return lista;
}

PreparoImpressora& preparoInstalado() {
    static PreparoImpressora preparo;
    return preparo;
}

// The slip forms and the fill of each, tested in order; the last row takes every other title.
struct EscolhaFormulario {
    bool (*serve)(const TblTitulo& titulo);
    std::unique_ptr<TBoleto> (*criarEPreencher)(TblTitulo& titulo);
};

QString bancoDe(const TblTitulo& titulo) {
    return titulo.Cedente().ContaBancaria().Banco().Codigo();
}

// Makes the form and fills it; the form is freed when the fill raises.
template <class Form, void (TblTitulo::*Preencher)(Form&)>
std::unique_ptr<TBoleto> criarEPreencher(TblTitulo& titulo) {
    auto form = std::make_unique<Form>();
    (titulo.*Preencher)(*form);
    return form;
}

// The order matters: a 399 title with registration fails the first row and falls through to the
// standard form, and a row added after the last one would not be reached.
const EscolhaFormulario kFormularios[] = {
    {[](const TblTitulo& t) { return bancoDe(t) == u"399" && t.CobrancaRegistrada == 0; },
     &criarEPreencher<TBoletoSemRegistro, &TblTitulo::PrepararBoletoSemRegistro>},
    {[](const TblTitulo& t) { return bancoDe(t) == u"104"; },
     &criarEPreencher<TBoleto104, &TblTitulo::PrepararBoleto104>},
    {[](const TblTitulo& t) { return bancoDe(t) == u"021"; },
     &criarEPreencher<TBoleto021, &TblTitulo::PrepararBoleto021>},
    {[](const TblTitulo&) { return true; }, &criarEPreencher<TBoleto, &TblTitulo::PrepararBoleto>},
};

// Replaces one character by one, so the length stays: "12/3:4" becomes "12_3_4".
QString nomeSeguro(QString texto) {
    for (QChar& c : texto)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            c = u'_';
    return texto;
}

void preview(TBoleto& form) {
    std::unique_ptr<TF_Preview> janela(new TF_Preview(platform::Application::instance().Window()));
    F_Preview = janela.get();
    // Declared after janela and so destroyed before it: F_Preview is null again by the time the
    // window is freed, also when Execute raises.
    struct Esquecer {
        ~Esquecer() { F_Preview = nullptr; }
    } esquecer;
    janela->Execute(form.Relatorio());
}

// Page 1 of the standard form filled for the title, prepared.
platform::banded::PreparedPage paginaUm(TblTitulo& titulo) {
    TBoleto form;
    titulo.PrepararBoleto(form);
    form.Relatorio().Prepare();
    // Returned by value, since the form that owns the report dies here; front needs at least one
    // prepared page.
    return form.Relatorio().Pages().front();
}

// The size in whole pixels at 96 per inch.
QSize tamanhoEmPixels(const platform::banded::PreparedPage& pagina) {
    return {qCeil(pagina.size.width()), qCeil(pagina.size.height())};
}

// 1 bit per pixel: the pixels whose green is below the middle are black (the slip is black on
// white; edges of letters take the nearer of the two).
QImage emPretoEBranco(const QImage& cor) {
    QImage mono(cor.size(), QImage::Format_Mono);
    mono.setDotsPerMeterX(cor.dotsPerMeterX());
    mono.setDotsPerMeterY(cor.dotsPerMeterY());
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const int largura = cor.width();
    const int altura = cor.height();
    for (int y = 0; y < altura; ++y) {
        // Each pixel is read as one 32-bit value with green in bits 8 to 15, so the picture must
        // have a 32-bit format such as the RGB32 that desenhar uses.
        const auto* origem = reinterpret_cast<const quint32*>(cor.constScanLine(y));
        uchar* destino = mono.scanLine(y);
        for (int inicio = 0; inicio < largura; inicio += 8) {
            uchar bits = 0;
            // The leftmost pixel goes to the highest bit. With a width of 10 the second byte holds
            // x 8 and 9 in bits 7 and 6; its other bits stay 0, which is white.
            const int fim = std::min(inicio + 8, largura);
            for (int x = inicio; x < fim; ++x)
                bits |= static_cast<uchar>(((origem[x] >> 8) & 0xff) < 128) << (7 - (x - inicio));
            destino[inicio >> 3] = bits;
        }
    }
    return mono;
}

// Draws the rectangle Origem of the page onto a white picture of the size Destino, scaled to
// fill it, and answers it in black and white. The page is drawn, not its pixels scaled, so that
// bars and letters stay sharp at any scale.
QImage desenhar(const platform::banded::PreparedPage& pagina, const QRectF& origem, QSize destino) {
    QImage imagem(destino, QImage::Format_RGB32);
    // 96 dots per inch: 96 / 0.0254 is about 3780 per metre.
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        // The scale is set first, so the shift is given in page units and the page point
        // origem.topLeft lands on pixel 0, 0.
        pintor.scale(destino.width() / origem.width(), destino.height() / origem.height());
        pintor.translate(-origem.topLeft());
        platform::banded::RenderPage(pagina, pintor, 1.0, 1.0);
    }
    return emPretoEBranco(imagem);
}

// The compensation slip's part of the page picture: from left 35, top 720 to right 762.
constexpr int kFichaEsquerda = 35;
constexpr int kFichaTopo = 720;
constexpr int kFichaDireita = 762;

} // namespace

std::unique_ptr<TBoleto> FormularioPreenchido(TblTitulo& titulo) {
    for (const EscolhaFormulario& escolha : kFormularios) {
        if (escolha.serve(titulo))
            return escolha.criarEPreencher(titulo);
    }
    return {};
}

QStringList ImpressorasInstaladas() {
    return listaInstalada() ? listaInstalada()() : QPrinterInfo::availablePrinterNames();
}

// Keeps the former functions while the new ones are in place, so nested scopes work as long as
// they end in reverse order.
ScopedImpressorasBoleto::ScopedImpressorasBoleto(ListaImpressoras lista, PreparoImpressora preparo)
    : listaAnterior_(std::exchange(listaInstalada(), std::move(lista))),
      preparoAnterior_(std::exchange(preparoInstalado(), std::move(preparo))) {}

ScopedImpressorasBoleto::~ScopedImpressorasBoleto() {
    listaInstalada() = std::move(listaAnterior_);
    preparoInstalado() = std::move(preparoAnterior_);
}

void SelecionarImpressoraPDF(TBoleto& ABoleto) {
    for (const QString& nome : ImpressorasInstaladas()) {
        if (nome.toUpper().contains(u"PDF")) {
            if (ABoleto.impressora != nome)
                ABoleto.impressora = nome;
            return;
        }
    }
}

void ImprimirFormulario(TBoleto& ABoleto) {
    QPrinter impressora(QPrinter::HighResolution);
    if (preparoInstalado()) {
        preparoInstalado()(impressora, ABoleto.impressora);
    } else {
        if (ImpressorasInstaladas().isEmpty())
            throw platform::EInOutError(
                QStringLiteral("Nenhuma impressora instalada: o boleto não foi impresso."));
        if (!ABoleto.impressora.isEmpty())
            impressora.setPrinterName(ABoleto.impressora);
    }
    impressora.setDocName(ABoleto.ReportTitle());
    ABoleto.Relatorio().Print(impressora);
}

QString NomeArquivoPDF(const TblTitulo& titulo, double quando) {
    const QString momento = platform::DateToStr(quando) + u' ' + platform::TimeToStr(quando);
    QString digitos;
    // Drops the separators of the date and time formats: "14:07:09" gives 140709.
    for (QChar c : momento)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return QStringLiteral("Tit") + nomeSeguro(titulo.NossoNumero) + nomeSeguro(titulo.NumeroDocumento) +
           digitos + QStringLiteral(".pdf");
}

void TblTitulo::Visualizar() {
    const std::unique_ptr<TBoleto> form = FormularioPreenchido(*this);
    preview(*form);
}

void TblTitulo::Imprimir() {
    const std::unique_ptr<TBoleto> form = FormularioPreenchido(*this);
    ImprimirFormulario(*form);
}

QString TblTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao,
                            QStringList& MensagemInstrucao) {
    const QString caminho = platform::tempFolder().Path() + NomeArquivoPDF(*this, platform::clock().Now());
    const std::unique_ptr<TBoleto> form = FormularioPreenchido(*this);
    MensagemInstrucao.clear();
    MensagemInstrucao << form->Memo(QStringLiteral("txtInstrucoes")).lines;
    // This must come before ImprimirFormulario, which reads the form's printer name; origin "A"
    // keeps the printer the form already has.
    if (OrigemGeracao != u"A")
        SelecionarImpressoraPDF(*form);
    form->Relatorio().Prepare();
    form->Relatorio().ExportPdf(caminho);
    if (Operacao.startsWith(u'I'))
        ImprimirFormulario(*form);
    else if (Operacao.startsWith(u'V'))
        preview(*form);
    return caminho;
}

QImage TblTitulo::ImagemBoleto() {
    const platform::banded::PreparedPage pagina = paginaUm(*this);
    const QSize tamanho = tamanhoEmPixels(pagina);
    return desenhar(pagina, QRectF(QPointF(0, 0), QSizeF(tamanho)), tamanho);
}

QImage TblTitulo::ImagemFichaCompensacao() {
    const platform::banded::PreparedPage pagina = paginaUm(*this);
    const QSize tamanho = tamanhoEmPixels(pagina);
    const int largura = tamanho.width();
    const int altura = tamanho.height();
    // The strip from x 35 to 762 (727 wide) is stretched to the full page width, so the two axes
    // scale differently. On a page 1120 high, 400 units of height fill 401 rows; the page must be
    // higher than 720.
    return desenhar(pagina,
                    QRectF(kFichaEsquerda, kFichaTopo, kFichaDireita - kFichaEsquerda, altura - kFichaTopo),
                    QSize(largura, altura - (kFichaTopo - 1)));
}

} // namespace plant::boletos
