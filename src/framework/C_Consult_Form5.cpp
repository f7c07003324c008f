/*
 * Adds the search toolbar to the single form and reorders a query when a column title is clicked.
 * The base search step only makes the active control give up its focus, so an override should call
 * it before reading its search fields.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/TitleOrder.h"

#include <QToolButton>

namespace plant {

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner, const QString& name) : TF_Single_Form5(owner, name) {
    B_Localiza = AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                           QStringLiteral("Localiza um registro"));
    b_detalhe = AddButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                          QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = AddButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = AddButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                          QStringLiteral("Exibir o gráfico da consulta"));
    // Hidden by default; a form that has a chart must show it.
    b_grafico->setVisible(false);
    ToolButton1 = AddDivider(QStringLiteral("ToolButton1"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The lambda makes a virtual call at click time, so a subclass override runs without
    // connecting the button again.
    Click(B_Localiza, [this] { B_LocalizaClick(); });
}

void TF_Consult_Form5::B_LocalizaClick() {
    if (QWidget* active = focusWidget())
        active->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(platform::Query& query, const QString& fieldName) {
    ApplyTitleOrder(query, fieldName, WhereMarkerRule::Always);
}

} // namespace plant
