/*
 * Shows one received box read-only and lets its destination code be changed. The edits are plain
 * line edits without data binding: mostraRegistro copies the record into them when the form is
 * shown, and DBEdit5Exit is the one place that writes back to it. A typed code and a code chosen
 * in the lookup both pass through that method, which also fetches the description. The
 * destination's id is not set here but by the box query just before it posts.
 */
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item_Altera.h"

#include "core/U_VORKA.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace plant {

namespace {

// The box as shown: edit, caption, field of the box list (empty: the product).
struct Campo {
    // A pointer to member lets one table both create the edits in the constructor and fill them in
    // mostraRegistro.
    QLineEdit* TF_Recepcao_Produto_Detalhe_Item_Altera::*edit;
    const char* nome;
    const char* caption;
    const char* campo;
};
// These rows are all read-only; the destination is built separately because it is editable and has
// a lookup button.
constexpr Campo kCampos[] = {
    {&TF_Recepcao_Produto_Detalhe_Item_Altera::edProduto, "edProduto", "Produto", ""},
    {&TF_Recepcao_Produto_Detalhe_Item_Altera::DBEdit1, "DBEdit1", "Número Caixa", "NUMERO_CAIXA"},
    {&TF_Recepcao_Produto_Detalhe_Item_Altera::DBEdit2, "DBEdit2", "Peso", "PESO"},
    {&TF_Recepcao_Produto_Detalhe_Item_Altera::DBEdit3, "DBEdit3", "Qtd Pcs", "QUANTIDADE_PC"},
    {&TF_Recepcao_Produto_Detalhe_Item_Altera::DBEdit4, "DBEdit4", "Data Produção", "DATA_PRODUCAO"},
};

// b_DestinoClick names the same view inside its SQL text, so a change here has to be made there
// too.
const QString kView = QStringLiteral("VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT");

} // namespace

TF_Recepcao_Produto_Detalhe_Item_Altera::TF_Recepcao_Produto_Detalhe_Item_Altera(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe_Item_Altera")) {
    SetCaption(QStringLiteral("Detalhe Produtos Recepcionados"));
    // A received box can be altered here but not added, so the toolbar entry for a new record is
    // hidden. It is found by its object name and skipped if absent.
    if (QAction* item = ToolBar1->findChild<QAction*>(QStringLiteral("B_Novo_Item")))
        item->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const Campo& c : kCampos) {
        auto* edit = new QLineEdit(ClientArea());
        edit->setObjectName(QString::fromLatin1(c.nome));
        edit->setReadOnly(true);
        // Without focus the read-only edits are left out of the tab order, and entry starts at the
        // destination.
        edit->setFocusPolicy(Qt::NoFocus);
        // Stored through the member pointer; the use of edProduto after the loop depends on it.
        this->*c.edit = edit;
        form->addRow(QString::fromUtf8(c.caption), edit);
    }
    edProduto->setMinimumWidth(380);
    auto* destino = new QWidget(ClientArea());
    auto* linha = new QHBoxLayout(destino);
    linha->setContentsMargins(0, 0, 0, 0);
    DBEdit5 = new QLineEdit(destino);
    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    DBEdit5->setMaximumWidth(90);
    b_Destino = new QToolButton(destino);
    b_Destino->setObjectName(QStringLiteral("b_Destino"));
    b_Destino->setText(QStringLiteral("..."));
    b_Destino->setToolTip(QStringLiteral("Pesquisa destinos <F3>"));
    // Clicking the button leaves the focus in DBEdit5, so a half-typed code is not checked before
    // the lookup opens.
    b_Destino->setFocusPolicy(Qt::NoFocus);
    DBEdit6 = new QLineEdit(destino);
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    DBEdit6->setReadOnly(true);
    DBEdit6->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(DBEdit5);
    linha->addWidget(b_Destino);
    linha->addWidget(DBEdit6, 1);
    form->addRow(QStringLiteral("Destino"), destino);
    ClientLayout()->addLayout(form);
    ClientLayout()->addStretch(1);
    FirstTabField = DBEdit5;
    Click(b_Destino, [this] { b_DestinoClick(); });
    // editingFinished comes on Return and again when the focus leaves, so DBEdit5Exit may run
    // twice for one code. The second run finds the code unchanged and just looks up the
    // description again.
    platform::OnSignal(DBEdit5, &QLineEdit::editingFinished, this, [this] { DBEdit5Exit(); });
}

void TF_Recepcao_Produto_Detalhe_Item_Altera::mostraRegistro() {
    // An empty field name marks the product row, whose text comes from the caller and not from the
    // record.
    for (const Campo& c : kCampos)
        (this->*c.edit)
            ->setText(*c.campo ? MainTable->FieldByName(QString::fromLatin1(c.campo)).DisplayText()
                               : CODIGO_DESCRICAO_PRODUTO);
    DBEdit5->setText(MainTable->FieldByName(QStringLiteral("CODIGO_DESTINO")).AsString());
    DBEdit6->setText(MainTable->FieldByName(QStringLiteral("DESCRICAO_DESTINO")).AsString());
}

void TF_Recepcao_Produto_Detalhe_Item_Altera::FormShow() {
    TF_DetailGrid5::FormShow();
    if (MainTable)
        mostraRegistro();
    DBEdit5->setFocus(Qt::OtherFocusReason);
}

void TF_Recepcao_Produto_Detalhe_Item_Altera::DBEdit5Exit() {
    // The fields can be written just while the record is being edited; leaving the edit at another
    // moment changes nothing.
    if (!MainTable || MainTable->State() != platform::DataSetState::dsEdit)
        return;
    const QString codigo = DBEdit5->text().trimmed();
    platform::Field& campo = MainTable->FieldByName(QStringLiteral("CODIGO_DESTINO"));
    // An unchanged code is not written again. If the field holds "5" and " 7 " is typed, the
    // trimmed "7" differs and is stored.
    if (codigo != campo.AsString()) {
        // An emptied edit stores null and not an empty text.
        if (codigo.isEmpty())
            campo.Clear();
        else
            campo.SetAsString(codigo);
    }
    // An unknown or inactive code leaves the description empty.
    const QVariant descricao =
        codigo.isEmpty() ? QVariant()
                         : BuscaValor(kView, QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_DESTINO"),
                                      QStringLiteral("ATIVO = 1"), codigo);
    // Kept on the record so that the box list shows it as well; the update statement does not
    // write it.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_DESTINO")).SetValue(descricao);
    // Shows the code as the field holds it, without the blanks that were typed around it.
    DBEdit5->setText(campo.AsString());
    DBEdit6->setText(descricao.toString());
}

void TF_Recepcao_Produto_Detalhe_Item_Altera::b_DestinoClick() {
    const QVariant escolhido =
        F_PesquisaGlobal5()->Open(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_DESTINO \"Código\"\n"
                                                 "  FROM VORKA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT\n"
                                                 " WHERE ATIVO = 1"),
                                  2, 1, 1, pgStyle::pgSingle, QString());
    // Leaving the lookup without a choice keeps the code and description as they were.
    if (escolhido.isNull())
        return;
    DBEdit5->setText(escolhido.toString());
    // Setting the text from code does not emit editingFinished, so the check is called directly.
    DBEdit5Exit();
}

void TF_Recepcao_Produto_Detalhe_Item_Altera::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // F3 opens the lookup only from the destination code. Setting key to 0 marks it as used; other
    // keys go on to the base form.
    if (key == Qt::Key_F3 && DBEdit5->hasFocus()) {
        key = 0;
        platform::Guarded([this] { b_DestinoClick(); });
        return;
    }
    TF_DetailGrid5::FormKeyDown(key, modifiers);
}

} // namespace plant
