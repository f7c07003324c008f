/*
 * A search form that lists the storage addresses of pallets, filtered by pallet number, product
 * code or both. The two number edits hold the filter, and zero in either means no restriction. The
 * search buttons only fill an edit; leaving an edit runs its exit handler, which calls Reabre to
 * bind both values and run the query again. The grid follows the query through DS_Pallet and
 * model_, and its visible columns are set anew after each open.
 */
#include "devices/U_ConsultaPallet.h"

#include "core/U_VORKA.h"
#include "devices/GradePallet.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/NumEdit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace plant {

TF_ConsultaPallet::TF_ConsultaPallet(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ConsultaPallet")) {
    SetCaption(QStringLiteral("Consulta Pallet"));
    resize(560, 460);
    B_Sair->setText(QStringLiteral("F2-&Sair"));

    QWidget* client = ClientArea();
    auto edit = [client](const QString& name) {
        auto* e = new TNumEdit(client, name);
        e->SetDecimals(0);
        e->SetShowSeparator(true);
        e->setFixedWidth(130);
        return e;
    };
    // Both search buttons share this builder; the member pointer passed in decides which handler a
    // click runs on this form.
    auto search = [this, client](const QString& name, void (TF_ConsultaPallet::*click)()) {
        auto* b = new QPushButton(QStringLiteral("..."), client);
        b->setObjectName(name);
        b->setToolTip(QStringLiteral("F4-Consulta"));
        b->setFixedWidth(32);
        platform::OnSignal(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    NumEdit1 = edit(QStringLiteral("NumEdit1"));
    NumEdit2 = edit(QStringLiteral("NumEdit2"));
    b_pallet = search(QStringLiteral("b_pallet"), &TF_ConsultaPallet::b_palletClick);
    b_produto = search(QStringLiteral("b_produto"), &TF_ConsultaPallet::b_produtoClick);
    lblProduto = new QLabel(QStringLiteral("<Todos>"), client);
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    lblProduto->setTextFormat(Qt::PlainText);
    NumEdit1->OnExit = [this](TNumEdit*) { platform::Guarded([this] { NumEdit1Exit(); }); };
    NumEdit2->OnExit = [this](TNumEdit*) { platform::Guarded([this] { NumEdit2Exit(); }); };

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Pallet"), client), 0, 0);
    fields->addWidget(NumEdit1, 0, 1);
    fields->addWidget(b_pallet, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Produto"), client), 1, 0);
    fields->addWidget(NumEdit2, 1, 1);
    fields->addWidget(b_produto, 1, 2);
    fields->addWidget(lblProduto, 1, 3);
    fields->setColumnStretch(3, 1);
    ClientLayout()->addLayout(fields);

    DBGrid1 = new QTableView(client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The source gets its query and the grid its model before the first Reabre, since
    // AjustaColunasGrade does nothing on a grid without a model.
    DS_Pallet.SetDataSet(&Q_Pallet);
    model_ = new platform::DataSetModel(DS_Pallet, this);
    DBGrid1->setModel(model_);
    ClientLayout()->addWidget(DBGrid1, 1);

    // Each filter switches itself off at zero. With PRODUTO 0 and PALLET 15, the product test is
    // true for every row and only pallet 15 remains; with both at zero, all pallets that meet the
    // fixed conditions are listed.
    Q_Pallet.SQL().SetText(QStringLiteral("SELECT E.DESCRICAO ENDERECO\n"
                                          "  FROM VORKA_PCP.PALLET P, VORKA_VEN.PRODUTO PR, "
                                          "VORKA_MAT.ENDERECO_ALMOXARIFADO E\n"
                                          " WHERE PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                                          "   AND E.ID_ENDERECO_ALMOXARIFADO = P.ID_ENDERECO_ALMOXARIFADO\n"
                                          "   AND P.SITUACAO IN ('C', 'I')\n"
                                          "   AND E.ALOCADO = 1\n"
                                          "   AND (:PRODUTO = 0 OR PR.CODIGO_PRODUTO = :PRODUTO)\n"
                                          "   AND (:PALLET = 0 OR P.ID_PALLET = :PALLET)\n"
                                          " ORDER BY E.DESCRICAO"));
    // Comes last because it reads both edits, the statement and the grid. The edits have not been
    // given a value yet, so this fills the first list.
    Reabre();
}

TF_ConsultaPallet::~TF_ConsultaPallet() {
    // Unlinks the source from Q_Pallet before the members are destroyed, so that it does not keep
    // pointing at a query that is gone.
    DS_Pallet.SetDataSet(nullptr);
}

void TF_ConsultaPallet::Reabre() {
    Q_Pallet.Close();
    // The product code is bound as a whole number, and the cast would drop any fraction.
    Q_Pallet.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(static_cast<qint64>(NumEdit2->Value()));
    Q_Pallet.ParamByName(QStringLiteral("PALLET")).SetAsFloat(NumEdit1->Value());
    Q_Pallet.Open();
    AjustaColunasGrade(Q_Pallet, DBGrid1, {{"ENDERECO", "Endereço"}});
}

void TF_ConsultaPallet::b_palletClick() {
    // Focus goes to the edit because this handler does not query by itself: the list is refreshed
    // when the user leaves the edit and NumEdit1Exit runs.
    NumEdit1->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5()->Open(
        QStringLiteral(
            "SELECT ID_PALLET \"Pallet\", SITUACAO \"Situação\" FROM VORKA_PCP.PALLET WHERE SITUACAO IN "
            "('C','I')"),
        1, 1, 1, pgStyle::pgSingle, QString());
    // A null result means nothing was chosen, and the number already typed stays.
    if (!escolhido.isNull())
        NumEdit1->SetValue(escolhido.toDouble());
}

void TF_ConsultaPallet::b_produtoClick() {
    NumEdit2->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5()->Open(
        QStringLiteral("SELECT CODIGO_PRODUTO \"Produto\", DESCRICAO \"descrição\" FROM VORKA_VEN.PRODUTO"),
        1, 2, 1, pgStyle::pgSingle, QString());
    // Only the code is stored here; the description in lblProduto follows in NumEdit2Exit.
    if (!escolhido.isNull())
        NumEdit2->SetValue(escolhido.toDouble());
}

void TF_ConsultaPallet::NumEdit2Exit() {
    // Zero is the "no product" value, as in the statement, so it shows the fixed text and saves a
    // lookup. For other codes the label shows what BuscaValor finds, and a null result leaves it
    // blank.
    const double codigo = NumEdit2->Value();
    lblProduto->setText(codigo != 0
                            ? BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_PRODUTO"), QString(), codigo)
                                  .toString()
                            : QStringLiteral("<Todos>"));
    Reabre();
}

void TF_ConsultaPallet::NumEdit1Exit() {
    Reabre();
}

// A key handled here is set to 0 through the reference and is not passed to the base form; all
// others are.
void TF_ConsultaPallet::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F2) {
        key = 0;
        Close();
        return;
    }
    // The search opened depends on which edit has the focus. With the focus elsewhere, the key
    // falls through to the base form.
    if (key == Qt::Key_F3 && (NumEdit1->hasFocus() || NumEdit2->hasFocus())) {
        const bool pallet = NumEdit1->hasFocus();
        key = 0;
        pallet ? b_palletClick() : b_produtoClick();
        return;
    }
    TF_Single_Form5::FormKeyDown(key, modifiers);
}

} // namespace plant
