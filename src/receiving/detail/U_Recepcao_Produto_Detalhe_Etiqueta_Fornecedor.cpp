/*
 * Builds and runs a modal form in which the user types the values of a supplier label, each with a
 * function-key button beside its edit. The constructor creates the widgets and then wires them,
 * and a caller can choose the editable fields with habilitaEdts and preset dates with DefineData.
 * The product code is looked up in the database when the form is shown, when its edit is left and
 * again on confirmation, so the description follows the code. Keys are routed through the buttons,
 * whose enabled state therefore decides whether a key acts. The outcome is left in Confirmado and
 * the modal result, while the values stay in the edits.
 */
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor.h"

#include "core/U_VORKA.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/DetailLayout.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plant {

namespace {

// Light yellow of an editable field.
const QColor kEditavel = QColor(0xFF, 0xFF, 0x80);

// Only the Base role is replaced, so the Button colour read for a disabled edit is still the
// original one however often the field is switched.
void Cor(QWidget* edit, bool habilitado) {
    QPalette cores = edit->palette();
    cores.setColor(QPalette::Base, habilitado ? kEditavel : edit->palette().color(QPalette::Button));
    edit->setPalette(cores);
}

void Aviso(const QString& texto) {
    platform::MessageDlg(texto, platform::MsgDlgType::Warning, platform::mbOK);
}

// Setting the focus with OtherFocusReason does not select the text of a QLineEdit, so the
// selection is made explicitly and typing then replaces the old value. A widget that is neither a
// QLineEdit nor a QDateEdit only receives the focus.
void SelecionaTudo(QWidget* edit) {
    edit->setFocus(Qt::OtherFocusReason);
    if (auto* linha = qobject_cast<QLineEdit*>(edit))
        linha->selectAll();
    else if (auto* data = qobject_cast<QDateEdit*>(edit))
        data->selectAll();
}

// The label's value grid being built: a bold caption in column 0, the edit in column 1, its key
// button in column 2 (the product's description in column 3), a row a value.
struct GradeEtiqueta {
    QWidget* area;
    QFont negrito;
    // Created without a parent, and this struct never deletes it: ownership passes to the form's
    // layout when criaGrade adds it there at the end.
    QGridLayout* grade = new QGridLayout();
    int linha = 0;

    GradeEtiqueta(QWidget* a, QFont letra) : area(a), negrito(std::move(letra)) { negrito.setBold(true); }
    // Like the other helpers, this places its widget in the current row and leaves linha alone;
    // the caller advances it once the row is complete.
    void rotulo(const QString& texto) {
        auto* l = new QLabel(texto, area);
        l->setFont(negrito);
        l->setFixedHeight(24);
        grade->addWidget(l, linha, 0);
    }
    QToolButton* botao(const char* nome, const char* texto) {
        auto* b = new QToolButton(area);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromLatin1(texto));
        // Without a focus policy the button stays out of the tab chain, and clicking it does not
        // by itself take the focus from the edit being typed in.
        b->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(b, linha, 2);
        return b;
    }
    platform::TNumEdit* numero(const char* nome, int decimais) {
        auto* n = new platform::TNumEdit(area, QString::fromLatin1(nome));
        n->SetDecimals(decimais);
        n->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        n->SetShowSeparator(true);
        grade->addWidget(n, linha, 1);
        return n;
    }
    QDateEdit* data(const char* nome) {
        QDateEdit* d = detailform::DateField(area, nome);
        grade->addWidget(d, linha, 1);
        return d;
    }
};

} // namespace

TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor(
    QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor")) {
    SetCaption(QStringLiteral("Etiqueta do Fornecedor"));
    B_Ok = AddButton(QStringLiteral("B_Ok"), QStringLiteral("&Ok-F9"), QStringLiteral("Confirma"));
    Click(B_Ok, [this] { B_OkClick(); });
    B_Sair->setText(QStringLiteral("&Cancelar-F10"));
    // criaGrade assigns the widget pointers, which have no initial value, so it must run before
    // ligaTeclas connects and chains them.
    criaGrade();
    ligaTeclas();
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::criaGrade() {
    GradeEtiqueta g{ClientArea(), font()};
    g.rotulo(QStringLiteral("Produto"));
    edtProduto = new QLineEdit(ClientArea());
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    // editingFinished comes on Enter as well as on loss of focus. The handler can end in Abort,
    // hence the Guarded wrapper around it.
    connect(edtProduto, &QLineEdit::editingFinished, this,
            [this] { platform::Guarded([this] { edtProdutoExit(); }); });
    g.grade->addWidget(edtProduto, g.linha, 1);
    B_Produto = g.botao("B_Produto", "F2");
    lblProduto = new QLabel(ClientArea());
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    // The product takes row 0; the increment here moves on to row 1, so the six value rows occupy
    // rows 1 to 6.
    g.grade->addWidget(lblProduto, g.linha++, 3);
    // The six value rows after the product, in tab order: a date edit or a number edit each.
    const struct {
        const char* rotulo;
        const char* edit;
        const char* botao;
        const char* tecla;
        QDateEdit** data; // null for a number edit
        platform::TNumEdit** numero;
        int decimais;
        QToolButton** botaoDestino;
    } linhas[] = {
        {"Data Produção", "edtDataProducao", "B_DataProducao", "F3", &edtDataProducao, nullptr, 0,
         &B_DataProducao},
        {"Data Validade", "edtDataValidade", "B_DataValidade", "F4", &edtDataValidade, nullptr, 0,
         &B_DataValidade},
        {"Peso Líquido", "edtPesoLiquido", "B_PesoLiquido", "F5", nullptr, &edtPesoLiquido, 3,
         &B_PesoLiquido},
        {"Peso Bruto", "edtPesoBruto", "B_PesoBruto", "F6", nullptr, &edtPesoBruto, 3, &B_PesoBruto},
        {"Quantidade", "edtQuantidade", "B_Quantidade", "F7", nullptr, &edtQuantidade, 0, &B_Quantidade},
        {"Tara Total", "edtTaraTotal", "B_TaraTotal", "F8", nullptr, &edtTaraTotal, 3, &B_TaraTotal},
    };
    // Each entry holds the addresses of the form's own members, so the loop fills the edit and
    // button pointers as it builds the row. Exactly one of data and numero must be set, because a
    // null data makes the loop write through numero.
    for (const auto& l : linhas) {
        // The captions contain accented letters and need UTF-8 decoding; the object names and key
        // texts are plain ASCII, which is why the helpers can use Latin-1.
        g.rotulo(QString::fromUtf8(l.rotulo));
        if (l.data)
            *l.data = g.data(l.edit);
        else
            *l.numero = g.numero(l.edit, l.decimais);
        *l.botaoDestino = g.botao(l.botao, l.tecla);
        ++g.linha;
    }
    ClientLayout()->addLayout(g.grade);
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::ligaTeclas() {
    connect(B_Produto, &QToolButton::clicked, this,
            [this] { platform::Guarded([this] { B_ProdutoClick(); }); });
    // F3 to F8 focus their edit with its whole text selected.
    const std::pair<QToolButton*, QWidget*> focos[] = {
        {B_DataProducao, edtDataProducao}, {B_DataValidade, edtDataValidade}, {B_PesoLiquido, edtPesoLiquido},
        {B_PesoBruto, edtPesoBruto},       {B_Quantidade, edtQuantidade},     {B_TaraTotal, edtTaraTotal}};
    // The init capture copies the pointer into the lambda, which outlives the local array; a
    // structured binding cannot be captured by plain name in C++17.
    for (const auto& [b, edit] : focos)
        connect(b, &QToolButton::clicked, this, [edit = edit] { SelecionaTudo(edit); });
    // Starts with every field coloured as editable, matching the enabled state widgets are created
    // in, until habilitaEdts says otherwise.
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtProduto, edtDataProducao, edtDataValidade, edtPesoLiquido,
                                         edtPesoBruto, edtQuantidade, edtTaraTotal})
        Cor(w, true);
    // Each call places the second widget right after the first, so the pairs must be given in
    // sequence for the chain to run from product to tare.
    setTabOrder(edtProduto, edtDataProducao);
    setTabOrder(edtDataProducao, edtDataValidade);
    setTabOrder(edtDataValidade, edtPesoLiquido);
    setTabOrder(edtPesoLiquido, edtPesoBruto);
    setTabOrder(edtPesoBruto, edtQuantidade);
    setTabOrder(edtQuantidade, edtTaraTotal);
}

// The edit's minimum date stands for "no date" and gives 0, which lets B_OkClick test for a
// missing date with <= 0. A real date is taken at midnight, so the result carries no time of day.
double TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::Data(const QDateEdit* edit) {
    if (edit->date() == edit->minimumDate())
        return 0;
    return double(platform::FromQDateTime(QDateTime(edit->date(), QTime(0, 0))));
}

// Counterpart of Data: zero or a negative number selects the minimum date, which Data reads back
// as 0. A time of day in the number is dropped, since only the date part is kept.
void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::DefineData(QDateEdit* edit, double data) {
    edit->setDate(data > 0 ? platform::ToQDateTime(data).date() : edit->minimumDate());
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::habilitaEdts(bool pEdtProduto, bool pEdtDataProducao,
                                                                   bool pEdtDataValidade,
                                                                   bool pEdtPesoLiquido, bool pEdtPesoBruto,
                                                                   bool pEdtQuantidade, bool pEdtTara) {
    // pares and flags are matched by index and must keep the same order. With only pEdtQuantidade
    // true, index 5 enables edtQuantidade and B_Quantidade and the other six pairs are disabled.
    // Disabling the button also stops its function key, because FormKeyDown checks it.
    const std::pair<QWidget*, QToolButton*> pares[] = {
        {edtProduto, B_Produto},         {edtDataProducao, B_DataProducao}, {edtDataValidade, B_DataValidade},
        {edtPesoLiquido, B_PesoLiquido}, {edtPesoBruto, B_PesoBruto},       {edtQuantidade, B_Quantidade},
        {edtTaraTotal, B_TaraTotal}};
    const bool flags[] = {pEdtProduto,   pEdtDataProducao, pEdtDataValidade, pEdtPesoLiquido,
                          pEdtPesoBruto, pEdtQuantidade,   pEdtTara};
    for (size_t i = 0; i < std::size(pares); ++i) {
        pares[i].first->setEnabled(flags[i]);
        pares[i].second->setEnabled(flags[i]);
        Cor(pares[i].first, flags[i]);
    }
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::FormShow() {
    TF_Single_Form5::FormShow();
    // Cleared on each showing, so a form shown again does not carry over an earlier confirmation.
    // The product lookup that follows fills in the description of a code set before the form
    // opened.
    Confirmado = false;
    // The toolbar holds the confirm button first and the cancel button right after it.
    edtProdutoExit();
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const std::pair<int, QToolButton*> teclas[] = {
        {Qt::Key_F2, B_Produto},     {Qt::Key_F3, B_DataProducao}, {Qt::Key_F4, B_DataValidade},
        {Qt::Key_F5, B_PesoLiquido}, {Qt::Key_F6, B_PesoBruto},    {Qt::Key_F7, B_Quantidade},
        {Qt::Key_F8, B_TaraTotal},   {Qt::Key_F9, B_Ok},           {Qt::Key_F10, B_Sair}};
    for (const auto& [tecla, botao] : teclas) {
        if (key != tecla)
            continue;
        if (botao->isEnabled())
            botao->click();
        // The key is consumed even when its button is disabled, so a blocked F5, for instance,
        // does not go on to the base form's handling.
        key = 0;
        return;
    }
    TF_Single_Form5::FormKeyDown(key, modifiers);
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::B_ProdutoClick() {
    SelecionaTudo(edtProduto);
    // The condition on codigo_entidade carries no (+), so rows without a matching supplier entity
    // are dropped despite the outer joins above it. CodigoEntidade must be set before the search
    // is opened.
    const QVariant codigo = F_PesquisaGlobal5()->Open(
        QStringLiteral(
            "SELECT /*PRG #315*/ pr.codigo_produto \"Código\", pr.descricao \"Descrição\",\n"
            "       v.CODIGO_MATERIAL_FORNECEDOR \"Material Fornecedor\"\n"
            "  FROM vorka_ven.produto pr, vorka_mat.material m, vorka_mat.v_material_fornecedor v,\n"
            "       vorka_ven.entidade e\n"
            " WHERE m.codigo_material = pr.codigo_material\n"
            "   AND v.CODIGO_MATERIAL(+) = m.codigo_material\n"
            "   AND e.ID_ENTIDADE(+) = v.ID_ENTIDADE\n"
            "   AND e.codigo_entidade = :codigo_entidade"),
        {{QStringLiteral("codigo_entidade"), CodigoEntidade}}, 1, 2, 3, pgStyle::pgWordSearch, QString());
    // With no code returned, the typed product and its description stay as they were.
    if (codigo.isNull())
        return;
    edtProduto->setText(codigo.toString());
    // setText does not emit editingFinished, so the description has to be refreshed by hand.
    edtProdutoExit();
}

// An empty code is accepted here and just clears the description; B_OkClick is what demands a
// product. An unknown code warns, returns the focus to the edit and aborts, leaving the previous
// description in place.
void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::edtProdutoExit() {
    if (edtProduto->text().isEmpty()) {
        lblProduto->clear();
        return;
    }
    const QVariant descricao = BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_PRODUTO"), QString(), edtProduto->text());
    if (descricao.isNull()) {
        Aviso(QStringLiteral("Produto Inválido!"));
        edtProduto->setFocus(Qt::OtherFocusReason);
        platform::Abort();
    }
    lblProduto->setText(descricao.toString());
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::B_OkClick() {
    // The checks below rely on Abort not returning: execution would otherwise run on to the line
    // that sets Confirmado. The first failing check is thus the only one reported.
    const auto recusa = [](QWidget* edit, const char* texto) {
        Aviso(QString::fromUtf8(texto));
        edit->setFocus(Qt::OtherFocusReason);
        platform::Abort();
    };
    // A disabled field is not asked of the user, so its emptiness is not tested here.
    if (edtProduto->isEnabled() && edtProduto->text().trimmed().isEmpty())
        recusa(edtProduto, "É Necessário Informar o Produto!");
    if (edtDataProducao->isEnabled() && Data(edtDataProducao) <= 0)
        recusa(edtDataProducao, "É Necessário Informar a Data de Produção!");
    const std::pair<platform::TNumEdit*, const char*> numeros[] = {
        {edtPesoLiquido, "É Necessário Informar o Peso Liquido!"},
        {edtPesoBruto, "É Necessário Informar o Peso Bruto!"},
        {edtQuantidade, "É Necessário Informar a Quantidade!"},
        {edtTaraTotal, "É Necessário Informar a Tara Total!"}};
    // An enabled number must be above zero: a tare of 0 is refused, 0.001 passes.
    for (const auto& [edit, texto] : numeros)
        if (edit->isEnabled() && edit->Value() <= 0)
            recusa(edit, texto);
    // Looks the code up by itself, so a null result means no such product exists. F9 can arrive
    // while the focus is still in the product edit, before editingFinished has checked it. This
    // test does not depend on the edit being enabled, so a preset code must exist too.
    if (BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                   QStringLiteral("CODIGO_PRODUTO"), QString(), edtProduto->text().trimmed())
            .isNull())
        recusa(edtProduto, "Produto Inválido!");
    // Reached only when no check above has aborted.
    Confirmado = true;
    SetModalResult(platform::mrOk);
}

void TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::B_SairClick() {
    Confirmado = false;
    Close();
}

} // namespace plant
