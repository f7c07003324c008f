/*
 * Shows a modal message above two bars that describe one box. The box lives in a single
 * process-wide record: DefineDadosMensagemExpedicao writes it, MostraMensagemExpedicao reads it,
 * and LiberaDadosMensagemExpedicao resets it, so the record has to be set before the message that
 * should describe it. While the bars are filled, a helper asks the layout query where each field
 * sits in the barcode, cuts the digits out and looks up the product by its EAN. The form owns both
 * queries, and its constructor prepares them before anything can use them.
 */
#include "devices/U_Mensagem_Expedicao.h"

#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace plant {

namespace {

// The context of the next message.
struct DadosMensagem {
    QString codigoBarras;
    QString formatoQuantidade;
    double quantidades[4] = {0, 0, 0, 0}; // ordered, shipped, minimum, maximum
};
// The record is built on the first call and lives until the process ends. The reference gives
// callers the record itself, so an assignment through it changes what later messages show.
DadosMensagem& dados() {
    static DadosMensagem d;
    return d;
}

const char* const kTextosProduto[4] = {" Código : ", " Produto : ", " Peso : ", " Data : "};
// Label i belongs to quantidades[i], so the order here and in DadosMensagem must change together.
const char* const kTextosQuantidade[4] = {
    " Quantia Pedida : ", " Quantia Expedida : ", " Quantia Mínima : ", " Quantia Máxima : "};
// These values index both kTextosProduto and the form's PainelProduto, so their order is also the
// left-to-right order on screen.
enum PainelProduto { pnCodigo, pnProduto, pnPeso, pnData };

// The text of one field of the code, or empty when the layout has no such field.
struct CampoCodigo {
    bool encontrado = false;
    // Counts from 1, as the layout table does; Peso and Data treat 0 as a field that is not there.
    int posicao = 0;
    QString texto;
};

// A LIKE pattern that matches Texto literally ("\" escapes).
QString LiteralLike(const QString& texto) {
    QString escaped = texto;
    // The backslash goes first, or the ones added for % and _ would themselves be doubled. For
    // example, 5%_ becomes 5\%\_ and matches only those three characters.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return escaped;
}

// Reads the fields of one barcode through the form's own queries. Each call to Campo reopens the
// same layout query, so the values are copied into a CampoCodigo and stay valid when the next
// field is looked up.
class Preenchimento {
public:
    Preenchimento(TF_Mensagem_Expedicao& form, const DadosMensagem& d)
        : form_(form), codigo_(d.codigoBarras.trimmed()) {}

    CampoCodigo Campo(const QString& nome) {
        // The length of the trimmed code is the key to its layout; blanks left at the ends would
        // select a different one.
        form_.LocalizaParametros(codigo_.length(), nome);
        CampoCodigo campo;
        platform::Query& q = form_.Q_ParametoCodigoBarras;
        if (q.IsEmpty())
            return campo;
        campo.encontrado = true;
        campo.posicao = q.FieldByName(QStringLiteral("POSICAO")).AsInteger();
        // POSICAO counts from 1 and mid from 0: position 3 with 14 digits takes mid(2, 14). A code
        // that ends early gives a shorter or empty text, not an error.
        campo.texto =
            codigo_.mid(campo.posicao - 1, q.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger());
        return campo;
    }

    // Finds the product code for the EAN, or for the whole barcode when the layout yields no EAN.
    // An empty result means no product matched.
    QString Produto(const QString& ean) {
        const QString texto = ean.isEmpty() ? codigo_ : ean;
        // Without a code there is nothing to look for.
        if (texto.isEmpty())
            return {};
        const QString literal = LiteralLike(texto);
        // Stored codes that end with the text are tried before those that begin with it: 789 finds
        // 0789 first, and 7891 only if nothing ends in 789. An exact match satisfies the first
        // pattern. The query has no ORDER BY, so among several matches the row the database
        // returns first is used.
        for (const QString& padrao : {QStringLiteral("%") + literal, literal + QStringLiteral("%")}) {
            platform::Query& q = form_.Q_LocalizaProduto;
            q.Close();
            q.ParamByName(QStringLiteral("CODIGO_BARRA")).SetAsString(padrao);
            q.Open();
            if (!q.IsEmpty())
                return q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        }
        return {};
    }

    // The weight is stored without a decimal separator, and the code itself may say how many
    // digits are decimals. The text 012345 with 2 decimals is 123.45, and with 3 it is 12.345. A
    // text that cannot be converted ends in the catch and shows as zero, so this panel does not
    // stop the ones after it.
    QString Peso() {
        try {
            const CampoCodigo peso = Campo(QStringLiteral("PESO_LIQUIDO"));
            const CampoCodigo decimais = Campo(QStringLiteral("NUMERO_DECIMAIS"));
            // Two decimals are assumed when the layout has no such field or gives it position 0.
            const int casas =
                decimais.encontrado && decimais.posicao != 0 ? platform::StrToInt(decimais.texto) : 2;
            return platform::FormatFloat(QStringLiteral(",0.000"),
                                         platform::StrToFloat(peso.texto) / std::pow(10.0, casas));
        } catch (const std::exception&) {
            return platform::FormatFloat(QStringLiteral(",0.000"), 0);
        }
    }

    // Reads the date as year, month and day of two digits each: 240315 gives 15/03/24, shown with
    // a four-digit year. A layout without the date shows the server's current date instead.
    QString Data() {
        try {
            const CampoCodigo data = Campo(QStringLiteral("DATA_PRODUCAO"));
            if (!data.encontrado || data.posicao == 0)
                return platform::FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
            // Six digits are taken from the start position, whatever length the layout gives for
            // this field.
            const QString seis = codigo_.mid(data.posicao - 1, 6);
            // A part that is missing or not a number counts as 1, so 24AB15 is read as 15 January.
            // A part that is numeric but impossible, such as month 13, is left to StrToDate, whose
            // error leads to the blank date below.
            const auto parte = [&](int inicio) { return platform::StrToIntDef(seis.mid(inicio, 2), 1); };
            const int ano = parte(0), mes = parte(2), dia = parte(4);
            return platform::FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                            platform::StrToDate(QStringLiteral("%1/%2/%3")
                                                                    .arg(dia, 2, 10, QChar(u'0'))
                                                                    .arg(mes, 2, 10, QChar(u'0'))
                                                                    .arg(ano, 2, 10, QChar(u'0'))));
        } catch (const std::exception&) {
            return QStringLiteral("  /  /    ");
        }
    }

private:
    TF_Mensagem_Expedicao& form_;
    QString codigo_;
};

// Fills the panels from left to right, product bar first. Peso and Data catch their own errors,
// but a failing query in Campo or Produto leaves this function at once, and the panels after that
// point are not written.
void PreencheBarras(TF_Mensagem_Expedicao& form) {
    const DadosMensagem& d = dados();
    Preenchimento p(form, d);
    // Read once because two panels need it: the code is shown as it is, and the product is
    // searched with it.
    const QString ean = p.Campo(QStringLiteral("EAN13")).texto;
    form.PainelProduto[pnCodigo]->setText(QString::fromUtf8(kTextosProduto[pnCodigo]) + ean);
    form.PainelProduto[pnProduto]->setText(QString::fromUtf8(kTextosProduto[pnProduto]) + p.Produto(ean));
    form.PainelProduto[pnPeso]->setText(QString::fromUtf8(kTextosProduto[pnPeso]) + p.Peso());
    form.PainelProduto[pnData]->setText(QString::fromUtf8(kTextosProduto[pnData]) + p.Data());
    for (int i = 0; i < 4; ++i)
        form.PainelQuantidade[i]->setText(QString::fromUtf8(kTextosQuantidade[i]) +
                                          platform::FormatFloat(d.formatoQuantidade, d.quantidades[i]));
}

// Creates a bar with four labels of equal width and stores them in paineis for later filling. The
// bar owns the labels. Both arrays must have four entries, since the compiler does not check the
// size of an array parameter.
QStatusBar* NovaBarra(QWidget* parent, const QString& name, const char* const textos[4], QLabel* paineis[4]) {
    auto* bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        paineis[i] = new QLabel(QString::fromUtf8(textos[i]), bar);
        paineis[i]->setObjectName(name + QString::number(i));
        bar->addWidget(paineis[i], 1);
    }
    return bar;
}

} // namespace

TF_Mensagem_Expedicao::TF_Mensagem_Expedicao(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_Mensagem_Expedicao")) {
    SetCaption(QStringLiteral("Mensagem"));
    // Customizing the hints leaves the title bar without a close button, so the user answers with
    // Enter, handled in FormKeyDown. Staying on top keeps the message from being hidden behind
    // other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    resize(820, 180);
    SetPosition(platform::FormPosition::ScreenCenter);
    setMinimumSize(820, 180);

    PanelMsg = new QWidget(this);
    PanelMsg->setObjectName(QStringLiteral("PanelMsg"));
    lblMensagem = new QLabel(PanelMsg);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    lblMensagem->setStyleSheet(QStringLiteral("color: red;"));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    lblMensagem->setFont(font);
    auto* panelLayout = new QVBoxLayout(PanelMsg);
    panelLayout->addWidget(lblMensagem);

    BarProduto = NovaBarra(this, QStringLiteral("BarProduto"), kTextosProduto, PainelProduto);
    BarQuantidade = NovaBarra(this, QStringLiteral("BarQuantidade"), kTextosQuantidade, PainelQuantidade);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PanelMsg, 1);
    layout->addWidget(BarProduto);
    layout->addWidget(BarQuantidade);
    // FormKeyDown depends on this to receive Enter whichever control has the focus.
    SetKeyPreview(true);

    PreparaParametroCodigoBarras(Q_ParametoCodigoBarras);
    // The ESCAPE character must be the one LiteralLike inserts; the doubled backslash in this
    // literal reaches the database as a single one.
    Q_LocalizaProduto.SQL().SetText(QStringLiteral("SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO\n"
                                                   "  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.PRODUTO_EAN E\n"
                                                   " WHERE P.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO\n"
                                                   "   AND E.CODIGO_EAN LIKE :CODIGO_BARRA ESCAPE '\\'"));
}

void TF_Mensagem_Expedicao::LocalizaParametros(double campo_chave, const QString& coluna_relacionada) {
    LocalizaParametrosCodigoBarras(Q_ParametoCodigoBarras, campo_chave, coluna_relacionada);
}

void TF_Mensagem_Expedicao::FormShow() {
    if (ID == 1)
        PanelMsg->setFocus();
}

void TF_Mensagem_Expedicao::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && PanelMsg->isVisible()) {
        // Clearing the key marks it as handled, so the Enter that closes the message does not also
        // act on a control.
        key = 0;
        SetModalResult(platform::mrOk);
    }
}

void DefineDadosMensagemExpedicao(const QString& codigoBarras, const QString& formatoQuantidade,
                                  double quantidadePedida, double quantidadeExpedida, double quantidadeMinima,
                                  double quantidadeMaxima) {
    DadosMensagem& d = dados();
    d.codigoBarras = codigoBarras;
    d.formatoQuantidade = formatoQuantidade;
    d.quantidades[0] = quantidadePedida;
    d.quantidades[1] = quantidadeExpedida;
    d.quantidades[2] = quantidadeMinima;
    d.quantidades[3] = quantidadeMaxima;
}

void LiberaDadosMensagemExpedicao() {
    // Assigning a fresh record empties both texts and sets the quantities back to zero.
    dados() = DadosMensagem{};
}

void MostraMensagemExpedicao(const QString& mensagem, int tamanhoFonte) {
    // The window is both a child of the main window and owned by this pointer. Deleting it first
    // is fine, because a Qt object leaves its parent's child list when destroyed, and it is also
    // freed if something below throws.
    auto form = std::make_unique<TF_Mensagem_Expedicao>(platform::Application::instance().Window());
    form->ID = 1;
    form->resize(form->width(), 180);
    // Polished first: the label's style sheet, applied at polish, would otherwise put the
    // inherited size back over a size equal to the font's default.
    form->lblMensagem->ensurePolished();
    QFont font = form->lblMensagem->font();
    font.setPointSize(tamanhoFonte);
    form->lblMensagem->setFont(font);
    form->lblMensagem->setText(mensagem);
    form->PanelMsg->setVisible(true);
    // A failing layout or product query must not keep the operator from seeing the message itself.
    try {
        PreencheBarras(*form);
    } catch (const std::exception&) {
        // The panels not yet filled keep their initial texts.
    }
    // Started before ShowModal, which does not return until the window is closed.
    form->PlayerErro.Toca();
    form->ShowModal();
}

} // namespace plant
