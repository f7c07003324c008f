// The divergence report "EST11" of the list's current receiving, through the list's button, on
// the embedded plant database with its stand-in of the database's comparison.
#include "framework/U_Preview.h"
#include "platform/data/Query.h"
#include "platform/report/banded/BandedReport.h"
#include "receiving/list/U_RDivergenciaRecepcaoFisica.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

using namespace plant;

namespace {

// Receiving 2 of invoice 555/1 (sequence 900): two boxes of Alcatra (material 40) and one of
// Costela (41); the invoice also lists Fraldinha (42), which did not come. Receiving 3 of the
// same day and company has its own boxes, outside the report of receiving 2.
void divergencia(RecepcaoFixture& f) {
    f.recepcao(2, "E", "N");
    f.recepcao(3, "E", "N");
    const char* const linhas[] = {
        "UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 555, SEQUENCIAL_NOTA_ENTRADA = 900 "
        "WHERE ID_RECEPCAO_PRODUTO = 2",
        "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, "
        "SITUACAO) VALUES (900, 1, 555, '1', 'A')",
        "INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TOLERANCIA) VALUES "
        "(40, 'Alcatra bovina', 1), (41, 'Costela', 0), (42, 'Fraldinha', NULL)",
        "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) "
        "VALUES (7, 70, 'Alcatra', 40), (8, 80, 'Costela', 41)",
        "INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE) VALUES "
        "(1, 2, 7, 501, 12.5, 2), (2, 2, 7, 502, 17.5, 3), (3, 2, 8, 503, 1234.5, 4), (4, 3, 8, 504, 99, 1)",
        "INSERT INTO VORKA_MAT.ITEM_NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
        "PESO, "
        "AJUSTE_ENTRADA, AJUSTE_SAIDA, QTDE_NF_COMPLEMENTO, PESO_NF_COMPLEMENTO, QTDE_NF_DEVOLUCAO, "
        "PESO_NF_DEVOLUCAO) VALUES "
        "(900, 40, 5, 30.2, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(900, 41, 4, 1200, 10, 0, 0, 0, 0, 0), "
        "(900, 42, 2, 20, 0, 1.5, 0, 0, 1, 8)",
    };
    for (const char* linha : linhas)
        f.exec(QString::fromUtf8(linha));
}

// The prepared pages as lines: the texts drawn at the same height, left to right, joined by
// " | "; pages one after the other.
QStringList linhasDasPaginas(platform::banded::BandedReport& r) {
    if (!r.Prepared())
        r.Prepare();
    QStringList linhas;
    for (const platform::banded::PreparedPage& page : r.Pages()) {
        std::map<int, std::map<int, QString>> porAltura;
        for (const platform::banded::PageOp& op : page.ops)
            if (op.kind == platform::banded::PageOp::Kind::Text && !op.text.isEmpty())
                porAltura[qRound(op.rect.top())][qRound(op.rect.left())] = op.text;
        for (const auto& [altura, textos] : porAltura) {
            QStringList celulas;
            for (const auto& [esquerda, texto] : textos)
                celulas << texto;
            linhas << celulas.join(QStringLiteral(" | "));
        }
    }
    return linhas;
}

} // namespace

TEST(DivergenciaRecepcao, TheListsButtonPreviewsTheReportOfItsReceivingOnItsDay) {
    RecepcaoFixture f;
    divergencia(f);
    auto l = f.lista();
    RecepcaoFixture::posiciona(*l, 2);
    f.db.log().clear();
    QStringList linhas;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("F_Preview"));
        EXPECT_EQ(form.parentWidget(), l.get());
        TF_RDivergenciaRecepcaoFisica* relatorio = F_RDivergenciaRecepcaoFisica;
        EXPECT_NE(relatorio, nullptr);
        if (!relatorio)
            return platform::mrCancel;
        EXPECT_EQ(relatorio->windowTitle(), QStringLiteral("EST11 - Divergências da Recepção Física"));
        EXPECT_FALSE(relatorio->isVisible());
        EXPECT_EQ(relatorio->parentWidget(), l.get());
        EXPECT_EQ(relatorio->cbEmpresa->currentText(), QStringLiteral("1 - Matriz"));
        linhas = linhasDasPaginas(*relatorio->ppReport1);
        return platform::mrCancel;
    });
    l->B_RelDivergencias->click();
    EXPECT_EQ(F_RDivergenciaRecepcaoFisica, nullptr);
    EXPECT_EQ(l->findChild<TF_RDivergenciaRecepcaoFisica*>(), nullptr);

    // The header, the column captions, the invoice's group and one line per material, as the
    // report's layout gives them.
    const char* const esperadas[] = {
        "Relatório de Divergências da Recepção Física | EST11",
        "Período: | 17/12/2025 à 17/12/2025 | Usuário: OPERADOR",
        "Empresa: | 1 - Matriz",
        "Recepção Física: | 2 - Fornecedor Ativo",
        "Produto | Descrição | Tol. % | Nota Fiscal | Recepção | Ajus. Entr. | Ajus. Sai. | NF Compl. | NF "
        "Dev. | "
        "Diferença | Resolução",
        "Qtde | Kg | Qtde | Kg | ( - ) | ( + ) | Qtde | Kg | Qtde | Kg | Qtde | Kg",
        "Nota Entrada: 555   Série: 1",
        "70 | Alcatra bovina | 1,00 | 5 | 30,2000 | 5 | 30,0000 | 0,0000 | 0,0000 | 0 | 0,0000 | 0 | 0,0000 "
        "| 0 | "
        "-0,2000 | Dentro da tolerância",
        "80 | Costela | 0,00 | 4 | 1.200,0000 | 4 | 1.234,5000 | 10,0000 | 0,0000 | 0 | 0,0000 | 0 | 0,0000 "
        "| 0 | "
        "24,5000 | Emitir NF complementar",
        "Fraldinha | 0,00 | 2 | 20,0000 | 0 | 0,0000 | 0,0000 | 1,5000 | 0 | 0,0000 | 1 | 8,0000 | -1 | "
        "-10,5000 | "
        "Emitir NF de devolução",
    };
    ASSERT_GE(linhas.size(), qsizetype(std::size(esperadas)) + 1) << linhas.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(esperadas); ++i)
        EXPECT_EQ(linhas[qsizetype(i)], QString::fromUtf8(esperadas[i])) << i;
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Emissão: "))) << linhas.last().toStdString();
    EXPECT_TRUE(linhas.last().endsWith(QStringLiteral(" | Pag.: 1"))) << linhas.last().toStdString();

    // The database's comparison for the row's company and receiving, its date as the whole period.
    const auto consultas = f.db.log().matching(QStringLiteral("PPL_DIVERGENCIA_RECEPCAO"));
    ASSERT_EQ(consultas.size(), 1u) << f.db.log().dump().toStdString();
    EXPECT_EQ(consultas[0].value(QStringLiteral("P_CODIGO_EMPRESA")), QStringLiteral("1"));
    EXPECT_EQ(consultas[0].value(QStringLiteral("P_ID_RECEPCAO_PRODUTO")), QStringLiteral("2"));
    EXPECT_EQ(consultas[0].value(QStringLiteral("P_DATA_INICIAL")),
              consultas[0].value(QStringLiteral("P_DATA_FINAL")));
}

// Two invoices' receivings of one day, all of them (receiving 0): each invoice under its own
// header, in invoice order, the receivings without boxes or invoice items giving no line.
TEST(DivergenciaRecepcao, EachInvoiceHeadsItsOwnLines) {
    RecepcaoFixture f;
    divergencia(f);
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 444, SERIE = '2' "
                          "WHERE ID_RECEPCAO_PRODUTO = 3"));
    f.recepcao(4, "E", "N"); // nothing received, no invoice
    TF_RDivergenciaRecepcaoFisica relatorio;
    relatorio.AbreEmpresas(1);
    relatorio.AbreRelatorio(0, RecepcaoFixture::kHoje, RecepcaoFixture::kHoje);
    QStringList grupos;
    for (const QString& linha : linhasDasPaginas(*relatorio.ppReport1))
        if (linha.startsWith(QStringLiteral("Nota Entrada:")) || linha.startsWith(QStringLiteral("80 |")))
            grupos << linha.section(QStringLiteral(" | "), 0, 4);
    const QStringList esperados = {
        QStringLiteral("Nota Entrada: 444   Série: 2"),
        QStringLiteral("80 | Costela | 0,00 | 0 | 0,0000"), // receiving 3: its invoice lists nothing
        QStringLiteral("Nota Entrada: 555   Série: 1"),
        QStringLiteral("80 | Costela | 0,00 | 4 | 1.200,0000"),
    };
    EXPECT_EQ(grupos, esperados);
}
