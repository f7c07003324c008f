/*
 * Drives the receiving list's data set into Post and checks which header rows are refused and
 * which are let through. Both tests follow one path: a fresh fixture, one stored receiving, extra
 * database rows, the list, then edits made straight on MainTable before Post. The refusals sit in
 * kRegras with the box each must raise, while the second test keeps its own table of rows that
 * must pass silently. The database step runs before the list is made and the field step after
 * Append or Edit, so a new case must put its data in the right one. Boxes are answered by a
 * script, which also records them.
 */
#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// How the refusal reaches the operator. Erro and Aviso are told apart by the message's type,
// Advertencia by its MessageBox kind, caption and flags, and MensagemOperador is a form of its own
// that leaves no entry in the recorded messages.
enum class Caixa { Erro, Aviso, Advertencia, MensagemOperador };

using Campos = std::function<void(platform::Query&)>;
using Banco = std::function<void(RecepcaoFixture&)>;

// Field names such as "Código Entidade" carry accents, so they are decoded as UTF-8; a Latin-1
// conversion would look up another name. Passing an empty QVariant() clears the field, which is
// how the missing-value cases are made.
void set(platform::Query& t, const char* campo, const QVariant& valor) {
    t.FieldByName(QString::fromUtf8(campo)).SetValue(valor);
}

// One refusal case. A null banco or campos means that step is skipped, so a case can rest on what
// the fixture stores by itself.
struct Regra {
    const char* nome;
    int tipo;              // index of the list's type
    // Must agree with tipo: the cases pair 0 with "E", 1 with "N", 2 with "X" and 4 with "R".
    const char* tipoLinha; // type letter of the stored receiving
    const char* documento; // its TIPO_DOCUMENTO
    // True starts from Append instead of Edit. The receiving is stored in both cases, so a new row
    // is added beside it.
    bool novo;
    // Runs when receiving 1 is already stored but the list does not exist yet, so the list loads
    // whatever is changed here.
    Banco banco;
    // Runs on the row already in edit or insert. Some cases ignore the row and change the detail
    // form through its global pointer instead, which is why this step cannot come before the list.
    Campos campos;
    Caixa caixa;
    // Compared whole, so trailing spaces, the \r and the spelling all count. It is not compared
    // for MensagemOperador.
    const char* texto;
};

// Dates are day numbers with the time as the fraction: 46008.25 appears in a message below as
// 17/12/2025 06:00:00.
const double kHoje = RecepcaoFixture::kHoje;

// Exactly one message is accepted per case, so the data of a row has to keep the other rules quiet
// and break only its own. Rows that share a number take different branches of one rule, such as a
// document that is missing, unknown, closed or of another date.
const Regra kRegras[] = {
    {"4 traced product", 4, "R", "X", true, nullptr,
     [](platform::Query& t) { set(t, "Código Entidade", 100); }, Caixa::Aviso,
     "Não é possível informar uma Recepção de Rastreados! Utilize o Cadastro de Recepção Produto."},
    {"6 closed row", 0, "E", "X", false,
     [](RecepcaoFixture& f) {
         // The close date is put in the stored row, before the edit. The "close stamp" case of
         // RowsThatPass sets the same kind of date during the edit and is accepted, so the two
         // together fix that the stored value decides.
         f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46000"));
     },
     [](platform::Query& t) { set(t, "Série", QStringLiteral("2")); }, Caixa::Erro,
     "Não é permitido alterar uma recepção já encerrada!"},
    {"7 entity", 0, "E", "X", false, nullptr,
     [](platform::Query& t) { set(t, "Código Entidade", QVariant()); }, Caixa::Erro,
     "O campo entidade é obrigatório. Verifique!"},
    {"8 purchase order", 0, "E", "X", false, nullptr,
     [](platform::Query&) { F_Recepcao_Produto_Detalhe->vObrigatorioOC = 1; }, Caixa::Erro,
     "A ordem de compra é campo obrigatório. Verifique!"},
    {"9 date", 0, "E", "X", false, nullptr, [](platform::Query& t) { set(t, "Data Recepção", QVariant()); },
     Caixa::Erro, "O campo Data Recepção é obrigatório. Verifique!"},
    {"10 store with boxes", 0, "E", "X", false, [](RecepcaoFixture& f) { f.caixaSemAlmoxarifado(); },
     [](platform::Query&) {
         // The boxes are loaded into the detail form's own item query. The parameter has to be set
         // before Open, as the query runs with the value it holds at that moment.
         platform::Query& itens = *F_Recepcao_Produto_Detalhe->Q_Item_Recepcao_Produto;
         itens.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsInteger(1);
         itens.Open();
     },
     Caixa::Erro, "O campo Almoxarifado é obrigatório. Verifique!"},
    {"11 local export order", 2, "X", "X", false, nullptr,
     [](platform::Query& t) { set(t, "SEQUENCIAL_PEDIDO_EXPORT_LOCAL", 99); }, Caixa::Advertencia,
     "Pedido Exportação Local informado não encontrado!"},
    {"12 loading list missing", 0, "E", "R", false, nullptr,
     [](platform::Query& t) { set(t, "NUMERO_ROMANEIO", QVariant()); }, Caixa::Erro,
     "É necessário informar o número do documento! "},
    {"12 loading list unknown", 0, "E", "R", false, nullptr, nullptr, Caixa::Advertencia,
     "O documento(Romaneio 10) informado não existe! \rÉ obrigatório informar o documento!"},
    {"12 invoice missing", 0, "E", "N", false, nullptr, nullptr, Caixa::Erro,
     "É necessário informar o número do documento! "},
    {"12 invoice closed", 0, "E", "N", false,
     [](RecepcaoFixture& f) {
         // The invoice needs three linked rows: the parameters of company 1, category 1, and
         // invoice 555 of supplier 100 pointing to both. Here SITUACAO 'F' causes the refusal.
         f.exec(
             QStringLiteral("INSERT INTO VORKA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, RECEPCAO_FISICA) "
                            "VALUES (1, 'O')"));
         f.exec(QStringLiteral("INSERT INTO VORKA_MAT.CATEGORIA_NOTA_ENTRADA VALUES (1, 1)"));
         f.exec(QStringLiteral(
             "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
             "NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR, CODIGO_CATEGORIA, SITUACAO, DATA_ENTRADA) "
             "VALUES (1, 1, 555, '1', 100, 1, 'F', 46008)"));
     },
     [](platform::Query& t) { set(t, "Número Nota Entrada", 555); }, Caixa::Aviso,
     "Documento Inválido! Nota Entrada informada já está Fechada! Verifique!"},
    {"12 invoice date", 0, "E", "N", false,
     [](RecepcaoFixture& f) {
         // Same setup as the closed invoice, but with SITUACAO 'A', so the check gets as far as
         // the date. The fraction .25 is a quarter of a day, 06:00, and the refusal shows that the
         // time takes part in the comparison.
         f.exec(
             QStringLiteral("INSERT INTO VORKA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, RECEPCAO_FISICA) "
                            "VALUES (1, 'O')"));
         f.exec(QStringLiteral("INSERT INTO VORKA_MAT.CATEGORIA_NOTA_ENTRADA VALUES (1, 1)"));
         // Same day, another time of day.
         f.exec(QStringLiteral(
             "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
             "NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR, CODIGO_CATEGORIA, SITUACAO, DATA_ENTRADA) "
             "VALUES (1, 1, 555, '1', 100, 1, 'A', 46008.25)"));
     },
     [](platform::Query& t) { set(t, "Número Nota Entrada", 555); }, Caixa::Erro,
     "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Nota "
     "Entrada no. "
     "555 com data de entrada: 17/12/2025 06:00:00! A data de entrada da nota e a data da recepção física "
     "precisam "
     "ser as mesmas!"},
    {"13 lot held by an order", 1, "N", "X", false,
     [](RecepcaoFixture& f) {
         // Builds the chain from the typed invoice to the order named in the message: invoice 555
         // leads to sales order 8, its item 81, the item's lot 811, and the entry lot that holds
         // 811.
         f.exec(QStringLiteral(
             "INSERT INTO VORKA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, ID_ENTIDADE) VALUES (40, '222', 10)"));
         f.exec(QStringLiteral(
             "INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
             "CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE) VALUES (1, 8, 1, 555, '1', 40)"));
         f.exec(
             QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO) VALUES (81, 8, 7)"));
         f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                               "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES (811, 81, 1)"));
         // ID_TABELA_PCP 77 is the number printed as "OP 77"; LIBERADO 0 leaves the lot held.
         f.exec(QStringLiteral(
             "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, LIBERADO, "
             "ID_TABELA_PCP) VALUES (9, 811, 0, 77)"));
     },
     [](platform::Query& t) { set(t, "Número Nota Entrada", 555); }, Caixa::Advertencia,
     "Operação não permitida! É necessário primeiro encerrar a OP 77 Por favor, verifique!"},
    {"14 weighing missing", 0, "E", "X", false,
     [](RecepcaoFixture& f) { f.parametro("SOLICITA_PLACA_RECEPCAO", 1); }, nullptr, Caixa::Aviso,
     "ATENÇÃO! É necessário informar a Pesagem Balanção, pois o Parâmetro \"Solicita Placa do Caminhão\" "
     "está "
     "marcado. Por favor verifique."},
    {"14 weighing four days old", 0, "E", "X", false,
     [](RecepcaoFixture& f) {
         f.parametro("SOLICITA_PLACA_RECEPCAO", 1);
         // The day number is four back, though the elapsed time is only 4 - 0.9 = 3.1 days.
         // QString::arg writes a double with six significant digits, enough for 46004.9; a second
         // decimal would be rounded away.
         f.exec(QStringLiteral("INSERT INTO VORKA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, "
                               "DATA_CRIACAO) VALUES (3, 1, 'AAA0000', %1)")
                    .arg(kHoje - 4 + 0.9));
     },
     [](platform::Query& t) { set(t, "ID_PESAGEM", 3); }, Caixa::Erro,
     "ATENÇÃO! Pesagem Balanção não localizada. Por favor verifique."},
    {"15 carrier missing", 0, "E", "X", false,
     [](RecepcaoFixture& f) { f.parametro("OBRIG_INF_TRANSP_RECEPCAO", 1); }, nullptr, Caixa::Aviso,
     "ATENÇÃO. É Obrigatório informar a Transportadora. Por favor verifique."},
    {"15 carrier unknown", 0, "E", "X", false,
     [](RecepcaoFixture& f) { f.parametro("OBRIG_INF_TRANSP_RECEPCAO", 1); },
     [](platform::Query& t) { set(t, "SEQUENCIAL_TRANSPORTADORA", 99); }, Caixa::Aviso,
     "ATENÇÃO! Transportadora inválida. Por favor verifique."},
    {"16 transfer consistency", 0, "E", "X", false,
     [](RecepcaoFixture& f) { f.parametro("VALIDA_DOC_REC_TRANSF_PRODUTO", 1); }, nullptr, Caixa::Aviso,
     "ATENÇÃO! Não foi encontrado Consistência Entrada na Trasnferência de Produtos para o Documento "
     "informado. Por "
     "favor Verifique."},
    {"17 entity inactive", 0, "E", "X", false, nullptr,
     [](platform::Query& t) { set(t, "Código Entidade", 101); }, Caixa::Erro,
     "Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    {"18 carrier inactive", 0, "E", "X", false, nullptr,
     [](platform::Query& t) { set(t, "SEQUENCIAL_TRANSPORTADORA", 6); }, Caixa::Erro,
     "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
    {"19 producer inactive", 0, "E", "X", false, nullptr,
     [](platform::Query& t) { set(t, "CODIGO_PECUARISTA", 101); }, Caixa::Erro,
     "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {"20 store asked on the detail", 0, "E", "X", false, nullptr,
     [](platform::Query&) { F_Recepcao_Produto_Detalhe->Show(); }, Caixa::MensagemOperador,
     "Atenção! Informe o Almoxarifado!"},
    {"21 entry consistency", 0, "E", "X", false,
     [](RecepcaoFixture& f) {
         f.exec(QStringLiteral("UPDATE VORKA.CONFIG_VORKA SET VERSAO_CONTROLE_ESTOQUE = 2"));
     },
     [](platform::Query& t) { set(t, "Número Nota Entrada", 555); }, Caixa::Aviso,
     "Documento Inválido! Nota de Entrada não localizada na Consistência de Entrada para a Entidade "
     "Informada. Por "
     "favor verifique."},
};

} // namespace

// Runs the whole table in one test, with SCOPED_TRACE naming the failing case. A refusal must show
// its box, abort Post and leave what was typed in place.
TEST(RegrasCabecalho, EachRuleRefusesWithItsBoxAndKeepsTheRowInEdit) {
    for (const Regra& r : kRegras) {
        SCOPED_TRACE(r.nome);
        // A new fixture per case keeps one case's rows and parameters out of the next.
        RecepcaoFixture f;
        f.recepcao(1, r.tipoLinha, r.documento);
        if (r.banco)
            r.banco(f);
        auto l = f.lista(r.tipo);
        // Closed receivings have to be shown, or the row closed by case 6 might not be there to
        // edit. The refresh must follow the change of the check box.
        l->cbEncerrados->setChecked(true);
        l->AtualizaGrid();
        platform::Query& t = *l->MainTable;
        if (r.novo)
            t.Append();
        else
            t.Edit();
        // A marker typed into every row: it gives Post a change even where campos is null or
        // touches only the form, and it is looked for again after the refusal.
        t.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("digitado"));
        if (r.campos)
            r.campos(t);
        testsupport::ScriptedModals modals;
        // The script must be ready before Post, because the box opens inside that call. A form is
        // answered by a callback, a message by a plain result.
        if (r.caixa == Caixa::MensagemOperador)
            modals.onForm([&](platform::Form& form) {
                EXPECT_TRUE(form.findChildren<QWidget*>().size() > 0);
                return platform::mrOk;
            });
        else
            modals.answerMessage(platform::mrOk);
        // The box has already told the operator the reason, so the exception is the abort kind.
        EXPECT_THROW(t.Post(), platform::EAbort);
        // Not Browse rather than Edit, because the appended case stays in insert.
        EXPECT_NE(t.State(), platform::DataSetState::dsBrowse);
        EXPECT_EQ(t.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QStringLiteral("digitado"));
        if (r.caixa == Caixa::MensagemOperador) {
            EXPECT_EQ(modals.forms.size(), 1u);
            EXPECT_TRUE(modals.messages.empty());
            continue;
        }
        // Guards messages[0] below. ASSERT leaves the test function, so a wrong count here also
        // skips the remaining cases.
        ASSERT_EQ(modals.messages.size(), 1u);
        const platform::MessageRequest& m = modals.messages[0];
        EXPECT_EQ(m.text, QString::fromUtf8(r.texto));
        switch (r.caixa) {
        case Caixa::Erro:
            EXPECT_EQ(m.type, platform::MsgDlgType::Error);
            break;
        case Caixa::Aviso:
            EXPECT_EQ(m.type, platform::MsgDlgType::Warning);
            break;
        // Only Advertencia gets here, since MensagemOperador has left through the continue above.
        default:
            EXPECT_EQ(m.kind, platform::MessageRequest::Kind::MessageBox);
            EXPECT_EQ(m.caption, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(m.flags, platform::MB_OK | platform::MB_ICONWARNING);
        }
        // An extra check tied to the case by its name, so renaming that row in kRegras would
        // silently drop it. With no weighing given, no plate may have been filled in.
        if (QString::fromLatin1(r.nome) == QLatin1String("14 weighing missing")) {
            EXPECT_TRUE(t.FieldByName(QStringLiteral("PLACA_VEICULO")).IsNull());
        }
    }
}

// Rows the rules let through: a close stamped on an open row, an existing local export
// order standing for the document, a weighing made today (its plate copied), an old weighing
// on a row whose weighing did not change, and the derived texts completed.
TEST(RegrasCabecalho, RowsThatPass) {
    // No case here may leave campos null, because it is called without a test and an empty
    // std::function throws. A null placa skips the plate check.
    const struct {
        const char* nome;
        int tipo;
        const char* tipoLinha;
        const char* documento;
        Banco banco;
        Campos campos;
        const char* descricaoTipo;
        const char* placa;
    } casos[] = {
        {"close stamp", 0, "E", "X", nullptr,
         [](platform::Query& t) { set(t, "Data Encerramento", kHoje + 0.5); }, "Transferência Produto",
         nullptr},
        {"local export order", 2, "X", "R",
         [](RecepcaoFixture& f) {
             // Order 9 exists, so the case passes although its document is "R" and the list number
             // is cleared, which the refusal table rejects for a type 0 row.
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (9, 1)"));
         },
         [](platform::Query& t) {
             set(t, "SEQUENCIAL_PEDIDO_EXPORT_LOCAL", 9);
             set(t, "NUMERO_ROMANEIO", QVariant());
         },
         "Exportação", nullptr},
        {"weighing today", 0, "E", "X",
         [](RecepcaoFixture& f) {
             f.parametro("SOLICITA_PLACA_RECEPCAO", 1);
             // Made at kHoje + 0.4, later on the current day, so it is recent enough; its plate
             // must then appear in the row.
             f.exec(QStringLiteral("INSERT INTO VORKA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, "
                                   "DATA_CRIACAO) VALUES (3, 1, 'HOJ1E00', %1)")
                        .arg(kHoje + 0.4));
         },
         [](platform::Query& t) { set(t, "ID_PESAGEM", 3); }, "Transferência Produto", "HOJ1E00"},
        {"old weighing unchanged", 0, "E", "X",
         [](RecepcaoFixture& f) {
             f.parametro("SOLICITA_PLACA_RECEPCAO", 1);
             f.exec(QStringLiteral("INSERT INTO VORKA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, "
                                   "DATA_CRIACAO) VALUES (3, 1, 'VEL1A00', %1)")
                        .arg(kHoje - 10));
             // The ten-day-old weighing is already on the stored row. Only the close date is
             // edited, so its age must not be judged again, whereas the refusal table rejects an
             // old weighing that is newly typed.
             f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET ID_PESAGEM = 3"));
         },
         [](platform::Query& t) { set(t, "Data Encerramento", kHoje + 0.5); }, "Transferência Produto",
         "VEL1A00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RecepcaoFixture f;
        f.recepcao(1, c.tipoLinha, c.documento);
        if (c.banco)
            c.banco(f);
        auto l = f.lista(c.tipo);
        platform::Query& t = *l->MainTable;
        t.Edit();
        c.campos(t);
        // Nothing is scripted, as these rows should open no box.
        testsupport::ScriptedModals modals;
        t.Post();
        EXPECT_TRUE(modals.messages.empty());
        // The case never sets these two descriptions, so the text found after Post was completed
        // from the row's codes.
        EXPECT_EQ(t.FieldByName(QStringLiteral("Descrição Tipo Recepção")).AsString(),
                  QString::fromUtf8(c.descricaoTipo));
        EXPECT_EQ(t.FieldByName(QStringLiteral("Descrição Forma Entrada")).AsString(),
                  QStringLiteral("Leitor"));
        if (c.placa) {
            EXPECT_EQ(t.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString(),
                      QString::fromLatin1(c.placa));
        }
        // Drops the changes still pending before the list and then the fixture are destroyed.
        t.CancelUpdates();
    }
}
