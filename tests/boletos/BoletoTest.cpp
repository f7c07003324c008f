// The slip forms: layout, fill, pages, PDF, pictures and output.
#include "BoletosTeste.h"
#include "boletos/blBoleto5.h"
#include "boletos/blBoletoLayout.h"
#include "boletos/blBoletoPecas.h"
#include "boletos/blBoletoSaida.h"
#include "boletos/blBoletoVariantes.h"
#include "boletos/blCobCodBar.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Services.h"
#include "support/ScriptedModals.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace plant::boletos::teste {
namespace {

using platform::banded::Label;

// Runs a tool and answers its standard output; fails the test when it does not end well.
QString rodar(const QString& programa, const QStringList& argumentos) {
    // The program is started directly with a list of arguments and no shell, so paths with spaces
    // need no quoting.
    QProcess processo;
    processo.start(programa, argumentos);
    // A failed start, a wait of more than 60 seconds or a crash fails the test. A non-zero exit
    // code does not count by itself; its effect shows in the text the caller compares.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << programa.toStdString() << " did not finish";
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QString textoDoPdf(const QString& pdf) {
    // The -layout option keeps words that stand side by side on one line, which the searches for
    // whole captions need; the final hyphen sends the text to standard output instead of a file.
    return rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int paginasDoPdf(const QString& pdf) {
    // pdfinfo prints one "Name: value" pair per line; the six characters of "Pages:" are cut and
    // the rest read as a number. Without such a line the answer is 0, which no expected page count
    // matches.
    const QString info = rodar(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& linha : info.split(u'\n'))
        if (linha.startsWith(u"Pages:"))
            return linha.mid(6).trimmed().toInt();
    return 0;
}

// The interleaved 2 of 5 codes zbarimg reads in a picture.
QString codigosLidos(const QString& imagem) {
    // The order of the options matters: all symbologies are switched off first and then
    // interleaved 2 of 5 alone is switched on, so no other pattern on the page can be taken for a
    // code. The trim removes the line end after the digits.
    return rodar(QStringLiteral("zbarimg"),
                 {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                  QStringLiteral("-Si25.enable"), imagem})
        .trimmed();
}

// The codes read from a PDF's first page rendered at 300 dots per inch into Base + ".png".
QString codigosDoPdf(const QString& pdf, const QString& base) {
    // With -singlefile only the first page is written and no page number is added to the name,
    // which is why the picture can be found at base + ".png".
    rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, base});
    return codigosLidos(base + QStringLiteral(".png"));
}

// A complete title of a bank: beneficiary, payer with address, due date, amounts.
std::unique_ptr<TblTitulo> titulo(const QString& banco) {
    // TituloPadrao alone is enough for the bank rules, but the forms also print the payer, the
    // place of payment and the instructions. The two instruction lines come back in many
    // expectations below.
    auto t = TituloPadrao(banco);
    PreencherSacado(*t);
    t->LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    t->Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Multa de 2%")};
    return t;
}

// Fixes what the forms take from their surroundings: number and date formats, the clock and the
// temporary folder. The scoped members put the previous services back when the test ends, so tests
// do not affect each other.
class BoletoTest : public BoletosTest {
protected:
    // The base setup runs first. A failed ASSERT here also keeps the test body from running with a
    // folder that does not exist.
    void SetUp() override {
        BoletosTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }
    // Declared before temporaria, whose initializer uses its path. Members are destroyed in
    // reverse order, so the folder goes away only after the service that points into it.
    QTemporaryDir pasta;
    platform::ScopedFormatSettings formato{platform::FormatSettings{}};
    // This moment shows up in the expectations: as 14/12/2026 in the processing date and as
    // 14122026165453 in the PDF name.
    platform::ScopedService<platform::Clock> relogio{
        std::make_unique<platform::FixedClock>(platform::EncodeDateTime(2026, 12, 14, 16, 54, 53, 0))};
    // A subfolder rather than the folder itself, so PDFs made by the code stay apart from the
    // pictures the tests write into pasta.
    platform::ScopedService<platform::TempFolder> temporaria{
        std::make_unique<platform::FixedTempFolder>(pasta.path() + QStringLiteral("/tmp"))};
};

QString rotulo(const TBoleto& form, const char16_t* nome) {
    return form.Rotulo(QString::fromUtf16(nome)).caption;
}

// ---- Layout ----

struct CasoElemento {
    const char16_t* secao;
    const char16_t* nome;
    Caixa caixa;
    // Zero for pictures such as imgCodigoBarras3, which carry no text.
    double fontePx;
    bool negrito;
    const char16_t* texto;
};

// Takes a sample from each of the four sections, with different sizes, bold and plain text, and a
// picture. A section or name that is not found stops the test before the pointer or iterator is
// used.
TEST(LayoutBoletoTest, ElementosNasPosicoesDoDesenho) {
    const CasoElemento casos[] = {
        {u"QRBandComprovanteEntrega", u"txtCodigoBancoEntrega", {141, 7, 84, 30}, 21, true, u""},
        {u"QRBandComprovanteEntrega",
         u"QRLabel30",
         {443, 39, 270, 11},
         8,
         false,
         u"Motivos de não entrega(para uso da empresa entregadora)"},
        {u"QRBandComprovanteEntrega",
         u"QRLabel39",
         {616, 93, 97, 11},
         8,
         false,
         u"(  ) Outros(anotar no verso)"},
        {u"QRSubDetail1", u"lblReciboSacado", {225, 12, 481, 19}, 15, false, u"Recibo do Pagador"},
        {u"QRSubDetail1", u"txtInstrucoes", {7, 144, 502, 105}, 9, false, u""},
        {u"QRSubDetail1",
         u"lblRecebidoComCheque",
         {8, 310, 233, 11},
         8,
         false,
         u"Recebimento através do cheque núm.                             do banco"},
        {u"QRSubDetail1",
         u"lblAgenciaCodigoCedente",
         {516, 61, 190, 11},
         8,
         false,
         u"Agência/Código Beneficiario"},
        {u"QRFichaRegistro", u"lblFichaCaixa", {224, 13, 481, 19}, 16, false, u"Ficha de Registro"},
        {u"QRFichaRegistro", u"txtValorDocumento2", {511, 115, 179, 16}, 12, true, u""},
        {u"QRFichaRegistro", u"txtCip2", {99, 116, 25, 15}, 11, false, u""},
        {u"bandDetalhe", u"txtLinhaDigitavel3", {225, 16, 481, 19}, 16, false, u""},
        {u"bandDetalhe",
         u"lblAutenticacaoMecanica3",
         {516, 311, 190, 11},
         8,
         false,
         u"Autenticação mecânica - Ficha de Compensação"},
        {u"bandDetalhe", u"imgCodigoBarras3", {0, 316, 415, 49}, 0, false, u""},
    };
    const LayoutBoleto& layout = LayoutBoletoPadrao();
    for (const CasoElemento& caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.nome).toStdString());
        const SecaoBoleto* secao = layout.Secao(QString::fromUtf16(caso.secao));
        ASSERT_NE(secao, nullptr);
        // The search stays within the expected section, so an element that has moved to another
        // one counts as missing.
        const auto achado =
            std::find_if(secao->elementos.begin(), secao->elementos.end(), [&](const auto& e) {
                return QString::fromUtf16(e.nome) == QString::fromUtf16(caso.nome);
            });
        ASSERT_NE(achado, secao->elementos.end());
        EXPECT_EQ(achado->caixa.left, caso.caixa.left);
        EXPECT_EQ(achado->caixa.top, caso.caixa.top);
        EXPECT_EQ(achado->caixa.width, caso.caixa.width);
        EXPECT_EQ(achado->caixa.height, caso.caixa.height);
        EXPECT_EQ(achado->fontePx, caso.fontePx);
        EXPECT_EQ(achado->negrito, caso.negrito);
        EXPECT_EQ(QString::fromUtf16(achado->texto), QString::fromUtf16(caso.texto));
    }
}

// The order matters as much as the heights, because each section is compared by its index.
TEST(LayoutBoletoTest, SecoesNaOrdemComSuasAlturasEReguas) {
    const LayoutBoleto& layout = LayoutBoletoPadrao();
    // An ASSERT, since the loop and the checks below index the four sections directly.
    ASSERT_EQ(layout.secoes.size(), 4u);
    const std::pair<const char16_t*, int> esperadas[] = {{u"QRBandComprovanteEntrega", 187},
                                                         {u"QRSubDetail1", 367},
                                                         {u"QRFichaRegistro", 339},
                                                         {u"bandDetalhe", 378}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(layout.secoes[i].banda, QString::fromUtf16(esperadas[i].first));
        EXPECT_EQ(layout.secoes[i].altura, esperadas[i].second);
    }
    // A few rules of each grid.
    auto tem = [&](int secao, SentidoRegua sentido, int posicao, int de, int ate) {
        const auto& reguas = layout.secoes[static_cast<size_t>(secao)].reguas;
        return std::any_of(reguas.begin(), reguas.end(), [&](const ReguaBoleto& r) {
            return r.sentido == sentido && r.posicao == posicao && r.de == de && r.ate == ate;
        });
    };
    EXPECT_TRUE(tem(0, SentidoRegua::Horizontal, 160, 1, 717));
    // This upright rule ends at 160, exactly on the horizontal rule checked before it, so the two
    // lines meet without a gap.
    EXPECT_TRUE(tem(0, SentidoRegua::Vertical, 617, 134, 160));
    EXPECT_TRUE(tem(1, SentidoRegua::Horizontal, 309, 0, 717));
    EXPECT_TRUE(tem(1, SentidoRegua::Vertical, 512, 36, 252));
    EXPECT_TRUE(tem(2, SentidoRegua::Vertical, 126, 81, 129));
    EXPECT_TRUE(tem(3, SentidoRegua::Horizontal, 156, 512, 717));
    EXPECT_TRUE(tem(3, SentidoRegua::Vertical, 716, 37, 310));
}

// The units are pixels at 96 per inch: A4 is 210 by 297 mm, or 793.7 by 1122.5. A left margin of
// 10 mm is 37.8 and a top margin of 5 mm is 18.9. A band is 794 less about 38 on each side, hence
// 718.
TEST(LayoutBoletoTest, PaginaA4ComMargensESecoesDe718Pixels) {
    TBoleto form;
    auto& relatorio = form.Relatorio();
    EXPECT_NEAR(relatorio.PageSizeUnits().width(), 794, 1);
    EXPECT_NEAR(relatorio.PageSizeUnits().height(), 1123, 1);
    EXPECT_NEAR(relatorio.margins.left(), 37.8, 0.1);
    EXPECT_NEAR(relatorio.margins.top(), 18.9, 0.1);
    EXPECT_EQ(relatorio.margins.bottom(), 0);
    EXPECT_NEAR(relatorio.BandWidth(), 718, 0.5);
}

// ---- Pages ----

struct CasoPaginas {
    TImprimeComprovanteEntrega entrega;
    TImprimeFichaRegistro ficha;
    int paginas;
};

TEST_F(BoletoTest, SecoesOpcionaisDecidemAsPaginas) {
    // The page has 1123 - 18.9, about 1104 pixels, for sections. Receipt and slip take 367 + 378 =
    // 745; the delivery proof adds 187 (932) and the registration form 339 (1084), so either still
    // fits. Both together make 1271 and need a second page.
    const CasoPaginas casos[] = {{aNao, tNao, 1}, {aSim, tNao, 1}, {aNao, tSim, 1}, {aSim, tSim, 2}};
    for (const CasoPaginas& caso : casos) {
        auto t = titulo(QStringLiteral("341"));
        t->ImprimeComprovanteEntrega = caso.entrega;
        t->ImprimeFichaRegistro = caso.ficha;
        TBoleto form;
        t->PrepararBoleto(form);
        // The pages are laid out here, so PageCount must be read afterwards.
        form.Relatorio().Prepare();
        EXPECT_EQ(form.Relatorio().PageCount(), caso.paginas);
        // Unwanted sections stay on the form as disabled bands; they are not removed, so looking
        // them up by name still works.
        EXPECT_EQ(form.Banda(QStringLiteral("QRBandComprovanteEntrega")).enabled, caso.entrega == aSim);
        EXPECT_EQ(form.Banda(QStringLiteral("QRFichaRegistro")).enabled, caso.ficha == tSim);
    }
}

// ---- Fill ----

TEST_F(BoletoTest, FrasesDeInstrucaoNaOrdem) {
    auto t = titulo(QStringLiteral("341"));
    // Switches on the generated phrases; each one draws on its own fields set below.
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataProtesto = platform::EncodeDate(2024, 4, 1);
    t->ValorAbatimento = 10;
    t->ValorDesconto = 1234.5;
    t->DataDesconto = platform::EncodeDate(2024, 3, 10);
    t->ValorMoraJuros = 0.41;
    TBoleto form;
    t->PrepararBoleto(form);
    // Generated phrases come first, in the order protest, abatement, discount and interest, and
    // the title's own lines follow. The abatement phrase uses the due date, while the discount has
    // a date of its own.
    const QStringList esperadas = {
        QStringLiteral("Protestar em 01/04/2024"),
        QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento até 15/03/2024"),
        QStringLiteral("Conceder desconto de R$ 1.234,50 para pagamento até 10/03/2024"),
        QStringLiteral("Cobrar juros de R$ 0,41 por dia de atraso"),
        QStringLiteral("Não receber após 30 dias"),
        QStringLiteral("Multa de 2%"),
    };
    EXPECT_EQ(form.Memo(QStringLiteral("txtInstrucoes")).lines, esperadas);
    EXPECT_EQ(form.Memo(QStringLiteral("txtInstrucoes3")).lines, esperadas);

    // With the flag at 0 the dates and amounts remain set but produce no phrase. A second form is
    // filled, so nothing can be left over from the first.
    t->GeraObsevacaoPadraoVariaveis = 0;
    TBoleto semFrases;
    t->PrepararBoleto(semFrases);
    EXPECT_EQ(semFrases.Memo(QStringLiteral("txtInstrucoes")).lines, t->Instrucoes);
}

// Two exceptions in one title: bank 329 puts the title's own lines before the generated ones, the
// reverse of the order expected for 341, and correspondent 320 adds three lines about the
// assignment at the very end.
TEST_F(BoletoTest, Banco329PoeAsInstrucoesAntesECorrespondente320AcrescentaTresLinhas) {
    auto t = titulo(QStringLiteral("329"));
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataProtesto = platform::EncodeDate(2024, 4, 1);
    t->Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("320");
    t->Cedente().RazaoSocial = QStringLiteral("Frigo SA");
    t->Cedente().Endereco().Rua = QStringLiteral("Av. Brasil");
    t->Cedente().Endereco().Numero = QStringLiteral("9");
    t->Cedente().Endereco().CEP = QStringLiteral("89200000");
    t->Cedente().Endereco().Bairro = QStringLiteral("Centro");
    t->Cedente().Endereco().Cidade = QStringLiteral("Joinville");
    t->Cedente().Endereco().Estado = QStringLiteral("SC");
    TBoleto form;
    t->PrepararBoleto(form);
    // Of the generated phrases only the protest one appears, since no abatement, discount or
    // interest was set. The CNPJ and the CEP go into the added lines as plain digits, without
    // punctuation.
    EXPECT_EQ(form.Memo(QStringLiteral("txtInstrucoes")).lines,
              (QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Multa de 2%"),
                           QStringLiteral("Protestar em 01/04/2024"),
                           QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a Frigo SA"),
                           QStringLiteral("Frigo SA CNPJ: 12345678000195"),
                           QStringLiteral("Av. Brasil, 9 - 89200000 Centro Joinville SC")}));
    EXPECT_EQ(rotulo(form, u"txtCodigoBanco"), QStringLiteral("329-8"));
    EXPECT_EQ(rotulo(form, u"lblLocalPagamento"), QStringLiteral("Local de Pagamento"));
}

// A number made only of zeros is refused just like an empty one, and the message quotes it as
// typed. The check comes while the form is filled, before anything is printed.
TEST_F(BoletoTest, NossoNumeroEmBrancoOuZeroEhRecusado) {
    const std::pair<const char*, const char*> casos[] = {
        {"", "Nosso Número em branco ou Inválido ()!"},
        {"0", "Nosso Número em branco ou Inválido (0)!"},
        {"000", "Nosso Número em branco ou Inválido (000)!"},
    };
    for (const auto& [nosso, mensagem] : casos) {
        auto t = titulo(QStringLiteral("341"));
        t->NossoNumero = QString::fromUtf8(nosso);
        TBoleto form;
        EXPECT_EQ(MensagemDe([&] { t->PrepararBoleto(form); }), QString::fromUtf8(mensagem));
    }
    auto t = titulo(QStringLiteral("341"));
    // Spaces are not treated as an empty number: they reach the conversion to digits and fail
    // there with another type of exception.
    t->NossoNumero = QStringLiteral("   ");
    TBoleto form;
    EXPECT_THROW(t->PrepararBoleto(form), platform::EConvertError);
}

// A title with an unknown code can be built; only filling the form needs the bank class and fails.
// The title is therefore created outside the call whose message is captured.
TEST_F(BoletoTest, BancoSemClasseFalhaAoLerONome) {
    auto t = titulo(QStringLiteral("999"));
    TBoleto form;
    EXPECT_EQ(MensagemDe([&] { t->PrepararBoleto(form); }),
              QStringLiteral("O banco 999 não está disponível"));
}

struct CasoCabecalho {
    const char* banco;
    const char* correspondente;
    const char* codigo;
    const char* legenda;
    // True when the caption with the bank's name is left blank, as for 341, 748 and 756.
    bool nomeVazio;
};

// The digit after the bank code is not fixed per bank: 237 shows 2 with correspondent 229 and 4
// with 707. It may also be a letter, as in 748-X.
TEST_F(BoletoTest, CabecalhoELocalDePagamentoPorBanco) {
    const CasoCabecalho casos[] = {
        {"341", "", "341-7", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", true},
        {"001", "", "001-9", "Local de Pagamento", false},
        {"237", "229", "237-2", "Local de Pagamento", false},
        {"237", "707", "237-4", "Local de Pagamento", false},
        {"748", "", "748-X", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", true},
        {"756", "", "756-0", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", true},
        {"399", "", "399-9", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)", false},
    };
    for (const CasoCabecalho& caso : casos) {
        SCOPED_TRACE(caso.banco);
        auto t = titulo(QString::fromUtf8(caso.banco));
        t->Cedente().ContaBancaria().BancoCorrespondente = QString::fromUtf8(caso.correspondente);
        TBoleto form;
        t->PrepararBoleto(form);
        // The heading and the caption are repeated in the receipt and in the compensation slip
        // (names ending in 3), and both copies must be filled alike.
        for (const char16_t* nome : {u"txtCodigoBanco", u"txtCodigoBanco3"})
            EXPECT_EQ(rotulo(form, nome), QString::fromUtf8(caso.codigo));
        for (const char16_t* nome : {u"lblLocalPagamento", u"lblLocalPagamento3"})
            EXPECT_EQ(rotulo(form, nome), QString::fromUtf8(caso.legenda));
        EXPECT_EQ(rotulo(form, u"txtNomeBanco3").isEmpty(), caso.nomeVazio);
    }
}

// Bank 004 gets a smaller font for its name than 001 (8 against 10 points) but a larger one for
// the place of payment (8 against 7).
TEST_F(BoletoTest, FonteDoNomeSemLogoEDoLocalDePagamento) {
    auto t004 = titulo(QStringLiteral("004"));
    TBoleto form004;
    t004->PrepararBoleto(form004);
    EXPECT_EQ(form004.Rotulo(QStringLiteral("txtNomeBanco")).font.pointSizeF(), 8);
    EXPECT_EQ(form004.Rotulo(QStringLiteral("txtLocalPagamento")).font.pointSizeF(), 8);
    auto t001 = titulo(QStringLiteral("001"));
    TBoleto form001;
    t001->PrepararBoleto(form001);
    EXPECT_EQ(form001.Rotulo(QStringLiteral("txtNomeBanco")).font.pointSizeF(), 10);
    EXPECT_EQ(form001.Rotulo(QStringLiteral("txtLocalPagamento3")).font.pointSizeF(), 7);
}

// Fills two titles with different settings. The first has a payer of another type and no
// guarantor; the second has a company as payer and a guarantor.
TEST_F(BoletoTest, ColunaDeValoresEBlocoDoPagador) {
    auto t = titulo(QStringLiteral("033"));
    t->Carteira = QStringLiteral("101");
    t->DescontoAbatimento = 5.5;
    t->ValorCobrado = 0;
    t->ValorOutrosCreditos = -1;
    t->SacadoAvalista().Nome = QString();
    t->Sacado().TipoInscricao = tiOutro;
    TBoleto form;
    t->PrepararBoleto(form);
    EXPECT_EQ(rotulo(form, u"txtValorDescontoAbatimento"), QStringLiteral("5,50"));
    // An amount of zero leaves its box blank instead of printing 0,00.
    EXPECT_EQ(rotulo(form, u"txtValorCobrado"), QString());
    EXPECT_EQ(rotulo(form, u"txtValorMoraMultaB"), QString());
    EXPECT_EQ(rotulo(form, u"txtValorDocumento3"), QStringLiteral("1.234,56"));
    // For a payer of type tiOutro the number is printed bare. The company further down gets both
    // the prefix and the punctuation: CNPJ: 12.345.678/0001-95.
    EXPECT_EQ(rotulo(form, u"txtSacadoCPFCGC"), QStringLiteral("12345678909"));
    EXPECT_EQ(rotulo(form, u"txtSacadoNome"), QStringLiteral("JOSÉ ARAÚJO"));
    EXPECT_EQ(rotulo(form, u"txtSacadoRuaNumeroComplemento"), QStringLiteral("RUA DAS FLORES, 100   SALA 2"));
    EXPECT_EQ(rotulo(form, u"txtSacadoCEPBairroCidadeEstado"),
              QStringLiteral("89200-       CENTRO    JOINVILLE    SC"));
    // Without a guarantor the caption goes too, so the slip does not show a heading with nothing
    // beside it.
    EXPECT_EQ(rotulo(form, u"lblSacadoAvalista"), QString());
    EXPECT_EQ(rotulo(form, u"lblSacadoAvalista3"), QString());
    EXPECT_EQ(rotulo(form, u"txtAceite"), QStringLiteral("N"));
    EXPECT_EQ(rotulo(form, u"txtEspecieMoeda"), QStringLiteral("R$"));
    EXPECT_EQ(rotulo(form, u"txtDataProcessamento"), QStringLiteral("14/12/2026"));

    auto t341 = titulo(QStringLiteral("341"));
    t341->CobrancaRegistrada = 0;
    t341->ValorCobrado = 10;
    t341->Sacado().TipoInscricao = tiPessoaJuridica;
    t341->Sacado().NumeroCPFCGC = QStringLiteral("12345678000195");
    t341->SacadoAvalista().Nome = QStringLiteral("Avalista Ltda");
    t341->SacadoAvalista().NumeroCPFCGC = QStringLiteral("11222333000181");
    TBoleto form341;
    t341->PrepararBoleto(form341);
    // On this title the charged amount stays blank although ValorCobrado is 10, and the captions
    // for deductions and additions are emptied with it. The document value is still printed.
    for (const char16_t* vazio :
         {u"txtCarteira", u"txtValorCobrado", u"lblOutrasDeducoes", u"lblOutrosAcrescimos3"})
        EXPECT_EQ(rotulo(form341, vazio), QString()) << QString::fromUtf16(vazio).toStdString();
    EXPECT_EQ(rotulo(form341, u"txtValorDocumento"), QStringLiteral("1.234,56"));
    EXPECT_EQ(rotulo(form341, u"txtSacadoCPFCGC3"), QStringLiteral("CNPJ: 12.345.678/0001-95"));
    // Names are printed in capitals whatever their case in the title.
    EXPECT_EQ(rotulo(form341, u"txtSacadoAvalistaNome3"), QStringLiteral("AVALISTA LTDA"));
    EXPECT_EQ(rotulo(form341, u"txtSacadoAvalistaCPFCGC"), QStringLiteral("CNPJ: 11.222.333/0001-81"));
    EXPECT_EQ(rotulo(form341, u"lblSacadoAvalista"), QStringLiteral("Sacador / Avalista "));
}

// With an address, the beneficiary's name makes room for it: it goes up to 61 in the receipt and
// right to 48 in the slip. Without one it stands at 71 and 8.
TEST_F(BoletoTest, EnderecoDoBeneficiarioMoveONome) {
    auto t = titulo(QStringLiteral("001"));
    t->Cedente().EnderecoCedente = QStringLiteral("Rua A, 1 - Joinville");
    TBoleto com;
    t->PrepararBoleto(com);
    EXPECT_EQ(com.Rotulo(QStringLiteral("txtNomeCedente")).top, 61);
    EXPECT_EQ(com.Rotulo(QStringLiteral("txtNomeCedente3")).left, 48);
    EXPECT_TRUE(com.Rotulo(QStringLiteral("txtEnderecoCedente3")).enabled);
    EXPECT_EQ(rotulo(com, u"txtEnderecoCedente"), QStringLiteral("Rua A, 1 - Joinville"));
    t->Cedente().EnderecoCedente.clear();
    // A new form is used because the first one has already had its labels moved; this one starts
    // from the positions of the layout.
    TBoleto sem;
    t->PrepararBoleto(sem);
    EXPECT_EQ(sem.Rotulo(QStringLiteral("txtNomeCedente")).top, 71);
    EXPECT_EQ(sem.Rotulo(QStringLiteral("txtNomeCedente3")).left, 8);
    EXPECT_EQ(sem.Rotulo(QStringLiteral("lblNomeCedente3")).top, 61);
    EXPECT_FALSE(sem.Rotulo(QStringLiteral("txtEnderecoCedente")).enabled);
}

// Only the exact text "1" asks for the digitable line in the receipt. "S" and an empty value count
// as no.
TEST_F(BoletoTest, ReciboComLinhaDigitavelSoComUm) {
    for (const char* valor : {"1", "S", ""}) {
        auto t = titulo(QStringLiteral("341"));
        t->Cedente().LinhaDigitavelRecibPagador = QString::fromUtf8(valor);
        TBoleto form;
        t->PrepararBoleto(form);
        const bool com = QString::fromUtf8(valor) == u"1";
        // The line and the title "Recibo do Pagador" exclude each other: exactly one of the two
        // labels is enabled. The small caption "Recibo Pagador" appears only together with the
        // line.
        EXPECT_EQ(form.Rotulo(QStringLiteral("txtLinhaDigitavel")).enabled, com);
        EXPECT_EQ(form.Rotulo(QStringLiteral("lblReciboSacado")).enabled, !com);
        EXPECT_EQ(rotulo(form, u"lblReciboPagador"), com ? QStringLiteral("Recibo Pagador") : QString());
        EXPECT_EQ(rotulo(form, u"txtLinhaDigitavel"), com ? t->CodigoBarra()->LinhaDigitavel() : QString());
    }
}

// ---- PDF, pictures, bar code ----

struct CasoPdf {
    const char* banco;
    const char* legenda; // a caption particular to the bank
};

// Goes the whole way from title to paper: the file is written, its text is extracted and its bars
// are read back by outside tools. This catches faults the captions of a form cannot show, such as
// bars too thin to read.
TEST_F(BoletoTest, PdfTemLinhaDigitavelLegendasInstrucoesECodigoQueSeLe) {
    const CasoPdf casos[] = {
        {"341", "PAGUE PREFERENCIALMENTE NO ITAU"},
        {"001", "Local de Pagamento"},
        {"237", "Agência"},
        {"399", "Pagar preferencialmente em agência do HSBC"},
    };
    for (const CasoPdf& caso : casos) {
        SCOPED_TRACE(caso.banco);
        auto t = titulo(QString::fromUtf8(caso.banco));
        QStringList mensagem;
        // An empty operation makes the file without printing or preview, and the origin "A" leaves
        // the printer alone.
        const QString pdf = t->GerarPDF(QString(), QStringLiteral("A"), mensagem);
        // Without the file each tool below would fail in turn, so the test stops here.
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(paginasDoPdf(pdf), 1);
        const QString texto = textoDoPdf(pdf);
        const QString codigo = t->CodigoBarra()->Codigo;
        const QString linha = t->CodigoBarra()->LinhaDigitavel();
        EXPECT_TRUE(texto.contains(linha)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(caso.legenda)));
        EXPECT_TRUE(texto.contains(QStringLiteral("Não receber após 30 dias")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Recibo do Pagador")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Autenticação mecânica - Ficha de Compensação")));
        // The page rendered at 300 dpi: the bars decode to the title's 44 digits.
        const QString base = pasta.filePath(QStringLiteral("pagina") + QString::fromUtf8(caso.banco));
        EXPECT_EQ(codigosDoPdf(pdf, base), codigo);
    }
}

// Both pictures have one bit per pixel and the full page width. The second keeps 1123 - 719 = 404
// rows, and reading the code from it shows that the cut leaves the bars whole.
TEST_F(BoletoTest, ImagensDoBoletoEDaFichaDeCompensacao) {
    auto t = titulo(QStringLiteral("104"));
    const QImage boleto = t->ImagemBoleto();
    EXPECT_EQ(boleto.width(), 794);
    EXPECT_EQ(boleto.height(), 1123);
    EXPECT_EQ(boleto.depth(), 1);
    const QImage ficha = t->ImagemFichaCompensacao();
    EXPECT_EQ(ficha.width(), 794);
    EXPECT_EQ(ficha.height(), 1123 - 719);
    EXPECT_EQ(ficha.depth(), 1);
    const QString arquivo = pasta.filePath(QStringLiteral("ficha.png"));
    ASSERT_TRUE(ficha.save(arquivo));
    EXPECT_EQ(codigosLidos(arquivo), t->CodigoBarra()->Codigo);
}

TEST_F(BoletoTest, BarrasNasLargurasDosModulos) {
    BarrasBoleto barras(QStringLiteral("b"));
    // At 405 pixels a narrow module is exactly one pixel: 4 modules for the start, 9 for each of
    // the 44 digits (two wide of 3 and three narrow of 1) and 5 for the stop, so 4 + 396 + 5 =
    // 405. The widths expected below rest on this.
    barras.width = 405;
    barras.height = 49;
    TblCobCodBar codigo;
    codigo.Codigo = QStringLiteral("34191753000001234561801234567810123456789000");
    barras.padrao = codigo.Padrao();
    const auto rects = barras.Barras();
    // Only bars are returned, not spaces: 2 for the start, 5 for each of the 22 pairs of digits
    // (110) and 2 for the stop, 114 in all. In each pair the second digit lies in the spaces.
    ASSERT_EQ(rects.size(), 2u + 44u * 5u / 2u * 1u + 2u);
    EXPECT_DOUBLE_EQ(rects.front().width(), 1); // start: narrow bar
    EXPECT_DOUBLE_EQ(rects.back().width(), 1);  // stop: wide bar, narrow space, narrow bar
    EXPECT_DOUBLE_EQ(rects[rects.size() - 2].width(), 3);
    // The last bar ends on the right edge, so no width is lost to rounding.
    EXPECT_DOUBLE_EQ(rects.back().right(), 405);
}

// ---- GerarPDF ----

TEST_F(BoletoTest, NomeDoPdfEPastaPrivada) {
    auto t = titulo(QStringLiteral("341"));
    t->NossoNumero = QStringLiteral("123");
    t->NumeroDocumento = QStringLiteral("456");
    QStringList mensagem{QStringLiteral("antiga")};
    const QString pdf = t->GerarPDF(QStringLiteral("x"), QStringLiteral("A"), mensagem);
    // The name is "Tit", the nosso número 123, the document number 456 and the time as day, month,
    // year, hour, minute and second.
    EXPECT_EQ(pdf, pasta.path() + QStringLiteral("/tmp/Tit12345614122026165453.pdf"));
    // The list passed in is replaced, not extended: "antiga" is gone.
    EXPECT_EQ(mensagem, t->Instrucoes);

    // The slash, the colon and the backslash each become an underscore, giving 45_6__7. Left as it
    // is, the slash would make the path point into a folder that does not exist.
    t->NumeroDocumento = QStringLiteral("45/6:\\7");
    const QString barra = t->GerarPDF(QString(), QStringLiteral("A"), mensagem);
    EXPECT_EQ(barra, pasta.path() + QStringLiteral("/tmp/Tit12345_6__714122026165453.pdf"));
    EXPECT_TRUE(QFile::exists(barra));
}

// The page limit seen with Prepare must hold in the finished file too, and both optional sections
// must really be printed.
TEST_F(BoletoTest, DuasPaginasComAsDuasSecoesOpcionais) {
    auto t = titulo(QStringLiteral("237"));
    t->ImprimeComprovanteEntrega = aSim;
    t->ImprimeFichaRegistro = tSim;
    QStringList mensagem;
    const QString pdf = t->GerarPDF(QString(), QStringLiteral("A"), mensagem);
    EXPECT_EQ(paginasDoPdf(pdf), 2);
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Comprovante de Entrega")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Ficha de Registro")));
}

TEST_F(BoletoTest, ImpressoraPdfSoQuandoAOrigemNaoEhA) {
    TBoleto form;
    form.impressora = QStringLiteral("Laser");
    {
        // The printer list is supplied by the test, so the result does not depend on the machine.
        // Of the two names with "pdf" in them the first wins, and the match ignores case.
        ScopedImpressorasBoleto impressoras([] { return QStringList{"Laser", "Cups-pdf", "Outro PDF"}; }, {});
        SelecionarImpressoraPDF(form);
    }
    EXPECT_EQ(form.impressora, QStringLiteral("Cups-pdf"));
    TBoleto semPdf;
    ScopedImpressorasBoleto nenhuma([] { return QStringList{"Laser"}; }, {});
    SelecionarImpressoraPDF(semPdf);
    // With no PDF printer in the list the form is left with an empty name, not with the first
    // printer at hand.
    EXPECT_EQ(semPdf.impressora, QString());
}

TEST_F(BoletoTest, OperacaoImprimeVisualizaOuNada) {
    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    QStringList usadas;
    // The second function is called with the printer before the job starts. Here it records the
    // chosen name and turns the output into a file, so nothing goes to a real printer and the
    // result can be examined.
    ScopedImpressorasBoleto impressoras(
        [] {
            return QStringList{"Laser", "Meu PDF"};
        },
        [&](QPrinter& printer, const QString& nome) {
            usadas << nome;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(impresso);
        });
    auto t = titulo(QStringLiteral("341"));
    QStringList mensagem;
    // The operation is case sensitive: a small "i" does nothing, like an empty or unknown one. The
    // PDF is still made, but there must be no print job and no window.
    for (const char* operacao : {"i", "", "x"}) {
        testsupport::ScriptedModals modais;
        t->GerarPDF(QString::fromUtf8(operacao), QStringLiteral("a"), mensagem);
        EXPECT_TRUE(modais.forms.empty());
        EXPECT_FALSE(QFile::exists(impresso));
    }
    // The whole word works as well as the single letter "I" used below.
    t->GerarPDF(QStringLiteral("Imprimir"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(paginasDoPdf(impresso), 1);
    EXPECT_TRUE(textoDoPdf(impresso).contains(t->CodigoBarra()->LinhaDigitavel()));
    // "A" keeps the form's printer (the default one); any other origin, "a" too, takes the PDF printer.
    t->GerarPDF(QStringLiteral("I"), QStringLiteral("a"), mensagem);
    t->GerarPDF(QStringLiteral("I"), QStringLiteral(""), mensagem);
    EXPECT_EQ(usadas, (QStringList{QString(), QStringLiteral("Meu PDF"), QStringLiteral("Meu PDF")}));

    testsupport::ScriptedModals modais;
    // The scripted answer closes the preview, which would otherwise wait for a user.
    modais.answerForm(2);
    t->GerarPDF(QStringLiteral("V"), QStringLiteral("A"), mensagem);
    EXPECT_EQ(modais.forms, std::vector<QString>{QStringLiteral("F_Preview")});
}

// With no printer at all, printing must end in an exception and not pass silently as if it had
// worked.
TEST_F(BoletoTest, SemImpressoraNadaImprimeEDizPorque) {
    ScopedImpressorasBoleto nenhuma([] { return QStringList(); }, {});
    auto t = titulo(QStringLiteral("341"));
    EXPECT_THROW(t->Imprimir(), platform::EInOutError);
}

// The refusal of the number happens while the form is filled, before a file is opened, so the
// folder holds none afterwards.
TEST_F(BoletoTest, ErroNoPreenchimentoNaoDeixaArquivo) {
    auto t = titulo(QStringLiteral("341"));
    t->NossoNumero = QStringLiteral("0");
    QStringList mensagem{QStringLiteral("antiga")};
    EXPECT_THROW(t->GerarPDF(QString(), QStringLiteral("A"), mensagem), platform::Exception);
    EXPECT_TRUE(QDir(pasta.path() + QStringLiteral("/tmp")).entryList(QDir::Files).isEmpty());
}

TEST_F(BoletoTest, PdfQueNaoSePodeGravarEhErroSemArquivoPelaMetade) {
    auto t = titulo(QStringLiteral("341"));
    t->NossoNumero = QStringLiteral("123");
    t->NumeroDocumento = QStringLiteral("456");
    // A folder in the place of the file: the save fails.
    const QString bloqueio = pasta.path() + QStringLiteral("/tmp/Tit12345614122026165453.pdf");
    // An ASSERT, because without this folder in the way the save would succeed and the test would
    // check something else.
    ASSERT_TRUE(QDir().mkpath(bloqueio));
    QStringList mensagem;
    EXPECT_THROW(t->GerarPDF(QString(), QStringLiteral("A"), mensagem), platform::EInOutError);
    // The filter leaves out folders, so the blocking one is not counted, and includes hidden
    // files, so a temporary file left behind under a dotted name would be noticed.
    EXPECT_EQ(QDir(pasta.path() + QStringLiteral("/tmp")).entryList(QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(BoletoTest, VisualizarPassaPeloModal) {
    testsupport::ScriptedModals modais;
    modais.answerForm(2);
    titulo(QStringLiteral("756"))->Visualizar();
    EXPECT_EQ(modais.forms, std::vector<QString>{QStringLiteral("F_Preview")});
}

// ---- Variant forms ----

struct CasoVariante {
    // The bank code that picks the form from formas: 399, 104 or 021.
    const char* forma;
    const char16_t* nome;
    Caixa caixa;
    double fontePx;
    const char16_t* texto;
};

// Three banks have forms of their own. The sample checks elements that exist only there and others
// whose place, size or text can differ between forms, such as the bar code, 389 pixels wide for
// 399 and 413 for 104.
TEST(LayoutVarianteTest, ElementosDasVariantesNasPosicoesDoDesenho) {
    const TBoletoSemRegistro semRegistro;
    const TBoleto104 caixa;
    const TBoleto021 banestes;
    const std::pair<const char*, const TBoleto*> formas[] = {
        {"399", &semRegistro}, {"104", &caixa}, {"021", &banestes}};
    const CasoVariante casos[] = {
        {"399", u"QRLabel5", {225, 14, 285, 19}, 16, u"CNR - COBRANÇA NÃO REGISTRADA"},
        {"399", u"lblReciboSacado", {406, 14, 296, 19}, 16, u"Recibo do Sacado"},
        {"399", u"txtParcela", {519, 46, 78, 17}, 12, u""},
        {"399", u"lblSacado", {2, 288, 510, 11}, 8, u"Sacado"},
        {"399", u"QRLabel1", {516, 187, 190, 11}, 8, u"(-) Outras Deduções"},
        {"399", u"imgCodigoBarras3", {0, 316, 389, 49}, 0, u""},
        {"399", u"QRLabel8", {3, 39, 294, 11}, 8, u"Cedente"},
        {"104", u"QRMemo1", {43, 343, 633, 36}, 9, u""},
        {"104", u"lblReciboSacado", {581, 1, 125, 19}, 12, u"Recibo do Pagador"},
        {"104", u"lblValorMoeda2", {386, 105, 117, 11}, 8, u"xValor"},
        {"104", u"imgCodigoBarras3", {21, 316, 413, 50}, 0, u""},
        {"104", u"txtInstrucoes3", {8, 145, 500, 105}, 8, u""},
        {"021", u"txtChaveASBACE1", {5, 240, 504, 12}, 8, u""},
        {"021", u"txtInstrucoes2", {8, 140, 502, 96}, 9, u""},
        {"021",
         u"lblLocalPagamento3",
         {2, 37, 510, 11},
         8,
         u"Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
        {"021", u"QRLabel2", {99, 105, 22, 11}, 8, u"CIP"},
    };
    for (const CasoVariante& caso : casos) {
        SCOPED_TRACE(std::string(caso.forma) + " " + QString::fromUtf16(caso.nome).toStdString());
        // Stays null when no form has the code, so each code used in casos must also appear in
        // formas.
        const TBoleto* form = nullptr;
        for (const auto& [codigo, f] : formas)
            if (std::string(codigo) == caso.forma)
                form = f;
        // Looks through the whole layout and not one section, so names have to be unique within a
        // form.
        const ElementoBoleto* e = form->Layout().Elemento(QString::fromUtf16(caso.nome));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->caixa.left, caso.caixa.left);
        EXPECT_EQ(e->caixa.top, caso.caixa.top);
        EXPECT_EQ(e->caixa.width, caso.caixa.width);
        EXPECT_EQ(e->caixa.height, caso.caixa.height);
        EXPECT_EQ(e->fontePx, caso.fontePx);
        EXPECT_EQ(QString::fromUtf16(e->texto), QString::fromUtf16(caso.texto));
    }
    // The receipt is taller here than the 367 of the standard form, and for 104 the slip has 380
    // instead of 378. Heights decide the page breaks.
    EXPECT_EQ(semRegistro.Layout().Secao(QStringLiteral("QRSubDetail1"))->altura, 388);
    EXPECT_EQ(caixa.Layout().Secao(QStringLiteral("QRSubDetail1"))->altura, 390);
    EXPECT_EQ(caixa.Layout().Secao(QStringLiteral("bandDetalhe"))->altura, 380);
    // Caixa has no CIP box; the standard logos of other banks are gone.
    EXPECT_EQ(caixa.Elemento(QStringLiteral("txtCIP3")), nullptr);
    EXPECT_EQ(caixa.Elemento(QStringLiteral("imgNomeBancoItau3")), nullptr);
    EXPECT_NE(banestes.Elemento(QStringLiteral("txtCIP3")), nullptr);
}

// The choice depends on the bank and, for 399 alone in these cases, on registration: 104 keeps its
// own form either way, and 341 keeps the standard one even when unregistered.
TEST_F(BoletoTest, FormularioPorBancoERegistro) {
    struct {
        const char* banco;
        int registrada;
        // A reference, since std::type_info cannot be copied.
        const std::type_info& forma;
    } casos[] = {{"399", 0, typeid(TBoletoSemRegistro)}, {"399", 1, typeid(TBoleto)},
                 {"104", 1, typeid(TBoleto104)},         {"104", 0, typeid(TBoleto104)},
                 {"021", 1, typeid(TBoleto021)},         {"341", 0, typeid(TBoleto)}};
    for (const auto& caso : casos) {
        auto t = titulo(QString::fromUtf8(caso.banco));
        t->CobrancaRegistrada = caso.registrada;
        const auto form = FormularioPreenchido(*t);
        // typeid compares the exact dynamic type. A dynamic_cast to TBoleto would also accept the
        // variants, which can stand in for it.
        EXPECT_TRUE(typeid(*form) == caso.forma) << caso.banco << " " << caso.registrada;
    }
}

struct CasoPdfVariante {
    const char* banco;
    int registrada;
    std::vector<const char*> textos; // captions particular to the form
};

// The variants go through the same check as the standard form: line, captions and bars are read
// back from the finished PDF. GerarPDF picks the form by itself from the bank and the
// registration.
TEST_F(BoletoTest, PdfDasVariantesComLegendasLinhaECodigo) {
    const CasoPdfVariante casos[] = {
        {"399", 0, {"CNR - COBRANÇA NÃO REGISTRADA", "Recibo do Sacado", "CPF/CNPJ do Sacado", "REAL"}},
        {"104",
         1,
         {"SAC CAIXA: 0800 726 0101", "Ouvidoria: 0800 725 7474", "Mora/Multa/Juros", "xValor",
          "Texto de Responsabilidade do Beneficiário"}},
        {"021", 1, {"CHAVE ASBACE: ", "Pagável preferencialmente em qualquer agência até o vencimento"}},
    };
    for (const CasoPdfVariante& caso : casos) {
        SCOPED_TRACE(caso.banco);
        auto t = titulo(QString::fromUtf8(caso.banco));
        t->CobrancaRegistrada = caso.registrada;
        QStringList mensagem;
        const QString pdf = t->GerarPDF(QString(), QStringLiteral("A"), mensagem);
        EXPECT_EQ(mensagem, t->Instrucoes);
        const QString texto = textoDoPdf(pdf);
        const QString codigo = t->CodigoBarra()->Codigo;
        EXPECT_TRUE(texto.contains(t->CodigoBarra()->LinhaDigitavel())) << texto.toStdString();
        for (const char* particular : caso.textos)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(particular))) << particular;
        const QString base = pasta.filePath(QStringLiteral("variante") + QString::fromUtf8(caso.banco));
        EXPECT_EQ(codigosDoPdf(pdf, base), codigo);
    }
}

// This form shows the number bare, without padding or digit, even though the flag for printing the
// digit is set. Fields that have no use on it are blanked, not left with the captions of the
// standard fill.
TEST_F(BoletoTest, SemRegistroMostraNossoNumeroSemDigitoENomeComCNPJ) {
    auto t = titulo(QStringLiteral("399"));
    t->CobrancaRegistrada = 0;
    t->Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    t->Parcela = QStringLiteral("2/5");
    TBoletoSemRegistro form;
    t->PrepararBoletoSemRegistro(form);
    for (const char16_t* nome : {u"txtNossoNumero", u"txtNossoNumero3"})
        EXPECT_EQ(rotulo(form, nome), QStringLiteral("12345678"));
    EXPECT_EQ(rotulo(form, u"txtNomeCedente"),
              QStringLiteral("FRIGORÍFICO SÃO JORGE LTDA      CNPJ: 12345678000195"));
    EXPECT_EQ(rotulo(form, u"txtAgenciaCodigoCedente"), QStringLiteral("112233"));
    EXPECT_EQ(rotulo(form, u"txtParcela3"), QStringLiteral("2/5"));
    for (const char16_t* vazio :
         {u"txtEspecieDocumento", u"txtAceite", u"txtDataProcessamento", u"txtCodigoBaixa3"})
        EXPECT_EQ(rotulo(form, vazio), QString());
    EXPECT_EQ(rotulo(form, u"txtEspecieMoeda3"), QStringLiteral("REAL"));
    EXPECT_EQ(rotulo(form, u"txtNomeBanco"), t->Cedente().ContaBancaria().Banco().Nome());
    // With this correspondent its name takes the place of the CNPJ after the beneficiary's name. A
    // new form is used, so the earlier text cannot interfere.
    t->Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("707");
    TBoletoSemRegistro daycoval;
    t->PrepararBoletoSemRegistro(daycoval);
    EXPECT_EQ(rotulo(daycoval, u"txtNomeCedente3"),
              QStringLiteral("FRIGORÍFICO SÃO JORGE LTDA / BANCO DAYCOVAL S.A"));
}

// The form of 104 ignores the setting that governs the line in the standard receipt: "0" would
// hide it there, but here it is printed.
TEST_F(BoletoTest, CaixaMostraLinhaNoReciboEmQualquerCaso) {
    auto t = titulo(QStringLiteral("104"));
    t->Cedente().LinhaDigitavelRecibPagador = QStringLiteral("0");
    // "S" names the guarantor as responsible for the instructions text. The two captions compared
    // below differ by a full stop before the closing bracket, so they cannot share one constant.
    t->Cedente().ContaBancaria().BoletoResponsabilidade = QStringLiteral("S");
    t->ImprimeFichaRegistro = tSim;
    TBoleto104 form;
    t->PrepararBoleto104(form);
    EXPECT_EQ(rotulo(form, u"txtLinhaDigitavel4"), t->CodigoBarra()->LinhaDigitavel());
    EXPECT_EQ(rotulo(form, u"txtNomeBanco"), QString());
    EXPECT_EQ(rotulo(form, u"lblLocalPagamento2"), QStringLiteral("Local de Pagamento"));
    EXPECT_EQ(rotulo(form, u"lblInstrucoes"),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
    EXPECT_EQ(rotulo(form, u"lblInstrucoes2"),
              QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)"));
    // The number appears in two boxes of this form, so a change to how it is formatted has to
    // reach both.
    EXPECT_EQ(rotulo(form, u"txtCodigoBaixa"), rotulo(form, u"txtNossoNumero"));
}

TEST_F(BoletoTest, BanestesImprimeAChaveASBACEDoCodigo) {
    auto t = titulo(QStringLiteral("021"));
    t->ImprimeFichaRegistro = tSim;
    t->Cedente().EnderecoCedente = QStringLiteral("Av. Vitória, 1");
    t->Cedente().ContaBancaria().BancoCorrespondente = QStringLiteral("707");
    t->Cedente().ContaBancaria().CIP = QStringLiteral("123");
    TBoleto021 form;
    t->PrepararBoleto021(form);
    // The key is the free field: it starts after bank, currency, check digit, factor and amount, 3
    // + 1 + 1 + 4 + 10 = 19 digits, and runs to the end of the 44.
    const QString chave = t->CodigoBarra()->Codigo.mid(19, 25);
    ASSERT_EQ(chave.size(), 25);
    // The same key is printed in all three sections and is taken from the bar code, so the two
    // cannot disagree.
    for (const char16_t* nome : {u"txtChaveASBACE1", u"txtChaveASBACE2", u"txtChaveASBACE3"})
        EXPECT_EQ(rotulo(form, nome), QStringLiteral("CHAVE ASBACE: ") + chave);
    // Only the receipt keeps the plain name; the second section adds the correspondent's. The
    // address is likewise shown in the receipt and not in the slip.
    EXPECT_EQ(rotulo(form, u"txtNomeCedente"), QStringLiteral("FRIGORÍFICO SÃO JORGE LTDA"));
    EXPECT_EQ(rotulo(form, u"txtNomeCedente2"),
              QStringLiteral("FRIGORÍFICO SÃO JORGE LTDA / BANCO DAYCOVAL S.A"));
    EXPECT_TRUE(form.Rotulo(QStringLiteral("txtEnderecoCedente")).enabled);
    EXPECT_FALSE(form.Rotulo(QStringLiteral("txtEnderecoCedente3")).enabled);
    EXPECT_EQ(rotulo(form, u"txtCIP3"), QStringLiteral("123"));
    EXPECT_EQ(rotulo(form, u"lblReciboPagador"), QString());
    EXPECT_TRUE(form.Rotulo(QStringLiteral("lblReciboSacado")).enabled);
}

} // namespace
} // namespace plant::boletos::teste
