#include "receiving/U_RecepcaoProdutoDetalheRetornoEstoque.h"

#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

TF_RecepcaoProdutoDetalheRetornoEstoque* F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;

TF_RecepcaoProdutoDetalheRetornoEstoque::TF_RecepcaoProdutoDetalheRetornoEstoque(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_RecepcaoProdutoDetalheRetornoEstoque")) {
    SetCaption(QStringLiteral("Recepção de Produtos - Retorno Estoque"));
    const struct {
        QWidget** panel;
        const char* name;
    } panels[] = {{&pnlDadosRecepcao, "pnlDadosRecepcao"}, {&pnlTopoCodBar, "pnlTopoCodBar"}};
    for (const auto& p : panels) {
        *p.panel = new QWidget(ClientArea());
        (*p.panel)->setObjectName(QString::fromLatin1(p.name));
        ClientLayout()->addWidget(*p.panel);
    }
    GroupBoxPesagem = new QGroupBox(QStringLiteral("Pesagem"), ClientArea());
    GroupBoxPesagem->setObjectName(QStringLiteral("GroupBoxPesagem"));
    ClientLayout()->addWidget(GroupBoxPesagem);
    b_Detalhe = AddButton(QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhe"),
                          QStringLiteral("Caixas recebidas"));
    btnEstornar = AddButton(QStringLiteral("btnEstornar"), QStringLiteral("&Estornar"),
                            QStringLiteral("Estorna caixas recebidas"));
}

TF_RecepcaoProdutoDetalheRetornoEstoque::~TF_RecepcaoProdutoDetalheRetornoEstoque() {
    if (F_RecepcaoProdutoDetalheRetornoEstoque == this)
        F_RecepcaoProdutoDetalheRetornoEstoque = nullptr;
}

} // namespace plant
