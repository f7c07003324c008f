#include "receiving/U_Recepcao_Produto_Detalhe.h"

#include "platform/data/Query.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

TF_Recepcao_Produto_Detalhe* F_Recepcao_Produto_Detalhe = nullptr;

TF_Recepcao_Produto_Detalhe::TF_Recepcao_Produto_Detalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Recepcao_Produto_Detalhe")),
      Q_Item_Recepcao_Produto(std::make_unique<platform::Query>(QStringLiteral("Data_Base"))) {
    SetCaption(QStringLiteral("Recepção de Produtos"));
    Q_Item_Recepcao_Produto->SetName(QStringLiteral("Q_Item_Recepcao_Produto"));
    Q_Item_Recepcao_Produto->SQL().Add(
        QStringLiteral("SELECT /*PRG #315*/ I.* FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I"));
    Q_Item_Recepcao_Produto->SQL().Add(QStringLiteral("WHERE I.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO"));

    Panel1 = new QWidget(ClientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* header = new QHBoxLayout(Panel1);
    const struct {
        QLineEdit** edit;
        const char* name;
        const char* caption;
    } edits[] = {{&dbPedLocal, "dbPedLocal", "Pedido Exportação Local"},
                 {&dbAlmoxarifado, "dbAlmoxarifado", "Almoxarifado"}};
    for (const auto& e : edits) {
        header->addWidget(new QLabel(QString::fromUtf8(e.caption), Panel1));
        *e.edit = new QLineEdit(Panel1);
        (*e.edit)->setObjectName(QString::fromLatin1(e.name));
        header->addWidget(*e.edit);
    }
    AdrockDBDateTimeEdit1 = new QDateTimeEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    header->addWidget(AdrockDBDateTimeEdit1);
    ClientLayout()->addWidget(Panel1);

    GroupBoxPesagem = new QGroupBox(QStringLiteral("Pesagem"), ClientArea());
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    ClientLayout()->addWidget(GroupBoxPesagem);
    b_Detalhe = AddButton(QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhe"),
                          QStringLiteral("Caixas recebidas"));
    btnEstornar = AddButton(QStringLiteral("btnEstornar"), QStringLiteral("&Estornar"),
                            QStringLiteral("Estorna caixas recebidas"));
}

TF_Recepcao_Produto_Detalhe::~TF_Recepcao_Produto_Detalhe() {
    if (F_Recepcao_Produto_Detalhe == this)
        F_Recepcao_Produto_Detalhe = nullptr;
}

bool TF_Recepcao_Produto_Detalhe::ExisteRomaneio(double seqRomaneio) {
    platform::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT /*PRG #315*/ r.sequencial_romaneio, 'ROMANEIO' tipo"));
    q.SQL().Add(QStringLiteral("  FROM vorka_ven.romaneio r"));
    q.SQL().Add(QStringLiteral(" WHERE r.sequencial_romaneio = :seq_romaneio"));
    q.SQL().Add(QStringLiteral("UNION ALL"));
    q.SQL().Add(QStringLiteral("SELECT DISTINCT c.sequencial_romaneio, 'CONSITENCIA' tipo"));
    q.SQL().Add(QStringLiteral("  FROM vorka_ven.consistencia_item_recepcao c"));
    q.SQL().Add(QStringLiteral(" WHERE c.sequencial_romaneio = :seq_romaneio"));
    q.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(seqRomaneio);
    q.Open();
    return !q.IsEmpty();
}

} // namespace plant
