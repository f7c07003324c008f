// A line break of the observation memo counts as two characters, carriage return and line feed,
// in every layout that cuts the memo's text into lines of a fixed width: both become blanks where
// they fall inside a line, and they move every later cut by two. Each layout prints one item
// and a memo whose first line ends just before a cut, so that the line break fills the cut
// exactly and the next memo line starts the next printed line.
#include "GuidePrint.h"
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/base/DateTime.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace printingtest;

namespace {

const QString A120(120, u'A');
const QString A124(124, u'A');
const QString B10(10, u'B');
// 124 characters, the line break (125 and 126), then the second line from character 127.
const QString Plain = A124 + u'\n' + B10;
// The same behind the four characters of "Obs:" or "OBS:".
const QString Labelled = A120 + u'\n' + B10;
const QString Void(126, u'X');

// The text of a line from a column to its end.
struct Expected {
    int line;
    int column;
    QString text;
};

// The shipment of the layouts that read it from the plant database: one order, one invoice of one
// product.
void OneInvoice(testsupport::PlantDatabase& plant) {
    plant.exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, ENDERECO, NUMERO) "
               "VALUES (1, 'FRIGORIFICO DEMONSTRACAO LTDA', 'CHAPECO', 'SC', 'RUA A', '1')");
    plant.exec("INSERT INTO VORKA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO) VALUES "
               "(31, 'CAMINHAO FRIGORIFICO')");
    plant.exec(
        "INSERT INTO VORKA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, NUMERO_LACRE, DATA_SAIDA, CODIGO_VEICULO, "
        "PLACA_VEICULO) VALUES (9001, '778899', 46082, 31, 'ABC1D23')");
    plant.exec("INSERT INTO VORKA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) VALUES "
               "(501, 'SUPERMERCADO BOA COMPRA LTDA', 'SAO PAULO', 'SP')");
    plant.exec("INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) "
               "VALUES (1001, 1, 9001)");
    plant.exec("INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
               "NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, DATA_EMISSAO) VALUES "
               "(45870, 1001, 1, 45870, 'G', 501, 9001, 46082)");
    plant.exec("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME, "
               "CODIGO_PRODUTO, SIF) VALUES (1, 'PRODUTO 01', 'CAIXA', 1, 1234)");
    plant.exec("INSERT INTO VORKA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
               "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (4587001, 45870, 1, 1, 1234.5)");
}

using Layout = std::function<platform::TextPage(const QString& memo)>;

platform::TextPage Pernoz(const QString& memo) {
    InspectionHost host;
    host.form().Memo1->setPlainText(memo);
    host.setCalculoFaturamento("METODO_A");
    host.selectOrders({1001});
    host.scriptStamping();
    host.openPrintParameters(0);
    host.openSif({"1234"});
    host.openReport(NumberedItems(1));
    host.openPrint(153);
    ex_impressao_certificado_sanitario_pernoz(&host.formVariable());
    return host.page(1);
}

platform::TextPage Moskel(const QString& memo) {
    InspectionHost host;
    host.form().Memo1->setPlainText(memo);
    host.openReport(NumberedItems(1));
    host.openPrint2();
    ex_impressao_certificado_sanitario_moskel(&host.formVariable());
    return host.page(1);
}

platform::TextPage MoskelNorte(const QString& memo) {
    InspectionHost host;
    OneInvoice(host.plant());
    host.form().Memo1->setPlainText(memo);
    host.form().Q_Pedidos.Open();
    host.form().DBGrid2->selectionModel()->select(host.form().DBGrid2->model()->index(0, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    host.openPrint2();
    ex_impressao_certificado_sanitario_moskelnorte(&host.formVariable());
    return host.page(1);
}

platform::TextPage Hovacre(const QString& memo) {
    InspectionHost host;
    OneInvoice(host.plant());
    host.log().scriptRows("SYSDATE", {"Data"}, {{platform::EncodeDate(2026, 2, 20)}});
    host.form().Memo1->setPlainText(memo);
    host.selectOrders({1001});
    host.openPrint2();
    ex_impressao_certificado_sanitario_hovacre(&host.formVariable());
    return host.page(1);
}

platform::TextPage Bastem(const QString& memo) {
    InspectionHost host;
    host.plant().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, DATA_FATURAMENTO) "
                      "VALUES (1, 'FRIGORIFICO DEMONSTRACAO LTDA', 46085)");
    host.form().Memo1->setPlainText(memo);
    host.openOrder({});
    host.openReport(NumberedItems(1));
    host.openPrint();
    ex_impressao_certificado_sanitario_bastem(&host.formVariable());
    return host.page(1);
}

platform::TextPage MoskelGuide(const QString& memo) {
    InspectionHost host;
    host.selectOrders({1001});
    host.form().Memo1->setPlainText(memo);
    host.log().scriptRows(
        QStringLiteral("ORDER BY CODIGO_PRODUTO"),
        {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
         "REMETENTE", "EMBARCADOR", "PONTO_EMBARQUE", "ESTABELECIMENTO_ORIGEM", "SIF", "MEIO_TRANSPORTE",
         "NUMERO_LACRE", "CIDADE"},
        {{ProductName(1), 1234.5, 12, "CAIXA", "45870", "SUPERMERCADO BOA COMPRA LTDA", "SAO PAULO - SP",
          "FRIGORIFICO DEMONSTRACAO LTDA", "FRIGORIFICO DEMONSTRACAO LTDA", "CHAPECO - SC", QVariant(),
          "1234", "CAMINHAO BAU PLACA: ABC1D23", "778899", "CHAPECO"}});
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_moskel");
    return host.page(1);
}

platform::TextPage HovacreGuide(const QString& memo) {
    InspectionHost host;
    host.form().Memo1->setPlainText(memo);
    host.log().scriptRows(
        QStringLiteral("ORDER BY NOTAS, CODIGO_PRODUTO"),
        {"NOTAS", "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO",
         "REMETENTE", "EMBARCADOR", "PONTO_EMBARQUE", "ESTABELECIMENTO_ORIGEM", "SIF", "MEIO_TRANSPORTE",
         "NUMERO_LACRE", "CIDADE"},
        {{45870, ProductName(1), 1234.5, 12, "CAIXA", "SUPERMERCADO BOA COMPRA LTDA", "SAO PAULO - SP",
          "FRIGORIFICO DEMONSTRACAO LTDA", "FRIGORIFICO DEMONSTRACAO LTDA", "CHAPECO - SC", QVariant(),
          "1234", "CAMINHAO BAU PLACA: ABC1D23", "778899", "CHAPECO"}});
    host.openPrint(160);
    host.form().RDprint2->TamanhoQteColunas = 160;
    CallExport(host, "ex_impressao_guia_transito_ridirodazad");
    return host.page(1);
}

// The stand-alone form with one item; Export: the certificate's or the guide's.
platform::TextPage StandAlone(const QString& memo, const char* exportName) {
    InspectionHost host;
    plant::TF_CertificadoInspecaoAvulsa form;
    plant::TF_CertificadoInspecaoAvulsa* variable = &form;
    form.Edit8->setText("45870");
    form.Memo1->setPlainText(memo);
    const QString tag = QStringLiteral("/*HOST Q_CERTIFICADO_AVULSA*/");
    host.log().scriptRows(tag, {"DESCRICAO", "PESO", "VOLUME", "NATUREZA"},
                          {{ProductName(1), 1234.5, 12, "CAIXA"}});
    form.Q_Certificado_Avulsa.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(tag));
    form.Q_Certificado_Avulsa.Open();
    const QString company = QStringLiteral("/*HOST Q_EMPRESA_AVULSA*/");
    host.log().scriptRows(company, {"DESCRICAO_CIDADE"}, {{QStringLiteral("CHAPECO - SC")}});
    form.Q_Empresa.SQL().Add(QStringLiteral("SELECT %1 1 FROM DUAL").arg(company));
    form.Q_Empresa.Open();
    form.RDprint1->Abrir();
    auto* routine = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, exportName));
    EXPECT_NE(routine, nullptr) << exportName;
    if (routine)
        routine(&variable);
    return form.RDprint1->Relatorio().Paginas().at(0);
}

} // namespace

// Each layout, its memo and the lines it prints from it: the memo line that ends just before a
// cut keeps its cut to itself (its break is trimmed away at the end of the cut), and the second
// memo line starts the next printed line whole.
TEST(MemoLineBreak, CountsTwoCharactersInEveryLayoutThatCutsTheMemo) {
    const struct {
        const char* name;
        Layout print;
        QString memo;
        std::vector<Expected> lines;
    } cases[] = {
        // One item at 12, the separator at 13, three lines of 126 from 14 at column 15.
        {"Pernoz certificate", Pernoz, Plain, {{14, 15, A124}, {15, 15, B10}, {16, 15, ""}}},
        // Family B: one item at 11, the separator at 12, lines of 126 from 13 at column 9.
        {"Moskel certificate", Moskel, Plain, {{13, 9, A124}, {14, 9, B10}, {15, 9, ""}}},
        {"MoskelNorte certificate", MoskelNorte, Plain, {{13, 9, A124}, {14, 9, B10}, {15, 9, ""}}},
        // 126 asterisks, "Obs:" and the memo, in lines of 126 padded with "X" up to line 22.
        {"Hovacre certificate",
         Hovacre,
         Labelled,
         {{12, 9, QString(126, u'*')},
          {13, 9, "Obs:" + A120},
          {14, 9, B10 + QString(116, u'X')},
          {15, 9, Void}}},
        // One item at 15, the separator at 16, lines of 126 from 17 at column 6, then the degrees.
        {"Bastem certificate", Bastem, Plain, {{17, 6, A124}, {18, 6, B10}, {19, 6, "Temp.: 0 GRAUS"}}},
        // One item at 12; the memo's lines of 126 from 13 at column 5 through the second component.
        {"Moskel guide",
         MoskelGuide,
         Labelled,
         {{13, 5, QString(126, u'*')},
          {14, 5, "Obs:" + A120},
          {15, 5, B10 + QString(116, u'X')},
          {16, 5, Void}}},
        // One item at 12, the star line at 13, "OBS:" at column 5 and the memo followed by " X"
        // in slices of 126 from 14 at column 9. The memo wraps its 124 characters into two lines,
        // which the slices do not count.
        {"Hovacre guide",
         HovacreGuide,
         Plain,
         {{14, 9, A124},
          {15, 9, B10 + QStringLiteral(" X").repeated(58)},
          {16, 9, "X" + QStringLiteral(" X").repeated(62)}}},
        // One item at 11, the separator at 12, the memo in lines of 126 from 13 padded with "X".
        {"stand-alone certificate",
         [](const QString& memo) {
             return StandAlone(memo, "ex_impressao_certificado_sanitario_avulso_hovacre");
         },
         Plain,
         {{13, 9, A124}, {14, 9, B10 + QString(116, u'X')}, {15, 9, Void}}},
        // One item at 12, the star line at 13, "OBS:" and the memo in lines of 126 from 14.
        {"stand-alone guide",
         [](const QString& memo) { return StandAlone(memo, "ex_impressao_guia_transito_avulso_hovacre"); },
         Labelled,
         {{14, 5, "OBS:" + A120}, {15, 5, B10 + QString(116, u'X')}, {16, 5, Void}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::TextPage page = c.print(c.memo);
        for (const Expected& e : c.lines)
            EXPECT_EQ(page.Line(e.line).mid(e.column - 1), e.text) << "line " << e.line;
    }
}

// A break inside a printed line becomes two blanks; a break at the memo's end is trimmed away.
TEST(MemoLineBreak, InsideALineTwoBlanks) {
    const QString printed = QStringLiteral("MANTER  CONGELADO");
    const struct {
        const char* name;
        Layout print;
        int line;
        int column;
        QString text;
    } cases[] = {
        {"Pernoz certificate", Pernoz, 14, 15, printed},
        {"Moskel certificate", Moskel, 13, 9, printed},
        {"MoskelNorte certificate", MoskelNorte, 13, 9, printed},
        {"Bastem certificate", Bastem, 17, 6, printed},
        // The break and the memo's filler of " X": 17 characters, then 54 " X" and a blank.
        {"Hovacre guide", HovacreGuide, 14, 9, printed + QStringLiteral(" X").repeated(54)},
        {"stand-alone certificate",
         [](const QString& memo) {
             return StandAlone(memo, "ex_impressao_certificado_sanitario_avulso_hovacre");
         },
         13, 9, printed + QString(126 - printed.size(), u'X')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::TextPage page = c.print("MANTER\nCONGELADO\n");
        EXPECT_EQ(page.Line(c.line).mid(c.column - 1), c.text);
    }
}

// The helper the layouts read a memo with.
TEST(MemoLineBreak, TheFormsMemoText) {
    InspectionHost host;
    const struct {
        QString typed;
        QString read;
    } cases[] = {
        {"", ""},
        {"ABC", "ABC"},
        {"A\nB", "A\r\nB"},
        {"A\n\nB\n", "A\r\n\r\nB\r\n"},
    };
    for (const auto& c : cases) {
        host.form().Memo1->setPlainText(c.typed);
        EXPECT_EQ(plant::TF_CertificadoInspecao::TextoMemo(host.form().Memo1), c.read) << c.typed.size();
    }
}
