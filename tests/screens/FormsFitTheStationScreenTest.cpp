/*
 * Builds forms and checks that each fits a 1366 by 768 screen with its window frame, that centred
 * forms land in the middle, and that the weighing banner can show its whole text. Tables of
 * Formulario entries pair a name with a factory, so a loop can make, measure and release one form
 * at a time. The fit test measures without showing, the centring test calls Show, and the
 * receiving detail is checked while it is open as a modal form. The size and centring checks share
 * the frame allowances kTituloEBordas and kBordasLaterais, because a widget's own size and
 * geometry leave the frame out.
 */
#include "devices/U_ConsultaPallet.h"
#include "devices/U_EnderecamentoPallet.h"
#include "devices/U_ImpressaoEtiquetaInternaGRF.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "devices/U_PortaImpressao.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Filter5.h"
#include "framework/C_Form5.h"
#include "framework/U_Erro.h"
#include "framework/U_FiltroGlobal2.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "framework/U_Login.h"
#include "framework/U_MensagemPadrao.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobalXE.h"
#include "framework/U_Preview.h"
#include "framework/U_Print_Form5.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/U_RelatorioExportar.h"
#include "printing/certificates/U_CertificadoInspecao.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item_Altera.h"
#include "receiving/detail/U_Recepcao_Produto_Estornar.h"
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"
#include "receiving/detail/U_SelecionarBalanca.h"
#include "receiving/list/U_RDivergenciaRecepcaoFisica.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "receiving/list/U_Recepcao_Produto_Inconsistencias.h"
#include "receiving/list/U_Recepcao_Produto_Justificar.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"
#include "receiving/support/RecepcaoFixture.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace plant;

namespace {

// A station's screen, and what the window manager takes from it around a window: the title
// bar with the frame's top and bottom edges, and the frame's side edges.
constexpr QSize kTelaEstacao(1366, 768);
constexpr int kTituloEBordas = 30;
constexpr int kBordasLaterais = 8;

// The size a form takes on the screen when it is shown: the size it set itself (its layout's
// size when it set none), never below what its layout needs.
QSize tamanhoNaTela(QWidget& form) {
    // Polishing applies the style and fonts first. A widget that has never been shown may not be
    // polished yet, and its size hints would then be worked out from the wrong font.
    form.ensurePolished();
    // Qt sets WA_Resized once a size has been given explicitly. Only a form without one is fitted
    // to its layout, since adjustSize would overwrite a size the form chose.
    if (!form.testAttribute(Qt::WA_Resized))
        form.adjustSize();
    // Activating the layout works its hints out again after panels were shown, hidden or fixed in
    // height, so the minimum read below belongs to the present set of parts.
    if (QLayout* l = form.layout())
        l->activate();
    // expandedTo takes the larger value in each direction separately: a form of 600 by 400 whose
    // minimum hint is 640 by 300 counts as 640 by 400.
    return form.size().expandedTo(form.minimumSizeHint()).expandedTo(form.minimumSize());
}

// Every optional part of a form shown at once, where the form has them: its largest layout.
void mostra(std::initializer_list<QWidget*> partes) {
    // Under a parent that is not shown yet, this opens no window. It only marks the part as
    // wanted, and the layout then counts it in its size hints.
    for (QWidget* w : partes)
        w->setVisible(true);
}

// A hidden part is left out of its layout's size hints, so a form is measured without the parts
// that its entry form does not use.
void esconde(std::initializer_list<QWidget*> partes) {
    for (QWidget* w : partes)
        w->setVisible(false);
}

// The receiving header's height with the provenance row.
constexpr int kCabecalhoDetalheComProcedencia = 340;

// Centred across; down, centred with room for a title bar above it, on the screen.
void ExpectCentredWithRoomForATitleBar(const QWidget& form, const QRect& area, const char* nome) {
    // geometry() leaves out the window frame, which is why the checks below add the title bar's
    // allowance themselves.
    const QRect janela = form.geometry();
    // The gaps left and right may differ by up to 8 pixels. A 600 wide window at x 383 on a 1366
    // wide area has right edge 982 and gaps of 383 and 1365 - 982 = 383.
    EXPECT_NEAR(janela.left() - area.left(), area.right() - janela.right(), kBordasLaterais) << nome;
    EXPECT_GE(janela.top(), area.top()) << nome;
    EXPECT_LE(janela.bottom() + kTituloEBordas, area.bottom()) << nome;
    // Down, the window sits higher than the exact middle to leave room for the title bar, so the
    // tolerance is 60. A 400 high window at y 172 on a 768 high area leaves 172 above and 767 -
    // 571 = 196 below, a difference of 24.
    EXPECT_NEAR(janela.top() - area.top(), area.bottom() - janela.bottom(), 2 * kTituloEBordas) << nome;
}

// One row of a form table. cria hands over ownership of a new form, while medido returns a plain
// pointer that is valid only as long as that form lives. An empty medido means the made form
// itself is measured.
struct Formulario {
    const char* nome;
    std::function<std::unique_ptr<QWidget>()> cria;
    // The form measured, when it is not the one made (a window the made form owns).
    std::function<QWidget*(QWidget&)> medido = nullptr;
};

} // namespace

TEST(Forms, EveryFormFitsAStationScreenWithItsTitleBar) {
    // Forms that size themselves by their screen are measured on a station's.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kTelaEstacao)
        << "runs on the offscreen station screen of offscreen-screens.json (as CTest runs it)";
    // Declared ahead of the forms so that it outlives them: each form is destroyed at the end of
    // its loop turn, the database at the end of the test.
    testsupport::PlantDatabase db;
    db.database();
    const Formulario formularios[] = {
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }},
        {"TFilter5", [] { return std::make_unique<TFilter5>(); }},
        {"TF_Consult_Form5", [] { return std::make_unique<TF_Consult_Form5>(); }},
        {"TF_DetailGrid5", [] { return std::make_unique<TF_DetailGrid5>(); }},
        {"TF_EntryGrid5", [] { return std::make_unique<TF_EntryGrid5>(); }},
        {"TF_Print_Form5", [] { return std::make_unique<TF_Print_Form5>(); }},
        {"TF_Erro", [] { return std::make_unique<TF_Erro>(nullptr); }},
        {"TF_FiltroGlobal2", [] { return std::make_unique<TF_FiltroGlobal2>(); }},
        {"TF_ImpressaoEtiquetasMensagem",
         [] { return std::make_unique<TF_ImpressaoEtiquetasMensagem>(nullptr); }},
        {"TCF_Login", [] { return std::make_unique<TCF_Login>(); }},
        {"TF_Login", [] { return std::make_unique<TF_Login>(); }},
        {"TF_MensagemPadrao", [] { return std::make_unique<TF_MensagemPadrao>(nullptr); }},
        {"TF_PesquisaGlobal", [] { return std::make_unique<TF_PesquisaGlobal>(nullptr); }},
        {"TF_PesquisaGlobal2", [] { return std::make_unique<TF_PesquisaGlobal2>(nullptr); }},
        {"TF_PesquisaGlobal5", [] { return std::make_unique<TF_PesquisaGlobal5>(nullptr); }},
        {"TF_PesquisaGlobalXE", [] { return std::make_unique<TF_PesquisaGlobalXE>(nullptr); }},
        {"TF_Preview", [] { return std::make_unique<TF_Preview>(); }},
        {"TF_ProcessarContabilizacaoInconsistencia",
         [] { return std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(nullptr); }},
        {"TF_RelatorioExportar", [] { return std::make_unique<TF_RelatorioExportar>(); }},
        {"TF_ConsultaPallet", [] { return std::make_unique<TF_ConsultaPallet>(); }},
        {"TF_EnderecamentoPallet", [] { return std::make_unique<TF_EnderecamentoPallet>(); }},
        {"TF_ImpressaoEtiquetaInternaGRF", [] { return std::make_unique<TF_ImpressaoEtiquetaInternaGRF>(); }},
        {"TF_Mensagem_Expedicao", [] { return std::make_unique<TF_Mensagem_Expedicao>(nullptr); }},
        {"TF_PortaImpressao", [] { return std::make_unique<TF_PortaImpressao>(); }},
        {"TF_CertificadoInspecao", [] { return std::make_unique<TF_CertificadoInspecao>(); }},
        {"TF_CertificadoInspecaoAvulsa", [] { return std::make_unique<TF_CertificadoInspecaoAvulsa>(); }},
        {"TF_RDivergenciaRecepcaoFisica", [] { return std::make_unique<TF_RDivergenciaRecepcaoFisica>(); }},
        {"TF_Recepcao_Produto", [] { return std::make_unique<TF_Recepcao_Produto>(); }},
        // The receiving detail in each entry form with every panel its receiving types add.
        {"TF_Recepcao_Produto_Detalhe (reader)",
         [] {
             // The concrete type is kept here because the panels are its members. It becomes a
             // QWidget pointer only on return, and QWidget's virtual destructor still destroys the
             // whole form.
             auto f = std::make_unique<TF_Recepcao_Produto_Detalhe>();
             mostra({f->pnlTopoCodBar, f->pnlContador, f->pnlPaletizar, f->pnlProcedencia, f->pnlTopoProdutos,
                     f->pnlPedidoLocalVenda});
             esconde({f->GroupBoxPesagem});
             // setFixedHeight sets the minimum and maximum together, so a layout holding the
             // header can neither squeeze it nor hide a lack of room by shrinking it.
             f->Panel1->setFixedHeight(kCabecalhoDetalheComProcedencia);
             return f;
         }},
        {"TF_Recepcao_Produto_Detalhe (scale)",
         [] {
             auto f = std::make_unique<TF_Recepcao_Produto_Detalhe>();
             mostra({f->GroupBoxPesagem, f->pnlPesagemConfirmada, f->pnlPaletizar, f->pnlProcedencia,
                     f->pnlTopoProdutos, f->pnlImportacaoProdutosArmazenagem});
             // The scale variant swaps the parts of the reader variant: the weighing group is
             // shown, and the bar code and counter panels are hidden.
             esconde({f->pnlTopoCodBar, f->pnlContador});
             f->Panel1->setFixedHeight(kCabecalhoDetalheComProcedencia);
             return f;
         }},
        // The traceability window, made and released with its detail form.
        {"TF_Recepcao_Produto_Sequencia", [] { return std::make_unique<TF_Recepcao_Produto_Detalhe>(); },
         [](QWidget& detalhe) -> QWidget* {
             // The cast has no check at run time and holds because this row's cria makes exactly
             // this type. The returned window must not be deleted here, since the detail form
             // releases it.
             return static_cast<TF_Recepcao_Produto_Detalhe&>(detalhe).F_Recepcao_Produto_Sequencia;
         }},
        {"TF_RecepcaoProdutoDetalheRetornoEstoque",
         [] {
             auto f = std::make_unique<TF_RecepcaoProdutoDetalheRetornoEstoque>();
             // Unlike the two detail variants above, this form is measured with the weighing group
             // and the bar code panel visible together.
             mostra({f->GroupBoxPesagem, f->pnlTopoCodBar, f->pnlPaletizar});
             return f;
         }},
        {"TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor",
         [] { return std::make_unique<TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor>(); }},
        {"TF_Recepcao_Produto_Detalhe_Item",
         [] { return std::make_unique<TF_Recepcao_Produto_Detalhe_Item>(); }},
        {"TF_Recepcao_Produto_Detalhe_Item_Altera",
         [] { return std::make_unique<TF_Recepcao_Produto_Detalhe_Item_Altera>(); }},
        {"TF_Recepcao_Produto_Estornar", [] { return std::make_unique<TF_Recepcao_Produto_Estornar>(); }},
        {"TF_Recepcao_Produto_Inconsistencias",
         [] { return std::make_unique<TF_Recepcao_Produto_Inconsistencias>(); }},
        {"TF_Recepcao_Produto_Justificar", [] { return std::make_unique<TF_Recepcao_Produto_Justificar>(); }},
        {"TF_Recepcao_Produto_Quantidade_Etiqueta",
         [] { return std::make_unique<TF_Recepcao_Produto_Quantidade_Etiqueta>(); }},
        {"TF_SelecionarBalanca", [] { return std::make_unique<TF_SelecionarBalanca>(); }},
    };
    // The room left inside the frame is 1366 - 8 = 1358 across and 768 - 30 = 738 down. A form of
    // exactly that size still passes.
    const QSize cabe(kTelaEstacao.width() - kBordasLaterais, kTelaEstacao.height() - kTituloEBordas);
    for (const Formulario& f : formularios) {
        // The owner stays in scope for the whole turn because medido may point to a window that it
        // owns.
        std::unique_ptr<QWidget> form = f.cria();
        QWidget* medido = f.medido ? f.medido(*form) : form.get();
        // A null window ends the whole test here, since the measuring below would dereference it.
        // The size checks only record a failure and go on to the next form.
        ASSERT_NE(medido, nullptr) << f.nome;
        const QSize tamanho = tamanhoNaTela(*medido);
        EXPECT_LE(tamanho.width(), cabe.width()) << f.nome;
        EXPECT_LE(tamanho.height(), cabe.height()) << f.nome;
    }
}

// Checks the position arithmetic alone, without making any window, so areas other than the test
// screen can be tried.
TEST(Forms, CentredPositionKeepsTheFrameOnTheScreen) {
    // Only the title bar's height of 24 is given; the frame's width is 0, so the horizontal
    // results are plain centring.
    const QSize titulo(0, 24);
    const struct {
        const char* caso;
        QRect area;
        QSize janela;
        // The expected point is the area's corner plus half of the room left, with negative room
        // counted as none. For 600 by 400 that is (1366 - 600) / 2 = 383 and (768 - 400 - 24) / 2
        // = 172. A 900 high window would give a negative y and is held at 0. On the second screen
        // x is 1366 + (1024 - 600) / 2 = 1578.
        QPoint esperado;
    } casos[] = {
        {"centred", {0, 0, 1366, 768}, {600, 400}, {383, 172}},
        {"the title bar counts", {0, 0, 1366, 768}, {1240, 744}, {63, 0}},
        {"taller than the screen: the title bar stays on it", {0, 0, 1366, 768}, {900, 900}, {233, 0}},
        {"wider than the screen", {0, 0, 1366, 768}, {1500, 300}, {0, 222}},
        {"an area below a panel", {0, 30, 1366, 738}, {600, 400}, {383, 187}},
        {"a second screen", {1366, 0, 1024, 768}, {600, 400}, {1578, 172}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(platform::Form::CentredPosition(c.area, c.janela, titulo), c.esperado) << c.caso;
}

TEST(Forms, CentredFormsAreShownInTheMiddleOfTheScreen) {
    testsupport::PlantDatabase db;
    db.database();
    // The available area leaves out panels and docks, so it can be smaller than the screen and
    // need not start at 0, 0.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const Formulario formularios[] = {
        {"TF_Single_Form5", [] { return std::make_unique<TF_Single_Form5>(); }},
        {"TF_Recepcao_Produto_Justificar", [] { return std::make_unique<TF_Recepcao_Produto_Justificar>(); }},
        {"TF_Erro", [] { return std::make_unique<TF_Erro>(nullptr); }},
        {"TF_MensagemPadrao", [] { return std::make_unique<TF_MensagemPadrao>(nullptr); }},
    };
    for (const Formulario& f : formularios) {
        std::unique_ptr<QWidget> w = f.cria();
        // This static_cast is not checked at run time, so a form added to the table above has to
        // derive from platform::Form.
        auto& form = static_cast<platform::Form&>(*w);
        EXPECT_EQ(form.Position(), platform::FormPosition::ScreenCenter) << f.nome;
        // Starting in the corner makes Show responsible for the result. A 600 wide form left at x
        // 0 would have gaps of 0 and 766 and fail.
        form.move(0, 0);
        form.Show();
        ExpectCentredWithRoomForATitleBar(form, area, f.nome);
        form.hide();
    }
}

TEST(Forms, TheReceivingDetailOpensWholeOnAStationScreen) {
    // Each entry form shows and hides its own parts while the detail opens.
    for (const char* forma : {"L", "B"}) {
        // A fresh fixture for each entry form keeps the second round from seeing the first one's
        // reception. The list is made from it and declared later, so the list is destroyed first.
        RecepcaoFixture f;
        f.recepcao(1, "E", "N", 0, 0, 0, forma);
        auto lista = f.lista();
        RecepcaoFixture::posiciona(*lista, 1);
        testsupport::ScriptedModals modals;
        modals.acceptUnscriptedMessages();
        // The size checks run only inside the handler. Without this flag the test would pass with
        // nothing checked if the detail never opened.
        bool aberto = false;
        // The handler has to be in place before the click, which opens the form. It captures by
        // reference, so everything it uses must still be alive during that click.
        modals.onForm([&](platform::Form& form) {
            // Any other form that comes up on the way is answered with mrCancel and not measured.
            if (!qobject_cast<TF_Recepcao_Produto_Detalhe*>(&form))
                return platform::mrCancel;
            aberto = true;
            // The screen is asked of the form itself, so the checks use the one it was opened on.
            const QRect area = form.screen()->availableGeometry();
            EXPECT_LE(form.height() + kTituloEBordas, area.height()) << forma;
            EXPECT_LE(form.width() + kBordasLaterais, area.width()) << forma;
            ExpectCentredWithRoomForATitleBar(form, area, forma);
            lista->MainTable->Cancel();
            return platform::mrCancel;
        });
        lista->B_Altera->click();
        EXPECT_TRUE(aberto) << forma;
    }
}

TEST(Forms, TheWeighingBannerLiesOverTheWeighingGroupWithItsWholeText) {
    testsupport::PlantDatabase db;
    db.database();
    TF_Recepcao_Produto_Detalhe d;
    QLabel* banner = d.pnlPesagemConfirmada;
    // Over the group, outside its layout: showing it takes no room from the screen.
    EXPECT_EQ(banner->parentWidget(), d.GroupBoxPesagem);
    // indexOf returns -1 for a widget that the layout does not manage. Together with the parent
    // check, this shows that the banner is a child of the group but takes no place in its layout.
    EXPECT_LT(d.GroupBoxPesagem->layout()->indexOf(banner), 0);
    const QFontMetrics letra(banner->font());
    // Each line is measured alone, because the width needed is that of the longest line and not of
    // the joined text. contentsRect leaves out the label's frame.
    for (const QString& linha : banner->text().split(u'\n'))
        EXPECT_GE(banner->contentsRect().width(), letra.horizontalAdvance(linha)) << linha.toStdString();
    // The height is held to two lines of the banner's font, however many lines the text splits
    // into.
    EXPECT_GE(banner->contentsRect().height(), 2 * letra.height());
}
