// The receiving detail's product weighing: product entry, weight edits, the confirm button, the
// weighing of each part, the weighing panel; the scale and RFID antenna events; the label check
// boxes, the label layout edit and the scale choice.
#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_RFID.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/DocumentoCaixa.h"
#include "receiving/box/PesagemProduto.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"
#include "receiving/detail/U_SelecionarBalanca.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace plant {

namespace {

using Forma = BalancaRecepcao::FormaEntrada;

// Large-font messages of the product entry (font sizes).
enum TamanhoMensagem {
    kFonteRastreado = 12,
    kFontePeca = 14,
    kFontePesoPadrao = 16,
    kFonteNaoEncontrado = 24,
    kFonteLayout = 25,
};

// Shown by edProdutoExit and edPesoExit, in both cases for receiving type "C" when the product
// demands standard weight and another entry form is chosen.
const QString kMsgPesoPadraoAutomatico = QStringLiteral(
    "Esse produto está configurado como Peso Padrão Automático. Não é permitido fazer a entrada com uma "
    "forma diferente de Peso Padrão! Verifique as Informações Complementares do Produto");

// A tag read by the antenna is taken between these lengths.
constexpr int kTagMinima = 2;
// Both ends count as valid: ssClientRead keeps a tag of 2 or of 128 characters, while one of 1 or
// 129 does not replace UltimaTag.
constexpr int kTagMaxima = 128;

// What the product entry reads of a product, by its code.
struct ProdutoPesagem {
    // Stays false when the code matches no product; the other members then keep their defaults, so
    // a caller that looks at sequencial alone sees 0.
    bool encontrado = false;
    double sequencial = 0;
    QString descricao;
    double pesoMinimo = 0; // 15 % of the gross weight
    QString formaMovimentacao;
    // True when the product both permits standard weight and has the weight type "A"; one of the
    // two is not enough.
    bool permitePesoPadraoAutomatico = false;
    double pesoLiquido = 0;
    double taraPadrao = 0; // production, reel and hook-rack tares
    bool utilizaGancheira = false;
    // Pieces per hook rack: edProdutoExit copies it to vQuantidadePecaGancheira and from there to
    // SpinGancheira. A null in the table reads as 1, so the tare is not multiplied by zero.
    int quantidadeCaixaPallet = 1;
    QString grupo;
    QString familia;
    bool materialBloqueado = false;
};

// Reads in one query what the entry needs of a product, so its steps can decide without going back
// to the database. Nulls in the numeric columns are turned into 0 by the SQL, except the pieces
// per hook rack, which become 1. An unknown code is not an error here: it gives a default
// ProdutoPesagem with encontrado false.
ProdutoPesagem LeProduto(double codigo) {
    platform::Query q(kDataBase);
    for (const char* linha : {
             "SELECT /*PRG #315*/ p.sequencial_produto, p.descricao, NVL(p.peso_bruto * 0.15, 0) "
             "peso_minimo,",
             "       p.forma_movimentacao, NVL(p.permite_peso_padrao, 0) permite_peso_padrao,",
             "       p.tipo_peso_padrao, NVL(p.peso_liquido, 0) peso_liquido,",
             "       NVL(p.tara_producao, 0) + NVL(p.tara_carretilha, 0) + NVL(p.tara_gancheira, 0) tara,",
             "       NVL(p.utiliza_gancheira, 0) utiliza_gancheira,",
             "       NVL(p.quantidade_caixa_pallet, 1) quantidade_caixa_pallet,",
             "       (SELECT g.descricao FROM vorka_mat.grupo g, vorka_mat.material m",
             "         WHERE m.codigo_material = p.codigo_material",
             "           AND g.codigo_grupo = m.codigo_grupo) descricao_grupo,",
             "       (SELECT f.descricao FROM vorka_mat.familia f, vorka_mat.material m",
             "         WHERE m.codigo_material = p.codigo_material",
             "           AND f.codigo_familia = m.codigo_familia) descricao_familia,",
             "       (SELECT h.tipo FROM vorka_mat.historico_bloqueio_material h",
             "         WHERE h.codigo_material = p.codigo_material",
             "           AND h.data = (SELECT MAX(u.data) FROM vorka_mat.historico_bloqueio_material u",
             "                          WHERE u.codigo_material = p.codigo_material)) bloqueio",
             "  FROM vorka_ven.produto p",
             " WHERE p.codigo_produto = :codigo_produto",
         })
        q.SQL().Add(QString::fromUtf8(linha));
    q.ParamByName(QStringLiteral("codigo_produto")).SetAsFloat(codigo);
    q.Open();
    ProdutoPesagem p;
    if (q.IsEmpty())
        return p;
    // Returns a reference to a field of q, so it is usable only while q is open inside this
    // function; the values are copied into p before returning.
    const auto campo = [&q](const char* nome) -> const platform::Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    p.encontrado = true;
    p.sequencial = campo("sequencial_produto").AsFloat();
    p.descricao = campo("descricao").AsString();
    p.pesoMinimo = campo("peso_minimo").AsFloat();
    p.formaMovimentacao = campo("forma_movimentacao").AsString();
    p.permitePesoPadraoAutomatico = campo("permite_peso_padrao").AsInteger() == 1 &&
                                    campo("tipo_peso_padrao").AsString() == QLatin1String("A");
    p.pesoLiquido = campo("peso_liquido").AsFloat();
    p.taraPadrao = campo("tara").AsFloat();
    p.utilizaGancheira = campo("utiliza_gancheira").AsInteger() == 1;
    p.quantidadeCaixaPallet = static_cast<int>(campo("quantidade_caixa_pallet").AsInteger());
    p.grupo = campo("descricao_grupo").AsString();
    p.familia = campo("descricao_familia").AsString();
    // The subquery takes the type of the history row with the latest date, so an old block
    // followed by a later row of another type no longer counts. A material without history yields
    // null, which is not "B", and is therefore not blocked.
    p.materialBloqueado = campo("bloqueio").AsString() == QLatin1String("B");
    return p;
}

// The product is on the traced receiving's map.
bool ProdutoRastreado(double codigo, const QVariant& idRecepcao) {
    // Only the presence of a row matters. The product's code is first resolved to its sequential,
    // because the map is kept by sequential and not by the code the operator types.
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ p.sequencial_produto FROM vorka_ven.produto p
 WHERE p.codigo_produto = :codigo_produto
   AND p.sequencial_produto IN (SELECT r.sequencial_produto
                                  FROM vorka_pcp.recepcao_item_rastreado r
                                 WHERE r.id_recepcao_produto = :id_recepcao_produto))"));
    q.ParamByName(QStringLiteral("codigo_produto")).SetAsFloat(codigo);
    q.ParamByName(QStringLiteral("id_recepcao_produto"))
        .SetTypedValue(platform::FieldType::ftFloat, idRecepcao);
    q.Open();
    return !q.IsEmpty();
}

// Focus with the text selected, when the edit can take it.
void Foca(QLineEdit* edit) {
    // A null, disabled or hidden edit is passed over silently, so callers can ask for focus
    // without knowing how the entry form has arranged the panel. An edit that is about to be used
    // again must be enabled before this call.
    if (edit && edit->isEnabled() && edit->isVisible()) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

// The edit's background in one of the application's colours.
void Cor(QWidget* w, QPalette::ColorRole papel) {
    // Works on a copy of the widget's palette and changes the Base role alone. ArrumaPainelPesagem
    // undoes it by putting back the whole application palette.
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Base, QApplication::palette().color(papel));
    w->setPalette(paleta);
}

// Events of the panel's plain edits that have no handler of their own: entering, leaving and
// key presses.
class EventosPesagem : public QObject {
public:
    using Evento = std::function<void(QObject* edit, QEvent* evento)>;
    // The parent owns the filter and deletes it with the form. The callback captures that form, so
    // the filter must not outlive it.
    EventosPesagem(QObject* parent, Evento trata) : QObject(parent), trata_(std::move(trata)) {}

protected:
    bool eventFilter(QObject* edit, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        // The focus moving with the active window (a message box, a pop-up) neither enters nor
        // leaves the edit.
        const bool foco = tipo == QEvent::FocusIn || tipo == QEvent::FocusOut;
        // The cast to QFocusEvent is valid only because foco is tested first; a key press reaching
        // it would be read as the wrong type.
        const bool janela =
            foco && (static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason ||
                     static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason);
        // The callback can end in platform::Abort, for instance when Enter confirms a weighing and
        // the product turns out to be blocked, so it runs inside Guarded and not bare in Qt's
        // event delivery.
        if ((foco && !janela) || tipo == QEvent::KeyPress)
            platform::Guarded([&] { trata_(edit, evento); });
        // Returning false lets the edit go on to process the event itself. The callback has
        // therefore already run when the edit reacts: on a key press it sees the value from before
        // that key.
        return false;
    }

private:
    Evento trata_;
};

} // namespace

// ---- bindings ----

void TF_Recepcao_Produto_Detalhe::ligaPesagem() {
    // Lends the form's widgets and devices to balanca as plain pointers, so they must exist before
    // this runs. From here on the scale logic writes straight into the same edits, led and button
    // that the handlers below use.
    balanca.edProduto = edProduto;
    balanca.edPeso = edPeso;
    balanca.edtTara = edtTara;
    balanca.LedProduto = LedProduto;
    balanca.B_Pesagem = B_Pesagem;
    balanca.cbPesoAutomatico = cbPesoAutomatico;
    balanca.lblPeso = lblPeso;
    balanca.pnlProduto = pnlProduto;
    balanca.ComPortBalanca = ComPortBalanca;
    balanca.ComDataPacketBalanca = ComDataPacketBalanca;
    balanca.ssClientBalanca = ssClientBalanca;
    // The form's state is handed over as functions and not as values, so balanca sees the entry
    // form, the traceability dialog and the category as they are at the moment it asks.
    balanca.FormaEntradaAtual = [this] { return rgFormaEntrada->ItemIndex(); };
    balanca.SequenciaVisivel = [this] { return traceabilityDialogShowing(); };
    balanca.CodigoCategoria = [this] {
        // With the main table closed there is no record to read, and 0 is given; the rest of the
        // form also treats category 0 as having no category.
        return MainTable && MainTable->Active() ? campo(QStringLiteral("CODIGO_CATEGORIA")).AsFloat() : 0.0;
    };
    // A weighing confirmed by the scale takes the same path as a press of the button. The sender
    // is passed on because B_PesagemClick tells by it whether a weight still has to be requested.
    balanca.Confirma = [this](QObject* sender) { B_PesagemClick(sender); };

    ComDataPacketBalanca->OnPacket = [this](const QString& pacote) {
        platform::Guarded([&] { balanca.ComDataPacketBalancaPacket(ComDataPacketBalanca, pacote); });
    };
    ssClientBalanca->OnRead = [this](platform::ClientSocket& socket) { balanca.ssClientBalancaRead(socket); };
    ssClientBalanca->OnError = [](platform::ClientSocket& socket, int codigo) {
        BalancaRecepcao::ssClientBalancaError(socket, codigo);
    };
    ssClient->OnRead = [this](platform::ClientSocket& socket) { ssClientRead(socket); };
    ssClient->OnWrite = [this](platform::ClientSocket& socket) { ssClientWrite(socket); };
    ssClient->OnError = [this](platform::ClientSocket& socket, int codigo) { ssClientError(socket, codigo); };

    // The button gives itself as sender. Under the confirmation protocol this makes a press ask
    // the scale for a weight instead of recording the one on display.
    connect(B_Pesagem, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { B_PesagemClick(B_Pesagem); }); });
    edProduto->OnExit = [this](platform::TNumEdit*) { edProdutoExit(); };
    // The weight and the pieces edits share their change and exit handlers, but those handlers
    // read edPeso alone. A change in edPecas thus just evaluates the current weight again.
    for (platform::TNumEdit* e : {edPeso, edPecas}) {
        e->OnExit = [this](platform::TNumEdit*) { edPesoExit(); };
        connect(e, &QLineEdit::textChanged, this, [this] { platform::Guarded([this] { edPesoChange(); }); });
    }
    // Key presses are handled for edPeso alone, although the filter sits on all four edits; other
    // combinations of edit and event fall through without effect.
    auto* eventos = new EventosPesagem(this, [this](QObject* edit, QEvent* evento) {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::FocusIn && (edit == edPeso || edit == edPecas))
            edPesoEnter();
        else if (tipo == QEvent::KeyPress && edit == edPeso)
            edPesoKeyDown(static_cast<QKeyEvent*>(evento)->key());
        else if (tipo == QEvent::FocusOut && edit == edtNumeroCaixa)
            edtNumeroCaixaExit();
        else if (tipo == QEvent::FocusOut && edit == edtLayoutEtiqueta)
            edtLayoutEtiquetaExit();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{edPeso, edPecas, edtNumeroCaixa, edtLayoutEtiqueta})
        w->installEventFilter(eventos);

    // The clicked signal is used because setChecked does not emit it. That lets cbPaletizarClick
    // untick its own box without being called a second time.
    for (QCheckBox* caixa : {cbImprimeEtq, cbPaletizar})
        connect(caixa, &QCheckBox::clicked, this,
                [this] { platform::Guarded([this] { cbPaletizarClick(); }); });
    connect(cbPortaImpressora, &QComboBox::currentTextChanged, this, [this] { cbPortaImpressoraChange(); });
    Click(btnCarregarGRF, [this] { btnCarregarGRFClick(); });
}

// ---- the traceability dialog ----

bool TF_Recepcao_Produto_Detalhe::traceabilityDialogShowing() const {
    return F_Recepcao_Produto_Sequencia && F_Recepcao_Produto_Sequencia->isVisible();
}

// ---- product entry ----

bool TF_Recepcao_Produto_Detalhe::ProdutoPesoPadraoAutomatico(double codigo_produto) {
    // Answers whether the product conflicts with the chosen entry form, not just what its register
    // says. When standard weight is already chosen there can be no conflict, and the query is
    // spared.
    if (rgFormaEntrada->ItemIndex() == Forma::fePesoPadrao)
        return false;
    return LeProduto(codigo_produto).permitePesoPadraoAutomatico;
}

// Clearing edPeso changes its text and so also runs edPesoChange, which brings the button, the led
// and the weight label back in line with an empty weight.
void TF_Recepcao_Produto_Detalhe::limpaPesagem() {
    edtNumeroCaixa->clear();
    for (platform::TNumEdit* e : {edProduto, edtTara, edPeso, edPecas})
        e->clear();
}

// Runs when the edit is left, and is also called directly after the product is set by a box number
// or by a weight band. The steps go from refusals to filling the panel. A refusal that returns
// early skips the label layout and the panel arrangement at the end, so the panel stays as it was.
void TF_Recepcao_Produto_Detalhe::edProdutoExit() {
    const double codigo = edProduto->Value();
    ProdutoPesagem produto;
    // A zero or negative code means no product. The default ProdutoPesagem then travels to the
    // last step, where the layout is defined for sequential 0 and the panel is still arranged.
    if (codigo <= 0) {
        // 1
        L_Produto->clear();
        peso_minimo = 0;
    } else {
        const QString tipo = tipoRecepcao();
        // 2
        if (tipo == QLatin1String("C") && ProdutoPesoPadraoAutomatico(codigo)) {
            ExibeMensagemPadrao(kMsgPesoPadraoAutomatico, kFontePesoPadrao, false);
            return;
        }
        // 3
        if (tipo == QLatin1String("R") &&
            !ProdutoRastreado(codigo, campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value())) {
            ExibeMensagemPadrao(QStringLiteral("Produto não existe no mapeamento de rastreabilidade!\r\r"
                                               "Pressione <F3> para consultar os produtos válidos."),
                                kFonteRastreado, false);
            Foca(edProduto);
            return;
        }
        produto = LeProduto(codigo);
        // Remembers the code with its sequential so that ExecutaPesagemProduto need not query
        // again. An unknown product is stored with sequential 0, which that method takes as not
        // remembered.
        produtoEntrado_ = {codigo, produto.sequencial};
        // Standard weight has its own branch: weight and tare come from the register and not from
        // a scale or the operator. An unknown code also ends in its first warning, because the
        // flag is false by default.
        if (formaEntrada() == QLatin1String("P")) {
            // 4
            if (!produto.permitePesoPadraoAutomatico) {
                platform::MessageDlg(
                    QStringLiteral("Este Produto não está marcado como Peso Padrão Automático! "
                                   "Verifique as Informações Complementares no Cadastro do "
                                   "Produto!"),
                    platform::MsgDlgType::Warning, platform::mbOK);
                edPeso->SetValue(0);
                edtTara->SetValue(0);
                Foca(edProduto);
                return;
            }
            // Setting the weight fires edPesoChange, which in this entry form enables the confirm
            // button when the registered net weight is not zero.
            edPeso->SetValue(produto.pesoLiquido);
            edtTara->SetValue(produto.taraPadrao);
        } else if (!produto.encontrado) {
            // 5, 6
            ExibeMensagemPadrao(QStringLiteral("Produto não encontrado!"), kFonteNaoEncontrado, false);
        } else {
            // 7
            L_Produto->setText(produto.descricao);
            // edPesoChange uses this limit to tell that the scale has been emptied. A product with
            // a gross weight of 20 kg gets 3 kg, so a reading of 2.999 allows a new weighing and
            // one of 3.000 does not.
            peso_minimo = produto.pesoMinimo;
            produto_utiliza_rfid = produto.formaMovimentacao == QLatin1String("R");
            if (produto_utiliza_rfid && !terminal_utiliza_rfid) {
                platform::MessageDlg(
                    QStringLiteral(
                        "Este produto tem a forma de movimentação configurada para utilizar RFID, \r\n"
                        "porém o terminal não está parametrizado para uso de Leitor RFID. Verifique!"),
                    platform::MsgDlgType::Warning, platform::mbOK);
                // Weight and tare are zeroed so that nothing is left to confirm for a product this
                // terminal cannot move; the focus returns for another code.
                edPeso->SetValue(0);
                edtTara->SetValue(0);
                Foca(edProduto);
                return;
            }
            // The tare is looked up only when the code differs from the last one. Leaving the edit
            // again with product 101 keeps the tare in use, while going on to 202 replaces it.
            // When v_tara_recepcao is not "P", a new product starts from a tare of 0.
            if (codigo != codigoPesagemAntigo) {
                edtTara->SetValue(v_tara_recepcao == QLatin1String("P")
                                      ? BuscaTaraProduto(platform::FormatFloat(QStringLiteral("0"), codigo))
                                      : 0);
                codigoPesagemAntigo = codigo;
            }
        }
        // Reached by standard weight as well as by the other entry forms, but not by an unknown
        // product, which leaves the group, the family and the decimals as they were.
        if (produto.encontrado) {
            // 8
            lblDescricaoGrupo->setText(produto.grupo);
            lblDescricaoFamilia->setText(produto.familia);
            vUtilizaGancheira = produto.utilizaGancheira;
            vQuantidadePecaGancheira = produto.quantidadeCaixaPallet;
            // One decimal needs the rounding parameter together with either the hook rack or a
            // product with bone. With the parameter off, three decimals are used even on a hook
            // rack.
            const bool umaDecimal = vArredondaPesoGancheira == 1 &&
                                    (cbGancheira->isChecked() || ProdutoComOsso(produto.sequencial));
            edPeso->SetDecimals(umaDecimal ? 1 : 3);
        }
        // 9
        if (produto.materialBloqueado) {
            platform::MessageDlg(
                QStringLiteral("Não é possível realizar esta operação com um material bloqueado !"),
                platform::MsgDlgType::Error, platform::mbOK);
            // The edits already hold this product's tare and perhaps its weight, so they are
            // emptied before Abort. Abort leaves by an exception, which also stops a caller such
            // as B_PesagemClick from going on to record the weighing.
            limpaPesagem();
            platform::Abort();
        }
    }
    // 10
    DefineLayoutEtiqueta(produto.sequencial, 0);
    // Must follow the reading of the product, since vQuantidadePecaGancheira was set from it
    // above. Without a hook rack the count is 1.
    SpinGancheira->setValue(RegistroCaixa(TelaRegistro(), registro).UsaGancheira() ? vQuantidadePecaGancheira
                                                                                   : 1);
    ArrumaPainelPesagem();
}

// Returns the total tare and, on the side, leaves its parts in the form's p_ fields. Callers that
// need the parts must read them before another tare lookup overwrites them.
double TF_Recepcao_Produto_Detalhe::BuscaTaraProduto(const QString& codigo_produto) {
    // The plant:: prefix is needed: inside the class the plain name finds this method and hides
    // the free function. Off the hook rack the piece count is 1, whatever the spin box shows.
    const TaraProduto tara = plant::BuscaTaraProduto(
        codigo_produto, cbGancheira->isChecked() ? SpinGancheira->value() : 1, ListCompany(lista_));
    p_pesoCarretilha = tara.p_pesoCarretilha;
    p_pesoGancheira = tara.p_pesoGancheira;
    p_tara_embalagem = tara.p_tara_embalagem;
    p_tara_caixa = tara.p_tara_caixa;
    p_tara_total_und = tara.p_tara_total_und;
    return tara.tara;
}

double TF_Recepcao_Produto_Detalhe::BuscaTaraCarretilha() {
    const TaraProduto tara = plant::BuscaTaraCarretilha(ListCompany(lista_));
    p_pesoCarretilha = tara.p_pesoCarretilha;
    // The reel is the whole tare here. The other parts are zeroed so that those of an earlier
    // product do not remain beside the new total.
    p_pesoGancheira = p_tara_embalagem = p_tara_caixa = p_tara_total_und = 0;
    return tara.tara;
}

bool TF_Recepcao_Produto_Detalhe::CategoriaPorFaixaPeso(double codigo_categoria) {
    platform::Query q(kDataBase);
    q.SQL().SetText(
        QStringLiteral(R"(SELECT /*PRG #315*/ NVL(c.classificar_por_faixa_peso, 0) classificar_por_faixa_peso
  FROM vorka_ven.categoria_recepcao_produto c
 WHERE c.codigo_categoria = :codigo_categoria)"));
    q.ParamByName(QStringLiteral("codigo_categoria")).SetAsFloat(codigo_categoria);
    q.Open();
    // An unknown category and a null setting both count as not classified by weight band.
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
}

// ---- weight edits ----

void TF_Recepcao_Produto_Detalhe::edPesoEnter() {
    AtivaPesagem();
}

// Runs at every change of the text, whether typed or set by code, so it also reacts when the form
// itself zeroes the weight after a weighing.
void TF_Recepcao_Produto_Detalhe::edPesoChange() {
    const int forma = rgFormaEntrada->ItemIndex();
    const double peso = edPeso->Value();
    // In these two entry forms the weight itself arms the confirmation. In the others the button
    // and the led are left alone here, because the scale logic has them too.
    if (forma == Forma::feManual || forma == Forma::fePesoPadrao) {
        B_Pesagem->setEnabled(peso != 0);
        LedProduto->SetValue(peso != 0);
    }
    lblPeso->setText(parametroPeriferico.protocoloBalancaPrix == 1 && peso <= 0
                         ? QStringLiteral("Aguardando Pesagem...")
                         : platform::FormatFloat(QStringLiteral("###0.000"), peso));
    // This is how the form learns that the previous goods have left the scale: a weight under the
    // minimum allows a new weighing. The comparison is strict, so with a minimum of 0 an edit
    // cleared to 0 does not set NovaPesagem.
    if (peso < peso_minimo) {
        pnlPesagemConfirmada->setVisible(false);
        NovaPesagem = true;
    }
}

void TF_Recepcao_Produto_Detalhe::edPesoExit() {
    if (edPeso->Value() > 0) {
        // The product is checked again here because the entry form can have been changed after the
        // product was entered. The refusal returns before vNovoProdMaterial is set.
        if (tipoRecepcao() == QLatin1String("C") && ProdutoPesoPadraoAutomatico(edProduto->Value())) {
            ExibeMensagemPadrao(kMsgPesoPadraoAutomatico, kFontePesoPadrao, false);
            return;
        }
        // Leaving the edit confirms a weighing only without automatic weighing and outside
        // standard weight. Standard weight waits for Enter in edPesoKeyDown or for the button.
        if (formaEntrada() != QLatin1String("P") && !cbPesoAutomatico->isChecked())
            balanca.ConfirmaPesagemArmada();
    }
    vNovoProdMaterial = 1;
}

void TF_Recepcao_Produto_Detalhe::edPesoKeyDown(int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter marks the same product as going on, with 0; another key sets 1, as leaving the edit
    // does.
    vNovoProdMaterial = enter ? 0 : 1;
    if (enter && edPeso->Value() > 0 && formaEntrada() == QLatin1String("P"))
        B_PesagemClick(B_Pesagem);
}

void TF_Recepcao_Produto_Detalhe::Produto1Click() {
    vNovoProdMaterial = 1;
    Foca(edProduto);
}

void TF_Recepcao_Produto_Detalhe::Peso1Click() {
    Foca(edPeso);
}

// ---- box number typed on the panel ----

void TF_Recepcao_Produto_Detalhe::edtNumeroCaixaExit() {
    const QString numero = edtNumeroCaixa->text().trimmed();
    // An emptied box number gives the panel back to manual entry: it enables the edits that
    // ValidaCaixaDocumento disabled when a valid box had filled them.
    if (numero.isEmpty()) {
        for (QLabel* l : {L_Produto, lblDescricaoFamilia, lblDescricaoGrupo})
            l->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{edProduto, edPeso, edPecas, B_Produto})
            w->setEnabled(true);
        VerificaObrigaNumeroCaixa();
        return;
    }
    // The reading is logged before it is validated, so a refused box number is in the log too.
    if (parametroLista("ATIVA_CONTROLE_LOG_ETIQUETA").toInt() == 1)
        GravaLogLeituraEtiqueta(campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsString(), numero, nomeTerminal,
                                TLogEtiquetaProcesso::RECEPCAO);
    if (!ValidaCaixaDocumento(rgFormaEntrada->ItemIndex(), numero))
        return;
    // A disabled weight edit that holds a value was filled from the box, leaving nothing for the
    // operator to type, and the weighing is confirmed at once.
    if (!edPeso->isEnabled() && edPeso->Value() != 0)
        B_PesagemClick(B_Pesagem);
    VerificaObrigaNumeroCaixa();
}

// Gathers the receiving's document data and leaves the verdict to the free function of the same
// name. For a box number typed in manual entry it also acts on the verdict: a valid box fills and
// locks the panel, and a refused one unlocks it and empties the number.
bool TF_Recepcao_Produto_Detalhe::ValidaCaixaDocumento(int FormaEntrada, const QString& numero_caixa) {
    DocumentoRecepcao documento;
    documento.idRecepcao = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    documento.tipoRecepcao = tipoRecepcao();
    documento.tipoDocumento = campo(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    documento.numeroRomaneio = campo(QStringLiteral("NUMERO_ROMANEIO")).Value();
    documento.sequencialPedido = campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORTACAO")).Value();
    documento.numeroNotaEntrada = campo(QStringLiteral("Número Nota Entrada")).AsString();
    documento.codigoPaisEmpresa = lista_ ? lista_->CompanyCountry() : QVariant();
    documento.numeroCaixaDigitado = edtNumeroCaixa->text().trimmed();
    CaixaEsperada esperada;
    const bool valida = plant::ValidaCaixaDocumento(FormaEntrada, numero_caixa, documento, &esperada);
    // In the other entry forms, or with no number typed, the expected box is not copied to the
    // panel and the caller gets just the verdict.
    if (FormaEntrada != Forma::feManual || documento.numeroCaixaDigitado.isEmpty())
        return valida;
    const std::initializer_list<QWidget*> campos{edProduto, edPeso, edPecas, B_Produto};
    if (valida) {
        // The order matters. The product's exit handler sets the decimals of edPeso and, through
        // ArrumaPainelPesagem, enables edProduto and edPecas again. Weight and pieces are
        // therefore filled after it, and the edits are locked last.
        edProduto->SetValue(esperada.codigoProduto.toDouble());
        edProdutoExit();
        edPeso->SetValue(esperada.peso);
        edPecas->SetValue(esperada.quantidade);
        for (QWidget* w : campos)
            w->setEnabled(false);
    } else {
        // Enabling comes before Foca, which would ignore an edit that is still disabled.
        for (QWidget* w : campos)
            w->setEnabled(true);
        Foca(edProduto);
        edtNumeroCaixa->clear();
    }
    return valida;
}

// ---- confirming a weighing ----

void TF_Recepcao_Produto_Detalhe::B_PesagemClick(QObject* Sender) {
    // 5: in every case, automatic scale weighing needs the scale back at the minimum.
    struct Fim {
        TF_Recepcao_Produto_Detalhe* form;
        // As a destructor it runs on every way out of the method, early returns and exceptions
        // included. It also runs after a finished weighing has zeroed edPeso, a change that can
        // set NovaPesagem to true through edPesoChange; setting it to false here has the last
        // word.
        ~Fim() {
            if (form->cbPesoAutomatico->isChecked() &&
                form->rgFormaEntrada->ItemIndex() == Forma::feBalanca) {
                form->B_Pesagem->setEnabled(false);
                form->NovaPesagem = false;
            }
        }
    } fim{this};
    // 1
    const double categoria = campo(QStringLiteral("CODIGO_CATEGORIA")).AsFloat();
    // In such a category the operator does not choose the product: the weight decides it, and
    // product, tare and net weight are all replaced before the checks that follow.
    if (categoria != 0 && CategoriaPorFaixaPeso(categoria)) {
        // The gross weight of the reading being confirmed: the scale's, or the typed net weight
        // with the tare it was typed against.
        const double bruto = rgFormaEntrada->ItemIndex() == Forma::feBalanca
                                 ? balanca.UltimoPesoBruto
                                 : edPeso->Value() + edtTara->Value();
        // A net weight of 18.500 typed against a tare of 1.500 gives a gross of 20.000. Both are
        // passed because the chosen product brings its own tare, and with it another net weight,
        // which comes back in faixa.pesoLiquido.
        const FaixaPesagem faixa =
            EscolheFaixaPeso(categoria, edPeso->Value(), edPeso->text(), bruto,
                             cbGancheira->isChecked() ? SpinGancheira->value() : 1, ListCompany(lista_));
        // No product was chosen for this weight, so nothing is recorded and the edits keep their
        // values.
        if (faixa.codigoProduto.isNull())
            return;
        edProduto->SetValue(faixa.codigoProduto.toDouble());
        edProdutoExit();
        // edProdutoExit may just have looked up the product's tare and overwritten these parts.
        // The band's own values have to be written after it so that they agree with the net weight
        // set below.
        p_pesoCarretilha = faixa.tara.p_pesoCarretilha;
        p_pesoGancheira = faixa.tara.p_pesoGancheira;
        p_tara_embalagem = faixa.tara.p_tara_embalagem;
        p_tara_caixa = faixa.tara.p_tara_caixa;
        p_tara_total_und = faixa.tara.p_tara_total_und;
        edtTara->SetValue(faixa.tara.tara);
        edPeso->SetValue(faixa.pesoLiquido);
    }
    // 2
    if (!ValidaAlmoxarifadoNota())
        return;
    // 3
    const bool protocoloConfirmacao = parametroPeriferico.protocoloBalancaPrix == 1;
    // Here a confirmation takes two passes. A call from the button, from Enter or from a box
    // number just requests the weight; a call whose sender is the scale's packet component goes on
    // to record it. Without the sender test the answer would lead to another request.
    if (protocoloConfirmacao && Sender != ComDataPacketBalanca) {
        balanca.SolicitaPeso();
        return;
    }
    // 4
    ValidaNumeroNotaTransferencia();
    // Standard weight with label printing goes through the label quantity step instead of
    // recording a single weighing directly.
    if (formaEntrada() == QLatin1String("P") && cbImprimeEtq->isChecked()) {
        MostraQuantidadeEtiqueta();
    } else {
        ExecutaPesagemProduto();
        // The next weighing is awaited only while a product is still entered. After a box number
        // has filled the panel, the recording clears the product and this is skipped.
        if (protocoloConfirmacao && edProduto->Value() > 0)
            balanca.AguardaProximaPesagem();
    }
    contadorPesagens = 0;
}

bool TF_Recepcao_Produto_Detalhe::ExecutaPesagemProduto() {
    const QString tipo = tipoRecepcao();
    // 1
    if (tipo == QLatin1String("E") && rgFormaEntrada->ItemIndex() == Forma::feLeitor &&
        parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() == 1) {
        // The box data were put aside in the fields ending in T, and only the weight is taken from
        // the edit. The flag keeps a second confirmation from registering the same box again. This
        // branch returns false in both cases, since no weighing is assembled.
        if (!vconfirmou_peso_transferencia) {
            RegistraCaixa(v_qtdEtiquetasT, v_tmh_NumeroCaixaT, v_numero_caixaT, edPeso->Value(),
                          v_sequencial_produtoT, v_quantidadeT, v_tara_totalT, v_tara_embalagemT,
                          v_tara_caixaT, v_data_producaoT, v_DestinoRecepcaoT, v_Id_IdiomaT,
                          v_ImprimirEtiquetaT, v_PalletizarAutomaticoT);
            // Set only after RegistraCaixa has returned: if that throws, the box still counts as
            // unconfirmed and can be tried again.
            vconfirmou_peso_transferencia = true;
            FocaCodigoBarras();
            edtNumeroCaixa->clear();
            for (platform::TNumEdit* e : {edProduto, edtTara, edPecas})
                e->clear();
            edPeso->SetValue(0);
            B_Pesagem->setEnabled(false);
        }
        return false;
    }
    // 2 to 5: the product entered, as its entry read it.
    const double codigoProduto = edProduto->Value();
    PesagemInformada pesagem;
    // The remembered sequential is used only if the edit still holds the code it was read for;
    // otherwise, or when it is 0, the product is read again.
    pesagem.sequencialProduto = codigoProduto == produtoEntrado_.codigo && produtoEntrado_.sequencial != 0
                                    ? produtoEntrado_.sequencial
                                    : LeProduto(codigoProduto).sequencial;
    pesagem.textoProduto = edProduto->text();
    pesagem.peso = edPeso->Value();
    pesagem.tipoRecepcao = tipo;
    pesagem.dataRecepcao = campo(QStringLiteral("Data Recepção")).AsFloat();
    pesagem.codigoAlmoxarifado = campo(QStringLiteral("Código Almoxarifado")).Value();
    pesagem.textoAlmoxarifado = dbAlmoxarifado->text();
    pesagem.codigoEmpresa = ListCompany(lista_);
    pesagem.numeroCaixa = edtNumeroCaixa->text();
    pesagem.prefixoEmpresaEtiqueta = PrefixoEmpresaEtiqueta;
    pesagem.gancheira = cbGancheira->isChecked();
    pesagem.pecasGancheira = SpinGancheira->value();
    pesagem.arredonda = vArredondaPesoGancheira == 1;
    // A date edit cannot be empty, so its minimum date stands for no date and is sent as a null
    // value. Other dates go as a number at midnight, without a time of day.
    const auto data = [](const QDateEdit* edit) {
        return edit->date() == edit->minimumDate()
                   ? QVariant()
                   : QVariant(double(platform::FromQDateTime(QDateTime(edit->date(), QTime(0, 0)))));
    };
    // isVisibleTo asks whether the edit would show together with the form, so the answer does not
    // depend on the form being on screen. A hidden expiry date is left null.
    if (cxDataValidade->isVisibleTo(this))
        pesagem.dataValidade = data(cxDataValidade);
    pesagem.dataAbate = data(cxDataAbate);

    const bool pesoPadrao = formaEntrada() == QLatin1String("P");
    EtapasPesagem etapas;
    // Standard weight stays armed so that the same product can be confirmed repeatedly; the other
    // forms are disarmed to keep one reading from being recorded twice.
    etapas.Desarma = [this, pesoPadrao] {
        // b
        if (pesoPadrao)
            return;
        NovaPesagem = false;
        LedProduto->SetValue(false);
        B_Pesagem->setEnabled(false);
        vProdutoTerceiro = 0;
    };
    // Set for traced receiving alone. askTracedPiece has to succeed first, because the sequence,
    // band and slaughter date checked next are read from pecaRastreada after it.
    if (tipo == QLatin1String("R"))
        etapas.ConfirmaPeca = [this] {
            // d
            if (!askTracedPiece()) {
                Foca(edProduto);
                return false;
            }
            return ConfirmaPecaRastreada(pecaRastreada.sequencia, pecaRastreada.banda,
                                         pecaRastreada.dataAbate);
        };
    etapas.ValidadeRecusada = [this] { cxDataValidade->setFocus(Qt::OtherFocusReason); };
    if (pesagem.gancheira)
        peso_item = pesagem.peso; // e
    // The callback handles one part of the weighing at a time. It copies the part's data into the
    // form's fields before ProcessaCodigoBarras, which is given nothing but the code.
    const bool resultado = MontaPesagemProduto(
        pesagem,
        [this, pesoPadrao](const CaixaPesada& caixa) {
            // f, h, i
            vProdutoTerceiro = caixa.vProdutoTerceiro;
            informouCaixa = caixa.informouCaixa;
            // Keeps the part's weight apart from the edit, which is zeroed at the last part before
            // that part is processed.
            peso_item = caixa.peso_item;
            vSequencial_produto_composto = caixa.vSequencial_produto_composto;
            // l
            if (caixa.ultima && !pesoPadrao)
                edPeso->SetValue(0);
            // m
            const bool registrada = ProcessaCodigoBarras(caixa.codigo);
            // n
            informouCaixa = false;
            // A disabled product edit means that a box number filled the panel: it is emptied and
            // the focus goes back to the box number. Otherwise the product stays and the scale is
            // made ready for its next weighing.
            if (edProduto->isEnabled()) {
                AtivaPesagem();
            } else {
                edtNumeroCaixa->clear();
                edProduto->clear();
                edPecas->clear();
                for (QLabel* l : {L_Produto, lblDescricaoGrupo, lblDescricaoFamilia})
                    l->clear();
                edtNumeroCaixa->setFocus(Qt::OtherFocusReason);
            }
            return registrada;
        },
        etapas);
    return resultado;
}

// A piece passes two checks: it must be on this receiving's map with the given sequence, band,
// product and slaughter date, and no box of this receiving may already hold it. The result true
// means the weighing may go on.
bool TF_Recepcao_Produto_Detalhe::ConfirmaPecaRastreada(int sequencia, int banda,
                                                        platform::TDateTime dataAbate) {
    const QString texto = QString::number(sequencia);
    const QString textoBanda = QString::number(banda);
    const QString textoData = platform::FormatDateTime(QStringLiteral("dd/mm/yyyy"), dataAbate);
    // Returns false so that a check can show its message, put the focus back on the weight and
    // leave the method in one statement.
    const auto recusa = [this](const QString& mensagem) {
        ExibeMensagemPadrao(mensagem, kFontePeca, false);
        Foca(edPeso);
        AtivaPesagem();
        return false;
    };
    const double produto = LeProduto(edProduto->Value()).sequencial;
    const QVariant recepcao = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value();
    // The piece's sequence, band and product in this receiving: on the map (r) or on its boxes (i).
    const auto consulta = [&](std::initializer_list<const char*> linhas) {
        // Held by pointer so that the prepared query can be handed out of the lambda. It binds the
        // four parameters common to both statements; a further one, such as data_abate, is up to
        // the caller before opening.
        auto q = std::make_unique<platform::Query>(kDataBase);
        for (const char* linha : linhas)
            q->SQL().Add(QString::fromLatin1(linha));
        q->ParamByName(QStringLiteral("id_recepcao_produto"))
            .SetTypedValue(platform::FieldType::ftFloat, recepcao);
        q->ParamByName(QStringLiteral("sequencia")).SetAsInteger(sequencia);
        q->ParamByName(QStringLiteral("banda")).SetAsInteger(banda);
        q->ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(produto);
        return q;
    };
    auto q = consulta(
        {"SELECT /*PRG #315*/ r.id_recepcao_item_rastreado, r.data_abate",
         "  FROM vorka_pcp.recepcao_item_rastreado r", " WHERE r.id_recepcao_produto = :id_recepcao_produto",
         "   AND r.sequencia_abate = :sequencia", "   AND r.banda = :banda",
         "   AND r.sequencial_produto = :sequencial_produto", "   AND r.data_abate = :data_abate"});
    // The whole part of a date value is the day and the fraction is the time, so 45000.75 becomes
    // 45000. The map is compared by equality, and a time of day would make the piece seem missing.
    q->ParamByName(QStringLiteral("data_abate")).SetAsDateTime(std::trunc(dataAbate));
    q->Open();
    if (q->IsEmpty())
        return recusa(QStringLiteral("Sequencia ") + texto + QStringLiteral(" - ") + textoBanda +
                      QStringLiteral(" - ") + textoData +
                      QStringLiteral(" da peça não foi encontrada no mapa de rastreabilidade!"));
    // The piece's identity goes to the form's fields as soon as the map confirms it, ahead of the
    // check against the boxes already received.
    RastrSequencia = sequencia;
    RastrBanda = banda;
    RastrID = q->FieldByName(QStringLiteral("id_recepcao_item_rastreado")).AsFloat();
    data_abate = dataAbate;

    auto recebidas =
        consulta({"SELECT /*PRG #315*/ r.data_abate, COUNT(*) caixas",
                  "  FROM vorka_ven.item_recepcao_produto i, vorka_pcp.recepcao_item_rastreado r",
                  " WHERE r.id_recepcao_item_rastreado = i.id_recepcao_item_rastreado",
                  "   AND i.id_recepcao_produto = :id_recepcao_produto",
                  "   AND i.sequencia_rastreabilidade = :sequencia", "   AND i.banda = :banda",
                  "   AND i.sequencial_produto = :sequencial_produto", " GROUP BY r.data_abate"});
    recebidas->Open();
    // No box with this sequence, band and product has been received yet, so the piece is accepted.
    if (recebidas->IsEmpty())
        return true;
    const platform::Field& recebida = recebidas->FieldByName(QStringLiteral("data_abate"));
    // Both outcomes are refusals, and the date only picks the message. If the box was received
    // with another slaughter date, that date is reported as not matching; an equal or null date is
    // reported as already received.
    if (!recebida.IsNull() && std::trunc(recebida.AsFloat()) != std::trunc(dataAbate))
        return recusa(QStringLiteral("A peça com a sequencia ") + texto + u'-' + textoBanda +
                      QStringLiteral(" não encontrada na data de abate ") + textoData + u'!');
    return recusa(QStringLiteral("A peça sequencia ") + texto + u'-' + textoBanda + u'-' + textoData +
                  QStringLiteral(" já foi recepcionada! !"));
}

// ---- the weighing panel ----

void TF_Recepcao_Produto_Detalhe::ArrumaPainelPesagem() {
    // Everything is shown and enabled first, and the cases below then hide or lock what their
    // entry form does not use. Nothing set for a previous form or product is thereby carried over.
    for (QWidget* w : std::initializer_list<QWidget*>{edPecas, edtTara, edtNumeroCaixa, btnNumeroCaixa})
        w->setVisible(true);
    vNovoProdMaterial = 0;
    const QString tipo = tipoRecepcao();
    const std::initializer_list<QWidget*> caixaProdutoTaraPecas{edtNumeroCaixa, edProduto, edtTara, edPecas};
    for (QWidget* w : caixaProdutoTaraPecas) {
        w->setEnabled(true);
        // Takes back the colours that Cor gave these edits when a transfer weight had to be
        // confirmed.
        w->setPalette(QApplication::palette());
    }
    edPeso->setPalette(QApplication::palette());
    // The tare is cleared as well as hidden, so that a value the operator cannot see does not
    // enter the gross weight.
    const auto escondeTara = [this] {
        edtTara->setVisible(false);
        edtTara->clear();
    };
    switch (rgFormaEntrada->ItemIndex()) {
    case Forma::feLeitor: {
        const bool confirmaPeso =
            tipo == QLatin1String("E") && parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() == 1;
        pnlProduto->setVisible(confirmaPeso);
        // When a transfer only needs its weight confirmed, the box, product, tare and pieces are
        // locked and greyed, and the weight is highlighted as the one edit left to fill.
        if (confirmaPeso) {
            for (QWidget* w : caixaProdutoTaraPecas) {
                w->setEnabled(false);
                Cor(w, QPalette::Window);
            }
            Cor(edPeso, QPalette::ToolTipBase);
        }
        break;
    }
    case Forma::feBalanca: {
        pnlProduto->setVisible(true);
        if (v_tara_recepcao == QLatin1String("B"))
            escondeTara();
        // This "R" is the document type, not the receiving type "R" tested further down; the box
        // number is offered on the scale only for such a document.
        const bool romaneio = campo(QStringLiteral("TIPO_DOCUMENTO")).AsString() == QLatin1String("R");
        edtNumeroCaixa->setVisible(romaneio);
        btnNumeroCaixa->setVisible(romaneio);
        // Under the confirmation protocol the button is what requests the weight, so it must be
        // available before any weight has arrived.
        if (parametroPeriferico.protocoloBalancaPrix == 1 && edProduto->Value() > 0)
            B_Pesagem->setEnabled(true);
        break;
    }
    case Forma::feManual:
        pnlProduto->setVisible(true);
        escondeTara();
        break;
    case Forma::fePesoPadrao:
        pnlProduto->setVisible(true);
        edtNumeroCaixa->setVisible(false);
        btnNumeroCaixa->setVisible(false);
        break;
    default:
        break;
    }
    // Comes after the switch because it overrides it: a traced receiving hides the box number even
    // where the entry form has shown it.
    if (tipo == QLatin1String("R")) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 edtNumeroCaixa, btnNumeroCaixa, lblGrupo, lblDescricaoGrupo, lblFamilia, lblDescricaoFamilia,
                 lblDataAbate, cxDataAbate, lblDataValidade, cxDataValidade, lblNumeroLote, EdtNumeroLote})
            w->setVisible(false);
        // The minimum date is the mark for no date that ExecutaPesagemProduto turns into null, so
        // a date left from another receiving is not recorded.
        for (QDateEdit* d : {cxDataAbate, cxDataValidade})
            d->setDate(d->minimumDate());
        EdtNumeroLote->clear();
    }
    const double categoria =
        MainTable && MainTable->Active() ? campo(QStringLiteral("CODIGO_CATEGORIA")).AsFloat() : 0.0;
    // Must stay last, as the loop at the top has enabled the product edit again.
    if (categoria != 0 && CategoriaPorFaixaPeso(categoria))
        produtoHabilitado(false); // the band chooses the product
}

// ---- scale ----

void TF_Recepcao_Produto_Detalhe::ConfiguraBalanca() {
    balanca.ConfiguraBalanca();
}

void TF_Recepcao_Produto_Detalhe::AtivaPesagem() {
    balanca.AtivaPesagem();
}

void TF_Recepcao_Produto_Detalhe::SelecionaBalanca() {
    auto dialogo = std::make_unique<TF_SelecionarBalanca>(this);
    dialogo->setarParametros(ListCompany(lista_).toInt(), nomeTerminal,
                             parametroPeriferico.id_parametro_balanca_item.toInt());
    dialogo->ShowModal();
    // Closing the dialog without a choice leaves the form and its scale as they are. After a
    // choice the form closes itself instead of changing the scale in place.
    if (!dialogo->bbalancaSelecionada)
        return;
    platform::MessageDlg(QStringLiteral("Aplicando configurações! "), platform::MsgDlgType::Information,
                         platform::mbOK);
    Close();
}

// ---- RFID antenna ----

void TF_Recepcao_Produto_Detalhe::ssClientRead(platform::ClientSocket& socket) {
    const QString dados = socket.ReceiveText();
    if (dados.isEmpty())
        return;
    QVariant tag;
    // The previous tag is passed along with the new data, and UltimaTag is updated only
    // afterwards, so the call can compare the two. If no tag was recognised, lida is empty and
    // fails the length test.
    TrataLeituraRFID(dados, UltimaTag, LeitorRFIDRecepcao, tag);
    const QString lida = tag.toString();
    if (lida.size() >= kTagMinima && lida.size() <= kTagMaxima && lida != UltimaTag.toString())
        UltimaTag = lida;
}

void TF_Recepcao_Produto_Detalhe::ssClientWrite(platform::ClientSocket& socket) {
    EnviaIdentificacaoLeitorRFID(socket);
}

void TF_Recepcao_Produto_Detalhe::ssClientError(platform::ClientSocket&, int ErrorCode) {
    MostraErroSocket(ErrorCode);
}

// ---- label check boxes and layout ----

void TF_Recepcao_Produto_Detalhe::cbPaletizarClick() {
    // 1
    if (cbPaletizar->isChecked()) {
        // A closed query, an empty one and a port of blanks alone all count as having no printer.
        const bool semImpressora =
            !qryParametroBalancaLeitor->Active() || qryParametroBalancaLeitor->IsEmpty() ||
            qryParametroBalancaLeitor->FieldByName(QStringLiteral("PORTA_IMPRESSORA_1"))
                .AsString()
                .trimmed()
                .isEmpty();
        if (semImpressora) {
            platform::MessageDlg(
                QStringLiteral(
                    "Atenção! É para realizar Paletização é necessário configurar a Impressora nos "
                    "Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!"),
                platform::MsgDlgType::Error, platform::mbOK);
            // The box is unticked before Abort, which leaves before any panel is changed;
            // palletizing thus does not look active without a printer.
            cbPaletizar->setChecked(false);
            platform::Abort();
        }
    }
    // 2: label printing keeps the receiving types that print labels.
    const QString tipo = tipoRecepcao();
    const bool tipoImprime =
        tipo == QLatin1String("C") || tipo == QLatin1String("E") || tipo == QLatin1String("X");
    pnlPaletizar->setVisible(cbPaletizar->isChecked());
    // With receiving type "R", ticking label printing alone keeps the port hidden, while ticking
    // palletizing shows it for any type. The panel's own hidden flag, set just above, decides
    // below whether the pallet frame is prepared.
    pnlPortaImpressora->setVisible(cbPaletizar->isChecked() || (cbImprimeEtq->isChecked() && tipoImprime));
    // 3
    if (edProduto->Value() > 0)
        DefineLayoutEtiqueta(LeProduto(edProduto->Value()).sequencial, 0);
    else
        pnlLayoutIndustrializado->setVisible(false);
    // 4
    if (pnlPaletizar->isHidden() || !MainTable || !MainTable->Active())
        return;
    // The product of the current item, or 0 when the receiving has no items yet. It is not taken
    // from edProduto, which may hold a product still unweighed.
    const double produto =
        Q_Item_Recepcao_Produto->Active() && !Q_Item_Recepcao_Produto->IsEmpty()
            ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).AsFloat()
            : 0;
    F_FramePaletizar1->PrepararFrame(ListCompany(lista_).toDouble(), produto, 1, 0,
                                     campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
                                     QStringLiteral("R"));
    // The product and the printer port are written to the frame after PrepararFrame, so they are
    // the values that remain.
    F_FramePaletizar1->sequencial_produto = produto;
    F_FramePaletizar1->porta_impressora = cbPortaImpressora->currentText();
}

void TF_Recepcao_Produto_Detalhe::edtLayoutEtiquetaExit() {
    const QString layout = edtLayoutEtiqueta->text().trimmed();
    if (layout.isEmpty()) {
        txtEtiqueta->setText(QStringLiteral("< Nenhum >"));
        return;
    }
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ l.descricao FROM vorka_ven.layout_exp l
 WHERE l.id_layout_exp = :id_layout_exp
   AND l.ativo = 1
   AND l.codigo_empresa = :codigo_empresa)"));
    // Text that is not a number converts to 0 and is looked up like any other id.
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsFloat(layout.toDouble());
    q.ParamByName(QStringLiteral("codigo_empresa"))
        .SetTypedValue(platform::FieldType::ftFloat, ListCompany(lista_));
    q.Open();
    // The label tells two cases apart: an empty edit shows the text for no layout, while an id
    // that is unknown, inactive or of another company leaves the label blank and brings up the
    // message.
    txtEtiqueta->setText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
    if (q.IsEmpty())
        ExibeMensagemPadrao(QStringLiteral("Layout Etiqueta informado não encontrado!"), kFonteLayout, false);
}

} // namespace plant
